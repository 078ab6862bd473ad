/*
 * Decides by extension alone which files count as media, and uses that test to list one folder,
 * without its subfolders, in name order.
 */
#include "MediaFiles.h"

#include <windows.h>

#include <shlwapi.h>

#include <algorithm>
#include <memory>

namespace {

// The library's own lists and those the demo's App.vni adds.
const wchar_t* const kExtensions[] = {L".bmp", L".jpg", L".jpeg", L".png", L".tif", L".tiff",
                                      L".wmv", L".avi", L".mpeg", L".asf", L".mpg", L".gif",
                                      L".mp4", L".m4v", L".mov",  L".mkv", L".webm"};

}  // namespace

bool IsMediaFile(const std::wstring& path) {
    // Points at the last dot, or at the end of the string when there is none; that empty text
    // matches no entry.
    const wchar_t* pszExtension = PathFindExtensionW(path.c_str());
    return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                       [&](const wchar_t* psz) { return _wcsicmp(pszExtension, psz) == 0; });
}

std::vector<std::wstring> ListMediaFolder(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE hFirst = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (hFirst == INVALID_HANDLE_VALUE) return names;
    // Closes the search on every way out. The invalid handle is dealt with first because
    // unique_ptr regards only null as empty.
    std::unique_ptr<void, decltype(&FindClose)> search(hFirst, &FindClose);
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsMediaFile(found.cFileName))
            names.push_back(found.cFileName);
    } while (FindNextFileW(search.get(), &found));
    std::sort(names.begin(), names.end(),
              [](const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) < 0; });
    // The folder goes on after sorting, so only bare names are compared.
    for (std::wstring& name : names) name = folder + L"\\" + name;
    return names;
}

// Label and pattern pairs, each ended by a NUL; the literal's own terminator adds the second NUL
// that closes the list. The patterns repeat kExtensions, so change both together.
const wchar_t* MediaFileFilter() {
    return L"Photos and videos\0*.bmp;*.jpg;*.jpeg;*.png;*.tif;*.tiff;*.gif;*.wmv;*.avi;*.mpeg;*.asf;*.mpg;*.mp4;*.m4v;"
           L"*.mov;*.mkv;*.webm\0"
           L"All files\0*.*\0";
}
