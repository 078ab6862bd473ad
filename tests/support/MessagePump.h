#pragma once
#include <windows.h>

#include <functional>

// Dispatches the messages waiting in this thread's queue.
void DispatchPending();
// Dispatches this thread's messages for about nMilliseconds.
void PumpMessages(DWORD nMilliseconds);
// Dispatches messages until the condition holds or the time is up; returns the condition.
bool PumpUntil(const std::function<bool()>& condition, DWORD nTimeoutMs = 5000);
// The same as a host's loop does it that gives every message to IsDialogMessage for its top-level
// window first.
bool PumpAsHostUntil(HWND hTopLevel, const std::function<bool()>& condition, DWORD nTimeoutMs = 5000);
void PumpAsHost(HWND hTopLevel, DWORD nMilliseconds);
