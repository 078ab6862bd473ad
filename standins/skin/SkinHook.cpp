/*
 * Gives dialogs and their buttons a skinned look by subclassing the windows and painting them from
 * a SkinLook. Create hands out a number for an empty record, Attach fills that record and hooks
 * the dialog and its direct child buttons, and End unhooks them and drops the record. Each hooked
 * window carries a pointer to its record, so a record may go only after its subclasses are
 * removed. DialogProc supplies the background and text colours, while ButtonProc tracks hovering
 * and picture names and leaves the drawing to PaintButton. GetValue stands apart and reads single
 * numbers from an ini file beside the skin file.
 */
#include "SkinHook.h"

#include <commctrl.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <utility>

#include "CPathBuffer.h"
#include "PaintScope.h"
#include "ScopedGdiObject.h"
#include "ScopedMemoryDC.h"
#include "ScopedSelectObject.h"
#include "skin/HookWndProtocol.h"

namespace {

// Pictures never grow past this, so that wide buttons keep small icons.
const int kLargestPicture = 20;

// Converts from the system's ANSI code page; null or a failed conversion gives an empty string.
std::wstring Widen(const char* psz) {
    if (!psz) return std::wstring();
    int n = MultiByteToWideChar(CP_ACP, 0, psz, -1, nullptr, 0);
    if (n <= 0) return std::wstring();
    std::wstring text(size_t(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, psz, -1, &text[0], n);
    // Given a length of -1 the count includes the terminating zero, which must not stay in the
    // string: "ab" counts 3 and is cut to 2.
    text.resize(size_t(n - 1));
    return text;
}

// Longer texts are cut to 127 characters; a window without text gives an empty string.
std::wstring WindowText(HWND hWnd) {
    wchar_t sz[128] = L"";
    GetWindowTextW(hWnd, sz, 128);
    return sz;
}

void DrawCaption(HWND hButton, HDC hDC, RECT rc, COLORREF crText) {
    std::wstring text = WindowText(hButton);
    if (text.empty()) return;
    HFONT hFont = reinterpret_cast<HFONT>(SendMessageW(hButton, WM_GETFONT, 0, 0));
    // A control that was never given a font answers WM_GETFONT with null.
    ScopedSelectObject selectFont(hDC, hFont ? static_cast<HGDIOBJ>(hFont) : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(hDC, TRANSPARENT);
    SetTextColor(hDC, crText);
    DrawTextW(hDC, text.c_str(), -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

// Messages after which a button's look may have changed; the control paints some of them at
// once in its own way, so the skin paints over it again.
bool ChangesLook(UINT uMsg) {
    switch (uMsg) {
        case BM_SETSTATE:
        case BM_SETCHECK:
        case BM_CLICK:
        case WM_ENABLE:
        case WM_SETTEXT:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_CAPTURECHANGED:
        case WM_UPDATEUISTATE:
            return true;
    }
    return false;
}

}  // namespace

SkinHook& SkinHook::Instance() {
    static SkinHook hook;
    return hook;
}

// Null for a number that was never handed out or has been ended.
SkinHook::Attachment* SkinHook::Find(int nInstance) {
    auto it = m_instances.find(nInstance);
    return it == m_instances.end() ? nullptr : &it->second;
}

// Numbers only count up, so one that has ended is not handed out again by later calls. The record
// stays without a window until Attach.
int SkinHook::Create() {
    m_instances[++m_nLastInstance] = Attachment();
    return m_nLastInstance;
}

// An unknown number or a dead window fails before anything is changed, so an earlier attachment of
// the same instance then stays in force.
bool SkinHook::Attach(int nInstance, HWND hDialog, const char* pszDialogSection, std::wstring skinFile) {
    Attachment* pAttachment = Find(nInstance);
    if (!pAttachment || !IsWindow(hDialog)) return false;
    // Attaching again moves the instance: the old windows must let go before the look they paint
    // with is replaced below.
    Detach(nInstance, *pAttachment);
    pAttachment->hDialog = hDialog;
    pAttachment->skinFile = std::move(skinFile);
    // Reads the path from the record, as the parameter has been moved from by now.
    pAttachment->look.reset(new SkinLook(pAttachment->skinFile, Widen(pszDialogSection)));
    // The instance number is the subclass id. Windows tells subclasses apart by procedure and id,
    // so instances sharing a window do not replace each other and each removes only its own.
    SetWindowSubclass(hDialog, &SkinHook::DialogProc, UINT_PTR(nInstance), reinterpret_cast<DWORD_PTR>(pAttachment));
    // May live on the stack because EnumChildWindows returns only after the last callback.
    std::pair<int, Attachment*> target(nInstance, pAttachment);
    EnumChildWindows(hDialog, &SkinHook::AttachButton, reinterpret_cast<LPARAM>(&target));
    InvalidateRect(hDialog, nullptr, TRUE);
    return true;
}

BOOL CALLBACK SkinHook::AttachButton(HWND hChild, LPARAM lParam) {
    auto* pTarget = reinterpret_cast<std::pair<int, Attachment*>*>(lParam);
    Attachment* pAttachment = pTarget->second;
    wchar_t szClass[16] = L"";
    // A class name too long for the buffer is cut to 15 characters and so cannot be mistaken for
    // "Button".
    GetClassNameW(hChild, szClass, 16);
    // Only the dialog's own buttons: panels inside it attach themselves.
    if (GetParent(hChild) == pAttachment->hDialog && _wcsicmp(szClass, L"Button") == 0 &&
        SetWindowSubclass(hChild, &SkinHook::ButtonProc, UINT_PTR(pTarget->first),
                          reinterpret_cast<DWORD_PTR>(pAttachment))) {
        // Recorded only once the subclass is in place, so that Detach knows which windows to
        // release.
        pAttachment->buttons[hChild] = Button();
        InvalidateRect(hChild, nullptr, FALSE);
    }
    // TRUE keeps the enumeration going, whether or not this child was taken.
    return TRUE;
}

// Looks for pszFile in the skin file's folder, not in the skin file itself. A missing argument,
// instance, file or key gives nDefault.
int SkinHook::GetValue(int nInstance, const char* pszSection, const char* pszKey, int nDefault,
                       const char* pszFile) const {
    auto it = m_instances.find(nInstance);
    if (it == m_instances.end() || it->second.skinFile.empty() || !pszSection || !pszKey || !pszFile) return nDefault;
    CPathBuffer ini;
    if (!ini.Assign(it->second.skinFile.c_str())) return nDefault;
    ini.RemoveFileName();
    if (!ini.Append(Widen(pszFile).c_str()) || !PathFileExistsW(ini.Get())) return nDefault;
    wchar_t szValue[32] = L"";
    GetPrivateProfileStringW(Widen(pszSection).c_str(), Widen(pszKey).c_str(), L"", szValue, 32, ini.Get());
    // Decimal, or hex with 0x as colours are usually written.
    wchar_t* pEnd = nullptr;
    // Base 0 takes the base from the prefix: 0x10 gives 16, and a leading 0 alone means octal.
    long value = wcstol(szValue, &pEnd, 0);
    // Without any digits pEnd stays at the start, as for a missing key, which reads as empty text.
    // Text after a number is ignored: "12px" gives 12.
    return (pEnd == szValue) ? nDefault : int(value);
}

void SkinHook::End(int nInstance) {
    auto it = m_instances.find(nInstance);
    if (it == m_instances.end()) return;
    // Before the erase, since the subclassed windows still point into this record.
    Detach(nInstance, it->second);
    m_instances.erase(it);
}

void SkinHook::EndAll() {
    while (!m_instances.empty()) End(m_instances.begin()->first);
}

// Leaves the record itself usable for another Attach. A second call finds no buttons and no
// dialog, and does nothing.
void SkinHook::Detach(int nInstance, Attachment& attachment) {
    for (auto& entry : attachment.buttons) {
        RemoveWindowSubclass(entry.first, &SkinHook::ButtonProc, UINT_PTR(nInstance));
        // Has the control paint itself again in its own look, background included.
        InvalidateRect(entry.first, nullptr, TRUE);
    }
    attachment.buttons.clear();
    // The handle is null before the first Attach and after the dialog's destruction.
    // InvalidateRect must not see null, which would repaint every window on the screen.
    if (attachment.hDialog) {
        RemoveWindowSubclass(attachment.hDialog, &SkinHook::DialogProc, UINT_PTR(nInstance));
        if (IsWindow(attachment.hDialog)) InvalidateRect(attachment.hDialog, nullptr, TRUE);
    }
    attachment.hDialog = nullptr;
}

LRESULT CALLBACK SkinHook::DialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR uIdSubclass,
                                      DWORD_PTR dwRefData) {
    auto* pAttachment = reinterpret_cast<Attachment*>(dwRefData);
    switch (uMsg) {
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            HDC hDC = reinterpret_cast<HDC>(wParam);
            SetTextColor(hDC, pAttachment->look->Colours().text);
            SetBkColor(hDC, pAttachment->look->Colours().background);
            // The system fills the control's background with the returned brush but does not take
            // it over; it stays the look's.
            return reinterpret_cast<LRESULT>(pAttachment->look->BackgroundBrush());
        }
        case WM_ERASEBKGND: {
            RECT rc;
            GetClientRect(hWnd, &rc);
            FillRect(reinterpret_cast<HDC>(wParam), &rc, pAttachment->look->BackgroundBrush());
            return 1;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(hWnd, &SkinHook::DialogProc, uIdSubclass);
            // A later Detach must not touch this handle, which the system may give to another
            // window.
            pAttachment->hDialog = nullptr;
            break;
    }
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK SkinHook::ButtonProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR uIdSubclass,
                                      DWORD_PTR dwRefData) {
    auto* pAttachment = reinterpret_cast<Attachment*>(dwRefData);
    // A reference into the map, good only until the entry is erased. The lookup also creates a
    // missing entry, which covers messages that arrive before AttachButton has recorded the
    // button.
    Button& button = pAttachment->buttons[hWnd];
    if (uMsg == HookButtonMessage() && wParam == kHookButtonPicture) {
        const char* pszPicture = reinterpret_cast<const char*>(lParam);
        // Null keeps the name set before, and the button is merely repainted.
        if (pszPicture) button.picture = pszPicture;
        InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    }
    switch (uMsg) {
        case WM_PAINT: {
            PaintScope paint(hWnd);
            RECT rc;
            GetClientRect(hWnd, &rc);
            // Through a memory bitmap: the face, then the picture, without flicker.
            ScopedMemoryDC memory(paint.Dc());
            ScopedBitmap bitmap(CreateCompatibleBitmap(paint.Dc(), rc.right, rc.bottom));
            // Declared last so that it is destroyed first: a bitmap cannot be deleted while it is
            // still selected into a device context.
            ScopedSelectObject select(memory.Get(), bitmap.Get());
            PaintButton(hWnd, memory.Get(), button, *pAttachment->look);
            BitBlt(paint.Dc(), 0, 0, rc.right, rc.bottom, memory.Get(), 0, 0, SRCCOPY);
            return 0;
        }
        case WM_PRINTCLIENT:
            // The caller supplies the device context here, so there is no BeginPaint and no memory
            // bitmap.
            PaintButton(hWnd, reinterpret_cast<HDC>(wParam), button, *pAttachment->look);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_MOUSEMOVE:
            // TrackMouseEvent reports a single leave and then has to be asked again. The flag
            // limits the request and the repaint to the first move after each entry.
            if (!button.bHot) {
                button.bHot = true;
                TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, hWnd, 0};
                TrackMouseEvent(&track);
                InvalidateRect(hWnd, nullptr, FALSE);
            }
            break;
        case WM_MOUSELEAVE:
            button.bHot = false;
            InvalidateRect(hWnd, nullptr, FALSE);
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(hWnd, &SkinHook::ButtonProc, uIdSubclass);
            pAttachment->buttons.erase(hWnd);
            // Returns at once because the entry that button refers to is gone.
            return DefSubclassProc(hWnd, uMsg, wParam, lParam);
    }
    // The control acts first, so that the repaint shows its new state. A click handler run from
    // here may destroy the button or end the instance, so neither button nor pAttachment may be
    // used afterwards.
    LRESULT result = DefSubclassProc(hWnd, uMsg, wParam, lParam);
    if (ChangesLook(uMsg) && IsWindow(hWnd)) InvalidateRect(hWnd, nullptr, FALSE);
    return result;
}

// Paints from the back forwards: background, face, picture or caption, focus ring. Pressed and
// checked are asked of the control each time; only hovering comes from the skin's own record.
void SkinHook::PaintButton(HWND hButton, HDC hDC, const Button& button, SkinLook& look) {
    RECT rc;
    GetClientRect(hButton, &rc);
    const SkinColours& colours = look.Colours();
    LRESULT state = SendMessageW(hButton, BM_GETSTATE, 0, 0);
    bool bDisabled = !IsWindowEnabled(hButton);
    bool bChecked = (state & BST_CHECKED) != 0;
    bool bPressed = (state & BST_PUSHED) != 0;
    // The first state that holds wins: a checked button under the mouse shows the checked colour,
    // and a disabled one the plain face whatever else holds.
    COLORREF crFace = bDisabled     ? colours.face
                      : bPressed    ? colours.pressed
                      : bChecked    ? colours.checked
                      : button.bHot ? colours.hot
                                    : colours.face;
    // The rounded face leaves the corners uncovered, and they would otherwise show whatever was in
    // the bitmap.
    FillRect(hDC, &rc, look.BackgroundBrush());
    {
        ScopedBrush face(CreateSolidBrush(crFace));
        ScopedGdiObject<HPEN> border(CreatePen(PS_SOLID, 1, colours.border));
        ScopedSelectObject selectBrush(hDC, face.Get());
        ScopedSelectObject selectPen(hDC, border.Get());
        RoundRect(hDC, rc.left, rc.top, rc.right, rc.bottom, 6, 6);
    }
    // A pressed button's content sinks by a pixel.
    if (bPressed) OffsetRect(&rc, 1, 1);
    COLORREF crText = bDisabled ? colours.border : colours.text;
    // A name the skin has no picture for leaves the button its control's picture.
    std::string picture = button.picture;
    // Tried in turn: the picture named by message, then the one for the control's id and checked
    // state, then the caption below.
    if (!look.HasPicture(picture)) picture = look.ControlPicture(GetDlgCtrlID(hButton), bChecked);
    // Three pixels stay free above and below: a height of 22 gives 16, while 40 would give 34 and
    // is held at 20.
    int nSize = std::min(int(rc.bottom - rc.top) - 6, kLargestPicture);
    if (!look.HasPicture(picture)) {
        DrawCaption(hButton, hDC, rc, crText);
    } else {
        look.DrawPicture(hDC, picture, rc, nSize, bDisabled);
    }
    // The keyboard's place, in the skin's text colour, unless the window hides focus cues (as it
    // does until the keyboard is used).
    if (GetFocus() == hButton && !(SendMessageW(hButton, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
        ScopedGdiObject<HPEN> ring(CreatePen(PS_SOLID, 1, colours.text));
        // RoundRect also fills its inside with the selected brush, so without the null brush the
        // ring would cover the picture.
        ScopedSelectObject selectBrush(hDC, GetStockObject(NULL_BRUSH));
        ScopedSelectObject selectPen(hDC, ring.Get());
        RoundRect(hDC, rc.left + 2, rc.top + 2, rc.right - 2, rc.bottom - 2, 4, 4);
    }
}
