// CStaticEx::SetFitText with a real font under the platform's own text measurement: the cases
// are built from widths measured here, so no width is assumed.
#include <gtest/gtest.h>

#include <string>

#include "ScopedDC.h"
#include "ScopedGdiObject.h"
#include "ScopedSelectObject.h"
#include "SkinTestWindow.h"
#include "skin/CStaticEx.h"

namespace {

ScopedFont MakeTahoma(int nHeight) {
    return ScopedFont(CreateFontW(-nHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma"));
}

// A bordered label with a large font of its own, far from the device context's default font,
// so that measuring with any other font or without the borders gives other results.
class FitTextTest : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_SKIN_WINDOW(m_parent);
        ASSERT_NE(m_font.Get(), nullptr);
        HWND hLabel =
            CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | SS_LEFTNOWORDWRAP, 0, 0, 100, 40,
                            m_parent.Get(), reinterpret_cast<HMENU>(INT_PTR(1001)), GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(hLabel, nullptr);
        SendMessageW(hLabel, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.Get()), FALSE);
        ASSERT_TRUE(m_label.SubclassWindow(hLabel));
    }

    int Width(const std::wstring& text) const {
        ScopedDC dc(m_label.m_hWnd);
        ScopedSelectObject font(dc.Get(), m_font.Get());
        RECT rc = {0, 0, 0, 0};
        DrawTextW(dc.Get(), text.c_str(), int(text.size()), &rc, DT_CALCRECT | DT_SINGLELINE);
        return rc.right - rc.left;
    }

    std::wstring Fit(const wchar_t* pszText, int nLabelWidth) {
        SetWindowPos(m_label.m_hWnd, nullptr, 0, 0, nLabelWidth, 40, SWP_NOMOVE | SWP_NOZORDER);
        m_label.SetFitText(pszText);
        return std::wstring(m_label.GetWindowText());
    }

    SkinTestWindow m_parent;
    ScopedFont m_font = MakeTahoma(28);
    CStaticEx m_label;
};

}  // namespace

TEST_F(FitTextTest, KeepsWhatFitsAndEndsWhatIsLeftInDots) {
    const std::wstring text = L"Holiday at the lake, 2024-07-14.jpg";
    const std::wstring lessTwo = text.substr(0, text.size() - 2);
    const std::wstring lessOne = text.substr(0, text.size() - 1);
    ASSERT_GT(Width(lessOne), Width(lessTwo) + 1);
    ASSERT_GT(Width(L"Hol"), Width(L"Ho"));
    ASSERT_GT(Width(L"Ho"), Width(L"H"));
    ASSERT_GT(Width(L"H"), 1);

    struct Case {
        const char* pszName;
        std::wstring text;
        int nLabelWidth;
        std::wstring shown;
    } const kCases[] = {
        {"fits with room", text, Width(text) + 20, text},
        {"exactly the label's width", text, Width(text), text},
        {"one pixel too wide", text, Width(text) - 1, lessOne.substr(0, lessOne.size() - 3) + L"..."},
        {"last two do not fit", text, Width(lessTwo), lessTwo.substr(0, lessTwo.size() - 3) + L"..."},
        {"last two do not fit, some room left", text, Width(lessTwo) + 1,
         lessTwo.substr(0, lessTwo.size() - 3) + L"..."},
        {"two characters left", text, Width(L"Ho"), L".."},
        {"one character left", text, Width(L"H"), L"."},
        {"narrower than one character", text, 1, L""},
        {"no width", text, 0, L""},
        {"empty text", L"", 100, L""},
        {"short text that fits", L"Ho", Width(L"Ho"), L"Ho"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.pszName << ", label " << c.nLabelWidth << " px");
        EXPECT_EQ(Fit(c.text.c_str(), c.nLabelWidth), c.shown);
    }
}

TEST_F(FitTextTest, LongTextsAreTakenAsTheirFirst519Characters) {
    std::wstring text;
    while (text.size() < 600) text += L"il";
    const std::wstring first519 = text.substr(0, 519);
    const std::wstring first518 = text.substr(0, 518);
    ASSERT_GT(Width(first519), Width(first518));

    EXPECT_EQ(Fit(text.c_str(), Width(first519)), first519);
    EXPECT_EQ(Fit(text.c_str(), Width(first518)), first518.substr(0, 515) + L"...");
}

TEST_F(FitTextTest, ANullTextEmptiesTheLabel) {
    Fit(L"Ho", 200);
    EXPECT_EQ(Fit(nullptr, 200), L"");
}
