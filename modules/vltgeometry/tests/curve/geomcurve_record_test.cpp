// The segment's kinds, wrapping, and its record: binary (current and older
// versions, refused ones), DXF, and drawings saved and read again in both
// formats (an outside DXF reader included), a newer record kept as a proxy.
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbpoly2d3d.h"
#include "db/dbproxy.h"
#include "db/dbspline.h"
#include "db/drawingfile.h"
#include "geometry_fixture.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <functional>
#include <vector>

namespace vlt::geom::test {
namespace {

using vlt::host::BinaryDwgFiler;

// One host curve of each kind the segment wraps, each with a colour of its
// own and the working drawing's layer "0" (the wrapped curve's entity
// properties travel with its record).
std::shared_ptr<AcDbCurve> sampleCurve(CurveType type) {
  std::shared_ptr<AcDbCurve> c;
  switch (type) {
    case CT_LINE:
      c = std::make_shared<AcDbLine>(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 6, 3));
      break;
    case CT_SPLINE: {
      AcGePoint3dArray fit;
      for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(2, 1, 0), AcGePoint3d(4, 0, 1), AcGePoint3d(6, 2, 0)})
        fit.append(p);
      c = std::make_shared<AcDbSpline>(fit);
      break;
    }
    case CT_ARC:
      c = std::make_shared<AcDbArc>(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 0, 1), 2.0, 0.25, 2.5);
      break;
    case CT_CIRCLE:
      c = std::make_shared<AcDbCircle>(AcGePoint3d(-3, 2, 1), AcGeVector3d(0, 1, 1).normal(), 1.5);
      break;
    case CT_POLYLINE: {
      auto pl = std::make_shared<AcDbPolyline>();
      pl->addVertexAt(0, AcGePoint2d(0, 0));
      pl->addVertexAt(1, AcGePoint2d(3, 0), 0.5);
      pl->addVertexAt(2, AcGePoint2d(3, 3));
      c = pl;
      break;
    }
    default:
      break;
  }
  if (c) {
    c->setColorIndex(static_cast<Adesk::UInt16>(10 + type));
    c->setLayer(L"0");  // of the working drawing
  }
  return c;
}

constexpr CurveType kKinds[] = {CT_LINE, CT_SPLINE, CT_ARC, CT_CIRCLE, CT_POLYLINE};

// The same curve: kind, ends, middle and normal (where it has one).
::testing::AssertionResult sameCurve(const VLT_GeomCurve& a, const VLT_GeomCurve& b) {
  if (a.getCurveType() != b.getCurveType()) return ::testing::AssertionFailure() << "kinds differ";
  if (a.empty() != b.empty()) return ::testing::AssertionFailure() << "one is empty";
  if (a.empty()) return ::testing::AssertionSuccess();
  for (double t : {0.0, 0.3, 0.5, 1.0}) {
    ::testing::AssertionResult r = near(a.getPointAtNormalizedDist(t), b.getPointAtNormalizedDist(t), 1e-9);
    if (!r) return r << " at " << t;
  }
  return ::testing::AssertionSuccess();
}

class SegmentRecord : public GeometryTest {};

TEST_F(SegmentRecord, KindsOfHostCurves) {
  AcDbEllipse ellipse(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5);
  AcDb3dPolyline poly3d;
  const VLT_GeomCurve arcSegment(sampleCurve(CT_ARC));
  struct Case {
    const AcDbCurve* curve;
    CurveType type;
  } cases[] = {{nullptr, CT_LAST},     {&ellipse, CT_LAST},         {&poly3d, CT_LAST},
               {&arcSegment, CT_ARC}};
  for (const Case& c : cases) EXPECT_EQ(typeFromCurve(c.curve), c.type);
  for (CurveType kind : kKinds) EXPECT_EQ(typeFromCurve(sampleCurve(kind).get()), kind);
  EXPECT_EQ(VLT_GeomCurve::desc()->dxfName(), std::wstring(L"VLT_GEOM_CURVE"));
  EXPECT_EQ(VLT_GeomCurve::desc()->appName(), std::wstring(L"VLT_OE_LOADER_191"));
  EXPECT_EQ(VLT_GeomCurve::desc()->myParent(), AcDbCurve::desc());
  EXPECT_EQ(gTol().equalPoint(), 0.001);
  EXPECT_EQ(gTol().equalVector(), 0.001);
}

