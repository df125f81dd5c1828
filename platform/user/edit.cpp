// The edit control, single line: typing, selection with the keyboard and mouse, the clipboard,
// upper-casing, a text limit and automatic horizontal scrolling. The text is ANSI bytes; the
// caret, the selection, the limit and every cut stand between characters, so in the UTF-8 code
// page a character of several bytes is typed, moved over, deleted and cut off whole.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/user/ansi_characters.h"
#include "platform/user/control.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// The text itself lives in Window::text; the positions here are byte offsets into it and must
// stand on character boundaries. Equal anchor and caret mean no selection, and the anchor may lie
// on either side of the caret.
struct EditState : ControlState {
  std::size_t anchor = 0;  // the fixed end of the selection
  std::size_t caret = 0;   // the moving end, where the caret stands
  std::size_t scroll = 0;  // the first character shown
  std::size_t limit = 30000;  // in bytes
  TypedCharacter typed;       // the bytes of a character being typed
  bool modified = false;
  bool focused = false;
  bool selecting = false;  // the mouse button is down
  // The whole text before the last change, so there is a single level of undo.
  std::string undo;
  HFONT font = nullptr;
};

// Blank pixels kept at the left and right of the text and above it; drawing, hit testing and caret
// placement must all use the same value.
constexpr int kMargin = 1;

// The selection may have been made in either direction; these two put its ends in text order.
std::size_t SelectionStart(const EditState& s) { return std::min(s.anchor, s.caret); }
std::size_t SelectionEnd(const EditState& s) { return std::max(s.anchor, s.caret); }

// Measures text in the control's font.
class Measure {
 public:
  // Holds a device context with the font selected for as long as the object lives. The destructor
  // puts the old font back before releasing the context.
  explicit Measure(HWND handle, HFONT font) : dc_(GetDC(handle)), handle_(handle) {
    old_ = SelectObject(dc_, FontOrSystem(font));
  }
  ~Measure() {
    SelectObject(dc_, old_);
    ReleaseDC(handle_, dc_);
  }
  int Width(const std::string& text, std::size_t from, std::size_t to) const {
    if (to <= from) return 0;
    return LOWORD(GetTextExtent(dc_, text.data() + from, static_cast<int>(to - from)));
  }
  int Height() const {
    TEXTMETRIC tm{};
    GetTextMetrics(dc_, &tm);
    return tm.tmHeight;
  }

 private:
  HDC dc_;
  HWND handle_;
  HFONT old_;
};

int ClientWidth(HWND handle) {
  RECT r;
  GetClientRect(handle, &r);
  return r.right - 2 * kMargin;
}

// Moves the view so that the caret is visible.
void ScrollToCaret(HWND handle, EditState& s, const std::string& text) {
  Measure measure(handle, s.font);
  // A caret left of the view pulls the view to it. Otherwise the loop below drops whole characters
  // at the left until the caret fits, ending at the latest when the view starts at the caret.
  if (s.caret < s.scroll) s.scroll = s.caret;
  int width = ClientWidth(handle);
  while (s.scroll < s.caret && measure.Width(text, s.scroll, s.caret) > width)
    s.scroll = NextCharacter(text, s.scroll);
}

void PlaceCaret(HWND handle, EditState& s, const std::string& text) {
  // Without the focus the caret may belong to another window and must not be moved.
  if (!s.focused) return;
  Measure measure(handle, s.font);
  SetCaretPos(kMargin + measure.Width(text, s.scroll, s.caret), kMargin);
}

// The common last step after the text, caret or selection changes. Scrolling comes before placing
// the caret, which is measured from the first character shown.
void Changed(HWND handle, EditState& s) {
  Window* window = FindWindowObject(handle);
  ScrollToCaret(handle, s, window->text);
  InvalidateRect(handle, nullptr, TRUE);
  PlaceCaret(handle, s, window->text);
}

