/*
 * Passes decoded frames from the streaming thread to the window's thread through three frame
 * buffers: incoming, held and shown. SampleCB fills the incoming one without the lock, then swaps
 * it under the lock into held while the video runs, or straight into shown when it does not. Paint
 * draws from shown with the lock held, so a swap cannot change the frame under it. Swapping hands
 * buffers round instead of copying pixels.
 */
#include "VideoFrameStore.h"

#include <cstdlib>
#include <utility>

// Four bytes a pixel and no row padding: 320 x 240 gives 307200. The height's sign states only the
// row order, so it is left out of the size.
VideoFrameStore::VideoFrameStore(const BITMAPINFOHEADER& format)
    : m_format(format), m_cbFrame(size_t(std::abs(format.biWidth)) * 4 * size_t(std::abs(format.biHeight))) {}

STDMETHODIMP VideoFrameStore::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_ISampleGrabberCB)) {
        *ppv = static_cast<ISampleGrabberCB*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) VideoFrameStore::AddRef() { return ULONG(::InterlockedIncrement(&m_cRef)); }

STDMETHODIMP_(ULONG) VideoFrameStore::Release() {
    const LONG nRef = ::InterlockedDecrement(&m_cRef);
    if (nRef == 0) delete this;
    return ULONG(nRef);
}

// A sample shorter than a whole frame is left out rather than read past its end. The frame is
// scaled before it is due, outside the lock, so that the window's thread never waits for it.
STDMETHODIMP VideoFrameStore::SampleCB(double, IMediaSample* pSample) {
    BYTE* pData = nullptr;
    if (!pSample || FAILED(pSample->GetPointer(&pData)) || !pData || m_cbFrame == 0 ||
        size_t(pSample->GetActualDataLength()) < m_cbFrame)
        return S_OK;
    SIZE drawnSize;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        drawnSize = m_drawnSize;
    }
    m_incoming.decoded.assign(pData, pData + m_cbFrame);
    m_incoming.bFilled = true;
    ScaleTo(m_incoming, drawnSize, m_incomingScaler);
    HWND hWnd;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The order matters. With A held and B incoming, A moves to shown first and B then takes
        // its place in held; swapped the other way round, B would be shown a frame early.
        if (m_bRunning) {
            ShowHeldFrame();
            std::swap(m_held, m_incoming);
        } else {
            // Shown at once, so a frame still held is older than this one and is dropped.
            std::swap(m_shown, m_incoming);
            m_held.bFilled = false;
        }
        m_incoming.bFilled = false;
        // Copied so that the window is invalidated after the lock is let go.
        hWnd = m_hWnd;
    }
    if (hWnd) InvalidateRect(hWnd, nullptr, FALSE);
    return S_OK;
}

// Not used: VideoPlayer registers the callback with method 0, which is SampleCB.
STDMETHODIMP VideoFrameStore::BufferCB(double, BYTE*, long) { return E_NOTIMPL; }

SIZE VideoFrameStore::FrameSize() const { return SIZE{std::abs(m_format.biWidth), std::abs(m_format.biHeight)}; }

void VideoFrameStore::SetWindow(HWND hWnd) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hWnd = hWnd;
}

void VideoFrameStore::SetDrawnSize(SIZE size) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_drawnSize = size;
}

// On a pause the held frame would otherwise wait for a next arrival that may not come.
void VideoFrameStore::SetRunning(bool bRunning) {
    HWND hWnd;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bRunning = bRunning;
        if (!bRunning) ShowHeldFrame();
        hWnd = m_hWnd;
    }
    if (hWnd) InvalidateRect(hWnd, nullptr, FALSE);
}

// A seek calls this while the graph is stopped, so that the old position's frame does not appear
// after it. The shown frame stays until a new one comes.
void VideoFrameStore::DropHeldFrame() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held.bFilled = false;
}

// With nothing held, the shown frame stays as it is.
void VideoFrameStore::ShowHeldFrame() {
    if (!m_held.bFilled) return;
    std::swap(m_shown, m_held);
    m_held.bFilled = false;
}

bool VideoFrameStore::IsDrawnAsStored(SIZE size) const {
    SIZE stored = FrameSize();
    return size.cx == stored.cx && size.cy == stored.cy;
}

// A frame drawn as stored, or at no size, is not scaled.
void VideoFrameStore::ScaleTo(Frame& frame, SIZE size, FrameScaler& scaler) const {
    if (size.cx <= 0 || size.cy <= 0 || IsDrawnAsStored(size)) return;
    // A positive height means the rows are stored bottom-up, which the scaler is told.
    scaler.Scale(frame.decoded.data(), FrameSize(), m_format.biHeight > 0, size, frame.scaled);
    frame.scaledSize = size;
}

bool VideoFrameStore::Paint(HDC hdc, const RECT& rc) {
    const SIZE size = {rc.right - rc.left, rc.bottom - rc.top};
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_shown.bFilled || size.cx <= 0 || size.cy <= 0) return false;
    BITMAPINFO info = {};
    info.bmiHeader = m_format;
    // Plain 32-bit RGB needs no colour masks after the header, and info has no room for three.
    info.bmiHeader.biCompression = BI_RGB;
    const uint8_t* pBits = m_shown.decoded.data();
    if (!IsDrawnAsStored(size)) {
        // Placed anew since the frame came.
        if (m_shown.scaledSize.cx != size.cx || m_shown.scaledSize.cy != size.cy) ScaleTo(m_shown, size, m_paintScaler);
        // The header now describes the scaled copy, whose rows run top-down, hence the negative
        // height.
        info.bmiHeader.biWidth = size.cx;
        info.bmiHeader.biHeight = -size.cy;
        info.bmiHeader.biSizeImage = 0;
        pBits = m_shown.scaled.data();
    }
    // Copies pixel for pixel, so GDI does no scaling of its own.
    SetDIBitsToDevice(hdc, rc.left, rc.top, DWORD(size.cx), DWORD(size.cy), 0, 0, 0,
                      UINT(std::abs(info.bmiHeader.biHeight)), pBits, &info, DIB_RGB_COLORS);
    return true;
}
