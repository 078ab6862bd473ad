#include "SkinLook.h"

#include <gdiplus.h>
#include <shlwapi.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <memory>

#include "BuiltInSkin.h"
#include "CPathBuffer.h"
#include "GdiplusSession.h"
#include "ScopedGpImage.h"
#include "ScopedMemoryDC.h"
#include "ScopedSelectObject.h"

namespace {
using namespace Gdiplus::DllExports;

// The look without a skin file: dark panels, light icons, a blue checked face.
const SkinColours kBuiltIn = {0x2B2622, 0xEEEAE6, 0x463F38, 0x5C534A, 0x2E2925, 0x9A6A2E, 0x5E5650};

std::wstring Trimmed(const wchar_t* pBegin, const wchar_t* pEnd) {
    while (pBegin < pEnd && iswspace(*pBegin)) ++pBegin;
    while (pEnd > pBegin && iswspace(pEnd[-1])) --pEnd;
    // A value in quotes is read without them, as a key read on its own is.
    if (pEnd - pBegin >= 2 && (*pBegin == L'"' || *pBegin == L'\'') && pEnd[-1] == *pBegin) ++pBegin, --pEnd;
    return std::wstring(pBegin, pEnd);
}

// The lines of a section in one read: a key read on its own opens and checks the file again, nine
// times for a dialog's look, and a window attaches four dialogs.
std::vector<std::wstring> SectionLines(const std::wstring& file, const wchar_t* pszSection) {
    std::vector<wchar_t> buffer(1024);
    DWORD n;
    // The platform says a buffer was too small by filling it to two characters short of its end.
    while ((n = GetPrivateProfileSectionW(pszSection, buffer.data(), DWORD(buffer.size()), file.c_str())) + 2 ==
               buffer.size() &&
           buffer.size() < 65536)
        buffer.resize(buffer.size() * 2);
    std::vector<std::wstring> lines;
    for (const wchar_t* p = buffer.data(); p < buffer.data() + n && *p; p += wcslen(p) + 1) lines.emplace_back(p);
    return lines;
}

// The "key=value" entries of a section's lines.
std::vector<std::pair<std::wstring, std::wstring>> Entries(const std::vector<std::wstring>& lines) {
    std::vector<std::pair<std::wstring, std::wstring>> entries;
    for (const std::wstring& line : lines) {
        const size_t equals = line.find(L'=');
        const wchar_t* p = line.c_str();
        if (equals != std::wstring::npos)
            entries.emplace_back(Trimmed(p, p + equals), Trimmed(p + equals + 1, p + line.size()));
    }
    return entries;
}

// The first entry of the key, as a key read on its own finds it.
COLORREF ColourOf(const std::vector<std::pair<std::wstring, std::wstring>>& entries, const wchar_t* pszKey,
                  COLORREF crDefault) {
    for (const auto& entry : entries) {
        if (_wcsicmp(entry.first.c_str(), pszKey) != 0) continue;
        const wchar_t* pszValue = entry.second.c_str();
        wchar_t* pEnd = nullptr;
        unsigned long value = wcstoul(pszValue, &pEnd, 0);
        return (pEnd == pszValue || value > 0xFFFFFF) ? crDefault : COLORREF(value);
    }
    return crDefault;
}

// A name of the skin's own folder: no drive, no separator, nothing that climbs out (".." and ".").
bool IsPlainName(const std::wstring& name) {
    return !name.empty() && name != L"." && name.find_first_of(L":\\/") == std::wstring::npos &&
           name.find(L"..") == std::wstring::npos;
}

// Empty (the skin file's own folder), or plain names joined by backslashes or slashes.
bool IsFolderBelow(const std::wstring& folder) {
    if (folder.empty()) return true;
    size_t start = 0;
    for (size_t end; (end = folder.find_first_of(L"\\/", start)) != std::wstring::npos; start = end + 1)
        if (!IsPlainName(folder.substr(start, end - start))) return false;
    return IsPlainName(folder.substr(start));
}

// A folder below the skin file's own, or that folder itself: a skin file cannot make the library
// read pictures from anywhere else, so one that names another folder gets the drawn pictures.
std::wstring PictureFolder(const std::wstring& skinFile) {
    CPathBuffer folder;
    if (skinFile.empty() || !folder.Assign(skinFile.c_str())) return std::wstring();
    folder.RemoveFileName();
    wchar_t szSub[MAX_PATH] = L"";
    GetPrivateProfileStringW(L"Pictures", L"Folder", L"", szSub, MAX_PATH, skinFile.c_str());
    if (!IsFolderBelow(szSub) || !folder.Append(szSub)) return std::wstring();
    return folder.Get();
}

// Picture names are 8-bit, as the library's button requests name them.
std::string Narrow(const std::wstring& text) {
    int n = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return std::string();
    std::string narrow(size_t(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, &narrow[0], n, nullptr, nullptr);
    narrow.resize(size_t(n - 1));
    return narrow;
}

struct GraphicsDeleter {
    void operator()(Gdiplus::GpGraphics* p) const { GdipDeleteGraphics(p); }
};

}  // namespace

SkinLook::SkinLook(const std::wstring& skinFile, const std::wstring& dialogSection)
    : m_colours(kBuiltIn), m_pictureFolder(PictureFolder(skinFile)) {
    // A missing file reads as an empty section.
    if (!skinFile.empty()) {
        const auto entries = Entries(SectionLines(skinFile, L"Colours"));
        m_colours.background = ColourOf(entries, L"Background", kBuiltIn.background);
        m_colours.text = ColourOf(entries, L"Text", kBuiltIn.text);
        m_colours.face = ColourOf(entries, L"ButtonFace", kBuiltIn.face);
        m_colours.hot = ColourOf(entries, L"ButtonHot", kBuiltIn.hot);
        m_colours.pressed = ColourOf(entries, L"ButtonPressed", kBuiltIn.pressed);
        m_colours.checked = ColourOf(entries, L"ButtonChecked", kBuiltIn.checked);
        m_colours.border = ColourOf(entries, L"Border", kBuiltIn.border);
    }
    m_background.Reset(CreateSolidBrush(m_colours.background));
    if (!dialogSection.empty()) ReadControlPictures(skinFile, dialogSection);
}

void SkinLook::ReadControlPictures(const std::wstring& skinFile, const std::wstring& dialogSection) {
    std::vector<std::wstring> lines;
    if (!skinFile.empty()) lines = SectionLines(skinFile, dialogSection.c_str());
    if (lines.empty()) lines = BuiltInSkin::SectionLines(dialogSection);
    for (const auto& entry : Entries(lines)) {
        wchar_t* pEnd = nullptr;
        long nId = wcstol(entry.first.c_str(), &pEnd, 10);
        if (entry.first.empty() || *pEnd) continue;
        const std::wstring& value = entry.second;
        const size_t comma = std::min(value.find(L','), value.size());
        const wchar_t* p = value.c_str();
        ControlPictures pictures = {Narrow(Trimmed(p, p + comma)), std::string()};
        if (comma < value.size()) pictures.checked = Narrow(Trimmed(p + comma + 1, p + value.size()));
        // The first of two entries, as a key read on its own finds it.
        m_controlPictures.emplace(int(nId), pictures);
    }
}

std::string SkinLook::ControlPicture(int nControlId, bool bChecked) const {
    auto it = m_controlPictures.find(nControlId);
    if (it == m_controlPictures.end()) return std::string();
    return bChecked && !it->second.checked.empty() ? it->second.checked : it->second.plain;
}

bool SkinLook::HasPicture(const std::string& picture) const {
    if (IconForPicture(picture) != Icon::None) return true;
    std::wstring path = PicturePath(picture);
    return !path.empty() && PathFileExistsW(path.c_str());
}

// A plain file name of the picture folder: a name with a path in it reads nothing.
std::wstring SkinLook::PicturePath(const std::string& picture) const {
    std::wstring name;
    for (char c : picture) name += wchar_t(static_cast<unsigned char>(c));
    if (m_pictureFolder.empty() || !IsPlainName(name)) return std::wstring();
    return m_pictureFolder + L"\\" + name;
}

void SkinLook::DrawPicture(HDC hDC, const std::string& picture, const RECT& rc, int nSize, bool bDisabled) {
    if (nSize <= 0) return;
    const std::vector<uint32_t>& pixels = Pixels(picture, nSize);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = nSize;
    info.bmiHeader.biHeight = -nSize;  // top-down, as the pixels are kept
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    ScopedBitmap bitmap(CreateDIBSection(hDC, &info, DIB_RGB_COLORS, &pBits, nullptr, 0));
    if (!bitmap.Get()) return;
    memcpy(pBits, pixels.data(), pixels.size() * sizeof(uint32_t));
    ScopedMemoryDC memory(hDC);
    ScopedSelectObject select(memory.Get(), bitmap.Get());
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, BYTE(bDisabled ? 90 : 255), AC_SRC_ALPHA};
    int x = rc.left + (rc.right - rc.left - nSize) / 2;
    int y = rc.top + (rc.bottom - rc.top - nSize) / 2;
    GdiAlphaBlend(hDC, x, y, nSize, nSize, memory.Get(), 0, 0, nSize, nSize, blend);
}