// Replaces the selection by INSERTED (already upper-cased when asked for), within the limit and,
// without ES_AUTOHSCROLL, within the width. Returns false when nothing could be inserted.
bool ReplaceSelection(HWND handle, EditState& s, std::string inserted) {
  Window* window = FindWindowObject(handle);
  std::string& text = window->text;
  std::size_t start = SelectionStart(s), end = SelectionEnd(s);
  // The selected bytes will go, so they count as room. With a limit of 10, 8 bytes of text and 3
  // selected, 5 stay and 5 may come in. If the remaining text already exceeds the limit, the room
  // is 0 instead of an unsigned wraparound.
  std::size_t room = s.limit > text.size() - (end - start) ? s.limit - (text.size() - (end - start)) : 0;
  bool truncated = inserted.size() > room;
  // Cuts between characters: with room for 4 bytes, two characters of 3 bytes each are cut to the
  // first one.
  if (truncated) inserted.resize(CharacterBoundary(inserted, room));
  std::string next = text.substr(0, start) + inserted + text.substr(end);
  if (!(window->style & ES_AUTOHSCROLL)) {
    Measure measure(handle, s.font);
    // Takes characters off the end of the inserted piece until the line fits. The text already
    // there is never shortened, even if it is too wide by itself.
    while (!inserted.empty() && measure.Width(next, 0, next.size()) > ClientWidth(handle)) {
      inserted.resize(PreviousCharacter(inserted, inserted.size()));
      next = text.substr(0, start) + inserted + text.substr(end);
      truncated = true;
    }
  }
  // The parent hears of the cut before the text changes. With a selection the work goes on even if
  // nothing is left to insert, because the selection is still deleted.
  if (truncated) {
    NotifyParent(handle, EN_MAXTEXT);
    if (inserted.empty() && start == end) {
      MessageBeep(0);
      return false;
    }
  }
  // An unchanged text keeps the undo text and the modified flag and sends no change notifications.
  if (next == text) return !truncated;
  s.undo = text;
  text = next;
  s.anchor = s.caret = start + inserted.size();
  s.modified = true;
  Changed(handle, s);
  // Sent last, so that a parent reading the control in response finds the new text and caret.
  NotifyParent(handle, EN_UPDATE);
  NotifyParent(handle, EN_CHANGE);
  return true;
}

std::string Converted(const Window& window, std::string text) {
  // Converts the function's own copy in place; the caller's string stays as it was.
  if (window.style & ES_UPPERCASE) AnsiUpper(text.data());
  return text;
}

void CopySelection(HWND handle, const EditState& s) {
  Window* window = FindWindowObject(handle);
  std::size_t start = SelectionStart(s), end = SelectionEnd(s);
  // The text of a password field never reaches the clipboard.
  if (start == end || (window->style & ES_PASSWORD)) return;
  std::string piece = window->text.substr(start, end - start);
  // One byte more for the terminator that CF_TEXT data ends with.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(piece.size() + 1));
  if (!block) return;
  std::memcpy(GlobalLock(block), piece.c_str(), piece.size() + 1);
  GlobalUnlock(block);
  if (OpenClipboard(handle)) {
    EmptyClipboard();
    // From here the clipboard owns the block. It is freed here only when the clipboard could not
    // be opened.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
  } else {
    GlobalFree(block);
  }
}

void Paste(HWND handle, EditState& s) {
  if (!OpenClipboard(handle)) return;
  std::string text;
  if (HANDLE block = GetClipboardData(CF_TEXT)) {
    auto* bytes = static_cast<const char*>(GlobalLock(block));
    // The block's size bounds the search for the terminator, so data without one is not read past
    // its end.
    text.assign(bytes, strnlen(bytes, GlobalSize(block)));
    GlobalUnlock(block);
  }
  // Closed before the text is inserted, so the clipboard is not held while the parent handles the
  // notifications.
  CloseClipboard();
  // A single-line field takes the first line only.
  text = text.substr(0, text.find_first_of("\r\n"));
  // Text that starts with a line break leaves nothing to insert, and the selection then stays.
  if (!text.empty()) ReplaceSelection(handle, s, Converted(*FindWindowObject(handle), text));
}

