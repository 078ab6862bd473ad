// The library's single application object: loads the resource library at start-up and owns every
// live preview window (the registry), in creation order.
#pragma once
#include "CPtrArray.h"
#include "CWinApp.h"
#include "CResourceLoader.h"
#include "resloader/QVLoadRs.h"

class CHostedPreview;

class CQVPREVIEWApp : public CWinApp {
public:
    CQVPREVIEWApp();

    BOOL InitInstance() override;
    int ExitInstance() override;

    HWND CreatePreview(HWND hParent, const RECT& rc);
    void DestroyPreview(HWND hWnd);
    // The first registered window whose handle equals hWnd (a NULL handle finds a window that
    // Windows has already destroyed); NULL when none matches.
    CHostedPreview* FindPreview(HWND hWnd) const;

    HMODULE m_hResDll = nullptr;
    tagQVMUIAWARERESOURCELIBRARYINFO m_resInfo = {};

private:
    CHostedPreview* At(int nIndex) const { return static_cast<CHostedPreview*>(m_arrPreviewWnds[nIndex]); }
    int FindIndex(HWND hWnd) const;

    CResourceLoader m_resLoader;
    // The one registry of the library's windows, which owns them.
    CPtrArray m_arrPreviewWnds;
};

CQVPREVIEWApp& TheApp();
