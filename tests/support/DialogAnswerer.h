// Answers the real modal dialogs that the code under test shows on this thread (message boxes and
// the common file dialog), in the order they appear, and records what each one showed.
#pragma once
#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class DialogAnswerer {
public:
    DialogAnswerer();
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    // Presses this button (IDYES, IDNO, IDCANCEL, IDOK) in the next dialog.
    void Press(int nButton);
    // Types the path into the next file dialog's name box and presses OK.
    void ChooseFile(const std::wstring& path);

    struct Shown {
        std::wstring caption;
        std::wstring text;        // a message box's text
        std::wstring fileName;    // a file dialog's proposed name
        std::wstring initialDir;  // not observable from outside; left empty
        bool bFileDialog = false;
        bool bHasCancel = false;  // the dialog offered a Cancel button
        bool bHasNo = false;
    };
    std::vector<Shown> shown;
    // Runs whenever a dialog appears, before it is answered.
    std::function<void()> onShown;
    size_t Pending() const { return m_answers.size(); }

private:
    struct Answer {
        int nButton;
        std::wstring path;
    };
    static LRESULT CALLBACK CbtProc(int nCode, WPARAM wParam, LPARAM lParam);
    void OnActivate(HWND hWnd);

    HHOOK m_hHook;
    std::deque<Answer> m_answers;
    std::vector<HWND> m_seen;
};
