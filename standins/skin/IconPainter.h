// The skin's flat button icons, drawn by code: each picture is a few shapes in a unit square,
// filled with one colour and smoothed by sampling every pixel 4 x 4 times. Portable, so that the
// tool that writes a skin's PNG files draws exactly what the library draws without them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class Icon {
    None,
    Play,
    Pause,
    Stop,
    Previous,
    Next,
    BestFit,
    ActualSize,
    Zoom,
    Crop,
    Volume,
    Mute,
    Snapshot,
    ExitFullScreen,
    Apply,
    Cancel,
    Close,
};

// The picture a skin file name stands for ("Play_Btn.png" ...), without regard to case.
Icon IconForPicture(const std::string& picture);
// The skin file name of an icon; every icon but None has one.
const char* PictureName(Icon icon);
// Every icon that has a picture, in declaration order.
std::vector<Icon> AllIcons();

// nSize x nSize pixels, top-down rows, each 0xAARRGGBB with the colour premultiplied by alpha
// (the layout AlphaBlend takes); rgb is 0x00RRGGBB.
std::vector<uint32_t> PaintIcon(Icon icon, int nSize, uint32_t rgb);
