// The structural line: its defaults, the guarded setters, the normal and
// the local y axis, and its record: every filing path through the harness,
// versions 2 to 4 (the parameter mode from 3, the flags and cached points
// from 4), a newer record refused after the segments and kept as a proxy,
// and a record that ends early.
#include "fixture.h"
#include "protext.h"

#include "db/dbents.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructelem/becurve.h"

namespace vlt::be::test::line_test {
namespace {

using Mode = vlt::ParameterOnCurve::Mode;

// Hands the caller a raw, owning pointer; most tests put it in a unique_ptr at once. The line has
// one segment from the origin along +X, so the local y expected further down can be worked out by
// hand as normal × (1,0,0).
VLT_BECurve* lineAlongX(double length = 10.0) {
  return new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0)));
}

// What a line record holds, its version and end word.
struct LineFields {
  // The defaults differ from what a new line holds (area instead of free, relative instead of
  // absolute, normal +Z instead of -Z), so a field that reading skips shows up in the comparisons.
  Adesk::Int32 version = VLT_BECurve::kVersion;
  AcGeVector3d normal{0.0, 0.0, 1.0};
  Adesk::UInt32 mode = VLT_BECurve::REF_AREA;
  Adesk::UInt32 paramMode = vlt::ParameterOnCurve::M_RELATIVE;
  double param1 = 0.25;
  double param2 = 0.75;
  AcDbObjectId reference;
  Adesk::UInt32 flags = 1;
  AcGePoint3d start{1, 2, 3};
  AcGePoint3d end{4, 5, 6};
  Adesk::Int32 magic = VLT_BECurve::kMagic;
  bool whole = true;  // false: the record ends after the normal
};

// The record of `fields` with the curve part and element block of `host`.
std::unique_ptr<BinaryDwgFiler> lineRecord(const VLT_BECurve& host, const LineFields& f) {
  return recordOf(host.database(), [&](BinaryDwgFiler& out) {
    // The qualified calls file just the curve part here and the element block below, with the
    // line's version between them. An unqualified call would file a complete line record, and none
    // of its values could be replaced.
    host.VLT_BESegmentedCurve::dwgOutFields(&out);
    out.writeInt32(f.version);
    host.vlt::elem::ElementBase::dwgOutFields(&out);
    out.writeVector3d(f.normal);
    if (!f.whole) return;
    out.writeUInt32(f.mode);
    // Values are found by position alone, so the version decides what is written. A version 2
    // record that carried this word would have it read as the start of param1.
    if (f.version >= 3) out.writeUInt32(f.paramMode);
    out.writeDouble(f.param1);
    out.writeDouble(f.param2);
    out.writeSoftPointerId(AcDbSoftPointerId(f.reference));
    // Versions below 4 go straight from the reference to the reserved chunk.
    if (f.version >= 4) {
      out.writeUInt32(f.flags);
      out.writePoint3d(f.start);
      out.writePoint3d(f.end);
    }
    StoredChunk reserve({0});
    out.writeBChunk(reserve.chunk);
    out.writeInt32(f.magic);
  });
}

VLT_BECurve* lineOf(const LineFields& f) {
  // The source lends just its segment and element block; all else in the record comes from the
  // fields given. The expectation below is not fatal, so the line is returned even when reading
  // failed, and the caller owns it.
  std::unique_ptr<VLT_BECurve> source(lineAlongX());
  auto record = lineRecord(*source, f);
  auto* line = new VLT_BECurve();
  EXPECT_EQ(line->dwgInFields(record.get()), Acad::eOk);
  return line;
}

using LineTest = StructElemTest;

