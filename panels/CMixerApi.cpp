/*
 * Chooses the mixer implementation: the maker in g_pfnMaker when set, else winmm's, null when
 * memory runs out.
 */
#include "panels/CMixerApi.h"

#include <new>

#include "panels/CWinmmMixerApi.h"

namespace {
CMixerApi::Maker g_pfnMaker = nullptr;
}

std::unique_ptr<CMixerApi> CMixerApi::Create() {
    if (g_pfnMaker) return g_pfnMaker();
    return std::unique_ptr<CMixerApi>(new (std::nothrow) CWinmmMixerApi);
}

void CMixerApi::SetMaker(Maker pfnMaker) { g_pfnMaker = pfnMaker; }
