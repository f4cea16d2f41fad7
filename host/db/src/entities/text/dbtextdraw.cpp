// How single-line texts draw and list themselves. The text is measured with
// the host's font metric (gi/textmetric.h), so a justified text lands at
// the same place on every machine.
#include "acad/commandline.h"
#include "db/dbents.h"
#include "db/dbtext.h"
#include "gi/gi.h"

#include <cmath>
#include <numbers>

namespace {

// The start point of the baseline, in the text's own axes (x along the
// text, y up), relative to the point the justification refers to.
AcGePoint2d justificationOffset(AcDb::TextHorzMode horz, AcDb::TextVertMode vert, const AcGePoint2d& min,
                                const AcGePoint2d& max, double height) {
  // The offset comes from the measured ink, not from the advance of the glyphs. With min.x 0 and
  // max.x 4, centred text gets x = -2 and right-justified text x = -4.
  const double width = max.x - min.x;
  double x = 0.0;
  double y = 0.0;
  switch (horz) {
    case AcDb::kTextCenter:
    case AcDb::kTextMid: x = -(min.x + 0.5 * width); break;
    case AcDb::kTextRight: x = -max.x; break;
    default: break;
  }
  // This horizontal mode fixes the vertical position too, so the vertical mode is ignored for it.
  if (horz == AcDb::kTextMid) {
    y = -0.5 * height;
  } else {
    switch (vert) {
      // Descenders make min.y negative, so the text is raised: -0.6 gives +0.6, and the lowest ink
      // touches the point.
      case AcDb::kTextBottom: y = -min.y; break;
      case AcDb::kTextVertMid: y = -0.5 * height; break;
      case AcDb::kTextTop: y = -height; break;
      default: break;
    }
  }
  return AcGePoint2d(x, y);
}

// The style a text is measured and drawn with.
AcGiTextStyle styleOf(AcDbDatabase* db, double height, double width, double oblique, Adesk::UInt16 generation) {
  AcGiTextStyle style(db);
  style.setTextSize(height);
  style.setXScale(width);
  style.setObliquingAngle(oblique);
  // Mirroring flags are bits of one number: 2 for backward, 4 for upside down, 6 for both.
  style.setBackward((generation & 2) != 0);
  style.setUpsideDown((generation & 4) != 0);
  return style;
}

}  // namespace

// Recomputes the start point from the alignment point, by the same measuring and offset that
// subWorldDraw uses, so the stored start matches the drawn one.
Acad::ErrorStatus AcDbText::adjustAlignment(const AcDbDatabase* db) {
  assertWriteEnabled();
  const bool justified = !(mHorz == AcDb::kTextLeft && mVert == AcDb::kTextBase);
  // Left-baseline texts hang on their start point, and align and fit take both points as given, so
  // there is nothing to derive. An empty text has no ink to measure.
  if (!justified || mHorz == AcDb::kTextAlign || mHorz == AcDb::kTextFit || mText.empty()) return Acad::eOk;
  // A database handed in takes precedence over the text's own one, which serves when the argument
  // is null.
  AcGiTextStyle style =
      styleOf(db != nullptr ? const_cast<AcDbDatabase*>(db) : database(), mHeight, mWidth, mOblique, mGeneration);
  // A zero normal has no plane, so the world z axis stands in for it.
  const AcGeVector3d normal = mNormal.isZeroLength() ? AcGeVector3d::kZAxis : mNormal.normal();
  AcGeVector3d direction = vlt::db::ecsXAxis(normal);
  direction.rotateBy(mRotation, normal);
  AcGePoint2d min;
  AcGePoint2d max;
  style.extentsBox(mText.c_str(), false, -1, false, min, max);
  const AcGePoint2d offset = justificationOffset(mHorz, mVert, min, max, style.textSize());
  // For alignment point (10,5) and offset (-2,0) the start is (8,5) unrotated. At 90 degrees the
  // direction is +y, and the start becomes (10,3).
  mPosition = mAlignment + direction * offset.x + normal.crossProduct(direction) * offset.y;
  return Acad::eOk;
}

Adesk::Boolean AcDbText::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr || mText.empty()) return Adesk::kTrue;
  const AcGeVector3d normal = mNormal.isZeroLength() ? AcGeVector3d::kZAxis : mNormal.normal();
  AcGeVector3d direction = vlt::db::ecsXAxis(normal);
  direction.rotateBy(mRotation, normal);

  AcGiTextStyle style = styleOf(database(), mHeight, mWidth, mOblique, mGeneration);

  // The start is worked out in a local, so drawing never alters the stored points.
  AcGePoint3d start = mPosition;
  const bool justified = !(mHorz == AcDb::kTextLeft && mVert == AcDb::kTextBase);
  if (justified) {
    AcGePoint2d min;
    AcGePoint2d max;
    style.extentsBox(mText.c_str(), false, -1, false, min, max);
    if (mHorz == AcDb::kTextAlign || mHorz == AcDb::kTextFit) {
      // Between the two points: fitted by width (fit) or by height (align).
      const AcGeVector3d span = mAlignment - mPosition;
      const double length = span.length();
      const double inked = max.x - min.x;
      // Coinciding points or text without ink, such as blanks, would divide by zero below; such a
      // text keeps its own size and rotation.
      if (length > 1e-12 && inked > 1e-12) {
        direction = span / length;
        if (mHorz == AcDb::kTextFit) {
          // Fit stretches the glyphs and keeps the height. With factor 1, 8 units of ink and a
          // span of 12 the factor becomes 1.5.
          style.setXScale(mWidth * length / inked);
        } else {
          // Align scales the height, and the width follows in proportion.
          style.setTextSize(mHeight * length / inked);
        }
        // Measured again because min.x has changed along with the style.
        style.extentsBox(mText.c_str(), false, -1, false, min, max);
      }
      start = mPosition - direction * min.x;
    } else {
      const AcGePoint2d offset = justificationOffset(mHorz, mVert, min, max, style.textSize());
      const AcGeVector3d up = normal.crossProduct(direction);
      // The drawn start comes from the alignment point, so a stale mPosition has no effect here on
      // texts justified this way.
      start = mAlignment + direction * offset.x + up * offset.y;
    }
  }
  wd->geometry().text(start, normal, direction, mText.c_str(), -1, false, style);
  return Adesk::kTrue;
}

void AcDbText::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"\n                  Text: \"%s\"", mText.c_str());
  acutPrintf(L"\n                  start point, X=%10.4f  Y=%10.4f  Z=%10.4f", mPosition.x, mPosition.y,
             mPosition.z);
  // The alignment point is listed only when the justification makes use of it.
  if (!(mHorz == AcDb::kTextLeft && mVert == AcDb::kTextBase))
    acutPrintf(L"\n                  alignment point, X=%10.4f  Y=%10.4f  Z=%10.4f", mAlignment.x, mAlignment.y,
               mAlignment.z);
  acutPrintf(L"\n                  height %10.4f", mHeight);
  // Angles are held in radians and listed in degrees.
  acutPrintf(L"\n                  rotation angle %10.4f", mRotation * 180.0 / std::numbers::pi);
  acutPrintf(L"\n                  width scale factor %10.4f", mWidth);
  acutPrintf(L"\n                  obliquing angle %10.4f", mOblique * 180.0 / std::numbers::pi);
  acutPrintf(L"\n");
}