TEST_F(LineTest, ANewLineIsFreeAndAbsolute) {
  VLT_BECurve line;
  EXPECT_EQ(line.getReferenceMode(), VLT_BECurve::REF_FREE);
  EXPECT_EQ(line.getReferenceParameterMode(), vlt::ParameterOnCurve::M_ABSOLUTE);
  EXPECT_EQ(line.normal(), AcGeVector3d(0, 0, -1));
  // The value matches normal × X for the default normal: (0,0,-1) × (1,0,0) = (0,-1,0), although
  // this line has no segment to take a direction from.
  EXPECT_EQ(line.localY(), AcGeVector3d(0, -1, 0));
  EXPECT_TRUE(line.getRefElement().isNull());
  EXPECT_EQ(line.refData().flags, 0u);
  std::unique_ptr<VLT_BECurve> oneSegment(lineAlongX());
  EXPECT_EQ(oneSegment->getSegmentCount(), 1u);
  EXPECT_DOUBLE_EQ(oneSegment->length(), 10.0);
}

TEST_F(LineTest, SetNormalKeepsTheVectorAndTurnsLocalY) {
  std::unique_ptr<VLT_BECurve> line(lineAlongX());
  line->setNormal(AcGeVector3d(0, 0, 2));
  EXPECT_EQ(line->normal(), AcGeVector3d(0, 0, 2)) << "not normalised";
  EXPECT_TRUE(line->localY().isEqualTo(AcGeVector3d(0, 1, 0)));
  VLT_BECurve empty;
  // Without a segment there is no direction to compute from, so the local y stays at its initial
  // value while the normal itself changes.
  empty.setNormal(AcGeVector3d(1, 0, 0));
  EXPECT_EQ(empty.localY(), AcGeVector3d(0, -1, 0)) << "a line without length keeps its local y";
}

TEST_F(LineTest, TheReferenceSettersAreRefusedDuringUndo) {
  std::unique_ptr<VLT_BECurve> line(lineAlongX());
  // The line is still free, so the setter reports the mode but stores the value. This 3.0 is also
  // what has to survive the refused setters in the undo scope below.
  line->setRefParameter1(3.0);
  EXPECT_EQ(asserts.count("m_refMode == REF_AXIS || m_refMode == REF_AREA"), 1u);
  EXPECT_EQ(line->getRefParameter1(), 3.0) << "set all the same";
  {
    UndoScope undo;
    line->setReferenceMode(VLT_BECurve::REF_AXIS);
    line->setReferenceParameterMode(vlt::ParameterOnCurve::M_RELATIVE);
    line->setRefParameters(1.0, 2.0);
    // The id needs to be non-null and nothing more: the isNull check afterwards could not tell a
    // refused null id from an accepted one.
    line->setRefElement(AcDbObjectId(reinterpret_cast<AcDbStub*>(0x10)));
  }
  // One report for each of the four setter calls inside the scope.
  EXPECT_EQ(asserts.count("!VLT_DOZTransactionManager::getUndoRedoActive()"), 4u);
  EXPECT_EQ(line->getReferenceMode(), VLT_BECurve::REF_FREE);
  EXPECT_EQ(line->getReferenceParameterMode(), vlt::ParameterOnCurve::M_ABSOLUTE);
  EXPECT_EQ(line->getRefParameter1(), 3.0);
  EXPECT_TRUE(line->getRefElement().isNull());
  // With the scope closed the same setters work again. The last call replaces the second parameter
  // alone, so the pair goes from (1, 2) to (1, 5).
  line->setReferenceMode(VLT_BECurve::REF_AXIS);
  line->setRefParameters(1.0, 2.0);
  line->setRefParameter2(5.0);
  EXPECT_EQ(line->getRefParameter1(), 1.0);
  EXPECT_EQ(line->getRefParameter2(), 5.0);
}

// The segment-grip switch as the segmented curve's DXF files it: the 290
// before its first-segment marker (91).
bool segmentGripsOn(const VLT_BECurve& line) {
  const std::vector<DxfItem> items = dxfOf(line);
  // Looks for the pair 290, 91, since a 290 by itself could be some other switch. Writing the
  // bound as i + 1 < size also keeps an empty list from wrapping around, as size() - 1 would.
  for (std::size_t i = 0; i + 1 < items.size(); ++i)
    if (items[i].code == 290 && items[i + 1].code == 91) return items[i].integer != 0;
  // Fails the test outright, because the false returned here would otherwise pass for a switch
  // that is off.
  ADD_FAILURE() << "no grip switch filed";
  return false;
}

