// InitInstance and CreateFindPanel.
#include "app/init_instance.h"

#include "app/app_state.h"
#include "app/help.h"
#include "common/globals.h"
#include "criteria/find_panel.h"
#include "locale/intl.h"

// Brings up the main window and the Find panel inside it, stopping at the first step that fails.
// InitInstance fills the shared globals as it goes, and CreateFindPanel relies on programInstance
// being set by then.
BOOL CreateFindPanel(HWND parent) {
  static FARPROC thunk;
  // The thunk is kept between calls, so a second panel would reuse it, while a failed attempt
  // leaves it null and is tried again.
  if (thunk == nullptr) {
    thunk = MakeProcInstance(reinterpret_cast<FARPROC>(FINDDLGPROC), programInstance);
  }
  if (thunk == nullptr) return FALSE;
  return CreateDialog(programInstance, "FINDDLG", parent, reinterpret_cast<DLGPROC>(thunk)) !=
         nullptr;
}

BOOL InitInstance(HINSTANCE instance, int showCommand) {
  LoadIntlSettings();
  programInstance = instance;
  MakeHelpPath(helpPath);
  mainWindow = CreateWindow("TRAWLClass", ProgramTitle,
                            WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 20, 20,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (mainWindow == nullptr) return FALSE;
  startupShowCommand = showCommand;
  if (!CreateFindPanel(mainWindow)) return FALSE;
  acceleratorTable = LoadAccelerators(instance, "ACCELERATOR");
  return acceleratorTable != nullptr;
}
