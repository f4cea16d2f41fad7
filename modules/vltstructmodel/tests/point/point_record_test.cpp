// The structural point's record: every filing path through the harness,
// every stored format from 1 to 128 (129 refused), the depth notice, the
// DXF groups by code with what the listed groups drop, the column
// supports' flags in both formats and malformed records.
#include "fixture.h"
#include "keptreports.h"

#include "core/dialogs.h"
#include "db/dbents.h"
#include "vltloads/utilities.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vlt_testpath.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vlt::structmodel::test::point_record_test {
namespace {

class PointRecordTest : public StructTest {};

// Fills ten reals with base to base + 9 and four integers with base to base + 3. The callers use
// bases ten apart, so a base of 20 gives 20 to 29 and no real is shared with another support;
// mixed-up supports or indices show.
VLT_CElasticSupport elastic(VLT_CElasticSupport::ESUPPDIR direction, double base) {
  VLT_CElasticSupport s(direction);
  for (int i = 0; i < 10; ++i) s.setValue(i, base + i);
  for (int i = 0; i < 4; ++i) s.setInt(i, static_cast<Adesk::Int32>(base) + i);
  return s;
}

// A point with every field away from its default.
void fill(VLT_CStructPoint& p) {
  p.setPosition(AcGePoint3d(1.5, -2, 3));
  p.setNormal(AcGeVector3d(0, -1, 0));
  // The number is above 32767 on purpose: a path that keeps 16 bits would return 40000 - 65536 =
  // -25536.
  p.SetNr(40000);
  p.setIBC(63);
  // The coupled number shares a packed word with the code set above, in steps of 32768: 63 + 9 *
  // 32768 = 294975. This needs more than 16 bits.
  p.setCoupled(9);
  p.SetName(L"Column A");
  p.setRX(0.1);
  p.setRY(0.2);
  p.setBX(0.4);
  p.setBY(0.5);
  p.setBX1(0.6);
  p.setBY1(0.7);
  p.setBX2(0.8);
  p.setBY2(0.9);
  p.SetDepth(0.35);
  p.setForm(4);
  VLT_CColumnSup upper(false);  // the Y width cleared
  upper.setWidthX(0.3);
  upper.setLength(3.0);
  upper.setFixity(0.5);
  upper.setMaterialNr(7);
  upper.setPresent(1);
  VLT_CColumnSup lower(true);
  lower.setWidthX(0.45);
  lower.setWidthY(0.55);
  lower.setLength(2.8);
  lower.setMaterialNr(8);
  lower.setPresent(1);
  p.setOben(upper);
  p.setUnten(lower);
  p.setElasticX(elastic(VLT_CElasticSupport::kX, 10));
  p.setElasticY(elastic(VLT_CElasticSupport::kY, 20));
  p.setElasticZ(elastic(VLT_CElasticSupport::kZ, 30));
  p.setElasticConstr(elastic(VLT_CElasticSupport::kConstraint, 40));
  tagADB_GPT_KIN kin;
  kin.ints[1] = 42;
  kin.values[4] = 2.5f;
  p.setAdbGptKin(kin);
  // In the record the raw item follows its flag, and a flag of 0 has no bytes after it. The flag
  // has to be set for the values above to be filed; the same holds for the pair below.
  p.setHasSpecialConstraint(1);
  tagADB_GPT_HPI hpi;
  hpi.values[0] = 7.5f;
  p.setAdbGptHpi(hpi);
  p.setHasHalfSpacePiles(2);
  p.SetParentEntityNr(12);
  p.setCreateMacro(1);
  // False is the value away from the default, since a new point checks its parent.
  p.SetCheckParent(false);
}

// Reals are compared exactly because filing must not change them; only the transformation is
// compared within tolerance. A field added to the point has to be added here and in fill, or the
// filing paths no longer check it.
void expectSame(const VLT_CStructPoint& want, const VLT_CStructPoint& got) {
  EXPECT_EQ(got.position(), want.position());
  EXPECT_TRUE(got.transformation().isEqualTo(want.transformation()));
  EXPECT_EQ(got.GetNr(), want.GetNr());
  EXPECT_EQ(got.getIBC(), want.getIBC());
  EXPECT_EQ(got.getCoupled(), want.getCoupled());
  EXPECT_STREQ(got.GetName().GetString(), want.GetName().GetString());
  // The list deduces one type, so it takes only getters with the same signature. Those returning
  // another type are compared separately below.
  for (auto get : {&VLT_CStructPoint::getRX, &VLT_CStructPoint::getRY, &VLT_CStructPoint::getBX,
                   &VLT_CStructPoint::getBY, &VLT_CStructPoint::getBX1, &VLT_CStructPoint::getBY1,
                   &VLT_CStructPoint::getBX2, &VLT_CStructPoint::getBY2, &VLT_CStructPoint::GetDepth,
                   &VLT_CStructPoint::slabThickness}) {
    EXPECT_EQ((got.*get)(), (want.*get)());
  }
  EXPECT_EQ(got.getForm(), want.getForm());
  EXPECT_EQ(got.getOben(), want.getOben());
  EXPECT_EQ(got.getUnten(), want.getUnten());
  EXPECT_EQ(got.getElasticX(), want.getElasticX());
  EXPECT_EQ(got.getElasticY(), want.getElasticY());
  EXPECT_EQ(got.getElasticZ(), want.getElasticZ());
  EXPECT_EQ(got.getElasticConstr(), want.getElasticConstr());
  EXPECT_EQ(got.getHasSpecialConstraint(), want.getHasSpecialConstraint());
  EXPECT_EQ(got.getAdbGptKin(), want.getAdbGptKin());
  EXPECT_EQ(got.getHasHalfSpacePiles(), want.getHasHalfSpacePiles());
  EXPECT_EQ(got.getAdbGptHpi(), want.getAdbGptHpi());
  EXPECT_EQ(got.GetParentEntityNr(), want.GetParentEntityNr());
  EXPECT_EQ(got.getCreateMacro(), want.getCreateMacro());
  EXPECT_EQ(got.GetCheckParent(), want.GetCheckParent());
  EXPECT_EQ(got.integerWord(), want.integerWord());
  EXPECT_EQ(got.versionWord(), 128);
}

TEST_F(PointRecordTest, GoesThroughEveryFilingPath) {
  // The default point covers the record without column supports, and the filled one covers the
  // optional parts.
  for (bool filled : {false, true}) {
    SCOPED_TRACE(filled);
    vlt::kit::testing::ObjectCase<VLT_CStructPoint> c;
    c.make = [filled] {
      auto* p = new VLT_CStructPoint();
      if (filled) fill(*p);
      return p;
    };
    c.expectEqual = expectSame;
    c.change = [](VLT_CStructPoint& p) { p.setBX(3.0); };
    vlt::kit::testing::expectRoundTrips(c);
  }
}

// The DXF record holds some values twice, in older narrow groups and in later full ones. Reading
// must end with the full values, for example the number 40000 and the coupled number 9.
TEST_F(PointRecordTest, DxfKeepsWhatItsListedGroupsDrop) {
  VLT_CStructPoint source;
  fill(source);
  auto reading = dxfReading(dxfOf(source), db);
  VLT_CStructPoint back;
  ASSERT_EQ(back.dxfInFields(reading.get()), Acad::eOk);
  expectSame(source, back);
  EXPECT_FALSE(back.getOben().hasTwoWidths()) << "the cleared Y width comes back from the 310";
  EXPECT_EQ(back.getOben().getWidthX(), 0.3);
  EXPECT_EQ(back.getUnten().getWidthY(), 0.55);
}

// The items of the listed groups alone, as older writers left them.
std::vector<DxfItem> listedOnly(const std::vector<DxfItem>& items) {
  std::vector<DxfItem> out;
  for (const DxfItem& item : items) {
    // With these codes gone the reader has only the 16-bit number and packed word left, and no
    // groups for the form, BX1 or the elastic supports. The test below checks what it makes of
    // that.
    const int c = item.code;
    if (c == 90 || c == 91 || c == 92 || c == 93 || c == 95 || c == 96 || c == 97 || (c >= 460 && c <= 465) ||
        c == 311 || c == 312)
      continue;
    out.push_back(item);
  }
  return out;
}

TEST_F(PointRecordTest, OlderDxfLeavesWhatItLacks) {
  VLT_CStructPoint source;
  fill(source);
  // An even coupled number is needed here. With the 9 from fill, 32768 would remain in the low 16
  // bits beside the code.
  source.setCoupled(2);  // 65536 + 63: the 16-bit word keeps the code alone
  const std::vector<DxfItem> older = listedOnly(dxfOf(source));
  VLT_CStructPoint back;
  // These values differ both from a new point's and from the source's 4, 0.6 and 2. It is
  // therefore visible whether a field was kept, reset or read.
  back.setForm(6);
  back.setBX1(1.25);
  back.setCoupled(3);
  auto reading = dxfReading(older, db);
  ASSERT_EQ(back.dxfInFields(reading.get()), Acad::eOk);
  EXPECT_EQ(back.getForm(), 6) << "the form keeps its value";
  EXPECT_EQ(back.getBX1(), 1.25);
  EXPECT_EQ(back.getCoupled(), 0) << "the 16-bit packed word holds no coupled number";
  // The wrapped number is -25536, the low 16 bits of 40000 read as signed.
  EXPECT_EQ(back.GetNr(), static_cast<Adesk::Int16>(40000)) << "the 16-bit number";
  EXPECT_EQ(back.getElasticX(), VLT_CElasticSupport(VLT_CElasticSupport::kX));
  EXPECT_EQ(back.getIBC(), 63);
  EXPECT_EQ(back.position(), source.position());
}

// Groups are found by their code and not by their place, so the angle and the load id appended
// after all others still count, and the unknown 99 is passed over.
TEST_F(PointRecordTest, DxfGroupsByCode) {
  const AcDbObjectId line = addEdge(1);
  VLT_CStructPoint source;
  std::vector<DxfItem> items = dxfOf(source);
  // An older frame by angle and normal, loads by 330 alone, unknown groups.
  auto version = std::find_if(items.begin(), items.end(), [](const DxfItem& i) { return i.code == 70; });
  ASSERT_NE(version, items.end());
  *version = DxfItem::makeInteger(70, 125);
  // The normal is set to Z to match the axis expected below, which turns about Z.
  for (DxfItem& item : items) {
    if (item.code == 210) item = DxfItem::makePoint(210, 0, 0, 1);
  }
  items.push_back(DxfItem::makeReal(50, 90.0));
  items.push_back(DxfItem::makeId(330, line));
  items.push_back(DxfItem::makeInteger(99, 5));
  auto reading = dxfReading(items, db);
  VLT_CStructPoint back;
  ASSERT_EQ(back.dxfInFields(reading.get()), Acad::eOk);
  // Versions before 126 give the frame as an angle from the normal's perpendicular vector. The
  // expected axis is built the same way: the perpendicular of Z, turned by 90 degrees about Z.
  AcGeVector3d x = AcGeVector3d::kZAxis.perpVector().normal();
  x.rotateBy(M_PI / 2, AcGeVector3d::kZAxis);
  EXPECT_TRUE(back.xAxis().isEqualTo(x));
  EXPECT_TRUE(back.normal().isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_EQ(back.getElementLoads(), VLT_CPLElementWithLoads::LoadIds({line}));
  EXPECT_EQ(back.versionWord(), 128);
}

TEST_F(PointRecordTest, DxfRefusals) {
  VLT_CStructPoint source;
  fill(source);
  const std::vector<DxfItem> items = dxfOf(source);
  // A newer version.
  std::vector<DxfItem> newer = items;
  for (DxfItem& item : newer) {
    if (item.code == 70) item = DxfItem::makeInteger(70, 129);
  }
  VLT_CStructPoint a;
  EXPECT_EQ(a.dxfInFields(dxfReading(newer, db).get()), Acad::eMakeMeProxy);
  // No subclass of the point.
  std::vector<DxfItem> none;
  for (const DxfItem& item : items) {
    if (item.code == 100 && item.text == L"VLT_STRUCT_POINT") break;
    none.push_back(item);
  }
  // A foreign subclass marker ends the list, so the reader meets a marker but never its own.
  none.push_back(DxfItem::makeText(100, L"OTHER"));
  VLT_CStructPoint b;
  EXPECT_EQ(b.dxfInFields(dxfReading(none, db).get()), Acad::eBadDxfSequence);
  // A column support without its second width: 67.
  std::vector<DxfItem> cut;
  // Dropping 141 takes the second width from between the groups of a column support, which are
  // expected together.
  for (const DxfItem& item : items) {
    if (item.code != 141) cut.push_back(item);
  }
  VLT_CStructPoint c;
  EXPECT_EQ(c.dxfInFields(dxfReading(cut, db).get()), Acad::eDwgReadFailed);
  // A failed read does not roll back: values taken before the missing group stay in the object, so
  // a caller cannot use it as if it were untouched.
  EXPECT_EQ(c.getOben().getWidthX(), 0.3) << "width x was taken";
}

// A record as the writer of `version` filed it, after the entity's part.
struct Stored {
  // The version has to stay the first member, because Stored{v} sets it by position and leaves the
  // rest at their defaults.
  int version = 128;
  double depth = 0.5;
  double bx1 = 0.6;
  double by1 = 0.7;
  // Bit 1 stands for the upper support and bit 2 for the lower, so 2 means the lower alone and 3
  // means both.
  Adesk::Int32 mask = 2;
  Adesk::Int32 droppedPoints = 2;
  long rawKinSize = 36;
};

void writeElastic(AcDbDwgFiler& out, int version, double base) {
  // Value 5 is 999 in place of base + 5. Formats before 123 read it as 0 and later ones keep it,
  // which the test of all formats checks.
  for (int i = 0; i < 9; ++i) out.writeDouble(i == 5 ? 999.0 : base + i);
  // The four integers and the tenth real came in two steps: the first integer from 103, the others
  // from 123. A record of 101 has the nine reals alone.
  if (version >= 103) out.writeInt32(static_cast<Adesk::Int32>(base));
  if (version >= 123) {
    out.writeInt32(2);
    out.writeInt32(3);
    out.writeDouble(base + 9);
    out.writeInt32(4);
  }
}

// The point's part of the record.
void writeStored(AcDbDwgFiler& out, const Stored& s) {
  // The conditions below are the history of the format, and the reader has to take the same
  // branches in the same order. One field too many or too few shifts everything after it.
  const int v = s.version;
  out.writeInt32(v);
  out.writeInt32(3);
  out.writePoint3d(AcGePoint3d(1, 2, 3));
  // From 126 the frame is filed as two axes, and (0, 1, 0) x (-1, 0, 0) gives the normal (0, 0,
  // 1). Before that it is an angle in degrees and a normal, here of length 2 so that unit length
  // cannot be taken for granted.
  if (v >= 126) {
    out.writeVector3d(AcGeVector3d(0, 1, 0));
    out.writeVector3d(AcGeVector3d(-1, 0, 0));
  } else {
    out.writeDouble(90.0);
    out.writeVector3d(AcGeVector3d(0, 0, 2));
  }
  out.writeInt32(7);
  // The packed word is 81925 and yields the code 5 and the coupled number 2. The extra 16384 must
  // turn up in neither of them.
  out.writeInt32(5 + 2 * 32768 + 16384);
  char name[33] = "P7";
  out.writeBytes(name, 33);
  for (double d : {0.4, 0.5, 0.1, 0.2, s.depth}) out.writeDouble(d);
  if (v <= 6) {
    for (double d : {11.0, 12.0, 13.0}) out.writeDouble(d);
  }
  if (v >= 2) out.writeInt32(4);
  if (v >= 3) {
    for (double d : {s.bx1, s.by1, 0.8, 0.9}) out.writeDouble(d);
  }
  // The first two formats file a counted list of points. The reader has to pass over them to reach
  // what follows, though the point keeps none of them.
  if (v <= 2) {
    out.writeInt32(s.droppedPoints);
    for (int i = 0; i < s.droppedPoints; ++i) out.writePoint3d(AcGePoint3d(i, i, i));
  }
  if (v >= 4) {
    out.writeInt32(s.mask);
    // A mask above 0 brings the data of both supports, even if only one bit is set. With 2 the
    // upper support's widths are still in the record and must be read.
    if (s.mask > 0) {
      for (double d : {0.3, 0.31, 3.0, 0.5}) out.writeDouble(d);
      out.writeInt32(9);
      for (double d : {0.45, 0.55, 2.8, 0.25}) out.writeDouble(d);
      out.writeInt32(10);
    }
  }
  if (v >= 6) out.writeDouble(0.25);
  if (v >= 7) {
    for (double base : {10.0, 20.0, 30.0}) writeElastic(out, v, base);
  }
  if (v >= 123) writeElastic(out, v, 40.0);
  if (v >= 124) out.writeInt32(0);
  if (v >= 101) {
    out.writeInt32(77);
    // The nine reals were filed only from 101 to 122. Their values 1 to 9 tell their place in the
    // file, so a change of order shows in the result.
    if (v <= 122) {
      for (int i = 1; i <= 9; ++i) out.writeDouble(i);
    }
  }
  if (v >= 121) {
    tagADB_GPT_KIN kin;
    kin.ints[1] = 42;
    out.writeInt32(1);
    // The item's length is filed ahead of its bytes, so a record can claim another size than the
    // struct has. The copy below takes the smaller of the two and leaves any surplus at 0.
    out.writeInt32(static_cast<Adesk::Int32>(s.rawKinSize));
    std::vector<char> bytes(static_cast<std::size_t>(s.rawKinSize), 0);
    std::memcpy(bytes.data(), &kin, std::min<std::size_t>(bytes.size(), sizeof kin));
    out.writeBytes(bytes.data(), static_cast<Adesk::UInt32>(bytes.size()));
    out.writeInt32(0);
  }
  if (v >= 5) {
    // The block closes the record from format 5 on. It clears the parent check and the upper
    // support's second width, both away from their defaults, to show which formats take them from
    // here.
    VLT_StructPointBlock block;
    block.parentEntityNr = 5;
    block.checkParent = 0;
    block.upperTwoWidths = 0;
    ads_binary chunk{24, reinterpret_cast<char*>(&block)};
    out.writeBChunk(chunk);
  }
}

std::unique_ptr<BinaryDwgFiler> storedRecord(AcDbDatabase* db, const Stored& s) {
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  VLT_CStructPoint entity;
  // The qualified call files the entity's part without the point's own current record; writeStored
  // then supplies that part in the wanted format.
  entity.AcDbEntity::dwgOutFields(&out);
  writeStored(out, s);
  return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
}

TEST_F(PointRecordTest, EveryStoredFormatReads) {
  vlt::host::setDialogEcho(false);
  for (int v : {1, 2, 3, 4, 5, 6, 7, 101, 121, 122, 123, 124, 126, 127, 128}) {
    SCOPED_TRACE(v);
    auto record = storedRecord(db, Stored{v});
    VLT_CStructPoint p;
    ASSERT_EQ(p.dwgInFields(record.get()), Acad::eOk);
    // Matching values alone would not reveal a trailing field left unread, so the position in the
    // record is checked as well.
    EXPECT_TRUE(record->atEnd()) << "the whole record was read";
    EXPECT_EQ(p.versionWord(), 128);
    EXPECT_EQ(p.GetCount(), 3);
    EXPECT_EQ(p.position(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(p.GetNr(), 7);
    EXPECT_EQ(p.getIBC(), 5);
    EXPECT_EQ(p.getCoupled(), 2);
    EXPECT_STREQ(p.GetName().GetString(), L"P7");
    if (v >= 126) {
      EXPECT_TRUE(p.xAxis().isEqualTo(AcGeVector3d::kYAxis));
      EXPECT_TRUE(p.normal().isEqualTo(AcGeVector3d::kZAxis));
    } else {
      AcGeVector3d x = AcGeVector3d::kZAxis.perpVector().normal();
      x.rotateBy(M_PI / 2, AcGeVector3d::kZAxis);
      EXPECT_TRUE(p.xAxis().isEqualTo(x));
    }
    EXPECT_EQ(p.legacySprings()[0], v <= 6 ? 11.0 : 0.0);
    EXPECT_EQ(p.getElasticZ().getValue(0), v <= 6 ? 11.0 : 30.0) << "legacy Z, else its own";
    // Both sides give 12, from different sources: up to 6 it is the second legacy spring, later it
    // is value 2 of the support with base 10, 10 + 2.
    EXPECT_EQ(p.getElasticX().getValue(2), v <= 6 ? 12.0 : 12.0);
    EXPECT_EQ(p.getForm(), v >= 2 ? 4 : 0);
    EXPECT_EQ(p.getBX2(), v >= 3 ? 0.8 : 0.0);
    EXPECT_EQ(p.supportMask(), v >= 4 ? 2 : 0);
    // The mask 2 lacks the upper bit, so the upper support is not present although its widths were
    // read.
    EXPECT_EQ(p.getOben().getPresent(), 0);
    EXPECT_EQ(p.getUnten().getPresent(), v >= 4 ? 1 : 0);
    EXPECT_EQ(p.getOben().getWidthY(), v >= 4 ? 0.31 : 0.0) << "both supports are read when the mask is above 0";
    EXPECT_EQ(p.getOben().hasTwoWidths(), v < 127) << "the flags from the block from 127";
    EXPECT_EQ(p.getUnten().hasTwoWidths(), true);
    // Before 6 a point without a column head (none before 3) had its slab
    // thickness in the depth.
    EXPECT_EQ(p.slabThickness(), v >= 6 ? 0.25 : v < 3 ? 0.5 : 0.0);
    // Formats 3 to 5 have a column head, BX1 0.6 and BY1 0.7, so the filed 0.5 stays a depth and
    // the slab thickness is 0. Formats 1 and 2 have none, and the 0.5 moves to the slab thickness.
    EXPECT_EQ(p.GetDepth(), v < 3 ? 0.0 : 0.5);
    EXPECT_EQ(p.getElasticY().getValue(5), v >= 7 && v >= 123 ? 999.0 : 0.0) << "the 999 rule";
    EXPECT_EQ(p.getElasticY().getInt(0), v >= 103 ? 20 : 0);
    EXPECT_EQ(p.getElasticConstr().getValue(0), v >= 123 ? 40.0 : 0.0);
    EXPECT_EQ(p.integerWord(), v >= 101 ? 77 : 0);
    EXPECT_EQ(p.bedding().values[1], v >= 101 && v <= 122 ? 3.0 : 0.0) << "the order 1st, 3rd, 2nd";
    EXPECT_EQ(p.bedding().values[2], v >= 101 && v <= 122 ? 2.0 : 0.0);
    EXPECT_EQ(p.getHasSpecialConstraint(), v >= 121 ? 1 : 0);
    EXPECT_EQ(p.getAdbGptKin().ints[1], v >= 121 ? 42 : 0);
    EXPECT_EQ(p.GetParentEntityNr(), v >= 5 ? 5 : 0);
    // From 5 the block clears the flag; older records have no block and leave it at its default,
    // true.
    EXPECT_EQ(p.GetCheckParent(), v < 5);
  }
  vlt::host::setDialogEcho(true);
}

TEST_F(PointRecordTest, OlderDepthRules) {
  vlt::host::setDialogEcho(false);
  // Format 5 without a column head: the depth was the slab thickness.
  Stored five{5};
  five.depth = 0.3;
  // Without BX1 and BY1 there is no column head, so the depth of 0.3 becomes the slab thickness
  // and the depth itself turns 0. With the default 0.6 and 0.7 the same format keeps its depth.
  five.bx1 = 0;
  five.by1 = 0;
  VLT_CStructPoint a;
  ASSERT_EQ(a.dwgInFields(storedRecord(db, five).get()), Acad::eOk);
  EXPECT_EQ(a.slabThickness(), 0.3);
  EXPECT_EQ(a.GetDepth(), 0.0);
  // Negative BX1 and BY1 clear the depth in any format.
  for (int v : {5, 121, 128}) {
    Stored s{v};
    // The default depth of 0.5 stays in the record, so the 0 expected below is the result of the
    // rule.
    s.bx1 = -1;
    s.by1 = -1;
    VLT_CStructPoint b;
    ASSERT_EQ(b.dwgInFields(storedRecord(db, s).get()), Acad::eOk);
    EXPECT_EQ(b.GetDepth(), 0.0) << v;
  }
  vlt::host::setDialogEcho(true);
}

TEST_F(PointRecordTest, TheDepthNoticeNamesThePoint) {
  vlt::host::setDialogEcho(false);
  auto told = [](const std::wstring& text) {
    for (const auto& record : vlt::host::dialogRecords()) {
      if (record.text.find(text) != std::wstring::npos) return true;
    }
    return false;
  };
  const std::wstring notice = L"Please check structural point 7";
  // These two versions lie on either side of the limit: 121 gives the notice and 122 does not.
  for (int v : {121, 122}) {
    // The records of the previous round are dropped, or the notice given for 121 would also be
    // found for 122.
    vlt::host::resetDialogs();
    VLT_CStructPoint p;
    ASSERT_EQ(p.dwgInFields(storedRecord(db, Stored{v}).get()), Acad::eOk);
    EXPECT_EQ(told(notice), v < 122) << v;
  }
  vlt::host::resetDialogs();
  // The same format gives the notice above, so the depth of 0 is what keeps it away here.
  Stored flat{121};
  flat.depth = 0.0;
  VLT_CStructPoint q;
  ASSERT_EQ(q.dwgInFields(storedRecord(db, flat).get()), Acad::eOk);
  EXPECT_FALSE(told(notice)) << "no depth, no notice";
  vlt::host::setDialogEcho(true);
}

TEST_F(PointRecordTest, ANewerFormatIsRefusedAfterItsVersion) {
  VLT_CStructPoint p;
  // The record goes on with a count of 3 and the position (1, 2, 3). Both stay at their defaults
  // because the version is judged before anything else is stored.
  EXPECT_EQ(p.dwgInFields(storedRecord(db, Stored{129}).get()), Acad::eMakeMeProxy);
  EXPECT_EQ(p.GetCount(), 0) << "nothing after the version was read";
  EXPECT_EQ(p.position(), AcGePoint3d::kOrigin);
}

TEST_F(PointRecordTest, ANewerRecordStaysAProxyWrittenBackUnchanged) {
  // The callback writes the entity's part and then a point's record marked 129, whose bytes have
  // to come back unchanged.
  vlt::kit::testing::expectNewerRecordStaysAProxy(new VLT_CStructPoint(), [](AcDbObject& open, AcDbDwgFiler& out) {
    static_cast<AcDbEntity&>(open).AcDbEntity::dwgOutFields(&out);
    writeStored(out, Stored{129});
  });
}

TEST_F(PointRecordTest, MalformedRecordsFailWithoutHarm) {
  VLT_CStructPoint source;
  fill(source);
  std::unique_ptr<BinaryDwgFiler> whole = dwgOf(source);
  const std::vector<std::uint8_t> bytes = whole->data();
  // Every third length below the full size is tried, so each part lacks at least one byte. The
  // references stay whole and cannot be the cause of the failure.
  for (std::size_t cut = 0; cut < bytes.size(); cut += 3) {
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    VLT_CStructPoint p;
    EXPECT_NE(p.dwgInFields(&in), Acad::eOk) << "cut at " << cut;
  }
  // A dropped-point count beyond the data.
  VLT_CStructPoint p;
  auto record = std::make_unique<BinaryDwgFiler>(AcDb::kFileFiler, db);
  {
    VLT_CStructPoint entity;
    entity.AcDbEntity::dwgOutFields(record.get());
    // A record of format 2 is written by hand up to its list of points. Every field before the
    // list has to be there in the right size, or the read would fail earlier and never reach the
    // count.
    record->writeInt32(2);
    record->writeInt32(0);
    record->writePoint3d(AcGePoint3d::kOrigin);
    record->writeDouble(0);
    record->writeVector3d(AcGeVector3d::kZAxis);
    record->writeInt32(0);
    record->writeInt32(0);
    char name[33] = {};
    record->writeBytes(name, 33);
    for (int i = 0; i < 5; ++i) record->writeDouble(0);
    for (int i = 0; i < 3; ++i) record->writeDouble(0);
    record->writeInt32(0);
    // The count claims 2147483647 points and none follow. The reader has to stop with an error at
    // the end of the data instead of trusting the number.
    record->writeInt32(0x7FFFFFFF);
  }
  BinaryDwgFiler in(record->data(), record->references(), AcDb::kFileFiler, db);
  EXPECT_NE(p.dwgInFields(&in), Acad::eOk);
  // A raw analysis item longer than its record: 301.
  Stored longer{128};
  // Forty bytes are more than the reader takes for this item, while the default of 36 is read
  // without complaint. The answer is a refusal, not a cut-off copy.
  longer.rawKinSize = 40;
  VLT_CStructPoint q;
  EXPECT_EQ(q.dwgInFields(storedRecord(db, longer).get()), Acad::eMakeMeProxy);
}

// Filers that throw on their first real.
struct ThrowingDwgFiler : BinaryDwgFiler {
  using BinaryDwgFiler::BinaryDwgFiler;
  Acad::ErrorStatus readDouble(double*) override { throw std::runtime_error("read"); }
  Acad::ErrorStatus writeDouble(double) override { throw std::runtime_error("write"); }
};
struct ThrowingDxfFiler : MemoryDxfFiler {
  using MemoryDxfFiler::MemoryDxfFiler;
  Acad::ErrorStatus readResBuf(resbuf* item) override {
    // The item is read first and the exception follows only for a group 40, so the groups before
    // it reach the reader as usual.
    const Acad::ErrorStatus es = MemoryDxfFiler::readResBuf(item);
    if (es == Acad::eOk && item->restype == 40) throw std::runtime_error("read");
    return es;
  }
  Acad::ErrorStatus writeDouble(int, double, int) override { throw std::runtime_error("write"); }
};

// Both readers and both writers catch what a filer throws and turn it into a status, so no
// exception reaches their caller. The readers answer eMakeMeProxy and the writers eNotApplicable.
TEST_F(PointRecordTest, ExceptionsEndReadersWith301AndWritersWith2) {
  VLT_CStructPoint source;
  fill(source);
  ThrowingDwgFiler dwgOut(AcDb::kFileFiler, db);
  EXPECT_EQ(source.dwgOutFields(&dwgOut), Acad::eNotApplicable);
  ThrowingDxfFiler dxfOut(AcDb::kFileFiler, db);
  EXPECT_EQ(source.dxfOutFields(&dxfOut), Acad::eNotApplicable);
  // An ordinary filer makes this record, so it is complete and the failure below comes from the
  // throwing reader alone.
  auto record = dwgOf(source);
  ThrowingDwgFiler dwgIn(record->data(), record->references(), AcDb::kFileFiler, db);
  VLT_CStructPoint a;
  EXPECT_EQ(a.dwgInFields(&dwgIn), Acad::eMakeMeProxy);
  ThrowingDxfFiler dxfIn(AcDb::kFileFiler, db);
  dxfIn.setItems(dxfOf(source));
  VLT_CStructPoint b;
  EXPECT_EQ(b.dxfInFields(&dxfIn), Acad::eMakeMeProxy);
}

TEST_F(PointRecordTest, ARecordWithoutSupportsClearsThem) {
  VLT_CStructPoint bare;
  auto dwg = dwgOf(bare);
  const std::vector<DxfItem> dxf = dxfOf(bare);
  // Both formats must clear the supports of a point that already has them. It is filled first,
  // with the mask at 1 + 2 = 3, so supports left over from before the read would show.
  for (bool binary : {true, false}) {
    SCOPED_TRACE(binary);
    VLT_CStructPoint p;
    fill(p);
    ASSERT_EQ(p.supportMask(), 3);
    if (binary) {
      dwg->rewind();
      ASSERT_EQ(p.dwgInFields(dwg.get()), Acad::eOk);
    } else {
      ASSERT_EQ(p.dxfInFields(dxfReading(dxf, db).get()), Acad::eOk);
    }
    EXPECT_EQ(p.supportMask(), 0) << "as undo reads an older state back";
  }
}

TEST_F(PointRecordTest, TheNameIsFiledAsItsFirst32Bytes) {
  VLT_CStructPoint source;
  // The name has 40 characters: 26 letters, 10 digits and 4 letters more. The first 32 are the
  // alphabet and 012345; the filed field of 33 bytes leaves one for the terminator.
  source.SetName(L"abcdefghijklmnopqrstuvwxyz0123456789ABCD");
  auto record = dwgOf(source);
  VLT_CStructPoint back;
  ASSERT_EQ(back.dwgInFields(record.get()), Acad::eOk);
  EXPECT_STREQ(back.GetName().GetString(), L"abcdefghijklmnopqrstuvwxyz012345");
  VLT_CStructPoint fromDxf;
  ASSERT_EQ(fromDxf.dxfInFields(dxfReading(dxfOf(source), db).get()), Acad::eOk);
  EXPECT_STREQ(fromDxf.GetName().GetString(), L"abcdefghijklmnopqrstuvwxyz012345");
}

TEST_F(PointRecordTest, TheBlockCarriesTheSupportsFlags) {
  VLT_CStructPoint source;
  VLT_CColumnSup upper(false);
  upper.setPresent(1);
  // Only the upper support is set, present and without a second width. The lower one keeps its
  // defaults, absent and with two widths, so the two differ in both flags and cannot be confused
  // below.
  source.setOben(upper);
  auto record = dwgOf(source);
  const std::vector<std::uint8_t>& bytes = record->data();
  // The block's address is counted back from the end, so the record must have at least 24 bytes.
  ASSERT_GE(bytes.size(), 24u);
  // The block is the record's last item: its bytes 12, 13 and 16 to 23.
  const std::uint8_t* block = bytes.data() + bytes.size() - 24;
  EXPECT_EQ(block[12], 0);
  EXPECT_EQ(block[13], 1);
  EXPECT_EQ(block[16], 1);
  EXPECT_EQ(block[20], 0);
}

// What the reader answers for the record of every stored format, whole, cut
// at every length and (the current one) with a newer version word, as kept
// in recordreports.txt (VLT_WRITE_RECORD_REPORTS=1 writes it anew).
TEST_F(PointRecordTest, StoredFormatsAnswerAsKept) {
  vlt::host::setDialogEcho(false);
  BinaryDwgFiler base(AcDb::kFileFiler, db);
  // Filing the entity's part alone measures its length, which is the offset of the version word in
  // the stored records.
  VLT_CStructPoint().AcDbEntity::dwgOutFields(&base);
  std::string all;
  for (int v : {1, 2, 3, 4, 5, 6, 7, 101, 121, 122, 123, 124, 126, 127, 128}) {
    // Only the current format gets a row with a newer version word, 129; a 0 leaves that row out
    // for the others. The texts are joined in the order of the list, so changing that order
    // changes what is compared with the kept file.
    all += keptReportsOf<VLT_CStructPoint>(db, "structural point " + std::to_string(v), *storedRecord(db, Stored{v}),
                                           base.data().size(), v, v == 128 ? 129 : 0);
  }
  vlt::host::setDialogEcho(true);
  vlt::kit::testing::expectAsKept(std::string(VLTSTRUCTMODEL_SOURCE_DIR) + "/tests/point/recordreports.txt", all,
                                  "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::structmodel::test::point_record_test
