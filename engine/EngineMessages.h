// Private messages the view engine sends to the window named with PutMessageDrain.
#pragma once
#include <windows.h>

// wParam, lParam 0: enter or leave full screen (the full-screen bar's exit button sends it too).
constexpr UINT WM_PV_TOGGLEFULLSCREEN = WM_USER + 2500;
// Playback has stopped on the engine's side.
constexpr UINT WM_PV_PLAYSTOPPED = WM_USER + 2501;
// wParam: playback position in tenths of a second.
constexpr UINT WM_PV_POSITION = WM_USER + 2502;
// wParam: virtual-key code of a key pressed in the engine's window.
constexpr UINT WM_PV_KEYDOWN = WM_USER + 2503;
// lParam: cursor x in the low 16 bits, y in the high 16 bits.
constexpr UINT WM_PV_MOUSEMOVE = WM_USER + 2507;
// wParam: key state in the low 16 bits, signed wheel delta in the high 16 bits (as WM_MOUSEWHEEL).
constexpr UINT WM_PV_MOUSEWHEEL = WM_USER + 2508;
// Sent now and then while playing.
constexpr UINT WM_PV_PLAYPROBE = WM_USER + 2509;
// The user asked to toggle between play and pause; the window answers 1.
constexpr UINT WM_PV_PLAYPAUSE = WM_USER + 2512;
