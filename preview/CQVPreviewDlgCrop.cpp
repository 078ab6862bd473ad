// Photo cropping: the engine selects, applies and writes the crop; the window guards an unsaved
// crop with a question before anything replaces it.

#include <cwchar>

#include "CFileDialog.h"
#include "CPathBuffer.h"
#include "CQVPreviewDlg.h"
#include "ResourceIds.h"
#include "engine/QVPVViewEngWp.h"
#include "fullscreen/CCropApplyDlg.h"
#include "panels/CPhotoControlDlg.h"

namespace {
const UINT kAskWithCancel = MB_YESNOCANCEL | MB_ICONQUESTION | MB_TOPMOST;
const UINT kAskWithoutCancel = MB_YESNO | MB_ICONQUESTION | MB_TOPMOST;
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
    // A name the engine did not end within the buffer is no name: cut, it would name another file.
    if (!std::wmemchr(szCropped, L'\0', MAX_PATH)) szCropped[0] = L'\0';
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
    // The shown photo's path always fits (LoadFile refuses longer ones); were it not to, nothing
    // would be proposed rather than a shortened name.
    CPathBuffer proposed;
    if (!proposed.Assign(m_strFilePath)) return FALSE;
    CPathBuffer folder = proposed;
    proposed.RemoveExtension();
    folder.RemoveFileName();

    // The dialog adds ".jpg" to a name without an extension itself, so that its question about
    // replacing a file is asked about the name that is written; a name with an extension keeps it.
    CFileDialog dlg(FALSE, L"jpg", proposed.Get(), OFN_OVERWRITEPROMPT, L"Photo (*.jpg)|*.jpg|", this, 0, TRUE);
    dlg.m_ofn.lpstrInitialDir = folder.Get();
    if (dlg.DoModal() != IDOK) return FALSE;

    CPathBuffer chosen;
    if (!chosen.Assign(dlg.GetPathName())) return FALSE;
    strPath = chosen.Get();
    return TRUE;
}

void CQVPreviewDlg::EnableCloseButton(BOOL bEnable) {
    if (CWnd* pClose = GetDlgItem(IDC_CLOSE_PREVIEW)) pClose->EnableWindow(bEnable);
}
