// The segmented curve's record: the current version through every filing
// path of a drawing (ezdxf audits the DXF), older versions, legacy entries,
// a wrong end word, newer and corrupt records, the count's bounds, DXF
// without the form, the hand-over to a replacing curve and geometry copies.
#include "db/binarydwgfiler.h"
#include "db/dbproxy.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "segmented_fixture.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <functional>
#include <memory>

namespace vlt::geom::test {
namespace {

using vlt::host::BinaryDwgFiler;

// Lines and an arc: (0,0)->(2,0), the quarter arc to (3,1), (3,1)->(3,3).
VLT_SegmentedCurve* sample(VLT_SegmentedCurve* curve = new VLT_SegmentedCurve()) {
  EXPECT_TRUE(curve->appendSegment(lineSeg(P(0, 0), P(2, 0))));
  EXPECT_TRUE(curve->appendSegment(arcSeg(P(2, 1), 1.0, -kPi / 2, 0.0)));
  EXPECT_TRUE(curve->appendSegment(lineSeg(P(3, 1), P(3, 3))));
  return curve;
}

void expectSameGeometry(const VLT_SegmentedCurve& want, const VLT_SegmentedCurve& got) {
  ASSERT_EQ(got.getSegmentCount(), want.getSegmentCount());
  for (unsigned i = 0; i < want.getSegmentCount(); ++i) {
    EXPECT_EQ(got.getSegmentTypeAt(i), want.getSegmentTypeAt(i));
    EXPECT_TRUE(near(got.getSegmentAt(i)->startPoint(), want.getSegmentAt(i)->startPoint()));
    EXPECT_TRUE(near(got.getSegmentAt(i)->endPoint(), want.getSegmentAt(i)->endPoint()));
  }
}

// A record written field by field: version, the segments, legacy entries,
// the version-3 fields when asked for, the end word.
BinaryDwgFiler handWritten(Adesk::Int32 version, const VLT_SegmentedCurve& segments, Adesk::UInt16 legacy,
                           bool showGrips, Adesk::Int32 marker, Adesk::Int32 magic = VLT_SegmentedCurve::kMagic) {
  BinaryDwgFiler f;
  VLT_SegmentedCurve blank;
  EXPECT_EQ(blank.AcDbCurve::dwgOutFields(&f), Acad::eOk);
  f.writeInt32(version);
  f.writeInt16(static_cast<Adesk::Int16>(segments.getSegmentCount()));
  for (unsigned i = 0; i < segments.getSegmentCount(); ++i) segments.getSegmentAt(i)->dwgOutFields(&f);
  f.writeUInt16(legacy);
  for (Adesk::UInt16 i = 0; i < legacy; ++i) {
    const unsigned char bytes[4] = {1, 2, 3, 4};
    f.writeBytes(bytes, 4);
    f.writeInt32(77);
  }
  if (version >= 3) {
    f.writeBool(showGrips);
    unsigned char bytes[8] = {};
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(static_cast<std::uint32_t>(marker) >> (8 * i));
    f.writeBytes(bytes, 8);
  }
  const unsigned char reserved = 0;
  f.writeBChunk(ads_binary{1, reinterpret_cast<char*>(const_cast<unsigned char*>(&reserved))});
  f.writeInt32(magic);
  return BinaryDwgFiler(f.data(), f.references());
}


TEST_F(SegmentedTest, EveryFilingPathOfADrawing) {
  vlt::kit::testing::ObjectCase<HookedCurve> c;
  c.make = [] {
    auto* curve = new HookedCurve();
    sample(curve);
    curve->setFirstSegmentGsMarker(40);
    curve->setSegmentedCurveGripPointsEnabled(false);
    return curve;
  };
  c.expectEqual = [](const HookedCurve& want, const HookedCurve& got) {
    expectSameGeometry(want, got);
    EXPECT_EQ(got.getFirstSegmentGsMarker(), 40);
  };
  c.change = [](HookedCurve& curve) { curve.getSegmentAtForWrite(2)->setEndPoint(P(3, 9)); };
  c.ezdxfChecks = "assert len(doc.modelspace().query('VLT_TEST_HOOKED_CURVE')) == 1\n";
  vlt::kit::testing::expectRoundTrips(c);

  vlt::kit::testing::ObjectCase<VLT_SegmentedCurve> plain;
  plain.make = [] { return sample(); };
  plain.expectEqual = expectSameGeometry;
  plain.change = [](VLT_SegmentedCurve& curve) { curve.removeSegmentAt(0); };
  plain.ezdxfChecks = "assert len(doc.modelspace().query('VLT_GEOM_SEGMENTEDCURVE')) == 1\n";
  vlt::kit::testing::expectRoundTrips(plain);
}

TEST_F(SegmentedTest, OlderRecordsAndLegacyEntries) {
  std::unique_ptr<VLT_SegmentedCurve> segments(sample());
  struct Case {
    Adesk::Int32 version;
    Adesk::UInt16 legacy;
    bool showGrips;
    int marker;
  } cases[] = {{1, 0, true, 0}, {2, 2, true, 0}, {3, 3, false, 12}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.version);
    BinaryDwgFiler f = handWritten(k.version, *segments, k.legacy, false, 12);
    HookedCurve back;
    back.setSegmentedCurveGripPointsEnabled(false);
    back.setFirstSegmentGsMarker(5);
    ASSERT_EQ(back.dwgInFields(&f), Acad::eOk);
    expectSameGeometry(*segments, back);
    EXPECT_EQ(back.getFirstSegmentGsMarker(), k.marker);
    EXPECT_TRUE(f.atEnd()) << "read completely";
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(SegmentedTest, RecordsItCannotTake) {
  std::unique_ptr<VLT_SegmentedCurve> segments(sample());
  // A wrong end word is reported and the curve still read.
  BinaryDwgFiler wrongEnd = handWritten(3, *segments, 0, true, 0, 0x12345678);
  VLT_SegmentedCurve back;
  EXPECT_EQ(back.dwgInFields(&wrongEnd), Acad::eOk);
  EXPECT_EQ(back.getSegmentCount(), 3u);
  EXPECT_EQ(asserts.count("magicNo == kMagic"), 1u);
  // A newer record leaves the segments as they were.
  BinaryDwgFiler newer = handWritten(4, *segments, 0, true, 0);
  VLT_SegmentedCurve kept;
  addLines(kept, {P(7, 7), P(8, 8)});
  EXPECT_EQ(kept.dwgInFields(&newer), Acad::eMakeMeProxy);
  EXPECT_EQ(kept.startPoint(), P(7, 7));
  // A negative count is a corrupt record.
  BinaryDwgFiler f;
  VLT_SegmentedCurve blank;
  blank.AcDbCurve::dwgOutFields(&f);
  f.writeInt32(3);
  f.writeInt16(-2);
  BinaryDwgFiler negative(f.data(), f.references());
  EXPECT_EQ(VLT_SegmentedCurve().dwgInFields(&negative), Acad::eInvalidInput);
  // A record cut short fails with the filer's status.
  std::vector<std::uint8_t> bytes = handWritten(3, *segments, 0, true, 0).data();
  bytes.resize(bytes.size() / 2);
  BinaryDwgFiler cut(bytes, {});
  VLT_SegmentedCurve partial;
  EXPECT_NE(partial.dwgInFields(&cut), Acad::eOk);
  EXPECT_LT(partial.getSegmentCount(), 3u);
}

TEST_F(SegmentedTest, MoreSegmentsThanTheCountHoldsAreNotWritten) {
  VLT_SegmentedCurve curve;
  for (unsigned i = 0; i <= VLT_SegmentedCurve::kMaxSegments; ++i) {
    // Allowed closed: the closed test of every append would make this slow.
    ASSERT_TRUE(curve.appendSegment(lineSeg(P(i, 0), P(i + 1, 0)), VLT_SegmentedCurve::AF_ALLOW_CLOSED));
  }
  BinaryDwgFiler out;
  EXPECT_EQ(curve.dwgOutFields(&out), Acad::eInvalidInput);
  vlt::host::MemoryDxfFiler dxf;
  EXPECT_EQ(curve.dxfOutFields(&dxf), Acad::eInvalidInput);
  curve.removeSegmentAt(0);
  BinaryDwgFiler fits;
  EXPECT_EQ(curve.dwgOutFields(&fits), Acad::eOk);
}

TEST_F(SegmentedTest, DxfWithoutTheFormReadsAsAnEmptyCurve) {
  vlt::host::MemoryDxfFiler out;
  VLT_SegmentedCurve blank;
  ASSERT_EQ(blank.AcDbCurve::dxfOutFields(&out), Acad::eOk);
  vlt::host::MemoryDxfFiler in;
  in.setItems(out.items());
  VLT_SegmentedCurve back;
  addLines(back, {P(0, 0), P(1, 0)});
  EXPECT_EQ(back.dxfInFields(&in), Acad::eOk);
  EXPECT_TRUE(back.empty());
}

TEST_F(SegmentedTest, AHandOverKeepsTheReplacingCurvesGeometry) {
  auto* old = new HookedCurve();
  sample(old);
  old->setFirstSegmentGsMarker(21);
  old->setSegmentedCurveGripPointsEnabled(false);
  const AcDbObjectId id = append(old);
  HookedCurve* source = nullptr;
  ASSERT_EQ(acdbOpenObject(source, id, AcDb::kForWrite), Acad::eOk);
  auto* replacement = new HookedCurve();
  addLines(*replacement, {P(5, 5), P(6, 5)});
  ASSERT_EQ(source->handOverTo(replacement), Acad::eOk);
  EXPECT_EQ(replacement->getFirstSegmentGsMarker(), 21);
  ASSERT_EQ(replacement->getSegmentCount(), 1u);
  EXPECT_EQ(replacement->startPoint(), P(5, 5));
  replacement->close();
  delete source;
}

TEST_F(SegmentedTest, GeometryCopiesReplaceTheSegments) {
  std::unique_ptr<VLT_SegmentedCurve> source(sample());
  HookedCurve target;
  addLines(target, {P(9, 9), P(9, 10)});
  source->copyGeometryTo(target);
  expectSameGeometry(*source, target);
  EXPECT_NE(target.getSegmentAt(0), source->getSegmentAt(0)) << "copies, not shares";
  EXPECT_EQ(target.calls["onClear"], 1);
  EXPECT_EQ(target.calls["onGeometryCopied"], 1);
  EXPECT_EQ(target.calls["onGeometryChanged"], 4) << "the clearing and each append";
}

// A segment is part of its curve's record and owned by nothing: an owner its
// part of a damaged file names is not taken (it would point at some other
// object of the drawing, and be written back so).
TEST_F(SegmentedTest, SegmentsReadOwnedByNothing) {
  const AcDbObjectId other = append(sample());
  std::unique_ptr<VLT_SegmentedCurve> source(sample());
  source->getSegmentAtForWrite(1)->setOwnerId(other);

  BinaryDwgFiler dwg;
  ASSERT_EQ(source->dwgOutFields(&dwg), Acad::eOk);
  BinaryDwgFiler dwgIn(dwg.data(), dwg.references());
  VLT_SegmentedCurve fromDwg;
  ASSERT_EQ(fromDwg.dwgInFields(&dwgIn), Acad::eOk);

  vlt::host::MemoryDxfFiler dxf;
  ASSERT_EQ(source->dxfOutFields(&dxf), Acad::eOk);
  vlt::host::MemoryDxfFiler dxfIn;
  dxfIn.setItems(dxf.items());
  VLT_SegmentedCurve fromDxf;
  ASSERT_EQ(fromDxf.dxfInFields(&dxfIn), Acad::eOk);

  for (const VLT_SegmentedCurve* back : {&fromDwg, &fromDxf}) {
    ASSERT_EQ(back->getSegmentCount(), 3u);
    for (unsigned i = 0; i < 3; ++i) EXPECT_TRUE(back->getSegmentAt(i)->ownerId().isNull()) << "segment " << i;
  }
}

}  // namespace
}  // namespace vlt::geom::test
