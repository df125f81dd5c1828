// Graphics services: device contexts, pens, brushes, fonts, bitmaps, text output, mapping modes.
//
// Coordinates are logical units of the device context's mapping mode (MM_TEXT: device pixels, y
// down; MM_TWIPS: 1/1440 inch, y up). Every drawing call refuses an unknown device context or
// object handle with its failure value (FALSE, 0 or NULL as documented), never a crash.
#ifndef TRAWL_PLATFORM_WIN16_GDI_H
#define TRAWL_PLATFORM_WIN16_GDI_H

#include "platform/win16/types.h"

// GDI objects share one handle space; each kind converts implicitly to HGDIOBJ.
struct HGDIOBJ__ {};
typedef HGDIOBJ__* HGDIOBJ;
struct HPEN__ : HGDIOBJ__ {};
struct HBRUSH__ : HGDIOBJ__ {};
struct HFONT__ : HGDIOBJ__ {};
struct HBITMAP__ : HGDIOBJ__ {};
typedef HPEN__* HPEN;
typedef HBRUSH__* HBRUSH;
typedef HFONT__* HFONT;
typedef HBITMAP__* HBITMAP;
TRAWL_DECLARE_HANDLE(HDC);

typedef DWORD COLORREF;
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))

typedef struct tagPOINT {
  int x;
  int y;
} POINT, *LPPOINT;

typedef struct tagSIZE {
  int cx;
  int cy;
} SIZE, *LPSIZE;

// A rectangle whose right and bottom edges are exclusive.
typedef struct tagRECT {
  int left;
  int top;
  int right;
  int bottom;
} RECT, *LPRECT;
typedef const RECT* LPCRECT;

// ---------------------------------------------------------------------------------------------
// Device contexts
// ---------------------------------------------------------------------------------------------

// Creates a memory device context compatible with DC (which may be NULL for the screen). It starts
// with a 1x1 monochrome bitmap selected; select a bitmap into it to draw on that bitmap. Returns
// NULL when DC is not a valid device context.
HDC CreateCompatibleDC(HDC dc);
// Deletes a device context made by CreateCompatibleDC or CreateDC. The objects selected into it
// are not deleted. Returns TRUE, or FALSE for an unknown handle.
BOOL DeleteDC(HDC dc);
// Saves the state of DC (selected objects, colours, modes, origins) on its stack. Returns the
// level of the saved state (1 for the first), or 0 for an unknown DC.
int SaveDC(HDC dc);
// Restores the state saved at LEVEL (a negative LEVEL counts back from the latest), dropping it
// and every later state. Returns TRUE, or FALSE when there is no such state.
BOOL RestoreDC(HDC dc, int level);

#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMCOLORS 24
#define TECHNOLOGY 2
#define RASTERCAPS 38
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define RC_BITBLT 0x0001
#define RC_STRETCHBLT 0x0800
// Returns the device capability INDEX of DC (HORZRES, LOGPIXELSX, ...), or 0 for an unknown
// index or DC.
int GetDeviceCaps(HDC dc, int index);

// ---------------------------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------------------------

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16
// Returns the stock object INDEX, or NULL for an unknown index. Stock objects are never deleted.
HGDIOBJ GetStockObject(int index);

// Selects OBJECT into DC and returns the object of the same kind it replaces, or NULL when DC or
// OBJECT is unknown. A bitmap can be selected only into a memory device context and only into
// one at a time.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
inline HPEN SelectObject(HDC dc, HPEN pen) { return static_cast<HPEN>(SelectObject(dc, static_cast<HGDIOBJ>(pen))); }
inline HBRUSH SelectObject(HDC dc, HBRUSH brush) { return static_cast<HBRUSH>(SelectObject(dc, static_cast<HGDIOBJ>(brush))); }
inline HFONT SelectObject(HDC dc, HFONT font) { return static_cast<HFONT>(SelectObject(dc, static_cast<HGDIOBJ>(font))); }
inline HBITMAP SelectObject(HDC dc, HBITMAP bitmap) { return static_cast<HBITMAP>(SelectObject(dc, static_cast<HGDIOBJ>(bitmap))); }

// Deletes OBJECT. Returns TRUE; FALSE when the handle is unknown, a stock object, or still
// selected into a device context (the object then stays).
BOOL DeleteObject(HGDIOBJ object);

