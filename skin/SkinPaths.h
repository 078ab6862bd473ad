// The skin-path slots that SetBffPathName fills, one per skinned dialog class, and the one rule
// by which every skinned dialog turns its slot into the skin file it attaches.
#pragma once
#include <windows.h>

#include "CString.h"

class HookWndWC;

// In the order SetBffPathName fills them.
enum class SkinSlot { Preview, CropApply, PhotoControl, VideoControl, FullScreenBar, Volume, Zoom, Count };

// Stores pszPath, cut to 259 characters, in every slot; 0 for a null path, which changes none.
int SetSkinPaths(LPCWSTR pszPath);
// The slot's text, empty until SetSkinPaths is called.
LPCWSTR GetSkinPath(SkinSlot slot);

// A drive path ("D:\...") is the skin file as it is. Anything else is appended to the host
// executable's folder (a relative slot begins with a backslash), an empty slot gives
// "\Capture_Preview.bff", and a file that is not there "\Capture_PreviewDe.bff". false when the
// executable's folder is unknown: the dialog is then not skinned.
bool ChooseSkinFile(LPCWSTR pszSlot, CString& strSkinFile);

// What every skinned dialog does in its OnInitDialog after setting its window text: chooses the
// skin file from its class's slot and attaches the dialog; nothing when no file can be chosen.
void AttachSkin(HookWndWC& hookWnd, HWND hDlg, LPCSTR pszDlgIni, SkinSlot slot);
