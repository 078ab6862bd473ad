#include "panels/CWinmmMixerApi.h"

UINT CWinmmMixerApi::GetNumDevs() { return ::mixerGetNumDevs(); }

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