// Copies the description of OBJECT (LOGPEN, LOGBRUSH, LOGFONT or BITMAP) into BUFFER, at most
// SIZE bytes. Returns the number of bytes copied, or 0 for an unknown handle. With a null BUFFER
// returns the size of the description.
int GetObject(HGDIOBJ object, int size, void* buffer);

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_NULL 5
#define PS_INSIDEFRAME 6
typedef struct tagLOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;
  COLORREF lopnColor;
} LOGPEN;
// Creates a pen. A width of 0 draws one pixel wide. Returns NULL for an unknown style.
HPEN CreatePen(int style, int width, COLORREF color);

#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
typedef struct tagLOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  int lbHatch;
} LOGBRUSH;
HBRUSH CreateSolidBrush(COLORREF color);

typedef struct tagBITMAP {
  int bmType;
  int bmWidth;
  int bmHeight;
  int bmWidthBytes;
  BYTE bmPlanes;
  BYTE bmBitsPixel;
  void* bmBits;
} BITMAP;
// Creates a bitmap of WIDTH x HEIGHT pixels in the colour format of DC (memory device contexts
// take the screen's format), cleared to black. Returns NULL when DC is unknown or a side is not
// positive.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

// ---------------------------------------------------------------------------------------------
// Fonts
// ---------------------------------------------------------------------------------------------

#define LF_FACESIZE 32
#define FW_DONTCARE 0
#define FW_NORMAL 400
#define FW_BOLD 700
#define ANSI_CHARSET 0
#define OEM_CHARSET 255
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
typedef struct tagLOGFONT {
  int lfHeight;
  int lfWidth;
  int lfEscapement;
  int lfOrientation;
  int lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];
} LOGFONT, *LPLOGFONT;

// Creates a logical font. HEIGHT > 0 asks for that cell height (ascent + descent), HEIGHT < 0
// for that character height (cell height less internal leading), 0 for the default height, all
// in logical units of the device context the font is used in. Face names are matched by
// fontconfig ("MS Sans Serif" to a sans face, "Courier" and "Courier New" to Liberation Mono).
// Returns NULL when LOGFONT is null.
HFONT CreateFontIndirect(const LOGFONT* logfont);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeout, BYTE charset, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR faceName);

#define TMPF_FIXED_PITCH 0x01  // set for variable-pitch fonts, as on the original platform
#define TMPF_TRUETYPE 0x04
typedef struct tagTEXTMETRIC {
  int tmHeight;
  int tmAscent;
  int tmDescent;
  int tmInternalLeading;
  int tmExternalLeading;
  int tmAveCharWidth;
  int tmMaxCharWidth;
  int tmWeight;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
  int tmOverhang;
  int tmDigitizedAspectX;
  int tmDigitizedAspectY;
} TEXTMETRIC, *LPTEXTMETRIC;
// Fills METRICS for the font selected into DC, in logical units. Returns FALSE for an unknown DC.
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
// Returns the name of the face the selected font was matched to (at most SIZE bytes with the
// terminator) and its length, or 0 for an unknown DC.
int GetTextFace(HDC dc, int size, LPSTR face);

// ---------------------------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------------------------

#define TRANSPARENT 1
#define OPAQUE 2
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

// Each setter returns the previous value, or the failure value (CLR_INVALID for colours, 0 for
// the others) for an unknown DC.
#define CLR_INVALID 0xFFFFFFFF
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);

// Draws COUNT bytes of TEXT (ANSI) at X, Y with the selected font, text colour and alignment; in
// OPAQUE mode the text's cell is first filled with the background colour. Returns TRUE, FALSE
// for an unknown DC or a negative COUNT.
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);
// TextOut with options: ETO_OPAQUE fills RECT with the background colour first, ETO_CLIPPED
// clips the text to RECT. DX, when not null, gives the advance after each character.
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const int* dx);
// Returns the width (low word) and height (high word) of COUNT bytes of TEXT in the selected
// font, in logical units; 0 for an unknown DC.
DWORD GetTextExtent(HDC dc, LPCSTR text, int count);
// As GetTextExtent, into SIZE. Returns FALSE for an unknown DC.
BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int count, SIZE* size);

#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
#define DT_NOCLIP 0x0100
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800
// Draws TEXT (COUNT bytes, or up to its terminator when COUNT is -1) formatted in RECT by FORMAT:
// horizontal and (single line only) vertical alignment, breaks at "\r", "\n" and "\r\n", word
// wrapping with DT_WORDBREAK, tab expansion to every eighth average character with
// DT_EXPANDTABS, and "&" marking the next character as the underlined mnemonic ("&&" draws one
// "&") unless DT_NOPREFIX. Text is clipped to RECT unless DT_NOCLIP. DT_CALCRECT draws nothing and
// sets RECT's right and bottom to the text's extent. Returns the height of the text, or 0 for an
// unknown DC.
int DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format);

