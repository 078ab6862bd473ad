/* QVPreview.dll: embeddable preview windows for photos and videos.
   All exports use the C calling convention (cdecl) and plain names; call them on the thread that
   created the windows. Strings are NUL-terminated UTF-16. */
#ifndef QVPREVIEW_H
#define QVPREVIEW_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifdef QVPREVIEW_BUILD
#define QVPREVIEW_API __declspec(dllexport)
#else
#define QVPREVIEW_API __declspec(dllimport)
#endif

/* Events raised through the callback. */
#define PV_EVENT_CLOSE      1 /* the user closed the preview; pParam NULL */
#define PV_EVENT_PREVIOUS   2 /* previous file wanted; pParam 1 (normal) or 0 (thumbnail) */
#define PV_EVENT_NEXT       3 /* next file wanted; pParam as for PV_EVENT_PREVIOUS */
#define PV_EVENT_FILELOADED 5 /* pParam: PV_FILEPOSITION* that the host fills before returning */
#define PV_EVENT_CROPSAVED  6 /* pParam: path of the saved JPEG, valid only during the call */

/* Results of GetStatus. */
#define PV_STATUS_PLAYING     0
#define PV_STATUS_PAUSED      1
#define PV_STATUS_STOPPED     2
#define PV_STATUS_CROPUNSAVED 3
#define PV_STATUS_FULLSCREEN  4

typedef struct PV_FILEPOSITION {
    INT32 nReserved; /* not read */
    INT32 nCount;    /* number of files in the host's list */
    INT32 nIndex;    /* zero-based index of the loaded file in that list */
    INT32 nFlag;     /* kept, no further effect */
} PV_FILEPOSITION;

typedef int(CALLBACK* PV_CALLBACK)(int nEvent, INT_PTR pParam, int nParam, void* pUserData);

QVPREVIEW_API HWND __cdecl CreateWnd(HWND hParent, RECT rc);
QVPREVIEW_API void __cdecl DestroyWnd(HWND hWnd);
QVPREVIEW_API int __cdecl SetBffPathName(LPCWSTR pszPath);
QVPREVIEW_API int __cdecl LoadFile(HWND hWnd, LPCWSTR pszPath, int bThumbnail);
QVPREVIEW_API void __cdecl AddFile(HWND hWnd, LPCWSTR pszPath);
QVPREVIEW_API void __cdecl AddFileThumbnail(HWND hWnd, LPCWSTR pszPath);
QVPREVIEW_API void __cdecl UnloadFile(HWND hWnd, int nReserved);
QVPREVIEW_API void __cdecl Clear(HWND hWnd);
QVPREVIEW_API int __cdecl Play(HWND hWnd);
QVPREVIEW_API int __cdecl Pause(HWND hWnd);
QVPREVIEW_API int __cdecl Stop(HWND hWnd);
QVPREVIEW_API void __cdecl FitToWnd(HWND hWnd, int nMode);
QVPREVIEW_API void __cdecl Zoom(HWND hWnd, int nPercent);
QVPREVIEW_API int __cdecl GetSizePercent(HWND hWnd);
QVPREVIEW_API int __cdecl GetStatus(HWND hWnd);
QVPREVIEW_API int __cdecl SetCallback(HWND hWnd, PV_CALLBACK pfn, void* pUserData);

#ifdef __cplusplus
}
#endif

#endif /* QVPREVIEW_H */
