// The message boxes open right now, for the automation's window dump, and the test hook that
// answers them. Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_MESSAGE_BOX_H
#define TRAWL_PLATFORM_USER_MESSAGE_BOX_H

#include <functional>
#include <string>
#include <vector>

#include "platform/win16.h"

namespace platform {

struct OpenMessageBox {
  HWND window;
  std::string caption;
  std::string text;
  std::vector<std::string> buttons;  // their texts, "&" marks included
  UINT type;                         // the MB_ flags it was opened with
};

// Open message boxes, the innermost last.
const std::vector<OpenMessageBox>& OpenMessageBoxes();

// While set, MessageBox shows nothing: it calls ANSWER with its owner, text, caption and type and
// returns what ANSWER returns. An empty function restores the real message box.
using MessageBoxAnswer = std::function<int(HWND owner, LPCSTR text, LPCSTR caption, UINT type)>;
void SetMessageBoxHookForTests(MessageBoxAnswer answer);

}  // namespace platform

#endif
