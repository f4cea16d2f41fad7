// The bar-mark view's record (1200; every binary version read, DXF from
// 200): the view block, the block placement per viewport, the dimension
// values, the ids, the values and switches of each version, the bar ends
// and their dimensions; the conversions after reading (old dimensions,
// hooks kept in the polyline, the block angle).
#include "vltrebar/bmview.h"

#include "vltmodulekit/olderdxfformat.h"
#include "db/dbapserv.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "filing/dxfrules.h"
#include "vlt_assert/status_check.h"
#include "vltbase/dwgarchive.h"
#include "vltbase/dxfarchive.h"
#include "vltbase/ostream.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/resources.h"
#include "vltrebar/soclist.h"
#include "views/stagenames.h"
#include "views/view_record.h"

#include <algorithm>
#include <cmath>

namespace {

using vlt::kit::Item;

// Block angles up to this size count as zero in takeBlockAngle, so rounding noise does not change
// the view's angle.
constexpr double kZero = 2.220446e-10;

using vlt::rebar::views::malformedEnds;
using vlt::rebar::views::perViewport;

// The views waiting for their old dimensions, per drawing.
VLT_CDocData<std::vector<VLT_CRcBMView*>>& waitingViews() {
  // A function-local static is built on first use, so the lists exist whichever part of the
  // program asks for them first. They hold bare pointers and do not own the views.
  static VLT_CDocData<std::vector<VLT_CRcBMView*>> lists;
  return lists;
}

}  // namespace

// The list of views waiting for their old dimensions.

std::vector<VLT_CRcBMView*>& VLT_CRcBMView::getStaticBMViewsCorrDim() { return waitingViews().get(); }

// Looks the list up with find() and takes a null result as length 0, so asking works for a drawing
// without a list.
int VLT_CRcBMView::bmCorrDimLength() {
  const std::vector<VLT_CRcBMView*>* list = waitingViews().find();
  return list != nullptr ? static_cast<int>(list->size()) : 0;
}

// Hands the dimension positions kept in the bar marks over to the waiting views, in two passes.
// All views read their mark before any mark is zeroed: with two views of one mark and an old
// position of (5,0,0), zeroing inside the first loop would leave the second view without the 5.
void VLT_CRcBMView::bmCorrDim() {
  std::vector<VLT_CRcBMView*>& list = getStaticBMViewsCorrDim();
  // The loop runs on a copy, so its iterators hold even if the waiting list changes while marks
  // are opened and dimensions corrected.
  const std::vector<VLT_CRcBMView*> views = list;
  std::vector<VLT_CBarMark*> marks;
  for (VLT_CRcBMView* view : views) {
    // The bar mark is opened through the view's own drawing; a view
    // without one has nothing to correct.
    VLT_CBarMark* mark = view->getBarMarkNc();
    if (mark == nullptr) continue;
    const std::vector<VLT_CDimValues>& old = mark->getDimData().getVecDimValues();
    std::vector<VLT_CDimValues>& own = view->m_VecDimValues;
    // A view without values takes the mark's complete entries, switches included. Otherwise only
    // positions are added, as far as both lists reach, and the view keeps its own switches: with
    // three own values and two old ones, the third stays unchanged.
    if (own.empty()) {
      own = old;
    } else {
      for (std::size_t i = 0; i < own.size() && i < old.size(); ++i) own[i].m_PosLegDim += old[i].m_PosLegDim;
    }
    // Runs after the merge because it works on the values that already contain the mark's old
    // positions.
    vltCorrOldDim(view, view->getNmCorrect(), mark->getShape(), own);
    // Several views can share one mark, so it is collected once for the second pass.
    if (std::find(marks.begin(), marks.end(), mark) == marks.end()) marks.push_back(mark);
  }
  // Zeroing the positions keeps a later run from adding the same offsets to the views again. The
  // marks' switches are left alone.
  for (VLT_CBarMark* mark : marks)
    for (VLT_CDimValues& value : mark->getDimDataNc().getVecDimValuesNc()) value.m_PosLegDim = AcGeVector3d(0, 0, 0);
  // Empties the list altogether, so the views skipped for want of a mark do not wait any longer
  // either.
  list.clear();
}

