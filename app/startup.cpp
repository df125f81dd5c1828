// WinMain and the message loop.
#include "app/startup.h"

#include "app/app_state.h"
#include "app/init_instance.h"
#include "app/window_classes.h"
#include "common/globals.h"
#include "resources/resource_ids.h"

namespace {

// Shows a start-up failure: no owner, the system's default caption, exclamation icon and OK.
void ReportStartupFailure(LPCSTR text) { MessageBox(nullptr, text, nullptr, MB_ICONEXCLAMATION); }

}  // namespace

int RunMessageLoop() {
  MSG message;
  while (GetMessage(&message, nullptr, 0, 0)) {
    // Accelerators come before the dialog manager, so a shortcut typed in the Find panel still
    // reaches mainWindow as a command. A message that either one handles must not be dispatched
    // again.
    if (TranslateAccelerator(mainWindow, acceleratorTable, &message)) continue;
    if (findPanel != nullptr && IsDialogMessage(findPanel, &message)) continue;
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  // GetMessage returns 0 on WM_QUIT, so message still holds it here and wParam is the code given
  // to PostQuitMessage.
  return static_cast<int>(message.wParam);
}

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR, int showCommand) {
  Ctl3dRegister(instance);
  Ctl3dAutoSubclass(instance);
  programInstance = instance;

  LPCSTR failure = nullptr;
  // The tests form a chain, so InitInstance runs only after the mode check and any registration
  // succeed. A non-null previousInstance skips registration, because 16-bit Windows shares window
  // classes between instances of a program.
  if ((GetWinFlags() & (WF_STANDARD | WF_ENHANCED)) == 0) {
    failure = "Trawler requires Standard or Enhanced mode Windows.";
  } else if (previousInstance == nullptr && !RegisterWindowClasses(instance)) {
    failure = "Trawler application initialization failed.";
  } else if (!InitInstance(instance, showCommand)) {
    failure = "Trawler instance initialization failed.";
  }
  if (failure != nullptr) {
    ReportStartupFailure(failure);
    Ctl3dUnregister(instance);
    return 0;
  }

  SetFocus(GetDlgItem(findPanel, IDC_PATTERN));
  int exitCode = RunMessageLoop();
  Ctl3dUnregister(instance);
  return exitCode;
}
