// The drawing helpers the free-load base offers its kinds, and the
// conversion of older records' values.
#include "db/dbapserv.h"
#include "gi/gidraw.h"
#include "report.h"
#include "utilities/symbols.h"
#include "vltloads/freeload.h"

namespace {

// The displacement-like load types whose values older records stored in
// thousandths.
bool storedInThousandths(Adesk::Int32 type) {
  // Both ends of each range belong to it, and the gaps matter: 39 and 41 are converted, 40 and 50
  // are not. The whole type number is compared, without a remainder, so 10035 is not converted
  // either.
  return (type >= 30 && type <= 39) || (type >= 41 && type <= 49) || (type >= 51 && type <= 56);
}

}  // namespace

// Works on the last two digits of the load type, so 10012 is handled as 12. For 20 and for numbers
// outside 10 to 26 the vector is left as the caller passed it, so the caller has to initialise it.
void VLT_CFreeLoad::calcArrowDirVec(AcGeVector3d& direction, double value) const {
  const int t = m_iLoadType % 100;
  if (t < 10 || t > 26 || t == 20) return;
  if (t == 10) {
    getOrientationOfGravity(direction, value);
    return;
  }
  AcGeVector3d axis;
  switch (t) {
    case 12: case 15: case 18: case 22: case 25: axis = AcGeVector3d::kYAxis; break;
    case 13: case 16: case 19: case 23: case 26: axis = AcGeVector3d::kZAxis; break;
    // Of the types that get this far, 11, 14, 17, 21 and 24 end here.
    default: axis = AcGeVector3d::kXAxis; break;
  }
  // The vector has half the length of the value and points against the axis for a positive one:
  // type 13 with value 4 gives (0, 0, -2).
  direction = axis * (-0.5 * value);
}

void VLT_CFreeLoad::getOrientationOfGravity(AcGeVector3d&, double) const { VLT_LOADS_DEACTIVATED(); }

void VLT_CFreeLoad::getDbKSVecs(AcGeVector3d&, AcGeVector3d&, AcGeVector3d&) const { VLT_LOADS_DEACTIVATED(); }

double vltg_calcVerts(AcGePoint3d (&)[9], const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&,
                      const AcGeVector3d&, const CString&, double) {
  VLT_LOADS_DEACTIVATED();
  return 1.0;
}

// The head is a shell of eight triangles round an octagon, drawn from the
// nine vertices of vltg_calcVerts; while that computes none, nothing is
// drawn from them.
void vltg_arrowHead(const AcGePoint3d& tip, const AcGeVector3d& u, const AcGeVector3d& v, const AcGeVector3d& w,
                    AcGiWorldDraw*, const CString& layer, double size) {
  AcGePoint3d vertices[9];
  vltg_calcVerts(vertices, tip, u, v, w, layer, size);
}

double VLT_CFreeLoad::calcVerts(AcGePoint3d (&vertices)[9], const AcGePoint3d& tip, const AcGeVector3d& u,
                                const AcGeVector3d& v, const AcGeVector3d& w, double size) const {
  return vltg_calcVerts(vertices, tip, u, v, w, m_strLayer, size);
}

void VLT_CFreeLoad::vltg_arrowHead(const AcGePoint3d& tip, const AcGeVector3d& u, const AcGeVector3d& v,
                                   const AcGeVector3d& w, AcGiWorldDraw* draw, double size) const {
  ::vltg_arrowHead(tip, u, v, w, draw, m_strLayer, size);
}

void VLT_CFreeLoad::drawDashedLines(AcGiWorldDraw* draw, const std::vector<AcGePoint3d>& points,
                                    const std::vector<AcGePoint3d>& projected) const {
  if (draw == nullptr) return;
  const AcDbObjectId dashed = vlt::loads::linetypeId(vlt::loads::databaseOf(this), L"VERDECKT");
  // If the drawing lacks the linetype, the current one stays in force and the lines are still
  // drawn.
  if (!dashed.isNull()) draw->subEntityTraits().setLineType(dashed);
  draw->subEntityTraits().setLineTypeScale(0.05);
  const int t = m_iLoadType % 100;
  // The test comes after the traits are set, so for other types no line is drawn but the linetype
  // scale, and the linetype if found, still apply to what the caller draws next.
  if (t < 17 || t > 19) return;
  // The shorter list sets the limit, so lists of different length are never read past their end.
  const std::size_t pairs = std::min(points.size(), projected.size());
  for (std::size_t i = 0; i < pairs; ++i) {
    const AcGePoint3d line[2] = {points[i], projected[i]};
    draw->geometry().polyline(2, line);
  }
  for (std::size_t i = 0; i < projected.size(); ++i) {
    const AcGePoint3d line[2] = {projected[i], projected[(i + 1) % projected.size()]};
    draw->geometry().polyline(2, line);
  }
}

AcDbObjectId VLT_CFreeLoad::getTextStyle() const {
  return vlt::loads::textStyleId(vlt::loads::databaseOf(this), L"Standard");
}

// A stored 2500 becomes 2.5. Nothing marks a value as converted, so a second call would divide it
// again; it must run once for each value read.
void VLT_CFreeLoad::onPostReadFixValue(bool older, double& value) const {
  if (older && storedInThousandths(m_iLoadType)) value /= 1000.0;
}

void VLT_CFreeLoad::onPostReadFixPt(bool older, VLT_CLoadPnt& point) const {
  onPostReadFixValue(older, point.m_dLoadValue);
}

void VLT_CFreeLoad::onPostReadFixPt(bool older, std::vector<VLT_CLoadPnt>& points) const {
  for (VLT_CLoadPnt& p : points) onPostReadFixPt(older, p);
}

// Needs the load type and the points to be read already. The base holds no points itself, so it
// takes a copy from the kind, converts it and hands it back through setLoadPntVec. The early
// return spares that round trip when nothing would change.
void VLT_CFreeLoad::onPostReadIn(bool older) {
  if (!older || !storedInThousandths(m_iLoadType)) return;
  std::vector<VLT_CLoadPnt> points = getLoadPntVec();
  onPostReadFixPt(older, points);
  setLoadPntVec(points);
}
