// GDI+ started for the scope's length. Start-ups are counted per token, so this is safe in a
// host that runs GDI+ itself: its own session stays up after ours ends.
#pragma once
#include <windows.h>

class GdiplusSession {
public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

    bool IsStarted() const { return m_token != 0; }

private:
    ULONG_PTR m_token = 0;
};
