// By hand: the kit has no counted list of objects each filed through its own filers (the segments, nested in DXF).
// The segmented curve's record (version 3, end word kMagic) with the
// segments' own records inside, its DXF form, and the hand-over of its
// filed data to an object that replaces it. Hand filers inside the kit's
// exception boundary: the record holds a count and the segments' records,
// and the first failing filer call ends it with its status.
#include "vltgeometry/segmentedcurve.h"

#include "db/dbproxy.h"
#include "db/dxfcode.h"
#include "filing/filerchecks.h"
#include "vlt_assert/report.h"
#include "vltbase/versionwarning.h"
#include "vltgeometry/curveconvert.h"
#include "vltgeometry/dwgbufferfiler.h"
#include "vltmodulekit/guard.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace vlt::geom {

using filing::check;
using filing::untilFailure;

namespace {

// The segments the binary reader makes room for before it reads them.
constexpr std::size_t kSegmentsReserved = 64;

constexpr const wchar_t* kSegmentedAppName = L"VeltGEOM_DBX";
constexpr const wchar_t* kSegmentedSubclass = L"VLT_SegmentedCurve";

// A failing filer call of the record is reported and ends it.
void checked(Acad::ErrorStatus es) {
  if (es != Acad::eOk) {
    VLT_REPORT("errorStatus").addValue(static_cast<int>(es), "errorStatus");
    check(es);
  }
}

}  // namespace

// ---- binary record ----

Acad::ErrorStatus VLT_SegmentedCurve::dwgOutFields(AcDbDwgFiler* filer) const {
  return filing::atFilerBoundary(filer, [this](AcDbDwgFiler& f) { return writeRecord(f); });
}

Acad::ErrorStatus VLT_SegmentedCurve::dwgInFields(AcDbDwgFiler* filer) {
  return filing::atFilerBoundary(filer, [this](AcDbDwgFiler& f) { return readRecord(f); });
}

Acad::ErrorStatus VLT_SegmentedCurve::writeRecord(AcDbDwgFiler& filer) const {
  assertReadEnabled();
  // The count is 16-bit: a longer chain cannot be written.
  VLT_ASSERT(m_segs.size() <= kMaxSegments)(m_segs.size());
  if (m_segs.size() > kMaxSegments) return Acad::eInvalidInput;
  return untilFailure([&] {
    checked(AcDbCurve::dwgOutFields(&filer));
    checked(filer.writeInt32(kVersion));
    checked(filer.writeInt16(static_cast<Adesk::Int16>(m_segs.size())));
    for (const SegmentPtr& seg : m_segs) checked(seg->dwgOutFields(&filer));
    checked(filer.writeUInt16(0));  // no legacy entries
    checked(filer.writeBool(m_showGrips));
    // The marker as a little-endian 32-bit value and four zero bytes.
    const auto marker = static_cast<std::uint32_t>(m_firstSegmentGsMarker);
    unsigned char bytes[8] = {};
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(marker >> (8 * i));
    checked(filer.writeBytes(bytes, sizeof bytes));
    checked(vlt_dwgOutBinaryChunk(m_reserved, &filer));
    checked(filer.writeInt32(kMagic));
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_SegmentedCurve::readRecord(AcDbDwgFiler& filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus entity = AcDbCurve::dwgInFields(&filer);
  if (entity != Acad::eOk) return entity;
  return untilFailure([&] {
    Adesk::Int32 version = 0;
    checked(filer.readInt32(&version));
    if (version > kVersion) return Acad::eMakeMeProxy;
    vlt_warnOnNewVersion(version, kVersion, kSegmentedAppName);
    removeAllSegments();
    Adesk::Int16 count = 0;
    checked(filer.readInt16(&count));
    // Never written: a corrupt record.
    VLT_ASSERT(count >= 0)(count);
    if (count < 0) return Acad::eInvalidInput;
    // Room for the usual chain at once; a longer one (or a count the data
    // does not hold) grows as its segments are read.
    m_segs.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), kSegmentsReserved));
    for (Adesk::Int16 i = 0; i < count; ++i) {
      SegmentPtr seg = std::make_shared<VLT_GeomCurve>();
      checked(seg->dwgInFields(&filer));
      seg->setOwnerId(AcDbObjectId::kNull);  // a segment is owned by nothing, whatever its part of the file says
      m_segs.push_back(std::move(seg));
    }
    Adesk::UInt16 legacy = 0;
    checked(filer.readUInt16(&legacy));
    for (Adesk::UInt16 i = 0; i < legacy; ++i) {
      unsigned char dropped[4] = {};
      Adesk::Int32 value = 0;
      checked(filer.readBytes(dropped, sizeof dropped));
      checked(filer.readInt32(&value));
    }
    if (version >= 3) {
      bool showGrips = true;
      checked(filer.readBool(&showGrips));
      m_showGrips = showGrips;
      unsigned char bytes[8] = {};
      checked(filer.readBytes(bytes, sizeof bytes));
      std::uint32_t marker = 0;
      for (int i = 0; i < 4; ++i) marker |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
      m_firstSegmentGsMarker = static_cast<Adesk::Int32>(marker);
      VLT_ASSERT(m_firstSegmentGsMarker < std::numeric_limits<Adesk::Int32>::max())(m_firstSegmentGsMarker)
          .debug("out of GsMarker bounds");
    } else {
      m_showGrips = true;
      m_firstSegmentGsMarker = 0;
    }
    checked(vlt_dwgInBinaryChunk(m_reserved, &filer));
    Adesk::Int32 magicNo = 0;
    checked(filer.readInt32(&magicNo));
    VLT_ASSERT(magicNo == kMagic)(magicNo)(kMagic)(version)(kVersion).debug("filing error");
    return Acad::eOk;
  });
}

