// What the preview window tells its panels, popups and full-screen bar about itself; they keep
// no media state of their own and never ask for it.
#pragma once
#include <windows.h>

class CWindowSound;

// Media types, decided by the file's extension.
enum { PV_MEDIA_NONE = 0, PV_MEDIA_VIDEO = 1, PV_MEDIA_PHOTO = 2 };
// Play states.
enum { PV_PLAY_PLAYING = 0, PV_PLAY_PAUSED = 1, PV_PLAY_STOPPED = 2 };
// Fit modes: a wheel zoom counts as fitted, so that the next toggle goes to actual size.
enum { PV_FIT_ACTUALSIZE = 0, PV_FIT_WINDOW = 1 };

// The shown file as the full-screen bar opens on it, or as a load changes it.
struct PreviewState {
    int nMediaType = PV_MEDIA_NONE;
    int nPlayState = PV_PLAY_STOPPED;
    BOOL bThumbnail = FALSE;
    int nDuration = 0;  // whole seconds
    int nPosition = 0;  // tenths of a second
    LPCWSTR pszPath = L"";
    // The window's sound, which the bar shows and its volume slider sets.
    const CWindowSound* pSound = nullptr;
};
