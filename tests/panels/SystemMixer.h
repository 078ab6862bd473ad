// The test's own view of the system mixer, through winmm and nothing of the library: device 0,
// its speakers line, and that line's volume and mute controls.
#pragma once
#include <windows.h>
#include <mmsystem.h>

class SystemMixer {
public:
    SystemMixer() = default;
    ~SystemMixer();
    SystemMixer(const SystemMixer&) = delete;
    SystemMixer& operator=(const SystemMixer&) = delete;

    // FALSE when there is no device 0 with a speakers line that has both controls.
    bool Open();
    DWORD Volume() const { return Read(m_dwVolumeID); }
    DWORD Mute() const { return Read(m_dwMuteID); }
    bool SetVolume(DWORD dwValue) const { return Write(m_dwVolumeID, dwValue); }
    bool SetMute(DWORD dwValue) const { return Write(m_dwMuteID, dwValue); }

private:
    bool FindControl(DWORD dwLineID, DWORD dwType, DWORD* pID) const;
    DWORD Read(DWORD dwID) const;
    bool Write(DWORD dwID, DWORD dwValue) const;

    HMIXER m_hMixer = nullptr;
    DWORD m_dwVolumeID = 0;
    DWORD m_dwMuteID = 0;
};
