// The system's mixer, straight through winmm.
#pragma once
#include "panels/CMixerApi.h"

// Passes calls to winmm and returns its results as they are, except that GetNumDevs answers 0
// without asking for two seconds after a count of 0. That wait is kept in a static, so it is
// shared between objects.
class CWinmmMixerApi : public CMixerApi {
public:
    UINT GetNumDevs() override;
    MMRESULT Open(HMIXER* phMixer, UINT uMxId, DWORD_PTR dwCallback, DWORD_PTR dwInstance, DWORD fdwOpen) override;
    MMRESULT Close(HMIXER hMixer) override;
    MMRESULT GetDevCaps(HMIXER hMixer, MIXERCAPSW* pCaps) override;
    MMRESULT GetLineInfo(HMIXER hMixer, MIXERLINEW* pLine, DWORD fdwInfo) override;
    MMRESULT GetLineControls(HMIXER hMixer, MIXERLINECONTROLSW* pControls, DWORD fdwControls) override;
    MMRESULT GetControlDetails(HMIXER hMixer, MIXERCONTROLDETAILS* pDetails, DWORD fdwDetails) override;
    MMRESULT SetControlDetails(HMIXER hMixer, MIXERCONTROLDETAILS* pDetails, DWORD fdwDetails) override;
};
