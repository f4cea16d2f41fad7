// What a single bar answers besides its drawing: the editing it hands to
// the view extension (fixed results without it), its object snap (the lap
// points of a lengthwise bar), its listing, its length and its index over
// the whole set list, and the walks that collect bars.
#include "vltrebar/sbview.h"

#include "db/dbapserv.h"
#include "mfc/resources.h"
#include "vltbase/doclock.h"
#include "vltbase/drawqueries.h"
#include "vltbase/gripappdata.h"
#include "vltbase/ostream.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/resources.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "views/drawscope.h"
#include "views/drawsupport.h"

#include <memory>
#include <stdexcept>

using vlt::rebar::viewdraw::ok;

namespace {

using vlt::kit::kCaughtException;

CString sbviewEditText(int id, const wchar_t* fallback) { return vlt_loadResString(id, fallback); }

}  // namespace

// Editing, handed to the view extension.

void VLT_CRcSBView::infoEdit() {
  if (VLT_CViewObject2ARX* app = getProtExt()) app->infoEditSBView(this);
}

// Without the extension erasing is refused, whereas the other edits here answer eOk and change
// nothing.
Acad::ErrorStatus VLT_CRcSBView::subErase(Adesk::Boolean erasing) {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->eraseSBView(this, erasing) : Acad::eCannotBeErasedByCaller;
  });
}

Acad::ErrorStatus VLT_CRcSBView::audit(AcDbAuditInfo* info) {
  return vlt::kit::shielded(kCaughtException, [&] {
    // Done first and without asking for the extension, so the check for cycles among the children
    // also runs where no extension is present.
    auditChildCycles(info);
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->auditSBView(this, info) : Acad::eOk;
  });
}

// Without the extension the bar stays where it is although the answer is eOk, so that status alone
// does not prove a move.
Acad::ErrorStatus VLT_CRcSBView::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->transformBySBView(this, xform) : Acad::eOk;
  });
}

// Grip points and stretch points share this way: subGetGripPoints passes mode 0 and
// subGetStretchPoints mode 1. There is no shield here, as both callers bring their own.
Acad::ErrorStatus VLT_CRcSBView::getGripStretchPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize,
                                                      int gripSize, const AcGeVector3d& curViewDir, int bitflags,
                                                      int mode) const {
  VLT_CViewObject2ARX* app = getProtExt();
  if (app == nullptr) return Acad::eOk;
  return app->getGripStretchPointsSBView(this, grips, curViewUnitSize, gripSize, curViewDir, bitflags, mode);
}

Acad::ErrorStatus VLT_CRcSBView::moveGripStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset,
                                                         int mode) {
  // A zero offset changes nothing on an existing bar and ends here. For a new object even a zero
  // offset is passed on to the extension.
  if (!isNewObject() && offset.isZeroLength()) return Acad::eOk;
  VLT_CViewObject2ARX* app = getProtExt();
  return app != nullptr ? app->moveGripStretchPointsAtSBView(this, indices, offset, mode) : Acad::eOk;
}

Acad::ErrorStatus VLT_CRcSBView::subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                                  const AcGeVector3d& curViewDir, int bitflags) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    return getGripStretchPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags, 0);
  });
}

// This older form of the query reports no grips; they are given out through the overload with
// AcDbGripData.
Acad::ErrorStatus VLT_CRcSBView::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRcSBView::subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
                                                     int) {
  return vlt::kit::shielded(kCaughtException, [&] {
    AcDbIntArray indices;
    // The grips come back as their application data, while the shared move works with indices, so
    // they are converted first. Mode 0 marks the move as one of grips.
    vltCopyAppData2IntArray(appData, indices);
    return moveGripStretchPointsAt(indices, offset, 0);
  });
}

Acad::ErrorStatus VLT_CRcSBView::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    if (getProtExt() == nullptr) return Acad::eOk;
    AcDbGripDataPtrArray grips;
    // The stretch points are taken from the grips, asked for with mode 1 and without view sizes or
    // a view direction.
    const Acad::ErrorStatus es = getGripStretchPoints(grips, 0.0, 0, AcGeVector3d(0, 0, 0), 0, 1);
    vltCopyGripData2PtArray(grips, stretchPoints);
    // The grip objects belong to this function and are deleted only after their points have been
    // copied. This happens whatever the status is, so a failed query does not leak those it had
    // already added.
    for (AcDbGripData* grip : grips) delete grip;
    return es;
  });
}

Acad::ErrorStatus VLT_CRcSBView::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  // Takes the same way as a grip move but with mode 1, matching the mode under which
  // subGetStretchPoints collected the points.
  return vlt::kit::shielded(kCaughtException, [&] { return moveGripStretchPointsAt(indices, offset, 1); });
}

Acad::ErrorStatus VLT_CRcSBView::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->getOffsetCurvesSBView(this, offsetDist, offsetCurves) : Acad::eOk;
  });
}

// Snapping.

