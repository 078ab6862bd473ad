// The modal dialog that stores 30 consecutive frames of a video as JPEG files from a start
// position, with a progress bar and a line naming the file written next. A worker thread drives
// the extractor: it builds the graph while the dialog opens and runs it from the start timer's
// tick; each frame is named and queued on the graph's streaming thread and converted and written
// by the write queue's threads. Bar and status line follow the run through posted messages, and
// only the dialog's thread touches its windows, so that neither the worker nor the decoder ever
// waits for the dialog's thread.
#pragma once
#include <windows.h>

#include <atomic>
#include <memory>

#include "CButton.h"
#include "CDialog.h"
#include "CProgressCtrl.h"
#include "CString.h"
#include "CWinThread.h"
#include "MessageTable.h"
#include "ScopedHandle.h"
#include "snapshot/CQVFrameExtract.h"
#include "snapshot/FrameWriteQueue.h"

// Posted by the worker when the run is over; wParam and lParam 0.
#define WM_SNAP_FINISHED (WM_USER + 200)
// Posted by the worker when the run starts, before any frame: wParam and lParam 0.
#define WM_SNAP_STARTED (WM_USER + 202)
// Posted for each frame handled and once more when the files are complete: wParam the frames the
// bar stands for (all 30 for the full bar), lParam 0.
#define WM_SNAP_PROGRESS (WM_USER + 201)

class CSnap30Dlg : public CDialog {
public:
    CSnap30Dlg();
    ~CSnap30Dlg() override;

    // Set by the caller before DoModal; read, never written, by the worker and the streaming thread.
    CString m_strSource;     // the video
    CString m_strTarget;     // full path of the first JPEG file
    LONGLONG m_llStart = 0;  // media time, 100 ns units

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    static const fw::MessageRow<CSnap30Dlg> kMessages[];
    LRESULT OnTimer(WPARAM wParam, LPARAM lParam);
    void OnSysClose();
    LRESULT OnFinished(WPARAM wParam, LPARAM lParam);
    LRESULT OnStarted(WPARAM wParam, LPARAM lParam);
    LRESULT OnProgress(WPARAM wParam, LPARAM lParam);

    // One run's frames: made on the worker's stack around ExtractFrames, which returns only after
    // the last frame's callback; in between only the streaming thread touches it.
    struct FrameRun {
        CSnap30Dlg& dlg;
        FrameWriteQueue& queue;
        int nFrames;  // handed over so far
    };

    void StartWorker();
    // Lets a worker that waits for the start go on; with bStop, to stop at once.
    void ReleaseWorker(bool bStop);
    void AskToStop();
    static UINT ExtractThreadProc(LPVOID pParam);
    HRESULT RunExtraction();
    HRESULT OpenVideo();
    HRESULT ExtractAndWrite();
    static void OnFrame(BYTE* pBits, long nBytes, void* pUser);
    // From the worker and the streaming thread: the dialog's window, as it was when the worker started.
    void Post(UINT message, WPARAM wParam = 0) const;
    void ShowNextFile(int nFrame);
    void SetBarPos(int nPos);

    // The dialog's thread's alone.
    CString m_strStatusFormat;
    CProgressCtrl m_progress;
    CButton m_btnAbort;
    // The window the worker and the streaming thread post to: set before the worker starts, not
    // changed after, so that they never read the window object's handle as the window goes.
    HWND m_hPostTarget = nullptr;
    // The worker's alone: the video's frame size, from OpenVideo.
    int m_nWidth = 0;
    int m_nHeight = 0;
    // Set by the start timer's tick (or a stop) on the dialog's thread, waited for by the worker,
    // which shows nothing and runs nothing before; lives as long as the dialog object.
    ScopedHandle m_hStartEvent;
    // Set by the dialog's thread, read by the worker.
    std::atomic<bool> m_bStopAsked{false};
    // The dialog's thread's; kept (not self-deleting) so that the object outlives no running worker.
    std::unique_ptr<CWinThread> m_pThread;
    // The worker's, but for AbortCapture from the dialog's thread and the frames the streaming
    // thread hands in. Last member: destroyed first, after the worker has ended.
    CQVFrameExtract m_extract;
};
