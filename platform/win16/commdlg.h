// The common dialogs: the Save As dialog.
#ifndef TRAWL_PLATFORM_WIN16_COMMDLG_H
#define TRAWL_PLATFORM_WIN16_COMMDLG_H

#include "platform/win16/types.h"

#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004  // accepted: the dialog has no read-only box
#define OFN_PATHMUSTEXIST 0x00000800

typedef struct tagOPENFILENAME {
  DWORD lStructSize;           // sizeof(OPENFILENAME)
  HWND hwndOwner;              // owner of the dialog, or NULL
  HINSTANCE hInstance;         // unused
  LPCSTR lpstrFilter;          // pairs of description and pattern ("*.bat", "*.a;*.b"), each
                               // NUL-terminated, closed by an empty string; NULL for none
  LPSTR lpstrCustomFilter;     // unused
  DWORD nMaxCustFilter;        // unused
  DWORD nFilterIndex;          // in: the pair chosen first (1 = first; 0 counts as 1); out: the
                               // pair chosen at OK
  LPSTR lpstrFile;             // in: the name shown first; out: the chosen full DOS path (ANSI)
  DWORD nMaxFile;              // bytes of lpstrFile
  LPSTR lpstrFileTitle;        // out: the chosen name without its folder; NULL to skip
  DWORD nMaxFileTitle;         // bytes of lpstrFileTitle
  LPCSTR lpstrInitialDir;      // folder listed first; NULL or "" for the current directory
  LPCSTR lpstrTitle;           // the dialog's caption; NULL for "Save As"
  DWORD Flags;                 // OFN_* bits
  UINT nFileOffset;            // out: offset of the name in lpstrFile
  UINT nFileExtension;         // out: offset of the extension (after the dot), or of the
                               // terminator when the name has none
  LPCSTR lpstrDefExt;          // added to a name typed without extension; NULL adds nothing
  LPARAM lCustData;            // unused
  void* lpfnHook;              // unused
  LPCSTR lpTemplateName;       // unused
} OPENFILENAME;

// Runs the modal Save As dialog owned by OFN->hwndOwner: a file name field, the list of files of
// the current folder that match the chosen pattern, the folder list ("[..]" and "[NAME]" lines),
// the drive list ("[-c-]" lines), the file types list and OK and Cancel. OK on a name with '*' or
// '?' makes it the pattern of the file list; on a folder (or a folder line with the focus in the
// folder list) it opens the folder; otherwise the name, joined to the current folder unless it is
// a full path, is taken. With OFN_PATHMUSTEXIST a name in a missing folder is refused with a
// message; with OFN_OVERWRITEPROMPT an existing file is taken only after Yes to the replace
// question. The current DOS directory is never changed. Returns TRUE with lpstrFile,
// lpstrFileTitle, nFileOffset, nFileExtension and nFilterIndex filled, or FALSE on Cancel (or
// when the path does not fit nMaxFile, or OFN is malformed); nothing is filled then.
BOOL GetSaveFileName(OPENFILENAME* ofn);

#endif
