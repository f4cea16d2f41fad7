#pragma once
// Dimensions: the measured distance, radius, diameter, angle, ordinate or
// arc length between definition points, shown by the entities of an
// anonymous block ("*D1", "*D2", ...) that the dimension draws, measures,
// transforms and explodes through. recomputeDimensionBlock makes that block
// from the definition points and the dimension style (lines, arrowheads
// and the text) for a dimension that has none.
//
// DXF: DIMENSION (ARC_DIMENSION for arc lengths), subclass AcDbDimension
// (2 block, 3 style name, 10 definition point, 11 text position, 12 block
// position, 70 type and flags, 71 attachment, 72/41 line spacing, 42 the
// measurement, 74/75 flipped arrows, 1 text, 53 text rotation, 51
// horizontal direction, 210 normal, 280 version from R2010 on), then the
// subclass of the kind.
#include "db/dbentity.h"
#include "db/dbmtext.h"

class AcDbDimension : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDimension);
  ~AcDbDimension() override;

  // Dimension types (the low bits of DXF group 70).
  enum Type { kRotated = 0, kAligned = 1, kAngular2Line = 2, kDiametric = 3, kRadial = 4, kAngular3Point = 5,
              kOrdinate = 6, kArcLength = 8 };
  virtual Type dimensionType() const = 0;

  AcGePoint3d textPosition() const;
  // Places the text there; the text no longer sits where the block puts it.
  Acad::ErrorStatus setTextPosition(const AcGePoint3d& position);
  bool isUsingDefaultTextPosition() const;
  Acad::ErrorStatus useDefaultTextPosition();
  Acad::ErrorStatus useSetTextPosition();

  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

  // The text as the user set it ("" or "<>" for the measurement, " " for
  // none); a new buffer the caller frees.
  ACHAR* dimensionText() const;
  Acad::ErrorStatus setDimensionText(const ACHAR* text);
  // The text shown: the set text with the measurement in place of "<>".
  std::wstring formattedText() const;
  double textRotation() const;
  Acad::ErrorStatus setTextRotation(double angle);
  AcDbMText::AttachmentPoint textAttachment() const;
  Acad::ErrorStatus setTextAttachment(AcDbMText::AttachmentPoint attachment);
  AcDb::LineSpacingStyle textLineSpacingStyle() const;
  Acad::ErrorStatus setTextLineSpacingStyle(AcDb::LineSpacingStyle style);
  double textLineSpacingFactor() const;
  Acad::ErrorStatus setTextLineSpacingFactor(double factor);
  double horizontalRotation() const;
  Acad::ErrorStatus setHorizontalRotation(double angle);
  bool arrowFirstIsFlipped() const;
  bool arrowSecondIsFlipped() const;
  Acad::ErrorStatus setArrowFirstIsFlipped(bool flipped);
  Acad::ErrorStatus setArrowSecondIsFlipped(bool flipped);

  // The dimension style (null: the drawing's current one when drawn anew).
  AcDbObjectId dimensionStyle() const;
  Acad::ErrorStatus setDimensionStyle(AcDbObjectId style);

  // The block that shows the dimension, and where it is placed (in the
  // dimension's coordinate system of its normal).
  AcDbObjectId dimBlockId() const;
  Acad::ErrorStatus setDimBlockId(const AcDbObjectId& block);
  AcGePoint3d dimBlockPosition() const;
  Acad::ErrorStatus setDimBlockPosition(const AcGePoint3d& position);
  // Block coordinates to world coordinates.
  AcGeMatrix3d blockTransform() const;

  // The measured value: a length, or an angle in radians for angular
  // dimensions. eDegenerateGeometry when the points define none.
  Acad::ErrorStatus measurement(double& value) const;
  // Makes the block anew from the definition points and the style (only
  // when there is none unless forced); the dimension must be in a
  // database and open for write.
  Acad::ErrorStatus recomputeDimensionBlock(bool forceUpdate = true);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

  // What a kind draws in its block, in world coordinates (the block keeps
  // them in the coordinate system of the normal).
  struct Picture {
    struct Line {
      AcGePoint3d from, to;
    };
    struct Arc {
      AcGePoint3d center;
      double radius = 0.0;
      double start = 0.0, end = 0.0;  // angles in the plane of the normal
    };
    struct Arrow {
      AcGePoint3d tip;
      AcGeVector3d direction;  // where it points
    };
    std::vector<Line> lines;
    std::vector<Arc> arcs;
    std::vector<Arrow> arrows;
    AcGePoint3d textPosition;
    double textAngle = 0.0;  // in the plane of the normal
  };
  // Sizes of the style the picture is made with (scaled by DIMSCALE).
  struct Sizes {
    double arrow = 2.5, text = 2.5, gap = 0.625, extensionOffset = 0.625, extensionBeyond = 1.25;
  };

 protected:
  AcDbDimension();

  // The kind's measurement and picture; its definition points.
  virtual Acad::ErrorStatus subMeasurement(double& value) const = 0;
  virtual Acad::ErrorStatus makePicture(const Sizes& sizes, Picture& picture) const = 0;
  virtual void transformPoints(const AcGeMatrix3d& xform) = 0;
  virtual std::vector<AcGePoint3d*> definitionPoints() = 0;
  // The text's default form: the measurement with the kind's prefix or unit.
  virtual std::wstring measurementText(double value) const;
  // The flags of group 70 above the type (64: ordinate along x).
  virtual int typeFlags() const { return 0; }
  virtual void setTypeFlags(int) {}
  // The point of group 10, which each kind names.
  AcGePoint3d mDefPoint;
  // The obliquing angle of linear dimensions (group 52; peers write it in
  // either part).
  double mOblique = 0.0;

 private:
  AcGePoint3d mTextPosition;
  bool mDefaultTextPosition = true;
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
  std::wstring mText;
  double mTextRotation = 0.0;
  AcDbMText::AttachmentPoint mAttachment = AcDbMText::kMiddleCenter;
  AcDb::LineSpacingStyle mSpacingStyle = AcDb::kAtLeast;
  double mSpacingFactor = 1.0;
  double mHorizontalRotation = 0.0;
  bool mFlip1 = false, mFlip2 = false;
  bool mBlockOfItsOwn = true;  // group 70 bit 32
  AcDbObjectId mStyle;
  AcDbObjectId mBlock;
  AcGePoint3d mBlockPosition;
  double mMeasurement = 0.0;  // as read (42)
};

