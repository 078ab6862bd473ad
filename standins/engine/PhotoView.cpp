#include "PhotoView.h"

#include <new>

PhotoView::PhotoView() = default;
PhotoView::~PhotoView() = default;

bool PhotoView::Load(LPCWSTR pszPath) {
    Reset();
    if (!pszPath || !*pszPath || !m_file.Read(pszPath) || !HoldPicture()) {
        Reset();
        return false;
    }
    m_size = m_picture->Size();
    m_nFrames = m_picture->FrameCount();
    return true;
}

void PhotoView::Reset() {
    m_scaled.Reset();
    m_picture.reset();
    m_file.Reset();
    m_size = SIZE{};
    m_nFrames = 1;
    m_nFrame = 0;
}

bool PhotoView::Paint(HDC hdc, const RECT& rcPlaced, SIZE client, COLORREF crBackground) {
    if (!m_scaled.Matches(rcPlaced, client) && HoldPicture()) {
        // The quick first scale only where the fine one is slow (about 300 ms on this platform);
        // the frames of an animation are not worth that time.
        const bool bFine = ScaledPhoto::IsFineQuick(m_size, rcPlaced) && !IsAnimated();
        m_scaled.Render(m_picture->Bitmap(), rcPlaced, client, crBackground, bFine);
        if (bFine) m_picture.reset();
    }
    m_scaled.Paint(hdc);
    return m_scaled.Matches(rcPlaced, client) && !m_scaled.IsFine() && !IsAnimated();
}

bool PhotoView::RenderFine(const RECT& rcPlaced, SIZE client, COLORREF crBackground) {
    if (m_scaled.Matches(rcPlaced, client) && m_scaled.IsFine()) return false;
    bool bDone = HoldPicture() && m_scaled.Render(m_picture->Bitmap(), rcPlaced, client, crBackground, true);
    // The window keeps only its scaled copy; a new scale or a crop decodes the bytes again.
    m_picture.reset();
    return bDone;
}

UINT PhotoView::FrameDelayMs() const { return m_picture ? m_picture->FrameDelayMs(m_nFrame) : 0; }

void PhotoView::NextFrame() {
    if (!IsAnimated() || !HoldPicture()) return;
    m_nFrame = (m_nFrame + 1) % m_nFrames;
    if (m_picture->SelectFrame(m_nFrame)) m_scaled.Reset();
}

std::vector<uint8_t> PhotoView::EncodeJpeg(const RECT& rcImage) {
    if (!HoldPicture()) return {};
    std::vector<uint8_t> bytes = m_picture->EncodeJpeg(rcImage);
    if (!IsAnimated()) m_picture.reset();
    return bytes;
}

bool PhotoView::HoldPicture() {
    if (m_picture) return true;
    std::unique_ptr<PhotoImage> picture(new (std::nothrow) PhotoImage);
    if (!picture || !picture->Decode(m_file)) return false;
    m_picture = std::move(picture);
    return true;
}
