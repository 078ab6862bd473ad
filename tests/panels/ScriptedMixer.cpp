/*
 * Plays a mixer device from a MixerScript: calls are recorded in the script, then answered from
 * its lines, controls, values and result codes. A call with a wrong handle, size, count or flag is
 * recorded as bad and gets MMSYSERR_INVALPARAM. The script is held by reference, so it must
 * outlive the mixer, and a test's changes to it take effect at the next call. Install makes
 * CMixerApi's maker produce such mixers, passing the script through a global pointer.
 */
#include "ScriptedMixer.h"

#include <string>

namespace {
// Only compared, never dereferenced; it just has to be a non-null value that IsOurs can recognise.
HMIXER const kHandle = reinterpret_cast<HMIXER>(0x4D49);
// The maker takes no arguments, so the script reaches it through this pointer. There is one slot:
// a nested Install replaces the outer script, and its end clears both.
MixerScript* g_pInstalled = nullptr;

std::unique_ptr<CMixerApi> MakeInstalled() { return std::unique_ptr<CMixerApi>(new ScriptedMixer(*g_pInstalled)); }
}  // namespace

ScriptedMixer::Install::Install(MixerScript& script) {
    // Set before the maker is registered, and cleared after it is removed, so MakeInstalled never
    // finds it null.
    g_pInstalled = &script;
    CMixerApi::SetMaker(&MakeInstalled);
}

ScriptedMixer::Install::~Install() {
    CMixerApi::SetMaker(nullptr);
    g_pInstalled = nullptr;
}

MMRESULT ScriptedMixer::Bad(const wchar_t* pszWhat) {
    m_script.calls.push_back(std::wstring(L"bad ") + pszWhat);
    return MMSYSERR_INVALPARAM;
}

bool ScriptedMixer::IsOurs(HMIXER hMixer) const { return hMixer == kHandle; }

UINT ScriptedMixer::GetNumDevs() {
    m_script.calls.push_back(L"GetNumDevs");
    return m_script.nDevs;
}

// Recorded before the checks, so a malformed open leaves two entries, Open(0) and bad Open. On
// failure *phMixer is not written.
MMRESULT ScriptedMixer::Open(HMIXER* phMixer, UINT uMxId, DWORD_PTR dwCallback, DWORD_PTR, DWORD fdwOpen) {
    m_script.calls.push_back(L"Open(" + std::to_wstring(uMxId) + L")");
    if (fdwOpen != CALLBACK_WINDOW || !::IsWindow(reinterpret_cast<HWND>(dwCallback))) return Bad(L"Open");
    // Kept even when openResult makes the open fail.
    m_script.hNotify = reinterpret_cast<HWND>(dwCallback);
    if (m_script.openResult != MMSYSERR_NOERROR) return m_script.openResult;
    *phMixer = kHandle;
    return MMSYSERR_NOERROR;
}

MMRESULT ScriptedMixer::Close(HMIXER hMixer) {
    if (!IsOurs(hMixer)) return Bad(L"Close");
    m_script.calls.push_back(L"Close");
    return MMSYSERR_NOERROR;
}

// Leaves the capabilities structure unfilled, even on success.
MMRESULT ScriptedMixer::GetDevCaps(HMIXER hMixer, MIXERCAPSW*) {
    if (!IsOurs(hMixer)) return Bad(L"GetDevCaps");
    m_script.calls.push_back(L"GetDevCaps");
    return m_script.capsResult;
}

MMRESULT ScriptedMixer::GetLineInfo(HMIXER hMixer, MIXERLINEW* pLine, DWORD fdwInfo) {
    if (!IsOurs(hMixer) || pLine->cbStruct != sizeof(MIXERLINEW) ||
        fdwInfo != (MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE))
        return Bad(L"GetLineInfo");
    DWORD dwType = pLine->dwComponentType;
    m_script.calls.push_back(L"GetLineInfo(" + std::to_wstring(dwType) + L")");
    if (!m_script.lines.count(dwType)) return MIXERR_INVALLINE;
    // Using the type as line ID lets GetLineControls look the line up in the same set.
    pLine->dwLineID = dwType;
    pLine->cControls = (m_script.bVolumeControl ? 1 : 0) + (m_script.bMuteControl ? 1 : 0);
    return MMSYSERR_NOERROR;
}

