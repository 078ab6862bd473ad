#include "ScriptedResults.h"

void ScriptedResults::Set(const char* pszEntryPoint, LONGLONG llResult) {
    if (pszEntryPoint) m_scripted[pszEntryPoint] = llResult;
}

bool ScriptedResults::IsSet(const char* pszEntryPoint) const { return m_scripted.count(pszEntryPoint) != 0; }

LONGLONG ScriptedResults::Get(const char* pszEntryPoint) const {
    auto it = m_scripted.find(pszEntryPoint);
    return it != m_scripted.end() ? it->second : Default(pszEntryPoint);
}

LONGLONG ScriptedResults::Default(const std::string& entryPoint) {
    static const std::map<std::string, LONGLONG> kDefaults = {
        {"Play", 1},
        {"Pause", 1},
        {"Stop", 1},
        {"GetResolution", MAKELONG(640, 480)},
        {"GetImageSizePercent", 100},
        {"GetFrameCount", 60},
    };
    auto it = kDefaults.find(entryPoint);
    return it != kDefaults.end() ? it->second : 0;
}
