// The video panel's connection to the system mixer: the volume and the mute control of an output
// line of mixer device 0. Opened once when the panel initialises and closed with the panel. No
// change notification is acted on, so a change made elsewhere in the system is not seen here.
#pragma once
#include <memory>

#include "panels/CMixerApi.h"
#include "panels/ScopedMixer.h"
#include "panels/VolumeRange.h"

class CMixerVolume {
public:
    CMixerVolume();
    explicit CMixerVolume(std::unique_ptr<CMixerApi> pApi);
    CMixerVolume(const CMixerVolume&) = delete;
    CMixerVolume& operator=(const CMixerVolume&) = delete;

    // Opens the mixer with its change notifications sent to hNotify, finds both controls and takes
    // their current values. FALSE when the volume button is not to be offered: no mute control,
    // because there is no device, no output line or no such control. A mixer that cannot be
    // opened at all leaves the button offered.
    BOOL Init(HWND hNotify);

    BOOL OpenMixer(HWND hNotify);
    // Closes the mixer; every read and write is FALSE from then on.
    void Close() { m_hMixer.Reset(); }
    BOOL FindVolumeControl();
    BOOL FindMuteControl();
    // Each is FALSE at once without a mixer or when its control was never found.
    BOOL GetVolume(DWORD* pValue);
    BOOL SetVolume(DWORD dwValue);
    BOOL GetMute(DWORD* pValue);
    BOOL SetMute(DWORD dwValue);
    // Inverts the mute state, writes it, and writes the stored volume again.
    void ToggleMute();

    BOOL IsMute() const { return m_bMute; }
    UINT GetMixerDevs() const { return m_nMixerDevs; }
    BOOL IsOpen() const { return m_hMixer.Get() != nullptr; }
    // The volume control's bounds, 0..0 while none is found.
    const VolumeRange& Range() const { return m_range; }
    // The volume the user set last, in the control's own units.
    DWORD GetStoredVolume() const { return m_dwVolume; }
    void SetStoredVolume(DWORD dwValue) { m_dwVolume = dwValue; }

private:
    BOOL FindOutputLine(MIXERLINEW* pLine);
    BOOL FindControl(DWORD dwControlType, MIXERCONTROLW* pControl);
    BOOL ReadValue(BOOL bFound, DWORD dwControlID, DWORD* pValue);
    BOOL WriteValue(BOOL bFound, DWORD dwControlID, DWORD dwValue);

    std::unique_ptr<CMixerApi> m_pApi;
    BOOL m_bMute = FALSE;
    UINT m_nMixerDevs = 0;
    ScopedMixer m_hMixer;
    DWORD m_dwMuteControlID = 0;
    VolumeRange m_range;
    DWORD m_dwVolume = 0;
    DWORD m_dwVolumeControlID = 0;
    // A found control may well have the ID 0 (the system's volume control has it under Wine), so
    // the ID cannot tell whether there is one.
    BOOL m_bVolumeFound = FALSE;
    BOOL m_bMuteFound = FALSE;
};
