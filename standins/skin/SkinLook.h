// What a skin file gives a dialog: its colours, and the pictures of its buttons, read from PNG
// files of the skin's picture folder or, where a file is missing, drawn by code.
//
// The skin file is an INI file. [Colours] holds COLORREF values (0x00BBGGRR, decimal or 0x hex):
// Background, Text, ButtonFace, ButtonHot, ButtonPressed, ButtonChecked, Border. [Pictures]
// Folder names the picture folder below the skin file's own folder, which it is otherwise: one or
// more plain folder names; any other value (a drive, "..") leaves every picture drawn.
#pragma once
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "IconPainter.h"
#include "ScopedGdiObject.h"

struct SkinColours {
    COLORREF background;
    COLORREF text;
    COLORREF face;
    COLORREF hot;
    COLORREF pressed;
    COLORREF checked;
    COLORREF border;
};

class SkinLook {
public:
    // A missing or unreadable skin file gives the built-in colours and drawn pictures.
    explicit SkinLook(const std::wstring& skinFile);
    SkinLook(const SkinLook&) = delete;
    SkinLook& operator=(const SkinLook&) = delete;

    const SkinColours& Colours() const { return m_colours; }
    HBRUSH BackgroundBrush() const { return m_background.Get(); }
    // A picture of that file name: a PNG file of the picture folder, or one the skin draws.
    bool HasPicture(const std::string& picture) const;
    // The picture, nSize pixels square, centred in rc; faded when bDisabled.
    void DrawPicture(HDC hDC, const std::string& picture, const RECT& rc, int nSize, bool bDisabled);

private:
    std::wstring PicturePath(const std::string& picture) const;
    const std::vector<uint32_t>& Pixels(const std::string& picture, int nSize);
    bool LoadPicture(const std::string& picture, int nSize, std::vector<uint32_t>& pixels) const;

    SkinColours m_colours;
    std::wstring m_pictureFolder;
    ScopedBrush m_background;
    std::map<std::pair<std::string, int>, std::vector<uint32_t>> m_pictures;
};
