// The system's own mixer: under Wine, a private sound server with a null sink (started by
// tools/with-null-sink.sh around this program) gives mixer device 0 with a speakers line, a volume
// control 0..65535 and a mute control. Values are checked through winmm by the test itself.
// Without a device every case reports itself skipped.
#include <gtest/gtest.h>

#include "HostWindow.h"
#include "SystemMixer.h"
#include "panels/CMixerVolume.h"

namespace {

// The server keeps volumes in units of its own: a value written may read back one unit lower
// (30000 gives 29999).
const double kServerRounding = 1;

class RealMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!system.Open()) GTEST_SKIP() << "no mixer device with volume and mute: no sound server could start";
    }
    SystemMixer system;
    HostWindow window{100, 100, false};
};

}  // namespace

TEST_F(RealMixerTest, PanelMixerStartsFromTheSystemsVolumeAndMute) {
    struct Case {
        DWORD dwVolume, dwMute;
    } cases[] = {{30000, 1}, {65535, 0}, {0, 1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(system.SetVolume(c.dwVolume));
        ASSERT_TRUE(system.SetMute(c.dwMute));
        CMixerVolume mixer;
        ASSERT_TRUE(mixer.Init(window.Get()));
        EXPECT_EQ(mixer.GetStoredVolume(), system.Volume());
        EXPECT_NEAR(mixer.GetStoredVolume(), c.dwVolume, kServerRounding);
        EXPECT_EQ(mixer.IsMute(), static_cast<BOOL>(c.dwMute));
        // 0..65535: the sliders' own scale.
        EXPECT_EQ(mixer.Range().FromSlider(0), 0u);
        EXPECT_EQ(mixer.Range().FromSlider(VolumeRange::kSliderMax), 65535u);
        EXPECT_EQ(mixer.Range().ToSlider(30000), 30000);
    }
}

TEST_F(RealMixerTest, VolumeAndMuteWrittenByThePanelReachTheSystemMixer) {
    ASSERT_TRUE(system.SetVolume(50000));
    ASSERT_TRUE(system.SetMute(0));
    CMixerVolume mixer;
    ASSERT_TRUE(mixer.Init(window.Get()));
    ASSERT_TRUE(mixer.SetVolume(12345));
    EXPECT_NEAR(system.Volume(), 12345u, kServerRounding);
    mixer.SetStoredVolume(20000);
    mixer.ToggleMute();
    EXPECT_EQ(system.Mute(), 1u);
    EXPECT_NEAR(system.Volume(), 20000u, kServerRounding) << "the stored volume is written again after the mute";
    mixer.ToggleMute();
    EXPECT_EQ(system.Mute(), 0u);
}
