// QVPreview.hpp: a header-only C++17 wrapper over the C exports of QVPreview.h. It adds nothing
// to the library's interface: an owning window, a std::function callback and string views.
// Same rules as the C calls: the thread that created the window, a message loop on it.
#ifndef QVPREVIEW_HPP
#define QVPREVIEW_HPP

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "QVPreview.h"

namespace qvpreview {

enum class Status {
    Playing = PV_STATUS_PLAYING,
    Paused = PV_STATUS_PAUSED,
    Stopped = PV_STATUS_STOPPED,
    CropUnsaved = PV_STATUS_CROPUNSAVED,
    FullScreen = PV_STATUS_FULLSCREEN,
};

enum class Fit { ActualSize = 0, Window = 1 };

// One notification, as the C callback receives it, with typed views of its parameter.
struct Event {
    int code;       // PV_EVENT_*
    INT_PTR param;  // the C callback's pParam

    // PV_EVENT_FILELOADED: the record the host fills (count and zero-based index), else null.
    PV_FILEPOSITION* Position() const {
        return code == PV_EVENT_FILELOADED ? reinterpret_cast<PV_FILEPOSITION*>(param) : nullptr;
    }
    // PV_EVENT_CROPSAVED: the saved JPEG's path, valid during the call only; else empty.
    std::wstring_view SavedCrop() const {
        return code == PV_EVENT_CROPSAVED && param ? std::wstring_view(reinterpret_cast<const wchar_t*>(param))
                                                   : std::wstring_view();
    }
    // PV_EVENT_PREVIOUS and PV_EVENT_NEXT: the current video was loaded as a thumbnail.
    bool Thumbnail() const { return (code == PV_EVENT_PREVIOUS || code == PV_EVENT_NEXT) && param == 0; }
};

// The skin file for the windows created afterwards (see API.md, Skins).
inline bool SetSkinFile(std::wstring_view path) { return ::SetBffPathName(std::wstring(path).c_str()) != 0; }

// Owns one preview window: destroyed with the object, moved but never copied. A window that could
// not be created converts to false and answers every call with the neutral result.
class Window {
public:
    using Callback = std::function<void(const Event&)>;

    Window() noexcept = default;
    Window(HWND hParent, const RECT& rc) : m_hWnd(::CreateWnd(hParent, rc)) {}
    ~Window() { Reset(); }

    Window(Window&& other) noexcept
        : m_hWnd(std::exchange(other.m_hWnd, nullptr)), m_callback(std::move(other.m_callback)) {}
    Window& operator=(Window&& other) noexcept {
        if (this != &other) {
            Reset();
            m_hWnd = std::exchange(other.m_hWnd, nullptr);
            m_callback = std::move(other.m_callback);
        }
        return *this;
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    explicit operator bool() const noexcept { return m_hWnd != nullptr; }
    HWND Handle() const noexcept { return m_hWnd; }

    // Destroys the window; allowed inside its own callback.
    void Reset() noexcept {
        HWND hWnd = std::exchange(m_hWnd, nullptr);
        if (!hWnd) return;
        ::SetCallback(hWnd, nullptr, nullptr);
        ::DestroyWnd(hWnd);
        m_callback.reset();
    }

    // Replaces the callback; an empty one turns notifications off. It runs on the window's thread,
    // from the library's message handling or inside a call such as Load. An exception it throws
    // cannot cross the library and is dropped there.
    bool SetCallback(Callback callback) {
        if (!callback) {
            m_callback.reset();
            return ::SetCallback(m_hWnd, nullptr, nullptr) != 0;
        }
        // On the heap, so that moving the Window leaves the library's pointer valid.
        auto held = std::make_unique<Callback>(std::move(callback));
        if (!::SetCallback(m_hWnd, &Trampoline, held.get())) return false;
        m_callback = std::move(held);
        return true;
    }

    bool Load(std::wstring_view path, bool thumbnail = false) {
        return ::LoadFile(m_hWnd, std::wstring(path).c_str(), thumbnail ? 1 : 0) != 0;
    }
    void Unload() { ::UnloadFile(m_hWnd, 0); }
    void Clear() { ::Clear(m_hWnd); }
    bool Play() { return ::Play(m_hWnd) != 0; }
    bool Pause() { return ::Pause(m_hWnd) != 0; }
    bool Stop() { return ::Stop(m_hWnd) != 0; }
    void SetFit(Fit fit) { ::FitToWnd(m_hWnd, static_cast<int>(fit)); }
    void Zoom(int percent) { ::Zoom(m_hWnd, percent); }
    int SizePercent() const { return ::GetSizePercent(m_hWnd); }
    Status GetStatus() const { return static_cast<Status>(::GetStatus(m_hWnd)); }

private:
    static int CALLBACK Trampoline(int nEvent, INT_PTR pParam, int, void* pUserData) {
        // A copy runs, so that the host may destroy this Window, and with it the callback, inside.
        try {
            Callback callback = *static_cast<Callback*>(pUserData);
            callback(Event{nEvent, pParam});
        } catch (...) {
        }
        return 0;
    }

    HWND m_hWnd = nullptr;
    std::unique_ptr<Callback> m_callback;
};

}  // namespace qvpreview

#endif  // QVPREVIEW_HPP
