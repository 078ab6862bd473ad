// The extensions a host adds to the built-in photo and video lists, in its "App.vni" section
// [Media], keys Photo and Video: lists such as ".mp4;.m4v;.mov", each entry a dot and 1 to 8
// letters or digits, spaces around an entry allowed. A malformed entry is left out with a trace
// line; the built-in lists never change.
#pragma once
#include <windows.h>

#include <vector>

#include "CString.h"

class QVMediaExtensions {
public:
    struct List {
        std::vector<CString> accepted;
        std::vector<CString> ignored;  // malformed entries, as they were written
    };

    // Reads both keys of the "App.vni" beside the host executable.
    void ReadAppInfo();
    // Reads both keys of that file.
    void ReadFile(LPCWSTR pszFile);
    static List Parse(LPCWSTR pszList);

    BOOL IsPhoto(LPCWSTR pszExtension) const { return IsIn(m_photo, pszExtension); }
    BOOL IsVideo(LPCWSTR pszExtension) const { return IsIn(m_video, pszExtension); }
    const std::vector<CString>& Photo() const { return m_photo; }
    const std::vector<CString>& Video() const { return m_video; }

private:
    static std::vector<CString> ReadKey(LPCWSTR pszFile, LPCWSTR pszKey);
    static BOOL IsIn(const std::vector<CString>& list, LPCWSTR pszExtension);

    std::vector<CString> m_photo;
    std::vector<CString> m_video;
};