// The character boundary nearest to client X.
std::size_t IndexAt(HWND handle, const EditState& s, int x) {
  const std::string& text = FindWindowObject(handle)->text;
  Measure measure(handle, s.font);
  std::size_t before = s.scroll;
  int previous = kMargin;
  for (std::size_t i = s.scroll;; i = NextCharacter(text, i)) {
    int edge = kMargin + measure.Width(text, s.scroll, i);
    // Takes the nearer of the two edges around x. With edges at 1 and 9, x = 4 is 3 from the left
    // and 5 from the right and gives the left one; x = 6 gives the right one, as does a tie. Left
    // of the first edge the answer is the start of the view.
    if (edge > x) return (i > s.scroll && x - previous < edge - x) ? before : i;
    // A point beyond the last character stands for the end of the text.
    if (i >= text.size()) return i;
    before = i;
    previous = edge;
  }
}

void MoveCaret(HWND handle, EditState& s, std::size_t to, bool extend) {
  // When extending, the anchor stays put and the selection grows or shrinks from it.
  s.caret = to;
  if (!extend) s.anchor = to;
  Changed(handle, s);
}

void Paint(HWND handle, HDC dc) {
  Window& window = *FindWindowObject(handle);
  EditState& s = ControlStateOf<EditState>(handle);
  RECT r;
  GetClientRect(handle, &r);
  HBRUSH background = ControlColors(handle, dc, CTLCOLOR_EDIT);
  FillRect(dc, &r, background);
  HFONT old = SelectObject(dc, FontOrSystem(s.font));
  std::string shown = window.text;
  // One star for each byte, so the selection's byte offsets fit the shown string as well.
  if (window.style & ES_PASSWORD) shown.assign(shown.size(), '*');
  if (window.style & WS_DISABLED) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  SetBkMode(dc, TRANSPARENT);
  // Cuts the selection to the visible part. With the view starting at 5, a selection from 2 to 8
  // is drawn from 5 to 8, and one from 1 to 3 becomes empty.
  std::size_t start = std::max(SelectionStart(s), s.scroll), end = std::max(SelectionEnd(s), s.scroll);
  bool showSelection = (s.focused || (window.style & ES_NOHIDESEL)) && start < end;
  int x = kMargin;
  // Draws one stretch and moves x on by its width, so successive calls join up. A selected stretch
  // puts the normal colours back for the one after it.
  auto run = [&](std::size_t from, std::size_t to, bool selected) {
    if (to <= from) return;
    if (selected) {
      SetBkMode(dc, OPAQUE);
      SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    TextOut(dc, x, kMargin, shown.data() + from, static_cast<int>(to - from));
    x += LOWORD(GetTextExtent(dc, shown.data() + from, static_cast<int>(to - from)));
    if (selected) {
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, GetSysColor((window.style & WS_DISABLED) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    }
  };
  // The three stretches before, inside and after the selection together cover everything from the
  // view's start; empty ones are skipped.
  if (showSelection) {
    run(s.scroll, start, false);
    run(start, end, true);
    run(end, shown.size(), false);
  } else {
    run(s.scroll, shown.size(), false);
  }
  SelectObject(dc, old);
}

LRESULT KeyDown(HWND handle, EditState& s, WPARAM key) {
  Window* window = FindWindowObject(handle);
  const std::string& text = window->text;
  bool shift = GetKeyState(VK_SHIFT) < 0;
  bool control = GetKeyState(VK_CONTROL) < 0;
  switch (key) {
    case VK_LEFT:
      // A plain arrow key with a selection only collapses it to that side. With a selection from 3
      // to 7, Left goes to 3 and Right to 7.
      if (!shift && SelectionStart(s) != SelectionEnd(s)) MoveCaret(handle, s, SelectionStart(s), false);
      else MoveCaret(handle, s, PreviousCharacter(text, s.caret), shift);
      break;
    case VK_RIGHT:
      if (!shift && SelectionStart(s) != SelectionEnd(s)) MoveCaret(handle, s, SelectionEnd(s), false);
      else MoveCaret(handle, s, NextCharacter(text, s.caret), shift);
      break;
    case VK_HOME: MoveCaret(handle, s, 0, shift); break;
    case VK_END: MoveCaret(handle, s, text.size(), shift); break;
    case VK_DELETE:
      if (shift) {  // Shift+Del cuts
        CopySelection(handle, s);
        ReplaceSelection(handle, s, "");
      } else {
        // With nothing selected, the next character is selected first, so that the same call
        // deletes it whole. Backspace does the same with the anchor and the previous character.
        if (SelectionStart(s) == SelectionEnd(s)) s.caret = NextCharacter(text, s.caret);
        ReplaceSelection(handle, s, "");
      }
      break;
    case VK_INSERT:
      if (control) CopySelection(handle, s);
      else if (shift) Paste(handle, s);
      break;
    default: break;
  }
  return 0;
}

LRESULT Character(HWND handle, EditState& s, WPARAM byte) {
  Window* window = FindWindowObject(handle);
  if (byte > 0xFF) return 0;
  // Nothing comes back until the character is complete. A character of two bytes is thus inserted
  // once, on its second WM_CHAR.
  std::string typed = s.typed.Take(static_cast<unsigned char>(byte));
  if (typed.empty()) return 0;
  unsigned char code = static_cast<unsigned char>(typed[0]);
  switch (code) {
    case 3: CopySelection(handle, s); return 0;                                   // Ctrl+C
    case 24: CopySelection(handle, s); ReplaceSelection(handle, s, ""); return 0;  // Ctrl+X
    case 22: Paste(handle, s); return 0;                                          // Ctrl+V
    case 26:                                                                      // Ctrl+Z
      SendMessage(handle, EM_UNDO, 0, 0);
      return 0;
    case 8:  // Backspace
      if (SelectionStart(s) == SelectionEnd(s)) s.anchor = PreviousCharacter(window->text, s.caret);
      ReplaceSelection(handle, s, "");
      return 0;
    default: break;
  }
  // Control codes not handled above insert nothing, and neither does typing in a read-only field.
  if (code < 32 || (window->style & ES_READONLY)) return 0;
  ReplaceSelection(handle, s, Converted(*window, typed));
  return 0;
}

LRESULT CALLBACK EditWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  EditState& s = ControlStateOf<EditState>(handle);
  switch (message) {
    case WM_CREATE:
      // The text given at creation has not passed through WM_SETTEXT here, so it is upper-cased
      // separately.
      window->text = Converted(*window, window->text);
      return 0;
    case WM_GETDLGCODE:
      // Makes IsDialogMessage leave arrow keys and characters to this control. Tab, Enter and
      // Escape are not claimed and still work the dialog.
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_PAINT:
      return PaintControl(handle, Paint);
    case WM_ERASEBKGND:
      // Claims the background as erased, since Paint fills the whole client area itself.
      return 1;
    case WM_SETFONT:
      s.font = FontOfMessage(wParam);
      if (lParam) InvalidateRect(handle, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return FontAnswer(s.font);
    case WM_SETTEXT: {
      std::string text = Converted(*window, lParam ? reinterpret_cast<LPCSTR>(lParam) : "");
      text.resize(CharacterBoundary(text, s.limit));
      window->text = text;
      // Drops the first bytes of a half-typed character, which belonged to the old text.
      s.typed.Reset();
      // Must precede Changed, which measures the new text with these offsets; old ones could lie
      // past its end.
      s.anchor = s.caret = s.scroll = 0;
      s.modified = false;
      // With the modified flag also cleared, EM_CANUNDO answers no after the text is set from
      // outside.
      s.undo.clear();
      Changed(handle, s);
      NotifyParent(handle, EN_UPDATE);
      NotifyParent(handle, EN_CHANGE);
      return TRUE;
    }
    case WM_SETFOCUS: {
      // Set before PlaceCaret, which does nothing for a control without the focus.
      s.focused = true;
      Measure measure(handle, s.font);
      CreateCaret(handle, nullptr, 1, measure.Height());
      PlaceCaret(handle, s, window->text);
      ShowCaret(handle);
      InvalidateRect(handle, nullptr, TRUE);
      NotifyParent(handle, EN_SETFOCUS);
      return 0;
    }
    case WM_KILLFOCUS:
      s.focused = false;
      // Ends a drag here, as the button may be released over another window.
      s.selecting = false;
      s.typed.Reset();
      DestroyCaret();
      // Without ES_NOHIDESEL the selection is shown only with the focus, so gaining or losing it
      // needs a repaint.
      InvalidateRect(handle, nullptr, TRUE);
      NotifyParent(handle, EN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      InvalidateRect(handle, nullptr, TRUE);
      return 0;
    case WM_LBUTTONDOWN: {
      SetFocus(handle);
      // Moving the focus runs other windows' handlers, which may destroy this control; its state
      // must not be touched then.
      if (!IsWindow(handle)) return 0;
      // The cast keeps the sign, so a point left of the client area is a small negative number,
      // not one near 65535.
      std::size_t at = IndexAt(handle, s, static_cast<short>(LOWORD(lParam)));
      MoveCaret(handle, s, at, (wParam & MK_SHIFT) != 0);
      s.selecting = true;
      return 0;
    }
    case WM_MOUSEMOVE:
      if (s.selecting) MoveCaret(handle, s, IndexAt(handle, s, static_cast<short>(LOWORD(lParam))), true);
      return 0;
    case WM_LBUTTONUP:
      if (s.selecting) MoveCaret(handle, s, IndexAt(handle, s, static_cast<short>(LOWORD(lParam))), true);
      s.selecting = false;
      return 0;
    case WM_LBUTTONDBLCLK:
      // Selects from 0 to 0x7FFF, and an end beyond the text is brought back to its end, so a
      // double click selects the whole text up to that length.
      SendMessage(handle, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
      return 0;
    case WM_KEYDOWN:
      return KeyDown(handle, s, wParam);
    case WM_CHAR:
      return Character(handle, s, wParam);
    case EM_GETSEL:
      return MAKELONG(SelectionStart(s), SelectionEnd(s));
    case EM_SETSEL: {
      // The two ends are unsigned 16-bit positions: one beyond the text (0xEFFF, or an end of
      // -1) stands at its end, one inside a character at its start; a start of -1 (0xFFFF)
      // removes the selection and leaves the caret where it is.
      const std::string& text = window->text;
      // The start becomes the anchor and the end the caret, so a start greater than the end gives
      // a selection with the caret on the left.
      WORD start = LOWORD(lParam), end = HIWORD(lParam);
      if (start == 0xFFFF) {
        s.anchor = s.caret;
      } else {
        s.anchor = CharacterBoundary(text, start);
        s.caret = CharacterBoundary(text, end);
      }
      Changed(handle, s);
      return 0;
    }
    case EM_REPLACESEL:
      ReplaceSelection(handle, s, Converted(*window, lParam ? reinterpret_cast<LPCSTR>(lParam) : ""));
      return 0;
    case EM_LIMITTEXT:
      // Zero restores the default limit. Text already longer is not cut; the limit applies to
      // later insertions.
      s.limit = wParam ? wParam : 30000;
      return 0;
    case EM_GETMODIFY:
      return s.modified;
    case EM_SETMODIFY:
      s.modified = wParam != 0;
      return 0;
    case EM_LINELENGTH:
      return static_cast<LRESULT>(window->text.size());
    case EM_CANUNDO:
      // An empty undo text can be a real earlier state: after typing into an empty field only the
      // modified flag shows that there is something to undo.
      return !s.undo.empty() || s.modified;
    case EM_UNDO: {
      // Exchanges the current and the saved text, so a second undo brings the undone change back.
      std::string current = window->text;
      window->text = s.undo;
      s.undo = current;
      // The caret's old offset may lie past the end of the restored text or inside one of its
      // characters.
      s.anchor = s.caret = CharacterBoundary(window->text, s.caret);
      Changed(handle, s);
      NotifyParent(handle, EN_CHANGE);
      return TRUE;
    }
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace

// CS_DBLCLKS is needed for WM_LBUTTONDBLCLK to arrive; without it a double click would be two
// plain presses.
const SystemClass kEditClass{"Edit", EditWindowProc, CS_DBLCLKS, true};

}  // namespace platform
