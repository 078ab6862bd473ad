// The full-screen bar of a preview window created in-process, with the engine double and the
// skin double beside the test program and a scripted mixer behind the video panel. The bar object belongs to the test
// here; the preview window's own bar is reached through full screen.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PreviewFixture.h"
#include "fullscreen/QVCFullScreenBar.h"
#include "testdoubles/skin/SkinDouble.h"
#include "tests/panels/ScriptedMixer.h"

class BarFixture : public PreviewFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new preview window after a test's host destroyed the previous one.
    void ReopenPreview();
    // Loads a file into the preview window; a video plays afterwards.
    void Load(const wchar_t* pszPath, BOOL bThumbnail = FALSE);
    // A bar window for the preview window (or for none), shown at the left of the screen.
    void OpenBar(bool bWithPreview = true);

    HWND Item(int nID) const { return GetDlgItem(bar->m_hWnd, nID); }
    bool Visible(int nID) const { return (GetWindowLongW(Item(nID), GWL_STYLE) & WS_VISIBLE) != 0; }
    bool Enabled(int nID) const { return IsWindowEnabled(Item(nID)) != FALSE; }
    bool Checked(int nID) const { return SendMessageW(Item(nID), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    std::wstring Text(int nID) const;
    // A click as the button reports it to the bar.
    void Click(int nID) const;
    // Engine calls of one entry point, e.g. "SetCurrentFrame(".
    std::vector<std::wstring> EngineCalls(const wchar_t* pszPrefix) const;

    static int CALLBACK HostCallback(int nEvent, INT_PTR pParam, int nParam, void* pUser);

    // Another sound device for the preview windows made from now on.
    void DescribeMixer(const std::function<void(MixerScript&)>& describe);
    // Mixer calls since the last look, e.g. "Set(40, 32768)".
    std::vector<std::wstring> NewMixerCalls();

    std::unique_ptr<QVCFullScreenBar> bar;
    std::unique_ptr<SkinDoubleClient> skin;
    // Speakers with volume 0..65535 at 32768 and a mute control; windows made later see changes.
    MixerScript script;

private:
    std::unique_ptr<ScriptedMixer::Install> m_install;
    size_t m_nMixerCallsSeen = 0;
};