// Linear dimensions along the line through their extension-line points.
class AcDbAlignedDimension : public AcDbDimension {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAlignedDimension);
  AcDbAlignedDimension();
  AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point, const AcGePoint3d& dimLinePoint,
                       const ACHAR* dimText = nullptr, AcDbObjectId dimStyle = AcDbObjectId::kNull);
  ~AcDbAlignedDimension() override;
  Type dimensionType() const override { return kAligned; }

  AcGePoint3d xLine1Point() const;
  Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point);
  AcGePoint3d xLine2Point() const;
  Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point);
  AcGePoint3d dimLinePoint() const;
  Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& point);
  // The angle of the extension lines to the dimension line's normal.
  double oblique() const;
  Acad::ErrorStatus setOblique(double angle);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // The dimension line's direction.
  virtual AcGeVector3d direction() const;
  Acad::ErrorStatus subMeasurement(double& value) const override;
  Acad::ErrorStatus makePicture(const Sizes& sizes, Picture& picture) const override;
  void transformPoints(const AcGeMatrix3d& xform) override;
  std::vector<AcGePoint3d*> definitionPoints() override;

  AcGePoint3d mXLine1, mXLine2;
  double mRotation = 0.0;  // of rotated dimensions; filed in this part (50)
};

// Linear dimensions along a direction of their own.
class AcDbRotatedDimension : public AcDbAlignedDimension {
 public:
  ACRX_DECLARE_MEMBERS(AcDbRotatedDimension);
  AcDbRotatedDimension();
  AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                       const AcGePoint3d& dimLinePoint, const ACHAR* dimText = nullptr,
                       AcDbObjectId dimStyle = AcDbObjectId::kNull);
  ~AcDbRotatedDimension() override;
  Type dimensionType() const override { return kRotated; }

  double rotation() const;
  Acad::ErrorStatus setRotation(double angle);

  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  AcGeVector3d direction() const override;
  void transformPoints(const AcGeMatrix3d& xform) override;
};

// The radius of an arc or circle: its centre and a point on it.
class AcDbRadialDimension : public AcDbDimension {
 public:
  ACRX_DECLARE_MEMBERS(AcDbRadialDimension);
  AcDbRadialDimension();
  AcDbRadialDimension(const AcGePoint3d& center, const AcGePoint3d& chordPoint, double leaderLength,
                      const ACHAR* dimText = nullptr, AcDbObjectId dimStyle = AcDbObjectId::kNull);
  ~AcDbRadialDimension() override;
  Type dimensionType() const override { return kRadial; }

