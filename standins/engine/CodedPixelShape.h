// A pixel shape as H.264 and MPEG-4 Visual headers code it: a code that indexes a table of
// shapes, or an extended code followed by the width and height themselves.
#pragma once
#include <cstddef>
#include <cstdint>

#include "BitReader.h"
#include "DisplayShape.h"

class CodedPixelShape {
public:
    struct Coding {
        int nCodeBits;
        uint32_t extendedCode;
        int nExtendedBits;  // of the width, then of the height
        const uint32_t (*pTable)[2];
        size_t nTable;  // codes from 0; a shape 0:0 states nothing
    };

    // Reads the code, and the width and height after an extended one; unknown for a reserved
    // code or when the bits run out.
    static DisplayShape Read(BitReader& bits, const Coding& coding);
};
