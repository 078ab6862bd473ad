// Video snapshots: pause, ask for the first file's name, write 30 frames from the current
// position, resume.
#include <shlobj.h>
#include <shlwapi.h>

#include "CFileDialog.h"
#include "CPathBuffer.h"
#include "CQVPreviewDlg.h"
#include "engine/QVPVViewEngWp.h"
#include "snapshot/CSnap30Dlg.h"

namespace {

// The file-name part of the path with everything from its last dot replaced by ".jpg".
CString ProposedSnapshotName(const CString& strVideo) {
    CString strName(::PathFindFileNameW(strVideo));
    int nDot = strName.ReverseFind(L'.');
    if (nDot >= 0) strName.Truncate(nDot);
    strName += L".jpg";
    return strName;
}

CString PicturesFolder() {
    wchar_t szFolder[MAX_PATH] = {};
    ::SHGetSpecialFolderPathW(nullptr, szFolder, CSIDL_MYPICTURES, TRUE);
    return CString(szFolder);
}

}  // namespace

void CQVPreviewDlg::SnapshotVideo() {
    // The full-screen bar offers it too: a file that failed to load gets no dialog on its name.
    if (!m_pEngine || m_bLoadFailed) return;
    bool bWasPlaying = m_pEngine->IsPlaying() != 0;
    if (bWasPlaying) m_pEngine->Pause();
    if (m_strSnapshotFolder.IsEmpty() || !::PathFileExistsW(m_strSnapshotFolder))
        m_strSnapshotFolder = PicturesFolder();

    CString strProposed = ProposedSnapshotName(m_strFilePath);
    CFileDialog dlg(FALSE, L"jpg", strProposed, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                    L"jpg (*.jpg)|*.jpg|", this, 0, TRUE);
    dlg.m_ofn.lpstrInitialDir = m_strSnapshotFolder;
    if (dlg.DoModal() == IDOK && !IsGone()) {
        CString strTarget = dlg.GetPathName();
        CPathBuffer folder;
        folder.Assign(strTarget);
        folder.RemoveFileName();
        m_strSnapshotFolder = folder.Get();

        CSnap30Dlg snap;
        snap.m_strSource = m_strFilePath;
        snap.m_strTarget = strTarget;
        snap.m_llStart = m_pEngine->GetLLCurrentFrame();
        snap.DoModal();
    }
    // A window the host destroyed meanwhile has no engine left to resume.
    if (bWasPlaying && !IsGone()) m_pEngine->Play();
}
