#pragma once
// Single-line texts ("TEXT"): an insertion point, an alignment point for
// justified texts, height, rotation, width factor, oblique angle, a text
// style and the horizontal and vertical justification.
#include "db/dbentity.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <string>

namespace AcDb {
// Of a fixed type: a mode a drawing gives is some value of the type, which
// the readers then judge.
enum TextHorzMode : int {
  kTextLeft = 0,
  kTextCenter = 1,
  kTextRight = 2,
  kTextAlign = 3,
  kTextMid = 4,
  kTextFit = 5,
};
enum TextVertMode : int {
  kTextBase = 0,
  kTextBottom = 1,
  kTextVertMid = 2,
  kTextTop = 3,
};
}  // namespace AcDb

class AcDbText : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbText);
  AcDbText();
  AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style = AcDbObjectId::kNull,
           double height = 0.0, double rotation = 0.0);
  ~AcDbText() override;

  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);
  // The second point of a justified text; the position for left/base.
  AcGePoint3d alignmentPoint() const;
  Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& point);
  bool isDefaultAlignment() const;
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);
  // Radians.
  double oblique() const;
  Acad::ErrorStatus setOblique(double angle);
  double rotation() const;
  Acad::ErrorStatus setRotation(double angle);
  double height() const;
  Acad::ErrorStatus setHeight(double height);  // eInvalidInput unless > 0
  double widthFactor() const;
  Acad::ErrorStatus setWidthFactor(double factor);  // eInvalidInput unless > 0
  bool isMirroredInX() const;
  Acad::ErrorStatus mirrorInX(bool mirror);
  bool isMirroredInY() const;
  Acad::ErrorStatus mirrorInY(bool mirror);
  // The text in a new buffer the caller frees (delete[]).
  ACHAR* textString() const;
  const ACHAR* textStringConst() const;
  Acad::ErrorStatus setTextString(const ACHAR* text);
  AcDbObjectId textStyle() const;
  Acad::ErrorStatus setTextStyle(AcDbObjectId style);
  AcDb::TextHorzMode horizontalMode() const;
  Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
  AcDb::TextVertMode verticalMode() const;
  Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
  // Sets the position from the alignment point for the justified modes
  // (not aligned or fitted ones), measured as the text draws, with the
  // text style of `db` (the text's own drawing when null).
  Acad::ErrorStatus adjustAlignment(const AcDbDatabase* db = nullptr);

  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;

  // Geometry: the box of the text measured with the host's font metric;
  // the insertion grip (the alignment point of a justified text, both
  // points for aligned and fitted ones); insertion and node snaps; texts
  // stay readable when mirrored.
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
  void getEcs(AcGeMatrix3d& retVal) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // The corners of the text's box (bottom left, bottom right, top right,
  // top left, world): placed by the inked glyphs, over every advance.
  void getBoundingPoints(AcGePoint3dArray& points) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  // Whether the points, lengths and angles read from a file are numbers.
  bool finitePlacement() const;

  AcGePoint3d mPosition;
  AcGePoint3d mAlignment;
  AcGeVector3d mNormal = AcGeVector3d(0.0, 0.0, 1.0);
  double mThickness = 0.0;
  double mOblique = 0.0;
  double mRotation = 0.0;
  double mHeight = 0.2;
  double mWidth = 1.0;
  Adesk::UInt16 mGeneration = 0;  // 2 mirrored in X, 4 mirrored in Y
  std::wstring mText;
  AcDbObjectId mStyle;
  AcDb::TextHorzMode mHorz = AcDb::kTextLeft;
  AcDb::TextVertMode mVert = AcDb::kTextBase;
};
