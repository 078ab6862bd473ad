// Results the double's entry points return: a test's scripted value, else the entry point's
// default.
#pragma once
#include <windows.h>

#include <map>
#include <string>

class ScriptedResults {
public:
    void Set(const char* pszEntryPoint, LONGLONG llResult);
    bool IsSet(const char* pszEntryPoint) const;
    LONGLONG Get(const char* pszEntryPoint) const;
    void Clear() { m_scripted.clear(); }

private:
    static LONGLONG Default(const std::string& entryPoint);

    std::map<std::string, LONGLONG> m_scripted;
};
