/*
 * Finds the volume and mute controls on an output line of mixer device 0 and reads and sets them
 * through CMixerApi. Init runs the chain: OpenMixer clears earlier results and opens the device,
 * then FindVolumeControl and FindMuteControl each go through FindControl and store an ID and a
 * found flag. The getters and setters work from those, so they fail until the matching search has
 * succeeded. ToggleMute relies on m_bMute and m_dwVolume, which Init fills when the device can be
 * read.
 */
#include "panels/CMixerVolume.h"

namespace {

// Speakers, then headphones, then digital; failing all three, any destination from the lowest type.
const DWORD kPreferredLines[] = {MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERLINE_COMPONENTTYPE_DST_HEADPHONES,
                                 MIXERLINE_COMPONENTTYPE_DST_DIGITAL};
const DWORD kFirstDestination = MIXERLINE_COMPONENTTYPE_DST_UNDEFINED;
const DWORD kLastDestination = MIXERLINE_COMPONENTTYPE_DST_WAVEIN;

const DWORD kLineInfoFlags = MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE;
const DWORD kControlFlags = MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE;
const DWORD kGetValueFlags = MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE;
const DWORD kSetValueFlags = MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE;

// One unsigned value for all channels.
MIXERCONTROLDETAILS ValueDetails(DWORD dwControlID, MIXERCONTROLDETAILS_UNSIGNED* pValue) {
    MIXERCONTROLDETAILS details = {};
    details.cbStruct = sizeof details;
    details.dwControlID = dwControlID;
    details.cChannels = 1;
    details.cMultipleItems = 0;
    details.cbDetails = sizeof *pValue;
    // The structure holds only the address, so the caller's value must outlive the mixer call that
    // uses it.
    details.paDetails = pValue;
    return details;
}

}  // namespace

CMixerVolume::CMixerVolume() : CMixerVolume(CMixerApi::Create()) {}

CMixerVolume::CMixerVolume(std::unique_ptr<CMixerApi> pApi) : m_pApi(std::move(pApi)) {}

BOOL CMixerVolume::Init(HWND hNotify) {
    if (!OpenMixer(hNotify)) return TRUE;
    DWORD dwValue = 0;
    if (FindVolumeControl() && GetVolume(&dwValue)) m_dwVolume = dwValue;
    if (!FindMuteControl()) return FALSE;
    if (GetMute(&dwValue)) m_bMute = dwValue != 0;
    return TRUE;
}

BOOL CMixerVolume::OpenMixer(HWND hNotify) {
    // A null m_pApi counts as no devices, which ends the method before Open would use it.
    m_nMixerDevs = m_pApi ? m_pApi->GetNumDevs() : 0;
    m_hMixer.Reset();
    m_range = VolumeRange();
    // Cleared ahead of the early returns below: an ID is valid only for the device it came from,
    // so a repeated Init must not leave old ones marked as found.
    m_dwVolumeControlID = m_dwMuteControlID = 0;
    m_bVolumeFound = m_bMuteFound = FALSE;
    if (m_nMixerDevs == 0) return TRUE;
    HMIXER hMixer = nullptr;
    // Device 0; the notifications go to the panel, which does not act on them.
    if (m_pApi->Open(&hMixer, 0, reinterpret_cast<DWORD_PTR>(hNotify), 0, CALLBACK_WINDOW) != MMSYSERR_NOERROR)
        return FALSE;
    m_hMixer.Reset(m_pApi.get(), hMixer);
    MIXERCAPSW caps = {};
    return m_pApi->GetDevCaps(hMixer, &caps) == MMSYSERR_NOERROR;
}

BOOL CMixerVolume::FindOutputLine(MIXERLINEW* pLine) {
    // Each try starts from a zeroed structure, so nothing a failed query left behind reaches the
    // next.
    auto tryType = [this, pLine](DWORD dwType) {
        *pLine = {};
        pLine->cbStruct = sizeof *pLine;
        pLine->dwComponentType = dwType;
        return m_pApi->GetLineInfo(m_hMixer.Get(), pLine, kLineInfoFlags) == MMSYSERR_NOERROR;
    };
    for (DWORD dwType : kPreferredLines)
        if (tryType(dwType)) return TRUE;
    // A preferred type that just failed is asked again here, which costs only a repeated query.
    for (DWORD dwType = kFirstDestination; dwType <= kLastDestination; ++dwType)
        if (tryType(dwType)) return TRUE;
    return FALSE;
}

