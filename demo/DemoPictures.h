#pragma once
#include <string>
#include <vector>

// Makes a few sample photos in a folder of its own under %TEMP% and returns their paths.
std::vector<std::wstring> MakeDemoPictures();
