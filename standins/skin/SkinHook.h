// The stand-in skin library's instances: the dialog each one is attached to and its look. An
// attached dialog and its static controls take the skin's colours; its buttons draw themselves
// with the skin's faces and the picture the skin gives their control, or the one a button
// request names.
#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "SkinLook.h"

class SkinHook {
public:
    static SkinHook& Instance();

    // Instances are numbered 1, 2, 3 ... for the life of the process.
    int Create();
    // FALSE for an unknown instance or a window that is gone. pszDialogSection names the section
    // of the skin file that gives the dialog's button pictures.
    bool Attach(int nInstance, HWND hDialog, const char* pszDialogSection, std::wstring skinFile);
    // The value from the INI file pszFile beside the instance's skin file, else nDefault.
    int GetValue(int nInstance, const char* pszSection, const char* pszKey, int nDefault, const char* pszFile) const;
    void End(int nInstance);
    void EndAll();

private:
    struct Button {
        std::string picture;  // named by a button request; empty: the control's own
        bool bHot = false;
    };
    struct Attachment {
        HWND hDialog = nullptr;
        std::wstring skinFile;
        std::unique_ptr<SkinLook> look;
        std::map<HWND, Button> buttons;
    };

    static LRESULT CALLBACK DialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR uIdSubclass,
                                       DWORD_PTR dwRefData);
    static LRESULT CALLBACK ButtonProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR uIdSubclass,
                                       DWORD_PTR dwRefData);
    static BOOL CALLBACK AttachButton(HWND hChild, LPARAM lParam);
    static void Detach(int nInstance, Attachment& attachment);
    static void PaintButton(HWND hButton, HDC hDC, const Button& button, SkinLook& look);

    Attachment* Find(int nInstance);

    std::map<int, Attachment> m_instances;
    int m_nLastInstance = 0;
};
