// The winmm mixer calls that the volume and mute controls need. The video panel holds one: winmm
// itself in the library, a scripted mixer in tests (the line search and every failure path cannot
// be reached on a real sound card). Results are winmm's MMRESULT codes, 0 for success.
#pragma once
#include <windows.h>
#include <mmsystem.h>

#include <memory>

class CMixerApi {
public:
    virtual ~CMixerApi() = default;

    virtual UINT GetNumDevs() = 0;
    virtual MMRESULT Open(HMIXER* phMixer, UINT uMxId, DWORD_PTR dwCallback, DWORD_PTR dwInstance, DWORD fdwOpen) = 0;
    virtual MMRESULT Close(HMIXER hMixer) = 0;
    virtual MMRESULT GetDevCaps(HMIXER hMixer, MIXERCAPSW* pCaps) = 0;
    virtual MMRESULT GetLineInfo(HMIXER hMixer, MIXERLINEW* pLine, DWORD fdwInfo) = 0;
    virtual MMRESULT GetLineControls(HMIXER hMixer, MIXERLINECONTROLSW* pControls, DWORD fdwControls) = 0;
    virtual MMRESULT GetControlDetails(HMIXER hMixer, MIXERCONTROLDETAILS* pDetails, DWORD fdwDetails) = 0;
    virtual MMRESULT SetControlDetails(HMIXER hMixer, MIXERCONTROLDETAILS* pDetails, DWORD fdwDetails) = 0;

    // The mixer that video panels made from now on talk to: winmm, unless a test has put in a
    // maker of its own (nullptr gives winmm back).
    using Maker = std::unique_ptr<CMixerApi> (*)();
    static std::unique_ptr<CMixerApi> Create();
    static void SetMaker(Maker pfnMaker);
};
