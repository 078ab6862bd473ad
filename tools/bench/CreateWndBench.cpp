// Times CreateWnd in one host window, and where the time of a window goes, seen from the host
// through window hooks (no change to the library).
//   windows COUNT    COUNT preview windows side by side in one host window, then all destroyed;
//                    one line: the first CreateWnd, the median of the others, all of them, the
//                    processor time of this process a CreateWnd, and all DestroyWnd
//   phases COUNT     the same with the hooks on (each hook call costs: the times are longer),
//                    and the phases of the first window and the medians of the others' phases
//   floor ROUNDS     the bare platform: templates 101, 102, 103 and 105 found in the resource
//                    library (loaded through the resource loader) and created with
//                    CreateDialogIndirectParamW by a dialog procedure that does nothing; medians
// Phases of a window (ms): build = the dialog manager making a dialog and its controls (all four
// dialogs); pre = a dialog's initialisation before its window text (anchoring table, data
// exchange); skin = from the window text to the tooltip's creation (the skin's attach); tips =
// inside messages to tooltips; init_rest = the rest of the four initialisations (settings,
// engine, mixer, strings, button pictures).
// Usage: createwnd_bench.exe windows|phases|floor N   (beside the library, its resources and the engine)
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <map>
#include <vector>

#include "BenchSupport.h"
#include "QVPreview.h"

