// The segment's record: binary (version 4, end word kMagic) and its DXF form,
// which holds every field of the binary record, the wrapped curve's own
// record nested whole. The wrapped curve is chosen by its stored kind and
// files its own record (vltmodulekit/fields/kindedobjects.h); the fields of
// its class follow it.
#include "vltgeometry/geomcurve.h"

#include "db/dbents.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/fields/kindedobjects.h"
#include "vltmodulekit/filers.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

#include <memory>

namespace vlt::geom {

namespace {

// The line's, circle's and arc's fields after the curve's record: the
// circle's from version 3 on; from version 4 on an arc is made from its
// fields, its record read (and checked) into an arc kept for the purpose,
// not into one made and dropped for every segment. DXF records always hold
// them, and make the arc from its fields.
void writeCurveFields(const AcDbCurve& curve, AcDbDwgFiler& filer) {
  if (const AcDbLine* line = AcDbLine::cast(&curve)) {
    filer.writePoint3d(line->startPoint());
    filer.writePoint3d(line->endPoint());
    filer.writeVector3d(line->normal());
  } else if (const AcDbCircle* circle = AcDbCircle::cast(&curve)) {
    filer.writePoint3d(circle->center());
    filer.writeVector3d(circle->normal());
    filer.writeDouble(circle->radius());
  } else if (const AcDbArc* arc = AcDbArc::cast(&curve)) {
    filer.writePoint3d(arc->center());
    filer.writeVector3d(arc->normal());
    filer.writeDouble(arc->radius());
    filer.writeDouble(arc->startAngle());
    filer.writeDouble(arc->endAngle());
  }
}

bool readCurveFields(std::shared_ptr<AcDbCurve>& held, AcDbCurve& read, AcDbDwgFiler& filer, int version) {
  vlt::kit::FirstStatus ok;
  AcGePoint3d point, end;
  AcGeVector3d normal;
  double radius = 0.0, startAngle = 0.0, endAngle = 0.0;
  if (AcDbLine* line = AcDbLine::cast(&read)) {
    if (!ok(filer.readPoint3d(&point)) || !ok(filer.readPoint3d(&end)) || !ok(filer.readVector3d(&normal)))
      return false;
    line->setStartPoint(point);
    line->setEndPoint(end);
    line->setNormal(normal);
  } else if (AcDbCircle* circle = AcDbCircle::cast(&read)) {
    if (version < 3) return true;
    if (!ok(filer.readPoint3d(&point)) || !ok(filer.readVector3d(&normal)) || !ok(filer.readDouble(&radius)))
      return false;
    circle->setRadius(radius);
    circle->setCenter(point);
    circle->setNormal(normal);
  } else if (AcDbArc::cast(&read) != nullptr && version >= 4) {
    if (!ok(filer.readPoint3d(&point)) || !ok(filer.readVector3d(&normal)) || !ok(filer.readDouble(&radius)) ||
        !ok(filer.readDouble(&startAngle)) || !ok(filer.readDouble(&endAngle)))
      return false;
    held = std::make_shared<AcDbArc>(point, normal, radius, startAngle, endAngle);
  }
  return true;
}

void writeCurveDxf(const AcDbCurve& curve, AcDbDxfFiler& filer) {
  if (const AcDbLine* line = AcDbLine::cast(&curve)) {
    filer.writePoint3d(10, line->startPoint());
    filer.writePoint3d(11, line->endPoint());
    filer.writeVector3d(210, line->normal());
  } else if (const AcDbCircle* circle = AcDbCircle::cast(&curve)) {
    filer.writePoint3d(10, circle->center());
    filer.writeVector3d(210, circle->normal());
    filer.writeDouble(40, circle->radius());
  } else if (const AcDbArc* arc = AcDbArc::cast(&curve)) {
    filer.writePoint3d(10, arc->center());
    filer.writeVector3d(210, arc->normal());
    filer.writeDouble(40, arc->radius());
    filer.writeDouble(41, arc->startAngle());
    filer.writeDouble(42, arc->endAngle());
  }
}

bool readCurveDxf(std::shared_ptr<AcDbCurve>& curve, AcDbDxfFiler& filer) {
  using vlt::kit::takeGroup;
  AcGePoint3d start, end;
  AcGeVector3d normal;
  double radius = 0.0, startAngle = 0.0, endAngle = 0.0;
  if (AcDbLine* line = AcDbLine::cast(curve.get())) {
    if (!takeGroup(filer, 10, start) || !takeGroup(filer, 11, end) || !takeGroup(filer, 210, normal)) return false;
    line->setStartPoint(start);
    line->setEndPoint(end);
    line->setNormal(normal);
  } else if (AcDbCircle* circle = AcDbCircle::cast(curve.get())) {
    if (!takeGroup(filer, 10, start) || !takeGroup(filer, 210, normal) || !takeGroup(filer, 40, radius)) return false;
    circle->setRadius(radius);
    circle->setCenter(start);
    circle->setNormal(normal);
  } else if (AcDbArc::cast(curve.get()) != nullptr) {
    if (!takeGroup(filer, 10, start) || !takeGroup(filer, 210, normal) || !takeGroup(filer, 40, radius) ||
        !takeGroup(filer, 41, startAngle) || !takeGroup(filer, 42, endAngle))
      return false;
    curve = std::make_shared<AcDbArc>(start, normal, radius, startAngle, endAngle);
  }
  return true;
}

// The end word: a differing one is reported with the stored version, and
// the record still read.
struct EndWord {
  void dwgOut(const VLT_GeomCurve&, AcDbDwgFiler& filer) const { filer.writeInt32(VLT_GeomCurve::kMagic); }
  bool dwgIn(VLT_GeomCurve&, AcDbDwgFiler& filer, int version) const {
    Adesk::Int32 magicNo = 0;
    if (filer.readInt32(&magicNo) != Acad::eOk || filer.filerStatus() != Acad::eOk) return false;
    check(magicNo, version);
    return true;
  }
  void dxfOut(const VLT_GeomCurve&, AcDbDxfFiler& filer) const { filer.writeInt32(91, VLT_GeomCurve::kMagic); }
  bool dxfIn(VLT_GeomCurve&, AcDbDxfFiler& filer, int version) const {
    Adesk::Int32 magicNo = 0;
    if (!vlt::kit::takeGroup(filer, 91, magicNo)) return false;
    check(magicNo, version);
    return true;
  }
  static void check(Adesk::Int32 magicNo, int version) {
    constexpr Adesk::Int32 kVersion = VLT_GeomCurve::kVersion;
    constexpr Adesk::Int32 kMagic = VLT_GeomCurve::kMagic;
    VLT_ASSERT(magicNo == kMagic)(kVersion)(version)(kMagic)(magicNo).debug("filing error");
  }
};

}  // namespace

void VLT_GeomCurve::describe(vlt::kit::Record<VLT_GeomCurve>& r) {
  using vlt::kit::Item;
  r.subclass(L"VLT_GeomCurve").version(Item::Int32, kVersion, {90, Item::Int32}).warnAs(L"VeltGEOM_DBX");
  r.expectedGroupTexts(L"nError: expected group code %d", L"nError: expected group code %d");
  // A DXF record without the part reads as an empty segment.
  r.missingSubclass([](VLT_GeomCurve& c) {
    c.m_curve.reset();
    c.m_curveType = CT_LAST;
  });
  vlt::kit::KindedObject<VLT_GeomCurve, CurveType, AcDbCurve> curve{&VLT_GeomCurve::m_curveType,
                                                                    &VLT_GeomCurve::m_curve, CT_LAST,
                                                                    &VLT_GeomCurve::createCurve};
  curve.reportsKind = [](int stored) {
    const int m_curveType = stored;
    VLT_ASSERT(m_curveType <= CT_LAST)
        .addValue(m_curveType, "m_curveType")
        .addValue(static_cast<int>(CT_LAST), "CT_LAST")
        .debug("unsupported type - out of bounds");
  };
  curve.reportsUnmade = [] {
    const AcDbCurve* m_curve = nullptr;
    VLT_ASSERT(m_curve != 0);
  };
  curve.readOver = [](CurveType kind, int version) -> AcDbCurve* {
    static thread_local AcDbArc recordRead;
    return kind == CT_ARC && version >= 4 ? &recordRead : nullptr;
  };
  curve.afterDwgOut = [](const VLT_GeomCurve&, const AcDbCurve& c, AcDbDwgFiler& f) { writeCurveFields(c, f); };
  curve.afterDwgIn = [](VLT_GeomCurve& o, AcDbCurve& c, AcDbDwgFiler& f, int version) {
    return readCurveFields(o.m_curve, c, f, version);
  };
  curve.afterDxfOut = [](const VLT_GeomCurve&, const AcDbCurve& c, AcDbDxfFiler& f) { writeCurveDxf(c, f); };
  curve.afterDxfIn = [](VLT_GeomCurve&, std::shared_ptr<AcDbCurve>& c, AcDbDxfFiler& f) { return readCurveDxf(c, f); };
  r.custom(L"curve", std::move(curve));
  r.field(L"reserved", &VLT_GeomCurve::m_reserved, Item::BinaryChunk, 310).binaryOnly();
  // DXF through the chunk's own filers (a missing chunk answers their status).
  vlt::kit::Step<VLT_GeomCurve> reservedDxf;
  reservedDxf.dxfOut = [](const VLT_GeomCurve& c, AcDbDxfFiler& f) { vlt_dxfOutBinaryChunk(c.m_reserved, &f); };
  reservedDxf.dxfIn = [](VLT_GeomCurve& c, AcDbDxfFiler& f, int) {
    const Acad::ErrorStatus es = vlt_dxfInBinaryChunk(c.m_reserved, &f);
    if (es != Acad::eOk && f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
    return es == Acad::eOk;
  };
  r.custom(L"reserved", std::move(reservedDxf)).unlisted();
  r.custom(L"end word", EndWord{}).unlisted();
}

VLT_KIT_DEFINE_FILERS(VLT_GeomCurve, AcDbEntity);

}  // namespace vlt::geom
