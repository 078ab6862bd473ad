// Label that shows a text shortened with three dots to the label's width.
#pragma once
#include "CStatic.h"

class CStaticEx : public CStatic {
public:
    // Keeps at most 519 characters, drops characters from the end while the text measured with
    // the label's own font is wider than the label's window rectangle, and then ends what is
    // left in "..." (each of fewer than three characters becomes a dot). Not measured again.
    void SetFitText(LPCWSTR pszText);
};
