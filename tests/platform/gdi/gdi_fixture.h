// A memory device context over a fresh bitmap, in a temporary Windows directory, for tests that
// paint and then look at pixels.
#ifndef TRAWL_TESTS_PLATFORM_GDI_GDI_FIXTURE_H
#define TRAWL_TESTS_PLATFORM_GDI_GDI_FIXTURE_H

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "platform/win16.h"
#include "tests/support/temp_dir.h"

class PaintTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;

  PaintTest() : windir_("TRAWLER_WINDIR", dir_.path().string()) {
    platform::ResetPlatformForTests();
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(dc_, kWidth, kHeight);
    old_bitmap_ = SelectObject(dc_, bitmap_);
    RECT all{0, 0, kWidth, kHeight};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~PaintTest() override {
    SelectObject(dc_, old_bitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }

  COLORREF Pixel(int x, int y) const { return GetPixel(dc_, x, y); }
  // The number of pixels in RECT that are not white.
  int InkIn(RECT rect) const {
    int ink = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x) ink += Pixel(x, y) != RGB(255, 255, 255);
    return ink;
  }
  // The bounding box of every pixel that is not white (empty when there is none).
  RECT InkBounds() const {
    RECT box{kWidth, kHeight, 0, 0};
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (Pixel(x, y) != RGB(255, 255, 255)) {
          box.left = std::min(box.left, x);
          box.top = std::min(box.top, y);
          box.right = std::max(box.right, x + 1);
          box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
  }

  trawltest::TempDir dir_;
  trawltest::ScopedEnv windir_;
  HDC dc_;
  HBITMAP bitmap_;
  HBITMAP old_bitmap_;
};

#endif