// ---------------------------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------------------------

// Fills RECT (right and bottom excluded) with BRUSH. Returns non-zero, 0 for an unknown handle.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// Draws a one-pixel border around RECT with BRUSH.
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
// Inverts every pixel of RECT.
void InvertRect(HDC dc, const RECT* rect);
// Draws the dotted focus rectangle by inverting every other pixel of RECT's border; drawing it
// twice restores the pixels. Returns nothing.
void DrawFocusRect(HDC dc, const RECT* rect);
// Draws the rectangle LEFT, TOP to RIGHT, BOTTOM (right and bottom excluded): the border with
// the selected pen, inside the rectangle, and the inside with the selected brush. Returns FALSE
// for an unknown DC.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
// Moves the current position to X, Y; returns the previous position (x low word, y high word).
DWORD MoveTo(HDC dc, int x, int y);
// Draws a line with the selected pen from the current position to X, Y, excluding the end
// point, and makes X, Y the current position. Returns FALSE for an unknown DC.
BOOL LineTo(HDC dc, int x, int y);
// Returns the colour of the pixel at X, Y, or CLR_INVALID outside the device surface.
COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);

// Raster operations: the result for each bit from the pattern (brush), source and destination.
#define SRCCOPY 0x00CC0020
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define NOTSRCCOPY 0x00330008
#define MERGECOPY 0x00C000CA
#define PATCOPY 0x00F00021
#define PATINVERT 0x005A0049
#define DSTINVERT 0x00550009
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062
// Combines the WIDTH x HEIGHT block of SOURCE at SX, SY with the block of DEST at X, Y and the
// brush selected into DEST by the raster operation ROP, any of the 256 ternary operations.
// SOURCE may be NULL for operations that do not use it. Returns FALSE for an unknown handle.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop);
// As BitBlt, scaling the SW x SH block of SOURCE to WIDTH x HEIGHT (nearest pixel); a negative
// size mirrors.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int sw,
                int sh, DWORD rop);
BOOL PatBlt(HDC dest, int x, int y, int width, int height, DWORD rop);

// ---------------------------------------------------------------------------------------------
// Mapping modes and coordinates
// ---------------------------------------------------------------------------------------------

#define MM_TEXT 1
#define MM_TWIPS 6
// Sets the mapping mode; returns the previous one, or 0 for an unknown DC or mode.
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
// Each returns the previous origin (x low word, y high word), or 0 for an unknown DC.
DWORD SetWindowOrg(HDC dc, int x, int y);
DWORD SetViewportOrg(HDC dc, int x, int y);
// Convert COUNT points between logical and device units in place. Return FALSE for an unknown
// DC.
BOOL LPtoDP(HDC dc, POINT* points, int count);
BOOL DPtoLP(HDC dc, POINT* points, int count);

// ---------------------------------------------------------------------------------------------
// Printers
// ---------------------------------------------------------------------------------------------

// Creates a device context for the printer DEVICE (its name in [PrinterPorts]) driven by the
// driver DRIVER ("PDF" names the module "PDF.DRV") on PORT ("FILE:", "LPT1:"). INIT, the driver's
// initial settings, is ignored: every driver reads its settings from the system profile. The
// context measures in the driver's resolution, its device point 0,0 at the top-left corner of
// the printable area of the page. Returns NULL when DRIVER names no installed printer driver or
// DEVICE or PORT is empty.
HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* init);

#define NEWFRAME 1
#define ABORTDOC 2
#define QUERYESCSUPPORT 8
#define SETABORTPROC 9
#define STARTDOC 10
#define ENDDOC 11
// Results of the page escapes: positive for success, one of these on failure.
#define SP_ERROR (-1)
#define SP_APPABORT (-2)
#define SP_USERABORT (-3)
#define SP_OUTOFDISK (-4)
#define SP_OUTOFMEMORY (-5)

// The abort procedure of a printing: called with the printer context while a page goes out.
// Returns TRUE to go on, FALSE to cancel the document.
typedef BOOL(CALLBACK* PRINTABORTPROC)(HDC dc, int error);

