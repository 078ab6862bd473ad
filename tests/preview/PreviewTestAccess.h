// The preview window's own state, which no host or panel reaches; only tests look at it.
#pragma once
#include "preview/CQVPreviewDlg.h"

// Hands tests the preview window's members directly, without going through its messages or public
// methods. Most accessors only read, but some return references to the live member, so a test can
// change the window's state or see later changes through them.
struct CQVPreviewDlgTestAccess {
    static BOOL IsInitialized(const CQVPreviewDlg* p) { return p->m_bInitialized; }
    static BOOL IsCropMode(const CQVPreviewDlg* p) { return p->m_bCropMode; }
    // Returns a reference so that a test can set the flag as well as read it; NextPending works
    // the same way.
    static BOOL& CropUnsaved(CQVPreviewDlg* p) { return p->m_bCropUnsaved; }
    static BOOL& NextPending(CQVPreviewDlg* p) { return p->m_bNextPending; }
    static POINT LastMouse(const CQVPreviewDlg* p) { return {p->m_nLastMouseX, p->m_nLastMouseY}; }
    // Refers to the live string, so a test that wants to keep an earlier folder must copy it.
    static const CString& SnapshotFolder(const CQVPreviewDlg* p) { return p->m_strSnapshotFolder; }
    static CToolTipCtrlEx& ToolTip(CQVPreviewDlg* p) { return p->m_toolTip; }
    static CStaticEx& FileNameLabel(CQVPreviewDlg* p) { return p->m_stcFileName; }
    static CZoomDlg* ZoomPopup(const CQVPreviewDlg* p) { return p->m_pZoomPopup; }
    static CVolDlg* VolumePopup(const CQVPreviewDlg* p) { return p->m_pVolumePopup; }
    static QVCFullScreenBar* FullScreenBar(const CQVPreviewDlg* p) { return p->m_pFullScreenBar; }
    static CVideoControlDlg* VideoPanel(const CQVPreviewDlg* p) { return p->m_pVideoPanel; }
};
using PreviewAccess = CQVPreviewDlgTestAccess;
