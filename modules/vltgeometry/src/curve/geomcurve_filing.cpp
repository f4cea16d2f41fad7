// Filed by hand: a host curve chosen by a stored kind and filed through its own filers, its class's fields after it.
// The segment's record: binary (version 4, end word kMagic) and its DXF form,
// which holds every field of the binary record, the wrapped curve's own
// record included. The record's fields depend on the wrapped curve's class
// and the stored version, the wrapped curve files its own record in the
// middle, and the first failing filer call (or a type it cannot read) ends
// the read with its status.
#include "vltgeometry/geomcurve.h"

#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/dbents.h"
#include "db/dxfcode.h"
#include "db/dxfitemvalue.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/handrecord.h"

#include <cstdint>
#include <vector>

namespace vlt::geom {

namespace {

const vlt::kit::HandRecordHead kCurveHead =
    vlt::kit::HandRecordHead{L"VLT_GeomCurve", VLT_GeomCurve::kVersion, L"VeltGEOM_DBX"}.expectedText(
        L"nError: expected group code %d");

// ---- DXF form of the wrapped curve's record ----

constexpr int kReferenceCodes[] = {330, 340, 350, 360};

vlt::host::ReferenceKind kindOfCode(int code) {
  if (code >= 360) return vlt::host::ReferenceKind::kHardOwnership;
  if (code >= 350) return vlt::host::ReferenceKind::kSoftOwnership;
  if (code >= 340) return vlt::host::ReferenceKind::kHardPointer;
  return vlt::host::ReferenceKind::kSoftPointer;
}

// The wrapped curve's binary record: its byte count (92), the bytes in
// chunks of 127 (310), the number of its references (93) and each under the
// group of its kind.
Acad::ErrorStatus writeNestedRecord(AcDbDxfFiler& filer, const AcDbCurve& curve) {
  vlt::host::BinaryDwgFiler record(AcDb::kFileFiler, filer.database());
  if (const Acad::ErrorStatus es = curve.dwgOutFields(&record); es != Acad::eOk) return es;
  vlt::kit::writeDxfBytes(filer, 92, record.data().data(), record.data().size());
  filer.writeInt32(93, static_cast<Adesk::Int32>(record.references().size()));
  for (const vlt::host::DwgReference& r : record.references()) {
    filer.writeObjectId(kReferenceCodes[static_cast<int>(r.kind)], r.id);
  }
  return filer.filerStatus();
}

// Reads what writeNestedRecord wrote into the curve. Counts are bounded by
// the groups that follow: a count that the chunks do not fill fails.
Acad::ErrorStatus readNestedRecord(AcDbDxfFiler& filer, AcDbCurve& curve) {
  std::vector<std::uint8_t> bytes;
  if (const Acad::ErrorStatus es = vlt::kit::readDxfBytes(filer, 92, bytes); es != Acad::eOk) return es;
  std::int64_t count = 0;
  if (!vlt::kit::takeGroup(filer, 93, count)) return filer.filerStatus();
  if (count < 0) return Acad::eInvalidInput;
  std::vector<vlt::host::DwgReference> references;
  for (std::int64_t i = 0; i < count; ++i) {
    resbuf item{};
    if (filer.readResBuf(&item) != Acad::eOk || item.restype < 330 || item.restype >= 370 ||
        !vlt::host::dxfItemHolds(filer, item, vlt::host::ResbufValue::Name)) {
      filer.pushBackItem();
      filer.setError(Acad::eInvalidDxfCode, L"nError: expected group code %d", 330);
      return Acad::eInvalidDxfCode;
    }
    AcDbObjectId id;
    acdbGetObjectId(id, item.resval.rlname);
    references.push_back({kindOfCode(item.restype), id});
  }
  vlt::host::BinaryDwgFiler record(std::move(bytes), std::move(references), AcDb::kFileFiler, filer.database());
  if (const Acad::ErrorStatus es = curve.dwgInFields(&record); es != Acad::eOk) return es;
  return record.filerStatus();
}

}  // namespace

// ---- binary record ----

Acad::ErrorStatus VLT_GeomCurve::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::handFiler(filer, [this](AcDbDwgFiler& f) { return writeRecord(f); });
}

Acad::ErrorStatus VLT_GeomCurve::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::handFiler(filer, [this](AcDbDwgFiler& f) { return readRecord(f); });
}

