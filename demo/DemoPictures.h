// The demo's sample set: photos of different sizes and a short video, made by the demo itself the
// first time it needs them, in a folder of its own.
#pragma once
#include <string>

// The samples by name; the names sort in this order.
extern const wchar_t kSampleLarge[];     // landscape photo larger than the demo's window
extern const wchar_t kSampleSmall[];     // photo smaller than the window
extern const wchar_t kSampleMedium[];    // photo that fits the window as it is
extern const wchar_t kSamplePhone[];     // portrait phone photo, stored turned (EXIF orientation 6)
extern const wchar_t kSampleMp4[];       // H.264 video, made only by tools/run-demo.sh (with ffmpeg)
extern const wchar_t kSamplePortrait[];  // portrait photo taller than the window
extern const wchar_t kSampleVideo[];     // six seconds of uncompressed AVI

// The sample folder (%LOCALAPPDATA%\QVDemo\Samples), with every sample that was missing made;
// empty when the folder cannot be made.
std::wstring MakeSampleFolder();
