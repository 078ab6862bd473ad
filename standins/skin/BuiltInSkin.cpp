#include "BuiltInSkin.h"

#include <windows.h>

#include "ModuleOfCode.h"

namespace {

// The skin file's text, as BuiltInSkin.rc puts it into the library.
std::wstring SkinText() {
    HMODULE hModule = ModuleOfThisCode();
    HRSRC hResource = FindResourceW(hModule, L"DEFAULT_SKIN", RT_RCDATA);
    HGLOBAL hData = hResource ? LoadResource(hModule, hResource) : nullptr;
    const char* pText = hData ? static_cast<const char*>(LockResource(hData)) : nullptr;
    if (!pText) return std::wstring();
    // The file is plain ASCII.
    return std::wstring(pText, pText + SizeofResource(hModule, hResource));
}

}  // namespace

std::vector<std::wstring> BuiltInSkin::SectionLines(const std::wstring& section) {
    static const std::wstring text = SkinText();
    const wchar_t kBlank[] = L" \t\r";
    std::vector<std::wstring> lines;
    bool bInSection = false;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        const std::wstring line = text.substr(start, end - start);
        start = end + 1;
        const size_t first = line.find_first_not_of(kBlank);
        if (first == std::wstring::npos || line[first] == L';') continue;
        const size_t last = line.find_last_not_of(kBlank);
        if (line[first] == L'[' && line[last] == L']') {
            // The first section of the name is the one read, as the platform reads a file.
            if (bInSection) break;
            bInSection = _wcsicmp(line.substr(first + 1, last - first - 1).c_str(), section.c_str()) == 0;
        } else if (bInSection) {
            lines.push_back(line.substr(first, last - first + 1));
        }
    }
    return lines;
}
