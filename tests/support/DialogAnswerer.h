// Answers the real modal dialogs that the code under test shows on this thread (message boxes and
// the common file dialog), in the order they appear, and records what each one showed.
#pragma once
#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Keyboard.h"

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
    // Types the keys into the next dialog once it has the keyboard focus, as a person does.
    void Type(const std::vector<Key>& keys);
    // Types the keys into a dialog shown before when it is active again (a file dialog after its
    // own question).
    void TypeOnReturn(const std::vector<Key>& keys);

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
        std::vector<Key> keys;
        bool bOnReturn = false;
    };
    static LRESULT CALLBACK CbtProc(int nCode, WPARAM wParam, LPARAM lParam);
    static void CALLBACK TypeLater(HWND, UINT, UINT_PTR nTimer, DWORD);
    void OnActivate(HWND hWnd);
    void TypeOnceFocused(const std::vector<Key>& keys);

    HHOOK m_hHook;
    std::deque<Answer> m_answers;
    std::vector<HWND> m_seen;
    std::vector<Key> m_typing;
};
