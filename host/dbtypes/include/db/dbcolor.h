#pragma once
// Entity colours and transparency. Header only, so that the graphics
// interface and displays use them without linking the database library.
//
// A colour is a method (by layer, by block, an index of the 256-colour
// table, a true colour, ...) and a value. The colour table follows the
// usual layout: 1..9 the base colours, 10..249 24 hues in steps of 15
// degrees with five brightness levels each (even indexes saturated, odd
// ones half saturated), 250..255 greys.
#include "core/acad_status.h"
#include "core/acstring.h"
#include "core/adesk.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <memory>

class AcCmEntityColor {
 public:
  enum Color : Adesk::UInt8 {
    kByLayer = 0xC0,
    kByBlock = 0xC1,
    kByColor = 0xC2,
    kByACI = 0xC3,
    kByPen = 0xC4,
    kForeground = 0xC5,
    kLayerOff = 0xC6,
    kLayerFrozen = 0xC7,
    kNone = 0xC8,
  };
  using ColorMethod = Color;
  enum ACIcolorMethod : Adesk::Int16 {
    kACIbyBlock = 0,
    kACIRed = 1,
    kACIYellow = 2,
    kACIGreen = 3,
    kACICyan = 4,
    kACIBlue = 5,
    kACIMagenta = 6,
    kACIforeground = 7,
    kACIstandard = 7,
    kACImaxSetting = 255,
    kACIbyLayer = 256,
    kACINone = 257,
  };

  AcCmEntityColor() = default;
  explicit AcCmEntityColor(Color method) : mMethod(method) {}
  AcCmEntityColor(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) { setRGB(red, green, blue); }

  Color colorMethod() const { return mMethod; }
  // Setting a method keeps the value where it still means something.
  Acad::ErrorStatus setColorMethod(Color method) {
    if (method < kByLayer || method > kNone) return Acad::eInvalidInput;
    mMethod = method;
    if (method == kByLayer) mValue = kACIbyLayer;
    if (method == kByBlock) mValue = kACIbyBlock;
    if (method == kForeground) mValue = kACIforeground;
    if (method == kNone) mValue = kACINone;
    return Acad::eOk;
  }

  // The whole colour as one word: the method in the top byte, the value
  // (an index or 0xRRGGBB) below.
  Adesk::UInt32 color() const { return (Adesk::UInt32(mMethod) << 24) | (mValue & 0xFFFFFFu); }
  Acad::ErrorStatus setColor(Adesk::UInt32 word) {
    const auto method = static_cast<Adesk::UInt8>(word >> 24);
    if (method < kByLayer || method > kNone) return Acad::eInvalidInput;
    mMethod = static_cast<Color>(method);
    mValue = word & 0xFFFFFFu;
    if (mMethod == kByACI && (mValue < 1 || mValue > 255)) return setColorIndex(static_cast<Adesk::Int16>(mValue));
    return Acad::eOk;
  }

  // The index form: 0 by block, 256 by layer, 1..255 the colour table, 257
  // none. A true colour answers its nearest table colour.
  Acad::ErrorStatus setColorIndex(Adesk::Int16 index) {
    if (index == kACIbyBlock) {
      mMethod = kByBlock;
    } else if (index == kACIbyLayer) {
      mMethod = kByLayer;
    } else if (index == kACINone) {
      mMethod = kNone;
    } else if (index >= 1 && index <= 255) {
      mMethod = kByACI;
    } else {
      return Acad::eInvalidInput;
    }
    mValue = static_cast<Adesk::UInt32>(index);
    return Acad::eOk;
  }
  Adesk::Int16 colorIndex() const {
    switch (mMethod) {
      case kByLayer: return kACIbyLayer;
      case kByBlock: return kACIbyBlock;
      case kByACI: case kByPen: return static_cast<Adesk::Int16>(mValue);
      case kByColor: return lookUpACI(red(), green(), blue());
      case kForeground: return kACIforeground;
      default: return kACINone;
    }
  }

  Acad::ErrorStatus setRGB(Adesk::UInt8 r, Adesk::UInt8 g, Adesk::UInt8 b) {
    mMethod = kByColor;
    mValue = (Adesk::UInt32(r) << 16) | (Adesk::UInt32(g) << 8) | b;
    return Acad::eOk;
  }
  Acad::ErrorStatus setRed(Adesk::UInt8 v) { return setRGB(v, green(), blue()); }
  Acad::ErrorStatus setGreen(Adesk::UInt8 v) { return setRGB(red(), v, blue()); }
  Acad::ErrorStatus setBlue(Adesk::UInt8 v) { return setRGB(red(), green(), v); }
  // The red, green and blue of the colour (an index through the table).
  Adesk::UInt8 red() const { return static_cast<Adesk::UInt8>(rgb() >> 16); }
  Adesk::UInt8 green() const { return static_cast<Adesk::UInt8>(rgb() >> 8); }
  Adesk::UInt8 blue() const { return static_cast<Adesk::UInt8>(rgb()); }
  // 0xRRGGBB of the colour.
  Adesk::UInt32 rgb() const {
    if (mMethod == kByColor) return mValue & 0xFFFFFFu;
    if (mMethod == kByACI || mMethod == kByPen) return lookUpRGB(static_cast<Adesk::UInt8>(mValue));
    if (mMethod == kForeground) return 0xFFFFFFu;
    return 0;
  }
  // The true colour word a display uses (method kByColor).
  Adesk::UInt32 trueColor() const { return (Adesk::UInt32(kByColor) << 24) | rgb(); }

