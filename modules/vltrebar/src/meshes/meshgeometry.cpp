// Point in polygon, the foot of a perpendicular, viewport visibility, cut
// marks of regenerations and the entities of a block.
#include "vltrebar/meshgeometry.h"

#include "db/dbapserv.h"
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "gi/gidraw.h"
#include "vlt_assert/status_check.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gidraw.h"
#include "vltbase/gl.h"
#include "vltbase/ostream.h"
#include "vltbase/polygeom.h"
#include "vltbase/textorient.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportcontain.h"
#include "vltrebar/cutmark.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/modulehelpers.h"
#include "constants.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

using vlt::rebar::constants::kTolerance;

bool meshgeometrySamePoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  return EQUAL(a.x, b.x, kTolerance) && EQUAL(a.y, b.y, kTolerance) && EQUAL(a.z, b.z, kTolerance);
}

}  // namespace

// Only the points are compared, so two marks at one place are equal even when their m_DrawCut
// differs. vltRecalcNewCutMark() relies on this to find an old mark by position and carry its flag
// over.
bool BV3CutMark::operator==(const BV3CutMark& other) const { return meshgeometrySamePoint(m_PtCut, other.m_PtCut); }

VLT_COStream& operator<<(VLT_COStream& stream, const BV3CutMark& mark) {
  stream << L"bv3CutMark\n" << L"m_DrawCut : " << (mark.m_DrawCut != 0 ? L"TRUE" : L"FALSE") << L"\n"
         << L"m_PtCut   : " << mark.m_PtCut << L"\n";
  return stream;
}

// vltTestPtInside: src/detailframes/ptinside.cpp.

namespace {

// One line serves all calls of vlt_LotRX(). It is created on first use, and after
// vlt_releaseLotLine() the next call creates it again.
std::unique_ptr<AcDbLine>& lotLine() {
  static std::unique_ptr<AcDbLine> line;
  return line;
}

}  // namespace

void vlt_LotRX(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b, AcGePoint3d& foot) {
  std::unique_ptr<AcDbLine>& line = lotLine();
  if (line == nullptr) line = std::make_unique<AcDbLine>();
  line->setStartPoint(a);
  line->setEndPoint(b);
  // With kTrue the line counts as endless, so the foot may lie before a or beyond b.
  VLT_ASSERT_STATUS(line->getClosestPointTo(p, foot, Adesk::kTrue));
}

void vlt_releaseLotLine() { lotLine().reset(); }

// Answers false and leaves feet untouched when the field has no distance to both sides. Otherwise
// both feet lie on the line through the first two corners, taken after bothSidesPts() has had
// them.
bool bothSidesFeet(const VLT_CAcMeshField& field, const AcGePoint3d& p0, const AcGePoint3d& p1, AcGePoint3d feet[2]) {
  if (std::fabs(field.getDistBothSides()) <= kTolerance) return false;
  std::vector<AcGePoint3d> corners(4);
  field.getCornerPts(corners, 1, nullptr, 0);
  field.bothSidesPts(corners);
  vlt_LotRX(p0, corners[0], corners[1], feet[0]);
  vlt_LotRX(p1, corners[0], corners[1], feet[1]);
  return true;
}

// Answers 1 whenever the question can't be settled: no points, no viewport draw, no database, an
// object that won't open or a runtime error. A 0 comes only from a completed containment test, so
// doubt leads to drawing.
int ptsVisibleInVP(const std::vector<AcGePoint3d>& points, const AcGiCommonDraw* draw) {
  if (points.empty() || isVisibleInVPNeeded(draw) == 0) return 1;
  const auto* viewportDraw = AcGiViewportDraw::cast(draw);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (viewportDraw == nullptr || db == nullptr) return 1;
  try {
    VLT_DOZTransactionManager manager(db);
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = manager.getObject(object, viewportDraw->viewportObjectId(), AcDb::kForRead);
    VLT_ASSERT_STATUS(es);
    const AcDbViewport* viewport = es == Acad::eOk ? AcDbViewport::cast(object) : nullptr;
    if (viewport == nullptr) return 1;
    AcGeMatrix3d toPaper;
    modelspace2paperspace(viewport, toPaper);
    std::vector<AcGePoint3d> onPaper;
    onPaper.reserve(points.size());
    for (const AcGePoint3d& p : points) {
      AcGePoint3d q = p;
      // The drawing scale goes first, since toPaper is applied to points that are already scaled.
      q.transformBy(VLT_CDrawScaler::getScaleMatrix());
      q.transformBy(toPaper);
      onPaper.push_back(q);
    }
    return vlt_arePointsInsideViewPort(onPaper, viewport) ? 1 : 0;
  } catch (const std::runtime_error&) {
    return 1;
  }
}

void vltRecalcNewCutMark(int regenType, unsigned index, const AcGePoint3d& point,
                         const std::vector<BV3CutMark>& marks, std::vector<BV3CutMark>& newMarks) {
  // Above regeneration type 6 marks are matched by order, not by position, and point is not used.
  // With old marks A and B and one new mark so far, B is appended; once newMarks is as long as
  // marks, marks[index] is taken instead.
  if (regenType > 6 && index < marks.size()) {
    const std::size_t next = newMarks.size();
    newMarks.push_back(next < marks.size() ? marks[next] : marks[index]);
    return;
  }
  // Up to type 6 the old mark at the same point is taken over whole, including its m_DrawCut.
  if (regenType <= 6) {
    BV3CutMark probe;
    probe.m_PtCut = point;
    for (const BV3CutMark& mark : marks)
      if (mark == probe) {
        newMarks.push_back(mark);
        return;
      }
  }
  // Reached when no old mark fits: the cut starts as drawn.
  BV3CutMark fresh;
  fresh.m_DrawCut = 1;
  fresh.m_PtCut = point;
  newMarks.push_back(fresh);
}

// Appends to ids without clearing it. The answer is eOk in all cases, so a caller can recognise a
// failure only by ids not having grown.
Acad::ErrorStatus addAllFromBlock(AcDbObjectIdArray& ids, const AcDbObjectId& blockId) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return Acad::eOk;
  try {
    VLT_DOZTransactionManager manager(db);
    AcDbObject* object = nullptr;
    if (manager.getObject(object, blockId, AcDb::kForRead) != Acad::eOk) return Acad::eOk;
    auto* block = AcDbBlockTableRecord::cast(object);
    if (block == nullptr) return Acad::eOk;
    AcDbBlockTableRecordIterator* raw = nullptr;
    const Acad::ErrorStatus es = block->newIterator(raw, true, true);
    VLT_ASSERT_STATUS(es);
    // newIterator() hands the iterator to the caller, so the pointer must own it. It stays null
    // when the call failed, which the loop condition covers.
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    for (; it != nullptr && !it->done(); it->step()) {
      AcDbObjectId id;
      const Acad::ErrorStatus idStatus = it->getEntityId(id);
      VLT_ASSERT_STATUS(idStatus);
      if (idStatus == Acad::eOk) ids.append(id);
    }
  } catch (const std::runtime_error&) {
    // Not reachable: nothing to add.
  }
  return Acad::eOk;
}
