// The window's one persistent value, "Displaytime", in the per-user settings file, and the media
// extensions the host adds in its "App.vni".
#include "CQVPreviewDlg.h"
#include "settings/QVSettingsInfo.h"

BOOL CQVPreviewDlg::LoadSettings() {
    if (!m_pSettings) return FALSE;
    LPCWSTR pszWhyNot = nullptr;
    if (!m_pSettings->LocateForApp(&pszWhyNot)) {
        // Without it the window stays without engine and panels; say why.
        CString strTrace;
        strTrace.Format(L"CQVPreviewDlg::OnInitDialog set-up stopped: settings not located (%ls)\n", pszWhyNot);
        ::OutputDebugStringW(strTrace);
        return FALSE;
    }
    m_pSettings->SetSection(L"QVPreview");
    m_pSettings->ReadInt(L"Displaytime", m_nDisplayTime);
    m_hostMedia.ReadAppInfo();
    return TRUE;
}

void CQVPreviewDlg::SaveSettings() {
    if (!m_pSettings) return;
    m_pSettings->SetSection(L"QVPreview");
    m_pSettings->WriteInt(L"Displaytime", m_nDisplayTime);
}
