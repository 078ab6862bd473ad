// The stand-in skin library's instances: the dialog each one is attached to, its skin file, and
// the dialog's buttons, which show a short text for the picture a button request names.
#pragma once
#include <windows.h>

#include <map>
#include <string>
#include <vector>

class SkinHook {
public:
    static SkinHook& Instance();

    // Instances are numbered 1, 2, 3 ... for the life of the process.
    int Create();
    // FALSE for an unknown instance or a window that is gone.
    bool Attach(int nInstance, HWND hDialog, std::wstring skinFile);
    // The value from the INI file pszFile beside the instance's skin file, else nDefault.
    int GetValue(int nInstance, const char* pszSection, const char* pszKey, int nDefault, const char* pszFile) const;
    void End(int nInstance);
    void EndAll();

private:
    struct Attachment {
        HWND hDialog = nullptr;
        std::wstring skinFile;
        std::vector<HWND> buttons;
    };

    static LRESULT CALLBACK ButtonProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR uIdSubclass,
                                       DWORD_PTR dwRefData);
    static BOOL CALLBACK AttachButton(HWND hChild, LPARAM lParam);
    static void Detach(int nInstance, Attachment& attachment);

    std::map<int, Attachment> m_instances;
    int m_nLastInstance = 0;
};