// Each call's failure ends the record with its status.
Acad::ErrorStatus VLT_GeomCurve::writeRecord(AcDbDwgFiler& filer) const {
  assertReadEnabled();
  vlt::kit::FirstStatus ok;
  const bool hasCurve = m_curveType != CT_LAST && m_curve;
  if (!ok(kCurveHead.dwgOut(filer, [&] { return AcDbEntity::dwgOutFields(&filer); })) ||
      !ok(filer.writeInt16(static_cast<Adesk::Int16>(m_curveType))) ||
      !ok(filer.writeBoolean(hasCurve ? Adesk::kTrue : Adesk::kFalse)))
    return ok.status();
  if (hasCurve) {
    if (!ok(m_curve->dwgOutFields(&filer))) return ok.status();
    if (const AcDbLine* line = AcDbLine::cast(m_curve.get())) {
      ok(filer.writePoint3d(line->startPoint())) && ok(filer.writePoint3d(line->endPoint())) &&
          ok(filer.writeVector3d(line->normal()));
    } else if (const AcDbCircle* circle = AcDbCircle::cast(m_curve.get())) {
      ok(filer.writePoint3d(circle->center())) && ok(filer.writeVector3d(circle->normal())) &&
          ok(filer.writeDouble(circle->radius()));
    } else if (const AcDbArc* arc = AcDbArc::cast(m_curve.get())) {
      ok(filer.writePoint3d(arc->center())) && ok(filer.writeVector3d(arc->normal())) &&
          ok(filer.writeDouble(arc->radius())) && ok(filer.writeDouble(arc->startAngle())) &&
          ok(filer.writeDouble(arc->endAngle()));
    }
  }
  if (ok.status() != Acad::eOk) return ok.status();
  ok(vlt_dwgOutBinaryChunk(m_reserved, &filer)) && ok(filer.writeInt32(kMagic));
  return ok.status();
}

// The first failing call ends the read with its status, the members it
// would have set as they were.
Acad::ErrorStatus VLT_GeomCurve::readRecord(AcDbDwgFiler& filer) {
  assertWriteEnabled();
  int version = 0;
  const Acad::ErrorStatus head = kCurveHead.dwgIn(filer, [&] { return AcDbEntity::dwgInFields(&filer); }, version);
  if (head != Acad::eOk) return head;
  vlt::kit::FirstStatus ok;
  m_curve.reset();
  Adesk::Int16 stored = 0;
  if (!ok(filer.readInt16(&stored))) return ok.status();
  m_curveType = static_cast<CurveType>(stored);
  VLT_ASSERT(m_curveType <= CT_LAST)
      .addValue(static_cast<int>(m_curveType), "m_curveType")
      .addValue(static_cast<int>(CT_LAST), "CT_LAST")
      .debug("unsupported type - out of bounds");
  if (stored < 0 || stored > CT_LAST) {
    m_curveType = CT_LAST;
    return Acad::eMakeMeProxy;
  }
  Adesk::Boolean hasCurve = Adesk::kFalse;
  if (!ok(filer.readBoolean(&hasCurve))) return ok.status();
  AcGePoint3d point, end;
  AcGeVector3d normal;
  double radius = 0.0, startAngle = 0.0, endAngle = 0.0;
  if (hasCurve && m_curveType == CT_ARC && version >= 4) {
    // The arc is made from the fields after its record: the record is read
    // (and checked) into an arc kept for the purpose, not into one made and
    // dropped for every segment.
    static thread_local AcDbArc recordRead;
    if (!ok(recordRead.dwgInFields(&filer)) || !ok(filer.readPoint3d(&point)) || !ok(filer.readVector3d(&normal)) ||
        !ok(filer.readDouble(&radius)) || !ok(filer.readDouble(&startAngle)) || !ok(filer.readDouble(&endAngle)))
      return ok.status();
    m_curve = std::make_shared<AcDbArc>(point, normal, radius, startAngle, endAngle);
  } else if (hasCurve) {
    m_curve = createCurve(m_curveType);
    VLT_ASSERT(m_curve != 0);
    if (!m_curve) return Acad::eMakeMeProxy;
    if (!ok(m_curve->dwgInFields(&filer))) return ok.status();
    if (AcDbLine* line = AcDbLine::cast(m_curve.get())) {
      if (!ok(filer.readPoint3d(&point)) || !ok(filer.readPoint3d(&end)) || !ok(filer.readVector3d(&normal)))
        return ok.status();
      line->setStartPoint(point);
      line->setEndPoint(end);
      line->setNormal(normal);
    } else if (AcDbCircle* circle = AcDbCircle::cast(m_curve.get())) {
      // A circle's own fields follow its record from version 3 on.
      if (version >= 3) {
        if (!ok(filer.readPoint3d(&point)) || !ok(filer.readVector3d(&normal)) || !ok(filer.readDouble(&radius)))
          return ok.status();
        circle->setRadius(radius);
        circle->setCenter(point);
        circle->setNormal(normal);
      }
    }
  }
  Adesk::Int32 magicNo = 0;
  if (!ok(vlt_dwgInBinaryChunk(m_reserved, &filer)) || !ok(filer.readInt32(&magicNo))) return ok.status();
  VLT_ASSERT(magicNo == kMagic)(kVersion)(version)(kMagic)(magicNo).debug("filing error");
  return Acad::eOk;
}

// ---- DXF form ----
//
// After the entity's groups: 100 "VLT_GeomCurve", 90 version, 70 curve type,
// 290 has curve; with a curve its record (92, 310..., 93, references), then
// the line (10 start, 11 end, 210 normal), circle (10 centre, 210 normal, 40
// radius) or arc fields (the circle's and 41 start, 42 end angle, radians);
// then 310 the reserved byte and 91 the end word. A drawing written without
// the subclass reads as an empty segment. Each group must come under its
// code with a value of its kind: the first that does not ends the read.

