#pragma once
// A colour as four components (red, green, blue, alpha), each meant to lie
// in 0..1, and the named colours.
#include "db/dbcolor.h"

namespace vlt {

struct ColourRGBA {
  double r = 1.0;
  double g = 1.0;
  double b = 1.0;
  double a = 1.0;

  constexpr ColourRGBA() = default;
  constexpr ColourRGBA(double red, double green, double blue, double alpha = 1.0)
      : r(red), g(green), b(blue), a(alpha) {}

  // Components clamped to 0..1, times 255, truncated.
  Adesk::UInt8 redByte() const;
  Adesk::UInt8 greenByte() const;
  Adesk::UInt8 blueByte() const;
  Adesk::UInt8 alphaByte() const;
  // The host colour (by RGB) and the entity colour of the traits.
  AcCmColor toAcCmColor() const;
  AcCmEntityColor toEntityColor() const;

  friend constexpr bool operator==(const ColourRGBA&, const ColourRGBA&) = default;
};

namespace Colours {
inline constexpr ColourRGBA Gray{0.5, 0.5, 0.5, 1.0};
inline constexpr ColourRGBA LightGray{0.75, 0.75, 0.75, 1.0};
inline constexpr ColourRGBA Black{0.0, 0.0, 0.0, 1.0};
inline constexpr ColourRGBA White{1.0, 1.0, 1.0, 1.0};
inline constexpr ColourRGBA Blue{0.0, 0.0, 1.0, 1.0};
inline constexpr ColourRGBA Red{1.0, 0.0, 0.0, 1.0};
inline constexpr ColourRGBA Green{0.0, 1.0, 0.0, 1.0};
inline constexpr ColourRGBA Yellow{1.0, 1.0, 0.0, 1.0};
inline constexpr ColourRGBA Cyan{0.0, 1.0, 1.0, 1.0};
inline constexpr ColourRGBA Purple{160.0 / 255.0, 32.0 / 255.0, 240.0 / 255.0, 1.0};
}  // namespace Colours

}  // namespace vlt
