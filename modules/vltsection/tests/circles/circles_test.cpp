// The section circle and the circular reinforcement: the circle record of
// both kinds, the constructors, the centre and radius without a circle,
// their records through every filing path (the element type and the index
// not filed), a differing test value, malformed records and the materials
// of shaded displays.
#include <cstring>

#include "db/dbents.h"
#include "display/display.h"
#include "fixture.h"
#include "sectioneditor.h"
#include "vltmodulekit/record.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltsection/circularreinforcement.h"
#include "vltsection/sectioncircle.h"

namespace vlt::ck::test::circles_test {
namespace {

using P = AcGePoint3d;
using vlt::display::Display;

// Copies the four bytes at `at`, as the offset need not be aligned for a direct read, and takes
// them in the machine's byte order. The caller must know that at + 4 stays within the record; the
// tests assert the size of 36 first.
std::int32_t wordAt(const vlt::Blob& b, std::size_t at) {
  std::int32_t w = 0;
  std::memcpy(&w, b.data() + at, sizeof w);
  return w;
}
float floatAt(const vlt::Blob& b, std::size_t at) {
  float f = 0;
  std::memcpy(&f, b.data() + at, sizeof f);
  return f;
}

// Byte i holds i * 3 + 2 modulo 256: 2, 5, 8 and so on. Neighbours differ, so a shifted or dropped
// byte shows; the pattern repeats after 256 bytes.
vlt::Blob someRecord(std::uint32_t size) {
  vlt::Blob b(size);
  for (std::uint32_t i = 0; i < size; ++i) b.data()[i] = static_cast<std::uint8_t>(i * 3 + 2);
  return b;
}

// Makes a circle of radius 0.5 about (2, 3) with birth stage 4 and death stage 7, on which later
// expectations rest. The caller owns it until it is added to the drawing.
template <class T>
T* filled(std::uint32_t size) {
  vlt::Blob record = someRecord(size);
  return new T(record, P(2, 3, 0), AcGeVector3d::kZAxis, 0.5, 4, 7);
}

// The element type and the index are left out of the comparison, because the file does not keep
// them.
void expectCirclesEqual(const vlt::ck::SectionCircleElement& want, const vlt::ck::SectionCircleElement& got) {
  const vlt::Blob a = want.getBlob(), b = got.getBlob();
  ASSERT_EQ(a.size(), b.size());
  // An empty record may have no buffer, and memcmp must not be given a null pointer even for a
  // length of 0.
  if (a.size() != 0) {
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size()), 0);
  }
  EXPECT_EQ(got.center(), want.center());
  EXPECT_EQ(got.radius(), want.radius());
  EXPECT_EQ(got.getConstructionStageBirth(), want.getConstructionStageBirth());
  EXPECT_EQ(got.getConstructionStageDeath(), want.getConstructionStageDeath());
}

class CircleTest : public SectionTest {
 protected:
  // A record of a circle element: the curve's record, a record of 8 bytes,
  // the stages and `test`.
  template <class T>
  std::unique_ptr<BinaryDwgFiler> record(Adesk::Int32 test, std::uint32_t size = 8) {
    std::unique_ptr<T> plain(filled<T>(0));
    return recordOf(db, [&](BinaryDwgFiler& out) {
      // The qualified call writes the base class's fields alone, without those of T, which follow
      // by hand.
      plain->VLT_GeomCurve::dwgOutFields(&out);
      // The stated size may differ from the 8 bytes that follow, which lets a test claim more data
      // than there is.
      out.writeUInt32(size);
      const vlt::Blob b = someRecord(8);
      out.writeBytes(b.data(), 8);
      out.writeInt32(11);
      out.writeInt32(12);
      out.writeInt32(test);
    });
  }
};

