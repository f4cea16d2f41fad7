// The mesh field's geometric queries: sizes and corners per view, the
// mesh-position symbol's arrows, the distance labels, the block it lies in.
#include "vltrebar/meshfield.h"

#include "classes/kindofblock.h"
#include "core/charcase.h"
#include "db/dbapserv.h"
#include "db/dbsymtb.h"
#include "ge/context.h"
#include "ge/plane.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/doclock.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltrebar/barmark.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/meshplaced.h"
#include "constants.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace {

using vlt::rebar::constants::isUnset;

// The comparison respects case and needs the tail at the very end, so "X-BT" does not count as
// ending in "-B". Callers can therefore test the two tails in either order.
bool fieldGeometryEndsWith(const CString& text, const wchar_t* tail) {
  const int n = static_cast<int>(std::wcslen(tail));
  return text.GetLength() >= n && text.Right(n) == tail;
}

}  // namespace

// The sign of m_Radius is ignored, so a negative radius bends the side view as well.
bool VLT_CAcMeshField::bendedSideView() const { return std::fabs(m_Radius) > GL_EPS; }

int VLT_CAcMeshField::bothSides() const {
  return m_MeshView == VLT_CNBEnums::kSideView && std::fabs(m_DistBothSides) > GL_EPS ? 1 : 0;
}

// The tolerance is an absolute distance in drawing units and is not multiplied by m_nmCorrection.
int VLT_CAcMeshField::testPtOnPLane(const AcGePoint3d& point) const {
  const AcGePlane plane(m_PtInsert, normal());
  return plane.distanceTo(point) < 0.0011920928955078125 ? TRUE : FALSE;
}

// The suffix is cut only when m_IsAStirrup is exactly 1, so "X-B" and "X-BT" both give "X". With
// another value, or without such a suffix, the type comes back whole.
CString VLT_CAcMeshField::getNakedType() const {
  CString type = m_Mesh.getType();
  if (m_IsAStirrup != 1) return type;
  if (fieldGeometryEndsWith(type, L"-B")) return type.Left(type.GetLength() - 2);
  if (fieldGeometryEndsWith(type, L"-BT")) return type.Left(type.GetLength() - 3);
  return type;
}

// Starts from the nominal size and, for a stirrup outside the side and MPOS views, replaces one of
// the two dimensions by the shown length of the first mesh in the first row. If that row is
// missing or empty, the nominal size stands.
void VLT_CAcMeshField::getDrawnSize(double& length, double& width) const {
  length = m_Length;
  width = m_Width;
  if (m_IsAStirrup != 1 || m_MeshView == VLT_CNBEnums::kSideView || m_MeshView == VLT_CNBEnums::kMPOS) return;
  if (m_MeshRowArray.empty() || m_MeshRowArray.front().getSize() == 0) return;
  const double shown = m_MeshRowArray.front()[0].getShownLength();
  const CString& type = m_Mesh.getType();
  // Only the magnitude is replaced; the sign of the nominal value survives because it decides to
  // which side of the insertion point the field extends. With m_Width -2.0 and a shown length of
  // 1.4 the width becomes -1.4. An empty type takes the width branch, like "-BT".
  if (!type.IsEmpty() && !fieldGeometryEndsWith(type, L"-BT"))
    length = m_Length >= 0.0 ? shown : -shown;
  else
    width = m_Width >= 0.0 ? shown : -shown;
}

