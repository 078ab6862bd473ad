#include "panels/PreviewCall.h"

CQVPreviewDlg* ParentPreview(HWND hPanel) { return hPanel ? CQVPreviewDlg::FromWindow(::GetParent(hPanel)) : nullptr; }
