// The segmented curve's record (version 3, end word kMagic) with the
// segments' own records inside, and its DXF form: after the entity's groups,
// 100 "VLT_SegmentedCurve", 90 version, 70 the number of segments, each
// segment in its own DXF form (its entity groups, then its "VLT_GeomCurve"
// subclass), 71 the number of legacy entries (0), 290 segment grips
// enabled, 91 the first-segment marker, 310 the reserved byte and 92 the end
// word. DXF written without the subclass reads as an empty curve. In binary
// the first failing filer call is reported and ends the record; the hand-over
// of its filed data to an object that replaces it follows.
#include "vltgeometry/segmentedcurve.h"

#include "db/binarydwgfiler.h"
#include "db/dbproxy.h"
#include "vlt_assert/report.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/kithooks.h"
#include "vltgeometry/curveconvert.h"
#include "vltmodulekit/fields/byteblockwords.h"
#include "vltmodulekit/fields/emptiedlists.h"
#include "vltmodulekit/fields/hostobjectlists.h"
#include "vltmodulekit/fields/reportedendwords.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace vlt::geom {

namespace {

// The record's failing call is reported as the curve's own; its segments
// report through the module's hooks.
vlt::kit::Hooks segmentedReports() {
  vlt::kit::Hooks hooks = vlt::kit::baseHooks();
  hooks.failedCall = [](Acad::ErrorStatus es) {
    VLT_REPORT("errorStatus").addValue(static_cast<int>(es), "errorStatus");
  };
  return hooks;
}

}  // namespace

void VLT_SegmentedCurve::describe(vlt::kit::Record<VLT_SegmentedCurve>& r) {
  using vlt::kit::Item;
  using T = VLT_SegmentedCurve;
  r.subclass(L"VLT_SegmentedCurve").version(Item::Int32, kVersion, {90, Item::Int32}).warnAs(L"VeltGEOM_DBX");
  r.expectedGroupTexts(L"nError: expected group code %d", L"nError: expected group code %d");
  r.reportsFailedVersion();
  r.reports(segmentedReports());
  r.missingSubclass(Acad::eOk, [](T& c) {
    c.removeAllSegments();
    c.m_showGrips = true;
    c.m_firstSegmentGsMarker = 0;
  });
  vlt::kit::HostObjectList<T, VLT_GeomCurve> segments{&T::m_segs, [] { return std::make_shared<VLT_GeomCurve>(); }};
  segments.most = kMaxSegments;
  // A segment is owned by nothing, whatever its part of the file says.
  segments.afterRead = [](VLT_GeomCurve& seg) { seg.setOwnerId(AcDbObjectId::kNull); };
  segments.objectHooks = std::make_shared<const vlt::kit::Hooks>(vlt::kit::baseHooks());
  r.custom(L"segments", std::move(segments));
  r.custom(L"legacy entries",
           vlt::kit::EmptiedList<T>{{Item::UInt16, {71, Item::Int16}}, {{4, Item::Int32}, {0, Item::Int32}}})
      .unlisted();
  // Binary records hold the grips' flag and the marker from version 3 on,
  // DXF ones always.
  r.field(L"segment grips", &T::m_showGrips, Item::Bool, {290, Item::Bool})
      .since(3)
      .olderSets([](T& c) { c.m_showGrips = true; })
      .binaryOnly();
  r.field(L"segment grips", &T::m_showGrips, Item::Bool, {290, Item::Bool}).dxfOnly().unlisted();
  vlt::kit::ByteBlockWord<T> marker;
  marker.member = &T::m_firstSegmentGsMarker;
  marker.afterDwgIn = [](const T& c) {
    VLT_ASSERT(c.m_firstSegmentGsMarker < std::numeric_limits<Adesk::Int32>::max())(c.m_firstSegmentGsMarker)
        .debug("out of GsMarker bounds");
  };
  r.custom(L"first segment marker", marker)
      .since(3)
      .olderSets([](T& c) { c.m_firstSegmentGsMarker = 0; })
      .binaryOnly();
  r.custom(L"first segment marker", marker).dxfOnly().unlisted();
  r.field(L"reserved", &T::m_reserved, Item::BinaryChunk, 310).binaryOnly();
  // DXF through the chunk's own filers (a missing chunk answers their status).
  vlt::kit::Step<T> reservedDxf;
  reservedDxf.dxfOut = [](const T& c, AcDbDxfFiler& f) { vlt_dxfOutBinaryChunk(c.m_reserved, &f); };
  reservedDxf.dxfIn = [](T& c, AcDbDxfFiler& f, int) {
    const Acad::ErrorStatus es = vlt_dxfInBinaryChunk(c.m_reserved, &f);
    if (es != Acad::eOk && f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
    return es == Acad::eOk;
  };
  r.custom(L"reserved", std::move(reservedDxf)).unlisted();
  r.custom(L"end word", vlt::kit::ReportedEndWord<T>{kMagic, {92, Item::Int32}, [](std::int32_t magicNo, int version) {
             VLT_ASSERT(magicNo == kMagic)(magicNo)(kMagic)(version)(kVersion).debug("filing error");
           }})
      .unlisted();
}

Acad::ErrorStatus VLT_SegmentedCurve::writableChain() const {
  VLT_ASSERT(m_segs.size() <= kMaxSegments)(m_segs.size());
  return m_segs.size() <= kMaxSegments ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus VLT_SegmentedCurve::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] {
    const Acad::ErrorStatus es = writableChain();
    return es == Acad::eOk ? AcDbCurve::dwgOutFields(filer) : es;
  });
}

Acad::ErrorStatus VLT_SegmentedCurve::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbCurve::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_SegmentedCurve::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [&] {
    const Acad::ErrorStatus es = writableChain();
    return es == Acad::eOk ? AcDbCurve::dxfOutFields(filer) : es;
  });
}

Acad::ErrorStatus VLT_SegmentedCurve::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbCurve::dxfInFields(filer); });
}

// ---- hand-over and geometry copies ----

// The replacing curve takes every filed value of this one and keeps its own
// geometry.
Acad::ErrorStatus VLT_SegmentedCurve::subHandOverTo(AcDbObject* other) {
  const Acad::ErrorStatus base = AcDbCurve::subHandOverTo(other);
  if (base != Acad::eOk) return base;
  VLT_SegmentedCurve* target = VLT_SegmentedCurve::cast(other);
  if (target == nullptr) {
    if (other != nullptr && other->isKindOf(AcDbProxyEntity::desc())) return Acad::eOk;
    VLT_ASSERT(other);
    return Acad::eNullEntityPointer;
  }
  Segments own;
  for (const SegmentPtr& seg : target->m_segs) own.push_back(createSegment(copyCurve(*seg)));
  // The record copied through the host's binary filer, as the host copies objects.
  vlt::host::BinaryDwgFiler out(AcDb::kCopyFiler, database());
  Acad::ErrorStatus es = dwgOut(&out);
  VLT_ASSERT(es == Acad::eOk);
  if (es != Acad::eOk) return es;
  vlt::host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kCopyFiler, database());
  es = target->dwgIn(&in);
  VLT_ASSERT(es == Acad::eOk);
  if (es != Acad::eOk) return es;
  target->m_segs = std::move(own);
  return Acad::eOk;
}

}  // namespace vlt::geom
