// CopyListToClipboard.
#include "export/clipboard.h"

#include <cstring>

#include "common/globals.h"
#include "export/list_summary.h"
#include "results/result_store.h"

namespace {

// Bytes of a stored line with its "\r\n" and its terminator.
enum { ClipLineSize = LineTextMax + 3 };

}  // namespace

// Walks the stored lines twice, first adding up lengths and then copying the converted text into
// one global block, so both passes must count the same two line-end bytes per line. The summary is
// formatted once and reused, which keeps its counted and copied lengths equal. The block is
// unlocked before the clipboard is opened.
void CopyListToClipboard() {
  DWORD size = 0;
  char text[ClipLineSize];
  WORD length = 0;
  for (LineCursor line = MakeLineCursor(0, 0); line != NoLine; line = NextLine(line)) {
    if (ReadLine(text, &length, nullptr, line) != 0) break;
    size += length + 2u;
  }
  char summary[SummaryLineSize];
  FormatListSummary(summary);
  lstrcat(summary, "\r\n");
  DWORD summaryLength = static_cast<DWORD>(lstrlen(summary));
  // The extra byte holds the zero: a 40-byte summary and one 10-character line give 12 + 40 + 1 =
  // 53, and copying ends with used at 52.
  size += summaryLength + 1;

  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  char* bytes = block ? static_cast<char*>(GlobalLock(block)) : nullptr;
  if (bytes == nullptr) {
    if (block) GlobalFree(block);
    MessageBox(findPanel, "Not enough global memory\nto copy to clipboard.", nullptr,
               MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  std::memcpy(bytes, summary, summaryLength);
  DWORD used = summaryLength;
  for (LineCursor line = MakeLineCursor(0, 0); line != NoLine; line = NextLine(line)) {
    if (ReadLine(text, &length, nullptr, line) != 0) break;
    // The list cannot have grown between the passes; a line that would not fit is left out.
    if (used + length + 2u >= size) break;
    lstrcat(text, "\r\n");
    OemToAnsi(text, text);
    std::memcpy(bytes + used, text, length + 2u);
    used += length + 2u;
  }
  bytes[used] = '\0';
  GlobalUnlock(block);

  if (OpenClipboard(mainWindow)) {
    EmptyClipboard();
    // After a successful call the system owns the block; freeing it then would destroy the
    // clipboard's text.
    if (!SetClipboardData(CF_TEXT, block)) GlobalFree(block);
    CloseClipboard();
  } else {
    GlobalFree(block);
  }
  SetCursor(previous ? previous : LoadCursor(nullptr, IDC_ARROW));
}
