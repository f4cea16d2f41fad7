// The boundary element's drawing (the chain and its number) and its grips:
// the nodes' points and the segments' grips of the host's line.
#include "db/dbents.h"
#include "db/dbgrip.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "vlt_assert/report.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/boundary.h"
#include "vltgeometry/acaddraw.h"
#include "vltloads/utilities.h"
#include "vltmodulekit/guard.h"

#include <vector>

namespace {

// Draws the boundary as one polyline through its node points, with its number in the middle of the
// first segment, and lets the user drag whole segments by grips. Asking for grips fills
// m_gripSegments, and a later move looks the dragged grip up there, so the grip query has to come
// first. Both grip queries and both moves depend on ms_pProtocolExtension: without it no grips are
// offered and no node is moved. Visibility, colour and text height come from the settings of the
// system the element belongs to.
constexpr unsigned kShowBoundaries = 30;
constexpr unsigned kBoundaryColour = 59;
constexpr unsigned kTextHeight = 4;
constexpr double kEqualPoint = 0.0001;

}  // namespace

Adesk::Boolean VLT_CPLFEBoundary::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    assertReadEnabled();
    vlt::UseSystem system(this);
    if (!system) return Adesk::kTrue;
    const vlt::settings::Settings& settings = system->visSettings();
    if (settings.isOff(kShowBoundaries)) return Adesk::kTrue;
    // Fewer than two nodes make no segment, and points[0] and points[1] below rely on this test.
    // kFalse makes the host ask for the viewport drawing, which is empty, so nothing appears.
    if (m_nodes.size() < 2) return Adesk::kFalse;
    vlt::AcadWorldDraw wrapper(*draw, *this);
    wrapper.color(settings.getColour(kBoundaryColour));
    std::vector<AcGePoint3d> points;
    points.reserve(m_nodes.size());
    for (const NodeHolder& h : m_nodes) points.push_back(h.point());
    draw->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data(), nullptr, -1);
    const AcGePoint3d& first = points[0];
    const AcGePoint3d& second = points[1];
    const double distance = first.distanceTo(second);
    // A first segment of no length has no direction for the number.
    if (!(distance > 1e-12)) return Adesk::kTrue;
    // The number sits at the middle of the first segment and runs along it. With first (0,0,0) and
    // second (4,0,0), distance is 4, d is (1,0,0) and the text is placed at (2,0,0).
    const AcGeVector3d d = (second - first) / distance;
    CString number;
    number.Format(L"%d", static_cast<int>(getNumber()));
    vltg_text(draw, number, first + d * (0.5 * distance), d, AcGeVector3d::kZAxis, settings.getSize(kTextHeight));
    return Adesk::kTrue;
  });
}

void VLT_CPLFEBoundary::subViewportDraw(AcGiViewportDraw*) {}

Acad::ErrorStatus VLT_CPLFEBoundary::subGetGripPoints(AcDbGripDataPtrArray& grips, const double viewUnitSize,
                                                      const int gripSize, const AcGeVector3d& viewDir,
                                                      const int bitflags) const {
  assertReadEnabled();
  // Old entries go before any test, so after a query that offers no grips the move finds the list
  // empty and declines.
  m_gripSegments.clear();
  if (ms_pProtocolExtension == nullptr || m_nodes.size() < 2) return Acad::eNotImplementedYet;
  bool any = false;
  for (std::size_t i = 0; i + 1 < m_nodes.size(); ++i) {
    // The append stands left of the ||, so it runs for each segment even after one has already
    // given grips. With the operands swapped, the first success would stop all later segments from
    // getting theirs.
    any = m_gripSegments.append(i, m_nodes[i].point(), m_nodes[i + 1].point(), grips, viewUnitSize, gripSize, viewDir,
                                bitflags) ||
          any;
  }
  return any ? Acad::eOk : Acad::eNotImplementedYet;
}

Acad::ErrorStatus VLT_CPLFEBoundary::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  if (ms_pProtocolExtension == nullptr) return Acad::eNotImplementedYet;
  for (const NodeHolder& h : m_nodes) points.append(h.point());
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEBoundary::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                         const AcGeVector3d& offset, const int bitflags) {
  assertWriteEnabled();
  if (ms_pProtocolExtension == nullptr || m_nodes.size() < 2 || m_gripSegments.empty())
    return Acad::eNotImplementedYet;
  // Only the first grip's data is used; further entries in the array are ignored by this call.
  if (gripAppData.isEmpty() || offset.isZeroLength()) return Acad::eOk;
  const vlt::fe::SegmentGrips::Grip* grip = m_gripSegments.find(gripAppData[0]);
  // The chain may have become shorter since the grips were made, so the stored segment is checked
  // against the present one. Four nodes have segments 0 to 2. The subtraction cannot wrap, as
  // fewer than two nodes were turned away above.
  if (grip == nullptr || grip->segment >= m_nodes.size() - 1) {
    VLT_REPORT("0");
    return Acad::eNotImplementedYet;
  }
  const std::size_t i = grip->segment;
  AcGePoint3d start = m_nodes[i].point();
  AcGePoint3d end = m_nodes[i + 1].point();
  const Acad::ErrorStatus es = vlt::fe::SegmentGrips::move(*grip, start, end, offset, bitflags);
  AcGeTol tolerance;
  tolerance.setEqualPoint(kEqualPoint);
  // The move works on copies of the two points. If it fails, or would bring the ends within 0.0001
  // of each other, the nodes keep their old points and the call still answers eOk.
  if (es == Acad::eOk && !start.isEqualTo(end, tolerance)) {
    m_nodes[i] = start;
    m_nodes[i + 1] = end;
    addMovedElement(objectId());
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEBoundary::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (ms_pProtocolExtension == nullptr) return Acad::eOk;
  return ms_pProtocolExtension->moveGripPointsAt(this, indices, offset);
}