// Goes through the lists of all drawings, not just the current one. A view must be out of them
// before it is destroyed, since bmCorrDim would otherwise follow a dangling pointer.
void VLT_CRcBMView::leaveWaitingLists() {
  waitingViews().forEach([this](std::vector<VLT_CRcBMView*>& list) { std::erase(list, this); });
}

// A view enters a drawing's list once at most. Listed twice, it would have the mark's old
// positions added twice by bmCorrDim.
void VLT_CRcBMView::waitForOldDims(AcDbDatabase* db) {
  std::vector<VLT_CRcBMView*>& list = waitingViews().get(db);
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

// The entry is keyed by the current viewport when placements are kept per viewport, otherwise by
// the null id. takeBlockAngle looks for that same null key.
VLT_CBMViewData& VLT_CRcBMView::currentEntry() {
  return m_BMViewData.getById(perViewport() ? vltGetCurViewportObjectIdDBX() : AcDbObjectId::kNull);
}

// The record.

void VLT_CRcBMView::describe(vlt::kit::Record<VLT_CRcBMView>& r) {
  using F = VLT_CRcBMView;
  using vlt::kit::Step;
  // The number in each group is the DXF group code; the type beside it is the form in which the
  // value is stored.
  const vlt::kit::Group word{90, Item::Int32};
  const vlt::kit::Group integer{70, Item::Int16};
  const vlt::kit::Group real{40, Item::Double};
  // The order of the steps below is the order of the values in the record. Binary values carry no
  // names, so a step moved, or added without a version limit, would make existing records read
  // from the wrong place.
  describeView(r, L"VLT_CRcBMView", true);
  r.caughtStatus(Acad::eDwgReadFailed, vlt::kit::kCaughtException);

  // The block placement per viewport; records before 800 hold one vector.
  Step<F> placements;
  placements.dwgOut = [](const F& f, AcDbDwgFiler& filer) { f.m_BMViewData.dwgOutFields(&filer, &f); };
  // From 800 on the placement table reads itself. An older record's single vector becomes the
  // offset of the current entry, after the table is cleared so that no earlier placement survives
  // beside it.
  placements.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    if (v >= 800) {
      f.m_BMViewData.dwgInFields(&filer, v);
      return;
    }
    f.m_BMViewData.clear();
    AcGeVector3d vector(0.0, 0.0, 0.0);
    vlt::kit::readDwgKeeping(filer, Item::Vector3d, vector);
    f.currentEntry().m_VecToBlock = vector;
  };
  placements.dxfOut = [](const F& f, AcDbDxfFiler& filer) { f.m_BMViewData.dxfOutFields(&filer); };
  placements.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    if (v >= 800) {
      f.m_BMViewData.dxfInFields(&filer, v);
      return filer.filerStatus() == Acad::eOk;
    }
    f.m_BMViewData.clear();
    AcGeVector3d vector(0.0, 0.0, 0.0);
    vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).vector(vector);
    f.currentEntry().m_VecToBlock = vector;
    return true;
  };
  r.custom(L"block placements", placements);

  // The dimension values: their vectors, then their switches (binary from
  // 119); a count below 0 or a vector that does not read is malformed (67).
  struct Dimensions {
    // Writes the count, then all vectors, then all switches: two values give 2, vector, vector,
    // switch, switch. Keeping the switches together at the end lets dwgIn leave them out for
    // records that have none.
    void dwgOut(const F& f, AcDbDwgFiler& filer) const {
      vlt::kit::writeDwg(filer, Item::Int32, static_cast<Adesk::Int32>(f.m_VecDimValues.size()));
      for (const VLT_CDimValues& dim : f.m_VecDimValues) vlt::kit::writeDwg(filer, Item::Vector3d, dim.m_PosLegDim);
      for (const VLT_CDimValues& dim : f.m_VecDimValues) vlt::kit::writeDwg(filer, Item::Int32, dim.m_ShowDim);
    }
    // Collects the values in a local list and moves it into the view at the end, so a bad count or
    // vector leaves the view's present values untouched.
    bool dwgIn(F& f, AcDbDwgFiler& filer, int v) const {
      Adesk::Int32 n = 0;
      if (!vlt::kit::readDwgKeeping(filer, Item::Int32, n)) return false;
      if (n < 0) return malformedEnds(filer);
      std::vector<VLT_CDimValues> dims;
      for (Adesk::Int32 i = 0; i < n; ++i) {
        VLT_CDimValues dim;
        if (!vlt::kit::readDwgKeeping(filer, Item::Vector3d, dim.m_PosLegDim)) return malformedEnds(filer);
        dims.push_back(dim);
      }
      // Up to version 118 the record has no switches, so each value keeps the one it was
      // constructed with.
      if (v > 118)
        for (VLT_CDimValues& dim : dims) vlt::kit::readDwgKeeping(filer, Item::Int32, dim.m_ShowDim);
      f.m_VecDimValues = std::move(dims);
      return true;
    }
    void dxfOut(const F& f, AcDbDxfFiler& filer) const {
      vlt::kit::writeDxf(filer, {90, Item::Int32}, static_cast<Adesk::Int32>(f.m_VecDimValues.size()));
      for (const VLT_CDimValues& dim : f.m_VecDimValues)
        vlt::kit::writeDxf(filer, {210, Item::Vector3d}, dim.m_PosLegDim);
      for (const VLT_CDimValues& dim : f.m_VecDimValues)
        vlt::kit::writeDxf(filer, {70, Item::Int16}, static_cast<Adesk::Int16>(dim.m_ShowDim));
    }
    // Unlike the binary form, the switches are read at every version. Their reads are not tested
    // one by one; ok() after the loop decides whether the new list replaces the old.
    bool dxfIn(F& f, AcDbDxfFiler& filer, int) const {
      vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
      Adesk::Int32 n = 0;
      if (!in.int32(n)) return false;
      if (n < 0) return malformedEnds(filer);
      std::vector<VLT_CDimValues> dims;
      for (Adesk::Int32 i = 0; i < n; ++i) {
        VLT_CDimValues dim;
        if (!in.vector(dim.m_PosLegDim)) return malformedEnds(filer);
        dims.push_back(dim);
      }
      for (VLT_CDimValues& dim : dims) in.int16Into(dim.m_ShowDim);
      if (!in.ok()) return false;
      f.m_VecDimValues = std::move(dims);
      return true;
    }
    std::wstring text(const F& f) const {
      return vlt::kit::listingTextOf(static_cast<int>(f.m_VecDimValues.size())) + L" dimension values";
    }
  };
  r.custom(L"dimension values", Dimensions{});
  r.field(L"mirrored", &F::m_IsMirrored, Item::Int32, word).since(102);
  // Records from 102 to 105 hold a vector no longer used.
  Step<F> obsolete;
  // The vector has to be read although it is dropped, or the next field would start on its bytes.
  // The step begins at 102 and the test ends it at 105, so later records skip nothing.
  obsolete.dwgIn = [](F&, AcDbDwgFiler& filer, int v) {
    AcGeVector3d dropped;
    if (v <= 105) vlt::kit::readDwgKeeping(filer, Item::Vector3d, dropped);
  };
  r.custom(L"old vector", obsolete, 102);
  r.field(L"bar mark", &F::m_BarMarkId, Item::SoftPointer, 330).since(200);
  r.field(L"style", [](F& f) -> AcDbObjectId& { return f.m_RcStyleId; }, Item::HardPointer, 340)
      .since(200);
  // Binary records hold the set of bars from 300 on, DXF ones always.
  r.field(L"set of bars", &F::m_SetOfBarId, Item::SoftPointer, 330).binaryOnly().since(300);
  r.field(L"set of bars", &F::m_SetOfBarId, Item::SoftPointer, 330).dxfOnly().unlisted();

  // Binary records hold the next values from 400 on, DXF ones always.
  const auto from400 = [&r](const wchar_t* name, auto ref, Item item, vlt::kit::Group dxf) {
    // One member is registered twice, and the two entries exclude each other by format, so a value
    // is not handled twice in one record.
    r.field(name, ref, item, dxf).binaryOnly().since(400);
    r.field(name, ref, item, dxf).dxfOnly().unlisted();
  };
  from400(L"scale factor", [](F& f) -> double& { return f.m_rScaleFactor; }, Item::Double, real);
  // Records before 900 hold the end markers here.
  Step<F> oldEnds;
  // The place of this step between the scale factor and the bending symbols matters, because that
  // is where these records hold the markers. Binary records have them only from 400 to 899; DXF
  // has no lower limit, like the values around it.
  oldEnds.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    if (v >= 400 && v < 900) f.m_EndMarker.dwgInFields(&filer, v);
  };
  oldEnds.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    if (v < 900) f.m_EndMarker.dxfInFields(&filer, v);
    return filer.filerStatus() == Acad::eOk;
  };
  r.custom(L"old end markers", oldEnds);
  from400(L"bending symbol 1", [](F& f) -> int& { return f.m_BendingSymbol[0]; }, Item::Int16, integer);
  from400(L"bending symbol 2", [](F& f) -> int& { return f.m_BendingSymbol[1]; }, Item::Int16, integer);
  from400(L"capped at the start", [](F& f) -> double& { return f.m_Capped[0]; }, Item::Double, real);
  from400(L"capped at the end", [](F& f) -> double& { return f.m_Capped[1]; }, Item::Double, real);
  from400(L"E1 view toggled", [](F& f) -> int& { return f.m_bE1ViewToggled; }, Item::Int32, integer);
  r.field(L"view kind", &F::m_SMMBView, Item::Int32, word).binaryOnly().since(700);
  r.field(L"view kind", &F::m_SMMBView, Item::Int32, word).dxfOnly().unlisted();

  // The 3D bar, from 700.
  Step<F> bar;
  bar.dwgOut = [](const F& f, AcDbDwgFiler& filer) { VLT_ASSERT_STATUS(AcGeDwgIO::outFields(&filer, f.m_3DBar)); };
  // m_Is3DBar is not stored but derived here from the knots: a polyline without knots means the
  // view has no 3D bar. The DXF reader derives it the same way, and the two must agree.
  bar.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    AcGePolyline3d read;
    VLT_ASSERT_STATUS(AcGeDwgIO::inFields(&filer, read));
    f.m_3DBar = read;
    f.m_Is3DBar = f.m_3DBar.numKnots() > 0;
  };
  bar.dxfOut = [](const F& f, AcDbDxfFiler& filer) { VLT_ASSERT_STATUS(AcGeDxfIO::outFields(&filer, f.m_3DBar)); };
  bar.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    AcGePolyline3d read;
    if (AcGeDxfIO::inFields(&filer, read) != Acad::eOk || filer.filerStatus() != Acad::eOk) {
      // A failed read can leave the filer's status at eOk. An error is then set, so that whoever
      // checks the filer sees the failure; an error already there is kept.
      if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(Acad::eInvalidDxfCode);
      return false;
    }
    f.m_3DBar = read;
    f.m_Is3DBar = f.m_3DBar.numKnots() > 0;
    return true;
  };
  bar.text = [](const F& f) { return vlt::kit::listingTextOf(f.m_3DBar.numKnots()) + L" knots"; };
  r.custom(L"3D bar", bar, 700);
  r.field(L"addition shown", &F::m_bShowAddition, Item::Int32, {290, Item::Int16}).since(703);

  r.custom(L"stage", stageStep<F>(), 900);
  r.field(L"added number", &F::m_SoCAddNumber, Item::Int16, integer).since(900);
  r.field(L"created by version", &F::m_CreateVersion, Item::Int32, word).since(900, 0);

  // The bar ends (from 1102) and their dimensions (from 1105), read with
  // the record's version.
  Step<F> ends;
  ends.dwgOut = [](const F& f, AcDbDwgFiler& filer) { VLT_ASSERT_STATUS(f.m_BarEndDef.dwgOutFields(&filer)); };
  ends.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) { VLT_ASSERT_STATUS(f.m_BarEndDef.dwgInFields(&filer, v)); };
  ends.dxfOut = [](const F& f, AcDbDxfFiler& filer) { VLT_ASSERT_STATUS(f.m_BarEndDef.dxfOutFields(&filer)); };
  ends.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    VLT_ASSERT_STATUS(f.m_BarEndDef.dxfInFields(&filer, v));
    return filer.filerStatus() == Acad::eOk;
  };
  r.custom(L"bar ends", ends, 1102);
  Step<F> dims;
  dims.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    vlt::serialization::AcadDWGIOutArchive archive(filer);
    f.m_BarEndDimSpec.writeData(archive);
    VLT_ASSERT_STATUS(archive.status());
  };
  // The archive wraps the filer and has no version of its own here, so the record's version is
  // passed on to readData.
  dims.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    vlt::serialization::AcadDWGIInArchive archive(filer);
    f.m_BarEndDimSpec.readData(archive, v);
    VLT_ASSERT_STATUS(archive.status());
  };
  dims.dxfOut = [](const F& f, AcDbDxfFiler& filer) {
    vlt::serialization::AcadDXFIOutArchive archive(filer);
    f.m_BarEndDimSpec.writeData(archive);
    VLT_ASSERT_STATUS(archive.status());
  };
  dims.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    vlt::serialization::AcadDXFIInArchive archive(filer);
    f.m_BarEndDimSpec.readData(archive, v);
    if (archive.status() == Acad::eOk) return true;
    // The archive's error is passed to the filer only if the filer has none yet, so the first
    // cause is not overwritten.
    if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(archive.status());
    return false;
  };
  r.custom(L"bar-end dimensions", dims, 1105);
  // The coupler blocks stay referenced by the view (binary, read over).
  Step<F> couplers;
  // The ids come from the definition barEndDefConst() gives, which need not be the stored
  // m_BarEndDef. Written as hard pointers, they count as references that protect the blocks from a
  // purge.
  couplers.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    const VLT_CBarEndDefAcad& effective = f.barEndDefConst();
    vlt::kit::writeDwg(filer, Item::HardPointer, effective.getStart().blockId());
    vlt::kit::writeDwg(filer, Item::HardPointer, effective.getEnd().blockId());
  };
  // Two ids are written, so two must be read to keep the following values in place. The view does
  // not use them.
  couplers.dwgIn = [](F&, AcDbDwgFiler& filer, int) {
    AcDbObjectId scratch;
    vlt::kit::readDwgKeeping(filer, Item::HardPointer, scratch);
    vlt::kit::readDwgKeeping(filer, Item::HardPointer, scratch);
  };
  r.custom(L"coupler blocks", couplers, 1200);
  r.field(L"re-establish", &F::m_ExInFwReestablish, Item::BinaryChunk, 310);

  // A copy carries the view's editing state.
  Step<F> state;
  // Writer and reader test for the same filer type and go through the same four members in the
  // same order. A change on one side alone would shift everything read after it.
  state.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    if (filer.filerType() != AcDb::kCopyFiler) return;
    for (int value : {f.m_WdNoBlock, f.m_WdOutLine, f.m_WdNoOutLine, f.m_WasOnceABMOrig})
      vlt::kit::writeDwg(filer, Item::Int32, value);
  };
  state.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    if (filer.filerType() != AcDb::kCopyFiler) return;
    for (int* value : {&f.m_WdNoBlock, &f.m_WdOutLine, &f.m_WdNoOutLine, &f.m_WasOnceABMOrig}) {
      Adesk::Int32 stored = 0;
      vlt::kit::readDwgKeeping(filer, Item::Int32, stored);
      *value = stored != 0 ? 1 : 0;
    }
  };
  r.custom(L"editing state", state);
  r.word(L"end marker", {static_cast<std::uint32_t>(kEndMarker), Item::Int32});

  // A purge keeps what the view references.
  r.custom(L"purge", vlt::rebar::views::purgeStep<F>());

  // A whole record is converted; DXF places the view at the bar's start
  // first.
  Step<F> start;
  // Needs the polyline's vertices, which the base class has read by then. If there is no start
  // point, the insertion point stays as it was.
  start.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    if (filer.filerStatus() != Acad::eOk) return false;
    AcGePoint3d point;
    if (f.getStartPoint(point) == Acad::eOk) f.m_ptInsert = point;
    return true;
  };
  r.custom(L"insertion point", start);
  Step<F> oldDims;
  // Only queues the view; the correction itself is made later in bmCorrDim, which needs the bar
  // mark as well.
  oldDims.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    if (filer.filerStatus() == Acad::eOk) f.awaitOldDims(vlt::rebar::recordDatabase(f, filer.database()));
  };
  oldDims.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    f.awaitOldDims(vlt::rebar::recordDatabase(f, filer.database()));
    return true;
  };
  r.custom(L"old dimensions", oldDims).before(113);
  Step<F> oldHooks;
  // The filer type goes along because convertOldHooks changes the polyline only for records read
  // from a file.
  oldHooks.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    if (filer.filerStatus() == Acad::eOk) f.convertOldHooks(filer.filerType());
  };
  oldHooks.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    f.convertOldHooks(filer.filerType());
    return true;
  };
  r.custom(L"old hook dimensions", oldHooks).before(1102);
  Step<F> angle;
  // Has no version limit. That is harmless for repeated reads, since takeBlockAngle sets the angle
  // it has taken to zero.
  angle.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    if (filer.filerStatus() == Acad::eOk) f.takeBlockAngle();
  };
  angle.dxfIn = [](F& f, AcDbDxfFiler&, int) {
    f.takeBlockAngle();
    return true;
  };
  r.custom(L"block angle", angle);
}