TEST_F(SegmentRecord, WrapsHandsOverAndRefuses) {
  VLT_GeomCurve segment;
  EXPECT_TRUE(segment.empty());
  EXPECT_EQ(segment.getCurveType(), CT_LAST);

  // An empty segment given: taken, and this one is empty too.
  segment.replaceCurve(sampleCurve(CT_LINE));
  EXPECT_TRUE(segment.replaceCurve(std::make_shared<VLT_GeomCurve>()));
  EXPECT_TRUE(segment.empty());
  EXPECT_EQ(segment.getCurveType(), CT_LAST);

  // A segment wrapping a spline hands its spline over.
  auto other = std::make_shared<VLT_GeomCurve>(sampleCurve(CT_SPLINE));
  const AcDbCurve* spline = other->getCurve();
  EXPECT_TRUE(segment.replaceCurve(other));
  EXPECT_EQ(segment.getCurveType(), CT_SPLINE);
  EXPECT_EQ(segment.getCurve(), spline);
  EXPECT_TRUE(other->empty());
  EXPECT_EQ(other->getCurveType(), CT_LAST);

  // Null and unsupported kinds change nothing.
  EXPECT_FALSE(segment.replaceCurve(nullptr));
  EXPECT_EQ(asserts.count("newCurve"), 1u);
  EXPECT_FALSE(segment.replaceCurve(std::make_shared<AcDbEllipse>()));
  EXPECT_EQ(asserts.count("ct != CT_LAST"), 1u);
  EXPECT_EQ(segment.getCurve(), spline);

  // The curve lives while anyone holds it.
  std::shared_ptr<AcDbCurve> released = segment.releaseCurve();
  EXPECT_EQ(released.get(), spline);
  EXPECT_TRUE(segment.empty());
  EXPECT_EQ(segment.getCurveType(), CT_LAST);

  EXPECT_TRUE(VLT_GeomCurve::create(nullptr)->empty());
  const auto made = VLT_GeomCurve::create(released);
  EXPECT_EQ(made->getCurve(), spline);

  // Assignment shares the curve.
  VLT_GeomCurve copy;
  copy = *made;
  EXPECT_EQ(copy.getCurve(), spline);
  EXPECT_EQ(copy.getCurveType(), CT_SPLINE);
}

TEST_F(SegmentRecord, EveryKindRoundTripsThroughTheBinaryRecord) {
  for (CurveType kind : kKinds) {
    const VLT_GeomCurve written(sampleCurve(kind));
    BinaryDwgFiler filer = dwgOf(written);
    VLT_GeomCurve read;
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk) << kind;
    EXPECT_TRUE(filer.atEnd()) << kind;
    EXPECT_TRUE(sameCurve(written, read)) << kind;
    EXPECT_NE(read.getCurve(), written.getCurve()) << "a new wrapped curve";
    // The arc is made anew from its fields; the others keep their own record.
    const Adesk::UInt16 colour = read.getCurve()->colorIndex();
    EXPECT_EQ(colour, kind == CT_ARC ? 256 : 10 + kind) << kind;
  }
  const VLT_GeomCurve emptySegment;
  BinaryDwgFiler filer = dwgOf(emptySegment);
  VLT_GeomCurve read(sampleCurve(CT_LINE));
  ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
  EXPECT_TRUE(read.empty());
  EXPECT_EQ(read.getCurveType(), CT_LAST);
  EXPECT_TRUE(asserts.empty());
}

// A hand-made record: the entity part of a segment, then the fields.
struct Record {
  BinaryDwgFiler filer;
  explicit Record(Adesk::Int32 version) {
    const VLT_GeomCurve base;
    base.AcDbEntity::dwgOutFields(&filer);
    filer.writeInt32(version);
  }
  void tail(Adesk::Int32 magic = VLT_GeomCurve::kMagic) {
    const char byte = 0;
    filer.writeBChunk(ads_binary{1, const_cast<char*>(&byte)});
    filer.writeInt32(magic);
  }
  BinaryDwgFiler forReading() { return BinaryDwgFiler(filer.data(), filer.references()); }
};

