#include "CSnap30Dlg.h"

#include <shlwapi.h>

#include "CSnapFrameFiles.h"
#include "ComApartment.h"
#include "GdiplusSession.h"
#include "ResourceIds.h"

namespace {

constexpr int kFramesPerRun = 30;
constexpr int kProgressPerFrame = 6;
constexpr int kProgressMax = kFramesPerRun * kProgressPerFrame;
constexpr UINT_PTR kStartTimer = 1;
constexpr UINT kStartDelayMs = 100;
constexpr DWORD kCloseDelayMs = 500;

}  // namespace

const fw::MessageRow<CSnap30Dlg> CSnap30Dlg::kMessages[] = {
    fw::OnMessage(WM_TIMER, &CSnap30Dlg::OnTimer),
    fw::OnSysCommand(SC_CLOSE, &CSnap30Dlg::OnSysClose),
    fw::OnMessage(WM_SNAP_FINISHED, &CSnap30Dlg::OnFinished),
    fw::OnMessage(WM_SNAP_STARTED, &CSnap30Dlg::OnStarted),
    fw::OnMessage(WM_SNAP_PROGRESS, &CSnap30Dlg::OnProgress),
};

BOOL CSnap30Dlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return fw::Dispatch(this, kMessages, message, wParam, lParam, pResult) ||
           CDialog::OnWndMsg(message, wParam, lParam, pResult);
}

CSnap30Dlg::CSnap30Dlg() : CDialog(IDD_SNAP30, nullptr), m_hStartEvent(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

CSnap30Dlg::~CSnap30Dlg() {
    if (!m_pThread) return;
    // A window that ended without the worker's report leaves a worker that may still wait for
    // the start: it is stopped, not waited for through a whole run.
    if (::WaitForSingleObject(m_pThread->m_hThread.Get(), 0) == WAIT_TIMEOUT) AskToStop();
    ::WaitForSingleObject(m_pThread->m_hThread.Get(), INFINITE);
}

void CSnap30Dlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SNAP_PROGRESS, m_progress);
    DDX_Control(pDX, IDOK, m_btnAbort);
}

BOOL CSnap30Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CString strTitle;
    strTitle.LoadString(IDS_SNAP_TITLE);
    SetWindowText(strTitle);
    m_strStatusFormat.LoadString(IDS_SNAP_STATUS);
    CString strAbort;
    strAbort.LoadString(IDS_CANCEL);
    m_btnAbort.SetWindowText(strAbort);
    SetTimer(kStartTimer, kStartDelayMs);
    // The graph is built while the dialog shows and the timer runs: that takes about as long.
    StartWorker();
    return TRUE;
}

