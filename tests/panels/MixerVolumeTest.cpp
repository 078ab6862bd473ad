// The video panel's mixer connection against a scripted mixer: the output-line search, the
// control look-ups, reading and writing values, and every way the system's mixer can fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostWindow.h"
#include "ScriptedMixer.h"
#include "panels/CMixerVolume.h"

namespace {

using Calls = std::vector<std::wstring>;

// The numbers matter: they appear in the recorded calls and, times ten, in the control IDs.
const DWORD kSpeakers = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;      // 4
const DWORD kHeadphones = MIXERLINE_COMPONENTTYPE_DST_HEADPHONES;  // 5
const DWORD kDigital = MIXERLINE_COMPONENTTYPE_DST_DIGITAL;        // 1
const DWORD kWaveIn = MIXERLINE_COMPONENTTYPE_DST_WAVEIN;          // 7

// Gives each test a scripted device, a window and a panel made on first use. A test therefore
// describes the device in script first and calls Init() or Mixer() afterwards.
class MixerVolumeTest : public ::testing::Test {
protected:
    CMixerVolume& Mixer() {
        if (!m_pMixer) m_pMixer.reset(new CMixerVolume(std::unique_ptr<CMixerApi>(new ScriptedMixer(script))));
        return *m_pMixer;
    }
    BOOL Init() { return Mixer().Init(Window()); }
    HWND Window() const { return m_window.Get(); }
    // A fresh device and no panel yet.
    void Restart() {
        // The old panel must go before the script is replaced: its destructor may record a Close,
        // which would otherwise land in the new script's calls.
        m_pMixer.reset();
        script = MixerScript();
        // The new script has no calls, so an old count would put NewCalls() past the end of the
        // vector.
        m_nSeen = 0;
    }
    // The calls after the ones already seen.
    Calls NewCalls() {
        Calls fresh(script.calls.begin() + static_cast<std::ptrdiff_t>(m_nSeen), script.calls.end());
        m_nSeen = script.calls.size();
        return fresh;
    }

    // Declared before m_pMixer and so destroyed after it: the scripted mixer holds a reference to
    // this and still records the panel's Close.
    MixerScript script;
    std::unique_ptr<CMixerVolume> m_pMixer;

private:
    // The scripted Open rejects a callback that is not a live window, so a real one is needed.
    HostWindow m_window{100, 100, false};
    // How many entries of script.calls NewCalls() has already handed out.
    size_t m_nSeen = 0;
};

}  // namespace

