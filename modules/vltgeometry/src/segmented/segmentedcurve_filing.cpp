// Filed by hand: a counted list of objects each filed through its own filers (the segments, nested in DXF).
// The segmented curve's record (version 3, end word kMagic) with the
// segments' own records inside, its DXF form, and the hand-over of its
// filed data to an object that replaces it. The record holds a count and
// the segments' records, and the first failing filer call ends it with its
// status.
#include "vltgeometry/segmentedcurve.h"

#include "db/dbproxy.h"
#include "db/dxfcode.h"
#include "vlt_assert/report.h"
#include "vlt_assert/smartassert.h"
#include "vltgeometry/curveconvert.h"
#include "vltgeometry/dwgbufferfiler.h"
#include "vltmodulekit/handrecord.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace vlt::geom {

namespace {

// The segments the binary reader makes room for before it reads them.
constexpr std::size_t kSegmentsReserved = 64;

const vlt::kit::HandRecordHead kSegmentedHead =
    vlt::kit::HandRecordHead{L"VLT_SegmentedCurve", VLT_SegmentedCurve::kVersion, L"VeltGEOM_DBX"}.expectedText(
        L"nError: expected group code %d");

// The binary record's failing call is reported; it ends the record.
Acad::ErrorStatus reported(Acad::ErrorStatus es) {
  VLT_REPORT("errorStatus").addValue(static_cast<int>(es), "errorStatus");
  return es;
}

}  // namespace

// ---- binary record ----

Acad::ErrorStatus VLT_SegmentedCurve::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::handFiler(filer, [this](AcDbDwgFiler& f) { return writeRecord(f); });
}

Acad::ErrorStatus VLT_SegmentedCurve::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::handFiler(filer, [this](AcDbDwgFiler& f) { return readRecord(f); });
}

Acad::ErrorStatus VLT_SegmentedCurve::writeRecord(AcDbDwgFiler& filer) const {
  assertReadEnabled();
  // The count is 16-bit: a longer chain cannot be written.
  VLT_ASSERT(m_segs.size() <= kMaxSegments)(m_segs.size());
  if (m_segs.size() > kMaxSegments) return Acad::eInvalidInput;
  vlt::kit::FirstStatus ok;
  if (!ok(kSegmentedHead.dwgOut(filer, [&] { return AcDbCurve::dwgOutFields(&filer); })) ||
      !ok(filer.writeInt16(static_cast<Adesk::Int16>(m_segs.size()))))
    return reported(ok.status());
  for (const SegmentPtr& seg : m_segs)
    if (!ok(seg->dwgOutFields(&filer))) return reported(ok.status());
  // The marker as a little-endian 32-bit value and four zero bytes.
  const auto marker = static_cast<std::uint32_t>(m_firstSegmentGsMarker);
  unsigned char bytes[8] = {};
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(marker >> (8 * i));
  if (!ok(filer.writeUInt16(0)) ||  // no legacy entries
      !ok(filer.writeBool(m_showGrips)) || !ok(filer.writeBytes(bytes, sizeof bytes)) ||
      !ok(vlt_dwgOutBinaryChunk(m_reserved, &filer)) || !ok(filer.writeInt32(kMagic)))
    return reported(ok.status());
  return Acad::eOk;
}

Acad::ErrorStatus VLT_SegmentedCurve::readRecord(AcDbDwgFiler& filer) {
  assertWriteEnabled();
  bool entityRead = false;
  int version = 0;
  const Acad::ErrorStatus head = kSegmentedHead.dwgIn(
      filer,
      [&] {
        const Acad::ErrorStatus entity = AcDbCurve::dwgInFields(&filer);
        entityRead = entity == Acad::eOk;
        return entity;
      },
      version);
  // The entity's failure is its own; a version that cannot be read is the record's.
  if (head != Acad::eOk) return entityRead && head != vlt::kit::kNewerRecord ? reported(head) : head;
  removeAllSegments();
  vlt::kit::FirstStatus ok;
  Adesk::Int16 count = 0;
  if (!ok(filer.readInt16(&count))) return reported(ok.status());
  // Never written: a corrupt record.
  VLT_ASSERT(count >= 0)(count);
  if (count < 0) return Acad::eInvalidInput;
  // Room for the usual chain at once; a longer one (or a count the data
  // does not hold) grows as its segments are read.
  m_segs.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), kSegmentsReserved));
  for (Adesk::Int16 i = 0; i < count; ++i) {
    SegmentPtr seg = std::make_shared<VLT_GeomCurve>();
    if (!ok(seg->dwgInFields(&filer))) return reported(ok.status());
    seg->setOwnerId(AcDbObjectId::kNull);  // a segment is owned by nothing, whatever its part of the file says
    m_segs.push_back(std::move(seg));
  }
  Adesk::UInt16 legacy = 0;
  if (!ok(filer.readUInt16(&legacy))) return reported(ok.status());
  for (Adesk::UInt16 i = 0; i < legacy; ++i) {
    unsigned char dropped[4] = {};
    Adesk::Int32 value = 0;
    if (!ok(filer.readBytes(dropped, sizeof dropped)) || !ok(filer.readInt32(&value))) return reported(ok.status());
  }
  if (version >= 3) {
    bool showGrips = true;
    unsigned char bytes[8] = {};
    if (!ok(filer.readBool(&showGrips))) return reported(ok.status());
    m_showGrips = showGrips;
    if (!ok(filer.readBytes(bytes, sizeof bytes))) return reported(ok.status());
    std::uint32_t marker = 0;
    for (int i = 0; i < 4; ++i) marker |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    m_firstSegmentGsMarker = static_cast<Adesk::Int32>(marker);
    VLT_ASSERT(m_firstSegmentGsMarker < std::numeric_limits<Adesk::Int32>::max())(m_firstSegmentGsMarker)
        .debug("out of GsMarker bounds");
  } else {
    m_showGrips = true;
    m_firstSegmentGsMarker = 0;
  }
  Adesk::Int32 magicNo = 0;
  if (!ok(vlt_dwgInBinaryChunk(m_reserved, &filer)) || !ok(filer.readInt32(&magicNo))) return reported(ok.status());
  VLT_ASSERT(magicNo == kMagic)(magicNo)(kMagic)(version)(kVersion).debug("filing error");
  return Acad::eOk;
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
  return vlt::kit::handFiler(filer, [this](AcDbDxfFiler& f) { return writeDxfRecord(f); });
}