Acad::ErrorStatus VLT_GeomCurve::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::handFiler(filer, [this](AcDbDxfFiler& f) { return writeDxfRecord(f); });
}

Acad::ErrorStatus VLT_GeomCurve::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::handFiler(filer, [this](AcDbDxfFiler& f) { return readDxfRecord(f); });
}

Acad::ErrorStatus VLT_GeomCurve::writeDxfRecord(AcDbDxfFiler& filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = kCurveHead.dxfOut(filer, [&] { return AcDbEntity::dxfOutFields(&filer); });
      es != Acad::eOk)
    return es;
  filer.writeInt16(70, static_cast<Adesk::Int16>(m_curveType));
  const bool hasCurve = m_curveType != CT_LAST && m_curve;
  filer.writeBool(290, hasCurve);
  if (hasCurve) {
    if (const Acad::ErrorStatus es = writeNestedRecord(filer, *m_curve); es != Acad::eOk) return es;
    if (const AcDbLine* line = AcDbLine::cast(m_curve.get())) {
      filer.writePoint3d(10, line->startPoint());
      filer.writePoint3d(11, line->endPoint());
      filer.writeVector3d(210, line->normal());
    } else if (const AcDbCircle* circle = AcDbCircle::cast(m_curve.get())) {
      filer.writePoint3d(10, circle->center());
      filer.writeVector3d(210, circle->normal());
      filer.writeDouble(40, circle->radius());
    } else if (const AcDbArc* arc = AcDbArc::cast(m_curve.get())) {
      filer.writePoint3d(10, arc->center());
      filer.writeVector3d(210, arc->normal());
      filer.writeDouble(40, arc->radius());
      filer.writeDouble(41, arc->startAngle());
      filer.writeDouble(42, arc->endAngle());
    }
  }
  if (const Acad::ErrorStatus es = vlt_dxfOutBinaryChunk(m_reserved, &filer); es != Acad::eOk) return es;
  filer.writeInt32(91, kMagic);
  return filer.filerStatus();
}

Acad::ErrorStatus VLT_GeomCurve::readDxfRecord(AcDbDxfFiler& filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus entity = AcDbEntity::dxfInFields(&filer);
  if (entity != Acad::eOk) return entity;
      m_curve.reset();
      m_curveType = CT_LAST;
  int version = 0;
  bool withPart = false;
  const Acad::ErrorStatus head = kCurveHead.dxfIn(filer, [] { return Acad::eOk; }, version, withPart);
  if (head != Acad::eOk || !withPart) return head;
  using vlt::kit::takeGroup;
  Adesk::Int16 stored = 0;
  if (!takeGroup(filer, 70, stored)) return filer.filerStatus();
  if (stored < 0 || stored > CT_LAST) return Acad::eMakeMeProxy;
  const auto type = static_cast<CurveType>(stored);
  Adesk::Int16 hasCurve = 0;
  if (!takeGroup(filer, 290, hasCurve)) return filer.filerStatus();
  std::shared_ptr<AcDbCurve> curve;
  if (hasCurve != 0) {
    curve = createCurve(type);
    if (!curve) return Acad::eMakeMeProxy;
    if (const Acad::ErrorStatus es = readNestedRecord(filer, *curve); es != Acad::eOk) return es;
    AcGePoint3d start, end;
    AcGeVector3d normal;
    double radius = 0.0, startAngle = 0.0, endAngle = 0.0;
    if (AcDbLine* line = AcDbLine::cast(curve.get())) {
      if (!takeGroup(filer, 10, start) || !takeGroup(filer, 11, end) || !takeGroup(filer, 210, normal))
        return filer.filerStatus();
      line->setStartPoint(start);
      line->setEndPoint(end);
      line->setNormal(normal);
    } else if (AcDbCircle* circle = AcDbCircle::cast(curve.get())) {
      if (!takeGroup(filer, 10, start) || !takeGroup(filer, 210, normal) || !takeGroup(filer, 40, radius))
        return filer.filerStatus();
      circle->setRadius(radius);
      circle->setCenter(start);
      circle->setNormal(normal);
    } else if (AcDbArc::cast(curve.get()) != nullptr) {
      if (!takeGroup(filer, 10, start) || !takeGroup(filer, 210, normal) || !takeGroup(filer, 40, radius) ||
          !takeGroup(filer, 41, startAngle) || !takeGroup(filer, 42, endAngle))
        return filer.filerStatus();
      curve = std::make_shared<AcDbArc>(start, normal, radius, startAngle, endAngle);
    }
  }
  if (const Acad::ErrorStatus es = vlt_dxfInBinaryChunk(m_reserved, &filer); es != Acad::eOk) return es;
  Adesk::Int32 magicNo = 0;
  if (!takeGroup(filer, 91, magicNo)) return filer.filerStatus();
  VLT_ASSERT(magicNo == kMagic)(kVersion)(version)(kMagic)(magicNo).debug("filing error");
  m_curveType = type;
  m_curve = std::move(curve);
  return filer.filerStatus();
}

}  // namespace vlt::geom