Acad::ErrorStatus VLT_CRcBMView::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbPolyline::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcBMView::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbPolyline::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CRcBMView::dxfOutFields(AcDbDxfFiler* filer) const {
  // In this case nothing is written, not even the polyline's part, and eOk tells the caller to
  // carry on.
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbPolyline::dxfOutFields(filer); });
}
// While the editor's command runs, a view the formwork re-establishes is
// not changed through DXF.
Acad::ErrorStatus VLT_CRcBMView::dxfInFields(AcDbDxfFiler* filer) {
  // Refusal needs all four conditions: an editor extension, its command running, the re-establish
  // state and a bar mark. The test comes before the polyline is read, so a refused view keeps its
  // geometry as well as its own values.
  const bool refused = vlt::kit::shielded(false, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    if (app == nullptr || app->getCommandState(L"VLTCMDACTIVE") == 0 || getExInFwReestablish() == 0 ||
        getBarMark() == nullptr)
      return false;
    CString text;
    vlt_loadResString(text, 10708, L"Dieser Auszug kann so nicht ver\u00e4ndert werden");
    vltBeep << text << kVltHint;
    return true;
  });
  if (refused) return Acad::eNotApplicable;
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbPolyline::dxfInFields(filer); });
}

// Conversions after reading.

void VLT_CRcBMView::awaitOldDims(AcDbDatabase* db) {
  // Views of the other types are not queued and keep the values they were read with.
  if (m_ViewType == kOrig_BM || m_ViewType == kCopy_BM) waitForOldDims(db);
}

