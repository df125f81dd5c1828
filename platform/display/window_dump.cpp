// The window dump. Texts are converted from ANSI to UTF-8; JSON escapes follow RFC 8259.
#include "platform/display/window_dump.h"

#include <strings.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/text/codepage.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/window.h"

namespace platform {
namespace {

std::string Quote(std::string_view ansi) {
  std::string host = AnsiToHost(ansi);
  std::string quoted = "\"";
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

std::string HandleNumber(HWND handle) {
  return Number(static_cast<long long>(reinterpret_cast<std::uintptr_t>(handle)));
}

std::string RectArray(const RECT& rect) {
  return "[" + Number(rect.left) + ", " + Number(rect.top) + ", " + Number(rect.right) + ", " +
         Number(rect.bottom) + "]";
}

// The items of MENU: text, command, checked and greyed state, and a popup's items; with
// ITEM_RECTS (a menu bar's items in screen pixels), each item's rectangle too.
std::string DumpMenu(HMENU handle, const std::vector<RECT>& itemRects = {}) {
  const Menu* menu = FindMenu(handle);
  std::string out = "[";
  if (!menu) return out + "]";
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    out += std::string(i ? ", " : "") + "{\"text\": " + Quote(item.text) + ", \"id\": " +
           Number(item.id) + ", \"separator\": " + Bool(item.flags & MF_SEPARATOR) +
           ", \"checked\": " + Bool(item.flags & MF_CHECKED) +
           ", \"grayed\": " + Bool(item.flags & (MF_GRAYED | MF_DISABLED));
    if (item.flags & MF_POPUP) out += ", \"items\": " + DumpMenu(item.popup);
    if (i < itemRects.size()) out += ", \"rect\": " + RectArray(itemRects[i]);
    out += "}";
  }
  return out + "]";
}

std::string DumpWindow(const Window& window, const std::string& indent) {
  RECT rect = ScreenRect(window);
  std::string out = indent + "{\"handle\": " + HandleNumber(window.handle) +
                    ", \"class\": " + Quote(window.windowClass->name) +
                    ", \"id\": " + Number(window.IsChild() ? window.id : 0) +
                    ", \"text\": " + Quote(window.text) + ", \"rect\": " + RectArray(rect) +
                    ", \"visible\": " + Bool(IsShown(window)) +
                    ", \"enabled\": " + Bool(!(window.style & WS_DISABLED)) +
                    ", \"focus\": " + Bool(GetFocus() == window.handle);
  if (strcasecmp(window.windowClass->name.c_str(), "button") == 0) {
    out += ", \"checked\": " + Number(SendMessage(window.handle, BM_GETCHECK, 0, 0));
    out += ", \"pushed\": " + Bool(SendMessage(window.handle, BM_GETSTATE, 0, 0) & 0x0004);
  }
  if (!window.IsChild()) {
    out += ", \"owner\": " + HandleNumber(window.owner);
    out += ", \"active\": " + Bool(GetActiveWindow() == window.handle);
    // A menu window that menu tracking has open lists the items of the popup it shows.
    HMENU shown = MenuShownIn(window.handle);
    std::vector<RECT> barItems;
    if (!shown) {
      for (RECT item : MenuBarItemRects(window)) {
        OffsetRect(&item, rect.left, rect.top);
        barItems.push_back(item);
      }
    }
    out += ", \"menu\": " + DumpMenu(shown ? shown : window.menu, barItems);
    out += ", \"painted\": [";
    for (std::size_t i = 0; i < window.painted.size(); ++i) {
      const DrawnText& text = window.painted[i].text;
      out += std::string(i ? ", " : "") + "{\"x\": " + Number(text.x) + ", \"y\": " +
             Number(text.y) + ", \"text\": " + Quote(text.text) + "}";
    }
    out += "]";
  }
  RECT client = ClientAreaInFrame(window);
  OffsetRect(&client, rect.left, rect.top);
  out += ", \"client\": " + RectArray(client);
  out += ", \"children\": [";
  // Children in z-order, topmost first: for a dialog that is the order of its template.
  bool first = true;
  for (HWND handle : window.children) {
    if (const Window* child = FindWindowObject(handle)) {
      out += (first ? "\n" : ",\n") + DumpWindow(*child, indent + "  ");
      first = false;
    }
  }
  out += first ? "]}" : "\n" + indent + "]}";
  return out;
}

}  // namespace

std::string DumpWindowsAsJson() {
  std::string out = "{\"focus\": " + HandleNumber(GetFocus()) +
                    ", \"active\": " + HandleNumber(GetActiveWindow()) + ", \"windows\": [";
  bool first = true;
  for (HWND handle : TopLevelWindows()) {
    if (const Window* window = FindWindowObject(handle)) {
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
  out += boxes.empty() ? "]}\n" : "\n]}\n";
  return out;
}

}  // namespace platform
