// By hand: what follows the wrapped curve's record depends on its class, a part chosen by a stored kind the kit lacks.
// The segment's record: binary (version 4, end word kMagic) and its DXF form,
// which holds every field of the binary record, the wrapped curve's own
// record included. Hand filers inside the kit's exception boundary: the
// record's fields depend on the wrapped curve's class and the stored
// version, the wrapped curve files its own record in the middle, and the
// first failing filer call (or a type it cannot read) ends the read with
// its status.
#include "vltgeometry/geomcurve.h"

#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/dbents.h"
#include "db/dxfcode.h"
#include "db/dxfitemvalue.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/versionwarning.h"
#include "filing/filerchecks.h"
#include "vltmodulekit/guard.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vlt::geom {

using filing::check;
using filing::expectInteger;
using filing::expectOrThrow;
using filing::expectPoint;
using filing::expectReal;
using filing::expectVector;
using filing::FilerFailure;
using filing::untilFailure;

namespace {

constexpr const wchar_t* kCurveAppName = L"VeltGEOM_DBX";
constexpr const wchar_t* kCurveSubclass = L"VLT_GeomCurve";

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
void writeNestedRecord(AcDbDxfFiler& filer, const AcDbCurve& curve) {
  vlt::host::BinaryDwgFiler record(AcDb::kFileFiler, filer.database());
  check(curve.dwgOutFields(&record));
  filing::writeByteChunks(filer, 92, record.data());
  filer.writeInt32(93, static_cast<Adesk::Int32>(record.references().size()));
  for (const vlt::host::DwgReference& r : record.references()) {
    filer.writeObjectId(kReferenceCodes[static_cast<int>(r.kind)], r.id);
  }
  check(filer.filerStatus());
}

// Reads what writeNestedRecord wrote into the curve. Counts are bounded by
// the groups that follow: a count that the chunks do not fill fails.
void readNestedRecord(AcDbDxfFiler& filer, AcDbCurve& curve) {
  std::vector<std::uint8_t> bytes = filing::readByteChunks(filer, 92);
  const std::int64_t count = expectInteger(filer, 93, vlt::host::ResbufValue::Int32);
  if (count < 0) throw FilerFailure{Acad::eInvalidInput};
  std::vector<vlt::host::DwgReference> references;
  for (std::int64_t i = 0; i < count; ++i) {
    resbuf item{};
    if (filer.readResBuf(&item) != Acad::eOk || item.restype < 330 || item.restype >= 370 ||
        !vlt::host::dxfItemHolds(filer, item, vlt::host::ResbufValue::Name)) {
      filer.pushBackItem();
      filer.setError(Acad::eInvalidDxfCode, L"nError: expected group code %d", 330);
      throw FilerFailure{Acad::eInvalidDxfCode};
    }
    AcDbObjectId id;
    acdbGetObjectId(id, item.resval.rlname);
    references.push_back({kindOfCode(item.restype), id});
  }
  vlt::host::BinaryDwgFiler record(std::move(bytes), std::move(references), AcDb::kFileFiler, filer.database());
  check(curve.dwgInFields(&record));
  check(record.filerStatus());
}

}  // namespace

// ---- binary record ----

Acad::ErrorStatus VLT_GeomCurve::dwgOutFields(AcDbDwgFiler* filer) const {
  return filing::atFilerBoundary(filer, [this](AcDbDwgFiler& f) { return writeRecord(f); });
}

Acad::ErrorStatus VLT_GeomCurve::dwgInFields(AcDbDwgFiler* filer) {
  return filing::atFilerBoundary(filer, [this](AcDbDwgFiler& f) { return readRecord(f); });
}

