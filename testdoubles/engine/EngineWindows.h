// The double's drawing windows: real child windows of the caller's parent, filled with their
// background colour, looked up by engine window id.
#pragma once
#include <windows.h>

#include <map>

class EngineWindows {
public:
    static EngineWindows& Instance();

    // FALSE when no child window can be made (null or dead parent).
    bool Create(int nId, HWND hParent, COLORREF crBackground);
    void Destroy(int nId);
    HWND Find(int nId) const;
    int LiveCount() const { return int(m_windows.size()); }
    // Ids handed out in order, 1, 2, 3 ... for the life of the process.
    int NextId() { return ++m_nLastId; }

    // At library unload, so that a reload can register the class again.
    static void UnregisterWindowClass();

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    static bool RegisterWindowClass();
    void Forget(HWND hWnd);

    std::map<int, HWND> m_windows;
    int m_nLastId = 0;
};
