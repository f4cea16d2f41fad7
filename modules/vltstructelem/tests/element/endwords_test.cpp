// The structural entities' records with an end word that differs: each is
// reported as "magicNo == kMagic" with "filing error" and read all the same.
#include "area/areas.h"
#include "fixture.h"

#include "db/dbents.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/besegmentedcurve.h"

#include <functional>
#include <memory>

namespace vlt::be::test {
namespace {

using EndWordTest = StructElemTest;

TEST_F(EndWordTest, AWrongEndWordIsReportedAndTheRecordRead) {
  const struct {
    const char* what;
    // The first function gives an entity with content to file, the second a bare one of the same
    // class to read it into. Both results belong to the caller.
    std::function<AcDbEntity*()> make;
    std::function<AcDbEntity*()> empty;
  } cases[] = {
      {"segmented curve",
       [] {
         auto* c = new VLT_BESegmentedCurve();
         c->appendSegment(vlt::geom::VLT_SegmentedCurve::createSegment(
             std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0))));
         return c;
       },
       [] { return new VLT_BESegmentedCurve(); }},
      {"line", [] { return new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0))); },
       [] { return new VLT_BECurve(); }},
      {"point", [] { return new VLT_BEPoint(AcGePoint3d(1, 2, 0)); }, [] { return new VLT_BEPoint(); }},
      {"area", [] { return squareArea(); }, [] { return new VLT_BEArea(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<AcDbEntity> source(c.make());
    BinaryDwgFiler out(AcDb::kFileFiler, db);
    ASSERT_EQ(source->dwgOutFields(&out), Acad::eOk);
    std::vector<std::uint8_t> bytes = out.data();
    // Keeps size() - 4 below from wrapping around on a record that is too short.
    ASSERT_GE(bytes.size(), 4u);
    for (std::size_t i = bytes.size() - 4; i < bytes.size(); ++i) bytes[i] = 0;  // the end word, last
    // The untouched record goes first as a control: the same bytes with the right end word must
    // give no report.
    for (const bool wrong : {false, true}) {
      // Clears the reports of the pass before, so the count below belongs to this one reading.
      asserts.clear();
      BinaryDwgFiler in(wrong ? bytes : out.data(), out.references(), AcDb::kFileFiler, db);
      std::unique_ptr<AcDbEntity> read(c.empty());
      EXPECT_EQ(read->dwgInFields(&in), Acad::eOk) << "reading goes on";
      // Exactly one, even for the line, whose record contains a segmented curve's record with its
      // own end word: just the last four bytes were zeroed, so the inner word is still right.
      EXPECT_EQ(asserts.count("magicNo == kMagic"), wrong ? 1u : 0u) << (wrong ? "wrong" : "right");
      // The last report is looked at only if there is one; otherwise the count above has already
      // failed.
      if (wrong && asserts.count("magicNo == kMagic") == 1u) {
        EXPECT_EQ(asserts.last().message(), "filing error");
      }
    }
  }
}

}  // namespace
}  // namespace vlt::be::test
