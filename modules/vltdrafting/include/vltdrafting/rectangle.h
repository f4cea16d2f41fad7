#pragma once
// The rectangle: a closed lightweight polyline of four straight vertices V0
// to V3 whose sides meet at right angles (either turning sense). The editor
// application sets its corners from picked points in seven ways and its
// length (V0-V3), width (V0-V1), angle (of V3 - V0) and middle point; grips,
// stretching, offsetting and splitting keep it a rectangle. It files the
// polyline's record under its own class name. A rectangle that the host's
// polyline editing gave more vertices is damaged: it is edited as a plain
// polyline, and its next display puts it among the drawing's rectangles
// collected for exploding.
#include "db/dbpl.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "vltbase/docdata.h"

#include <set>
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}
class VLT_CRectangle;

// The editor application's grip handling of rectangles.
class VLT_CRectangle2ARX {
 public:
  virtual ~VLT_CRectangle2ARX() = default;
  virtual Acad::ErrorStatus getGripPoints(const VLT_CRectangle* rectangle, AcDbGripDataPtrArray& grips,
                                          double curViewUnitSize, int gripSize, const AcGeVector3d& curViewDir,
                                          int bitflags) = 0;
  virtual Acad::ErrorStatus moveGripPointsAt(VLT_CRectangle* rectangle, const AcDbIntArray& indices,
                                             const AcGeVector3d& offset, int bitflags,
                                             const AcDbVoidPtrArray& appData) = 0;
};

class VLT_CRectangle : public AcDbPolyline {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRectangle);

  // An empty polyline with room for four vertices.
  VLT_CRectangle();
  // The four corners, closed; with ucs the points are taken in the
  // working drawing's user coordinate system.
  VLT_CRectangle(const AcGePoint2d& p0, const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3,
                 int ucs);
  ~VLT_CRectangle() override;

  // The seven ways of setting the corners (plane coordinates, or the user
  // coordinate system with ucs): 1 when set, 0 (unchanged) when the first
  // two points coincide.
  int set2p(const AcGePoint2d& a, const AcGePoint2d& b, int ucs);
  int set3p(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, int ucs);
  int set3pDir(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, int ucs, int dir);
  int setCenter(const AcGePoint2d& m, const AcGePoint2d& b, const AcGePoint2d& c, int ucs);
  int setCenterDir(const AcGePoint2d& m, const AcGePoint2d& b, const AcGePoint2d& c, int ucs);
  int setBase(const AcGePoint2d& m, const AcGePoint2d& b, const AcGePoint2d& c, int ucs);
  int setBaseDir(const AcGePoint2d& m, const AcGePoint2d& b, const AcGePoint2d& c, int ucs);

  // 1 when the diagonals meet (the centre written), else 0.
  int getCenterPoint2d(AcGePoint2d& centre) const;
  int getCenterPoint3d(AcGePoint3d& centre) const;
  // Appends the side midpoints E0 to E3 (world): 1.
  int getEdgePoints3d(AcGePoint3dArray& points) const;
  // Degrees in [0, 360).
  double getAngle() const;

  // Always 1.
  int setLength(double length);
  int setWidth(double width);
  int setAngle(double degrees);
  int setMiddlePoint(AcGePoint3d point);

  static void setProtExt(VLT_CRectangle2ARX* extension) { ms_pProtExt = extension; }
  static VLT_CRectangle2ARX* getProtExt() { return ms_pProtExt; }

  // The working drawing's damaged rectangles, by id (the editor application
  // reads and empties the set).
  static void addCollected4Explode(const VLT_CRectangle* rectangle);
  static const std::set<AcDbObjectId>& getCollected4Explode();
  static void clearCollected4Explode();

  // More than four vertices.
  bool isDamaged() const { return numVerts() > 4; }

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CRectangle>& record);
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;

 private:
  using AcDbPolyline::subGetGripPoints;
  using AcDbPolyline::subMoveGripPointsAt;

  // Writes the four corners (the first time: adds them and closes).
  void create(const AcGePoint2d& p0, const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3, int ucs);
  AcGePoint2d corner(unsigned int i) const;
  AcGePoint3d worldCorner(unsigned int i) const;
  // Moves side k (0 to 3) so that its midpoint moves by the offset.
  void moveSide(int k, const AcGeVector3d& offset);
  // World point to plane coordinates.
  AcGePoint2d toPlane(const AcGePoint3d& world) const;

  static VLT_CRectangle2ARX* ms_pProtExt;
  static VLT_CDocData<std::set<AcDbObjectId>> ms_Collected4Explode;
};
