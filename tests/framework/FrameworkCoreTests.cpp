// Module state switching, strings and the pointer array.
#include <gtest/gtest.h>

#include "AFX_MAINTAIN_STATE2.h"
#include "CPtrArray.h"
#include "CString.h"

// Checks three framework basics in tests that share no data: switching the module state, the
// string class and the pointer array. The first nests two scope objects over local states and
// compares the current state after each step, so a scope that restored the wrong state would show.
// The others compare exact text and element order after each operation.
TEST(FrameworkCore, ScopedModuleStateSwitchRestoresThePreviousState) {
    CModuleState* pStatic = AfxGetStaticModuleState();
    CModuleState other;
    // The made-up handle values are only compared, never used to load anything; they differ so
    // that the scopes can be told apart.
    other.m_hResource = reinterpret_cast<HINSTANCE>(0x1234);
    CModuleState inner;
    inner.m_hResource = reinterpret_cast<HINSTANCE>(0x5678);
    ASSERT_EQ(AfxGetModuleState(), pStatic);
    {
        AFX_MAINTAIN_STATE2 outerScope(&other);
        EXPECT_EQ(AfxGetModuleState(), &other);
        EXPECT_EQ(AfxGetResourceHandle(), other.m_hResource);
        {
            AFX_MAINTAIN_STATE2 innerScope(&inner);
            EXPECT_EQ(AfxGetResourceHandle(), inner.m_hResource);
        }
        EXPECT_EQ(AfxGetModuleState(), &other);
    }
    EXPECT_EQ(AfxGetModuleState(), pStatic);
}

TEST(FrameworkCore, StringFormatsLoadsAndKeepsItsTextPointerLayout) {
    CString s;
    s.Format(L"%s[%03d].jpg", L"party", 2);
    EXPECT_STREQ(s, L"party[002].jpg");
    s.Format(L"%d/%d", 1, 12);
    EXPECT_STREQ(s, L"1/12");

    CString loaded;
    EXPECT_TRUE(loaded.LoadString(1));
    EXPECT_STREQ(loaded, L"First string");
    // The string still holds "First string" here, so this also checks that a failed load empties
    // it.
    EXPECT_FALSE(loaded.LoadString(999));
    EXPECT_TRUE(loaded.IsEmpty());

    // A reference to the string is, in memory, a pointer to a pointer to its text.
    CString path(L"C:\\clip.avi");
    const wchar_t* const* pp = reinterpret_cast<const wchar_t* const*>(&path);
    EXPECT_EQ(sizeof(CString), sizeof(wchar_t*));
    EXPECT_STREQ(*pp, L"C:\\clip.avi");

    CString a(L"abc");
    // Source and target are the same text, so growing the buffer must not lose the three
    // characters still to be copied.
    a += a;  // appending itself
    EXPECT_STREQ(a, L"abcabc");
    EXPECT_STREQ(a.Mid(2, 3), L"cab");
    EXPECT_EQ(a.ReverseFind(L'a'), 3);
    EXPECT_EQ(CString(L"README").CompareNoCase(L"readme"), 0);
}

TEST(FrameworkCore, PointerArrayKeepsOrderAcrossRemovals) {
    int a, b, c;
    CPtrArray arr;
    arr.Add(&a);
    arr.Add(&b);
    arr.Add(&c);
    arr.RemoveAt(0);
    ASSERT_EQ(arr.GetSize(), 2);
    EXPECT_EQ(arr[0], &b);
    EXPECT_EQ(arr[1], &c);
}
