// The segment's record: binary (version 4, end word kMagic) and its DXF form,
// which holds every field of the binary record, the wrapped curve's own
// record nested whole. The wrapped curve is chosen by its stored kind and
// files its own record (vltmodulekit/fields/kindedobjects.h); the fields of
// its class follow it.
#include "vltgeometry/geomcurve.h"

#include "db/dbents.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/fields/kindedobjects.h"
#include "vltmodulekit/fields/reportedendwords.h"
#include "vltmodulekit/filers.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

#include <bit>
#include <cstdint>
#include <memory>

namespace vlt::geom {

namespace {

// Whether two numbers, or two points or vectors, are the same bit for bit.
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
template <class T>
bool sameBits(const T& a, const T& b) {
  return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}

// The line's, circle's and arc's fields after the curve's record. The
// circle's are held from version 3 on; from version 4 on an arc is made from
// its fields, its record read (and checked) into an arc kept for the
// purpose, not into one made and dropped for every segment. DXF records
// always hold them, and make the arc from its fields.
struct LineFields {
  AcGePoint3d start, end;
  AcGeVector3d normal;
  static void describe(vlt::kit::Fields<LineFields>& f) {
    using vlt::kit::Item;
    f.field(L"start", &LineFields::start, Item::Point3d, {10, Item::Point3d});
    f.field(L"end", &LineFields::end, Item::Point3d, {11, Item::Point3d});
    f.field(L"normal", &LineFields::normal, Item::Vector3d, {210, Item::Vector3d});
  }
  static LineFields of(const AcDbCurve& c) {
    const auto& line = static_cast<const AcDbLine&>(c);
    return {line.startPoint(), line.endPoint(), line.normal()};
  }
  // The fields repeat the line's record, so a value the line already holds
  // bit for bit is not set again. A normal other than the z axis is always
  // set: setting normalises it again, which may move its last bit.
  static void setOn(const LineFields& f, AcDbCurve& c) {
    auto& line = static_cast<AcDbLine&>(c);
    if (!sameBits(f.start, line.startPoint())) line.setStartPoint(f.start);
    if (!sameBits(f.end, line.endPoint())) line.setEndPoint(f.end);
    if (!sameBits(f.normal, AcGeVector3d::kZAxis) || !sameBits(line.normal(), AcGeVector3d::kZAxis))
      line.setNormal(f.normal);
  }
};

struct CircleFields {
  AcGePoint3d center;
  AcGeVector3d normal;
  double radius = 0.0;
  static void describe(vlt::kit::Fields<CircleFields>& f) {
    using vlt::kit::Item;
    f.field(L"center", &CircleFields::center, Item::Point3d, {10, Item::Point3d}).since(3);
    f.field(L"normal", &CircleFields::normal, Item::Vector3d, {210, Item::Vector3d}).since(3);
    f.field(L"radius", &CircleFields::radius, Item::Double, {40, Item::Double}).since(3);
  }
  static CircleFields of(const AcDbCurve& c) {
    const auto& circle = static_cast<const AcDbCircle&>(c);
    return {circle.center(), circle.normal(), circle.radius()};
  }
  static void setOn(const CircleFields& f, AcDbCurve& c) {
    auto& circle = static_cast<AcDbCircle&>(c);
    circle.setRadius(f.radius);
    circle.setCenter(f.center);
    circle.setNormal(f.normal);
  }
};

struct ArcFields {
  AcGePoint3d center;
  AcGeVector3d normal;
  double radius = 0.0, startAngle = 0.0, endAngle = 0.0;
  static void describe(vlt::kit::Fields<ArcFields>& f) {
    using vlt::kit::Item;
    f.field(L"center", &ArcFields::center, Item::Point3d, {10, Item::Point3d}).since(4);
    f.field(L"normal", &ArcFields::normal, Item::Vector3d, {210, Item::Vector3d}).since(4);
    f.field(L"radius", &ArcFields::radius, Item::Double, {40, Item::Double}).since(4);
    f.field(L"start angle", &ArcFields::startAngle, Item::Double, {41, Item::Double}).since(4);
    f.field(L"end angle", &ArcFields::endAngle, Item::Double, {42, Item::Double}).since(4);
  }
  static ArcFields of(const AcDbCurve& c) {
    const auto& arc = static_cast<const AcDbArc&>(c);
    return {arc.center(), arc.normal(), arc.radius(), arc.startAngle(), arc.endAngle()};
  }
  static std::shared_ptr<AcDbCurve> make(const ArcFields& f) {
    return std::make_shared<AcDbArc>(f.center, f.normal, f.radius, f.startAngle, f.endAngle);
  }
  static AcDbCurve* kept() {
    static thread_local AcDbArc recordRead;
    return &recordRead;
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
  curve.fieldsAfter<LineFields>(CT_LINE, &LineFields::of, &LineFields::setOn);
  curve.fieldsAfter<CircleFields>(CT_CIRCLE, &CircleFields::of, &CircleFields::setOn);
  curve.madeAfter<ArcFields>(CT_ARC, &ArcFields::of, &ArcFields::make, &ArcFields::kept);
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
  // A differing end word is reported with the stored version, and the record still read.
  vlt::kit::ReportedEndWord<VLT_GeomCurve> endWord{kMagic, {91, Item::Int32}, [](std::int32_t magicNo, int version) {
    VLT_ASSERT(magicNo == kMagic)(kVersion)(version)(kMagic)(magicNo).debug("filing error");
  }};
  r.custom(L"end word", std::move(endWord)).unlisted();
}

VLT_KIT_DEFINE_FILERS(VLT_GeomCurve, AcDbEntity);

}  // namespace vlt::geom