// The kind is matched to the letter: "KreisQuerschnitt" gives the flag 1 and the radius 0.5, while
// the opening's kind and even the same word in lower case give 0 and -0.5.
TEST_F(CircleTest, TheCircleRecordOfBothKinds) {
  struct Case {
    const wchar_t* kind;
    std::int32_t full;
    float radius;
  };
  for (const Case& c : {Case{L"KreisQuerschnitt", 1, 0.5f}, Case{L"KreisAussparung", 0, -0.5f},
                        Case{L"kreisquerschnitt", 0, -0.5f}}) {
    SCOPED_TRACE(vlt::host::wideToUtf8(c.kind));
    std::unique_ptr<VLT_CKsectionCircle> circle(filled<VLT_CKsectionCircle>(4));
    std::unique_ptr<VLT_CKcircularReinforcement> layer(filled<VLT_CKcircularReinforcement>(4));
    circle->addBlob(c.kind);
    layer->addBlob(c.kind);
    // Nine words of 4 bytes make 36, replacing the 4-byte record given at construction. The centre
    // (2, 3) is stored negated, and the exact float comparisons hold because 2, 3 and 0.5 have
    // exact binary forms.
    for (const vlt::Blob& b : {circle->getBlob(), layer->getBlob()}) {
      ASSERT_EQ(b.size(), 36u);
      EXPECT_EQ(wordAt(b, 0), 102);
      EXPECT_EQ(wordAt(b, 4), 1);
      EXPECT_EQ(wordAt(b, 8), c.full);
      EXPECT_EQ(wordAt(b, 12), 0);
      EXPECT_EQ(floatAt(b, 16), -2.0f);
      EXPECT_EQ(floatAt(b, 20), -3.0f);
      EXPECT_EQ(floatAt(b, 24), c.radius);
      EXPECT_EQ(wordAt(b, 28), 0);
      EXPECT_EQ(wordAt(b, 32), 0);
    }
  }
}

TEST_F(CircleTest, WithoutACircleTheCentreTheRadiusAndTheRecordAreReported) {
  VLT_CKcircularReinforcement empty;
  vlt::Blob record = someRecord(5);
  empty.setBlob(record);
  // Clears what setBlob may have reported, so that the count of 3 stands for centre, radius and
  // addBlob alone.
  asserts.clear();
  EXPECT_EQ(empty.center(), P::kOrigin);
  EXPECT_EQ(empty.radius(), 0.0);
  empty.addBlob(L"KreisQuerschnitt");
  EXPECT_EQ(empty.getBlob().size(), 5u) << "unchanged";
  EXPECT_EQ(asserts.count(), 3u);
}

TEST_F(CircleTest, ASectionCircleFromACircleTakesItsGeometryAndItsRecord) {
  const AcDbObjectId source = add(new AcDbCircle(P(2, 3, 0), AcGeVector3d::kZAxis, 0.5));
  const VLT_CKsectionCircle circle(source, L"KreisQuerschnitt");
  EXPECT_EQ(circle.center(), P(2, 3, 0));
  EXPECT_EQ(circle.radius(), 0.5);
  EXPECT_EQ(circle.getElemType(), CString()) << "the kind reaches only the record";
  ASSERT_EQ(circle.getBlob().size(), 36u);
  EXPECT_EQ(wordAt(circle.getBlob(), 8), 1);

  // A constructor returns no status, so an object of the wrong type and an id that opens nothing
  // show in the same way: a report and an empty curve.
  const AcDbObjectId line = add(new AcDbLine(P(0, 0, 0), P(1, 0, 0)));
  asserts.clear();
  const VLT_CKsectionCircle none(line, L"KreisQuerschnitt");
  EXPECT_TRUE(none.empty()) << "no curve";
  EXPECT_EQ(none.getBlob().size(), 0u);
  EXPECT_FALSE(asserts.empty());
  asserts.clear();
  const VLT_CKsectionCircle unopened(AcDbObjectId(), L"KreisQuerschnitt");
  EXPECT_TRUE(unopened.empty());
  EXPECT_FALSE(asserts.empty());
}

TEST_F(CircleTest, BothGoThroughEveryFilingPath) {
  // An empty record, the size addBlob makes, and one longer than a single byte could count.
  for (std::uint32_t size : {0u, 36u, 300u}) {
    SCOPED_TRACE(size);
    vlt::kit::testing::ObjectCase<VLT_CKsectionCircle> c;
    c.make = [size] { return filled<VLT_CKsectionCircle>(size); };
    c.expectEqual = [](const VLT_CKsectionCircle& want, const VLT_CKsectionCircle& got) {
      expectCirclesEqual(want, got);
    };
    c.change = [](VLT_CKsectionCircle& s) { s.setConstructionStageBirth(1); };
    vlt::kit::testing::expectRoundTrips(c);

    vlt::kit::testing::ObjectCase<VLT_CKcircularReinforcement> r;
    r.make = [size] { return filled<VLT_CKcircularReinforcement>(size); };
    r.expectEqual = [](const VLT_CKcircularReinforcement& want, const VLT_CKcircularReinforcement& got) {
      expectCirclesEqual(want, got);
    };
    r.change = [](VLT_CKcircularReinforcement& s) { s.setConstructionStageDeath(1); };
    vlt::kit::testing::expectRoundTrips(r);
  }
}