// ---- DXF form ----
//
// After the entity's groups: 100 "VLT_SegmentedCurve", 90 version, 70 the
// number of segments, each segment in its own DXF form (its entity groups,
// then its "VLT_GeomCurve" subclass), 71 the number of legacy entries (0),
// 290 segment grips enabled, 91 the first-segment marker, 310 the reserved
// byte and 92 the end word. DXF written without the subclass reads as an
// empty curve.

Acad::ErrorStatus VLT_SegmentedCurve::dxfOutFields(AcDbDxfFiler* filer) const {
  return filing::atFilerBoundary(filer, [this](AcDbDxfFiler& f) { return writeDxfRecord(f); });
}

Acad::ErrorStatus VLT_SegmentedCurve::dxfInFields(AcDbDxfFiler* filer) {
  return filing::atFilerBoundary(filer, [this](AcDbDxfFiler& f) { return readDxfRecord(f); });
}

Acad::ErrorStatus VLT_SegmentedCurve::writeDxfRecord(AcDbDxfFiler& filer) const {
  assertReadEnabled();
  VLT_ASSERT(m_segs.size() <= kMaxSegments)(m_segs.size());
  if (m_segs.size() > kMaxSegments) return Acad::eInvalidInput;
  return untilFailure([&] {
    check(AcDbCurve::dxfOutFields(&filer));
    filer.writeString(AcDb::kDxfSubclass, kSegmentedSubclass);
    filer.writeInt32(90, kVersion);
    filer.writeInt16(70, static_cast<Adesk::Int16>(m_segs.size()));
    for (const SegmentPtr& seg : m_segs) check(seg->dxfOutFields(&filer));
    filer.writeInt16(71, 0);
    filer.writeBool(290, m_showGrips);
    filer.writeInt32(91, m_firstSegmentGsMarker);
    check(vlt_dxfOutBinaryChunk(m_reserved, &filer));
    filer.writeInt32(92, kMagic);
    return filer.filerStatus();
  });
}

Acad::ErrorStatus VLT_SegmentedCurve::readDxfRecord(AcDbDxfFiler& filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus entity = AcDbCurve::dxfInFields(&filer);
  if (entity != Acad::eOk) return entity;
  removeAllSegments();
  m_showGrips = true;
  m_firstSegmentGsMarker = 0;
  if (!filer.atSubclassData(kSegmentedSubclass)) return filer.filerStatus();
  using Kind = vlt::host::ResbufValue;
  using filing::expectInteger;
  return untilFailure([&] {
    const std::int64_t version = expectInteger(filer, 90, Kind::Int32);
    if (version > kVersion) return Acad::eMakeMeProxy;
    vlt_warnOnNewVersion(static_cast<int>(version), kVersion, kSegmentedAppName);
    const std::int64_t count = expectInteger(filer, 70, Kind::Int16);
    if (count < 0) return Acad::eInvalidInput;
    for (std::int64_t i = 0; i < count; ++i) {
      SegmentPtr seg = std::make_shared<VLT_GeomCurve>();
      check(seg->dxfInFields(&filer));
      seg->setOwnerId(AcDbObjectId::kNull);
      m_segs.push_back(std::move(seg));
    }
    const std::int64_t legacy = expectInteger(filer, 71, Kind::Int16);
    if (legacy != 0) return Acad::eInvalidInput;  // never written in this form
    resbuf item{};
    filing::expectOrThrow(filer, item, 290, Kind::Int16);
    m_showGrips = item.resval.rint != 0;
    m_firstSegmentGsMarker = static_cast<Adesk::Int32>(expectInteger(filer, 91, Kind::Int32));
    check(vlt_dxfInBinaryChunk(m_reserved, &filer));
    const std::int64_t magicNo = expectInteger(filer, 92, Kind::Int32);
    VLT_ASSERT(magicNo == kMagic)(magicNo)(kMagic)(version)(kVersion).debug("filing error");
    return filer.filerStatus();
  });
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
  vlt::DwgBufferFiler filer;
  Acad::ErrorStatus es = dwgOut(&filer);
  VLT_ASSERT(es == Acad::eOk);
  if (es != Acad::eOk) return es;
  es = target->dwgIn(&filer);
  VLT_ASSERT(es == Acad::eOk);
  if (es != Acad::eOk) return es;
  target->m_segs = std::move(own);
  return Acad::eOk;
}

}  // namespace vlt::geom
