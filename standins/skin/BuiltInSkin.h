// The default skin the library ships (skins/Capture_Preview.bff), built into the library: a skin
// file that gives a dialog no button pictures, or none at all, leaves the dialog the default
// skin's.
#pragma once
#include <string>
#include <vector>

class BuiltInSkin {
public:
    // The "key=value" lines of the section of that name (any case), as the platform reads a
    // section of a file; none when the skin has no such section.
    static std::vector<std::wstring> SectionLines(const std::wstring& section);
};
