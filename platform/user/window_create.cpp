// Creating and destroying windows.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/user/display_driver.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Where the next top-level window with a default position goes: cascading from the top left.
POINT NextDefaultPosition() {
  static int cascade = 0;
  int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  // Each step is 20 + 4 = 24 pixels both ways. The eighth window lands at 168,168 and the ninth is
  // back at 0,0.
  POINT position{step * (cascade % 8), step * (cascade % 8)};
  ++cascade;
  return position;
}

// Sends WM_DESTROY to WINDOW and then to each of its children, parents before children.
void SendDestroy(HWND handle) {
  SendMessage(handle, WM_DESTROY, 0, 0);
  // The WM_DESTROY handler may have removed the window, so it is looked up again. The child list
  // is copied because handlers called in the loop can change it.
  Window* window = FindWindowObject(handle);
  if (!window) return;
  std::vector<HWND> children = window->children;
  for (HWND child : children)
    if (FindWindowObject(child)) SendDestroy(child);
}

// Sends WM_NCDESTROY to the children of WINDOW and then to it, children first, and frees them.
void FreeWindowTree(HWND handle) {
  Window* window = FindWindowObject(handle);
  if (!window) return;
  // A copy is needed: each child erases itself from this window's list as it is freed.
  std::vector<HWND> children = window->children;
  for (HWND child : children) FreeWindowTree(child);
  SendMessage(handle, WM_NCDESTROY, 0, 0);
  window = FindWindowObject(handle);
  if (!window) return;
  // The handle leaves its parent's list or the top-level list before the object is removed, so
  // neither list is left with a dead handle.
  if (window->IsChild()) {
    if (Window* parent = FindWindowObject(window->parent)) std::erase(parent->children, handle);
  } else {
    std::erase(TopLevelWindows(), handle);
    ActiveDisplay().windowDestroyed(handle);
  }
  RemoveWindowObject(handle);
}

}  // namespace
}  // namespace platform

using namespace platform;

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                    int width, int height, HWND parentHandle, HMENU menu, HINSTANCE instance,
                    void* param) {
  const WindowClass* windowClass = FindWindowClass(className);
  if (!windowClass) return nullptr;
  bool child = style & WS_CHILD;
  Window* parent = FindWindowObject(parentHandle);
  // A child must have a live parent. A top-level window may have none, but a handle that is given
  // must be live.
  if ((child && !parent) || (parentHandle && !parent)) return nullptr;
  auto made = std::make_unique<Window>();
  made->windowClass = windowClass;
  made->procedure = windowClass->info.lpfnWndProc;
  made->instance = instance;
  // The window stays hidden while its creation messages run; ShowWindow shows it at the end if
  // WS_VISIBLE was asked for.
  made->style = style & ~WS_VISIBLE;
  // An overlapped window always has a caption, whatever its style asks for.
  if (!(style & (WS_CHILD | WS_POPUP))) made->style |= WS_CAPTION;
  made->exStyle = exStyle;
  made->extraBytes.assign(windowClass->info.cbWndExtra, 0);
  if (child) {
    made->parent = parentHandle;
    // For a child the menu argument carries its control identifier, cut to 16 bits.
    made->id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(menu));
  } else {
    // An owned window's owner is the top-level window of the window given.
    if (parent) made->owner = TopLevelOf(parent)->handle;
    made->menu = menu;
    if (!menu && !windowClass->menuName.empty())
      made->menu = LoadMenu(instance, windowClass->menuName.c_str());
  }
  // A default x decides both coordinates, so the y passed in is ignored; children go to 0,0.
  if (x == CW_USEDEFAULT) {
    if (child) {
      x = y = 0;
    } else {
      POINT position = NextDefaultPosition();
      x = position.x;
      y = position.y;
    }
  }
  if (width == CW_USEDEFAULT) {
    // Three quarters of the screen, 768 by 576; the height passed in is ignored too.
    width = child ? 0 : GetSystemMetrics(SM_CXSCREEN) * 3 / 4;
    height = child ? 0 : GetSystemMetrics(SM_CYSCREEN) * 3 / 4;
  }
  made->rect = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
  Window* window = made.get();
  HWND handle = AddWindowObject(std::move(made));
  if (!handle) return nullptr;
  // The front of the list is the top of the z-order. The window is in the tree, and a top-level
  // one has its surface, before the first message is sent, so its procedure can already use them.
  if (child) parent->children.insert(parent->children.begin(), handle);
  else TopLevelWindows().insert(TopLevelWindows().begin(), handle);
  if (!child) ResizeSurface(*window);

  // Carries the style as the caller gave it, WS_VISIBLE included, but the position and size with
  // defaults already filled in.
  CREATESTRUCT create{param, instance, menu, parentHandle, height, width, y, x,
                      static_cast<LONG>(style), title, className, exStyle};
  LPARAM createParam = reinterpret_cast<LPARAM>(&create);
  bool created = SendMessage(handle, WM_NCCREATE, 0, createParam) != 0;
  // The procedure can refuse the window with 0 from WM_NCCREATE or -1 from WM_CREATE. It may also
  // have destroyed it, hence the lookup before going on.
  if (created && FindWindowObject(handle)) {
    SendMessage(handle, WM_NCCALCSIZE, 0, 0);
    created = SendMessage(handle, WM_CREATE, 0, createParam) != -1;
  }
  if (!created) {
    DestroyWindow(handle);
    return nullptr;
  }
  // WM_CREATE may have destroyed the window and yet reported success, so the old pointer is not
  // relied on.
  if (!(window = FindWindowObject(handle))) return nullptr;
  RECT client;
  GetClientRect(handle, &client);
  SendMessage(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  SendMessage(handle, WM_MOVE, 0, MAKELPARAM(window->rect.left, window->rect.top));
  if (child && !(exStyle & WS_EX_NOPARENTNOTIFY))
    SendMessage(parentHandle, WM_PARENTNOTIFY, WM_CREATE,
                MAKELPARAM(reinterpret_cast<std::uintptr_t>(handle), window->id));
  if (FindWindowObject(handle) && (style & WS_VISIBLE)) ShowWindow(handle, SW_SHOW);
  return FindWindowObject(handle) ? handle : nullptr;
}

HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  return CreateWindowEx(0, className, title, style, x, y, width, height, parent, menu, instance,
                        param);
}

BOOL DestroyWindow(HWND handle) {
  Window* window = FindWindowObject(handle);
  // A handler that destroys its window again during teardown gets TRUE and nothing is repeated; a
  // dead handle gives FALSE.
  if (!window || window->destroying) return window != nullptr;
  window->destroying = true;
  // Owned windows go first, whole.
  std::vector<HWND> owned;
  // Collected first, because each destruction changes the top-level list.
  for (HWND top : TopLevelWindows())
    if (FindWindowObject(top)->owner == handle) owned.push_back(top);
  for (HWND each : owned) DestroyWindow(each);
  if ((window = FindWindowObject(handle)) && (window->style & WS_VISIBLE))
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Destroying the owned windows and hiding this one run handlers that may already have removed
  // it; that counts as success.
  if (!(window = FindWindowObject(handle))) return TRUE;
  ReleaseFocusAndActivation(*window);
  if (window->IsChild() && !(window->exStyle & WS_EX_NOPARENTNOTIFY))
    SendMessage(window->parent, WM_PARENTNOTIFY, WM_DESTROY,
                MAKELPARAM(reinterpret_cast<std::uintptr_t>(handle), window->id));
  // Teardown takes two passes. WM_DESTROY goes down the tree before this call frees any of it, so
  // a parent's handler can still reach its children; FreeWindowTree then sends WM_NCDESTROY and
  // frees from the innermost children up.
  SendDestroy(handle);
  // A window's menu bar goes with it.
  if ((window = FindWindowObject(handle)) && !window->IsChild() && window->menu) {
    DestroyMenu(window->menu);
    // WM_NCDESTROY is still to come, and its handler must not find the destroyed menu here.
    window->menu = nullptr;
  }
  FreeWindowTree(handle);
  return TRUE;
}

BOOL IsWindow(HWND handle) { return FindWindowObject(handle) != nullptr; }

// Climbs from HANDLE through the parents, so any depth counts, but a window is not its own child.
// The climb ends at the top-level window, so owners are not followed.
BOOL IsChild(HWND parentHandle, HWND handle) {
  Window* window = FindWindowObject(handle);
  while (window && window->IsChild()) {
    if (window->parent == parentHandle) return TRUE;
    window = FindWindowObject(window->parent);
  }
  return FALSE;
}

HWND GetParent(HWND handle) {
  Window* window = FindWindowObject(handle);
  if (!window) return nullptr;
  return window->IsChild() ? window->parent : window->owner;
}

// The desktop has no Window object, so the answer is null, which IsWindow reports as no window.
HWND GetDesktopWindow() { return nullptr; }