// Builds two edge vectors, ex and ey, from size, angle and scale, and lets getCornerPtsView place
// them. factor counts only when scale is not zero, and null then means m_nmCorrection. The result
// is 1 even for a view that leaves points untouched.
int VLT_CAcMeshField::getCornerPts(std::vector<AcGePoint3d>& points, int scale, const double* factor,
                                   int useOld) const {
  double length = 0.0;
  double width = 0.0;
  // For the size, useOld comes before the mesh being edited; the base point further down asks for
  // the edited mesh first.
  if (useOld != 0) {
    length = m_OldLength;
    width = m_OldWidth;
  } else if (m_pMesh4Edit != nullptr) {
    length = m_pMesh4Edit->getRealLength();
    width = m_pMesh4Edit->getRealWidth();
  } else {
    getDrawnSize(length, width);
  }
  const AcGeVector3d n = normal();
  AcGeVector3d x = vlt_GetArbitraryXAxis(n);
  AcGeVector3d y = n.crossProduct(x);
  x.normalize();
  y.normalize();
  AcGeVector3d ex;
  AcGeVector3d ey;
  if (m_MeshView <= VLT_CNBEnums::kSideView && m_MeshView >= VLT_CNBEnums::kMeshView0) {
    // Width runs along x and length along y, so corner 0 to corner 1 is the width edge. Views
    // outside both branches leave ex and ey as zero vectors.
    ex = x * width;
    ey = y * length;
  } else if (m_MeshView == VLT_CNBEnums::kMPOS) {
    // A size below GL_EPS, negative ones included, falls back to 0.3 or 0.2. These are half sizes,
    // since the corners lie at plus and minus ex and ey: the default symbol measures 0.6 by 0.4
    // before m_ViewportTBCorrection.
    const double sx = m_SizeMBMPOS[0] < GL_EPS ? 0.3 : m_SizeMBMPOS[0];
    const double sy = m_SizeMBMPOS[1] < GL_EPS ? 0.2 : m_SizeMBMPOS[1];
    ex = x * (sx * m_ViewportTBCorrection);
    ey = y * (sy * m_ViewportTBCorrection);
    // The symbol already carries m_ViewportTBCorrection; without this reset the scale step below
    // would multiply it a second time.
    scale = 0;
  }
  ex.rotateBy(m_Angle, n);
  ey.rotateBy(m_Angle, n);
  if (scale != 0) {
    const double f = factor != nullptr ? *factor : m_nmCorrection;
    ex *= f;
    ey *= f;
  }
  AcGePoint3d base = m_PtInsert;
  if (m_pMesh4Edit != nullptr)
    base = m_pMesh4Edit->getCornerPt(VLT_CNBEnums::kCorner0);
  else if (useOld != 0)
    base = m_OldPtInsert;
  getCornerPtsView(points, base, ex, ey);
  return 1;
}

// Fills four corners whatever the shape, so a line in side view repeats its end points. For kMPOS
// and for a bended side view p is ignored, and the points come from m_PtInsert or from the curve's
// own start and end.
void VLT_CAcMeshField::getCornerPtsView(std::vector<AcGePoint3d>& points, const AcGePoint3d& p,
                                        const AcGeVector3d& ex, const AcGeVector3d& ey) const {
  const auto room = [&points] {
    // Grows the vector but never shortens it, so points beyond the fourth stay as the caller left
    // them.
    if (points.size() < 4) points.resize(4);
  };
  switch (m_MeshView) {
    case VLT_CNBEnums::kMeshView0:
    case VLT_CNBEnums::kMeshView1:
      room();
      points[0] = p;
      points[1] = p + ex;
      points[2] = p + ex + ey;
      points[3] = p + ey;
      return;
    case VLT_CNBEnums::kMPOS: {
      room();
      const AcGePoint3d& c = m_PtInsert;
      points[0] = c - ex - ey;
      points[1] = c + ex - ey;
      points[2] = c + ex + ey;
      points[3] = c - ex + ey;
      return;
    }
    case VLT_CNBEnums::kSideView:
      if (!bendedSideView()) {
        if (m_SideView == VLT_CNBEnums::kShowWidth) {
          room();
          // Points 0 and 1 hold the two ends of the line. With p at (0,0) and ex (2,0) the result
          // is (0,0), (2,0), (2,0), (0,0).
          points[0] = points[3] = p;
          points[1] = points[2] = p + ex;
        } else if (m_SideView == VLT_CNBEnums::kShowLength) {
          room();
          points[0] = p;
          points[1] = points[2] = points[3] = p + ey;
        }
      } else {
        room();
        VLT_ASSERT_STATUS(getStartPoint(points[0]));
        VLT_ASSERT_STATUS(getEndPoint(points[1]));
        points[2] = points[3] = points[1];
      }
      return;
    default:
      return;
  }
}

// Moves the line in points 0 and 1 sideways for the second side; the other points stay put. A line
// showing the width shifts along negative y, one showing the length along positive x, both turned
// by m_Angle. With distance 0.2, angle 0 and m_nmCorrection 1000 a width line moves by (0,-200,0).
void VLT_CAcMeshField::bothSidesPts(std::vector<AcGePoint3d>& points) const {
  AcGeVector3d offset = m_SideView != VLT_CNBEnums::kShowLength ? AcGeVector3d(0.0, -m_DistBothSides, 0.0)
                                                                 : AcGeVector3d(m_DistBothSides, 0.0, 0.0);
  offset.rotateBy(m_Angle, normal());
  offset *= m_nmCorrection;
  if (points.size() < 2) points.resize(2);
  points[0] += offset;
  points[1] += offset;
}

// Reverses getMPOSArrow: the stored length is multiplied by m_nmCorrection and the stored angle is
// added to the field's own, so arrows turn and scale with the field. A length of 0.5 at correction
// 1000 ends 500 units from the insertion point. An index out of range is reported and yields the
// insertion point.
AcGePoint3d VLT_CAcMeshField::getMPOSEndPoint(int index) const {
  if (index < 0 || index >= static_cast<int>(m_Arrows4MPOS.size())) {
    VLT_ASSERT(index >= 0 && index < static_cast<int>(m_Arrows4MPOS.size()));
    return m_PtInsert;
  }
  const VLT_CMPOSArrow& arrow = m_Arrows4MPOS[static_cast<std::size_t>(index)];
  const AcGeVector3d n = normal();
  AcGeVector3d dir;
  AcGeContext::gOrthoVector(n, dir);
  dir *= m_nmCorrection * arrow.m_Length;
  dir.rotateBy(arrow.m_Angle + m_Angle, n);
  return m_PtInsert + dir;
}

