#pragma once
// Geometry the mesh drawing shares: point in polygon, the foot of a
// perpendicular, visibility in the viewport drawn into, the cut marks of
// regenerations and the entities of a block.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "db/dbidar.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <vector>

class AcDbPolyline;
class AcGiCommonDraw;
struct BV3CutMark;
class VLT_CAcMeshField;

// 1 when the point lies inside the closed polyline, 0 outside; a point on
// the polyline answers `onBoundary`. Rays turned by 0.1 radian vote until
// one side leads by two, at most one turn of them (63); then the majority
// decides, a tie counting as outside.
int vltTestPtInside(const AcGePoint3d& point, const AcDbPolyline& polyline, int onBoundary);
// The foot of the perpendicular from p onto the infinite line through a
// and b.
void vlt_LotRX(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b, AcGePoint3d& foot);
// The feet of the perpendiculars from p0 and p1 onto the other side of a
// field's side view drawn on both sides; false for a field without a
// distance between its sides.
bool bothSidesFeet(const VLT_CAcMeshField& field, const AcGePoint3d& p0, const AcGePoint3d& p1, AcGePoint3d feet[2]);
// Frees the line vlt_LotRX reuses (the module's unload).
void vlt_releaseLotLine();
// 0 when the points lie outside the viewport being drawn, else 1 (also when
// no test is needed).
int ptsVisibleInVP(const std::vector<AcGePoint3d>& points, const AcGiCommonDraw* draw);
// Appends the cut mark of `point` to `newMarks`: above regeneration type 6
// the stored mark in order, else the stored mark at that point, else a new
// drawn mark.
void vltRecalcNewCutMark(int regenType, unsigned index, const AcGePoint3d& point,
                         const std::vector<BV3CutMark>& marks, std::vector<BV3CutMark>& newMarks);
// Appends the ids of the block's entities (the working drawing's); eOk.
Acad::ErrorStatus addAllFromBlock(AcDbObjectIdArray& ids, const AcDbObjectId& blockId);

class AcDbCurve;

// The bar's first derivative at a cut mark's point, once worked out there.
// A caller that has asked the bar for its parameter at the point already
// (getParamAtPoint) hands it in (paramAsked, with whether it was found): the
// derivative is then taken at that parameter, as the curve's derivative at
// a point is, without looking for the point on the bar again.
struct VLT_CBarDerivAtPoint;

// What the cut-mark directions take from one cut line alone, the same for
// every crossing of it: its ends, the slash's reference direction for a
// normal, and its derivative on each straight piece, worked out when first
// asked for. A straight piece's derivative is the same all along it, so
// the piece's answer stands for any parameter on it. It reads the cut line
// as it was when made: it lives for one draw of one cut line, never
// longer, and the cut line must not change while it lives.
class VLT_CCutLineDerivs {
 public:
  explicit VLT_CCutLineDerivs(const AcDbPolyline& cut);
  const AcDbPolyline& cut() const { return m_cut; }
  const AcGePoint3d& start() const { return m_start; }
  const AcGePoint3d& end() const { return m_end; }
  // As the cut line's getFirstDeriv(param) and getFirstDeriv(point).
  Acad::ErrorStatus firstDeriv(double param, AcGeVector3d& d);
  Acad::ErrorStatus firstDerivAt(const AcGePoint3d& point, AcGeVector3d& d);
  // The 45-degree slash in the UCS about `normal`, in the world.
  const AcGeVector3d& slashReference(const AcGeVector3d& normal);
  // How often the cut line itself was asked for a derivative.
  int derivativesWorkedOut() const { return m_workedOut; }

 private:
  const AcDbPolyline& m_cut;
  AcGePoint3d m_start;
  AcGePoint3d m_end;
  bool m_plain;  // the host's own polyline, not a class of its own
  unsigned m_pieces = 0;
  std::vector<AcGeVector3d> m_derivs;
  std::vector<char> m_known;
  bool m_hasReference = false;
  AcGeVector3d m_referenceNormal;
  AcGeVector3d m_reference;
  int m_workedOut = 0;
};

struct VLT_CBarDerivAtPoint {
  AcGeVector3d derivative;
  bool found = false;
  bool paramAsked = false;
  bool paramFound = false;
  double param = 0.0;
  // The cut line's own values, when the caller keeps them for its draw.
  VLT_CCutLineDerivs* cutLine = nullptr;
};

// The module's own cut-mark directions. The cut's direction at `point`
// (`direction`, and `directionUcs`, in the UCS when the in-UCS flag comes
// back set) projected into the bar's plane; answers 1 when the bar runs
// within 30 degrees of the 45-degree slash (a circle is drawn instead),
// else 2. The bisector, when asked for, halves the bar's directions. With
// `barAtPoint`, the bar's derivative at the point is handed back when it
// was found there, for vlt_turnCutMarkDir at the same point.
int vlt_calcCutMarkDir(const AcGePoint3d& point, const AcDbCurve* cut, const AcDbPolyline* bar,
                       AcGeVector3d& direction, AcGeVector3d* bisector, const AcGeVector3d& normal,
                       AcGeVector3d& directionUcs, int* inUcs, VLT_CBarDerivAtPoint* barAtPoint = nullptr);
// The direction of a slash cut mark: halving the angle of bar and cut for
// a bar that begins with an arc, else the cut turned by 45 degrees into the
// first or third quadrant and away from the bar. The bar's derivative at
// the point is taken from `barAtPoint` when that found it.
void vlt_turnCutMarkDir(const AcDbCurve* cut, const AcDbPolyline* bar, const AcGePoint3d& point,
                        AcGeVector3d& direction, const VLT_CBarDerivAtPoint* barAtPoint = nullptr);
