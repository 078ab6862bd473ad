// GDI+ started for the object's life. Start-ups are counted per token, so a host's own GDI+ and
// several engine windows each keep theirs.
#pragma once
#include <windows.h>

#include <gdiplus.h>

class GdiplusSession {
public:
    GdiplusSession() {
        Gdiplus::GdiplusStartupInput input;
        if (Gdiplus::GdiplusStartup(&m_token, &input, nullptr) != Gdiplus::Ok) m_token = 0;
    }
    ~GdiplusSession() {
        if (m_token) Gdiplus::GdiplusShutdown(m_token);
    }
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

    bool IsStarted() const { return m_token != 0; }

private:
    ULONG_PTR m_token = 0;
};
