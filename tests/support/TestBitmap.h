// Picture files for tests that load photos through an engine or a host.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a 24-bit bottom-up BMP file whose left half is crLeft and right half crRight.
std::string Bmp24(int cx, int cy, COLORREF crLeft, COLORREF crRight);

// Pixels (0x00RRGGBB, rows top to bottom) of a picture of four solid quarters: top left, top
// right, bottom left, bottom right.
std::vector<uint32_t> QuadrantPixels(int cx, int cy, const uint32_t (&colours)[4]);
// The bytes of a JPEG file of the pixels, encoded by the platform's GDI+ (which must be running);
// empty on failure. The platform writes no EXIF block of its own.
std::vector<uint8_t> JpegOf(int cx, int cy, const std::vector<uint32_t>& pixels);
// Whether a drawn pixel shows the colour, within what JPEG coding and scaling change.
bool NearColour(COLORREF drawn, uint32_t rgb);
// RRGGBB, for failure messages.
std::string HexColour(COLORREF cr);
