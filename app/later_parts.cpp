// The routines of app/later_parts.h, not built yet: each does nothing.
#include "app/later_parts.h"

void OpenListedFile(LPCSTR, LPCSTR) {}

void CopyListToClipboard() {}
void ShowSaveOptions(HWND) {}
void SaveListToFile() {}
