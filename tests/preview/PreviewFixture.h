// A preview window created in-process as a child of a test host window, with the resource library
// as the resource module and the engine double beside the test program.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostWindow.h"
#include "PreviewTestAccess.h"
#include "ScopedLibrary.h"
#include "StagingFolder.h"
#include "preview/CQVPreviewDlg.h"
#include "testdoubles/engine/EngineDouble.h"

class PreviewFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Recorded host events: (event, pParam) pairs.
    struct Event {
        int nEvent;
        INT_PTR pParam;
    };
    std::vector<Event> events;
    // Called from the callback after recording; tests set it to answer like a host.
    std::function<void(int nEvent, INT_PTR pParam)> onEvent;

    std::vector<std::wstring> EngineLog() const { return engine->Log(); }
    int Id() const { return 1; }
    std::wstring MakeFile(const std::wstring& name);  // an existing file in a temp folder
    const std::wstring& FilesFolder() const { return m_files.Path(); }

    std::unique_ptr<HostWindow> host;
    CQVPreviewDlg* dlg = nullptr;
    std::unique_ptr<EngineDoubleClient> engine;  // made once the window has loaded the double

private:
    static int CALLBACK Callback(int nEvent, INT_PTR pParam, int nParam, void* pUser);
    ScopedLibrary m_resources;
    StagingFolder m_files;
};
