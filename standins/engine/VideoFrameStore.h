// The decoded frames of a video, as its sample grabber hands them over on the streaming thread
// (32-bit RGB), scaled there to the size the video is drawn at, for the video's window to paint:
// the platform's own renderer streaks smooth gradients when it scales. The grabber passes each
// frame on to a null renderer that holds it until its time, so while the video runs the arrival
// of a frame is the moment the one before it is due: that one is shown then. Made holding one
// reference, its maker's; the object deletes itself at the last Release.
#pragma once
#include <windows.h>
// dshow.h pulls in strsafe.h, which otherwise hides the C library's wide printf functions
// from every file that includes this one (std::to_wstring among their users).
#ifndef STRSAFE_NO_DEPRECATE
#define STRSAFE_NO_DEPRECATE
#endif
#include <dshow.h>
#include <qedit.h>

#include <cstdint>
#include <mutex>
#include <vector>

#include "FrameScaler.h"

class VideoFrameStore final : public ISampleGrabberCB {
public:
    explicit VideoFrameStore(const BITMAPINFOHEADER& format);

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP SampleCB(double SampleTime, IMediaSample* pSample) override;
    STDMETHODIMP BufferCB(double SampleTime, BYTE* pBuffer, long BufferLen) override;

    SIZE FrameSize() const;
    // The window to be painted again whenever the shown frame changes; null for none.
    void SetWindow(HWND hWnd);
    // The size the frames are drawn at, which frames to come are scaled to as they come.
    void SetDrawnSize(SIZE size);
    // Not running, a frame is shown as it comes, and the frame held for its time is shown at once.
    void SetRunning(bool bRunning);
    // The frame held for its time belongs to a position the video has left.
    void DropHeldFrame();
    // Draws the shown frame over rc (the window's client area); false when there is none yet.
    bool Paint(HDC hdc, const RECT& rc);

private:
    // A frame as decoded and as drawn; its buffers are used again for the frames after it.
    struct Frame {
        bool bFilled = false;
        std::vector<uint8_t> decoded;
        SIZE scaledSize = {};
        std::vector<uint8_t> scaled;
    };

    // Only the last Release ends the object.
    ~VideoFrameStore() = default;
    bool IsDrawnAsStored(SIZE size) const;
    void ScaleTo(Frame& frame, SIZE size, FrameScaler& scaler) const;
    // With the lock held.
    void ShowHeldFrame();

    volatile LONG m_cRef = 1;
    const BITMAPINFOHEADER m_format;
    const size_t m_cbFrame;
    // Used by the streaming thread alone, outside the lock.
    Frame m_incoming;
    FrameScaler m_incomingScaler;
    // Used by the window's thread alone, with the lock held.
    FrameScaler m_paintScaler;

    std::mutex m_mutex;
    HWND m_hWnd = nullptr;
    SIZE m_drawnSize = {};
    bool m_bRunning = false;
    Frame m_shown;
    Frame m_held;
};
