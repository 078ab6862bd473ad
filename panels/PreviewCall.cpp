/*
 * Tests for null and IsGone before it asks about the parent.
 */
#include "panels/PreviewCall.h"

CPreviewCommands* PanelPreview(CPreviewCommands* pPreview, HWND hPanel) {
    return pPreview && !pPreview->IsGone() && pPreview->IsParentOf(hPanel) ? pPreview : nullptr;
}
