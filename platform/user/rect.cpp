// Rectangle arithmetic. Right and bottom edges are exclusive; a rectangle is empty when it has no
// width or no height.
#include <algorithm>

#include "platform/win16.h"

// Sets, moves, resizes, combines and tests rectangles by plain edge arithmetic. A null pointer
// makes the functions that change a rectangle do nothing and the others answer FALSE, except that
// IsRectEmpty counts null as empty. IntersectRect and UnionRect rely on IsRectEmpty to sort out
// degenerate cases and to decide their own answer.
void SetRect(RECT* rect, int left, int top, int right, int bottom) {
  if (rect) *rect = {left, top, right, bottom};
}

void SetRectEmpty(RECT* rect) { SetRect(rect, 0, 0, 0, 0); }

void CopyRect(RECT* to, const RECT* from) {
  if (to && from) *to = *from;
}

void OffsetRect(RECT* rect, int dx, int dy) {
  if (!rect) return;
  rect->left += dx;
  rect->right += dx;
  rect->top += dy;
  rect->bottom += dy;
}

void InflateRect(RECT* rect, int dx, int dy) {
  if (!rect) return;
  // Both sides move, so the width changes by twice dx. A negative dx shrinks; shrinking too far
  // crosses the edges, which IsRectEmpty also counts as empty.
  rect->left -= dx;
  rect->right += dx;
  rect->top -= dy;
  rect->bottom += dy;
}

BOOL IsRectEmpty(const RECT* rect) {
  return !rect || rect->right <= rect->left || rect->bottom <= rect->top;
}

BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b) {
  if (!result || !a || !b) return FALSE;
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  // Spans 0..10 and 10..20 only touch: left and right both become 10, so the result is zeroed.
  if (IsRectEmpty(&r)) r = {0, 0, 0, 0};
  *result = r;
  return !IsRectEmpty(&r);
}

BOOL UnionRect(RECT* result, const RECT* a, const RECT* b) {
  if (!result || !a || !b) return FALSE;
  // An empty operand is ignored whatever its coordinates; otherwise {0, 0, 0, 0} would stretch the
  // union to the origin.
  if (IsRectEmpty(a)) *result = IsRectEmpty(b) ? RECT{0, 0, 0, 0} : *b;
  else if (IsRectEmpty(b)) *result = *a;
  else
    *result = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
               std::max(a->bottom, b->bottom)};
  return !IsRectEmpty(result);
}

BOOL EqualRect(const RECT* a, const RECT* b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right &&
         a->bottom == b->bottom;
}

BOOL PtInRect(const RECT* rect, POINT point) {
  return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
         point.y < rect->bottom;
}
