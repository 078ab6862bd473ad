// The double's skin instances: which dialog each one is attached to, and the subclassed buttons
// whose picture requests are recorded in the button log.
#pragma once
#include <windows.h>

#include "testdoubles/common/CallLog.h"

#include <map>
#include <vector>

class SkinInstances {
public:
    static SkinInstances& Instance();

    // Instances are numbered 1, 2, 3 ... for the life of the process.
    int Create();
    bool IsLive(int nInstance) const { return m_instances.count(nInstance) != 0; }
    // Subclasses the dialog's direct BUTTON children for this instance.
    void Attach(int nInstance, HWND hDialog);
    void End(int nInstance);
    void EndAll();
    HWND Dialog(int nInstance) const;
    int LiveCount() const { return int(m_instances.size()); }

    CallLog& ButtonLog() { return m_buttonLog; }

private:
    struct Attachment {
        HWND hDialog = nullptr;
        std::vector<HWND> buttons;
    };

    static LRESULT CALLBACK ButtonProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR uIdSubclass,
                                       DWORD_PTR dwRefData);
    static BOOL CALLBACK AttachButton(HWND hChild, LPARAM lParam);
    void Detach(int nInstance, Attachment& attachment);

    std::map<int, Attachment> m_instances;
    int m_nLastInstance = 0;
    CallLog m_buttonLog;
};
