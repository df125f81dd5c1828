// The routines of app/later_parts.h, not built yet: each does nothing.
#include "app/later_parts.h"

void SaveSettings() {}

void OpenListedFile(LPCSTR, LPCSTR) {}

void ShowOptionsDialog() {}
void CopyListToClipboard() {}
void PrintList() {}
void ShowPrinterSetup(HWND) {}
void ShowSaveOptions(HWND) {}
void SaveListToFile() {}
