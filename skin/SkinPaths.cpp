#include "SkinPaths.h"

#include <shlwapi.h>

#include "CPathBuffer.h"
#include "skin/HookWndWC.h"

namespace {

const int kSlotCount = static_cast<int>(SkinSlot::Count);
wchar_t g_szSkinPaths[kSlotCount][MAX_PATH];

const wchar_t kDefaultSkin[] = L"\\Capture_Preview.bff";
const wchar_t kFallbackSkin[] = L"\\Capture_PreviewDe.bff";

bool IsDrivePath(LPCWSTR psz) { return psz[0] != L'\0' && psz[1] == L':' && psz[2] == L'\\'; }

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
    CPathBuffer folder;
    if (!folder.AssignModuleFolder(nullptr)) return false;
    // The slot is added as it is (a relative slot begins with a backslash); one that does not fit
    // is not added at all, and the path stays the bare folder.
    CPathBuffer path = folder;
    path.AppendText(pszSlot[0] != L'\0' ? pszSlot : kDefaultSkin);
    // The replacement is handed over untested: what a missing skin means is the library's business.
    if (!::PathFileExistsW(path.Get()) && folder.AppendText(kFallbackSkin)) path = folder;
    strSkinFile = path.Get();
    return true;
}

void AttachSkin(HookWndWC& hookWnd, HWND hDlg, LPCSTR pszDlgIni, SkinSlot slot) {
    CString strSkinFile;
    if (ChooseSkinFile(GetSkinPath(slot), strSkinFile)) hookWnd.Init(hDlg, pszDlgIni, strSkinFile);
}