// Sends the printer escape ESCAPE to DC:
// - SETABORTPROC: IN_DATA is the PRINTABORTPROC (cast to LPCSTR), or NULL for none. Returns 1.
// - STARTDOC: IN_DATA is the document name, COUNT its length. Starts the document: returns a
//   positive value, or SP_ERROR when the driver cannot start it (no output file, no printing
//   system) or a document is already open.
// - NEWFRAME: ends the page. The abort procedure is called first; when it answers FALSE the
//   document is dropped and SP_APPABORT returned. SP_OUTOFDISK when the output cannot be
//   written (the document is dropped), SP_ERROR when no document is open; else positive. A new
//   page starts with the context's state reset (stock objects, MM_TEXT, origins 0).
// - ENDDOC: ends the document and hands it to its destination (the file, the printing system).
//   Positive on success; SP_OUTOFDISK or SP_ERROR when that fails (nothing is left of the
//   document), SP_ERROR when no document is open.
// - ABORTDOC: drops the open document. Positive, SP_ERROR when none is open.
// - QUERYESCSUPPORT: IN_DATA points to an int escape number; returns TRUE when it is one of the
//   escapes above.
// A dropped document leaves no output. Any other escape, a screen or memory context, or an
// unknown DC returns 0.
int Escape(HDC dc, int escape, int count, LPCSTR inData, void* outData);

TRAWL_DECLARE_HANDLE(HWND);  // the owner of a driver's setup dialog; see user.h

// The settings exchanged with a printer driver's setup. Only the fields below are used.
#define CCHDEVICENAME 32
#define DM_PAPERSIZE 0x0002L
#define DMPAPER_LETTER 1
#define DMPAPER_LEGAL 5
#define DMPAPER_A4 9
#define DMPAPER_A5 11
typedef struct tagDEVMODE {
  char dmDeviceName[CCHDEVICENAME];
  UINT dmSpecVersion;
  UINT dmDriverVersion;
  UINT dmSize;
  UINT dmDriverExtra;
  DWORD dmFields;
  int dmPaperSize;
} DEVMODE, *LPDEVMODE;

// Modes of ExtDeviceMode: DM_UPDATE writes the settings to the profile, DM_COPY fills the
// output buffer, DM_PROMPT shows the driver's setup dialog.
#define DM_UPDATE 1
#define DM_COPY 2
#define DM_PROMPT 4
#define DM_MODIFY 8
// A printer driver's "ExtDeviceMode" entry: PARENT owns the setup dialog, DRIVER is the module,
// OUTPUT (may be NULL) receives the settings with DM_COPY, DEVICE and PORT name the printer,
// INPUT (may be NULL) changes settings with DM_MODIFY, PROFILE (NULL for WIN.INI) is ignored.
// Returns IDOK or IDCANCEL with DM_PROMPT, the size of DEVMODE when MODE is 0, else IDOK; a
// negative value on failure.
typedef int(CALLBACK* LPFNDEVMODE)(HWND parent, HINSTANCE driver, LPDEVMODE output, LPSTR device,
                                   LPSTR port, LPDEVMODE input, LPSTR profile, UINT mode);
// The older "DeviceMode" entry: shows the setup dialog for DEVICE on PORT, owned by PARENT.
typedef void(CALLBACK* LPFNOLDDEVMODE)(HWND parent, HINSTANCE driver, LPSTR device, LPSTR port);

// ---------------------------------------------------------------------------------------------
// Font enumeration
// ---------------------------------------------------------------------------------------------

#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004
#define TMPF_DEVICE 0x08
// Called once per face: LOGFONT describes it, METRICS gives its pitch and family
// (TMPF_FIXED_PITCH set for variable pitch, TMPF_DEVICE for a font of the printer, TMPF_TRUETYPE
// for an installed outline font) and sizes; FONT_TYPE has DEVICE_FONTTYPE and TRUETYPE_FONTTYPE
// to match. Returns non-zero to go on, 0 to stop.
typedef int(CALLBACK* FONTENUMPROC)(const LOGFONT* logfont, const TEXTMETRIC* metrics,
                                    int fontType, LPARAM data);
// Calls PROC for each face DC can draw when FACE is NULL, or for FACE alone when it names one:
// a printer context first lists its driver's own fonts, then the installed outline families; a
// face that is both is listed once, as a device font with the TrueType mark as well. Faces come
// in order of name. Returns the last value PROC returned, 0 for an unknown DC or when no face
// is listed.
int EnumFonts(HDC dc, LPCSTR face, FONTENUMPROC proc, LPARAM data);

#endif