namespace {

using bench::DispatchPending;
using bench::Median;
using bench::Now;

const int kHostCx = 1200, kHostCy = 980;
const int kPreviewCx = 240, kPreviewCy = 160;

// This process's processor time: steadier than the clock on a busy machine, coarse (ticks of 10 ms
// or more), so only for many windows together.
double CpuMs() {
    FILETIME ftCreate, ftExit, ftKernel, ftUser;
    GetProcessTimes(GetCurrentProcess(), &ftCreate, &ftExit, &ftKernel, &ftUser);
    auto ms = [](const FILETIME& ft) { return double(ULONGLONG(ft.dwHighDateTime) << 32 | ft.dwLowDateTime) / 1e4; };
    return ms(ftKernel) + ms(ftUser);
}

HWND HostWindow() {
    HWND hWnd = CreateWindowExW(0, L"STATIC", L"createwnd bench", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                kHostCx, kHostCy, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    UpdateWindow(hWnd);
    return hWnd;
}

bool IsClass(HWND hWnd, LPCWSTR pszClass) {
    wchar_t sz[64] = L"";
    GetClassNameW(hWnd, sz, 64);
    return _wcsicmp(sz, pszClass) == 0;
}

// What the hooks saw of one CreateWnd.
struct Phases {
    double build, pre, skin, tips, initRest;
};

// The hooks' bookkeeping; one window's construction at a time.
struct Recorder {
    HHOOK hCbt = nullptr, hCall = nullptr, hRet = nullptr;
    Phases phases = {};
    std::map<HWND, double> created;  // dialog -> its creation began
    struct Init {
        HWND hDlg;
        double start, textAt;
    };
    std::vector<Init> inits;    // initialisations in progress, innermost last
    std::vector<double> sends;  // outermost message to a tooltip in progress
    int nTipDepth = 0;
    double panelsStart = 0;

    void Reset() {
        phases = {};
        created.clear();
        inits.clear();
        nTipDepth = 0;
        panelsStart = 0;
    }
} g_rec;

LRESULT CALLBACK CbtHook(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HCBT_CREATEWND) {
        auto* pCreate = reinterpret_cast<CBT_CREATEWNDW*>(lParam);
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        LPCWSTR pszClass = pCreate->lpcs->lpszClass;
        bool bDialog = IS_INTRESOURCE(pszClass) ? LOWORD(reinterpret_cast<UINT_PTR>(pszClass)) == 0x8002
                                                : _wcsicmp(pszClass, L"#32770") == 0;
        double t = Now();
        if (bDialog) {
            g_rec.created[hWnd] = t;
            // A panel inside the preview's initialisation.
            if (g_rec.inits.size() == 1 && g_rec.panelsStart == 0) g_rec.panelsStart = t;
        }
        bool bTip = !IS_INTRESOURCE(pszClass) && _wcsicmp(pszClass, TOOLTIPS_CLASSW) == 0;
        if (bTip && !g_rec.inits.empty() && g_rec.inits.back().textAt != 0) {
            g_rec.phases.skin += t - g_rec.inits.back().textAt;
            g_rec.inits.back().textAt = 0;
        }
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

LRESULT CALLBACK CallHook(int nCode, WPARAM wParam, LPARAM lParam) {
    auto* p = reinterpret_cast<CWPSTRUCT*>(lParam);
    double t = Now();
    if (p->message == WM_INITDIALOG) {
        auto it = g_rec.created.find(p->hwnd);
        if (it != g_rec.created.end()) g_rec.phases.build += t - it->second;
        g_rec.inits.push_back({p->hwnd, t, 0});
    } else if (p->message == WM_SETTEXT && !g_rec.inits.empty() && g_rec.inits.back().hDlg == p->hwnd &&
               g_rec.inits.back().textAt == 0) {
        g_rec.phases.pre += t - g_rec.inits.back().start;
    } else if (IsClass(p->hwnd, TOOLTIPS_CLASSW) && g_rec.nTipDepth++ == 0) {
        g_rec.sends.push_back(t);
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

LRESULT CALLBACK RetHook(int nCode, WPARAM wParam, LPARAM lParam) {
    auto* p = reinterpret_cast<CWPRETSTRUCT*>(lParam);
    double t = Now();
    if (p->message == WM_INITDIALOG && !g_rec.inits.empty() && g_rec.inits.back().hDlg == p->hwnd) {
        double total = t - g_rec.inits.back().start;
        g_rec.inits.pop_back();
        // The panels' build and initialisation are counted by their own rows.
        if (g_rec.inits.empty() && g_rec.panelsStart != 0) total -= t - g_rec.panelsStart;
        g_rec.phases.initRest += total;
    } else if (p->message == WM_SETTEXT && !g_rec.inits.empty() && g_rec.inits.back().hDlg == p->hwnd &&
               g_rec.inits.back().textAt == 0) {
        g_rec.inits.back().textAt = t;
    } else if (IsClass(p->hwnd, TOOLTIPS_CLASSW) && g_rec.nTipDepth > 0 && --g_rec.nTipDepth == 0) {
        g_rec.phases.tips += t - g_rec.sends.back();
        g_rec.sends.pop_back();
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

void HooksOn() {
    DWORD dwThread = GetCurrentThreadId();
    g_rec.hCbt = SetWindowsHookExW(WH_CBT, &CbtHook, nullptr, dwThread);
    g_rec.hCall = SetWindowsHookExW(WH_CALLWNDPROC, &CallHook, nullptr, dwThread);
    g_rec.hRet = SetWindowsHookExW(WH_CALLWNDPROCRET, &RetHook, nullptr, dwThread);
}

void HooksOff() {
    UnhookWindowsHookEx(g_rec.hCbt);
    UnhookWindowsHookEx(g_rec.hCall);
    UnhookWindowsHookEx(g_rec.hRet);
}

// The skin, tips and the part before the text are inside the initialisations: taken out of the rest.
Phases Finished(Phases p) {
    p.initRest -= p.skin + p.tips + p.pre;
    return p;
}

void PrintPhases(const char* pszLabel, const std::vector<Phases>& rows, bool bMedian) {
    auto pick = [&](double Phases::*field) {
        std::vector<double> values;
        for (const Phases& p : rows) values.push_back(p.*field);
        return bMedian ? Median(values) : (values.empty() ? 0 : values[0]);
    };
    std::printf("\t%s build %.1f pre %.1f skin %.1f tips %.1f init_rest %.1f", pszLabel, pick(&Phases::build),
                pick(&Phases::pre), pick(&Phases::skin), pick(&Phases::tips), pick(&Phases::initRest));
}

int Windows(int nCount, bool bPhases) {
    HWND hHost = HostWindow();
    DispatchPending();
    std::vector<HWND> previews;
    std::vector<double> times;
    std::vector<Phases> phases;
    double cpuMs = 0;
    int nColumns = kHostCx / kPreviewCx;
    if (bPhases) HooksOn();
    for (int i = 0; i < nCount; ++i) {
        RECT rc = {0, 0, kPreviewCx, kPreviewCy};
        g_rec.Reset();
        double t0 = Now(), cpu0 = CpuMs();
        HWND hPreview = CreateWnd(hHost, rc);
        times.push_back(Now() - t0);
        cpuMs += CpuMs() - cpu0;
        phases.push_back(Finished(g_rec.phases));
        if (!hPreview) {
            std::printf("CreateWnd failed at window %d\n", i + 1);
            break;
        }
        previews.push_back(hPreview);
        int x = (i % nColumns) * kPreviewCx, y = (i / nColumns % (kHostCy / kPreviewCy)) * kPreviewCy;
        MoveWindow(hPreview, x, y, kPreviewCx, kPreviewCy, TRUE);
        ShowWindow(hPreview, SW_SHOW);
        DispatchPending();
    }
    if (bPhases) HooksOff();
    double tDestroy = Now();
    for (HWND hPreview : previews) DestroyWnd(hPreview);
    double destroyMs = Now() - tDestroy;
    DestroyWindow(hHost);
    DispatchPending();

    double all = 0;
    for (double t : times) all += t;
    std::vector<double> rest(times.begin() + (times.empty() ? 0 : 1), times.end());
    std::vector<Phases> restPhases(phases.begin() + (phases.empty() ? 0 : 1), phases.end());
    std::printf("%d\t%.1f\t%.1f\t%.0f\t%.1f\t%.0f", nCount, times.empty() ? 0 : times[0], Median(rest), all,
                cpuMs / std::max<size_t>(times.size(), 1), destroyMs);
    if (bPhases) {
        PrintPhases("first:", phases, false);
        if (!restPhases.empty()) PrintPhases("next:", restPhases, true);
    }
    std::printf("\n");
    return 0;
}

// The resource library as the library itself gets it.
HMODULE LoadResourceLibrary() {
    using PFN_Load = LONG(WINAPI*)(LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, DWORD*);
    HMODULE hLoader = LoadLibraryW(L"QVLoadRs.dll");
    auto pfnLoad = hLoader ? reinterpret_cast<PFN_Load>(
                                 reinterpret_cast<void*>(GetProcAddress(hLoader, "QVLoadMUIAwareResourceLibrary@20")))
                           : nullptr;
    DWORD info[3] = {};
    if (!pfnLoad || pfnLoad(L"QVPreview.crl", nullptr, nullptr, nullptr, info) < 0) return nullptr;
    return reinterpret_cast<HMODULE>(static_cast<UINT_PTR>(info[0]));
}

INT_PTR CALLBACK NoDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

int Floor(int nRounds) {
    HMODULE hRes = LoadResourceLibrary();
    if (!hRes) {
        std::printf("no resource library\n");
        return 1;
    }
    HWND hHost = HostWindow();
    const int kTemplates[] = {101, 102, 103, 105};
    std::printf("template\tfind_ms\tcreate_ms\n");
    for (int nID : kTemplates) {
        std::vector<double> finds, creates;
        for (int i = 0; i < nRounds; ++i) {
            double t0 = Now();
            HRSRC hFound = FindResourceW(hRes, MAKEINTRESOURCEW(nID), MAKEINTRESOURCEW(5));
            auto* pTemplate = hFound ? static_cast<LPCDLGTEMPLATEW>(LockResource(LoadResource(hRes, hFound))) : nullptr;
            double t1 = Now();
            HWND hDlg = pTemplate ? CreateDialogIndirectParamW(hRes, pTemplate, hHost, &NoDialogProc, 0) : nullptr;
            double t2 = Now();
            finds.push_back(t1 - t0);
            creates.push_back(t2 - t1);
            if (hDlg) DestroyWindow(hDlg);
            DispatchPending();
        }
        std::printf("%d\t%.3f\t%.2f\n", nID, Median(finds), Median(creates));
    }
    DestroyWindow(hHost);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 2;
    int n = _wtoi(argv[2]);
    if (wcscmp(argv[1], L"windows") == 0) return Windows(n, false);
    if (wcscmp(argv[1], L"phases") == 0) return Windows(n, true);
    if (wcscmp(argv[1], L"floor") == 0) return Floor(n);
    return 2;
}
