// The working stand-in engine in a test window, driven through the binding as the preview window
// drives it: its drawing window of the given size, shown, reporting to a recorder.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "DrainRecorder.h"
#include "StagingFolder.h"
#include "TestWindow.h"
#include "engine/QVPVViewEngWp.h"

class StandinEngineFixture : public testing::Test {
protected:
    StandinEngineFixture(int cx, int cy) : m_viewCx(cx), m_viewCy(cy) {}

    void SetUp() override {
        REQUIRE_WINDOW(m_parent);
        ASSERT_TRUE(m_engine.Load(m_parent.Get(), 0x00222222)) << "stand-in engine not staged beside the test";
        m_hView = GetWindow(m_parent.Get(), GW_CHILD);
        ASSERT_NE(m_hView, nullptr);
        m_engine.SetWndPos(0, 0, m_viewCx, m_viewCy);
        m_engine.ShowWnd(1);
        ShowWindow(m_parent.Get(), SW_SHOWNA);
        m_engine.PutMessageDrain(m_drain.Get());
    }

    int Load(const std::wstring& path) { return m_engine.LoadFile(CString(path.c_str())); }

    const int m_viewCx, m_viewCy;
    TestWindow m_parent;
    DrainRecorder m_drain;
    QVPVViewEngWp m_engine;
    HWND m_hView = nullptr;
    StagingFolder m_folder;
};
