#pragma once
#include <windows.h>

#include <functional>

// Dispatches the messages waiting in this thread's queue.
void DispatchPending();
// Dispatches this thread's messages for about nMilliseconds.
void PumpMessages(DWORD nMilliseconds);
// Dispatches messages until the condition holds or the time is up; returns the condition.
bool PumpUntil(const std::function<bool()>& condition, DWORD nTimeoutMs = 5000);
