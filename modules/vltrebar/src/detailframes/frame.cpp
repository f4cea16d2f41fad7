// The detail frame: its construction, the frame set of each drawing with
// the name and overlap tests, and its consistency check.
#include "vltrebar/cprmframe.h"

#include "classes/docsets.h"
#include "classes/registration.h"
#include "db/dbapserv.h"
#include "detailframes/opener.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/doclock.h"
#include "vltbase/polygeom.h"
#include "vltbase/rbutil.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/ptinside.h"
#include "constants.h"

#include <cmath>
#include <vector>

VLT_REBAR_DEFINE_MEMBERS(VLT_CCPRMFrame, AcDbPolyline, L"VLT_B_CPRMFRAME")
VLT_REBAR_CLASS_ID(VLT_CCPRMFrame, VLT_CCPRMFrame::getProtExt() != nullptr, vlt::rebar::kCPRMFrameId)

VLT_CCPRMFrame2ARX* VLT_CCPRMFrame::ms_pProtExt = nullptr;
VLT_CCPRMFrameContextMenu* VLT_CCPRMFrame::ms_pCPRMFrameContextMenu = nullptr;
// The sets hold plain pointers, one set per drawing, so a frame has to leave them before it is
// destroyed; the destructor sees to that.
VLT_CDocData<std::set<VLT_CCPRMFrame*>> VLT_CCPRMFrame::ms_AllCPRMFramesMDI;

namespace {

using vlt::rebar::constants::M_2PI;
bool g_frameCheckRunning = false;

std::vector<AcGePoint3d> verticesOf(const AcDbPolyline& polyline) {
  std::vector<AcGePoint3d> points;
  for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint3d point;
    if (polyline.getPointAt(i, point) == Acad::eOk) points.push_back(point);
  }
  return points;
}

// One vertex is enough; the remaining ones are not tested.
bool anyInside(const std::vector<AcGePoint3d>& points, const AcDbPolyline& polyline) {
  for (const AcGePoint3d& point : points)
    if (vltTestPtInside(point, polyline, 0) != 0) return true;
  return false;
}

}  // namespace

VLT_CCPRMFrame::VLT_CCPRMFrame(const AcDbPolyline& outline, const CString& detail) : m_strDetail(detail) {
  vlt_copyPoly(outline, *this);
  // The widths are carried over vertex by vertex after the copy; the double bound keeps the index
  // valid in both polylines should their vertex counts differ.
  for (unsigned int i = 0; i < outline.numVerts() && i < numVerts(); ++i) {
    double start = 0.0;
    double end = 0.0;
    if (outline.getWidthsAt(i, start, end) == Acad::eOk) setWidthsAt(i, start, end);
  }
  setClosed(Adesk::kTrue);
  calcIsInABlock();
}

// Delegating with an empty outline means that a frame about to be filled by a filer is also set
// closed and has its block state worked out.
VLT_CCPRMFrame::VLT_CCPRMFrame() : VLT_CCPRMFrame(AcDbPolyline(), CString()) {}

VLT_CCPRMFrame::~VLT_CCPRMFrame() { vlt::rebar::leaveSets(ms_AllCPRMFramesMDI, this); }

// Only frames that belong to a drawing, lie in model space and are not part of a block are
// registered. Adding one twice is harmless, since the container is a set.
void VLT_CCPRMFrame::addToFrameList(VLT_CCPRMFrame* frame) {
  if (frame == nullptr || frame->database() == nullptr || frame->isInABlock() != 0) return;
  if (vltInModelSpace(frame) == 0) return;
  ms_AllCPRMFramesMDI.get(frame->database()).insert(frame);
}

void VLT_CCPRMFrame::deleteFromFrameList(VLT_CCPRMFrame* frame) {
  if (frame == nullptr) return;
  if (std::set<VLT_CCPRMFrame*>* frames = ms_AllCPRMFramesMDI.find(frame->database())) frames->erase(frame);
}

const std::set<VLT_CCPRMFrame*>& VLT_CCPRMFrame::getAllCPRMFrames() { return ms_AllCPRMFramesMDI.get(); }

VLT_CCPRMFrame* VLT_CCPRMFrame::existFrameWithSameDetail(VLT_CCPRMFrame* frame) {
  if (frame == nullptr) return nullptr;
  for (VLT_CCPRMFrame* other : ms_AllCPRMFramesMDI.get(frame->database()))
    if (other->m_strDetail == frame->m_strDetail) return other;
  return nullptr;
}

// The frame's own drawing holds the frames it may overlap.
bool VLT_CCPRMFrame::frameOverlaps(const VLT_CCPRMFrame* frame) {
  if (frame == nullptr) return false;
  const std::vector<AcGePoint3d> own = verticesOf(*frame);
  for (const VLT_CCPRMFrame* other : ms_AllCPRMFramesMDI.get(frame->database())) {
    if (other == frame) continue;
    // Both directions are needed: when this frame surrounds a smaller one, none of its own
    // vertices lies inside the other, and only the second test finds the overlap.
    if (anyInside(own, *other)) return true;
    if (anyInside(verticesOf(*other), *frame)) return true;
  }
  return false;
}

void VLT_CCPRMFrame::check() const {
  // Frames of a drawing other than the working one are not checked.
  if (database() == nullptr || database() != acdbHostApplicationServices()->workingDatabase()) return;
  vlt::rebar::CheckScope scope(g_frameCheckRunning);
  if (!scope.run()) return;
  // An empty detail name is accepted only as long as the frame has no object id.
  VLT_ASSERT(m_strDetail != CString() || objectId() == AcDbObjectId::kNull);
  // The range is half open: 0 passes, a full turn does not and has to be stored as 0.
  VLT_ASSERT(m_Angle4Block >= 0. && m_Angle4Block < M_2PI);
  VLT_ASSERT(vltDBGChk(m_vecToBlock));
  if (!isNewObject()) {
    for (auto iter = m_AddedLayings.begin(); iter != m_AddedLayings.end(); ++iter) {
      // Ids of erased layings may stay in the set and are passed over; each other id must open as
      // a laying of this same drawing.
      if (iter->isErased()) continue;
      const VLT_CCPRMLaying* pCPRMLaying = vlt::rebar::frames::openForRead<VLT_CCPRMLaying>(database(), *iter, false);
      VLT_ASSERT(pCPRMLaying && pCPRMLaying->objectId() == *iter && pCPRMLaying->isErased() == Adesk::kFalse &&
                 pCPRMLaying->database() == database());
    }
  }
  bool bFound = false;
  // The loop runs over a copy, so a change to the registered set meanwhile cannot invalidate its
  // iterators.
  const std::set<VLT_CCPRMFrame*> frames = ms_AllCPRMFramesMDI.get(database());
  for (const VLT_CCPRMFrame* pCPRMFrame : frames) {
    VLT_ASSERT(pCPRMFrame);
    if (pCPRMFrame == nullptr) continue;
    if (!pCPRMFrame->isNewObject()) {
      VLT_ASSERT(pCPRMFrame->isErased() == Adesk::kFalse);
      if (database() != nullptr) {
        VLT_ASSERT(!database() || pCPRMFrame->database() == database());
      }
    }
    if (pCPRMFrame == this) bFound = true;
  }
  if (!bFound && !objectId().isNull() && !isErased() && !isNewObject()) {
    // Inside this branch the first five alternatives are already known to be false, so the
    // assertion comes down to whether the frame's drawing differs from acdbCurDwg().
    VLT_ASSERT(bFound || objectId() == AcDbObjectId::kNull || isErased() || isNewObject() || database() == NULL ||
               database() != acdbCurDwg());
  }
}
