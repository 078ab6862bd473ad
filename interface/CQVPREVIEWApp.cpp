#include "CQVPREVIEWApp.h"

#include <new>

#include "CModuleState.h"
#include "CompanionLibraries.h"
#include "ResourceIds.h"
#include "preview/CQVPreviewDlg.h"
#include "skin/SkinMessages.h"

namespace {
CQVPREVIEWApp theApp;
}

CQVPREVIEWApp& TheApp() { return theApp; }

CQVPREVIEWApp::CQVPREVIEWApp() : CWinApp(nullptr) {}

BOOL CQVPREVIEWApp::InitInstance() {
    if (!m_resLoader.Load() || m_resLoader.LoadResourceLibrary(L"QVPreview.crl", &m_resInfo) < 0) return FALSE;
    m_hResDll = reinterpret_cast<HMODULE>(static_cast<UINT_PTR>(m_resInfo.words[0]));
    if (!m_hResDll) return FALSE;
    AfxSetResourceHandle(m_hResDll);
    RegisterSkinMessages();
    RegisterPreviewMessages();
    return CWinApp::InitInstance();
}

int CQVPREVIEWApp::ExitInstance() {
    for (int i = 0; i < m_arrPreviewWnds.GetSize(); ++i) {
        auto* pDlg = static_cast<CQVPreviewDlg*>(m_arrPreviewWnds[i]);
        if (!pDlg) continue;
        pDlg->ReleaseEngineForUnload();
        pDlg->DestroyWindow();
        CWnd::DeleteWhenIdle(pDlg);
    }
    m_arrPreviewWnds.RemoveAll();
    CompanionLibraries::ReleaseAll();
    m_resLoader.FreeResourceLibrary(m_resInfo);
    m_resInfo = {};
    m_hResDll = nullptr;
    return CWinApp::ExitInstance();
}

HWND CQVPREVIEWApp::CreatePreview(HWND hParent, const RECT&) {
    auto* pDlg = new (std::nothrow) CQVPreviewDlg;
    if (!pDlg) return nullptr;
    if (!pDlg->Create(IDD_PREVIEW, CWnd::FromHandle(hParent)) || !pDlg->m_hWnd) {
        delete pDlg;
        return nullptr;
    }
    m_arrPreviewWnds.Add(pDlg);
    return pDlg->m_hWnd;
}

void CQVPREVIEWApp::DestroyPreview(HWND hWnd) {
    int nIndex = FindIndex(hWnd);
    if (nIndex < 0) return;
    auto* pDlg = static_cast<CQVPreviewDlg*>(m_arrPreviewWnds[nIndex]);
    m_arrPreviewWnds.RemoveAt(nIndex);
    pDlg->DestroyWindow();
    // A handler of this window may still be on the stack (the host destroys from its callback).
    CWnd::DeleteWhenIdle(pDlg);
}

CQVPreviewDlg* CQVPREVIEWApp::FindPreview(HWND hWnd) const {
    int nIndex = FindIndex(hWnd);
    return nIndex < 0 ? nullptr : static_cast<CQVPreviewDlg*>(m_arrPreviewWnds[nIndex]);
}

int CQVPREVIEWApp::FindIndex(HWND hWnd) const {
    for (int i = 0; i < m_arrPreviewWnds.GetSize(); ++i) {
        auto* pDlg = static_cast<CQVPreviewDlg*>(m_arrPreviewWnds[i]);
        if (pDlg && pDlg->m_hWnd == hWnd) return i;
    }
    return -1;
}