TEST_F(CircleTest, TheElementTypeAndTheIndexAreNotFiled) {
  auto* circle = filled<VLT_CKsectionCircle>(36);
  // Both values are set away from their defaults, so an empty type and an index of 0 after reading
  // show that the file dropped them.
  circle->setElemType(L"KreisAussparung");
  auto* layer = filled<VLT_CKcircularReinforcement>(36);
  layer->setSubElemIndex(6);
  const AcDbObjectId c = add(circle);
  const AcDbObjectId l = add(layer);
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    auto back = reopened(format);
    EXPECT_EQ(open<VLT_CKsectionCircle>(idIn(*back, c))->getElemType(), CString());
    EXPECT_EQ(open<VLT_CKcircularReinforcement>(idIn(*back, l))->getSubElemIndex(), 0);
  }
}

TEST_F(CircleTest, TheRecordHoldsItsFieldsInOrderAndComparesItsTestValue) {
  std::unique_ptr<VLT_CKsectionCircle> circle(filled<VLT_CKsectionCircle>(8));
  // The record built by hand fixes the layout: curve, size, bytes, birth, death, closing number. A
  // change in the writing order fails the byte comparison here, before it makes stored drawings
  // unreadable.
  auto expected = recordOf(db, [&](BinaryDwgFiler& out) {
    circle->VLT_GeomCurve::dwgOutFields(&out);
    out.writeUInt32(8);
    const vlt::Blob b = someRecord(8);
    out.writeBytes(b.data(), 8);
    out.writeInt32(4);
    out.writeInt32(7);
    out.writeInt32(123456789);
  });
  EXPECT_EQ(dwgOf(*circle)->data(), expected->data());

  VLT_CKcircularReinforcement layer;
  ASSERT_EQ(layer.dwgInFields(record<VLT_CKcircularReinforcement>(123456789).get()), Acad::eOk);
  EXPECT_EQ(layer.getConstructionStageBirth(), 11);
  EXPECT_EQ(layer.getBlob().size(), 8u);
  EXPECT_EQ(layer.radius(), 0.5);
  asserts.clear();
  VLT_CKsectionCircle other;
  // A closing number other than 123456789 asks for a proxy and is reported.
  EXPECT_EQ(other.dwgInFields(record<VLT_CKsectionCircle>(5).get()), Acad::eMakeMeProxy);
  EXPECT_FALSE(asserts.empty());
  // The size claims 2147483647 bytes where 8 follow; the read has to fail, with the exact status
  // left open.
  VLT_CKsectionCircle beyond;
  EXPECT_NE(beyond.dwgInFields(record<VLT_CKsectionCircle>(123456789, 0x7FFFFFFF).get()), Acad::eOk);

  const std::vector<std::uint8_t> bytes = expected->data();
  // The cuts are 30 down to 3 bytes short, so none is the whole record.
  for (std::size_t cut = bytes.size() - 30; cut < bytes.size(); cut += 3) {
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    BinaryDwgFiler in(part, expected->references(), AcDb::kFileFiler, db);
    VLT_CKsectionCircle c;
    EXPECT_NE(c.dwgInFields(&in), Acad::eOk) << cut;
  }
}

TEST_F(CircleTest, ARecordItCannotReadStaysAProxyWrittenBackUnchanged) {
  for (AcDbObject* object : std::initializer_list<AcDbObject*>{filled<VLT_CKsectionCircle>(8),
                                                               filled<VLT_CKcircularReinforcement>(8)}) {
    SCOPED_TRACE(object->isA()->name());
    vlt::kit::testing::expectNewerRecordStaysAProxy(object, [](AcDbObject& o, AcDbDwgFiler& out) {
      // Writes the curve's fields alone; behind them come an empty record, two stages and the
      // closing 42 that gets the record refused.
      static_cast<vlt::geom::VLT_GeomCurve&>(o).VLT_GeomCurve::dwgOutFields(&out);
      out.writeUInt32(0);
      out.writeInt32(0);
      out.writeInt32(0);
      out.writeInt32(42);
    });
  }
}

