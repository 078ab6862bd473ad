/* QVLoadRs.dll: finds and loads the resource library in the user's interface language.
   Both functions are stdcall and exported by their decorated names. Plain C. */
#pragma once
#include <windows.h>

#ifdef QVLOADRS_BUILD
#define QVLOADRS_API __declspec(dllexport)
#else
#define QVLOADRS_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Filled by the load, handed back unchanged to the free; a zeroed record holds nothing. */
typedef struct tagQVMUIAWARERESOURCELIBRARYINFO {
    /* words[0]: the resource library's HMODULE (a data-file handle: resources only).
       words[1]: QVLOADRS_SIGNATURE while words[0] is a module this loader loaded.
       words[2]: LANGID of the language folder the library came from, 0 for the neutral one. */
    DWORD words[3];
} QVMUIAWARERESOURCELIBRARYINFO;

#define QVLOADRS_SIGNATURE 0x53525651UL /* "QVRS" */

/* Loads <folder of the calling module>\<UI locale>\pszFileName, else the same under the
   locale's parent ("de" for "de-DE"), else <folder>\pszFileName. pszFileName is a plain file
   name. The three strings after it are unused and may be null. Returns S_OK, or a negative
   HRESULT with the record zeroed. */
QVLOADRS_API LONG WINAPI QVLoadMUIAwareResourceLibrary(LPCWSTR pszFileName, LPCWSTR pszReserved1, LPCWSTR pszReserved2,
                                                       LPCWSTR pszReserved3,
                                                       struct tagQVMUIAWARERESOURCELIBRARYINFO* pInfo);

/* Releases what the load took. A record without a module (zeroed, or after a failed load)
   gives S_OK and does nothing; a module the loader did not load gives E_INVALIDARG. */
QVLOADRS_API LONG WINAPI QVFreeMUIAwareResourceLibrary(struct tagQVMUIAWARERESOURCELIBRARYINFO info);

#ifdef __cplusplus
}
#endif