TEST_F(LineTest, TheReferenceModeSwitchesTheSegmentGrips) {
  std::unique_ptr<VLT_BECurve> line(lineAlongX());
  EXPECT_TRUE(segmentGripsOn(*line));
  line->setReferenceMode(VLT_BECurve::REF_AXIS);
  EXPECT_FALSE(segmentGripsOn(*line));
  // Going back to free in between makes the area mode start from a switch that is on, so its check
  // cannot pass on what the axis mode left behind.
  line->setReferenceMode(VLT_BECurve::REF_FREE);
  EXPECT_TRUE(segmentGripsOn(*line));
  line->setReferenceMode(VLT_BECurve::REF_AREA);
  EXPECT_FALSE(segmentGripsOn(*line));
}

// Stored values are compared exactly; the length and the local y are computed, so they get a
// tolerance.
void expectSame(const VLT_BECurve& want, const VLT_BECurve& got) {
  EXPECT_EQ(got.getSegmentCount(), want.getSegmentCount());
  EXPECT_DOUBLE_EQ(got.length(), want.length());
  EXPECT_EQ(got.normal(), want.normal());
  EXPECT_TRUE(got.localY().isEqualTo(want.localY()));
  EXPECT_EQ(got.getReferenceMode(), want.getReferenceMode());
  EXPECT_EQ(got.getReferenceParameterMode(), want.getReferenceParameterMode());
  EXPECT_EQ(got.getRefParameter1(), want.getRefParameter1());
  EXPECT_EQ(got.getRefParameter2(), want.getRefParameter2());
  EXPECT_EQ(got.refData().flags, want.refData().flags);
  EXPECT_EQ(got.refData().startPoint, want.refData().startPoint);
  EXPECT_EQ(got.refData().endPoint, want.refData().endPoint);
  EXPECT_EQ(got.isEnabled(), want.isEnabled());
}