  AcGePoint3d center() const;
  Acad::ErrorStatus setCenter(const AcGePoint3d& point);
  AcGePoint3d chordPoint() const;
  Acad::ErrorStatus setChordPoint(const AcGePoint3d& point);
  double leaderLength() const;
  Acad::ErrorStatus setLeaderLength(double length);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Acad::ErrorStatus subMeasurement(double& value) const override;
  Acad::ErrorStatus makePicture(const Sizes& sizes, Picture& picture) const override;
  void transformPoints(const AcGeMatrix3d& xform) override;
  std::vector<AcGePoint3d*> definitionPoints() override;
  std::wstring measurementText(double value) const override;

  AcGePoint3d mChordPoint;
  double mLeaderLength = 0.0;
};

// The diameter of a circle: two points opposite on it.
class AcDbDiametricDimension : public AcDbDimension {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDiametricDimension);
  AcDbDiametricDimension();
  AcDbDiametricDimension(const AcGePoint3d& chordPoint, const AcGePoint3d& farChordPoint, double leaderLength,
                         const ACHAR* dimText = nullptr, AcDbObjectId dimStyle = AcDbObjectId::kNull);
  ~AcDbDiametricDimension() override;
  Type dimensionType() const override { return kDiametric; }

  AcGePoint3d chordPoint() const;
  Acad::ErrorStatus setChordPoint(const AcGePoint3d& point);
  AcGePoint3d farChordPoint() const;
  Acad::ErrorStatus setFarChordPoint(const AcGePoint3d& point);
  double leaderLength() const;
  Acad::ErrorStatus setLeaderLength(double length);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Acad::ErrorStatus subMeasurement(double& value) const override;
  Acad::ErrorStatus makePicture(const Sizes& sizes, Picture& picture) const override;
  void transformPoints(const AcGeMatrix3d& xform) override;
  std::vector<AcGePoint3d*> definitionPoints() override;
  std::wstring measurementText(double value) const override;

  AcGePoint3d mChordPoint;
  double mLeaderLength = 0.0;
};

// The angle between two lines, shown by an arc through a point.
class AcDb2LineAngularDimension : public AcDbDimension {
 public:
  ACRX_DECLARE_MEMBERS(AcDb2LineAngularDimension);
  AcDb2LineAngularDimension();
  AcDb2LineAngularDimension(const AcGePoint3d& xLine1Start, const AcGePoint3d& xLine1End,
                            const AcGePoint3d& xLine2Start, const AcGePoint3d& xLine2End, const AcGePoint3d& arcPoint,
                            const ACHAR* dimText = nullptr, AcDbObjectId dimStyle = AcDbObjectId::kNull);
  ~AcDb2LineAngularDimension() override;
  Type dimensionType() const override { return kAngular2Line; }

  AcGePoint3d xLine1Start() const;
  Acad::ErrorStatus setXLine1Start(const AcGePoint3d& point);
  AcGePoint3d xLine1End() const;
  Acad::ErrorStatus setXLine1End(const AcGePoint3d& point);
  AcGePoint3d xLine2Start() const;
  Acad::ErrorStatus setXLine2Start(const AcGePoint3d& point);
  AcGePoint3d xLine2End() const;
  Acad::ErrorStatus setXLine2End(const AcGePoint3d& point);
  AcGePoint3d arcPoint() const;
  Acad::ErrorStatus setArcPoint(const AcGePoint3d& point);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Acad::ErrorStatus subMeasurement(double& value) const override;
  Acad::ErrorStatus makePicture(const Sizes& sizes, Picture& picture) const override;
  void transformPoints(const AcGeMatrix3d& xform) override;
  std::vector<AcGePoint3d*> definitionPoints() override;
  std::wstring measurementText(double value) const override;

  AcGePoint3d mXLine1Start, mXLine1End, mXLine2Start, mArcPoint;
};

// The angle at a vertex between two points, shown by an arc through a point.
class AcDb3PointAngularDimension : public AcDbDimension {
 public:
  ACRX_DECLARE_MEMBERS(AcDb3PointAngularDimension);
  AcDb3PointAngularDimension();
  AcDb3PointAngularDimension(const AcGePoint3d& centerPoint, const AcGePoint3d& xLine1Point,
                             const AcGePoint3d& xLine2Point, const AcGePoint3d& arcPoint,
                             const ACHAR* dimText = nullptr, AcDbObjectId dimStyle = AcDbObjectId::kNull);
  ~AcDb3PointAngularDimension() override;
  Type dimensionType() const override { return kAngular3Point; }