// Takes the hooks out of a re-established view's dimension values and polyline. It is limited to
// the file filer because copying or undo also passes through these readers, and a second
// conversion would cut off vertices that belong to legs.
void VLT_CRcBMView::convertOldHooks(AcDb::FilerType type) {
  if (getExInFwReestablish() != 0 && type == AcDb::kFileFiler) {
    if (const VLT_CBarMark* mark = getBarMark()) {
      correctDimValuesForHooks(*mark);
      // A polyline of two vertices is a single leg and is not shortened.
      if (numVerts() > 2) {
        const VLT_CHookValues& hooks = mark->getHookValues();
        if (hooks.m_StartType != 0) removeVertexAt(0);
        // The count is taken anew after the first removal: with four vertices and hooks at both
        // ends, vertex 0 goes, three remain and index 2 is removed, which leaves the two of the
        // middle leg.
        if (hooks.m_EndType != 0) removeVertexAt(numVerts() - 1);
      }
    }
  }
}

// Moves the block's angle into the view's own angle, but only if the sole entry is the one under
// the null id and placements are not per viewport; otherwise one entry's angle would not hold for
// all. An angle of 0.5 with a block angle of 0.25 gives 0.75 and 0.
void VLT_CRcBMView::takeBlockAngle() {
  if (m_BMViewData.size() == 1 && m_BMViewData.contains(AcDbObjectId::kNull) && !perViewport()) {
    VLT_CBMViewData& entry = m_BMViewData.getById(AcDbObjectId::kNull);
    if (std::fabs(entry.m_Angle4Block) > kZero) {
      m_Angle = vlt_wmod(m_Angle + entry.m_Angle4Block);
      // Without this the angle would count twice, and once more at each further call.
      entry.m_Angle4Block = 0.0;
    }
  }
}