TEST_F(LineTest, GoesThroughEveryFilingPath) {
  // Lines are cloned only with the editor application.
  InstalledProtExts editor;
  vlt::kit::testing::ObjectCase<VLT_BECurve> c;
  c.make = [] {
    // Starts from the non-default fields and is disabled as well, so a copy that falls back to the
    // defaults is not equal to it.
    VLT_BECurve* line = lineOf(LineFields{});
    line->setEnabled(false);
    return line;
  };
  c.expectEqual = &expectSame;
  // A change that expectSame can see: the normal turns from +Z to +Y, and the local y with it from
  // (0,1,0) to (0,0,-1).
  c.change = [](VLT_BECurve& line) { line.setNormal(AcGeVector3d(0, 1, 0)); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(LineTest, ALineReadAnswersTheLocalYOfWhatItRead) {
  // Read over a line whose local y was computed for another normal, the
  // line answers for the normal read; a change after the read counts too.
  LineFields f;
  std::unique_ptr<VLT_BECurve> source(lineAlongX());
  auto record = lineRecord(*source, f);
  std::unique_ptr<VLT_BECurve> line(lineAlongX());
  line->setNormal(AcGeVector3d(0, 1, 0));
  // Asking here matters: it has the local y computed for the +Y normal. If reading left that value
  // in place, the check after it would get (0,0,-1) instead of (0,1,0).
  EXPECT_TRUE(line->localY().isEqualTo(AcGeVector3d(0, 0, -1)));
  ASSERT_EQ(line->dwgInFields(record.get()), Acad::eOk);
  EXPECT_TRUE(line->localY().isEqualTo(AcGeVector3d(0, 1, 0)));
  // The first record has been read to its end, so a second one is built. This time the normal is
  // set right after reading, with no question for the local y in between.
  auto again = lineRecord(*source, f);
  ASSERT_EQ(line->dwgInFields(again.get()), Acad::eOk);
  line->setNormal(AcGeVector3d(0, -1, 0));
  EXPECT_TRUE(line->localY().isEqualTo(AcGeVector3d(0, 0, 1)));
}

TEST_F(LineTest, ReadsEveryVersion) {
  for (Adesk::Int32 version : {1, 2, 3, 4}) {
    SCOPED_TRACE(::testing::Message() << "version " << version);
    LineFields f;
    f.version = version;
    std::unique_ptr<VLT_BECurve> line(lineOf(f));
    EXPECT_EQ(line->getSegmentCount(), 1u);
    EXPECT_EQ(line->normal(), f.normal);
    EXPECT_TRUE(line->localY().isEqualTo(AcGeVector3d(0, 1, 0))) << "computed anew";
    EXPECT_EQ(line->getReferenceMode(), VLT_BECurve::REF_AREA);
    // What an older record lacks must come out as the default: absolute below version 3, and no
    // flags with both points at the origin below version 4. The parameters after the mode must
    // still be 0.25 and 0.75, which shows that nothing was read out of place.
    EXPECT_EQ(line->getReferenceParameterMode(), version >= 3 ? Mode::M_RELATIVE : Mode::M_ABSOLUTE);
    EXPECT_EQ(line->getRefParameter1(), 0.25);
    EXPECT_EQ(line->getRefParameter2(), 0.75);
    EXPECT_EQ(line->refData().flags, version >= 4 ? 1u : 0u);
    EXPECT_EQ(line->refData().startPoint, version >= 4 ? f.start : AcGePoint3d::kOrigin);
    EXPECT_EQ(line->refData().endPoint, version >= 4 ? f.end : AcGePoint3d::kOrigin);
  }
}

TEST_F(LineTest, ANewerRecordIsRefusedAfterItsSegments) {
  std::unique_ptr<VLT_BECurve> source(lineAlongX());
  LineFields f;
  f.version = 5;
  auto record = lineRecord(*source, f);
  VLT_BECurve line;
  EXPECT_EQ(line.dwgInFields(record.get()), Acad::eMakeMeProxy);
  // The segments are filed ahead of the version, so they are already in the line when it refuses
  // the rest.
  EXPECT_EQ(line.getSegmentCount(), 1u);
  EXPECT_EQ(line.normal(), AcGeVector3d(0, 0, -1)) << "nothing after the version is read";
  vlt::kit::testing::expectNewerRecordStaysAProxy(lineAlongX(), [](AcDbObject& o, AcDbDwgFiler& out) {
    LineFields newer;
    newer.version = 5;
    auto bytes = lineRecord(static_cast<VLT_BECurve&>(o), newer);
    // Copies the hand-built record byte by byte into the filer given, in place of what the line
    // would file by itself.
    for (std::uint8_t b : bytes->data()) out.writeUInt8(b);
  });
}

TEST_F(LineTest, AWrongEndWordIsOnlyReportedAndARecordThatEndsEarlyFails) {
  LineFields wrong;
  wrong.magic = 0;
  std::unique_ptr<VLT_BECurve> line(lineOf(wrong));
  // lineOf has already expected eOk; this adds that the values ahead of the end word were kept.
  EXPECT_EQ(line->getRefParameter2(), 0.75);

  std::unique_ptr<VLT_BECurve> source(lineAlongX());
  LineFields shortened;
  shortened.whole = false;
  auto record = lineRecord(*source, shortened);
  VLT_BECurve cut;
  // Any error will do here, as in the DXF cases below; the tests do not fix which one.
  EXPECT_NE(cut.dwgInFields(record.get()), Acad::eOk);

  // DXF: a group of another kind or a record without its last groups fails.
  std::vector<DxfItem> items = dxfOf(*line);
  // Each group 40 keeps its code and becomes text, so the order of the groups is still right and
  // just the kind of value is wrong.
  for (DxfItem& item : items)
    if (item.code == 40) item = DxfItem::makeText(40, L"not a number");
  VLT_BECurve wrongKind;
  EXPECT_NE(wrongKind.dxfInFields(dxfReading(items).get()), Acad::eOk);
  std::vector<DxfItem> ended = dxfOf(*line);
  // Takes the last five groups off an otherwise good record.
  ended.resize(ended.size() - 5);
  VLT_BECurve early;
  EXPECT_NE(early.dxfInFields(dxfReading(ended).get()), Acad::eOk);
}

}  // namespace
}  // namespace vlt::be::test::line_test
