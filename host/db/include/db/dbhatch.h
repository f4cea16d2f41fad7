#pragma once
// Hatches ("HATCH"): loops in the plane of the normal at an elevation
// (polylines with bulges, or edges: lines, circular and elliptical arcs,
// splines), filled solid or with a pattern of line families. The pattern
// lines inside the loops come from evaluateHatch; loops can stay
// associated with the entities they were made from.
#include "db/dbentity.h"
#include "ge/arrays.h"
#include "ge/point2d.h"
#include "ge/vector3d.h"

#include <memory>
#include <string>
#include <vector>

class AcGeCurve2d;

class AcDbHatch : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbHatch);

  enum HatchObjectType { kHatchObject = 0, kGradientObject = 1 };
  // Loop kinds, combined as bits.
  enum HatchLoopType {
    kDefault = 0,
    kExternal = 1,
    kPolyline = 2,
    kDerived = 4,
    kTextbox = 8,
    kOutermost = 0x10,
    kNotClosed = 0x20,
    kSelfIntersecting = 0x40,
    kTextIsland = 0x80,
    kDuplicate = 0x100,
  };
  enum HatchEdgeType { kLine = 1, kCirArc = 2, kEllArc = 3, kSpline = 4 };
  enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
  // kNormal: alternate areas of nested loops; kOuter: the outermost area
  // only; kIgnore: everything inside the external loops.
  enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
  enum GradientPatternType { kPreDefinedGradient = 0, kUserDefinedGradient = 1 };

  AcDbHatch();
  ~AcDbHatch() override;

  // The plane: normal and elevation along it.
  double elevation() const;
  Acad::ErrorStatus setElevation(double elevation);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

  // Loops. The edge form hands out the hatch's own curves (AcGeCurve2d*,
  // valid while the hatch is unchanged); appendLoop copies the curves it is
  // given, which stay the caller's. A polyline loop has one bulge per
  // vertex (or none); edge types are HatchEdgeType values.
  int numLoops() const;
  Adesk::Int32 loopTypeAt(int loopIndex) const;
  Acad::ErrorStatus getLoopAt(int loopIndex, Adesk::Int32& loopType, AcGeVoidPointerArray& edgePtrs,
                              AcGeIntArray& edgeTypes) const;
  Acad::ErrorStatus getLoopAt(int loopIndex, Adesk::Int32& loopType, AcGePoint2dArray& vertices,
                              AcGeDoubleArray& bulges) const;
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGeVoidPointerArray& edgePtrs,
                               const AcGeIntArray& edgeTypes);
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                               const AcGeDoubleArray& bulges);
  // A loop from entities of the hatch's database (lines, arcs, circles,
  // ellipses, polylines), projected into the hatch's plane; the ids are
  // kept when the hatch is associative.
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcDbObjectIdArray& dbObjIds);
  Acad::ErrorStatus insertLoopAt(int loopIndex, Adesk::Int32 loopType, const AcGeVoidPointerArray& edgePtrs,
                                 const AcGeIntArray& edgeTypes);
  Acad::ErrorStatus insertLoopAt(int loopIndex, Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                 const AcGeDoubleArray& bulges);
  Acad::ErrorStatus removeLoopAt(int loopIndex);
  Acad::ErrorStatus getAssocObjIdsAt(int loopIndex, AcDbObjectIdArray& dbObjIds) const;
  Acad::ErrorStatus getAssocObjIds(AcDbObjectIdArray& dbObjIds) const;
  Acad::ErrorStatus setAssocObjIdsAt(int loopIndex, const AcDbObjectIdArray& dbObjIds);

  bool associative() const;
  Acad::ErrorStatus setAssociative(bool isAssociative);

  // The pattern. Predefined names the host knows: SOLID, ANSI31 .. ANSI38,
  // LINE, NET, NET3, DASH, SQUARE, CROSS (any case); other names are kept
  // with the definition lines read from a drawing. User-defined patterns
  // are lines at the pattern angle, pattern space apart (crossed when double).
  HatchPatternType patternType() const;
  const ACHAR* patternName() const;
  Acad::ErrorStatus setPattern(HatchPatternType patType, const ACHAR* patName);
  double patternAngle() const;  // radians
  Acad::ErrorStatus setPatternAngle(double angle);
  double patternSpace() const;
  Acad::ErrorStatus setPatternSpace(double space);  // > 0
  double patternScale() const;
  Acad::ErrorStatus setPatternScale(double scale);  // > 0
  bool patternDouble() const;
  Acad::ErrorStatus setPatternDouble(bool isDouble);
  // The line families as used (scaled and turned): angle, base point,
  // offset between lines (in the hatch's plane) and dashes.
  int numPatternDefinitions() const;
  Acad::ErrorStatus getPatternDefinitionAt(int index, double& angle, double& baseX, double& baseY, double& offsetX,
                                           double& offsetY, AcGeDoubleArray& dashes) const;
  bool isSolidFill() const;

  HatchStyle hatchStyle() const;
  Acad::ErrorStatus setHatchStyle(HatchStyle style);
  HatchObjectType hatchObjectType() const;
  Acad::ErrorStatus setHatchObjectType(HatchObjectType type);
  bool isGradient() const;
  // A gradient: its name and kind (kept and filed; drawn as a solid fill).
  const ACHAR* gradientName() const;
  GradientPatternType gradientType() const;
  Acad::ErrorStatus setGradient(GradientPatternType gradType, const ACHAR* gradName);
  double gradientAngle() const;
  Acad::ErrorStatus setGradientAngle(double angle);

  AcGePoint2d originPoint() const;
  Acad::ErrorStatus setOriginPoint(const AcGePoint2d& point);
  int numSeedPoints() const;
  const AcGePoint2d& getSeedPointAt(int index) const;
  Acad::ErrorStatus appendSeedPoint(const AcGePoint2d& point);
  Acad::ErrorStatus removeSeedPointAt(int index);

  // The pattern lines clipped to the loops, in the hatch's plane (2d, in
  // the coordinate system of the normal). eNotApplicable when a family
  // would give more lines than the host draws (the hatch then has none).
  Acad::ErrorStatus evaluateHatch(bool underEstimateNumLines = false);
  int numHatchLines() const;
  Acad::ErrorStatus getHatchLineDataAt(int lineIndex, AcGePoint2d& startPoint, AcGePoint2d& endPoint) const;
  Acad::ErrorStatus getHatchLinesData(AcGePoint2dArray& startPoints, AcGePoint2dArray& endPoints) const;

  // The area filled: loops nested an even number of times count, odd ones
  // are holes (kIgnore: the external loops only).
  Acad::ErrorStatus getArea(double& area) const;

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
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Lines (the pattern lines) or, for a solid fill, the loops' boundaries
  // as lines, arcs and polylines.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

  // The loops of the hatch as the host keeps them.
  struct Loop {
    Adesk::Int32 type = kDefault;
    bool isPolyline = false;
    AcGePoint2dArray vertices;  // polyline loops
    AcGeDoubleArray bulges;
    bool closed = true;
    std::vector<std::shared_ptr<AcGeCurve2d>> edges;  // edge loops
    AcGeIntArray edgeTypes;
    AcDbObjectIdArray ids;
  };
  // A pattern line family at scale 1 and angle 0 of the hatch: angle, base,
  // offset (along, across the line) and dashes.
  struct PatternLine {
    double angle = 0.0;
    double baseX = 0.0, baseY = 0.0;
    double offsetX = 0.0, offsetY = 0.0;
    std::vector<double> dashes;
  };

 private:
  void resetPattern();
  std::vector<PatternLine> effectiveLines() const;
  // The loops as closed polygons in the hatch's plane.
  std::vector<std::vector<AcGePoint2d>> loopPolygons() const;

  double mElevation = 0.0;
  AcGeVector3d mNormal = AcGeVector3d(0.0, 0.0, 1.0);
  std::vector<Loop> mLoops;
  bool mAssociative = false;
  HatchPatternType mPatternType = kPreDefined;
  std::wstring mPatternName = L"SOLID";
  double mPatternAngle = 0.0;
  double mPatternSpace = 1.0;
  double mPatternScale = 1.0;
  bool mPatternDouble = false;
  bool mSolid = true;
  std::vector<PatternLine> mBaseLines;
  HatchStyle mStyle = kNormal;
  HatchObjectType mObjectType = kHatchObject;
  std::wstring mGradientName;
  GradientPatternType mGradientType = kPreDefinedGradient;
  double mGradientAngle = 0.0;
  AcGePoint2d mOrigin;
  AcGePoint2dArray mSeeds;
  AcGePoint2dArray mLineStarts, mLineEnds;
};