VLT_CMPOSArrow VLT_CAcMeshField::getMPOSArrow(const AcGePoint3d& point) const {
  const AcGeVector3d d = point - m_PtInsert;
  VLT_CMPOSArrow arrow;
  // Dividing here matches the multiplication in getMPOSEndPoint, so m_nmCorrection must not be
  // zero.
  arrow.m_Length = d.length() / m_nmCorrection;
  // Sized in advance because getCornerPts leaves the vector as it is for some views, and two
  // corners are read below.
  std::vector<AcGePoint3d> corners(4);
  getCornerPts(corners, 1, nullptr, 0);
  // This edge already contains m_Angle, which makes the angle measured from it relative to the
  // field.
  const AcGeVector3d e = corners[1] - corners[0];
  arrow.m_Angle = vlt_wmod(e.angleTo(d, normal()));
  return arrow;
}

int VLT_CAcMeshField::getDistLabel(std::vector<AcGePoint3d>& points, double& distance, AcGiCommonDraw* draw) const {
  VLT_CMeshFieldData& record = getMeshFieldData(draw);
  // Must come before the memory is read, since m_ActualDistLabel selects which of the two
  // remembered distances is used.
  toggleActualDistLabel();
  const double memory = record.m_DistLabelMem[m_ActualDistLabel == 0 ? 0 : 1];
  if (isUnset(memory) && ms_pProtExt != nullptr) return ms_pProtExt->getDistLabel(this, points, distance, draw);
  // A distance the caller has already set wins over the remembered one; points are not changed on
  // this path.
  if (isUnset(distance)) distance = memory;
  return 1;
}

double VLT_CAcMeshField::getNrMPOS4CPRM() const {
  if (m_MeshView != VLT_CNBEnums::kMPOS || isAStirrup() == 0) return m_NrMPOS;
  if (VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get().empty()) return m_NrMPOS;
  const VLT_CCPRMFrame* frame = getCPRMFrame4Pt(m_PtInsert);
  const VLT_CBarMark* mark = m_MeshRowArray.empty() ? nullptr : m_MeshRowArray.front().getExtract();
  if (frame == nullptr || mark == nullptr) return m_NrMPOS;
  // A bar without length gives no count of its own.
  if (!(mark->getSMLength() > GL_EPS)) return m_NrMPOS;
  // The quotient is not rounded: 25.0 of laying over a bar of 10.0 gives 2.5.
  return frame->getLengthOfAllLayings() / mark->getSMLength();
}

// Though const, it refreshes the cached m_KindOfBlock. Without recompute, without an object id or
// without a block name the cached value is returned unchanged.
VLT_CNBEnums::KindOfBlock VLT_CAcMeshField::kindOfBlock(int recompute) const {
  if (recompute == 0 || objectId().isNull()) return m_KindOfBlock;
  const wchar_t* name = vlt_BlockTable(this);
  if (name == nullptr) return m_KindOfBlock;
  // The name compared where it lies, not copied first.
  const std::wstring_view block(name);
  m_KindOfBlock = vlt::host::compareNoCase(block, L"*Model_Space") != 0 &&
                          vlt::host::compareNoCase(block, L"*Paper_Space") != 0
                      ? VLT_CNBEnums::kStdBlock
                      : VLT_CNBEnums::kNoBlock;
  return m_KindOfBlock;
}

unsigned VLT_CAcMeshField::nrInBlcRefTbl() const {
  if (objectId().isNull() || ownerId().isNull() || database() == nullptr) return 0;
  // Recomputed rather than taken from the cache, because the answer depends on the owner the field
  // has now.
  if (kindOfBlock(1) == VLT_CNBEnums::kNoBlock) return 0;
  try {
    VLT_DOZTransactionManager manager(database());
    AcDbObject* owner = nullptr;
    const Acad::ErrorStatus es = manager.getObject(owner, ownerId(), AcDb::kForRead);
    VLT_ASSERT_STATUS(es);
    const auto* block = AcDbBlockTableRecord::cast(owner);
    if (block == nullptr) return 0;
    AcDbObjectIdArray references;
    // The first flag limits the count to direct references, so inserts of an enclosing block are
    // not added.
    VLT_ASSERT_STATUS(block->getBlockReferenceIds(references, true, false));
    return static_cast<unsigned>(references.length());
  } catch (const std::runtime_error&) {
    return 0;
  }
}
