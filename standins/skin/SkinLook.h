// What a skin file gives a dialog: its colours, and the pictures of its buttons, read from PNG
// files of the skin's picture folder or, where a file is missing, drawn by code.
//
// The skin file is an INI file. [Colours] holds COLORREF values (0x00BBGGRR, decimal or 0x hex):
// Background, Text, ButtonFace, ButtonHot, ButtonPressed, ButtonChecked, Border. [Pictures]
// Folder names the picture folder below the skin file's own folder, which it is otherwise: one or
// more plain folder names; any other value (a drive, "..") leaves every picture drawn. The
// pictures of a dialog's buttons are in the section named after the dialog's section file (as the
// library names it when it attaches the dialog): each entry is a control's ID, its picture and,
// after a comma, the picture it shows while checked. A control without an entry shows its caption;
// a skin file without the dialog's section gives the default skin's (BuiltInSkin).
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
    SkinLook(const std::wstring& skinFile, const std::wstring& dialogSection);
    SkinLook(const SkinLook&) = delete;
    SkinLook& operator=(const SkinLook&) = delete;

    const SkinColours& Colours() const { return m_colours; }
    HBRUSH BackgroundBrush() const { return m_background.Get(); }
    // A picture of that file name: a PNG file of the picture folder, or one the skin draws.
    bool HasPicture(const std::string& picture) const;
    // The picture the dialog's section gives the control, checked or not; empty when it gives none.
    std::string ControlPicture(int nControlId, bool bChecked) const;
    // The picture, nSize pixels square, centred in rc; faded when bDisabled.
    void DrawPicture(HDC hDC, const std::string& picture, const RECT& rc, int nSize, bool bDisabled);

private:
    void ReadControlPictures(const std::wstring& skinFile, const std::wstring& dialogSection);
    std::wstring PicturePath(const std::string& picture) const;
    const std::vector<uint32_t>& Pixels(const std::string& picture, int nSize);
    bool LoadPicture(const std::string& picture, int nSize, std::vector<uint32_t>& pixels) const;

    struct ControlPictures {
        std::string plain;
        std::string checked;
    };

    SkinColours m_colours;
    std::wstring m_pictureFolder;
    std::map<int, ControlPictures> m_controlPictures;
    ScopedBrush m_background;
    std::map<std::pair<std::string, int>, std::vector<uint32_t>> m_pictures;
};
