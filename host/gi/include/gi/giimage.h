/*
 * Pairs a four-byte pixel value with a view of a caller's pixel buffer, which carries only a
 * width, a height and a pointer.
 */
#pragma once
// A 32-bit image in blue, green, red, alpha order, as drawn by
// AcGiGeometry::image. The image does not own its pixels.
#include "core/adesk.h"

class AcGiPixelBGRA32 {
 public:
  AcGiPixelBGRA32() = default;
  AcGiPixelBGRA32(Adesk::UInt8 blue, Adesk::UInt8 green, Adesk::UInt8 red, Adesk::UInt8 alpha)
      : mBlue(blue), mGreen(green), mRed(red), mAlpha(alpha) {}
  Adesk::UInt8 blue() const { return mBlue; }
  Adesk::UInt8 green() const { return mGreen; }
  Adesk::UInt8 red() const { return mRed; }
  Adesk::UInt8 alpha() const { return mAlpha; }

 private:
  // The declaration order is the byte order in memory, so reordering these fields would swap
  // channels in every pixel buffer.
  Adesk::UInt8 mBlue = 0;
  Adesk::UInt8 mGreen = 0;
  Adesk::UInt8 mRed = 0;
  // A default pixel is black at full alpha, not transparent.
  Adesk::UInt8 mAlpha = 255;
};

class AcGiImageBGRA32 {
 public:
  AcGiImageBGRA32() = default;
  AcGiImageBGRA32(Adesk::UInt32 width, Adesk::UInt32 height, AcGiPixelBGRA32* pixels)
      : mWidth(width), mHeight(height), mPixels(pixels) {}
  Adesk::UInt32 width() const { return mWidth; }
  Adesk::UInt32 height() const { return mHeight; }
  AcGiPixelBGRA32* image() const { return mPixels; }
  // Replaces all three together without freeing the previous buffer; copies of the image keep
  // pointing at the old one.
  void setImage(Adesk::UInt32 width, Adesk::UInt32 height, AcGiPixelBGRA32* pixels) {
    mWidth = width;
    mHeight = height;
    mPixels = pixels;
  }

 private:
  Adesk::UInt32 mWidth = 0;
  Adesk::UInt32 mHeight = 0;
  AcGiPixelBGRA32* mPixels = nullptr;
};
