// Photo cropping: the engine selects, applies and writes the crop; the window guards an unsaved
// crop with a question before anything replaces it.
#include <shlwapi.h>

#include "CFileDialog.h"
#include "CQVPreviewDlg.h"
#include "ResourceIds.h"
#include "engine/QVPVViewEngWp.h"
#include "fullscreen/CCropApplyDlg.h"
#include "panels/CPhotoControlDlg.h"

namespace {
const UINT kAskWithCancel = MB_YESNOCANCEL | MB_ICONQUESTION | MB_TOPMOST;
const UINT kAskWithoutCancel = MB_YESNO | MB_ICONQUESTION | MB_TOPMOST;

// Cuts to what fits a MAX_PATH buffer.
void CopyPath(wchar_t (&szPath)[MAX_PATH], LPCWSTR pszSource) { lstrcpynW(szPath, pszSource, MAX_PATH); }
}  // namespace

void CQVPreviewDlg::BeginCrop() {
    if (::GetFileAttributesW(m_strFilePath) == INVALID_FILE_ATTRIBUTES) return;
    ShowPanel(m_pCropDlg);
    if (m_pEngine) m_pEngine->Crop(RECT{0, 0, 0, 0}, 0);
    EnableCloseButton(FALSE);
    m_bCropMode = TRUE;
    UpdateWindow();
}

void CQVPreviewDlg::ApplyCrop() {
    wchar_t szCropped[MAX_PATH] = {};
    if (m_pEngine) m_pEngine->ApplyCrop(szCropped);
    szCropped[MAX_PATH - 1] = L'\0';
    CString strUncropped(m_strFilePath);
    LoadFile(szCropped, FALSE);
    if (IsGone()) return;
    m_bCropUnsaved = TRUE;
    m_strFilePath = strUncropped;
    ShowFileName(m_strFilePath);
    ShowPanel(m_pPhotoPanel);
    EnableCloseButton(TRUE);
    m_bCropMode = FALSE;
}

void CQVPreviewDlg::CancelCrop() {
    LoadFile(m_strFilePath, FALSE);
    if (IsGone()) return;
    if (m_pEngine) m_pEngine->CancelCrop();
    m_bCropUnsaved = FALSE;
    ShowPanel(m_pPhotoPanel);
    m_bCropMode = FALSE;
    EnableCloseButton(TRUE);
}

int CQVPreviewDlg::SaveCropIfNeeded(BOOL bAllowCancel) {
    if (!m_bCropUnsaved) return PV_CROP_NOTHINGTOSAVE;
    CString strFormat, strQuestion, strCaption;
    strFormat.LoadString(IDS_SAVE_CROP_QUESTION);
    strQuestion.Format(strFormat, static_cast<LPCWSTR>(m_strFilePath));
    strCaption.LoadString(IDS_CROP);
    int nAnswer = MessageBox(strQuestion, strCaption, bAllowCancel ? kAskWithCancel : kAskWithoutCancel);
    if (IsGone()) return PV_CROP_CANCELLED;

    if (nAnswer == IDYES) {
        CString strPath;
        if (!AskForCropName(strPath) || IsGone()) return PV_CROP_CANCELLED;
        if (m_pEngine) m_pEngine->SaveCropFile(strPath);
        m_strFilePath = strPath;
        LoadFile(strPath, FALSE);
        if (IsGone()) return PV_CROP_SAVED;
        m_bCropUnsaved = FALSE;
        ShowPanel(m_pPhotoPanel);
        Notify(PV_EVENT_CROPSAVED, reinterpret_cast<INT_PTR>(static_cast<LPCWSTR>(strPath)));
        return PV_CROP_SAVED;
    }
    if (nAnswer == IDNO) {
        LoadFile(m_strFilePath, FALSE);
        if (IsGone()) return PV_CROP_DECLINED;
        m_bCropUnsaved = FALSE;
        ShowPanel(m_pPhotoPanel);
        return PV_CROP_DECLINED;
    }
    return PV_CROP_CANCELLED;
}

BOOL CQVPreviewDlg::AskForCropName(CString& strPath) {
    wchar_t szProposed[MAX_PATH];
    CopyPath(szProposed, m_strFilePath);
    ::PathRemoveExtensionW(szProposed);
    wchar_t szFolder[MAX_PATH];
    CopyPath(szFolder, m_strFilePath);
    ::PathRemoveFileSpecW(szFolder);

    CFileDialog dlg(FALSE, nullptr, szProposed, OFN_OVERWRITEPROMPT, L"Photo (*.jpg)|*.jpg|", this, 0, TRUE);
    dlg.m_ofn.lpstrInitialDir = szFolder;
    if (dlg.DoModal() != IDOK) return FALSE;

    wchar_t szChosen[MAX_PATH];
    CopyPath(szChosen, dlg.GetPathName());
    // A name without any extension gets ".jpg"; PathAddExtensionW keeps an existing one.
    if (!::PathAddExtensionW(szChosen, L".jpg") && *::PathFindExtensionW(szChosen) == L'\0') return FALSE;
    strPath = szChosen;
    return TRUE;
}

void CQVPreviewDlg::EnableCloseButton(BOOL bEnable) {
    if (CWnd* pClose = GetDlgItem(IDC_CLOSE_PREVIEW)) pClose->EnableWindow(bEnable);
}
