// RegisterWindowClasses.
#include "app/window_classes.h"

#include "app/main_window.h"
#include "results/output_window.h"

BOOL RegisterWindowClasses(HINSTANCE instance) {
  WNDCLASS windowClass{};
  windowClass.style = 0;
  windowClass.lpfnWndProc = MAINWNDPROC;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIcon(instance, "FINDICON");
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // A system colour index can stand in for a brush handle; the added 1 keeps index 0 from reading
  // as a null brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszMenuName = "FINDMENU";
  windowClass.lpszClassName = "TRAWLClass";
  if (!RegisterClass(&windowClass)) return FALSE;

  // The same structure is reused, so instance, icon, cursor and background carry over. Without
  // CS_DBLCLKS the window would receive no double-click messages.
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = OUTPUTWNDPROC;
  windowClass.lpszMenuName = nullptr;
  windowClass.lpszClassName = "TRAWLOutputClass";
  return RegisterClass(&windowClass) != 0;
}
