// DrawAnimationFrame and the frames of the animated progress dialog.
#include "search/progress_animation.h"

#include "app/app_state.h"

// Alternates two bitmaps in a dialog. StartAnimation obtains the device context and pictures, each
// ShowNextAnimationFrame call draws one and flips the frame number, and StopAnimation gives them
// back; a null animationDc makes the latter two do nothing.
WORD animationFrame = 1;
HDC animationDc;

namespace {

HBITMAP framePictures[2];  // THING1 and THING2 while an animation runs

}  // namespace

void DrawAnimationFrame(HDC dc, HBITMAP picture, int x, int y, int width, int height) {
  HDC memory = CreateCompatibleDC(dc);
  if (memory == nullptr) return;
  HBITMAP previous = SelectObject(memory, picture);
  SetMapMode(memory, GetMapMode(dc));
  BITMAP info{};
  GetObject(picture, sizeof info, &info);
  POINT size = {info.bmWidth, info.bmHeight};
  // GetObject reports pixels but StretchBlt takes logical units, so the size is converted under
  // the mapping mode both contexts share.
  DPtoLP(dc, &size, 1);
  POINT origin = {0, 0};
  DPtoLP(memory, &origin, 1);
  StretchBlt(dc, x, y, width, height, memory, origin.x, origin.y, size.x, size.y, SRCCOPY);
  // A bitmap still selected into a context cannot be deleted, so the picture is swapped out first.
  SelectObject(memory, previous);
  DeleteDC(memory);
}

BOOL StartAnimation(HWND dialog) {
  animationDc = GetDC(dialog);
  if (animationDc == nullptr) return FALSE;
  framePictures[0] = LoadBitmap(programInstance, "THING1");
  framePictures[1] = LoadBitmap(programInstance, "THING2");
  return TRUE;
}

void ShowNextAnimationFrame() {
  if (animationDc == nullptr) return;
  DrawAnimationFrame(animationDc, framePictures[animationFrame == 1 ? 0 : 1], 0, 0,
                     AnimationWidth, AnimationHeight);
  animationFrame = animationFrame == 1 ? 2 : 1;
}

void StopAnimation(HWND dialog) {
  if (animationDc == nullptr) return;
  ReleaseDC(dialog, animationDc);
  animationDc = nullptr;
  for (HBITMAP& picture : framePictures) {
    DeleteObject(picture);
    picture = nullptr;
  }
}