Acad::ErrorStatus VLT_CRcSBView::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                   AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    const auto transaction = vlt::rebar::viewdraw::scopedTransaction(database());
    VLT_CSimpleDocLockDBX lock;
    // Lap points are offered only for the node snap and only on a bar of one straight segment,
    // where a share of the length is a point on the bar.
    if (osnapMode == AcDb::kOsModeNode && numVerts() == 2 && segType(0) == AcDbPolyline::kLine) {
      const VLT_CRcSoBView* parent = getParentSoB();
      const double length = getLengthInM();
      // A bar shown in section has no lap points to snap to, and the length has to be above zero
      // because the lap is divided by it.
      if (parent != nullptr && parent->getDrawCutDisplay() == 0 && length > 0.0) {
        // The lap points; a lap length not yet known (without the editor)
        // gives none.
        const double t = parent->getLapLength() / 100.0 / length;
        // t is the lap as a share of the bar's length, with the lap in centimetres and the bar in
        // metres. A lap of 50 on a bar of 4 m gives 0.5 / 4 = 0.125, so the points lie half a
        // metre from either end; the second call finds its point by swapping the ends. A lap as
        // long as the bar or longer gives none.
        if (t > 0.0 && t < 1.0) {
          AcGePoint3d s, e, p;
          ok(getStartPoint(s));
          ok(getEndPoint(e));
          vlt_pzzpRX(s, e, t, p);
          snapPoints.append(p);
          vlt_pzzpRX(e, s, t, p);
          snapPoints.append(p);
        }
      }
    }
    // The general snap runs for every mode, after any lap points have been added, and its status
    // is the answer.
    return vlt_getOsnapPoints(this, osnapMode, static_cast<int>(gsSelectionMark), pickPoint, lastPoint, viewXform,
                              snapPoints, geomIds);
  });
}

// Listing.

void VLT_CRcSBView::subList() const {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    // Has to stand before the first text is loaded and stays in place until the listing ends, so
    // that the texts are looked up in this module's resources.
    vlt::mfc::ResourceOverride resources(vlt::rebar::moduleInstance());
    vltBeep << L"\n"
            << sbviewEditText(10759, L"Stabstahlverlegung") << L", " << sbviewEditText(40190, L"Einzelstab") << endl;
    if (getBarMark() == nullptr) vltBeep << sbviewEditText(40188, L"Kein Auszug zugeordnet") << endl;
    vltBeep << sbviewEditText(1224, L"Position") << L" : " << getLabel() << endl;
    vltBeep << sbviewEditText(10035, L"Verlegeart") << L" : " << layingTypeAsStr(getLayingType()) << endl;
    if (VLT_CViewObject2ARX* app = getProtExt())
      vltBeep << sbviewEditText(10728, L"Stabstahlstil") << L" : " << app->getRcStyleName(getRcStyleId()) << endl;
    vltBeep << sbviewEditText(1060, L"Anfangspunkt") << L" : " << m_ptInsert << endl;
    // Starts out as the insertion point, so a bar without vertices, or one whose end lies on its
    // insertion point, lists no end point.
    AcGePoint3d end = m_ptInsert;
    if (numVerts() > 0) ok(getEndPoint(end));
    if (!end.isEqualTo(m_ptInsert)) vltBeep << sbviewEditText(2009, L"Endpunkt") << L" : " << end << endl;
    ACHAR* layerName = layer();
    vltBeep << sbviewEditText(1041, L"Layer") << L" : " << (layerName != nullptr ? layerName : L"") << endl;
    // layer() hands over a buffer that the caller has to free, and this may happen only after the
    // name has been written out.
    if (layerName != nullptr) acutDelBuffer(layerName);
  });
}

// Queries.

double VLT_CRcSBView::getLengthInM() const {
  // The straight distance from start to end, not the length along the polyline, converted from
  // drawing units to metres. From (0,0) to (3000,4000) with a correction of 1000 it is 5.0.
  // Without vertices it is 0, which subGetOsnapPoints relies on to leave out the lap points.
  if (numVerts() == 0) return 0.0;
  AcGePoint3d s, e;
  ok(getStartPoint(s));
  ok(getEndPoint(e));
  return s.distanceTo(e) / m_nmCorrection;
}

int VLT_CRcSBView::getChildIndexWL() const {
  const VLT_CLayingBase* parent = getParent();
  const VLT_CRcSLView* setList = getRcSLView();
  if (parent == nullptr || setList == nullptr) return -1;
  int sum = 0;
  for (int i = 0; i < setList->getNrOfChildren(); ++i) {
    if (setList->getChildIds()[i] == parent->objectId()) return sum + getChildIndex();
    if (const VLT_CLayingBase* set = setList->getChildNr(i)) sum += set->getNrOfChildren();
  }
  return sum;
}

void VLT_CRcSBView::barsInExtents(std::vector<VLT_CViewObject*>& views, const AcDbExtents& extents) const {
  const auto transaction = vlt::rebar::viewdraw::scopedTransaction(database());
  auto* self = const_cast<VLT_CRcSBView*>(this);
  // While this is set, cDrawArrow4S1 is not called, so the bar is judged by its own shape and not
  // by the pointer line to its laying. The flag is reset right after the test, as later drawing
  // would otherwise lack that line.
  self->m_InExtentsCheck = 1;
  const int inside = isInExtents(extents);
  self->m_InExtentsCheck = 0;
  // The list takes views that may be changed, so the pointer without const is stored, although
  // this method is const.
  if (inside != 0) views.push_back(self);
}

void VLT_CRcSBView::getAllBV1SB(std::set<const VLT_CViewObject*>& views) const {
  // Collects bars shown lengthwise only; one that cutDisplay reports as a section is left out. As
  // views is a set, a bar visited twice is held once.
  if (cutDisplay() == 0) views.insert(this);
}
