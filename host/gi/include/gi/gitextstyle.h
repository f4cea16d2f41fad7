#pragma once
// A text style as the graphics interface draws and measures it: size,
// width factor, obliquing angle, font and flags. Measured with the host's
// font metric (gi/textmetric.h).
#include "core/acad_status.h"
#include "core/adesk.h"
#include "ge/point2d.h"
#include "ge/point3d.h"

#include <string>

class AcDbDatabase;
class AcGiContext;
class AcGiWorldDraw;

class AcGiTextStyle {
 public:
  explicit AcGiTextStyle(AcDbDatabase* database = nullptr);
  AcGiTextStyle(const ACHAR* fontName, const ACHAR* bigFontName, double textSize, double xScale,
                double obliquingAngle, double trackingPercent, Adesk::Boolean isBackward,
                Adesk::Boolean isUpsideDown, Adesk::Boolean isVertical, Adesk::Boolean isOverlined,
                Adesk::Boolean isUnderlined, const ACHAR* styleName = nullptr);
  virtual ~AcGiTextStyle();
  AcGiTextStyle(const AcGiTextStyle&) = default;
  AcGiTextStyle& operator=(const AcGiTextStyle&) = default;

  // Loads the style's fonts: 1 for the font, | 2 for a big font named.
  int loadStyleRec(AcGiContext* context = nullptr) const;

  void setTextSize(const double size) { mTextSize = size; }
  double textSize() const { return mTextSize; }
  void setXScale(const double xScale) { mXScale = xScale; }
  double xScale() const { return mXScale; }
  void setObliquingAngle(const double angle) { mObliquingAngle = angle; }
  double obliquingAngle() const { return mObliquingAngle; }
  void setTrackingPercent(const double percent) { mTrackingPercent = percent; }
  double trackingPercent() const { return mTrackingPercent; }

  void setBackward(const Adesk::Boolean v) { mBackward = v; }
  Adesk::Boolean isBackward() const { return mBackward; }
  void setUpsideDown(const Adesk::Boolean v) { mUpsideDown = v; }
  Adesk::Boolean isUpsideDown() const { return mUpsideDown; }
  void setVertical(const Adesk::Boolean v) { mVertical = v; }
  Adesk::Boolean isVertical() const { return mVertical; }
  void setUnderlined(const Adesk::Boolean v) { mUnderlined = v; }
  Adesk::Boolean isUnderlined() const { return mUnderlined; }
  void setOverlined(const Adesk::Boolean v) { mOverlined = v; }
  Adesk::Boolean isOverlined() const { return mOverlined; }

  void setFileName(const ACHAR* name) { mFileName = name ? name : L""; }
  const ACHAR* fileName() const { return mFileName.c_str(); }
  void setBigFontFileName(const ACHAR* name) { mBigFontFileName = name ? name : L""; }
  const ACHAR* bigFontFileName() const { return mBigFontFileName.c_str(); }
  Acad::ErrorStatus setStyleName(const ACHAR* name);
  const ACHAR* styleName() const { return mStyleName.c_str(); }
  Acad::ErrorStatus styleName(const ACHAR*& name) const;

  // A TrueType face instead of a font file.
  Acad::ErrorStatus setFont(const ACHAR* typeface, Adesk::Boolean bold, Adesk::Boolean italic,
                            int charset, int pitchAndFamily);
  // typeface points into the style (valid while it lives and is unchanged).
  Acad::ErrorStatus font(const ACHAR*& typeface, Adesk::Boolean& bold, Adesk::Boolean& italic,
                         int& charset, int& pitchAndFamily) const;

  // Width (x) and height (y) of a text line in this style; length -1 takes
  // the whole string; penups counts the pen-up moves (blanks, gaps).
  AcGePoint2d extents(const ACHAR* text, Adesk::Boolean penups, int length, Adesk::Boolean raw,
                      AcGiWorldDraw* context = nullptr) const;
  // The box of the line from its start point (min and max corners).
  Acad::ErrorStatus extentsBox(const ACHAR* text, Adesk::Boolean penups, int length,
                               Adesk::Boolean raw, AcGePoint2d& min, AcGePoint2d& max,
                               AcGiWorldDraw* context = nullptr) const;

  AcDbDatabase* database() const { return mDatabase; }
  void setDatabase(AcDbDatabase* database) { mDatabase = database; }

 private:
  AcDbDatabase* mDatabase = nullptr;
  double mTextSize = 1.0;
  double mXScale = 1.0;
  double mObliquingAngle = 0.0;
  double mTrackingPercent = 1.0;
  Adesk::Boolean mBackward = false;
  Adesk::Boolean mUpsideDown = false;
  Adesk::Boolean mVertical = false;
  Adesk::Boolean mUnderlined = false;
  Adesk::Boolean mOverlined = false;
  std::wstring mFileName = L"txt";
  std::wstring mBigFontFileName;
  std::wstring mStyleName;
  std::wstring mTypeface;
  Adesk::Boolean mBold = false;
  Adesk::Boolean mItalic = false;
  int mCharset = 0;
  int mPitchAndFamily = 0;
};
