// Tooltip control owned by a window of ours.
#pragma once
#include "CWnd.h"

#include <commctrl.h>

class CToolTipCtrl : public CWnd {
public:
    ~CToolTipCtrl() override;
    // Creates the tooltip window for pParentWnd with the given TTS_* styles.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    int GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
};
