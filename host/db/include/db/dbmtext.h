#pragma once
// Multiline texts ("MTEXT"): contents with inline format codes (\P
// paragraphs, \H heights, \S stacks, {...} groups, ...) laid out in the
// plane of the normal along the direction, attached to the location at one
// of nine points of their box, wrapped to the defined width (0: no
// wrapping). Measured with the host's font metric (docs/text-metric.md).
#include "core/acstring.h"
#include "db/dbentity.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <string>

namespace AcDb {
enum LineSpacingStyle { kAtLeast = 1, kExactly = 2 };
}  // namespace AcDb

// One piece of a multiline text drawn with one set of properties, as
// explodeFragments hands it out.
struct AcDbMTextFragment {
  AcGePoint3d location;     // start of the piece's baseline (world)
  AcGeVector3d normal;
  AcGeVector3d direction;
  AcString text;            // the characters as drawn (%% codes resolved by the metric)
  AcString font;            // the font named by \F, else the style's font file
  AcString bigfont;
  AcGePoint2d extents;      // width and height of the piece
  double capsHeight = 0.0;  // text height
  double widthFactor = 1.0;
  double obliqueAngle = 0.0;  // radians
  double trackingFactor = 1.0;
  Adesk::UInt16 colorIndex = 256;  // 256: the entity's colour
  bool hasTrueColor = false;
  AcCmEntityColor trueColor;
  bool underlined = false;
  bool overlined = false;
  bool strikethrough = false;
  bool stackTop = false;
  bool stackBottom = false;
  AcGePoint3d underPoints[2];
  AcGePoint3d overPoints[2];
};

// Called once per fragment; answering 0 stops the enumeration.
using AcDbMTextEnum = int (*)(AcDbMTextFragment* fragment, void* param);

