// A mixer device in memory behind the mixer interface. A test describes the device (its lines,
// controls, values and which calls fail) and reads back the calls made, one line each:
//
//   GetNumDevs  Open(0)  GetDevCaps  Close
//   GetLineInfo(4)                 a destination line asked for by component type
//   GetLineControls(4, volume)     the control of that type on the line found (line IDs are types)
//   Get(40)  Set(40, 32768)        a value read or written; control IDs: volume 10 x line type,
//                                  mute 10 x line type + 1 (so the undefined line's volume is 0,
//                                  as the system's own volume control is under Wine)
//   bad ...                        a call whose structure sizes, counts or flags are wrong
#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "panels/CMixerApi.h"

struct MixerScript {
    UINT nDevs = 1;
    MMRESULT openResult = MMSYSERR_NOERROR;
    MMRESULT capsResult = MMSYSERR_NOERROR;
    std::set<DWORD> lines = {MIXERLINE_COMPONENTTYPE_DST_SPEAKERS};
    bool bVolumeControl = true;  // on every line
    bool bMuteControl = true;
    DWORD dwVolumeMin = 0;
    DWORD dwVolumeMax = 65535;
    DWORD dwVolume = 0;
    DWORD dwMute = 0;
    MMRESULT getResult = MMSYSERR_NOERROR;
    MMRESULT setResult = MMSYSERR_NOERROR;
    HWND hNotify = nullptr;  // the window given to Open
    // Runs inside every write, after it is recorded: what else happens while the mixer is busy.
    std::function<void()> onSet;
    std::vector<std::wstring> calls;

    static DWORD VolumeID(DWORD dwLine) { return 10 * dwLine; }
    static DWORD MuteID(DWORD dwLine) { return 10 * dwLine + 1; }
};

class ScriptedMixer : public CMixerApi {
public:
    explicit ScriptedMixer(MixerScript& script) : m_script(script) {}

    UINT GetNumDevs() override;
    MMRESULT Open(HMIXER* phMixer, UINT uMxId, DWORD_PTR dwCallback, DWORD_PTR dwInstance, DWORD fdwOpen) override;
    MMRESULT Close(HMIXER hMixer) override;
    MMRESULT GetDevCaps(HMIXER hMixer, MIXERCAPSW* pCaps) override;
    MMRESULT GetLineInfo(HMIXER hMixer, MIXERLINEW* pLine, DWORD fdwInfo) override;
    MMRESULT GetLineControls(HMIXER hMixer, MIXERLINECONTROLSW* pControls, DWORD fdwControls) override;
    MMRESULT GetControlDetails(HMIXER hMixer, MIXERCONTROLDETAILS* pDetails, DWORD fdwDetails) override;
    MMRESULT SetControlDetails(HMIXER hMixer, MIXERCONTROLDETAILS* pDetails, DWORD fdwDetails) override;

    // While a test holds one, every panel made gets a scripted mixer of that script.
    class Install {
    public:
        explicit Install(MixerScript& script);
        ~Install();
        Install(const Install&) = delete;
        Install& operator=(const Install&) = delete;
    };

private:
    MMRESULT Bad(const wchar_t* pszWhat);
    bool IsOurs(HMIXER hMixer) const;
    bool IsValueCall(const MIXERCONTROLDETAILS* pDetails) const;
    DWORD* ValueOf(DWORD dwControlID);

    MixerScript& m_script;
};
