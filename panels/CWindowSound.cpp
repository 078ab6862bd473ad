/*
 * Stores a volume in the mixer object and, with bApply, writes it too.
 */
#include "panels/CWindowSound.h"

void CWindowSound::SetVolume(UINT nVolume, BOOL bApply) {
    const DWORD dwVolume = bApply ? m_mixer.Range().Clamp(nVolume) : nVolume;
    m_mixer.SetStoredVolume(dwVolume);
    if (bApply) m_mixer.SetVolume(dwVolume);
}