TEST_F(MixerVolumeTest, OutputLineIsSpeakersThenHeadphonesThenDigitalThenTheLowestDestination) {
    struct Case {
        const char* name;
        std::set<DWORD> lines;
        DWORD dwWinner;
    } cases[] = {
        {"all three", {kSpeakers, kHeadphones, kDigital}, kSpeakers},
        {"speakers among others", {0, 2, kSpeakers, kWaveIn}, kSpeakers},
        {"headphones and digital", {kHeadphones, kDigital}, kHeadphones},
        {"headphones and the lowest types", {0, 2, kHeadphones}, kHeadphones},
        {"digital and undefined", {kDigital, 0}, kDigital},
        {"lowest of the rest", {kWaveIn, 3, 6}, 3},
        {"undefined only", {0}, 0},
        {"wave-in only", {kWaveIn}, kWaveIn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        script.lines = c.lines;
        ASSERT_TRUE(Init());
        // The control IDs say which line the controls came from.
        EXPECT_EQ(script.calls.back(), L"Get(" + std::to_wstring(MixerScript::MuteID(c.dwWinner)) + L")");
        DWORD dwVolume = 0;
        ASSERT_TRUE(Mixer().GetVolume(&dwVolume));
        EXPECT_EQ(script.calls.back(), L"Get(" + std::to_wstring(MixerScript::VolumeID(c.dwWinner)) + L")");
    }
}

TEST_F(MixerVolumeTest, EachFindAsksForTheLineAfreshInItsOrder) {
    script.lines = {kWaveIn};
    Mixer().OpenMixer(Window());
    // Drops the calls made by opening, so the comparisons below see the searches alone.
    NewCalls();
    ASSERT_TRUE(Mixer().FindVolumeControl());
    const Calls kSearch = {L"GetLineInfo(4)", L"GetLineInfo(5)", L"GetLineInfo(1)", L"GetLineInfo(0)",
                           L"GetLineInfo(1)", L"GetLineInfo(2)", L"GetLineInfo(3)", L"GetLineInfo(4)",
                           L"GetLineInfo(5)", L"GetLineInfo(6)", L"GetLineInfo(7)"};
    Calls expected = kSearch;
    expected.push_back(L"GetLineControls(7, volume)");
    EXPECT_EQ(NewCalls(), expected);
    // The second look-up must repeat the entire search: a line remembered from the volume look-up
    // would leave only the last call.
    ASSERT_TRUE(Mixer().FindMuteControl());
    expected = kSearch;
    expected.push_back(L"GetLineControls(7, mute)");
    EXPECT_EQ(NewCalls(), expected);
}

TEST_F(MixerVolumeTest, InitOpensDeviceZeroFindsBothControlsAndTakesTheirValues) {
    script.dwVolume = 40000;
    script.dwMute = 1;
    ASSERT_TRUE(Init());
    EXPECT_EQ(NewCalls(),
              (Calls{L"GetNumDevs", L"Open(0)", L"GetDevCaps", L"GetLineInfo(4)", L"GetLineControls(4, volume)",
                     L"Get(40)", L"GetLineInfo(4)", L"GetLineControls(4, mute)", L"Get(41)"}));
    EXPECT_EQ(Mixer().GetMixerDevs(), 1u);
    EXPECT_EQ(Mixer().Range().FromSlider(0), 0u);
    EXPECT_EQ(Mixer().Range().FromSlider(VolumeRange::kSliderMax), 65535u);
    EXPECT_EQ(Mixer().GetStoredVolume(), 40000u);
    EXPECT_TRUE(Mixer().IsMute());
}

TEST_F(MixerVolumeTest, NothingToOfferAndNothingSentWhenTheMixerFailsOrLacksControls) {
    struct Case {
        const char* name;
        void (*describe)(MixerScript&);
        // Init's result is independent of whether the device is open: a failed open gives TRUE
        // with the mixer closed, while a missing mute control gives FALSE with it open.
        BOOL bOffered;  // the volume button stays enabled
        BOOL bOpen;
        bool bVolume, bMute;  // the control was found
        DWORD dwMax;
    } cases[] = {
        {"no device", [](MixerScript& s) { s.nDevs = 0; }, FALSE, FALSE, false, false, 0},
        {"open fails", [](MixerScript& s) { s.openResult = MMSYSERR_ALLOCATED; }, TRUE, FALSE, false, false, 0},
        {"caps fail", [](MixerScript& s) { s.capsResult = MMSYSERR_ERROR; }, TRUE, TRUE, false, false, 0},
        {"no output line", [](MixerScript& s) { s.lines.clear(); }, FALSE, TRUE, false, false, 0},
        {"no controls", [](MixerScript& s) { s.bVolumeControl = s.bMuteControl = false; }, FALSE, TRUE, false, false,
         0},
        {"mute without volume", [](MixerScript& s) { s.bVolumeControl = false; }, TRUE, TRUE, false, true, 0},
        {"volume without mute", [](MixerScript& s) { s.bMuteControl = false; }, FALSE, TRUE, true, false, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Differs from the stored volume's 0, so a value that was really read can be told from one
        // never set.
        script.dwVolume = 500;
        c.describe(script);
        EXPECT_EQ(Init(), c.bOffered);
        EXPECT_EQ(Mixer().IsOpen(), c.bOpen);
        // Without a volume control the range stays 0..0, so even the slider's top end gives 0.
        EXPECT_EQ(Mixer().Range().FromSlider(VolumeRange::kSliderMax), c.dwMax);
        EXPECT_EQ(Mixer().GetStoredVolume(), c.bVolume ? 500u : 0u);
        EXPECT_EQ(Mixer().Range().Clamp(300), c.dwMax ? 300u : 0u) << "a range of 0..0 clamps everything to 0";
        EXPECT_FALSE(Mixer().IsMute());
        NewCalls();

        // Only a control that was found is read or written.
        DWORD dwValue = 77;
        EXPECT_EQ(Mixer().GetVolume(&dwValue), c.bVolume);
        EXPECT_EQ(Mixer().SetVolume(300), c.bVolume);
        EXPECT_EQ(Mixer().GetMute(&dwValue), c.bMute);
        EXPECT_EQ(Mixer().SetMute(1), c.bMute);
        // No row finds both controls, so these assignments never overwrite each other. A row with
        // both would have to append the four calls in order.
        Calls expected;
        if (c.bVolume) expected = {L"Get(40)", L"Set(40, 300)"};
        if (c.bMute) expected = {L"Get(41)", L"Set(41, 1)"};
        EXPECT_EQ(NewCalls(), expected);
        // Destroying the panel closes whatever was opened, including the device whose capabilities
        // could not be read.
        m_pMixer.reset();
        EXPECT_EQ(NewCalls(), c.bOpen ? Calls{L"Close"} : Calls{}) << "closed with the panel";
    }
}

TEST_F(MixerVolumeTest, FailedReadsAndWritesLeaveTheStateAlone) {
    script.dwVolume = 1234;
    // Set before Init, so the controls are found but their first reads fail. Init still succeeds,
    // and the stored volume stays 0 instead of taking 1234.
    script.getResult = MMSYSERR_ERROR;
    EXPECT_TRUE(Init());
    EXPECT_EQ(Mixer().GetStoredVolume(), 0u);
    EXPECT_FALSE(Mixer().IsMute());
    // A marker value: a failed read must leave the caller's variable as it was.
    DWORD dwValue = 99;
    EXPECT_FALSE(Mixer().GetVolume(&dwValue));
    EXPECT_EQ(dwValue, 99u);
    script.setResult = MMSYSERR_ERROR;
    EXPECT_FALSE(Mixer().SetVolume(5));
    EXPECT_EQ(script.dwVolume, 1234u);
}

TEST_F(MixerVolumeTest, ToggleWritesTheMuteThenTheUnchangedVolume) {
    script.dwVolume = 40000;
    ASSERT_TRUE(Init());
    // Differs from the device's 40000, so the Set(40, 20000) below shows that the toggle sends the
    // stored volume and not the device's.
    Mixer().SetStoredVolume(20000);  // as the popup's slider leaves it
    NewCalls();
    Mixer().ToggleMute();
    EXPECT_TRUE(Mixer().IsMute());
    EXPECT_EQ(NewCalls(), (Calls{L"Set(41, 1)", L"Set(40, 20000)"}));
    Mixer().ToggleMute();
    EXPECT_FALSE(Mixer().IsMute());
    EXPECT_EQ(NewCalls(), (Calls{L"Set(41, 0)", L"Set(40, 20000)"}));
    EXPECT_EQ(script.dwMute, 0u);
}

// The toggle has to start from the mute read by Init. A panel that assumed sound was on would
// write 1 first and leave the device muted.
TEST_F(MixerVolumeTest, MutedAtStartTheFirstToggleUnmutes) {
    script.dwMute = 1;
    ASSERT_TRUE(Init());
    ASSERT_TRUE(Mixer().IsMute());
    Mixer().ToggleMute();
    EXPECT_FALSE(Mixer().IsMute());
    EXPECT_EQ(script.dwMute, 0u);
}

// As a signed number 0xFFFFFF00 is -256, below the minimum of 1000, so signed comparison would
// clamp 5000 wrongly.
TEST_F(MixerVolumeTest, ClampsToTheControlsBoundsAsUnsignedNumbers) {
    script.dwVolumeMin = 1000;
    script.dwVolumeMax = 0xFFFFFF00;
    ASSERT_TRUE(Init());
    struct Case {
        UINT nIn;
        DWORD dwOut;
    } cases[] = {
        {0, 1000}, {999, 1000}, {1000, 1000}, {5000, 5000}, {0xFFFFFF00, 0xFFFFFF00}, {0xFFFFFFFF, 0xFFFFFF00}};
    for (const Case& c : cases) EXPECT_EQ(Mixer().Range().Clamp(c.nIn), c.dwOut) << c.nIn;
}

// Whatever bounds the volume control reports, the sliders' fixed scale spans them: its ends give the
// bounds, its middle the middle of the range, and values outside the range are clamped to it.
TEST_F(MixerVolumeTest, AnyRangeTheControlReportsSpansTheSlidersScale) {
    // Half of the 0..65535 scale, rounded up. For 0..1 it gives 32768 / 65535, just over one half,
    // which rounds to 1 and so to 100 percent.
    const int kMiddle = 32768;
    struct Case {
        const char* name;
        DWORD dwMin, dwMax;
        // The rows expect bounds in unsigned order to be taken as they are. Bounds out of that
        // order are read as signed if this puts them in order, as with INT_MIN..INT_MAX, and are
        // otherwise swapped, as with 65535..0. In the signed row the middle is 0x80000000 +
        // 0x80008000, which wraps to 0x8000.
        DWORD dwLow, dwHigh, dwMiddle;  // what the slider's ends and middle give
        int nMiddlePercent;
        DWORD dwClampOfZero, dwClampOfAllOnes;
    } cases[] = {
        {"0..0xFFFFFFFF", 0, 0xFFFFFFFF, 0, 0xFFFFFFFF, 0x80008000, 50, 0, 0xFFFFFFFF},
        {"INT_MIN..INT_MAX", 0x80000000, 0x7FFFFFFF, 0x80000000, 0x7FFFFFFF, 0x8000, 50, 0, 0xFFFFFFFF},
        {"65535..0, reversed", 65535, 0, 0, 65535, 32768, 50, 0, 65535},
        {"0..0", 0, 0, 0, 0, 0, 0, 0, 0},
        {"0..1", 0, 1, 0, 1, 1, 100, 0, 1},
        {"1000..1010", 1000, 1010, 1000, 1010, 1005, 50, 1000, 1010},
        {"0..65535, the usual", 0, 65535, 0, 65535, 32768, 50, 0, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        script.dwVolumeMin = c.dwMin;
        script.dwVolumeMax = c.dwMax;
        ASSERT_TRUE(Init());
        const VolumeRange& range = Mixer().Range();
        EXPECT_EQ(range.FromSlider(0), c.dwLow);
        EXPECT_EQ(range.FromSlider(VolumeRange::kSliderMax), c.dwHigh);
        EXPECT_EQ(range.FromSlider(kMiddle), c.dwMiddle);
        EXPECT_EQ(range.FromSlider(-5), c.dwLow) << "a position off the scale is kept on it";
        EXPECT_EQ(range.FromSlider(VolumeRange::kSliderMax + 5), c.dwHigh);
        EXPECT_EQ(range.ToSlider(c.dwLow), 0);
        // A range of one value has no width to divide by, so position and percentage are both
        // expected to be 0.
        EXPECT_EQ(range.ToSlider(c.dwHigh), c.dwLow == c.dwHigh ? 0 : VolumeRange::kSliderMax);
        EXPECT_EQ(range.Percent(c.dwMiddle), c.nMiddlePercent);
        EXPECT_EQ(range.Percent(c.dwHigh), c.dwLow == c.dwHigh ? 0 : 100);
        EXPECT_EQ(range.Clamp(0), c.dwClampOfZero);
        EXPECT_EQ(range.Clamp(0xFFFFFFFF), c.dwClampOfAllOnes);
    }
}

// A range with no more values than the scale has steps gets every value back from the slider, so
// that the popup shows the volume it was left at.
TEST_F(MixerVolumeTest, EveryValueOfANarrowRangeComesBackFromTheSlider) {
    // 65535 is the limit case, with one slider step for each value. The minimum of 7 makes an
    // offset lost in either direction show up.
    for (DWORD dwMax : {1u, 10u, 100u, 65535u}) {
        Restart();
        script.dwVolumeMin = 7;
        script.dwVolumeMax = 7 + dwMax;
        ASSERT_TRUE(Init());
        // ASSERT stops at the first mismatch; EXPECT could report up to 65536 of them.
        for (DWORD dwValue = 7; dwValue <= 7 + dwMax; ++dwValue)
            ASSERT_EQ(Mixer().Range().FromSlider(Mixer().Range().ToSlider(dwValue)), dwValue) << dwMax;
    }
}

TEST_F(MixerVolumeTest, WithoutAMixerInterfaceThereIsNoDevice) {
    // The braces matter: with parentheses this line would declare a function.
    CMixerVolume mixer{std::unique_ptr<CMixerApi>()};
    // As with a device that fails to open, the result is TRUE although nothing is open, so
    // IsOpen() has to be asked separately.
    EXPECT_TRUE(mixer.OpenMixer(nullptr));
    EXPECT_FALSE(mixer.IsOpen());
    EXPECT_FALSE(mixer.FindMuteControl());
    EXPECT_FALSE(mixer.SetVolume(1));
}
