// Times photos in preview windows on the stand-in engine against the platform's floor, a bare
// GDI+ program that decodes the file and draws it scaled once, as the picture area shows it.
//   photo FILE ROUNDS     rounds of ours and the floor, interleaved; one line of medians:
//                         ours: LoadFile to the first paint, to the fine paint, a repaint, the
//                         memory kept while shown; the floor: decode + draw, a repaint (the
//                         same draw), the memory kept (the decoded picture)
//   windows COUNT FILE    COUNT preview windows, one after the other, each loading FILE: the
//                         time a window (create, load, first paint), the memory of all, and
//                         the loads that failed
// Usage: photo_bench.exe photo|windows ...   (beside the library, its resources and the engine)
#include <windows.h>

#include <gdiplus.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "GdiplusSession.h"
#include "QVPreview.h"

namespace {

using bench::DispatchPending;
using bench::Median;
using bench::Now;

const int kHostCx = 960, kHostCy = 640;

double PrivateMb() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return double(counters.PagefileUsage) / 1048576.0;
}

HWND HostWindow(int x, int y) {
    HWND hWnd = CreateWindowExW(0, L"STATIC", L"photo bench", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, x, y, kHostCx,
                                kHostCy, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    UpdateWindow(hWnd);
    return hWnd;
}

BOOL CALLBACK FindEngineWindow(HWND hWnd, LPARAM lParam) {
    wchar_t szClass[64];
    GetClassNameW(hWnd, szClass, 64);
    if (std::wcscmp(szClass, L"QVViewEngineWnd") != 0) return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hWnd;
    return FALSE;
}

HWND EngineWindowIn(HWND hPreview) {
    HWND hFound = nullptr;
    EnumChildWindows(hPreview, &FindEngineWindow, reinterpret_cast<LPARAM>(&hFound));
    return hFound;
}

void PaintNow(HWND hWnd) { RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

// A preview window filling a host window, as a host embeds it.
struct Preview {
    HWND hHost = nullptr;
    HWND hPreview = nullptr;
    Preview(int x, int y) : hHost(HostWindow(x, y)) {
        RECT rc = {0, 0, kHostCx, kHostCy};
        hPreview = CreateWnd(hHost, rc);
        if (!hPreview) return;
        MoveWindow(hPreview, 0, 0, kHostCx, kHostCy, TRUE);
        ShowWindow(hPreview, SW_SHOW);
        PaintNow(hHost);
        DispatchPending();
    }
    ~Preview() {
        if (hPreview) DestroyWnd(hPreview);
        DestroyWindow(hHost);
    }
};

struct OursRound {
    double firstMs, fineMs, repaintMs, keptMb;
};

OursRound Ours(Preview& preview, LPCWSTR pszFile) {
    OursRound r = {};
    double before = PrivateMb();
    double t0 = Now();
    if (LoadFile(preview.hPreview, pszFile, 0) != 1) return r;
    PaintNow(preview.hHost);
    r.firstMs = Now() - t0;
    DispatchPending();  // the fine scale after the quick first one
    PaintNow(preview.hHost);
    r.fineMs = Now() - t0;
    HWND hEngine = EngineWindowIn(preview.hPreview);
    double t1 = Now();
    InvalidateRect(hEngine, nullptr, FALSE);
    UpdateWindow(hEngine);
    r.repaintMs = Now() - t1;
    r.keptMb = PrivateMb() - before;
    UnloadFile(preview.hPreview, 0);
    DispatchPending();
    return r;
}

struct FloorRound {
    double drawMs, repaintMs, keptMb;
};

// Decode, then one bicubic draw fitted into the picture area, as a bare viewer would.
FloorRound Floor(LPCWSTR pszFile, SIZE area) {
    FloorRound r = {};
    HWND hWnd = HostWindow(0, 0);
    MoveWindow(hWnd, 0, 0, area.cx, area.cy, FALSE);
    double before = PrivateMb();
    auto draw = [&](Gdiplus::Bitmap& bitmap) {
        HDC hdc = GetDC(hWnd);
        {
            Gdiplus::Graphics graphics(hdc);
            graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
            graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
            double factor = std::min(double(area.cx) / bitmap.GetWidth(), double(area.cy) / bitmap.GetHeight());
            int cx = int(bitmap.GetWidth() * factor), cy = int(bitmap.GetHeight() * factor);
            graphics.DrawImage(&bitmap, (area.cx - cx) / 2, (area.cy - cy) / 2, cx, cy);
        }
        ReleaseDC(hWnd, hdc);
    };
    double t0 = Now();
    {
        Gdiplus::Bitmap bitmap(pszFile);
        draw(bitmap);
        r.drawMs = Now() - t0;
        double t1 = Now();
        draw(bitmap);
        r.repaintMs = Now() - t1;
        r.keptMb = PrivateMb() - before;
    }
    DestroyWindow(hWnd);
    DispatchPending();
    return r;
}

int BenchPhoto(LPCWSTR pszFile, int nRounds) {
    Preview preview(0, 0);
    if (!preview.hPreview) return 1;
    RECT rcArea;
    GetClientRect(EngineWindowIn(preview.hPreview), &rcArea);
    std::vector<double> first, fine, repaint, kept, floorDraw, floorRepaint, floorKept;
    for (int i = 0; i < nRounds; ++i) {
        OursRound o = Ours(preview, pszFile);
        FloorRound f = Floor(pszFile, SIZE{rcArea.right, rcArea.bottom});
        first.push_back(o.firstMs);
        fine.push_back(o.fineMs);
        repaint.push_back(o.repaintMs);
        kept.push_back(o.keptMb);
        floorDraw.push_back(f.drawMs);
        floorRepaint.push_back(f.repaintMs);
        floorKept.push_back(f.keptMb);
    }
    std::printf("%.0f\t%.0f\t%.2f\t%.1f\t%.0f\t%.0f\t%.1f\t%.2f\n", Median(first), Median(fine), Median(repaint),
                Median(kept), Median(floorDraw), Median(floorRepaint), Median(floorKept),
                Median(first) / Median(floorDraw));
    return 0;
}

int BenchWindows(int nCount, LPCWSTR pszFile) {
    double before = PrivateMb();
    std::vector<std::unique_ptr<Preview>> previews;
    int nFailed = 0;
    double t0 = Now();
    for (int i = 0; i < nCount; ++i) {
        previews.push_back(std::make_unique<Preview>(i % 10 * 20, i % 10 * 20));
        Preview& p = *previews.back();
        if (!p.hPreview || LoadFile(p.hPreview, pszFile, 0) != 1) {
            ++nFailed;
            continue;
        }
        PaintNow(p.hHost);
        DispatchPending();
    }
    double perWindow = (Now() - t0) / nCount;
    std::printf("%d\t%.0f\t%.0f\t%d\n", nCount, perWindow, PrivateMb() - before, nFailed);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    GdiplusSession gdiplus;
    if (argc == 4 && std::wcscmp(argv[1], L"photo") == 0) return BenchPhoto(argv[2], _wtoi(argv[3]));
    if (argc == 4 && std::wcscmp(argv[1], L"windows") == 0) return BenchWindows(_wtoi(argv[2]), argv[3]);
    std::fprintf(stderr, "usage: photo_bench.exe photo FILE ROUNDS | windows COUNT FILE\n");
    return 2;
}
