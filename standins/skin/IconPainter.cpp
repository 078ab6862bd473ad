/*
 * Draws button icons as shapes in a unit square whose y points down, and maps between icons and
 * picture file names. PaintIcon takes an icon's shapes from ShapesOf, tests sample points of each
 * pixel with Contains and turns the share of inked samples into coverage. The order of the shapes
 * matters, since the last one that contains a point decides whether it is inked. The name lookups
 * share one constant table and play no part in the drawing. Nothing is kept between calls, so they
 * may come in any order.
 */
#include "IconPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace {

// A position in fractions of the picture's side, so (.50, .50) is the centre at any pixel size.
struct Point {
    double x, y;
};

// One shape of a picture; a later shape wins where shapes overlap, so a hole is a shape that
// clears.
struct Shape {
    enum Kind { Polygon, Stroke, Ring } kind;
    std::vector<Point> points;  // polygon corners, or the stroke's path
    double width = 0;           // stroke width; ring: inner radius
    double radius = 0;          // ring: outer radius (its centre is points[0])
    double fromDeg = -180;      // ring: the part between these angles, y pointing down
    double toDeg = 180;
    bool ink = true;
};

// The last corner joins back to the first. Members not named here keep their defaults, so the
// shape inks.
Shape Poly(std::vector<Point> points) { return {Shape::Polygon, std::move(points)}; }
Shape Box(double x0, double y0, double x1, double y1) { return Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }
Shape Line(std::vector<Point> path, double width) { return {Shape::Stroke, std::move(path), width}; }
// Zero degrees points right and positive angles turn downwards, so -50 to 50 is a bow bulging to
// the right. The defaults give a full circle, and an inner radius of 0 makes it a filled disc.
Shape Arc(Point centre, double inner, double outer, double fromDeg = -180, double toDeg = 180) {
    return {Shape::Ring, {centre}, inner, outer, fromDeg, toDeg};
}
// Clears only what earlier shapes in the list have inked; a later shape may ink the same spot
// again.
Shape Hole(Shape shape) {
    shape.ink = false;
    return shape;
}

