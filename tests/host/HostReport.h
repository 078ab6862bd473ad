// The key=value report file that a host program of the tests writes, one line at a time and
// flushed, so that a program that dies or hangs leaves what it got to.
#pragma once
#include <cstdio>
#include <string>

class HostReport {
public:
    explicit HostReport(const wchar_t* pszPath) : m_pFile(_wfopen(pszPath, L"w")) {}
    ~HostReport() {
        if (m_pFile) fclose(m_pFile);
    }
    HostReport(const HostReport&) = delete;
    HostReport& operator=(const HostReport&) = delete;

    bool IsOpen() const { return m_pFile != nullptr; }
    void Add(const char* pszKey, const std::wstring& value) {
        fprintf(m_pFile, "%s=%ls\n", pszKey, value.c_str());
        fflush(m_pFile);
    }
    void Add(const char* pszKey, long long value) { Add(pszKey, std::to_wstring(value)); }

private:
    FILE* m_pFile;
};