// The line is looked up anew on each call, and only the first line found is asked: if it lacks the
// control, no further line is tried.
BOOL CMixerVolume::FindControl(DWORD dwControlType, MIXERCONTROLW* pControl) {
    MIXERLINEW line;
    if (!IsOpen() || !FindOutputLine(&line)) return FALSE;
    *pControl = {};
    MIXERLINECONTROLSW controls = {};
    controls.cbStruct = sizeof controls;
    controls.dwLineID = line.dwLineID;
    controls.dwControlType = dwControlType;
    // One control is asked for, so the caller's single structure is the whole array that winmm
    // fills.
    controls.cControls = 1;
    controls.cbmxctrl = sizeof *pControl;
    controls.pamxctrl = pControl;
    return m_pApi->GetLineControls(m_hMixer.Get(), &controls, kControlFlags) == MMSYSERR_NOERROR;
}

BOOL CMixerVolume::FindVolumeControl() {
    MIXERCONTROLW control;
    if (!FindControl(MIXERCONTROL_CONTROLTYPE_VOLUME, &control)) return FALSE;
    m_range = VolumeRange(control.Bounds.dwMinimum, control.Bounds.dwMaximum);
    m_dwVolumeControlID = control.dwControlID;
    m_bVolumeFound = TRUE;
    return TRUE;
}

BOOL CMixerVolume::FindMuteControl() {
    MIXERCONTROLW control;
    if (!FindControl(MIXERCONTROL_CONTROLTYPE_MUTE, &control)) return FALSE;
    m_dwMuteControlID = control.dwControlID;
    m_bMuteFound = TRUE;
    return TRUE;
}

// A control that was never found keeps the ID 0, which may well name some other control of the
// device: nothing is read from or written to it.
BOOL CMixerVolume::ReadValue(BOOL bFound, DWORD dwControlID, DWORD* pValue) {
    if (!IsOpen() || !bFound) return FALSE;
    MIXERCONTROLDETAILS_UNSIGNED value = {};
    MIXERCONTROLDETAILS details = ValueDetails(dwControlID, &value);
    // The caller's value is written only on success, so after a failure it still holds what it
    // held before.
    if (m_pApi->GetControlDetails(m_hMixer.Get(), &details, kGetValueFlags) != MMSYSERR_NOERROR) return FALSE;
    *pValue = value.dwValue;
    return TRUE;
}

BOOL CMixerVolume::WriteValue(BOOL bFound, DWORD dwControlID, DWORD dwValue) {
    if (!IsOpen() || !bFound) return FALSE;
    MIXERCONTROLDETAILS_UNSIGNED value = {dwValue};
    MIXERCONTROLDETAILS details = ValueDetails(dwControlID, &value);
    return m_pApi->SetControlDetails(m_hMixer.Get(), &details, kSetValueFlags) == MMSYSERR_NOERROR;
}

BOOL CMixerVolume::GetVolume(DWORD* pValue) { return ReadValue(m_bVolumeFound, m_dwVolumeControlID, pValue); }

BOOL CMixerVolume::SetVolume(DWORD dwValue) { return WriteValue(m_bVolumeFound, m_dwVolumeControlID, dwValue); }

BOOL CMixerVolume::GetMute(DWORD* pValue) { return ReadValue(m_bMuteFound, m_dwMuteControlID, pValue); }

BOOL CMixerVolume::SetMute(DWORD dwValue) { return WriteValue(m_bMuteFound, m_dwMuteControlID, dwValue); }

// Flips m_bMute without asking the device, so a change made by another program is not noticed
// here. The flip stands even when SetMute fails. From FALSE, one call stores TRUE and writes 1,
// and the next writes 0.
void CMixerVolume::ToggleMute() {
    m_bMute = !m_bMute;
    SetMute(m_bMute);
    // The stored volume is written again after every mute change.
    SetVolume(m_dwVolume);
}
