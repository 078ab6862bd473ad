#include "ModelessDialogKeys.h"

#include <algorithm>
#include <vector>

namespace {

struct Registry {
    std::vector<HWND> dialogs;
    HHOOK hHook = nullptr;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

bool IsKeyboardMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

LRESULT CALLBACK GetMessageProc(int nCode, WPARAM wParam, LPARAM lParam) {
    auto* pMsg = reinterpret_cast<MSG*>(lParam);
    if (nCode == HC_ACTION && wParam == PM_REMOVE && IsKeyboardMessage(pMsg->message)) {
        for (HWND hDialog : TheRegistry().dialogs) {
            if (pMsg->hwnd != hDialog && !::IsChild(hDialog, pMsg->hwnd)) continue;
            // Handled: the loop that fetched it gets a message that does nothing.
            if (::IsDialogMessageW(hDialog, pMsg)) pMsg->message = WM_NULL;
            break;
        }
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

}  // namespace

namespace fw {

void AddModelessDialog(HWND hDialog) {
    Registry& registry = TheRegistry();
    if (std::find(registry.dialogs.begin(), registry.dialogs.end(), hDialog) != registry.dialogs.end()) return;
    registry.dialogs.push_back(hDialog);
    if (!registry.hHook)
        registry.hHook = ::SetWindowsHookExW(WH_GETMESSAGE, &GetMessageProc, nullptr, ::GetCurrentThreadId());
}

void RemoveModelessDialog(HWND hDialog) {
    Registry& registry = TheRegistry();
    registry.dialogs.erase(std::remove(registry.dialogs.begin(), registry.dialogs.end(), hDialog),
                           registry.dialogs.end());
    // Never left behind: the hook's code goes when our library is unloaded.
    if (registry.dialogs.empty() && registry.hHook) {
        ::UnhookWindowsHookEx(registry.hHook);
        registry.hHook = nullptr;
    }
}

}  // namespace fw
