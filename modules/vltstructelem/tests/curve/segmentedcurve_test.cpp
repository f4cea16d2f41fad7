// The structural segmented curve's record: every filing path, a newer
// record refused after the segments, a wrong end word reported, and the
// one-byte rule of the reserved chunk.
#include "fixture.h"

#include "db/dbents.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructelem/besegmentedcurve.h"

namespace vlt::be::test {
namespace {

// Two joined segments of lengths 4 and 3, 7 in all, ending at (4,3,0). The two ends differ, so a
// reversed curve can be told from the original. The caller owns the result.
VLT_BESegmentedCurve* twoSegments() {
  auto* c = new VLT_BESegmentedCurve();
  c->appendSegment(vlt::geom::VLT_SegmentedCurve::createSegment(
      std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0))));
  c->appendSegment(vlt::geom::VLT_SegmentedCurve::createSegment(
      std::make_shared<AcDbLine>(AcGePoint3d(4, 0, 0), AcGePoint3d(4, 3, 0))));
  return c;
}

// The record of `c` with another version, chunk or end word.
std::unique_ptr<BinaryDwgFiler> curveRecord(const VLT_BESegmentedCurve& c, Adesk::Int32 version,
                                            std::vector<char> chunk, Adesk::Int32 magic) {
  return recordOf(c.database(), [&](BinaryDwgFiler& out) {
    // The qualified call files the geometry part alone; the structural part follows by hand in the
    // order version, chunk, end word.
    c.vlt::geom::VLT_SegmentedCurve::dwgOutFields(&out);
    out.writeInt32(version);
    StoredChunk stored(std::move(chunk));
    out.writeBChunk(stored.chunk);
    out.writeInt32(magic);
  });
}

using SegmentedCurveTest = StructElemTest;

TEST_F(SegmentedCurveTest, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_BESegmentedCurve> c;
  c.make = &twoSegments;
  c.expectEqual = [](const VLT_BESegmentedCurve& want, const VLT_BESegmentedCurve& got) {
    EXPECT_EQ(got.getSegmentCount(), want.getSegmentCount());
    EXPECT_DOUBLE_EQ(got.length(), want.length());
    EXPECT_EQ(got.endPoint(), want.endPoint());
    EXPECT_EQ(got.reservedChunk().clen, 1);
  };
  c.change = [](VLT_BESegmentedCurve& s) {
    // ObjectARX wants assertWriteEnabled before an object is modified, since it checks the open
    // mode and lets undo keep the earlier state. Reversing leaves the length at 7, so the end
    // point is what shows the change, going from (4,3,0) to (0,0,0).
    s.assertWriteEnabled();
    s.reverse();
  };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(SegmentedCurveTest, ReadsItsRecordByTheOneByteRule) {
  struct Case {
    const char* what;
    Adesk::Int32 version;
    std::vector<char> chunk;
    Adesk::Int32 magic;
    Acad::ErrorStatus status;
    unsigned char byte;
  };
  // The last column is the byte the curve holds after reading, which need not be the one filed. A
  // stored chunk of one byte leaves the curve's own byte alone, so the 7 filed still gives 0,
  // while {5, 6, 7} gives 5. The newer record is refused before its 9 is taken over.
  const Case cases[] = {
      {"one byte is kept as it was", 1, {7}, VLT_BESegmentedCurve::kMagic, Acad::eOk, 0},
      {"three bytes give their first", 1, {5, 6, 7}, VLT_BESegmentedCurve::kMagic, Acad::eOk, 5},
      {"a wrong end word is only reported", 1, {0}, 0, Acad::eOk, 0},
      {"a newer record is refused", 2, {9, 9}, VLT_BESegmentedCurve::kMagic, Acad::eMakeMeProxy, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<VLT_BESegmentedCurve> source(twoSegments());
    auto record = curveRecord(*source, c.version, c.chunk, c.magic);
    VLT_BESegmentedCurve read;
    EXPECT_EQ(read.dwgInFields(record.get()), c.status);
    // Holds for the refused record too.
    EXPECT_EQ(read.getSegmentCount(), 2u) << "the segments come first";
    EXPECT_EQ(read.reservedByte(), c.byte);
    // Whatever length was filed, three bytes included, the curve goes on with a chunk of one byte.
    EXPECT_EQ(read.reservedChunk().clen, 1);
  }
}

TEST_F(SegmentedCurveTest, KeepsANewerRecordAsAProxy) {
  vlt::kit::testing::expectNewerRecordStaysAProxy(twoSegments(), [](AcDbObject& o, AcDbDwgFiler& out) {
    // Chunk and end word are ordinary ones, so the version is the sole reason for refusing the
    // record.
    auto record = curveRecord(static_cast<VLT_BESegmentedCurve&>(o), 2, {0}, VLT_BESegmentedCurve::kMagic);
    for (std::uint8_t b : record->data()) out.writeUInt8(b);
  });
}

}  // namespace
}  // namespace vlt::be::test
