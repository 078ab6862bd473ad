// A window that records the view engine's messages it receives, for tests of a real engine.
#pragma once
#include <windows.h>

#include <vector>

#include "engine/EngineMessages.h"

class DrainRecorder {
public:
    struct Message {
        UINT uMsg;
        WPARAM wParam;
        LPARAM lParam;
        bool operator==(const Message& o) const { return uMsg == o.uMsg && wParam == o.wParam && lParam == o.lParam; }
    };

    DrainRecorder() {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = &DrainRecorder::WndProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"QVTestDrainRecorder";
        RegisterClassW(&wc);
        m_hWnd =
            CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, this);
    }
    ~DrainRecorder() {
        if (m_hWnd) DestroyWindow(m_hWnd);
    }
    DrainRecorder(const DrainRecorder&) = delete;
    DrainRecorder& operator=(const DrainRecorder&) = delete;

    HWND Get() const { return m_hWnd; }
    const std::vector<Message>& Messages() const { return m_messages; }
    void Clear() { m_messages.clear(); }
    size_t Count(UINT uMsg) const {
        size_t n = 0;
        for (const Message& m : m_messages) n += m.uMsg == uMsg;
        return n;
    }

    // Runs this thread's message loop for about nMs milliseconds, or until pred() holds.
    template <class Pred>
    static bool PumpUntil(DWORD nMs, Pred pred) {
        DWORD dwStart = GetTickCount();
        while (!pred()) {
            if (GetTickCount() - dwStart > nMs) return false;
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
            Sleep(5);
        }
        return true;
    }
    static void Pump(DWORD nMs) {
        PumpUntil(nMs, [] { return false; });
    }

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
        if (uMsg == WM_NCCREATE)
            SetWindowLongPtrW(hWnd, GWLP_USERDATA, LONG_PTR(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        auto* pSelf = reinterpret_cast<DrainRecorder*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        if (pSelf && uMsg >= WM_PV_TOGGLEFULLSCREEN && uMsg <= WM_PV_PLAYPAUSE)
            pSelf->m_messages.push_back({uMsg, wParam, lParam});
        return DefWindowProcW(hWnd, uMsg, wParam, lParam);
    }

    HWND m_hWnd = nullptr;
    std::vector<Message> m_messages;
};
