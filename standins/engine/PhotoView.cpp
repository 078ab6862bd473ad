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
    return true;
}

void PhotoView::Reset() {
    m_scaled.Reset();
    m_picture.reset();
    m_file.Reset();
    m_size = SIZE{};
}

bool PhotoView::Paint(HDC hdc, const RECT& rcPlaced, SIZE client, COLORREF crBackground) {
    bool bFineToCome = false;
    if (!m_scaled.Matches(rcPlaced, client)) {
        bFineToCome = HoldPicture() && m_scaled.Render(m_picture->Bitmap(), rcPlaced, client, crBackground, false);
    } else {
        bFineToCome = !m_scaled.IsFine();
    }
    m_scaled.Paint(hdc);
    return bFineToCome;
}

bool PhotoView::RenderFine(const RECT& rcPlaced, SIZE client, COLORREF crBackground) {
    if (m_scaled.Matches(rcPlaced, client) && m_scaled.IsFine()) return false;
    bool bDone = HoldPicture() && m_scaled.Render(m_picture->Bitmap(), rcPlaced, client, crBackground, true);
    // The window keeps only its scaled copy; a new scale or a crop decodes the bytes again.
    m_picture.reset();
    return bDone;
}

std::vector<uint8_t> PhotoView::EncodeJpeg(const RECT& rcImage) {
    if (!HoldPicture()) return {};
    std::vector<uint8_t> bytes = m_picture->EncodeJpeg(rcImage);
    m_picture.reset();
    return bytes;
}

bool PhotoView::HoldPicture() {
    if (m_picture) return true;
    std::unique_ptr<PhotoImage> picture(new (std::nothrow) PhotoImage);
    if (!picture || !picture->Decode(m_file)) return false;
    m_picture = std::move(picture);
    return true;
}