TEST_F(SegmentRecord, OlderRecordsReadWhatTheyHold) {
  {
    // Version 2 wraps a circle without its fields: the next read is the chunk.
    Record r(2);
    r.filer.writeInt16(CT_CIRCLE);
    r.filer.writeBoolean(Adesk::kTrue);
    AcDbCircle circle(AcGePoint3d(5, 0, 0), AcGeVector3d::kZAxis, 2.0);
    circle.dwgOutFields(&r.filer);
    r.tail();
    BinaryDwgFiler in = r.forReading();
    VLT_GeomCurve read;
    ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
    EXPECT_TRUE(in.atEnd());
    ASSERT_NE(AcDbCircle::cast(read.getCurve()), nullptr);
    EXPECT_DOUBLE_EQ(AcDbCircle::cast(read.getCurve())->radius(), 2.0);
  }
  {
    // Version 3 carries the circle's fields but no arc fields.
    Record r(3);
    r.filer.writeInt16(CT_ARC);
    r.filer.writeBoolean(Adesk::kTrue);
    AcDbArc arc(AcGePoint3d(0, 0, 0), 4.0, 0.0, 1.0);
    arc.setColorIndex(3);
    arc.dwgOutFields(&r.filer);
    r.tail();
    BinaryDwgFiler in = r.forReading();
    VLT_GeomCurve read;
    ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read.getCurve()->colorIndex(), 3);
  }
  {
    // A type without a curve stays as stored.
    Record r(4);
    r.filer.writeInt16(CT_ARC);
    r.filer.writeBoolean(Adesk::kFalse);
    r.tail();
    BinaryDwgFiler in = r.forReading();
    VLT_GeomCurve read;
    ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(read.getCurveType(), CT_ARC);
    EXPECT_TRUE(read.empty());
  }
  {
    // A wrong end word is reported and read all the same.
    Record r(4);
    r.filer.writeInt16(CT_LAST);
    r.filer.writeBoolean(Adesk::kFalse);
    r.tail(0);
    BinaryDwgFiler in = r.forReading();
    VLT_GeomCurve read;
    EXPECT_EQ(read.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(asserts.count("magicNo == kMagic"), 1u);
  }
}

// A line's fields after its record are what the line is read as, to the
// bit, whether they repeat its record or not: a sign of zero, a normal
// normalised once more, a value the line refuses (which leaves the record's).
TEST_F(SegmentRecord, ALinesFieldsAfterItsRecordAreWhatItHolds) {
  auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
  auto samePoint = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
    return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z);
  };
  auto sameVector = [&](const AcGeVector3d& a, const AcGeVector3d& b) {
    return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z);
  };
  // A normal as a line holds it (its record keeps it as it is) that
  // setting it once more moves, as setting normalises.
  // `raw` is what the record's line was given.
  AcGeVector3d raw, tilted;
  for (int i = 1; i < 100; ++i) {
    raw = AcGeVector3d(i, i + 2, 2 * i + 1);
    AcDbLine probe;
    probe.setNormal(raw);
    tilted = probe.normal();
    if (!sameVector(tilted.normal(), tilted)) break;
  }
  ASSERT_FALSE(sameVector(tilted.normal(), tilted)) << "a held normal that moves when set again";
  const AcGePoint3d s(1, 2, 3), e(4, 6, 3);
  const AcGeVector3d z = AcGeVector3d::kZAxis;
  const double nan = std::nan("");
  struct Case {
    const char* what;
    AcGePoint3d recordStart, recordEnd;
    AcGeVector3d recordNormal;  // as given to the record's line
    AcGePoint3d start, end;
    AcGeVector3d normal;
    AcGePoint3d wantStart, wantEnd;
    AcGeVector3d wantNormal;
  } cases[] = {
      {"the record repeated", s, e, z, s, e, z, s, e, z},
      {"another start", s, e, z, AcGePoint3d(0, 0, 0), e, z, AcGePoint3d(0, 0, 0), e, z},
      {"another end", s, e, z, s, AcGePoint3d(9, 9, 9), z, s, AcGePoint3d(9, 9, 9), z},
      {"a zero of the other sign", AcGePoint3d(0, 1, 2), e, z, AcGePoint3d(-0.0, 1, 2), e, z,
       AcGePoint3d(-0.0, 1, 2), e, z},
      {"a start the line refuses", s, e, z, AcGePoint3d(nan, 0, 0), e, z, s, e, z},
      {"the z axis after another normal", s, e, raw, s, e, z, s, e, z},
      {"another normal after the z axis", s, e, z, s, e, AcGeVector3d(0, 2, 0), s, e, AcGeVector3d(0, 1, 0)},
      {"a tilted normal repeated", s, e, raw, s, e, tilted, s, e, tilted.normal()},
      {"a normal the line refuses", s, e, raw, s, e, AcGeVector3d(0, 0, 0), s, e, tilted},
  };
  for (const Case& c : cases) {
    Record r(4);
    r.filer.writeInt16(CT_LINE);
    r.filer.writeBoolean(Adesk::kTrue);
    AcDbLine line(c.recordStart, c.recordEnd);
    line.setNormal(c.recordNormal);
    line.dwgOutFields(&r.filer);
    r.filer.writePoint3d(c.start);
    r.filer.writePoint3d(c.end);
    r.filer.writeVector3d(c.normal);
    r.tail();
    BinaryDwgFiler in = r.forReading();
    VLT_GeomCurve read;
    ASSERT_EQ(read.dwgInFields(&in), Acad::eOk) << c.what;
    EXPECT_TRUE(in.atEnd()) << c.what;
    const AcDbLine* held = AcDbLine::cast(read.getCurve());
    ASSERT_NE(held, nullptr) << c.what;
    EXPECT_TRUE(samePoint(held->startPoint(), c.wantStart)) << c.what;
    EXPECT_TRUE(samePoint(held->endPoint(), c.wantEnd)) << c.what;
    EXPECT_TRUE(sameVector(held->normal(), c.wantNormal)) << c.what;
  }
}