  bool isByColor() const { return mMethod == kByColor; }
  bool isByLayer() const { return mMethod == kByLayer; }
  bool isByBlock() const { return mMethod == kByBlock; }
  bool isByACI() const { return mMethod == kByACI; }
  bool isByPen() const { return mMethod == kByPen; }
  bool isForeground() const { return mMethod == kForeground; }
  bool isNone() const { return mMethod == kNone; }
  bool isLayerOff() const { return mMethod == kLayerOff; }
  bool isLayerFrozen() const { return mMethod == kLayerFrozen; }

  bool operator==(const AcCmEntityColor& o) const { return color() == o.color(); }
  bool operator!=(const AcCmEntityColor& o) const { return !(*this == o); }

  // 0xRRGGBB of a colour-table index (0 and out-of-range indexes black).
  static Adesk::UInt32 lookUpRGB(Adesk::UInt8 index) { return table()[index]; }
  // The table colour (1..255) nearest to a red, green and blue.
  static Adesk::Int16 lookUpACI(Adesk::UInt8 r, Adesk::UInt8 g, Adesk::UInt8 b) {
    int best = 1;
    long bestDist = -1;
    for (int i = 1; i <= 255; ++i) {
      const Adesk::UInt32 c = table()[i];
      const long dr = long((c >> 16) & 0xFF) - r, dg = long((c >> 8) & 0xFF) - g, db = long(c & 0xFF) - b;
      const long d = dr * dr + dg * dg + db * db;
      if (bestDist < 0 || d < bestDist) {
        bestDist = d;
        best = i;
      }
    }
    return static_cast<Adesk::Int16>(best);
  }

 private:
  static const std::array<Adesk::UInt32, 256>& table() {
    static const std::array<Adesk::UInt32, 256> colors = [] {
      std::array<Adesk::UInt32, 256> t{};
      const Adesk::UInt32 base[10] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                      0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
      for (int i = 0; i < 10; ++i) t[i] = base[i];
      const double levels[5] = {1.0, 0.8, 0.6, 0.5, 0.3};
      for (int i = 10; i < 250; ++i) {
        const double hue = ((i / 10) - 1) * 15.0;
        const double v = levels[(i % 10) / 2];
        const double s = (i % 2 == 0) ? 1.0 : 0.5;
        const int sector = static_cast<int>(hue / 60.0) % 6;
        const double f = hue / 60.0 - std::floor(hue / 60.0);
        const double p = v * (1 - s), q = v * (1 - s * f), u = v * (1 - s * (1 - f));
        double r = v, g = u, b = p;
        switch (sector) {
          case 0: r = v; g = u; b = p; break;
          case 1: r = q; g = v; b = p; break;
          case 2: r = p; g = v; b = u; break;
          case 3: r = p; g = q; b = v; break;
          case 4: r = u; g = p; b = v; break;
          default: r = v; g = p; b = q; break;
        }
        auto byte = [](double x) { return static_cast<Adesk::UInt32>(std::floor(x * 255.0 + 1e-9)); };
        t[i] = (byte(r) << 16) | (byte(g) << 8) | byte(b);
      }
      const Adesk::UInt32 greys[6] = {51, 91, 132, 173, 214, 255};
      for (int i = 0; i < 6; ++i) t[250 + i] = greys[i] * 0x010101u;
      return t;
    }();
    return colors;
  }

  Color mMethod = kByLayer;
  Adesk::UInt32 mValue = kACIbyLayer;
};

// A colour with an optional name and colour-book name. The names, which
// few colours have, lie apart: a colour without them is two words.
class AcCmColor {
 public:
  AcCmColor() = default;
  AcCmColor(const AcCmEntityColor& color) : mColor(color) {}  // NOLINT: implicit by design
  AcCmColor(const AcCmColor& o) : mColor(o.mColor), mNames(o.mNames ? std::make_unique<Names>(*o.mNames) : nullptr) {}
  AcCmColor(AcCmColor&&) noexcept = default;
  AcCmColor& operator=(const AcCmColor& o) {
    if (this != &o) {
      mColor = o.mColor;
      mNames = o.mNames ? std::make_unique<Names>(*o.mNames) : nullptr;
    }
    return *this;
  }
  AcCmColor& operator=(AcCmColor&&) noexcept = default;
  ~AcCmColor() = default;

