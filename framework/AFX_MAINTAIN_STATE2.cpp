/*
 * Makes a module's state current and activates its activation context, if it has one; the
 * destructor undoes both in reverse order.
 */
#include "AFX_MAINTAIN_STATE2.h"

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(CModuleState* pNewState) : m_pPrevState(AfxGetModuleState()) {
    AfxSetModuleState(pNewState);
    if (pNewState->m_hActCtx != INVALID_HANDLE_VALUE)
        m_bActivated = ::ActivateActCtx(pNewState->m_hActCtx, &m_ulActCookie) != FALSE;
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() {
    if (m_bActivated) ::DeactivateActCtx(0, m_ulActCookie);
    AfxSetModuleState(m_pPrevState);
}