MMRESULT ScriptedMixer::GetLineControls(HMIXER hMixer, MIXERLINECONTROLSW* pControls, DWORD fdwControls) {
    // Accepts only a request for a single control by type, with room for exactly one
    // MIXERCONTROLW.
    if (!IsOurs(hMixer) || pControls->cbStruct != sizeof(MIXERLINECONTROLSW) || pControls->cControls != 1 ||
        pControls->cbmxctrl != sizeof(MIXERCONTROLW) || !pControls->pamxctrl ||
        fdwControls != (MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE))
        return Bad(L"GetLineControls");
    DWORD dwLine = pControls->dwLineID;
    bool bVolume = pControls->dwControlType == MIXERCONTROL_CONTROLTYPE_VOLUME;
    bool bMute = pControls->dwControlType == MIXERCONTROL_CONTROLTYPE_MUTE;
    m_script.calls.push_back(L"GetLineControls(" + std::to_wstring(dwLine) + L", " +
                             (bVolume ? L"volume"
                              : bMute ? L"mute"
                                      : L"other") +
                             L")");
    if (!m_script.lines.count(dwLine)) return MIXERR_INVALLINE;
    MIXERCONTROLW& control = *pControls->pamxctrl;
    if (bVolume && m_script.bVolumeControl) {
        control.dwControlID = MixerScript::VolumeID(dwLine);
        control.Bounds.dwMinimum = m_script.dwVolumeMin;
        control.Bounds.dwMaximum = m_script.dwVolumeMax;
        return MMSYSERR_NOERROR;
    }
    if (bMute && m_script.bMuteControl) {
        control.dwControlID = MixerScript::MuteID(dwLine);
        // Mute is a switch, so its bounds are fixed, unlike the volume's.
        control.Bounds.dwMinimum = 0;
        control.Bounds.dwMaximum = 1;
        return MMSYSERR_NOERROR;
    }
    return MIXERR_INVALCONTROL;
}

// One channel means a single value applied to all channels of the line.
bool ScriptedMixer::IsValueCall(const MIXERCONTROLDETAILS* pDetails) const {
    return pDetails->cbStruct == sizeof(MIXERCONTROLDETAILS) && pDetails->cChannels == 1 &&
           pDetails->cMultipleItems == 0 && pDetails->cbDetails == sizeof(MIXERCONTROLDETAILS_UNSIGNED) &&
           pDetails->paDetails;
}

DWORD* ScriptedMixer::ValueOf(DWORD dwControlID) {
    for (DWORD dwLine : m_script.lines) {
        if (m_script.bVolumeControl && dwControlID == MixerScript::VolumeID(dwLine)) return &m_script.dwVolume;
        if (m_script.bMuteControl && dwControlID == MixerScript::MuteID(dwLine)) return &m_script.dwMute;
    }
    return nullptr;
}

MMRESULT ScriptedMixer::GetControlDetails(HMIXER hMixer, MIXERCONTROLDETAILS* pDetails, DWORD fdwDetails) {
    if (!IsOurs(hMixer) || !IsValueCall(pDetails) ||
        fdwDetails != (MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE))
        return Bad(L"GetControlDetails");
    m_script.calls.push_back(L"Get(" + std::to_wstring(pDetails->dwControlID) + L")");
    DWORD* pValue = ValueOf(pDetails->dwControlID);
    if (!pValue) return MIXERR_INVALCONTROL;
    // Checked after the ID, so an unknown control reports MIXERR_INVALCONTROL whatever getResult
    // says. A failed read leaves the caller's value untouched.
    if (m_script.getResult != MMSYSERR_NOERROR) return m_script.getResult;
    static_cast<MIXERCONTROLDETAILS_UNSIGNED*>(pDetails->paDetails)->dwValue = *pValue;
    return MMSYSERR_NOERROR;
}

MMRESULT ScriptedMixer::SetControlDetails(HMIXER hMixer, MIXERCONTROLDETAILS* pDetails, DWORD fdwDetails) {
    if (!IsOurs(hMixer) || !IsValueCall(pDetails) ||
        fdwDetails != (MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE))
        return Bad(L"SetControlDetails");
    DWORD dwValue = static_cast<MIXERCONTROLDETAILS_UNSIGNED*>(pDetails->paDetails)->dwValue;
    m_script.calls.push_back(L"Set(" + std::to_wstring(pDetails->dwControlID) + L", " + std::to_wstring(dwValue) +
                             L")");
    // Runs before the value is stored, so the callback still sees the old one, and a write it
    // makes to the same control is overwritten below. The control is looked up afterwards, so
    // lines or controls it removes make this write fail.
    if (m_script.onSet) m_script.onSet();
    DWORD* pValue = ValueOf(pDetails->dwControlID);
    if (!pValue) return MIXERR_INVALCONTROL;
    if (m_script.setResult != MMSYSERR_NOERROR) return m_script.setResult;
    *pValue = dwValue;
    return MMSYSERR_NOERROR;
}