  AcGePoint3d centerPoint() const;
  Acad::ErrorStatus setCenterPoint(const AcGePoint3d& point);
  AcGePoint3d xLine1Point() const;
  Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point);
  AcGePoint3d xLine2Point() const;
  Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point);
  AcGePoint3d arcPoint() const;
  Acad::ErrorStatus setArcPoint(const AcGePoint3d& point);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Acad::ErrorStatus subMeasurement(double& value) const override;
  Acad::ErrorStatus makePicture(const Sizes& sizes, Picture& picture) const override;
  void transformPoints(const AcGeMatrix3d& xform) override;
  std::vector<AcGePoint3d*> definitionPoints() override;
  std::wstring measurementText(double value) const override;

  AcGePoint3d mCenter, mXLine1, mXLine2;
};

// The x or y distance of a point from an origin, shown along a leader.
class AcDbOrdinateDimension : public AcDbDimension {
 public:
  ACRX_DECLARE_MEMBERS(AcDbOrdinateDimension);
  AcDbOrdinateDimension();
  AcDbOrdinateDimension(bool useXAxis, const AcGePoint3d& definingPoint, const AcGePoint3d& leaderEndPoint,
                        const ACHAR* dimText = nullptr, AcDbObjectId dimStyle = AcDbObjectId::kNull);
  ~AcDbOrdinateDimension() override;
  Type dimensionType() const override { return kOrdinate; }

  bool isUsingXAxis() const;
  bool isUsingYAxis() const;
  Acad::ErrorStatus useXAxis();
  Acad::ErrorStatus useYAxis();
  AcGePoint3d origin() const;
  Acad::ErrorStatus setOrigin(const AcGePoint3d& point);
  AcGePoint3d definingPoint() const;
  Acad::ErrorStatus setDefiningPoint(const AcGePoint3d& point);
  AcGePoint3d leaderEndPoint() const;
  Acad::ErrorStatus setLeaderEndPoint(const AcGePoint3d& point);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Acad::ErrorStatus subMeasurement(double& value) const override;
  Acad::ErrorStatus makePicture(const Sizes& sizes, Picture& picture) const override;
  void transformPoints(const AcGeMatrix3d& xform) override;
  std::vector<AcGePoint3d*> definitionPoints() override;
  int typeFlags() const override { return mUseXAxis ? 64 : 0; }
  void setTypeFlags(int flags) override { mUseXAxis = (flags & 64) != 0; }

  AcGePoint3d mDefining, mLeaderEnd;
  bool mUseXAxis = false;
};

// The length of an arc between two points on it, shown by an arc through a
// point (DXF ARC_DIMENSION, from R2004 on).
class AcDbArcDimension : public AcDbDimension {
 public:
  ACRX_DECLARE_MEMBERS(AcDbArcDimension);
  AcDbArcDimension();
  AcDbArcDimension(const AcGePoint3d& centerPoint, const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                   const AcGePoint3d& arcPoint, const ACHAR* dimText = nullptr,
                   AcDbObjectId dimStyle = AcDbObjectId::kNull);
  ~AcDbArcDimension() override;
  Type dimensionType() const override { return kArcLength; }

  AcGePoint3d centerPoint() const;
  Acad::ErrorStatus setCenterPoint(const AcGePoint3d& point);
  AcGePoint3d xLine1Point() const;
  Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point);
  AcGePoint3d xLine2Point() const;
  Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point);
  AcGePoint3d arcPoint() const;
  Acad::ErrorStatus setArcPoint(const AcGePoint3d& point);
  double arcStartParam() const;
  Acad::ErrorStatus setArcStartParam(double param);
  double arcEndParam() const;
  Acad::ErrorStatus setArcEndParam(double param);
  bool isPartial() const;
  Acad::ErrorStatus setIsPartial(bool partial);
  bool hasLeader() const;
  Acad::ErrorStatus setHasLeader(bool leader);
  AcGePoint3d leader1Point() const;
  Acad::ErrorStatus setLeader1Point(const AcGePoint3d& point);
  AcGePoint3d leader2Point() const;
  Acad::ErrorStatus setLeader2Point(const AcGePoint3d& point);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Acad::ErrorStatus subMeasurement(double& value) const override;
  Acad::ErrorStatus makePicture(const Sizes& sizes, Picture& picture) const override;
  void transformPoints(const AcGeMatrix3d& xform) override;
  std::vector<AcGePoint3d*> definitionPoints() override;
  std::wstring measurementText(double value) const override;

  AcGePoint3d mCenter, mXLine1, mXLine2, mLeader1, mLeader2;
  double mStartParam = 0.0, mEndParam = 0.0;
  bool mPartial = false, mLeader = false;
};
