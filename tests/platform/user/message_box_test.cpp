#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "platform/win16.h"

namespace {

TEST(MessageBoxHook, PassesItsArgumentsAndReturnsTheAnswer) {
  HWND seen_owner = reinterpret_cast<HWND>(1);
  std::string seen_text, seen_caption;
  UINT seen_type = 0;
  platform::SetMessageBoxHookForTests([&](HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    seen_owner = owner;
    seen_text = text;
    seen_caption = caption ? caption : "(null)";
    seen_type = type;
    return IDNO;
  });
  EXPECT_EQ(MessageBox(nullptr, "Delete it?", nullptr, MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(seen_owner, nullptr);
  EXPECT_EQ(seen_text, "Delete it?");
  EXPECT_EQ(seen_caption, "(null)");
  EXPECT_EQ(seen_type, UINT(MB_YESNO | MB_ICONQUESTION));
  platform::SetMessageBoxHookForTests(nullptr);
}

}  // namespace
