// A host with the working stand-in engine and skin library beside the library, whose loop gives
// every message to IsDialogMessage for its window first, for cases that type and click as a
// person does. Keys reach whichever window of the display has the focus: these cases run alone.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "Keyboard.h"

class UserHostFixture : public HostFixture {
protected:
    bool Stage() override;

    // A 640 x 480 preview window with the host's callback, the host's window in front; finds its
    // three panels.
    HWND OpenPreview();
    // A photo in the staging folder, its left half red and its right half blue.
    std::wstring WritePhoto(const std::wstring& name, int cx, int cy);
    // A one-second AVI video in the staging folder: 25 frames at 25 frames a second.
    std::wstring WriteVideo(const std::wstring& name);
    // Types the keys, then runs the host's loop until the condition holds or the time is up.
    bool TypeUntil(const std::vector<Key>& keys, const std::function<bool()>& condition, DWORD nTimeoutMs = 3000);
    // Runs the host's loop for about nMilliseconds.
    void Pump(DWORD nMilliseconds);
    // A click on the window's centre with the real pointer; false when the display does not
    // move the pointer or a window other than it or its own lies over that point.
    bool ClickOn(HWND hWnd);
    std::string Bytes(const std::wstring& path) const;

    HWND preview = nullptr;
};
