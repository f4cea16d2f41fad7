/*
 * Turns a colour held as floating-point components into bytes and AutoCAD colour objects, with
 * each component passing through one clamping helper.
 */
#include "vltgeometry/colour.h"

#include <algorithm>

namespace vlt {
namespace {

Adesk::UInt8 byteOf(double component) {
  // Clamped first, since casting an out-of-range double is undefined; the cast truncates, so 0.5
  // gives 127.
  return static_cast<Adesk::UInt8>(std::clamp(component, 0.0, 1.0) * 255.0);
}

}  // namespace

Adesk::UInt8 ColourRGBA::redByte() const { return byteOf(r); }
Adesk::UInt8 ColourRGBA::greenByte() const { return byteOf(g); }
Adesk::UInt8 ColourRGBA::blueByte() const { return byteOf(b); }
Adesk::UInt8 ColourRGBA::alphaByte() const { return byteOf(a); }

AcCmColor ColourRGBA::toAcCmColor() const {
  AcCmColor colour;
  colour.setRGB(redByte(), greenByte(), blueByte());
  return colour;
}

AcCmEntityColor ColourRGBA::toEntityColor() const { return AcCmEntityColor(redByte(), greenByte(), blueByte()); }

}  // namespace vlt
