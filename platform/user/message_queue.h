// The message queue's internal interface, for input delivery and the display backends.
#ifndef TRAWL_PLATFORM_USER_MESSAGE_QUEUE_H
#define TRAWL_PLATFORM_USER_MESSAGE_QUEUE_H

#include <chrono>

#include "platform/win16.h"

namespace platform {

// Appends MESSAGE to the queue as it is (input from the backends and the automation), or with
// FIRST puts it in front of every waiting message (the character TranslateMessage makes).
void PostQueuedMessage(const MSG& message, bool first = false);
// True when a posted message is waiting.
bool HasPostedMessages();
// True when some shown window has an update region.
bool HasPendingPaint();
// True when PeekMessage would hand out a WM_PAINT now: a paint is pending and not held back by
// the pacing of paints (see SetPaintFrameForTests).
bool HasDuePaint();
// The current time for message stamps: milliseconds since the platform started, advanced by
// the automation's "advance" command.
DWORD CurrentTickCount();
void AdvanceTickCount(DWORD milliseconds);

// GetMessage for a modal loop (a dialog box, menu tracking, a scroll-bar drag, Move and Size):
// fills MESSAGE and returns true; when WM_QUIT comes it posts the quit again, for the program's
// own loop to see, and returns false, which ends the modal loop. Unlike GetMessage it returns the
// help window's messages too (see help_window.h): a modal loop dispatches what it does not take,
// and one that tracks the help window's own menu, scroll bar or frame needs them.
bool GetModalMessage(MSG* message);

// The frame to which PeekMessage paces WM_PAINT: after a round of paints it handed out, pending
// paints are handed out again only once FRAME has passed since that round ended (see
// message_queue.cpp). A sixtieth of a second in the program; ResetQueueForTests sets 0 (no
// pacing), so that a unit test's PeekMessage sees every WM_PAINT at once, and a test of the
// pacing sets its own.
void SetPaintFrameForTests(std::chrono::microseconds frame);

}  // namespace platform

#endif
