#include "QVMediaExtensions.h"

#include <cwchar>
#include <string>

#include "QVSettingsInfo.h"

namespace {

const DWORD kListBufferSize = 4096;
const size_t kMaxLetters = 8;

bool IsAsciiLetterOrDigit(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
}

bool IsWellFormed(const std::wstring& entry) {
    if (entry.size() < 2 || entry.size() > kMaxLetters + 1 || entry[0] != L'.') return false;
    for (size_t i = 1; i < entry.size(); ++i)
        if (!IsAsciiLetterOrDigit(entry[i])) return false;
    return true;
}

std::wstring Trimmed(const std::wstring& text) {
    size_t nFirst = text.find_first_not_of(L" \t");
    if (nFirst == std::wstring::npos) return std::wstring();
    return text.substr(nFirst, text.find_last_not_of(L" \t") - nFirst + 1);
}

void TraceIgnored(LPCWSTR pszKey, const CString& entry) {
    CString strTrace;
    strTrace.Format(L"QVMediaExtensions: [Media] %ls entry \"%ls\" ignored: not a dot and 1 to 8 letters or digits\n",
                    pszKey, static_cast<LPCWSTR>(entry));
    ::OutputDebugStringW(strTrace);
}

}  // namespace

void QVMediaExtensions::ReadAppInfo() { ReadFile(QVSettingsInfo::GetModuleFolder() + L"App.vni"); }

void QVMediaExtensions::ReadFile(LPCWSTR pszFile) {
    m_photo = ReadKey(pszFile, L"Photo");
    m_video = ReadKey(pszFile, L"Video");
}

QVMediaExtensions::List QVMediaExtensions::Parse(LPCWSTR pszList) {
    List list;
    std::wstring text = pszList ? pszList : L"";
    for (size_t nStart = 0; nStart <= text.size();) {
        size_t nEnd = text.find(L';', nStart);
        if (nEnd == std::wstring::npos) nEnd = text.size();
        std::wstring entry = Trimmed(text.substr(nStart, nEnd - nStart));
        if (IsWellFormed(entry))
            list.accepted.push_back(CString(entry.c_str()));
        else if (!entry.empty())
            list.ignored.push_back(CString(entry.c_str()));
        nStart = nEnd + 1;
    }
    return list;
}

std::vector<CString> QVMediaExtensions::ReadKey(LPCWSTR pszFile, LPCWSTR pszKey) {
    std::wstring buffer(kListBufferSize, L'\0');
    DWORD n = ::GetPrivateProfileStringW(L"Media", pszKey, L"", &buffer[0], kListBufferSize, pszFile);
    buffer.resize(n);
    // A list that filled the buffer may end in a cut entry, which could name another extension.
    if (n == kListBufferSize - 1) {
        size_t nLast = buffer.find_last_of(L';');
        std::wstring cut = buffer.substr(nLast == std::wstring::npos ? 0 : nLast + 1);
        TraceIgnored(pszKey, CString((cut + L"...").c_str()));
        buffer.resize(nLast == std::wstring::npos ? 0 : nLast);
    }
    List list = Parse(buffer.c_str());
    for (const CString& entry : list.ignored) TraceIgnored(pszKey, entry);
    return list.accepted;
}

BOOL QVMediaExtensions::IsIn(const std::vector<CString>& list, LPCWSTR pszExtension) {
    for (const CString& entry : list)
        if (::_wcsicmp(entry, pszExtension) == 0) return TRUE;
    return FALSE;
}
