// Copy to Clipboard: the whole result list as one CF_TEXT text.
#ifndef TRAWL_EXPORT_CLIPBOARD_H
#define TRAWL_EXPORT_CLIPBOARD_H

#include "platform/win16.h"

// Puts on the clipboard, owned by the main window, "N files found. Search time: T\r\n" (N is
// filesFound, T the Find panel's elapsed-time field, both unconverted) followed by every stored
// line, of every kind, each with "\r\n", converted from OEM to ANSI, and one zero byte. The text
// is sized exactly in a first pass and may pass 64 KB. When the block cannot be had or locked it
// shows "Not enough global memory\nto copy to clipboard." (owned by the Find panel) and leaves
// the clipboard alone; when the clipboard cannot be opened the block is given back.
void CopyListToClipboard();

#endif
