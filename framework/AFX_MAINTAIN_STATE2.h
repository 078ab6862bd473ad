// Scoped switch to a module's state for the length of an entry into our code (every export, every
// window procedure): resource lookups use our module and windows created meanwhile get our
// activation context. The previous state is restored on exit.
#pragma once
#include "CModuleState.h"

class AFX_MAINTAIN_STATE2 {
public:
    explicit AFX_MAINTAIN_STATE2(CModuleState* pNewState);
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

private:
    CModuleState* m_pPrevState;
    ULONG_PTR m_ulActCookie = 0;
    bool m_bActivated = false;
};
