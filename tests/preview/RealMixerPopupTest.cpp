// The volume popup of a preview window against the system's mixer: under Wine, a private sound
// server with a null sink (started by tools/with-null-sink.sh around this program). What the
// popup's slider and mute button set is read back through winmm by the test itself. Without a
// device every case reports itself skipped.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "PanelWindows.h"
#include "PreviewFixture.h"
#include "ResourceIds.h"
#include "panels/CWindowSound.h"
#include "tests/panels/SystemMixer.h"

namespace {

// The server keeps volumes in units of its own: a value written may read back one unit lower.
const double kServerRounding = 1;

void PressKey(HWND hSlider, UINT vk) {
    SendMessageW(hSlider, WM_KEYDOWN, vk, 0);
    SendMessageW(hSlider, WM_KEYUP, vk, 0);
}

class RealMixerPopup : public PreviewFixture {
protected:
    void SetUp() override {
        if (!system.Open()) GTEST_SKIP() << "no mixer device with volume and mute: no sound server could start";
        // What the system holds before the window is made; the panel starts from it.
        ASSERT_TRUE(system.SetVolume(30000));
        ASSERT_TRUE(system.SetMute(1));
        PreviewFixture::SetUp();
        if (HasFatalFailure()) return;
        video = FindPanel(dlg->m_hWnd, kVideoPanelText);
        ASSERT_NE(video, nullptr);
        ASSERT_TRUE(dlg->LoadFile(L"C:\\media\\clip.avi", FALSE));
    }
    HWND OpenPopup() {
        SendMessageW(GetDlgItem(video, IDC_VOLUME), BM_CLICK, 0, 0);
        return FindPopup(kVolumePopupText);
    }

    SystemMixer system;
    HWND video = nullptr;
};

}  // namespace

TEST_F(RealMixerPopup, PanelStartsFromTheSystemsVolumeAndMute) {
    const CWindowSound& sound = dlg->GetSound();
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(video, IDC_VOLUME)));
    EXPECT_EQ(sound.GetVolume(), system.Volume());
    EXPECT_TRUE(sound.IsMute());
    HWND h = OpenPopup();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(SendDlgItemMessageW(video, IDC_VOLUME, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendDlgItemMessageW(h, IDC_MUTE, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendDlgItemMessageW(h, IDC_VOLUME_SLIDER, TBM_GETPOS, 0, 0),
              65535 - static_cast<LRESULT>(system.Volume()));
}

TEST_F(RealMixerPopup, SliderAndMuteButtonReachTheSystemMixer) {
    HWND h = OpenPopup();
    ASSERT_NE(h, nullptr);
    HWND hSlider = GetDlgItem(h, IDC_VOLUME_SLIDER);
    PressKey(hSlider, VK_HOME);
    EXPECT_EQ(system.Volume(), 65535u) << "the top of the slider is the loudest";
    PressKey(hSlider, VK_END);
    EXPECT_EQ(system.Volume(), 0u);
    // A page down from the top: the slider's own step, whatever it is, is what the mixer gets.
    PressKey(hSlider, VK_HOME);
    PressKey(hSlider, VK_NEXT);
    DWORD dwExpected = 65535 - static_cast<DWORD>(SendMessageW(hSlider, TBM_GETPOS, 0, 0));
    ASSERT_LT(dwExpected, 65535u);
    EXPECT_NEAR(system.Volume(), dwExpected, kServerRounding);

    SendDlgItemMessageW(h, IDC_MUTE, BM_CLICK, 0, 0);
    EXPECT_EQ(system.Mute(), 0u) << "muted at start: the first toggle unmutes";
    EXPECT_NEAR(system.Volume(), dwExpected, kServerRounding) << "the volume is written again with the mute";
    SendDlgItemMessageW(h, IDC_MUTE, BM_CLICK, 0, 0);
    EXPECT_EQ(system.Mute(), 1u);
}
