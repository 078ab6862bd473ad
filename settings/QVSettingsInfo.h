// Reader and writer of one section of one initialisation file, and the location of the preview
// window's per-user settings file, which is named after the host's application identifier.
#pragma once
#include <windows.h>

#include "CString.h"

class QVSettingsInfo {
public:
    QVSettingsInfo() = default;
    virtual ~QVSettingsInfo() = default;
    QVSettingsInfo(const QVSettingsInfo&) = delete;
    QVSettingsInfo& operator=(const QVSettingsInfo&) = delete;

    // Finds the host's APPID in "App.vni" beside the host executable, creates the folder
    // <application data>\Quorvex\<APPID> and names the file "QVPreview2.cfg" in it. FALSE (and
    // no file known) when the APPID is absent or not one folder name, the folder cannot be made or
    // the path is too long; ppszWhyNot then receives the reason, for a trace line.
    BOOL LocateForApp(LPCWSTR* ppszWhyNot = nullptr);

    BOOL SetFileName(LPCWSTR pszFileName);
    void SetSection(LPCWSTR pszSection);

    // Values are read into a 256-character buffer: a longer one arrives cut to 255 characters.
    // Empty, missing and "NOTFOUND" (any case) count as absent; the out value is then untouched.
    BOOL ReadString(LPCWSTR pszKey, CString& strValue) const;
    BOOL WriteString(LPCWSTR pszKey, LPCWSTR pszValue) const;
    // Always stores a number (_wtoi of the text, 0 when absent); the result is ReadString's.
    BOOL ReadInt(LPCWSTR pszKey, int& nValue) const;
    BOOL WriteInt(LPCWSTR pszKey, int nValue) const;

    // Creates the missing folders of pszPath from the outermost inwards. Anything already at the
    // path, even a plain file, counts as existing.
    static BOOL CreateFolderTree(LPCWSTR pszPath);
    // Drive and folder of the host executable with the final backslash; empty on failure.
    static CString GetModuleFolder();
    static BOOL GetAppID(CString& strAppID);
    // The APPID names one folder: no separators, stream or drive colon, device name (CON, NUL,
    // COM1 and the like, also with an extension), characters files cannot have, or trailing dot
    // or space, so that it can neither leave <application data>\Quorvex nor name a device.
    static bool IsSingleFolderName(LPCWSTR pszName);

private:
    CString m_strFileName;
    CString m_strSection;
};
