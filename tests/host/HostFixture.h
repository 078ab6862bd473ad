// A test host: QVPreview.dll loaded from a staging folder with its resource library and the engine
// double beside it, a top-level host window, and a callback that records every event.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostWindow.h"
#include "PreviewApi.h"
#include "ScopedLibrary.h"
#include "StagingFolder.h"
#include "testdoubles/engine/EngineDouble.h"

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Puts what the host ships into the staging folder: by default the engine double beside the
    // library.
    virtual bool Stage();

    // CreateWnd as a child of the host window, moved to (0, 0) and sized 640 x 480 as a host does;
    // fails the test when it returns NULL. The engine double is reachable afterwards.
    HWND CreatePreview();
    // An existing empty file in the staging folder.
    std::wstring MediaFile(const std::wstring& name);
    // SetCallback(hWnd, recorder, this).
    void Listen(HWND hWnd);
    EngineDoubleClient& Engine() { return *engine; }
    std::vector<std::wstring> Log() const { return engine->Log(); }
    void ClearLog() { engine->ClearLog(); }
    // Width and height of the drawing area (control 1026) of a preview window.
    SIZE DrawingArea(HWND hWnd) const;
    // Finds the preview window's three panels into photo, video and crop.
    void FindPanels(HWND hPreview);

    struct Event {
        int nEvent;
        INT_PTR pParam;
        int nParam;
        void* pUserData;
        PV_FILEPOSITION position;  // the record as the host found it, for PV_EVENT_FILELOADED
    };
    std::vector<Event> events;
    // Runs inside the callback after the event is recorded: the test answers as a host would.
    std::function<void(const Event&)> onEvent;

    HWND photo = nullptr;
    HWND video = nullptr;
    HWND crop = nullptr;
    StagingFolder stage;
    ScopedLibrary library;
    PreviewApi api;
    std::unique_ptr<HostWindow> host;
    std::unique_ptr<EngineDoubleClient> engine;

private:
    static int CALLBACK Record(int nEvent, INT_PTR pParam, int nParam, void* pUserData);
};

// The engine double's log lines, for expected call sequences.
std::wstring Quote(const std::wstring& text);
// Only the lines of the named entry points, in their order.
std::vector<std::wstring> Only(const std::vector<std::wstring>& log, std::initializer_list<const wchar_t*> names);