// Counts the edges that a ray from p to the right crosses; an odd count means inside. For the Stop
// square and p = (.50, .50) the ray misses the side at .24 and crosses the one at .76: one
// crossing, so inside.
bool InPolygon(const std::vector<Point>& poly, Point p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        // The first test passes only when the edge's ends lie on different sides of p's height,
        // which also keeps a horizontal edge's zero height out of the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// The two ends must differ, as the squared length of the segment is the divisor.
double DistanceToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    // t is how far along the segment the nearest point lies. Clamping it to 0..1 measures from an
    // end for points beyond it, which gives strokes round ends.
    double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

bool Contains(const Shape& shape, Point p) {
    switch (shape.kind) {
        case Shape::Polygon:
            return InPolygon(shape.points, p);
        case Shape::Stroke:
            // A point near any one segment is enough, so corners of a path come out rounded and
            // overlaps do no harm. A path of a single point covers nothing.
            for (size_t i = 1; i < shape.points.size(); ++i)
                if (DistanceToSegment(p, shape.points[i - 1], shape.points[i]) <= shape.width / 2) return true;
            return false;
        case Shape::Ring: {
            double dx = p.x - shape.points[0].x, dy = p.y - shape.points[0].y;
            double r = std::hypot(dx, dy);
            // atan2 yields -180 to 180, so a ring's range has to lie within that and cannot run
            // across the left side, where the angle jumps.
            double deg = std::atan2(dy, dx) * 180 / 3.14159265358979;
            return r >= shape.width && r <= shape.radius && deg >= shape.fromDeg && deg <= shape.toDeg;
        }
    }
    return false;
}

// The part that Volume and Mute have in common; each adds its own marks to the right of it.
std::vector<Shape> Speaker() {
    return {Poly({{.14, .38}, {.30, .38}, {.50, .20}, {.50, .80}, {.30, .62}, {.14, .62}})};
}

// The list is painted in order, so a shape that clears has to follow what it cuts into. None gives
// an empty list, which paints as fully transparent.
std::vector<Shape> ShapesOf(Icon icon) {
    switch (icon) {
        case Icon::Play:
            return {Poly({{.30, .18}, {.80, .50}, {.30, .82}})};
        case Icon::Pause:
            return {Box(.26, .20, .42, .80), Box(.58, .20, .74, .80)};
        case Icon::Stop:
            return {Box(.24, .24, .76, .76)};
        case Icon::Previous:
            return {Box(.20, .22, .31, .78), Poly({{.80, .22}, {.80, .78}, {.34, .50}})};
        case Icon::Next:
            return {Box(.69, .22, .80, .78), Poly({{.20, .22}, {.66, .50}, {.20, .78}})};
        case Icon::BestFit:  // a frame with its corners pointing out: fill the window
            return {Line({{.30, .14}, {.14, .14}, {.14, .30}}, .09), Line({{.70, .14}, {.86, .14}, {.86, .30}}, .09),
                    Line({{.30, .86}, {.14, .86}, {.14, .70}}, .09), Line({{.70, .86}, {.86, .86}, {.86, .70}}, .09),
                    Box(.32, .32, .68, .68)};
        case Icon::ActualSize:  // "1:1"
            return {Box(.22, .22, .33, .78), Poly({{.14, .30}, {.22, .22}, {.22, .34}}),
                    Box(.67, .22, .78, .78), Poly({{.59, .30}, {.67, .22}, {.67, .34}}),
                    Arc({.50, .38}, 0, .06), Arc({.50, .64}, 0, .06)};
        case Icon::Zoom:
            return {Arc({.42, .42}, .17, .27), Line({{.62, .62}, {.84, .84}}, .13)};
        case Icon::Crop:
            return {Line({{.30, .10}, {.30, .70}, {.90, .70}}, .10), Line({{.10, .30}, {.70, .30}, {.70, .90}}, .10)};
        case Icon::Volume: {
            std::vector<Shape> shapes = Speaker();
            shapes.push_back(Arc({.50, .50}, .14, .21, -50, 50));
            shapes.push_back(Arc({.50, .50}, .29, .36, -50, 50));
            return shapes;
        }
        case Icon::Mute: {
            std::vector<Shape> shapes = Speaker();
            shapes.push_back(Line({{.62, .38}, {.86, .62}}, .09));
            shapes.push_back(Line({{.62, .62}, {.86, .38}}, .09));
            return shapes;
        }
        case Icon::Snapshot:  // a camera with its lens cut out
            // The order makes the lens: the body is inked, the hole clears a radius of .17, and
            // the last disc inks .10 again. A point .12 from the lens centre ends up clear, one at
            // .05 inked.
            return {Box(.36, .22, .62, .32), Box(.12, .30, .88, .78), Hole(Arc({.50, .54}, 0, .17)),
                    Arc({.50, .54}, 0, .10)};
        case Icon::ExitFullScreen:  // corners pointing in: back to the window
            return {Line({{.14, .36}, {.36, .36}, {.36, .14}}, .10), Line({{.86, .36}, {.64, .36}, {.64, .14}}, .10),
                    Line({{.14, .64}, {.36, .64}, {.36, .86}}, .10), Line({{.86, .64}, {.64, .64}, {.64, .86}}, .10)};
        case Icon::Apply:
            return {Line({{.18, .52}, {.40, .74}, {.84, .28}}, .13)};
        case Icon::Cancel:
            return {Line({{.24, .24}, {.76, .76}}, .13), Line({{.24, .76}, {.76, .24}}, .13)};
        case Icon::Close:
            return {Line({{.28, .28}, {.72, .72}}, .10), Line({{.28, .72}, {.72, .28}}, .10)};
        case Icon::None:
            break;
    }
    return {};
}

struct Name {
    Icon icon;
    const char* picture;
};
// Serves the lookups in both directions and the list of all icons. A new icon needs a row here,
// placed as in the enum because AllIcons hands out the rows in this order.
const Name kNames[] = {
    {Icon::Play, "Play_Btn.png"},
    {Icon::Pause, "Pause_Btn.png"},
    {Icon::Stop, "Stop_Btn.png"},
    {Icon::Previous, "Previous_Btn.png"},
    {Icon::Next, "Next_Btn.png"},
    {Icon::BestFit, "BestFit_Btn.png"},
    {Icon::ActualSize, "ActualSize_Btn.png"},
    {Icon::Zoom, "Zoom_Btn.png"},
    {Icon::Crop, "Crop_Btn.png"},
    {Icon::Volume, "Volume_Btn.png"},
    {Icon::Mute, "Mute_Btn.png"},
    {Icon::Snapshot, "Snapshot_Btn.png"},
    {Icon::ExitFullScreen, "ExitFullScreen_Btn.png"},
    {Icon::Apply, "Apply_Btn.png"},
    {Icon::Cancel, "Cancel_Btn.png"},
    {Icon::Close, "Close_Btn.png"},
};

bool SameName(const std::string& a, const char* b) {
    // Given both ends, equal also compares the lengths, so a mere prefix does not match. The casts
    // are needed because tolower is undefined for negative char values other than EOF.
    return std::equal(a.begin(), a.end(), b, b + strlen(b),
                      [](char x, char y) { return std::tolower((unsigned char)x) == std::tolower((unsigned char)y); });
}

}  // namespace

