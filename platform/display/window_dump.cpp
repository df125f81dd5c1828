// The window dump. Texts are converted from ANSI to UTF-8; JSON escapes follow RFC 8259.
#include "platform/display/window_dump.h"

#include <strings.h>

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/codepage.h"
#include "platform/user/message_box.h"
#include "platform/user/window_view.h"

namespace platform {
namespace {

// Makes a complete JSON string, quotes included, so callers join the result in as it is. Escaping
// runs on the converted text, where bytes from 0x80 up belong to multibyte UTF-8 characters and
// pass through unchanged.
std::string Quote(std::string_view ansi) {
  std::string host = AnsiToHost(ansi);
  std::string quoted = "\"";
  // The byte must be unsigned: as a negative char, a UTF-8 byte such as 0xC3 would pass the c <
  // 0x20 test and be escaped as a control character.
  for (unsigned char c : host) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      default:
        if (c < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", c);
          quoted += escape;
        } else {
          quoted += static_cast<char>(c);
        }
    }
  }
  return quoted + "\"";
}

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string Number(long long value) { return std::to_string(value); }

// Handles are written as plain decimal numbers, so a reader can match "focus", "active" or "owner"
// against a window's "handle".
std::string HandleNumber(HWND handle) {
  return Number(static_cast<long long>(reinterpret_cast<std::uintptr_t>(handle)));
}

std::string RectArray(const RECT& rect) {
  return "[" + Number(rect.left) + ", " + Number(rect.top) + ", " + Number(rect.right) + ", " +
         Number(rect.bottom) + "]";
}

// Calls itself for submenus. The "items" and "rect" keys appear only when the item has them, so
// readers must not expect them; an empty menu gives [].
std::string DumpMenu(const std::vector<MenuItemDescription>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuItemDescription& item = items[i];
    out += std::string(i ? ", " : "") + "{\"text\": " + Quote(item.text) + ", \"id\": " +
           Number(item.id) + ", \"separator\": " + Bool(item.separator) +
           ", \"checked\": " + Bool(item.checked) + ", \"grayed\": " + Bool(item.grayed);
    if (item.items) out += ", \"items\": " + DumpMenu(*item.items);
    if (item.rect) out += ", \"rect\": " + RectArray(*item.rect);
    out += "}";
  }
  return out + "]";
}

// Writes one window and, through DescribeWindow, its whole subtree. INDENT goes before the opening
// brace and grows by two spaces a level; the line break before each window is the caller's.
std::string DumpWindow(const WindowDescription& window, const std::string& indent) {
  std::string out = indent + "{\"handle\": " + HandleNumber(window.handle) +
                    ", \"class\": " + Quote(window.className) + ", \"id\": " + Number(window.id) +
                    ", \"text\": " + Quote(window.text) + ", \"rect\": " + RectArray(window.rect) +
                    ", \"visible\": " + Bool(window.visible) +
                    ", \"enabled\": " + Bool(window.enabled) +
                    ", \"focus\": " + Bool(GetFocus() == window.handle);
  // The button's state is asked for with messages, so its window procedure runs during the dump.
  // BM_GETCHECK is written as a number because a three-state button can also answer 2,
  // indeterminate.
  if (strcasecmp(window.className.c_str(), "button") == 0) {
    out += ", \"checked\": " + Number(SendMessage(window.handle, BM_GETCHECK, 0, 0));
    out += ", \"pushed\": " + Bool(SendMessage(window.handle, BM_GETSTATE, 0, 0) & 0x0004);
  }
  if (window.topLevel) {
    out += ", \"owner\": " + HandleNumber(window.owner);
    out += ", \"active\": " + Bool(GetActiveWindow() == window.handle);
    out += ", \"menu\": " + DumpMenu(window.menu);
    out += ", \"painted\": [";
    for (std::size_t i = 0; i < window.painted.size(); ++i) {
      const PaintedTextDescription& text = window.painted[i];
      out += std::string(i ? ", " : "") + "{\"x\": " + Number(text.x) + ", \"y\": " +
             Number(text.y) + ", \"text\": " + Quote(text.text) + "}";
    }
    out += "]";
  }
  out += ", \"client\": " + RectArray(window.client);
  out += ", \"children\": [";
  bool first = true;
  for (HWND handle : window.children) {
    // A child that can no longer be described is left out. The flag is cleared only after a child
    // is written, so a skipped one leaves no stray comma.
    if (std::optional<WindowDescription> child = DescribeWindow(handle)) {
      out += (first ? "\n" : ",\n") + DumpWindow(*child, indent + "  ");
      first = false;
    }
  }
  // With nothing written the array closes on the same line as []; otherwise the bracket gets its
  // own line at this window's indent.
  out += first ? "]}" : "\n" + indent + "]}";
  return out;
}

}  // namespace

std::string DumpWindowsAsJson() {
  std::string out = "{\"focus\": " + HandleNumber(GetFocus()) +
                    ", \"active\": " + HandleNumber(GetActiveWindow()) + ", \"windows\": [";
  bool first = true;
  for (HWND handle : TopLevelWindowList()) {
    if (std::optional<WindowDescription> window = DescribeWindow(handle)) {
      out += (first ? "\n" : ",\n") + DumpWindow(*window, "  ");
      first = false;
    }
  }
  out += first ? "]" : "\n]";
  out += ", \"messageBoxes\": [";
  const std::vector<OpenMessageBox>& boxes = OpenMessageBoxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    out += std::string(i ? ",\n  " : "\n  ") + "{\"handle\": " + HandleNumber(boxes[i].window) +
           ", \"caption\": " + Quote(boxes[i].caption) + ", \"text\": " + Quote(boxes[i].text) +
           ", \"buttons\": [";
    for (std::size_t k = 0; k < boxes[i].buttons.size(); ++k)
      out += std::string(k ? ", " : "") + Quote(boxes[i].buttons[k]);
    out += "]}";
  }
  // Closes the message box array and the outermost object, and ends the text with a newline.
  out += boxes.empty() ? "]}\n" : "\n]}\n";
  return out;
}

}  // namespace platform
