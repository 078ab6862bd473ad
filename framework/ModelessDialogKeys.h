// Keyboard navigation (Tab, Shift+Tab, Space on a button) for modeless top-level dialogs that a
// host's message loop knows nothing of: while at least one is registered, a message hook of the
// thread gives their keyboard messages to IsDialogMessage before the host's loop sees them.
#pragma once
#include <windows.h>

namespace fw {
void AddModelessDialog(HWND hDialog);
void RemoveModelessDialog(HWND hDialog);
}  // namespace fw
