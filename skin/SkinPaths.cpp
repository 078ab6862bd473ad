#include "SkinPaths.h"

#include <shlwapi.h>

#include <cwchar>

#include "skin/HookWndWC.h"

namespace {

const int kSlotCount = static_cast<int>(SkinSlot::Count);
wchar_t g_szSkinPaths[kSlotCount][MAX_PATH];

const wchar_t kDefaultSkin[] = L"\\Capture_Preview.bff";
const wchar_t kFallbackSkin[] = L"\\Capture_PreviewDe.bff";

bool IsDrivePath(LPCWSTR psz) { return psz[0] != L'\0' && psz[1] == L':' && psz[2] == L'\\'; }

// The host executable's folder without a trailing backslash.
bool GetExecutableFolder(CString& strFolder) {
    wchar_t szPath[MAX_PATH];
    DWORD n = ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    // A path cut to the buffer is no path (and is not terminated on older systems).
    if (n == 0 || n >= MAX_PATH) return false;
    wchar_t* pLast = wcsrchr(szPath, L'\\');
    if (!pLast) return false;
    strFolder = CString(szPath, static_cast<int>(pLast - szPath));
    return true;
}

// The folder and pszMore stay within MAX_PATH characters with the terminator.
bool Fits(const CString& strFolder, LPCWSTR pszMore) {
    return strFolder.GetLength() + static_cast<int>(wcslen(pszMore)) < MAX_PATH;
}

}  // namespace

int SetSkinPaths(LPCWSTR pszPath) {
    if (!pszPath) return 0;
    for (auto& szSlot : g_szSkinPaths) ::lstrcpynW(szSlot, pszPath, MAX_PATH);
    return 1;
}

LPCWSTR GetSkinPath(SkinSlot slot) {
    int nSlot = static_cast<int>(slot);
    return nSlot >= 0 && nSlot < kSlotCount ? g_szSkinPaths[nSlot] : L"";
}

bool ChooseSkinFile(LPCWSTR pszSlot, CString& strSkinFile) {
    if (!pszSlot) pszSlot = L"";
    if (IsDrivePath(pszSlot)) {
        strSkinFile = pszSlot;
        return true;
    }
    CString strFolder;
    if (!GetExecutableFolder(strFolder)) return false;
    LPCWSTR pszFile = pszSlot[0] != L'\0' ? pszSlot : kDefaultSkin;
    strSkinFile = Fits(strFolder, pszFile) ? strFolder + pszFile : strFolder;
    // The replacement is handed over untested: what a missing skin means is the library's business.
    if (!::PathFileExistsW(strSkinFile) && Fits(strFolder, kFallbackSkin)) strSkinFile = strFolder + kFallbackSkin;
    return true;
}

void AttachSkin(HookWndWC& hookWnd, HWND hDlg, LPCSTR pszDlgIni, SkinSlot slot) {
    CString strSkinFile;
    if (ChooseSkinFile(GetSkinPath(slot), strSkinFile)) hookWnd.Init(hDlg, pszDlgIni, strSkinFile);
}