// A circle's fields after its record (version 3 on) and an arc's (version
// 4 on) are what the curve held takes, where they differ from its record;
// an arc before version 4 is its record.
TEST_F(SegmentRecord, ACirclesAndAnArcsFieldsAfterTheirRecordAreWhatTheyHold) {
  const AcGeVector3d z = AcGeVector3d::kZAxis;
  const AcGePoint3d recordCenter(5, 0, 0), center(1, 2, 0);
  struct Case {
    const char* what;
    Adesk::Int32 version;
    CurveType kind;
    bool fieldsAfter;
    AcGePoint3d wantCenter;
    double wantRadius, wantStart, wantEnd;
  } cases[] = {
      {"circle, version 4", 4, CT_CIRCLE, true, center, 3.0, 0.0, 0.0},
      {"circle, version 3", 3, CT_CIRCLE, true, center, 3.0, 0.0, 0.0},
      {"arc, version 4", 4, CT_ARC, true, center, 3.0, 0.5, 2.0},
      {"arc, version 3", 3, CT_ARC, false, recordCenter, 2.0, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    Record r(c.version);
    r.filer.writeInt16(c.kind);
    r.filer.writeBoolean(Adesk::kTrue);
    if (c.kind == CT_ARC) {
      AcDbArc(recordCenter, 2.0, 0.0, 1.0).dwgOutFields(&r.filer);
    } else {
      AcDbCircle(recordCenter, z, 2.0).dwgOutFields(&r.filer);
    }
    if (c.fieldsAfter) {
      r.filer.writePoint3d(center);
      r.filer.writeVector3d(z);
      r.filer.writeDouble(3.0);
      if (c.kind == CT_ARC) {
        r.filer.writeDouble(0.5);
        r.filer.writeDouble(2.0);
      }
    }
    r.tail();
    BinaryDwgFiler in = r.forReading();
    VLT_GeomCurve read;
    ASSERT_EQ(read.dwgInFields(&in), Acad::eOk) << c.what;
    EXPECT_TRUE(in.atEnd()) << c.what;
    EXPECT_EQ(read.getCurveType(), c.kind) << c.what;
    const AcDbCircle* circle = AcDbCircle::cast(read.getCurve());
    const AcDbArc* arc = AcDbArc::cast(read.getCurve());
    ASSERT_TRUE(c.kind == CT_ARC ? arc != nullptr : circle != nullptr) << c.what;
    const AcGePoint3d heldCenter = arc != nullptr ? arc->center() : circle->center();
    EXPECT_TRUE(heldCenter.isEqualTo(c.wantCenter)) << c.what;
    EXPECT_DOUBLE_EQ(arc != nullptr ? arc->radius() : circle->radius(), c.wantRadius) << c.what;
    if (arc != nullptr) {
      EXPECT_DOUBLE_EQ(arc->startAngle(), c.wantStart) << c.what;
      EXPECT_DOUBLE_EQ(arc->endAngle(), c.wantEnd) << c.what;
    }
  }
}

TEST_F(SegmentRecord, RecordsItCannotReadAreRefused) {
  struct Case {
    const char* what;
    Adesk::Int32 version;
    Adesk::Int16 type;
    bool hasCurve;
    const char* assertion;
  } cases[] = {
      {"newer version", 5, CT_LINE, true, nullptr},
      {"type above the kinds", 4, 7, false, "m_curveType <= CT_LAST"},
      {"negative type", 4, -1, false, nullptr},
      {"a curve of no kind", 4, CT_LAST, true, "m_curve != 0"},
  };
  for (const Case& c : cases) {
    asserts.clear();
    Record r(c.version);
    r.filer.writeInt16(c.type);
    r.filer.writeBoolean(c.hasCurve ? Adesk::kTrue : Adesk::kFalse);
    r.tail();
    BinaryDwgFiler in = r.forReading();
    VLT_GeomCurve read;
    EXPECT_EQ(read.dwgInFields(&in), Acad::eMakeMeProxy) << c.what;
    if (c.assertion != nullptr) {
      EXPECT_EQ(asserts.count(c.assertion), 1u) << c.what;
    }
    EXPECT_TRUE(read.empty()) << c.what;
  }
  // A record cut short answers the filer's failure.
  Record r(4);
  r.filer.writeInt16(CT_LINE);
  BinaryDwgFiler in = r.forReading();
  VLT_GeomCurve read;
  EXPECT_EQ(read.dwgInFields(&in), Acad::eInvalidInput);
}

TEST_F(SegmentRecord, EveryKindRoundTripsThroughDxf) {
  for (CurveType kind : kKinds) {
    const VLT_GeomCurve written(sampleCurve(kind));
    vlt::host::MemoryDxfFiler out;
    ASSERT_EQ(written.dxfOutFields(&out), Acad::eOk);
    vlt::host::MemoryDxfFiler in;
    in.setItems(out.items());
    VLT_GeomCurve read;
    ASSERT_EQ(read.dxfInFields(&in), Acad::eOk) << kind;
    EXPECT_TRUE(in.atEndOfObject()) << kind;
    EXPECT_TRUE(sameCurve(written, read)) << kind;
    EXPECT_EQ(read.getCurve()->colorIndex(), kind == CT_ARC ? 256 : 10 + kind) << kind;
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(SegmentRecord, DxfWithoutTheFormReadsAsAnEmptySegment) {
  // What the entity part alone gives (a writer without the segment's groups).
  const VLT_GeomCurve base;
  vlt::host::MemoryDxfFiler out;
  ASSERT_EQ(base.AcDbEntity::dxfOutFields(&out), Acad::eOk);
  vlt::host::MemoryDxfFiler in;
  in.setItems(out.items());
  VLT_GeomCurve read(sampleCurve(CT_LINE));
  EXPECT_EQ(read.dxfInFields(&in), Acad::eOk);
  EXPECT_TRUE(read.empty());
  EXPECT_EQ(read.getCurveType(), CT_LAST);

  // A newer version, and a chunk count the groups do not fill, are refused.
  const VLT_GeomCurve line(sampleCurve(CT_LINE));
  vlt::host::MemoryDxfFiler full;
  ASSERT_EQ(line.dxfOutFields(&full), Acad::eOk);
  std::vector<vlt::host::DxfItem> items = full.items();
  for (auto& item : items) {
    if (item.code == 90) {
      item.integer = 5;
      break;
    }
  }
  vlt::host::MemoryDxfFiler newer;
  newer.setItems(items);
  VLT_GeomCurve fromNewer;
  EXPECT_EQ(fromNewer.dxfInFields(&newer), Acad::eMakeMeProxy);

  items = full.items();
  for (auto& item : items) {
    if (item.code == 92) {
      item.integer = 1 << 30;
      break;
    }
  }
  vlt::host::MemoryDxfFiler overlong;
  overlong.setItems(items);
  VLT_GeomCurve fromOverlong;
  EXPECT_NE(fromOverlong.dxfInFields(&overlong), Acad::eOk);
}

// A radius or coordinate that is no number or infinite is refused at
// reading (its DXF would not read back once written).
TEST_F(SegmentRecord, DxfValuesThatAreNotFiniteAreRefused) {
  const struct {
    CurveType kind;
    int code;
    int coordinate;
    double value;
  } cases[] = {{CT_CIRCLE, 40, 0, std::nan("")}, {CT_ARC, 40, 0, HUGE_VAL}, {CT_LINE, 10, 2, std::nan("")},
               {CT_LINE, 11, 0, -HUGE_VAL}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << ", group " << c.code);
    const VLT_GeomCurve written(sampleCurve(c.kind));
    vlt::host::MemoryDxfFiler out;
    ASSERT_EQ(written.dxfOutFields(&out), Acad::eOk);
    std::vector<vlt::host::DxfItem> items = out.items();
    // The segment's own group, after those of the curve's record.
    const auto last = std::find_if(items.rbegin(), items.rend(), [&](const vlt::host::DxfItem& i) { return i.code == c.code; });
    ASSERT_NE(last, items.rend());
    last->real[c.coordinate] = c.value;
    vlt::host::MemoryDxfFiler in;
    in.setItems(items);
    VLT_GeomCurve read;
    EXPECT_NE(read.dxfInFields(&in), Acad::eOk);
  }
}

class SegmentDrawing : public GeometryTest {};

TEST_F(SegmentDrawing, EveryKindGoesThroughEveryFilingPath) {
  for (CurveType kind : {CT_LINE, CT_SPLINE, CT_ARC, CT_CIRCLE, CT_POLYLINE, CT_LAST}) {
    SCOPED_TRACE(kind);
    vlt::kit::testing::ObjectCase<VLT_GeomCurve> c;
    c.make = [kind] { return new VLT_GeomCurve(sampleCurve(kind)); };
    c.expectEqual = [](const VLT_GeomCurve& want, const VLT_GeomCurve& got) { EXPECT_TRUE(sameCurve(want, got)); };
    c.change = [](VLT_GeomCurve& seg) { seg.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 1))); };
    c.ezdxfChecks = "assert len(doc.modelspace().query('VLT_GEOM_CURVE')) == 1\n";
    vlt::kit::testing::expectRoundTrips(c);
  }
}

