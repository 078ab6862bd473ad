#include "SkinInstances.h"

#include <commctrl.h>

#include <cwchar>
#include <utility>

#include "skin/HookWndProtocol.h"

SkinInstances& SkinInstances::Instance() {
    static SkinInstances instances;
    return instances;
}

int SkinInstances::Create() {
    m_instances[++m_nLastInstance] = Attachment();
    return m_nLastInstance;
}

void SkinInstances::Attach(int nInstance, HWND hDialog) {
    auto it = m_instances.find(nInstance);
    if (it == m_instances.end() || !IsWindow(hDialog)) return;
    Detach(nInstance, it->second);
    it->second.hDialog = hDialog;
    std::pair<int, Attachment*> target(nInstance, &it->second);
    EnumChildWindows(hDialog, &SkinInstances::AttachButton, reinterpret_cast<LPARAM>(&target));
}

BOOL CALLBACK SkinInstances::AttachButton(HWND hChild, LPARAM lParam) {
    auto* target = reinterpret_cast<std::pair<int, Attachment*>*>(lParam);
    wchar_t szClass[16] = L"";
    GetClassNameW(hChild, szClass, 16);
    // Only the dialog's own buttons: panels inside it attach themselves.
    if (GetParent(hChild) == target->second->hDialog && _wcsicmp(szClass, L"Button") == 0 &&
        SetWindowSubclass(hChild, &SkinInstances::ButtonProc, UINT_PTR(target->first), 0))
        target->second->buttons.push_back(hChild);
    return TRUE;
}

void SkinInstances::End(int nInstance) {
    auto it = m_instances.find(nInstance);
    if (it == m_instances.end()) return;
    Detach(nInstance, it->second);
    m_instances.erase(it);
}

void SkinInstances::EndAll() {
    while (!m_instances.empty()) End(m_instances.begin()->first);
}

void SkinInstances::Detach(int nInstance, Attachment& attachment) {
    for (HWND hButton : attachment.buttons)
        RemoveWindowSubclass(hButton, &SkinInstances::ButtonProc, UINT_PTR(nInstance));
    attachment.buttons.clear();
    attachment.hDialog = nullptr;
}

HWND SkinInstances::Dialog(int nInstance) const {
    auto it = m_instances.find(nInstance);
    return it == m_instances.end() ? nullptr : it->second.hDialog;
}

LRESULT CALLBACK SkinInstances::ButtonProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR uIdSubclass,
                                           DWORD_PTR) {
    if (uMsg == HookButtonMessage() && wParam == kHookButtonPicture) {
        try {
            Instance().m_buttonLog.Add(
                L"Button", {CallLog::Num(GetDlgCtrlID(hWnd)), CallLog::Quote(reinterpret_cast<const char*>(lParam))});
        } catch (...) {
        }
        return 0;
    }
    if (uMsg == WM_NCDESTROY) RemoveWindowSubclass(hWnd, &SkinInstances::ButtonProc, uIdSubclass);
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}
