// Window classes: registration and lookup by name (case-insensitive).
#include <strings.h>

#include <memory>
#include <vector>

#include "platform/user/control.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Keeps the window classes in one list and finds them by name. Each lookup calls
// RegisterSystemClasses before it compares names, and registration starts with a lookup, so a name
// already in the list is refused. The list holds pointers to the classes, so the address a window
// keeps stays good while the list grows.
std::vector<std::unique_ptr<WindowClass>>& Classes() {
  static std::vector<std::unique_ptr<WindowClass>> classes;
  return classes;
}

}  // namespace

bool& SystemClassesRegistered() {
  static bool registered = false;
  return registered;
}

const WindowClass* FindWindowClass(LPCSTR name) {
  if (!name) return nullptr;
  RegisterSystemClasses();
  for (const auto& found : Classes())
    if (strcasecmp(found->name.c_str(), name) == 0) return found.get();
  return nullptr;
}

void ResetClassesForTests() {
  Classes().clear();
  SystemClassesRegistered() = false;
}

}  // namespace platform

using namespace platform;

ATOM RegisterClass(const WNDCLASS* classInfo) {
  if (!classInfo || !classInfo->lpszClassName || !*classInfo->lpszClassName ||
      !classInfo->lpfnWndProc || classInfo->cbClsExtra < 0 || classInfo->cbWndExtra < 0 ||
      FindWindowClass(classInfo->lpszClassName))
    return 0;
  auto made = std::make_unique<WindowClass>();
  made->name = classInfo->lpszClassName;
  made->info = *classInfo;
  if (classInfo->lpszMenuName) made->menuName = classInfo->lpszMenuName;
  // The stored copy must point at the strings held beside it, because the caller's buffers may not
  // outlive this call.
  made->info.lpszClassName = made->name.c_str();
  made->info.lpszMenuName = classInfo->lpszMenuName ? made->menuName.c_str() : nullptr;
  Classes().push_back(std::move(made));
  return static_cast<ATOM>(0xC000 + Classes().size());
}

BOOL GetClassInfo(HINSTANCE, LPCSTR name, WNDCLASS* classInfo) {
  const WindowClass* found = FindWindowClass(name);
  if (!found || !classInfo) return FALSE;
  *classInfo = found->info;
  return TRUE;
}

BOOL UnregisterClass(LPCSTR name, HINSTANCE) {
  const WindowClass* found = FindWindowClass(name);
  if (!found) return FALSE;
  // Each window keeps a plain pointer to its class, so a class with a live window cannot be
  // erased.
  for (HWND handle : AllWindows())
    if (FindWindowObject(handle)->windowClass == found) return FALSE;
  auto& classes = Classes();
  for (auto it = classes.begin(); it != classes.end(); ++it)
    if (it->get() == found) {
      classes.erase(it);
      break;
    }
  return TRUE;
}
