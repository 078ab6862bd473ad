/*
 * Reads and sets the volume and mute of mixer device 0 through winmm. Open comes first: it opens
 * the device, looks up the speakers line and keeps the ids of that line's two controls, which Read
 * and Write later pass back with the same handle. The destructor closes the handle, also when Open
 * got the device but then missed the line or a control.
 */
#include "SystemMixer.h"

namespace {
HMIXEROBJ Obj(HMIXER h) { return reinterpret_cast<HMIXEROBJ>(h); }
}  // namespace

SystemMixer::~SystemMixer() {
    if (m_hMixer) mixerClose(m_hMixer);
}

bool SystemMixer::Open() {
    if (mixerGetNumDevs() == 0 || mixerOpen(&m_hMixer, 0, 0, 0, MIXER_OBJECTF_MIXER) != MMSYSERR_NOERROR) return false;
    MIXERLINEW line = {};
    line.cbStruct = sizeof line;
    line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
    if (mixerGetLineInfoW(Obj(m_hMixer), &line, MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE) != 0)
        return false;
    return FindControl(line.dwLineID, MIXERCONTROL_CONTROLTYPE_VOLUME, &m_dwVolumeID) &&
           FindControl(line.dwLineID, MIXERCONTROL_CONTROLTYPE_MUTE, &m_dwMuteID);
}

bool SystemMixer::FindControl(DWORD dwLineID, DWORD dwType, DWORD* pID) const {
    MIXERCONTROLW control = {};
    control.cbStruct = sizeof control;
    MIXERLINECONTROLSW controls = {};
    controls.cbStruct = sizeof controls;
    controls.dwLineID = dwLineID;
    controls.dwControlType = dwType;
    controls.cControls = 1;
    controls.cbmxctrl = sizeof control;
    controls.pamxctrl = &control;
    if (mixerGetLineControlsW(Obj(m_hMixer), &controls, MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE) != 0)
        return false;
    *pID = control.dwControlID;
    return true;
}

DWORD SystemMixer::Read(DWORD dwID) const {
    // The preset makes a query that fills in nothing come back as 0xDEADBEEF instead of a
    // believable 0.
    MIXERCONTROLDETAILS_UNSIGNED value = {0xDEADBEEF};
    MIXERCONTROLDETAILS details = {sizeof details, dwID, 1, {}, sizeof value, &value};
    mixerGetControlDetailsW(Obj(m_hMixer), &details, MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE);
    return value.dwValue;
}

bool SystemMixer::Write(DWORD dwID, DWORD dwValue) const {
    MIXERCONTROLDETAILS_UNSIGNED value = {dwValue};
    // The channel count of 1 sets all channels of the control to the one value.
    MIXERCONTROLDETAILS details = {sizeof details, dwID, 1, {}, sizeof value, &value};
    return mixerSetControlDetails(Obj(m_hMixer), &details, MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE) ==
           MMSYSERR_NOERROR;
}
