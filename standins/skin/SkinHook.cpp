#include "SkinHook.h"

#include <commctrl.h>
#include <shlwapi.h>

#include <cstdlib>
#include <cwchar>
#include <utility>

namespace {

// The picture request of the button message.
const WPARAM kButtonPicture = 5;

UINT ButtonMessage() {
    static const UINT uMsg = RegisterWindowMessageW(L"WM_HKBUTTON_FUNCTION");
    return uMsg;
}

std::wstring Widen(const char* psz) {
    if (!psz) return std::wstring();
    int n = MultiByteToWideChar(CP_ACP, 0, psz, -1, nullptr, 0);
    if (n <= 0) return std::wstring();
    std::wstring text(size_t(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, psz, -1, &text[0], n);
    text.resize(size_t(n - 1));
    return text;
}

// A button's text for a picture of the skin: the known ones get a short word, any other its
// name up to the first underscore or dot.
std::wstring CaptionFor(const char* pszPicture) {
    static const std::pair<const char*, const wchar_t*> kCaptions[] = {
        {"Play_Btn.png", L"Play"},
        {"Pause_Btn.png", L"Pause"},
        {"BestFit_Btn.png", L"Fit"},
        {"ActualSize_Btn.png", L"1:1"},
    };
    for (const auto& caption : kCaptions)
        if (_stricmp(pszPicture, caption.first) == 0) return caption.second;
    std::wstring name = Widen(pszPicture);
    return name.substr(0, name.find_first_of(L"_."));
}

}  // namespace

SkinHook& SkinHook::Instance() {
    static SkinHook hook;
    return hook;
}

int SkinHook::Create() {
    m_instances[++m_nLastInstance] = Attachment();
    return m_nLastInstance;
}

bool SkinHook::Attach(int nInstance, HWND hDialog, std::wstring skinFile) {
    auto it = m_instances.find(nInstance);
    if (it == m_instances.end() || !IsWindow(hDialog)) return false;
    Detach(nInstance, it->second);
    it->second.hDialog = hDialog;
    it->second.skinFile = std::move(skinFile);
    std::pair<int, Attachment*> target(nInstance, &it->second);
    EnumChildWindows(hDialog, &SkinHook::AttachButton, reinterpret_cast<LPARAM>(&target));
    return true;
}

BOOL CALLBACK SkinHook::AttachButton(HWND hChild, LPARAM lParam) {
    auto* target = reinterpret_cast<std::pair<int, Attachment*>*>(lParam);
    wchar_t szClass[16] = L"";
    GetClassNameW(hChild, szClass, 16);
    // Only the dialog's own buttons: panels inside it attach themselves.
    if (GetParent(hChild) == target->second->hDialog && _wcsicmp(szClass, L"Button") == 0 &&
        SetWindowSubclass(hChild, &SkinHook::ButtonProc, UINT_PTR(target->first), 0))
        target->second->buttons.push_back(hChild);
    return TRUE;
}

int SkinHook::GetValue(int nInstance, const char* pszSection, const char* pszKey, int nDefault,
                       const char* pszFile) const {
    auto it = m_instances.find(nInstance);
    if (it == m_instances.end() || it->second.skinFile.empty() || !pszSection || !pszKey || !pszFile) return nDefault;
    wchar_t szIni[MAX_PATH];
    if (wcsncpy_s(szIni, it->second.skinFile.c_str(), _TRUNCATE) != 0 || !PathRemoveFileSpecW(szIni) ||
        !PathAppendW(szIni, Widen(pszFile).c_str()) || !PathFileExistsW(szIni))
        return nDefault;
    wchar_t szValue[32] = L"";
    GetPrivateProfileStringW(Widen(pszSection).c_str(), Widen(pszKey).c_str(), L"", szValue, 32, szIni);
    // Decimal, or hex with 0x as colours are usually written.
    wchar_t* pEnd = nullptr;
    long value = wcstol(szValue, &pEnd, 0);
    return (pEnd == szValue) ? nDefault : int(value);
}

void SkinHook::End(int nInstance) {
    auto it = m_instances.find(nInstance);
    if (it == m_instances.end()) return;
    Detach(nInstance, it->second);
    m_instances.erase(it);
}

void SkinHook::EndAll() {
    while (!m_instances.empty()) End(m_instances.begin()->first);
}

void SkinHook::Detach(int nInstance, Attachment& attachment) {
    for (HWND hButton : attachment.buttons) RemoveWindowSubclass(hButton, &SkinHook::ButtonProc, UINT_PTR(nInstance));
    attachment.buttons.clear();
    attachment.hDialog = nullptr;
}

LRESULT CALLBACK SkinHook::ButtonProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR uIdSubclass,
                                      DWORD_PTR) {
    if (uMsg == ButtonMessage() && wParam == kButtonPicture) {
        const char* pszPicture = reinterpret_cast<const char*>(lParam);
        try {
            if (pszPicture) SetWindowTextW(hWnd, CaptionFor(pszPicture).c_str());
        } catch (...) {
        }
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    }
    if (uMsg == WM_NCDESTROY) RemoveWindowSubclass(hWnd, &SkinHook::ButtonProc, uIdSubclass);
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}
