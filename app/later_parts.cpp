// The routines of app/later_parts.h, not built yet: each does nothing.
#include "app/later_parts.h"

void SaveSettings() {}

LRESULT CALLBACK OUTPUTWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

void ShowOptionsDialog() {}
void CopyListToClipboard() {}
void PrintList() {}
void ShowPrinterSetup(HWND) {}
void ShowSaveOptions(HWND) {}
void SaveListToFile() {}