// Moves the hooks' entries from the list of leg dimensions to the bar-end dimensions, so the list
// gets shorter. It must run once per record: a second run would take the values of real legs for
// those of hooks.
void VLT_CRcBMView::correctDimValuesForHooks(const VLT_CBarMark& mark) {
  // A re-established view goes by the mark's bar ends, any other by its own.
  const VLT_CBarEndDefAcad& def = getExInFwReestablish() != 0 ? mark.barEndDef() : m_BarEndDef;
  std::vector<VLT_CDimValues>& v = m_VecDimValues;
  VLT_CDimSpecStartEnd& spec = m_BarEndDimSpec;
  if (v.empty()) {
    spec.showStart(false);
    spec.showEnd(false);
    return;
  }
  const VLT_CNBEnums::ShapeForm shape = mark.getShape();
  if (shape == VLT_CNBEnums::kB1) {
    // With three values the last is dropped, and the E1 toggle rather than its switch decides
    // whether the start dimension shows. With any other count the list stays whole and the start
    // is hidden.
    if (v.size() == 3) {
      spec.showStart(m_bE1ViewToggled == 1);
      v.pop_back();
    } else {
      spec.showStart(false);
    }
    spec.showEnd(false);
    return;
  }
  // Both end dimensions are hidden and the list is left as it is.
  if (shape == VLT_CNBEnums::kB3) {
    spec.showStart(false);
    spec.showEnd(false);
    return;
  }
  // The start hook owns the first value. Both components change sign, so a position of (3,2,0)
  // becomes a move by (-3,-2); the switch must be exactly 1 to show it. Without a start hook, the
  // start's setting is not touched.
  if (def.getStart().isHook()) {
    spec.showStart(v[0].m_ShowDim == 1);
    spec.dimSpecStart().move(AcGeVector2d(-v[0].m_PosLegDim.x, -v[0].m_PosLegDim.y));
    // Erased only after its values are used. The end is worked out below from the list already
    // shortened.
    v.erase(v.begin());
  }
  if (shape == VLT_CNBEnums::kB2) {
    spec.showEnd(false);
  } else if (shape == VLT_CNBEnums::kB4) {
    // A B4 record with fewer than two values has no end dimension to take.
    if (v.size() < 2) {
      spec.showEnd(false);
      return;
    }
    // In a B4 the end dimension is the last but one: if three values remain, index 1 is taken and
    // the last moves up behind index 0.
    const std::size_t i = v.size() - 2;
    spec.showEnd(v[i].m_ShowDim == 1);
    // At the end only y changes sign: (3,2,0) becomes a move by (3,-2).
    spec.dimSpecEnd().move(AcGeVector2d(v[i].m_PosLegDim.x, -v[i].m_PosLegDim.y));
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
  } else if (def.getEnd().isHook() && !v.empty()) {
    const VLT_CDimValues& last = v.back();
    spec.showEnd(last.m_ShowDim == 1);
    spec.dimSpecEnd().move(AcGeVector2d(last.m_PosLegDim.x, -last.m_PosLegDim.y));
    // `last` refers into the list, so the value may be removed only after both uses.
    v.pop_back();
  }
}
