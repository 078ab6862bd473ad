// Picture files for tests that load photos through an engine or a host.
#pragma once
#include <windows.h>

#include <string>

// The bytes of a 24-bit bottom-up BMP file whose left half is crLeft and right half crRight.
std::string Bmp24(int cx, int cy, COLORREF crLeft, COLORREF crRight);
