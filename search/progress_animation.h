// The pictures of the animated progress dialog SEARCHDLGBIG: the two frames THING1 and THING2,
// drawn stretched into the dialog's top-left 80 x 60 pixels, one change of frame per directory
// the walk enters.
#ifndef TRAWL_SEARCH_PROGRESS_ANIMATION_H
#define TRAWL_SEARCH_PROGRESS_ANIMATION_H

#include "platform/win16.h"

enum { AnimationWidth = 80, AnimationHeight = 60 };

// Which frame is drawn next: 1 for THING1, 2 for THING2. 1 at start-up and never reset.
extern WORD animationFrame;
// The animated dialog's device context while an animated search runs; NULL otherwise.
extern HDC animationDc;

// Draws PICTURE stretched into the rectangle X, Y, WIDTH, HEIGHT (logical units of DC) with a
// plain source copy, through a memory device context in DC's mapping mode. Does nothing when a
// memory context cannot be made.
void DrawAnimationFrame(HDC dc, HBITMAP picture, int x, int y, int width, int height);

// Gets DIALOG's device context into animationDc and loads the two frames. Returns TRUE when the
// animation is ready; FALSE, holding nothing, when no device context can be had.
BOOL StartAnimation(HWND dialog);

// Draws the frame animationFrame names at the top-left corner of the dialog and switches
// animationFrame to the other frame. Nothing happens while no animation is running.
void ShowNextAnimationFrame();

// Releases DIALOG's device context and deletes the two frames; animationDc is NULL afterwards.
// Nothing happens while no animation is running.
void StopAnimation(HWND dialog);

#endif