Icon IconForPicture(const std::string& picture) {
    for (const Name& name : kNames)
        if (SameName(picture, name.picture)) return name.icon;
    // An empty or unknown name ends here too, so callers can treat None as "no such picture".
    return Icon::None;
}

const char* PictureName(Icon icon) {
    for (const Name& name : kNames)
        if (name.icon == icon) return name.picture;
    return "";
}

std::vector<Icon> AllIcons() {
    std::vector<Icon> icons;
    for (const Name& name : kNames) icons.push_back(name.icon);
    return icons;
}

std::vector<uint32_t> PaintIcon(Icon icon, int nSize, uint32_t rgb) {
    const int kSamples = 4;
    std::vector<Shape> shapes = ShapesOf(icon);
    // A size of zero or less gives an empty result, and the loops below then do not run.
    std::vector<uint32_t> pixels(size_t(nSize > 0 ? nSize * nSize : 0), 0);
    for (int y = 0; y < nSize; ++y) {
        for (int x = 0; x < nSize; ++x) {
            int nInk = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid in the pixel, scaled to the unit
                    // square: at size 20 the first is .125 / 20 = .00625.
                    Point p = {(x + (sx + .5) / kSamples) / nSize, (y + (sy + .5) / kSamples) / nSize};
                    bool ink = false;
                    // No early exit: the last shape containing the point must win, or holes would
                    // not clear.
                    for (const Shape& shape : shapes)
                        if (Contains(shape, p)) ink = shape.ink;
                    nInk += ink;
                }
            }
            // With 8 of 16 samples inked alpha is 8 * 255 / 16 = 127, and with all 16 it is
            // exactly 255.
            uint32_t alpha = uint32_t(nInk * 255 / (kSamples * kSamples));
            // Scales one colour byte by alpha in place: 0x80 at alpha 127 becomes 128 * 127 / 255
            // = 63. No channel can exceed alpha, as premultiplied pixels require.
            auto channel = [&](int shift) { return ((rgb >> shift & 0xFF) * alpha / 255) << shift; };
            pixels[size_t(y) * nSize + x] = alpha << 24 | channel(16) | channel(8) | channel(0);
        }
    }
    return pixels;
}
