// QVPreview.hpp as a host uses it, built against the SDK folder alone: an empty window's neutral
// answers, a moved window that keeps its callback, a callback that throws, and a window reset
// inside its own callback. Prints the checks that failed and exits with their number.
#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "QVPreview.hpp"

static_assert(!std::is_copy_constructible_v<qvpreview::Window> && !std::is_copy_assignable_v<qvpreview::Window>,
              "a window has one owner");
static_assert(std::is_nothrow_move_constructible_v<qvpreview::Window> &&
                  std::is_nothrow_move_assignable_v<qvpreview::Window>,
              "a window moves");

namespace {

int g_nFailed = 0;

void Expect(const char* pszCheck, bool bHolds) {
    if (bHolds) return;
    std::printf("failed: %s\n", pszCheck);
    ++g_nFailed;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fwprintf(stderr, L"usage: WrapperChecks photo\n");
        return 100;
    }
    const std::wstring_view photo = argv[1];
    const RECT rc = {0, 0, 320, 240};
    HWND hParent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 320, 240, nullptr, nullptr, nullptr, nullptr);

    qvpreview::Window empty;
    Expect("an empty window is false", !empty);
    Expect("an empty window loads nothing", !empty.Load(photo));
    Expect("an empty window reads stopped", empty.GetStatus() == qvpreview::Status::Stopped);

    // Moved before the load: the callback set on the first object answers for the second.
    int nLoaded = 0;
    qvpreview::Window first(hParent, rc);
    Expect("the window is created", static_cast<bool>(first));
    first.SetCallback([&](const qvpreview::Event& event) {
        if (event.code != PV_EVENT_FILELOADED) return;
        event.Position()->nCount = 1;
        ++nLoaded;
    });
    qvpreview::Window second(std::move(first));
    Expect("the moved-from window is false", !first);
    Expect("the moved window loads the photo", second.Load(photo));
    Expect("its callback came along", nLoaded == 1);
    Expect("a photo load reads stopped in a new window", second.GetStatus() == qvpreview::Status::Stopped);

    // An exception cannot cross the library: the load still succeeds.
    second.SetCallback([](const qvpreview::Event&) { throw std::runtime_error("host's own"); });
    Expect("a throwing callback does not fail the load", second.Load(photo));

    // Reset inside the window's own callback, the callback itself going with it.
    second.SetCallback([&](const qvpreview::Event& event) {
        if (event.code == PV_EVENT_FILELOADED) second.Reset();
    });
    const HWND hGone = second.Handle();
    second.Load(photo);
    Expect("the window reset in its callback is false", !second);
    Expect("its old handle gives the neutral scale", GetSizePercent(hGone) == 0);

    // Move assignment destroys the window it replaces.
    qvpreview::Window third(hParent, rc);
    const HWND hReplaced = third.Handle();
    third = qvpreview::Window(hParent, rc);
    Expect("the replaced window is destroyed", !IsWindow(hReplaced));
    Expect("the new window is held", IsWindow(third.Handle()) != FALSE);
    third.Reset();

    DestroyWindow(hParent);
    return g_nFailed;
}
