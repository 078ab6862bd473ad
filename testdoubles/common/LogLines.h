// Splits the '\n'-joined text a double's log export returns into its lines.
#pragma once
#include <string>
#include <vector>

inline std::vector<std::wstring> SplitLogLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Reads a log through an export of the shape int (wchar_t* buffer, int cch) -> full length.
template <class Fn>
std::vector<std::wstring> ReadLogLines(Fn pfnGetText) {
    if (!pfnGetText) return {};
    std::wstring text(size_t(pfnGetText(nullptr, 0)) + 1, L'\0');
    text.resize(size_t(pfnGetText(&text[0], int(text.size()))));
    return SplitLogLines(text);
}