TEST_F(CircleTest, MalformedDxfRecordsFail) {
  std::unique_ptr<VLT_CKcircularReinforcement> source(filled<VLT_CKcircularReinforcement>(36));
  const std::vector<DxfItem> items = dxfOf(*source);
  {
    // The unchanged items have to read first; without that the failures below would prove nothing
    // about the changes.
    VLT_CKcircularReinforcement l;
    EXPECT_EQ(l.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
    expectCirclesEqual(*source, l);
  }
  std::vector<DxfItem> changed = items;
  // Each item of code 90 becomes 1000000, far more than the 36 bytes the source's record holds.
  for (DxfItem& item : changed)
    if (item.code == 90) item.integer = 1000000;
  VLT_CKcircularReinforcement big;
  EXPECT_NE(big.dxfInFields(dxfReading(changed, db).get()), Acad::eOk);
  for (std::size_t keep = items.size() - 4; keep < items.size(); ++keep) {
    const std::vector<DxfItem> cut(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(keep));
    VLT_CKcircularReinforcement l;
    EXPECT_NE(l.dxfInFields(dxfReading(cut, db).get()), Acad::eOk) << keep;
  }
}

TEST_F(CircleTest, TheListingNamesTheFields) {
  std::unique_ptr<VLT_CKsectionCircle> circle(filled<VLT_CKsectionCircle>(36));
  std::wstring lines;
  // The wanted lines are searched for, not compared in order, so further fields may join the list.
  for (const auto& f : vlt::kit::recordOf<VLT_CKsectionCircle>().list(*circle)) lines += f.name + L": " + f.value + L"\n";
  for (const wchar_t* wanted :
       {L"record: 36 bytes", L"construction stage of birth: 4", L"construction stage of death: 7"}) {
    EXPECT_NE(lines.find(wanted), std::wstring::npos) << vlt::host::wideToUtf8(lines);
  }
}

TEST_F(CircleTest, ShadedDisplaysFillTheCircleWithItsMaterial) {
  const std::vector<AcDbObjectId> materials = addMaterials(*db, {L"Global", L"Veltrane_StructuralArea"});
  auto* opening = filled<VLT_CKsectionCircle>(0);
  opening->setElemType(L"KreisAussparung");
  auto* solid = filled<VLT_CKsectionCircle>(0);
  auto* layer = filled<VLT_CKcircularReinforcement>(0);
  const AcDbObjectId ids[] = {add(opening), add(solid), add(layer)};
  // An opening and the reinforcement take Global; a circle without the opening's type takes the
  // structural area's material.
  const AcDbObjectId wanted[] = {materials[0], materials[1], materials[0]};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The two shading types set a material, and the standard display leaves the id null. A new
    // display for each type keeps the primitives of the runs apart.
    for (int regen : {kAcGiHideOrShadeCommand, kAcGiRenderCommand, kAcGiStandardDisplay}) {
      Display d(db);
      d.setRegenType(regen);
      auto object = open<vlt::geom::VLT_GeomCurve>(ids[i]);
      EXPECT_FALSE(object->worldDraw(&d.worldDraw()));
      ASSERT_FALSE(d.scene().primitives().empty());
      for (const auto& p : d.scene().primitives())
        EXPECT_EQ(p.traits.materialId, regen == kAcGiStandardDisplay ? AcDbObjectId() : wanted[i]);
    }
  }
  // Read back, a section circle has no type: the solid material.
  auto back = reopened();
  Display d(back.get());
  d.setRegenType(kAcGiRenderCommand);
  open<VLT_CKsectionCircle>(idIn(*back, ids[0]))->worldDraw(&d.worldDraw());
  ASSERT_FALSE(d.scene().primitives().empty());
  EXPECT_EQ(d.scene().primitives().front().traits.materialId, idIn(*back, materials[1]));
}

}  // namespace
}  // namespace vlt::ck::test::circles_test
