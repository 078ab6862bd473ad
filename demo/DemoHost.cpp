// Demo host: a small viewer that embeds one preview window, as a host application would.
//
//   QVDemo.exe [--skin skin-file] [--screenshot out.png | --screenshot-tour folder] [file-or-folder ...]
//
// It shows the files given, or the photos and videos of a folder given, in name order; with
// nothing given, a sample set it makes on first run. --screenshot saves a picture of the window
// showing the first file and exits; --screenshot-tour goes through the states of the sample set
// and saves a picture of each into the folder (for machines without a real display). --skin
// hands the library a skin file (\Skins\Sunny\Sunny.bff for the light one beside the demo).
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ComApartment.h"
#include "DemoPictures.h"
#include "DemoViewer.h"
#include "GdiplusSession.h"
#include "MediaFiles.h"
#include "QVPreview.h"
#include "SampleTour.h"
#include "ScreenshotTour.h"

namespace {

struct Options {
    std::wstring skin;
    std::wstring screenshot;
    std::wstring tourFolder;
    std::vector<std::wstring> paths;
};

Options ParseOptions(int argc, wchar_t** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::wstring arg = argv[i];
        if (arg == L"--skin" && i + 1 < argc)
            options.skin = argv[++i];
        else if (arg == L"--screenshot" && i + 1 < argc)
            options.screenshot = argv[++i];
        else if (arg == L"--screenshot-tour" && i + 1 < argc)
            options.tourFolder = argv[++i];
        else
            options.paths.push_back(arg);
    }
    return options;
}

// Files stay as given; a folder stands for its photos and videos.
std::vector<std::wstring> ExpandPaths(const std::vector<std::wstring>& paths) {
    std::vector<std::wstring> files;
    for (const std::wstring& path : paths) {
        DWORD dwAttributes = GetFileAttributesW(path.c_str());
        if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            std::vector<std::wstring> inFolder = ListMediaFolder(path);
            files.insert(files.end(), inFolder.begin(), inFolder.end());
        } else {
            files.push_back(path);
        }
    }
    return files;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    Options options = ParseOptions(argc, argv);
    // The folder dialog needs COM; snapshots write JPEG files through GDI+.
    ComApartment com(COINIT_APARTMENTTHREADED);
    GdiplusSession gdiplus;

    std::vector<std::wstring> files = ExpandPaths(options.paths);
    if (files.empty() || !options.tourFolder.empty()) files = ListMediaFolder(MakeSampleFolder());

    // Before the preview window: its dialogs read the skin when they are made.
    if (!options.skin.empty()) SetBffPathName(options.skin.c_str());
    DemoViewer viewer;
    if (!viewer.Create()) {
        wprintf(L"the demo window or its preview window could not be made\n");
        return 1;
    }
    viewer.Open(files);

    std::unique_ptr<ScreenshotTour> tour;
    if (!options.tourFolder.empty()) {
        CreateDirectoryW(options.tourFolder.c_str(), nullptr);
        tour.reset(new ScreenshotTour(viewer.MainWindow(), SampleTour(viewer, options.tourFolder)));
    } else if (!options.screenshot.empty()) {
        tour.reset(new ScreenshotTour(viewer.MainWindow(), {{options.screenshot, [] {}, 2500, nullptr}}));
    }
    if (tour) tour->Start();

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (viewer.HandleKey(msg)) continue;
        // Tab and Shift+Tab move through the preview window's buttons.
        if (IsDialogMessageW(viewer.MainWindow(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return tour ? tour->Failures() : 0;
}
