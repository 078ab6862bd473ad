// The window's sound: the volume and the mute state of the system mixer's output, held here once
// for a preview window. The video panel opens the mixer connection when it initialises and
// closes it with its window; the volume popup and the full-screen bar change the sound through
// the preview window, which then shows the mute state on them and on the panel's volume button.
#pragma once
#include "panels/CMixerVolume.h"

class CWindowSound {
public:
    CWindowSound() = default;
    CWindowSound(const CWindowSound&) = delete;
    CWindowSound& operator=(const CWindowSound&) = delete;

    // Opens the mixer with its change notifications sent to hNotify, which does not act on them,
    // and takes the current volume and mute state.
    void Open(HWND hNotify) { m_bOffered = m_mixer.Init(hNotify); }
    // Every read and write is FALSE from then on.
    void Close() { m_mixer.Close(); }
    // Volume and mute are offered unless the mixer lacks a mute control; not before Open.
    BOOL IsOffered() const { return m_bOffered; }
    BOOL IsMute() const { return m_mixer.IsMute(); }
    // The volume the user set last, in the control's own units, and the control's bounds.
    DWORD GetVolume() const { return m_mixer.GetStoredVolume(); }
    const VolumeRange& Range() const { return m_mixer.Range(); }

    // bApply: the volume, kept within the mixer's bounds, is written too; otherwise it is only
    // stored as given.
    void SetVolume(UINT nVolume, BOOL bApply);
    // Inverts the mute state, writes it, and writes the stored volume again.
    void ToggleMute() { m_mixer.ToggleMute(); }

private:
    CMixerVolume m_mixer;
    BOOL m_bOffered = FALSE;
};