const std::vector<uint32_t>& SkinLook::Pixels(const std::string& picture, int nSize) {
    auto key = std::make_pair(picture, nSize);
    auto it = m_pictures.find(key);
    if (it != m_pictures.end()) return it->second;
    std::vector<uint32_t> pixels;
    if (!LoadPicture(picture, nSize, pixels)) {
        COLORREF cr = m_colours.text;
        pixels = PaintIcon(IconForPicture(picture), nSize,
                           uint32_t(GetRValue(cr)) << 16 | GetGValue(cr) << 8 | GetBValue(cr));
    }
    return m_pictures.emplace(key, std::move(pixels)).first->second;
}

// The skin's PNG file scaled to nSize square, straight into premultiplied pixels.
bool SkinLook::LoadPicture(const std::string& picture, int nSize, std::vector<uint32_t>& pixels) const {
    std::wstring path = PicturePath(picture);
    if (path.empty() || !PathFileExistsW(path.c_str())) return false;

    GdiplusSession gdiplus;
    ScopedGpImage source;
    if (GdipCreateBitmapFromFile(path.c_str(), source.OutBitmap()) != Gdiplus::Ok) return false;
    std::vector<uint32_t> scaled(size_t(nSize) * nSize, 0);
    ScopedGpImage target;
    if (GdipCreateBitmapFromScan0(nSize, nSize, nSize * 4, PixelFormat32bppPARGB,
                                  reinterpret_cast<BYTE*>(scaled.data()), target.OutBitmap()) != Gdiplus::Ok)
        return false;
    Gdiplus::GpGraphics* pGraphics = nullptr;
    if (GdipGetImageGraphicsContext(target.Get(), &pGraphics) != Gdiplus::Ok) return false;
    std::unique_ptr<Gdiplus::GpGraphics, GraphicsDeleter> graphics(pGraphics);
    GdipSetInterpolationMode(pGraphics, Gdiplus::InterpolationModeHighQualityBicubic);
    GdipSetPixelOffsetMode(pGraphics, Gdiplus::PixelOffsetModeHalf);
    if (GdipDrawImageRectI(pGraphics, source.Get(), 0, 0, nSize, nSize) != Gdiplus::Ok) return false;
    graphics.reset();
    pixels = std::move(scaled);
    return true;
}