  AcCmEntityColor::Color colorMethod() const { return mColor.colorMethod(); }
  Acad::ErrorStatus setColorMethod(AcCmEntityColor::Color method) { return mColor.setColorMethod(method); }
  Adesk::UInt32 color() const { return mColor.color(); }
  Acad::ErrorStatus setColor(Adesk::UInt32 word) { return mColor.setColor(word); }
  Adesk::UInt16 colorIndex() const { return static_cast<Adesk::UInt16>(mColor.colorIndex()); }
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 index) { return mColor.setColorIndex(static_cast<Adesk::Int16>(index)); }
  Acad::ErrorStatus setRGB(Adesk::UInt8 r, Adesk::UInt8 g, Adesk::UInt8 b) { return mColor.setRGB(r, g, b); }
  Adesk::UInt8 red() const { return mColor.red(); }
  Adesk::UInt8 green() const { return mColor.green(); }
  Adesk::UInt8 blue() const { return mColor.blue(); }
  bool isByColor() const { return mColor.isByColor(); }
  bool isByLayer() const { return mColor.isByLayer(); }
  bool isByBlock() const { return mColor.isByBlock(); }
  bool isByACI() const { return mColor.isByACI(); }
  bool isForeground() const { return mColor.isForeground(); }
  bool isNone() const { return mColor.isNone(); }
  const AcCmEntityColor& entityColor() const { return mColor; }

  // Names (empty when none).
  const ACHAR* colorName() const { return mNames ? mNames->name.kwszPtr() : L""; }
  const ACHAR* bookName() const { return mNames ? mNames->book.kwszPtr() : L""; }
  Acad::ErrorStatus setNames(const ACHAR* colorName, const ACHAR* bookName = nullptr) {
    const bool none = (colorName == nullptr || *colorName == 0) && (bookName == nullptr || *bookName == 0);
    if (none) {
      mNames.reset();
      return Acad::eOk;
    }
    if (!mNames) mNames = std::make_unique<Names>();
    mNames->name = colorName != nullptr ? colorName : L"";
    mNames->book = bookName != nullptr ? bookName : L"";
    return Acad::eOk;
  }
  bool hasColorName() const { return mNames && !mNames->name.isEmpty(); }
  bool hasBookName() const { return mNames && !mNames->book.isEmpty(); }

  bool operator==(const AcCmColor& o) const {
    return mColor == o.mColor && std::wcscmp(colorName(), o.colorName()) == 0 &&
           std::wcscmp(bookName(), o.bookName()) == 0;
  }
  bool operator!=(const AcCmColor& o) const { return !(*this == o); }

 private:
  struct Names {
    AcString name;
    AcString book;
  };
  AcCmEntityColor mColor;
  std::unique_ptr<Names> mNames;
};

// Transparency: by layer, by block or an alpha (0 clear .. 255 solid).
class AcCmTransparency {
 public:
  enum transparencyMethod : Adesk::UInt8 { kByLayer = 0, kByBlock = 1, kByAlpha = 2, kErrorValue = 3 };

  AcCmTransparency() = default;
  explicit AcCmTransparency(Adesk::UInt8 alpha) { setAlpha(alpha); }
  explicit AcCmTransparency(double alphaPercent) { setAlphaPercent(alphaPercent); }

  transparencyMethod method() const { return mMethod; }
  void setMethod(transparencyMethod method) { mMethod = method; }
  Adesk::UInt8 alpha() const { return mMethod == kByAlpha ? mAlpha : 255; }
  void setAlpha(Adesk::UInt8 alpha) {
    mMethod = kByAlpha;
    mAlpha = alpha;
  }
  // 0.0 clear .. 1.0 solid.
  double alphaPercent() const { return alpha() / 255.0; }
  void setAlphaPercent(double percent) {
    if (!(percent >= 0.0)) percent = 0.0;
    if (percent > 1.0) percent = 1.0;
    setAlpha(static_cast<Adesk::UInt8>(std::lround(percent * 255.0)));
  }
  bool isByLayer() const { return mMethod == kByLayer; }
  bool isByBlock() const { return mMethod == kByBlock; }
  bool isByAlpha() const { return mMethod == kByAlpha; }
  bool isInvalid() const { return mMethod == kErrorValue; }
  bool isClear() const { return mMethod == kByAlpha && mAlpha == 0; }
  bool isSolid() const { return mMethod == kByAlpha && mAlpha == 255; }

  // The one-word form drawings keep: the method in the top byte, the alpha
  // in the low byte.
  Adesk::UInt32 serializeOut() const { return (Adesk::UInt32(mMethod) << 24) | mAlpha; }
  Acad::ErrorStatus serializeIn(Adesk::UInt32 word) {
    const auto method = static_cast<Adesk::UInt8>(word >> 24);
    if (method > kByAlpha) {
      mMethod = kErrorValue;
      return Acad::eInvalidInput;
    }
    mMethod = static_cast<transparencyMethod>(method);
    mAlpha = static_cast<Adesk::UInt8>(word & 0xFF);
    return Acad::eOk;
  }

  bool operator==(const AcCmTransparency& o) const { return serializeOut() == o.serializeOut(); }
  bool operator!=(const AcCmTransparency& o) const { return !(*this == o); }

 private:
  transparencyMethod mMethod = kByLayer;
  Adesk::UInt8 mAlpha = 255;
};