Acad::ErrorStatus VLT_GeomCurve::writeRecord(AcDbDwgFiler& filer) const {
  assertReadEnabled();
  return untilFailure([&] {
    check(AcDbEntity::dwgOutFields(&filer));
    check(filer.writeInt32(kVersion));
    check(filer.writeInt16(static_cast<Adesk::Int16>(m_curveType)));
    const bool hasCurve = m_curveType != CT_LAST && m_curve;
    check(filer.writeBoolean(hasCurve ? Adesk::kTrue : Adesk::kFalse));
    if (hasCurve) {
      check(m_curve->dwgOutFields(&filer));
      if (const AcDbLine* line = AcDbLine::cast(m_curve.get())) {
        check(filer.writePoint3d(line->startPoint()));
        check(filer.writePoint3d(line->endPoint()));
        check(filer.writeVector3d(line->normal()));
      } else if (const AcDbCircle* circle = AcDbCircle::cast(m_curve.get())) {
        check(filer.writePoint3d(circle->center()));
        check(filer.writeVector3d(circle->normal()));
        check(filer.writeDouble(circle->radius()));
      } else if (const AcDbArc* arc = AcDbArc::cast(m_curve.get())) {
        check(filer.writePoint3d(arc->center()));
        check(filer.writeVector3d(arc->normal()));
        check(filer.writeDouble(arc->radius()));
        check(filer.writeDouble(arc->startAngle()));
        check(filer.writeDouble(arc->endAngle()));
      }
    }
    check(vlt_dwgOutBinaryChunk(m_reserved, &filer));
    check(filer.writeInt32(kMagic));
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_GeomCurve::readRecord(AcDbDwgFiler& filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus entity = AcDbEntity::dwgInFields(&filer);
  if (entity != Acad::eOk) return entity;
  return untilFailure([&] {
    Adesk::Int32 version = 0;
    check(filer.readInt32(&version));
    if (version > kVersion) return Acad::eMakeMeProxy;
    vlt_warnOnNewVersion(version, kVersion, kCurveAppName);
    m_curve.reset();
    Adesk::Int16 stored = 0;
    check(filer.readInt16(&stored));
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
    check(filer.readBoolean(&hasCurve));
    if (hasCurve && m_curveType == CT_ARC && version >= 4) {
      // The arc is made from the fields after its record: the record is
      // read (and checked) into an arc kept for the purpose, not into one
      // made and dropped for every segment.
      static thread_local AcDbArc recordRead;
      check(recordRead.dwgInFields(&filer));
      AcGePoint3d center;
      AcGeVector3d normal;
      double radius = 0.0, startAngle = 0.0, endAngle = 0.0;
      check(filer.readPoint3d(&center));
      check(filer.readVector3d(&normal));
      check(filer.readDouble(&radius));
      check(filer.readDouble(&startAngle));
      check(filer.readDouble(&endAngle));
      m_curve = std::make_shared<AcDbArc>(center, normal, radius, startAngle, endAngle);
    } else if (hasCurve) {
      m_curve = createCurve(m_curveType);
      VLT_ASSERT(m_curve != 0);
      if (!m_curve) return Acad::eMakeMeProxy;
      check(m_curve->dwgInFields(&filer));
      if (AcDbLine* line = AcDbLine::cast(m_curve.get())) {
        AcGePoint3d start, end;
        AcGeVector3d normal;
        check(filer.readPoint3d(&start));
        check(filer.readPoint3d(&end));
        check(filer.readVector3d(&normal));
        line->setStartPoint(start);
        line->setEndPoint(end);
        line->setNormal(normal);
      } else if (AcDbCircle* circle = AcDbCircle::cast(m_curve.get())) {
        if (version >= 3) {
          AcGePoint3d center;
          AcGeVector3d normal;
          double radius = 0.0;
          check(filer.readPoint3d(&center));
          check(filer.readVector3d(&normal));
          check(filer.readDouble(&radius));
          circle->setRadius(radius);
          circle->setCenter(center);
          circle->setNormal(normal);
        }
      }
    }
    check(vlt_dwgInBinaryChunk(m_reserved, &filer));
    Adesk::Int32 magicNo = 0;
    check(filer.readInt32(&magicNo));
    VLT_ASSERT(magicNo == kMagic)(kVersion)(version)(kMagic)(magicNo).debug("filing error");
    return Acad::eOk;
  });
}

// ---- DXF form ----
//
// After the entity's groups: 100 "VLT_GeomCurve", 90 version, 70 curve type,
// 290 has curve; with a curve its record (92, 310..., 93, references), then
// the line (10 start, 11 end, 210 normal), circle (10 centre, 210 normal, 40
// radius) or arc fields (the circle's and 41 start, 42 end angle, radians);
// then 310 the reserved byte and 91 the end word. A drawing written without
// the subclass reads as an empty segment.

Acad::ErrorStatus VLT_GeomCurve::dxfOutFields(AcDbDxfFiler* filer) const {
  return filing::atFilerBoundary(filer, [this](AcDbDxfFiler& f) { return writeDxfRecord(f); });
}

Acad::ErrorStatus VLT_GeomCurve::dxfInFields(AcDbDxfFiler* filer) {
  return filing::atFilerBoundary(filer, [this](AcDbDxfFiler& f) { return readDxfRecord(f); });
}

Acad::ErrorStatus VLT_GeomCurve::writeDxfRecord(AcDbDxfFiler& filer) const {
  assertReadEnabled();
  return untilFailure([&] {
    check(AcDbEntity::dxfOutFields(&filer));
    filer.writeString(AcDb::kDxfSubclass, kCurveSubclass);
    filer.writeInt32(90, kVersion);
    filer.writeInt16(70, static_cast<Adesk::Int16>(m_curveType));
    const bool hasCurve = m_curveType != CT_LAST && m_curve;
    filer.writeBool(290, hasCurve);
    if (hasCurve) {
      writeNestedRecord(filer, *m_curve);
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
    check(vlt_dxfOutBinaryChunk(m_reserved, &filer));
    filer.writeInt32(91, kMagic);
    return filer.filerStatus();
  });
}

Acad::ErrorStatus VLT_GeomCurve::readDxfRecord(AcDbDxfFiler& filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus entity = AcDbEntity::dxfInFields(&filer);
  if (entity != Acad::eOk) return entity;
  m_curve.reset();
  m_curveType = CT_LAST;
  if (!filer.atSubclassData(kCurveSubclass)) return filer.filerStatus();
  using Kind = vlt::host::ResbufValue;
  return untilFailure([&] {
    const std::int64_t version = expectInteger(filer, 90, Kind::Int32);
    if (version > kVersion) return Acad::eMakeMeProxy;
    vlt_warnOnNewVersion(static_cast<int>(version), kVersion, kCurveAppName);
    const std::int64_t stored = expectInteger(filer, 70, Kind::Int16);
    if (stored < 0 || stored > CT_LAST) return Acad::eMakeMeProxy;
    const auto type = static_cast<CurveType>(stored);
    resbuf item{};
    expectOrThrow(filer, item, 290, Kind::Int16);
    std::shared_ptr<AcDbCurve> curve;
    if (item.resval.rint != 0) {
      curve = createCurve(type);
      if (!curve) return Acad::eMakeMeProxy;
      readNestedRecord(filer, *curve);
      if (AcDbLine* line = AcDbLine::cast(curve.get())) {
        const AcGePoint3d start = expectPoint(filer, 10);
        const AcGePoint3d end = expectPoint(filer, 11);
        const AcGeVector3d normal = expectVector(filer, 210);
        line->setStartPoint(start);
        line->setEndPoint(end);
        line->setNormal(normal);
      } else if (AcDbCircle* circle = AcDbCircle::cast(curve.get())) {
        const AcGePoint3d center = expectPoint(filer, 10);
        const AcGeVector3d normal = expectVector(filer, 210);
        const double radius = expectReal(filer, 40);
        circle->setRadius(radius);
        circle->setCenter(center);
        circle->setNormal(normal);
      } else if (AcDbArc::cast(curve.get()) != nullptr) {
        const AcGePoint3d center = expectPoint(filer, 10);
        const AcGeVector3d normal = expectVector(filer, 210);
        const double radius = expectReal(filer, 40);
        const double startAngle = expectReal(filer, 41);
        const double endAngle = expectReal(filer, 42);
        curve = std::make_shared<AcDbArc>(center, normal, radius, startAngle, endAngle);
      }
    }
    check(vlt_dxfInBinaryChunk(m_reserved, &filer));
    const std::int64_t magicNo = expectInteger(filer, 91, Kind::Int32);
    VLT_ASSERT(magicNo == kMagic)(kVersion)(version)(kMagic)(magicNo).debug("filing error");
    m_curveType = type;
    m_curve = std::move(curve);
    return filer.filerStatus();
  });
}

}  // namespace vlt::geom
