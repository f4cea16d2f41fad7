// The parts of placed meshes outside a polygonal field's outline or inside
// its holes: whether they are drawn apart, and the edges split there.
#include "vltrebar/meshfield.h"

#include "db/dbents.h"
#include "ge/context.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "vlt_assert/status_check.h"
#include "vltbase/polygeom.h"
#include "vltbase/utilities.h"
#include "vltrebar/meshgeometry.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/meshstylehelpers.h"

#include <map>

namespace {

// Two line entries look alike: linetype, colour and lineweight (not the size).
bool alike(const VLT_CStyleLine& a, const VLT_CStyleLine& b) {
  return a.m_Linetype == b.m_Linetype && a.m_Color == b.m_Color && a.m_LineWeight == b.m_LineWeight;
}

}  // namespace

// Decides whether excess is drawn apart, keeps the answer in m_DrawExcessSeparatly and returns it.
// When the answer is 1, the outline is also copied to m_PurePolyMesh, against which
// drawExcessParts later splits the edges.
int VLT_CAcMeshField::calcExcessSeparatly(const AcGiCommonDraw* draw) {
  // Splitting edges at the outline is skipped for rectangular fields, for the dialog, while
  // dragging and for any regeneration other than the standard display. A null draw skips only the
  // tests on the draw itself.
  if (m_Rectangular || m_Draw4PolymeshDlg != 0 ||
      (draw != nullptr && (draw->isDragging() || draw->regenType() != kAcGiStandardDisplay))) {
    m_DrawExcessSeparatly = 0;
    return 0;
  }
  // Excess that is not to be drawn must still be separated, so that drawExcessPart can drop those
  // pieces.
  if (m_PolyMesh.getDrawExcess() == FALSE) {
    VLT_ASSERT_STATUS(vlt_copyPoly(*this, m_PurePolyMesh));
    m_DrawExcessSeparatly = 1;
    return 1;
  }
  const VLT_CMeshStyle* style = m_MeshStyleId.isNull() ? m_pFreeStyle : getMS();
  if (style == nullptr) return 0;
  const bool first = m_MeshView == VLT_CNBEnums::kMeshView0;
  // Compares the line entry of the current view with its excess entry: 0 with 6 in kMeshView0, 8
  // with 12 in the others. If they look alike, splitting would change nothing visible.
  const bool same = alike(style->getMSLine(first ? 0 : 8), style->getMSLine(first ? 6 : 12));
  m_DrawExcessSeparatly = same ? 0 : 1;
  if (m_DrawExcessSeparatly != 0) {
    VLT_ASSERT_STATUS(vlt_copyPoly(*this, m_PurePolyMesh));
  }
  return m_DrawExcessSeparatly;
}

void VLT_CAcMeshField::drawExcessParts(AcGiCommonDraw* draw, int n, const AcGePoint3d* pts, int flag) const {
  // Here n counts segments, not points, so pts must hold n + 1 entries: n = 3 reads pts[0] to
  // pts[3].
  if (draw == nullptr || pts == nullptr) return;
  const AcDbPolyline& outline = getPurePolyMesh();
  for (int i = 1; i <= n; ++i) {
    const AcGePoint3d& start = pts[i - 1];
    const AcGePoint3d& end = pts[i];
    AcDbLine segment(start, end);
    AcGePoint3dArray crossings;
    // Crossings with the outline and with each hole collect in one array, in no useful order; the
    // map below sorts them along the segment.
    segment.intersectWith(&outline, AcDb::kOnBothOperands, crossings);
    for (unsigned h = 0; h < m_PolyMesh.getNrOfHoles(); ++h)
      segment.intersectWith(&m_PolyMesh.getaHole(static_cast<int>(h)), AcDb::kOnBothOperands, crossings);
    // The points in the order of their distance from the start; points
    // within the global tolerance of one already taken count as that one.
    std::multimap<double, AcGePoint3d> ordered;
    const auto take = [&](const AcGePoint3d& p) {
      for (const auto& [distance, kept] : ordered)
        if (kept.isEqualTo(p, AcGeContext::gTol)) return;
      ordered.emplace(start.distanceTo(p), p);
    };
    take(start);
    take(end);
    for (int k = 0; k < crossings.length(); ++k) take(crossings[k]);
    // Each pair of neighbours is one piece: a segment of length 10 crossed at 4 and 7 gives 0 to
    // 4, 4 to 7 and 7 to 10. A segment with coinciding ends leaves a single entry, so nothing is
    // drawn; the start is always taken, so begin is valid.
    for (auto a = ordered.begin(), b = std::next(a); b != ordered.end(); ++a, ++b)
      drawExcessPart(draw, a->second, b->second, flag);
  }
}

void VLT_CAcMeshField::drawExcessPart(AcGiCommonDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b,
                                      int flag) const {
  AcGePoint3d middle;
  // One test point is enough because the pieces were split at the crossings, so a piece lies
  // wholly on one side of each boundary.
  vlt_pzzpRX(a, b, 0.5, middle);
  const bool cutOff = m_PolyMesh.getDrawExcess() == FALSE;
  bool inside = vltTestPtInside(middle, getPurePolyMesh(), 0) != 0;
  if (!inside && cutOff) return;
  if (inside) {
    for (unsigned h = 0; h < m_PolyMesh.getNrOfHoles(); ++h) {
      if (vltTestPtInside(middle, m_PolyMesh.getaHole(static_cast<int>(h)), 0) == 0) continue;
      if (cutOff) return;
      // A piece within a hole counts as outside and gets the excess style, unless excess is cut
      // off, when it is not drawn at all.
      inside = false;
      break;
    }
  }
  const VLT_CMeshStyle* style = getMS();
  if (!inside) {
    setLCExcess(style, draw, this, m_MeshView);
  } else if (flag != 0) {
    if (style != nullptr)
      style->set_MeshLine(draw, this, VLT_CMSEnums::LineName(m_MeshView == VLT_CNBEnums::kMeshView0 ? 1 : 9), 1);
  } else {
    setLCLine(style, draw, this, m_MeshView);
  }
  // The traits set above apply to geometry drawn after them, so the polyline has to come last.
  const AcGePoint3d piece[2] = {a, b};
  draw->rawGeometry()->polyline(2, piece);
}