TEST_F(SegmentDrawing, TheWrappedCurvesReferencesJoinTheDrawingRead) {
  append(new VLT_GeomCurve(sampleCurve(CT_LINE)));
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "binary");
    std::unique_ptr<AcDbDatabase> back =
        dxf ? vlt::kit::testing::dxfOutAndIn(*db) : vlt::kit::testing::saveAndReopen(*db);
    ASSERT_TRUE(back);
    int segments = 0;
    back->forEachObjectId([&](const AcDbObjectId& id) {
      VLT_GeomCurve* seg = nullptr;
      if (acdbOpenObject(seg, id, AcDb::kForRead) != Acad::eOk) return;
      ++segments;
      EXPECT_EQ(seg->getCurve()->layerId().database(), back.get());
      EXPECT_EQ(seg->getCurve()->layerId(), back->layerZero());
      seg->close();
    });
    EXPECT_EQ(segments, 1);
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(SegmentDrawing, NewerRecordsStayProxiesAndAreWrittenBackUnchanged) {
  append(new VLT_GeomCurve());
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(vlt::host::writeDrawing(*db, bytes).ok());
  // The empty segment's record ends: version, type, has-curve, the chunk
  // (length and one byte), the end word; in the drawing's compact encoding
  // a byte each, the end word five. Make its version 5 (4 and 5 are the
  // numbers 8 and 10 there).
  BinaryDwgFiler end;
  end.setEncoding(vlt::host::FilerEncoding::kCompact);
  end.writeInt32(0x73A6F7A1);
  const std::vector<std::uint8_t> magic = end.data();
  auto at = std::search(bytes.begin(), bytes.end(), magic.begin(), magic.end());
  ASSERT_NE(at, bytes.end());
  auto version = at - 5;
  ASSERT_EQ(*version, 8);
  *version = 10;
  const std::uint32_t crc = vlt::host::crc32(std::span(bytes.data(), bytes.size() - 4));
  std::memcpy(bytes.data() + bytes.size() - 4, &crc, 4);

  AcDbDatabase back(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(back, bytes).ok()) << vlt::host::lastDrawingFileResult().message;
  int proxies = 0;
  back.forEachObjectId([&](const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return;
    if (AcDbProxyEntity::cast(object) != nullptr) {
      ++proxies;
      EXPECT_EQ(std::wstring(AcDbProxyEntity::cast(object)->originalClassName()), L"VLT_GeomCurve");
    }
    object->close();
  });
  EXPECT_EQ(proxies, 1);
  std::vector<std::uint8_t> again;
  ASSERT_TRUE(vlt::host::writeDrawing(back, again).ok());
  auto kept = std::search(again.begin(), again.end(), magic.begin(), magic.end());
  ASSERT_NE(kept, again.end());
  EXPECT_EQ(*(kept - 5), 10) << "the newer record is written back as it came";
}

}  // namespace
}  // namespace vlt::geom::test
