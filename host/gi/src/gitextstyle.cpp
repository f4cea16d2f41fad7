// AcGiTextStyle: a text style measured with the host's font metric.
#include "gi/gitextstyle.h"

#include "gi/textmetric.h"

#include <algorithm>

// Holds the properties of a text style and measures text with the host's own metric, whatever font
// is named. Setters store copies of the strings, and the getters here lend pointers into those
// copies. extents relies on extentsBox, which hands horizontal text to textBox and works out
// vertical text itself from displayText and glyphAdvance. Only text size, width factor, tracking
// and the vertical flag influence the measurement.
AcGiTextStyle::AcGiTextStyle(AcDbDatabase* database) : mDatabase(database) {}

// Null names become empty strings. Take care with the order of the arguments: overlined comes
// before underlined, while the members are initialised the other way round.
AcGiTextStyle::AcGiTextStyle(const ACHAR* fontName, const ACHAR* bigFontName, double textSize,
                             double xScale, double obliquingAngle, double trackingPercent,
                             Adesk::Boolean isBackward, Adesk::Boolean isUpsideDown,
                             Adesk::Boolean isVertical, Adesk::Boolean isOverlined,
                             Adesk::Boolean isUnderlined, const ACHAR* styleName)
    : mTextSize(textSize),
      mXScale(xScale),
      mObliquingAngle(obliquingAngle),
      mTrackingPercent(trackingPercent),
      mBackward(isBackward),
      mUpsideDown(isUpsideDown),
      mVertical(isVertical),
      mUnderlined(isUnderlined),
      mOverlined(isOverlined),
      mFileName(fontName ? fontName : L""),
      mBigFontFileName(bigFontName ? bigFontName : L""),
      mStyleName(styleName ? styleName : L"") {}

AcGiTextStyle::~AcGiTextStyle() = default;

int AcGiTextStyle::loadStyleRec(AcGiContext*) const {
  // Every font measures with the host's metric, so every font "loads".
  return mBigFontFileName.empty() ? 1 : 3;
}

Acad::ErrorStatus AcGiTextStyle::setStyleName(const ACHAR* name) {
  mStyleName = name ? name : L"";
  return Acad::eOk;
}

// The pointer belongs to this object and holds only until the name is set again or the style is
// destroyed. The typeface returned by font follows the same rule.
Acad::ErrorStatus AcGiTextStyle::styleName(const ACHAR*& name) const {
  name = mStyleName.c_str();
  return Acad::eOk;
}

Acad::ErrorStatus AcGiTextStyle::setFont(const ACHAR* typeface, Adesk::Boolean bold,
                                         Adesk::Boolean italic, int charset, int pitchAndFamily) {
  mTypeface = typeface ? typeface : L"";
  mBold = bold;
  mItalic = italic;
  mCharset = charset;
  mPitchAndFamily = pitchAndFamily;
  return Acad::eOk;
}

Acad::ErrorStatus AcGiTextStyle::font(const ACHAR*& typeface, Adesk::Boolean& bold,
                                      Adesk::Boolean& italic, int& charset,
                                      int& pitchAndFamily) const {
  typeface = mTypeface.c_str();
  bold = mBold;
  italic = mItalic;
  charset = mCharset;
  pitchAndFamily = mPitchAndFamily;
  return Acad::eOk;
}

// Gives only the size. Where the box starts is lost, which matters without pen-ups, because
// leading blanks then shift min to the right; use extentsBox when the position counts.
AcGePoint2d AcGiTextStyle::extents(const ACHAR* text, Adesk::Boolean penups, int length,
                                   Adesk::Boolean raw, AcGiWorldDraw*) const {
  AcGePoint2d min;
  AcGePoint2d max;
  extentsBox(text, penups, length, raw, min, max);
  return AcGePoint2d(max.x - min.x, max.y - min.y);
}

Acad::ErrorStatus AcGiTextStyle::extentsBox(const ACHAR* text, Adesk::Boolean penups, int length,
                                            Adesk::Boolean raw, AcGePoint2d& min,
                                            AcGePoint2d& max, AcGiWorldDraw*) const {
  if (!mVertical) {
    vlt::gi::textBox(text, length, raw, penups, mTextSize, mXScale, mTrackingPercent, min, max);
    return Acad::eOk;
  }
  // Vertical text: the glyphs stand one below the other, one line pitch
  // (the height) each, as wide as the widest glyph.
  min.set(0.0, 0.0);
  // Set before the early return below, so that an empty text still yields a defined box at the
  // origin.
  max.set(0.0, 0.0);
  const std::wstring shown = vlt::gi::displayText(text, length, raw);
  if (shown.empty()) return Acad::eOk;
  double widest = 0.0;
  for (wchar_t c : shown) widest = std::max(widest, vlt::gi::glyphAdvance(c));
  // The height counts the characters shown, not those passed in: unless raw, "%%d" is a single
  // glyph. Three glyphs at text size 2, with a widest advance of 0.8 and both factors 1, give a
  // box 1.6 wide and 6 high. Tracking stretches the height here, and penups makes no difference.
  max.set(widest * mTextSize * mXScale, mTextSize * static_cast<double>(shown.size()) * mTrackingPercent);
  return Acad::eOk;
}
