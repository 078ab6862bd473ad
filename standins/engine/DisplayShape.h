// The shape a video file states for its picture: the whole picture's width to height, or one
// pixel's. Shown keeping the stored height; the width follows from the shape.
#pragma once
#include <cmath>
#include <cstdint>

struct DisplayShape {
    enum class Kind { Unknown, Picture, Pixel };
    Kind kind = Kind::Unknown;
    uint32_t x = 0;
    uint32_t y = 0;

    // A hostile file's 65535:1 would report a width that no longer fits the picture size's 16
    // bits; no real picture or pixel is more than four times as wide as high, or as high as wide.
    static DisplayShape Make(Kind kind, uint32_t x, uint32_t y) {
        const bool bSane = x > 0 && y > 0 && uint64_t(x) <= 4ull * y && uint64_t(y) <= 4ull * x;
        return bSane ? DisplayShape{kind, x, y} : DisplayShape{};
    }
    static DisplayShape Picture(uint32_t x, uint32_t y) { return Make(Kind::Picture, x, y); }
    static DisplayShape Pixel(uint32_t x, uint32_t y) { return Make(Kind::Pixel, x, y); }

    bool IsKnown() const { return kind != Kind::Unknown; }
    bool operator==(const DisplayShape& other) const { return kind == other.kind && x == other.x && y == other.y; }

    // The width the stored cx x cy picture is shown at.
    long DisplayedWidth(long cx, long cy) const {
        if (kind == Kind::Picture && cy > 0) return std::lround(double(cy) * x / y);
        if (kind == Kind::Pixel) return std::lround(double(cx) * x / y);
        return cx;
    }
};
