#include "panels/CWinmmMixerApi.h"

namespace {
// Wine enumerates the audio endpoints again on every count while it has found none (3 to 6 ms, as
// long as building the rest of a video panel): a host opening windows in a row asks once, and a
// device that comes later is seen after this long.
const ULONGLONG kNoDeviceKeptMs = 2000;
}  // namespace

UINT CWinmmMixerApi::GetNumDevs() {
    static ULONGLONG s_ullNoDeviceUntil = 0;
    ULONGLONG ullNow = ::GetTickCount64();
    if (ullNow < s_ullNoDeviceUntil) return 0;
    UINT nDevs = ::mixerGetNumDevs();
    s_ullNoDeviceUntil = nDevs == 0 ? ullNow + kNoDeviceKeptMs : 0;
    return nDevs;
}

MMRESULT CWinmmMixerApi::Open(HMIXER* phMixer, UINT uMxId, DWORD_PTR dwCallback, DWORD_PTR dwInstance, DWORD fdwOpen) {
    return ::mixerOpen(phMixer, uMxId, dwCallback, dwInstance, fdwOpen);
}

MMRESULT CWinmmMixerApi::Close(HMIXER hMixer) { return ::mixerClose(hMixer); }

MMRESULT CWinmmMixerApi::GetDevCaps(HMIXER hMixer, MIXERCAPSW* pCaps) {
    return ::mixerGetDevCapsW(reinterpret_cast<UINT_PTR>(hMixer), pCaps, sizeof(MIXERCAPSW));
}

MMRESULT CWinmmMixerApi::GetLineInfo(HMIXER hMixer, MIXERLINEW* pLine, DWORD fdwInfo) {
    return ::mixerGetLineInfoW(reinterpret_cast<HMIXEROBJ>(hMixer), pLine, fdwInfo);
}

MMRESULT CWinmmMixerApi::GetLineControls(HMIXER hMixer, MIXERLINECONTROLSW* pControls, DWORD fdwControls) {
    return ::mixerGetLineControlsW(reinterpret_cast<HMIXEROBJ>(hMixer), pControls, fdwControls);
}

MMRESULT CWinmmMixerApi::GetControlDetails(HMIXER hMixer, MIXERCONTROLDETAILS* pDetails, DWORD fdwDetails) {
    return ::mixerGetControlDetailsW(reinterpret_cast<HMIXEROBJ>(hMixer), pDetails, fdwDetails);
}

MMRESULT CWinmmMixerApi::SetControlDetails(HMIXER hMixer, MIXERCONTROLDETAILS* pDetails, DWORD fdwDetails) {
    return ::mixerSetControlDetails(reinterpret_cast<HMIXEROBJ>(hMixer), pDetails, fdwDetails);
}
