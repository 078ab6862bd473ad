// The skin library's registered window messages. The numbers are 0 until RegisterSkinMessages
// runs at library start-up, before any dialog exists; a failed registration keeps 0.
#pragma once
#include <windows.h>

extern UINT WM_HKWND_FUNC;
extern UINT WM_HKBUTTON_FUNCTION;
extern UINT WM_HKSTATIC_FUNCTION;
extern UINT WM_HKSLIDER_FUNCTION;
extern UINT WM_HKLISTCTRL_FUNCTION;
extern UINT WM_HKHEADERCTRL_FUNCTION;
extern UINT WM_HKPROGRESSCTRL_FUNCTION;
extern UINT WM_HKCOMBOBOX_FUNCTION;
extern UINT WM_HKEXTRATOOLBAR_FUNCTION;
extern UINT WM_HKALLCTRL_FUNCTION;
extern UINT WM_HKDRAGOBJCALLBACK;

void RegisterSkinMessages();

// Has the skin library redraw a button of an attached dialog with the named picture of the skin
// ("Play_Btn.png", ...). Without a skin the button ignores the request.
void SetButtonPicture(HWND hButton, LPCSTR pszPicture);
