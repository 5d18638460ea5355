// The Windows interfaces the viewer is written against: the subset of the
// USER, GDI, kernel and private-profile calls, types and constants that it
// uses, with Windows' own names, parameter lists and constant values. The
// implementations live in platform/kernel, platform/profile, platform/gdi and
// platform/user.
#pragma once

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------- base types

typedef int BOOL;
typedef int INT;
typedef unsigned int UINT;
typedef int32_t LONG;
typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef uint8_t BYTE;
typedef char CHAR;
typedef const char* LPCSTR;
typedef char* LPSTR;
typedef void* LPVOID;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef uintptr_t UINT_PTR;
typedef DWORD COLORREF;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define CALLBACK
#define WINAPI

// Handles are opaque values. The platform layer decodes them itself and never
// trusts them: a stale or foreign handle is refused, not dereferenced.
typedef struct HWND__* HWND;
typedef struct HDC__* HDC;
typedef struct HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef struct HMENU__* HMENU;
typedef struct HICON__* HICON;
typedef struct HCURSOR__* HCURSOR;
typedef void* HGDIOBJ;
typedef struct HBITMAP__* HBITMAP;
typedef struct HBRUSH__* HBRUSH;
typedef struct HPEN__* HPEN;
typedef struct HRGN__* HRGN;

struct POINT {
    LONG x;
    LONG y;
};
typedef POINT* LPPOINT;

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
typedef RECT* LPRECT;

#define RGB(r, g, b)                                                                               \
    ((COLORREF)(((BYTE)(r)) | (((DWORD)(BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)((c) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))

// ------------------------------------------------------------------- kernel

DWORD GetTickCount();
int lstrcmpiA(LPCSTR a, LPCSTR b);
HMODULE GetModuleHandleA(LPCSTR moduleName);

// ---------------------------------------------------- private-profile (INI)

UINT GetPrivateProfileIntA(LPCSTR appName, LPCSTR keyName, INT nDefault, LPCSTR fileName);
DWORD GetPrivateProfileStringA(LPCSTR appName, LPCSTR keyName, LPCSTR lpDefault,
                               LPSTR returnedString, DWORD nSize, LPCSTR fileName);
BOOL WritePrivateProfileStringA(LPCSTR appName, LPCSTR keyName, LPCSTR lpString, LPCSTR fileName);

// ---------------------------------------------------------------------- GDI

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8

// Polygon fill modes.
#define ALTERNATE 1
#define WINDING 2

// Pen styles.
#define PS_SOLID 0

// Device capabilities.
#define HORZRES 8
#define VERTRES 10

// Raster operations.
#define SRCCOPY ((DWORD)0x00CC0020)

HDC CreateCompatibleDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteDC(HDC dc);
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int index);
int GetDeviceCaps(HDC dc, int index);

HBRUSH CreateSolidBrush(COLORREF colour);
HPEN CreatePen(int style, int width, COLORREF colour);
int SetPolyFillMode(HDC dc, int mode);
BOOL Polygon(HDC dc, const POINT* points, int count);
HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int mode);
BOOL PaintRgn(HDC dc, HRGN region);
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop);

// --------------------------------------------------------------------- USER

HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
BOOL GetWindowRect(HWND window, LPRECT rect);
BOOL GetClientRect(HWND window, LPRECT rect);

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int capacity);
int wsprintfA(LPSTR buffer, LPCSTR format, ...);
