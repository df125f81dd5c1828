// Basic types, handles and helper macros of the platform API.
//
// Integer widths follow 16-bit Windows where the program relies on them (WORD is 16 bits, DWORD
// and LONG 32), while LPARAM and LRESULT are pointer-sized because we run as a 64-bit process.
// Handles are typed opaque pointers: passing an HWND where an HGLOBAL is wanted does not compile,
// and a stale or invented handle is refused with the call's failure value, never dereferenced.
#ifndef TRAWL_PLATFORM_WIN16_TYPES_H
#define TRAWL_PLATFORM_WIN16_TYPES_H

#include <cstddef>
#include <cstdint>

// Calling-convention and pointer-size decorations of the original API; nothing on this platform.
#define FAR
#define NEAR
#define PASCAL
#define WINAPI
#define CALLBACK
#define _export

typedef int BOOL;
typedef unsigned char BYTE;
typedef std::uint16_t WORD;
typedef std::uint32_t DWORD;
typedef std::int32_t LONG;
typedef unsigned int UINT;
typedef UINT WPARAM;
typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;
typedef int HFILE;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;
typedef BYTE* LPBYTE;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef int* LPINT;

#define TRUE 1
#define FALSE 0
#ifndef NULL
#define NULL nullptr
#endif

// Declares a distinct opaque handle type NAME (a pointer to an incomplete struct NAME##__).
#define TRAWL_DECLARE_HANDLE(name) \
  struct name##__;                 \
  typedef struct name##__* name

TRAWL_DECLARE_HANDLE(HINSTANCE);
TRAWL_DECLARE_HANDLE(HGLOBAL);
typedef HINSTANCE HMODULE;
typedef HGLOBAL HANDLE;

#define LOWORD(l) ((WORD)((DWORD)(l) & 0xFFFF))
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFF))
#define LOBYTE(w) ((BYTE)((w) & 0xFF))
#define HIBYTE(w) ((BYTE)(((WORD)(w) >> 8) & 0xFF))
#define MAKELONG(low, high) ((LONG)(((WORD)(low)) | (((DWORD)(WORD)(high)) << 16)))
#define MAKELPARAM(low, high) ((LPARAM)(DWORD)MAKELONG(low, high))
#define MAKEWORD(low, high) ((WORD)(((BYTE)(low)) | ((WORD)((BYTE)(high))) << 8))

#endif
