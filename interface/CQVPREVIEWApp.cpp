#include "CQVPREVIEWApp.h"

#include <new>

#include "CModuleState.h"
#include "CompanionLibraries.h"
#include "interface/CHostedPreview.h"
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
        CHostedPreview* pPreview = At(i);
        if (!pPreview) continue;
        pPreview->ReleaseEngineForUnload();
        pPreview->DestroyWindow();
        pPreview->DeleteWhenIdle();
    }
    m_arrPreviewWnds.RemoveAll();
    CompanionLibraries::ReleaseAll();
    m_resLoader.FreeResourceLibrary(m_resInfo);
    m_resInfo = {};
    m_hResDll = nullptr;
    return CWinApp::ExitInstance();
}

HWND CQVPREVIEWApp::CreatePreview(HWND hParent, const RECT&) {
    CHostedPreview* pPreview = MakePreviewWindow(hParent);
    if (!pPreview) return nullptr;
    m_arrPreviewWnds.Add(pPreview);
    return pPreview->Handle();
}

void CQVPREVIEWApp::DestroyPreview(HWND hWnd) {
    int nIndex = FindIndex(hWnd);
    if (nIndex < 0) return;
    CHostedPreview* pPreview = At(nIndex);
    m_arrPreviewWnds.RemoveAt(nIndex);
    pPreview->DestroyWindow();
    // A handler of this window may still be on the stack (the host destroys from its callback).
    pPreview->DeleteWhenIdle();
}

CHostedPreview* CQVPREVIEWApp::FindPreview(HWND hWnd) const {
    int nIndex = FindIndex(hWnd);
    return nIndex < 0 ? nullptr : At(nIndex);
}

int CQVPREVIEWApp::FindIndex(HWND hWnd) const {
    for (int i = 0; i < m_arrPreviewWnds.GetSize(); ++i) {
        CHostedPreview* pPreview = At(i);
        if (pPreview && pPreview->Handle() == hWnd) return i;
    }
    return -1;
}