Acad::ErrorStatus VLT_SegmentedCurve::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::handFiler(filer, [this](AcDbDxfFiler& f) { return readDxfRecord(f); });
}

Acad::ErrorStatus VLT_SegmentedCurve::writeDxfRecord(AcDbDxfFiler& filer) const {
  assertReadEnabled();
  VLT_ASSERT(m_segs.size() <= kMaxSegments)(m_segs.size());
  if (m_segs.size() > kMaxSegments) return Acad::eInvalidInput;
  if (const Acad::ErrorStatus es = kSegmentedHead.dxfOut(filer, [&] { return AcDbCurve::dxfOutFields(&filer); });
      es != Acad::eOk)
    return es;
  filer.writeInt16(70, static_cast<Adesk::Int16>(m_segs.size()));
  for (const SegmentPtr& seg : m_segs)
    if (const Acad::ErrorStatus es = seg->dxfOutFields(&filer); es != Acad::eOk) return es;
  filer.writeInt16(71, 0);
  filer.writeBool(290, m_showGrips);
  filer.writeInt32(91, m_firstSegmentGsMarker);
  if (const Acad::ErrorStatus es = vlt_dxfOutBinaryChunk(m_reserved, &filer); es != Acad::eOk) return es;
  filer.writeInt32(92, kMagic);
  return filer.filerStatus();
}

Acad::ErrorStatus VLT_SegmentedCurve::readDxfRecord(AcDbDxfFiler& filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus entity = AcDbCurve::dxfInFields(&filer);
  if (entity != Acad::eOk) return entity;
      removeAllSegments();
      m_showGrips = true;
      m_firstSegmentGsMarker = 0;
  int version = 0;
  bool withPart = false;
  const Acad::ErrorStatus head = kSegmentedHead.dxfIn(filer, [] { return Acad::eOk; }, version, withPart);
  if (head != Acad::eOk || !withPart) return head;
  using vlt::kit::takeGroup;
  Adesk::Int16 count = 0;
  if (!takeGroup(filer, 70, count)) return filer.filerStatus();
  if (count < 0) return Acad::eInvalidInput;
  for (Adesk::Int16 i = 0; i < count; ++i) {
    SegmentPtr seg = std::make_shared<VLT_GeomCurve>();
    if (const Acad::ErrorStatus es = seg->dxfInFields(&filer); es != Acad::eOk) return es;
    seg->setOwnerId(AcDbObjectId::kNull);
    m_segs.push_back(std::move(seg));
  }
  Adesk::Int16 legacy = 0;
  if (!takeGroup(filer, 71, legacy)) return filer.filerStatus();
  if (legacy != 0) return Acad::eInvalidInput;  // never written in this form
  Adesk::Int16 showGrips = 1;
  if (!takeGroup(filer, 290, showGrips)) return filer.filerStatus();
  m_showGrips = showGrips != 0;
  if (!takeGroup(filer, 91, m_firstSegmentGsMarker)) return filer.filerStatus();
  if (const Acad::ErrorStatus es = vlt_dxfInBinaryChunk(m_reserved, &filer); es != Acad::eOk) return es;
  Adesk::Int32 magicNo = 0;
  if (!takeGroup(filer, 92, magicNo)) return filer.filerStatus();
  VLT_ASSERT(magicNo == kMagic)(magicNo)(kMagic)(version)(kVersion).debug("filing error");
  return filer.filerStatus();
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
