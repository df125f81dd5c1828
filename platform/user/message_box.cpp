// MessageBox: the modal message box, and the hook that lets unit tests answer it.
#include "platform/testing.h"
#include "platform/win16.h"

#include <utility>

namespace {

platform::MessageBoxAnswer& MessageBoxHook() {
  static platform::MessageBoxAnswer hook;
  return hook;
}

}  // namespace

namespace platform {

void SetMessageBoxHookForTests(MessageBoxAnswer answer) { MessageBoxHook() = std::move(answer); }

}  // namespace platform

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  if (MessageBoxHook()) return MessageBoxHook()(owner, text, caption, type);
  // The window manager that shows the box is not in place yet: report that no box was created.
  return 0;
}