class AcDbMText : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbMText);

  enum AttachmentPoint {
    kTopLeft = 1,
    kTopCenter = 2,
    kTopRight = 3,
    kMiddleLeft = 4,
    kMiddleCenter = 5,
    kMiddleRight = 6,
    kBottomLeft = 7,
    kBottomCenter = 8,
    kBottomRight = 9,
  };
  enum FlowDirection { kLtoR = 1, kRtoL = 2, kTtoB = 3, kBtoT = 4, kByStyle = 5 };

  AcDbMText();
  ~AcDbMText() override;

  AcGePoint3d location() const;
  Acad::ErrorStatus setLocation(const AcGePoint3d& point);
  AcGeVector3d normal() const;
  // eInvalidInput for a zero vector; the direction is kept in the new plane.
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  // The reading direction (unit, in the plane). A direction along the
  // normal is refused with eInvalidInput.
  AcGeVector3d direction() const;
  Acad::ErrorStatus setDirection(const AcGeVector3d& direction);
  // The direction as an angle from the x axis of the entity's coordinate
  // system (radians).
  double rotation() const;
  Acad::ErrorStatus setRotation(double angle);

  // The defined width the lines are wrapped to; 0 for no wrapping.
  double width() const;
  Acad::ErrorStatus setWidth(double width);  // eInvalidInput when negative
  // The defined height of the text's frame (kept, not used for layout).
  double height() const;
  Acad::ErrorStatus setHeight(double height);
  // The character height (eInvalidInput unless > 0).
  double textHeight() const;
  Acad::ErrorStatus setTextHeight(double height);
  AttachmentPoint attachment() const;
  Acad::ErrorStatus setAttachment(AttachmentPoint attachment);
  // Keeps the text's box where it is while the attachment changes.
  Acad::ErrorStatus setAttachmentMovingLocation(AttachmentPoint attachment);
  FlowDirection flowDirection() const;
  Acad::ErrorStatus setFlowDirection(FlowDirection direction);
  AcDbObjectId textStyle() const;
  Acad::ErrorStatus setTextStyle(AcDbObjectId style);

  // The contents with their format codes, in a new buffer the caller frees
  // (delete[] or acutDelBuffer), and as a string.
  ACHAR* contents() const;
  Acad::ErrorStatus contents(AcString& text) const;
  const ACHAR* contentsConst() const;
  // Takes the contents as they stand; answers their length (0 for null).
  int setContents(const ACHAR* text);
  // The text without format codes, paragraphs separated by "\r\n"; a new
  // buffer the caller frees.
  ACHAR* text() const;
  Acad::ErrorStatus text(AcString& text) const;

  // Line spacing: the distance between baselines is 5/3 x factor x the
  // line's height (at least the text height) or, exactly, of the text height.
  AcDb::LineSpacingStyle lineSpacingStyle() const;
  Acad::ErrorStatus setLineSpacingStyle(AcDb::LineSpacingStyle style);
  double lineSpacingFactor() const;
  Acad::ErrorStatus setLineSpacingFactor(double factor);  // 0.25 .. 4

  // Background mask.
  bool backgroundFillOn() const;
  Acad::ErrorStatus setBackgroundFill(bool enable);
  Acad::ErrorStatus getBackgroundFillColor(AcCmColor& color) const;
  Acad::ErrorStatus setBackgroundFillColor(const AcCmColor& color);
  Acad::ErrorStatus getBackgroundScaleFactor(double& scale) const;
  Acad::ErrorStatus setBackgroundScaleFactor(const double scale);  // 1 .. 5
  Acad::ErrorStatus getBackgroundTransparency(AcCmTransparency& transp) const;
  Acad::ErrorStatus setBackgroundTransparency(const AcCmTransparency& transp);
  bool useBackgroundColorOn() const;
  Acad::ErrorStatus setUseBackgroundColor(bool enable);

  // The size of the laid-out text: width of the widest line, height from
  // the top of the first line to the baseline of the last.
  double actualHeight(AcGiWorldDraw* context = nullptr) const;
  double actualWidth() const;
  // The corners of the text's box: top left, top right, bottom left,
  // bottom right (world).
  void getBoundingPoints(AcGePoint3dArray& points) const;
  // Hands out each piece of the laid-out text.
  void explodeFragments(AcDbMTextEnum enumerator, void* param, AcGiWorldDraw* context = nullptr) const;
  // The number of laid-out lines.
  int numLines() const;

  // The format codes.
  static const ACHAR* paragraphBreak() { return L"\\P"; }
  static const ACHAR* lineBreak() { return L"\\P"; }
  static const ACHAR* columnBreak() { return L"\\N"; }
  static const ACHAR* nonBreakSpace() { return L"\\~"; }
  static const ACHAR* blockBegin() { return L"{"; }
  static const ACHAR* blockEnd() { return L"}"; }
  static const ACHAR* heightChange() { return L"\\H"; }
  static const ACHAR* widthChange() { return L"\\W"; }
  static const ACHAR* obliqueChange() { return L"\\Q"; }
  static const ACHAR* trackChange() { return L"\\T"; }
  static const ACHAR* colorChange() { return L"\\C"; }
  static const ACHAR* fontChange() { return L"\\F"; }
  static const ACHAR* alignChange() { return L"\\A"; }
  static const ACHAR* stackStart() { return L"\\S"; }
  static const ACHAR* underlineOn() { return L"\\L"; }
  static const ACHAR* underlineOff() { return L"\\l"; }
  static const ACHAR* overlineOn() { return L"\\O"; }
  static const ACHAR* overlineOff() { return L"\\o"; }
  static const ACHAR* strikethroughOn() { return L"\\K"; }
  static const ACHAR* strikethroughOff() { return L"\\k"; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
  void getEcs(AcGeMatrix3d& retVal) const override;

  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // One single-line text per fragment.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

 private:
  AcGePoint3d mLocation;
  AcGeVector3d mNormal = AcGeVector3d(0.0, 0.0, 1.0);
  AcGeVector3d mDirection = AcGeVector3d(1.0, 0.0, 0.0);
  double mWidth = 0.0;
  double mHeight = 0.0;
  double mTextHeight = 0.2;
  AttachmentPoint mAttachment = kTopLeft;
  FlowDirection mFlow = kLtoR;
  AcDbObjectId mStyle;
  std::wstring mContents;
  AcDb::LineSpacingStyle mSpacingStyle = AcDb::kAtLeast;
  double mSpacingFactor = 1.0;
  bool mBackgroundFill = false;
  bool mUseBackgroundColor = false;
  AcCmColor mBackgroundColor;
  double mBackgroundScale = 1.5;
  AcCmTransparency mBackgroundTransparency;
};