void CSnap30Dlg::StartWorker() {
    m_hPostTarget = m_hWnd;
    CWinThread* pThread =
        AfxBeginThread(&CSnap30Dlg::ExtractThreadProc, this, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (pThread) {
        pThread->m_bAutoDelete = FALSE;
        m_pThread.reset(pThread);
        pThread->ResumeThread();
    } else {
        // Without a worker nobody would ever report the end.
        PostMessage(WM_SNAP_FINISHED);
    }
}

void CSnap30Dlg::ReleaseWorker(bool bStop) {
    if (bStop) m_bStopAsked = true;
    if (m_hStartEvent.IsValid()) ::SetEvent(m_hStartEvent.Get());
}

// Also before the start: the worker then ends without showing or writing anything.
void CSnap30Dlg::AskToStop() {
    m_extract.AbortCapture();
    ReleaseWorker(true);
}

// The button, Enter, Escape and the dialog's own close handling only ask the run to stop; the
// dialog closes when the worker reports the end.
void CSnap30Dlg::OnOK() { AskToStop(); }

void CSnap30Dlg::OnCancel() { AskToStop(); }

// The caption's close button also only asks the run to stop.
void CSnap30Dlg::OnSysClose() { AskToStop(); }

LRESULT CSnap30Dlg::OnFinished(WPARAM, LPARAM) {
    // The last bar and name are on screen during the wait.
    UpdateWindow();
    ::Sleep(kCloseDelayMs);
    CDialog::OnCancel();
    return Default();
}

LRESULT CSnap30Dlg::OnTimer(WPARAM wParam, LPARAM) {
    if (wParam == kStartTimer) {
        KillTimer(kStartTimer);
        ReleaseWorker(false);
    }
    return Default();
}

UINT CSnap30Dlg::ExtractThreadProc(LPVOID pParam) {
    return static_cast<UINT>(static_cast<CSnap30Dlg*>(pParam)->RunExtraction());
}

HRESULT CSnap30Dlg::RunExtraction() {
    HRESULT hr;
    {
        // DirectShow needs COM on the thread that builds and runs the graph; GDI+ must run
        // while frames are written, whether or not the host started it.
        ComApartment com(COINIT_MULTITHREADED);
        GdiplusSession gdiplus;
        hr = ExtractAndWrite();
        Post(WM_SNAP_FINISHED);
        // The graph's run-out and release (50-200 ms at 1080p) go on a thread of their own that
        // joins this apartment: nobody waits for them, the dialog's close nor its starter.
        m_extract.ResetInBackground();
    }
    return hr;
}

HRESULT CSnap30Dlg::OpenVideo() {
    const HRESULT hr = m_extract.OpenFile(m_strSource);
    if (FAILED(hr)) return hr;
    return m_extract.GetVideoSize(&m_nWidth, &m_nHeight);
}

HRESULT CSnap30Dlg::ExtractAndWrite() {
    HRESULT hr = OpenVideo();
    // What the dialog shows and writes starts with the tick, as if the video were opened then;
    // a stop asked for before it leaves the dialog as it was.
    if (m_hStartEvent.IsValid()) ::WaitForSingleObject(m_hStartEvent.Get(), INFINITE);
    if (m_bStopAsked) return E_ABORT;
    if (FAILED(hr)) return hr;
    // Posted, not set from here: a send would wait for the dialog's thread.
    Post(WM_SNAP_STARTED);
    // The streaming thread only copies each frame as the decoder made it; the writers convert.
    m_extract.DeliverDecodedFrames(true);
    FrameWriteQueue queue(m_nWidth, m_nHeight, m_extract.DecodedFormat());
    FrameRun run{*this, queue, 0};
    hr = m_extract.ExtractFrames(m_llStart, kFramesPerRun, &CSnap30Dlg::OnFrame, &run);
    // The bar fills once the files are complete, after every frame's own step: posted messages
    // keep their order.
    queue.Finish();
    Post(WM_SNAP_PROGRESS, kFramesPerRun);
    return hr;
}

void CSnap30Dlg::OnFrame(BYTE* pBits, long nBytes, void* pUser) {
    FrameRun* pRun = static_cast<FrameRun*>(pUser);
    if (!pRun) return;
    CString strPath;
    // A numbered name that does not fit counts as a failed write.
    if (CSnapFrameFiles::FilePath(pRun->dlg.m_strTarget, pRun->nFrames, strPath)) {
        pRun->queue.Push(strPath, pBits, nBytes);
    }
    ++pRun->nFrames;
    // Posted, not sent: the decoder waited for the dialog's thread about 13 ms a frame under Wine.
    pRun->dlg.Post(WM_SNAP_PROGRESS, WPARAM(pRun->nFrames));
}

void CSnap30Dlg::Post(UINT message, WPARAM wParam) const { ::PostMessageW(m_hPostTarget, message, wParam, 0); }

LRESULT CSnap30Dlg::OnStarted(WPARAM, LPARAM) {
    m_progress.SetRange(0, kProgressMax);
    m_progress.SetPos(0);
    ShowNextFile(0);
    return 0;
}

LRESULT CSnap30Dlg::OnProgress(WPARAM wParam, LPARAM) {
    const int nFrames = int(wParam);
    SetBarPos(nFrames * kProgressPerFrame);
    if (nFrames < kFramesPerRun) ShowNextFile(nFrames);
    return 0;
}

// The bar is repainted once the dialog's thread is idle, not at each step: its own immediate
// repaint takes about 13 ms under Wine, longer than a frame takes to decode.
void CSnap30Dlg::SetBarPos(int nPos) {
    m_progress.SendMessage(WM_SETREDRAW, FALSE);
    m_progress.SetPos(nPos);
    m_progress.SendMessage(WM_SETREDRAW, TRUE);
    m_progress.Invalidate(FALSE);
}

void CSnap30Dlg::ShowNextFile(int nFrame) {
    CString strStatus;
    strStatus.Format(m_strStatusFormat, CSnapFrameFiles::FileName(m_strTarget, nFrame).GetString());
    SetDlgItemText(IDC_SNAP_STATUS, strStatus);
}
