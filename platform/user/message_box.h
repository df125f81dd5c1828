// The message boxes open right now, for the automation's window dump. Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_MESSAGE_BOX_H
#define TRAWL_PLATFORM_USER_MESSAGE_BOX_H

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

}  // namespace platform

#endif
