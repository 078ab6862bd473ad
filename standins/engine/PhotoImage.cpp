#include "PhotoImage.h"

#include <shlwapi.h>

#include <algorithm>

#include "GdiplusEncoder.h"
#include "PhotoFile.h"

namespace {

// About 16000 x 16000: beyond that a preview is not worth the memory.
const UINT64 kMaxPixels = 256ull * 1000 * 1000;

// What turns a picture stored with an EXIF orientation of 1 to 8 upright: a clockwise turn, then
// a mirror. Two steps, as platforms differ in the order they take the combined values in.
struct Turn {
    Gdiplus::RotateFlipType rotation;
    bool bMirror;
};
Turn Upright(int nOrientation) {
    static const Turn kTurns[] = {
        {Gdiplus::RotateNoneFlipNone, false}, {Gdiplus::RotateNoneFlipNone, true}, {Gdiplus::Rotate180FlipNone, false},
        {Gdiplus::Rotate180FlipNone, true},   {Gdiplus::Rotate90FlipNone, true},   {Gdiplus::Rotate90FlipNone, false},
        {Gdiplus::Rotate270FlipNone, true},   {Gdiplus::Rotate270FlipNone, false},
    };
    return nOrientation >= 1 && nOrientation <= 8 ? kTurns[nOrientation - 1] : kTurns[0];
}

bool TurnUpright(Gdiplus::Bitmap& bitmap, int nOrientation) {
    Turn turn = Upright(nOrientation);
    if (turn.rotation != Gdiplus::RotateNoneFlipNone && bitmap.RotateFlip(turn.rotation) != Gdiplus::Ok) return false;
    return !turn.bMirror || bitmap.RotateFlip(Gdiplus::RotateNoneFlipX) == Gdiplus::Ok;
}

std::vector<uint8_t> StreamBytes(IStream& stream) {
    STATSTG stat = {};
    LARGE_INTEGER start = {};
    if (FAILED(stream.Stat(&stat, STATFLAG_NONAME)) || stat.cbSize.QuadPart > 0x7FFFFFFF ||
        FAILED(stream.Seek(start, STREAM_SEEK_SET, nullptr)))
        return {};
    std::vector<uint8_t> bytes(size_t(stat.cbSize.QuadPart));
    ULONG nRead = 0;
    if (FAILED(stream.Read(bytes.data(), ULONG(bytes.size()), &nRead)) || nRead != bytes.size()) return {};
    return bytes;
}

}  // namespace

PhotoImage::PhotoImage() = default;
PhotoImage::~PhotoImage() = default;

bool PhotoImage::Decode(const PhotoFile& file) {
    m_bitmap.reset();
    const std::vector<uint8_t>& bytes = file.Bytes();
    m_stream.Attach(SHCreateMemStream(bytes.data(), UINT(bytes.size())));
    if (!m_stream) return false;
    m_bitmap.reset(Gdiplus::Bitmap::FromStream(m_stream.Get()));
    UINT cx = m_bitmap ? m_bitmap->GetWidth() : 0, cy = m_bitmap ? m_bitmap->GetHeight() : 0;
    if (!m_bitmap || m_bitmap->GetLastStatus() != Gdiplus::Ok || cx == 0 || cy == 0 || UINT64(cx) * cy > kMaxPixels) {
        m_bitmap.reset();
        return false;
    }
    if (!TurnUpright(*m_bitmap, file.Orientation())) {
        m_bitmap.reset();
        return false;
    }
    // Where the platform keeps the tag, it would turn the saved crops a second time.
    m_bitmap->RemovePropertyItem(PropertyTagOrientation);
    ReadFrameDelays();
    // A platform that keeps no such tag fails that call, and the wrapper would pass the failure
    // on to every clone of the bitmap.
    m_bitmap->GetLastStatus();
    return true;
}

bool PhotoImage::SelectFrame(UINT nFrame) {
    GUID dimension = Gdiplus::FrameDimensionTime;
    return m_bitmap && nFrame < FrameCount() && m_bitmap->SelectActiveFrame(&dimension, nFrame) == Gdiplus::Ok;
}

// GIF delays are in hundredths of a second; like browsers, a delay under 20 ms is taken as 100 ms,
// which is what such files are made for.
void PhotoImage::ReadFrameDelays() {
    GUID dimension = Gdiplus::FrameDimensionTime;
    UINT nFrames = m_bitmap->GetFrameCount(&dimension);
    m_frameDelaysMs.assign(1, 0);
    UINT nBytes = m_bitmap->GetPropertyItemSize(PropertyTagFrameDelay);
    if (nFrames < 2 || nBytes < sizeof(Gdiplus::PropertyItem)) return;
    std::vector<BYTE> buffer(nBytes);
    auto* pItem = reinterpret_cast<Gdiplus::PropertyItem*>(buffer.data());
    if (m_bitmap->GetPropertyItem(PropertyTagFrameDelay, nBytes, pItem) != Gdiplus::Ok) return;
    const UINT nDelays = std::min<UINT>(nFrames, pItem->length / sizeof(LONG));
    if (nDelays < 2) return;
    m_frameDelaysMs.resize(nDelays);
    for (UINT i = 0; i < nDelays; ++i) {
        LONG hundredths = static_cast<const LONG*>(pItem->value)[i];
        m_frameDelaysMs[i] = hundredths < 2 ? 100 : UINT(std::min<LONG>(hundredths, 6000)) * 10;
    }
}

SIZE PhotoImage::Size() const {
    if (!m_bitmap) return SIZE{};
    return SIZE{LONG(m_bitmap->GetWidth()), LONG(m_bitmap->GetHeight())};
}

std::vector<uint8_t> PhotoImage::EncodeJpeg(const RECT& rcImage) const {
    SIZE size = Size();
    LONG left = std::clamp(rcImage.left, 0L, size.cx), right = std::clamp(rcImage.right, 0L, size.cx);
    LONG top = std::clamp(rcImage.top, 0L, size.cy), bottom = std::clamp(rcImage.bottom, 0L, size.cy);
    CLSID clsid;
    if (!m_bitmap || right <= left || bottom <= top || FindImageEncoder(L"image/jpeg", &clsid) < 0) return {};
    // Without alpha: the encoder gets exactly the colours a viewer shows.
    std::unique_ptr<Gdiplus::Bitmap> part(
        m_bitmap->Clone(Gdiplus::Rect(left, top, right - left, bottom - top), PixelFormat24bppRGB));
    ComPtr<IStream> stream;
    if (!part || part->GetLastStatus() != Gdiplus::Ok || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)))
        return {};
    if (part->Save(stream.Get(), &clsid, nullptr) != Gdiplus::Ok) return {};
    return StreamBytes(*stream.Get());
}
