// Stands in for QVPreview.dll: a module of its own, so that wherever a test copies it, the
// loader takes that folder as the caller's.
#include "QVLoadRs.h"

extern "C" __declspec(dllexport) LONG CallerLoad(LPCWSTR pszFileName, QVMUIAWARERESOURCELIBRARYINFO* pInfo) {
    return QVLoadMUIAwareResourceLibrary(pszFileName, nullptr, nullptr, nullptr, pInfo);
}
