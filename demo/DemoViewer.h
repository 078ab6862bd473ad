// The demo viewer: a top-level window with a menu, one preview window filling it, and the file
// list a host keeps. It answers the preview's requests the way a host application does.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class DemoViewer {
public:
    DemoViewer() = default;
    DemoViewer(const DemoViewer&) = delete;
    DemoViewer& operator=(const DemoViewer&) = delete;

    // The main window and its preview window; false when either cannot be made.
    bool Create();
    // Replaces the list and shows its first file.
    void Open(std::vector<std::wstring> files);
    // Shows the file of the list at that index (wrapping round at either end).
    void ShowIndex(size_t nIndex);
    // Shows the file of the list with that name; false when the list has none.
    bool ShowFileNamed(const std::wstring& name);
    // Whether the list has a file with that name.
    bool HasFileNamed(const std::wstring& name) const { return IndexOfName(name) < m_files.size(); }
    // The viewer's own keys (Left, Right, Escape, Ctrl+O) before anything in its windows sees them.
    bool HandleKey(const MSG& msg);

    HWND MainWindow() const { return m_hMain; }
    HWND Preview() const { return m_hPreview; }

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    static int CALLBACK OnPreviewEvent(int nEvent, INT_PTR pParam, int nParam, void* pUserData);
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    void OnCommand(UINT nId);
    void OnOpenFiles();
    void OnOpenFolder();
    void OnClose();
    void Step(int nDelta);
    void ShowTitle(bool bShown);
    // The index of the list's file with that name; the list's size when it has none.
    size_t IndexOfName(const std::wstring& name) const;

    HWND m_hMain = nullptr;
    HWND m_hPreview = nullptr;
    std::vector<std::wstring> m_files;
    size_t m_nCurrent = 0;
};
