// The grid axis's records: every filing path of the host, the binary rows
// and DXF items in their order, older versions, newer ones refused, the
// entity colour of clone filers, the reserved byte and the normal rule.
#include "fixture.h"

#include "core/dialogs.h"
#include "db/dbents.h"
#include "db/dbproxy.h"
#include "db/drawingfile.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <string>

namespace vlt::gridaxis::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;
using vlt::kit::testing::ObjectCase;

// Points and the normal are compared within the library's default tolerance, plain numbers nearly
// to the last bit. Of the text style only its being null or not counts, so two axes with different
// styles pass. The reserved byte matches in the round trips because both sides hold 0: a value
// other than 0 would not survive being written and read again.
void expectSameAxis(const VLT_CAxis& want, const VLT_CAxis& got) {
  EXPECT_EQ(got.axisType(), want.axisType());
  EXPECT_TRUE(got.startPoint().isEqualTo(want.startPoint()));
  EXPECT_TRUE(got.endPoint().isEqualTo(want.endPoint()));
  EXPECT_TRUE(got.centerPoint().isEqualTo(want.centerPoint()));
  EXPECT_DOUBLE_EQ(got.radius(), want.radius());
  EXPECT_DOUBLE_EQ(got.startAng(), want.startAng());
  EXPECT_DOUBLE_EQ(got.endAng(), want.endAng());
  EXPECT_TRUE(got.normal().isEqualTo(want.normal()));
  EXPECT_DOUBLE_EQ(got.dTHmm(), want.dTHmm());
  EXPECT_EQ(got.posNumber(), want.posNumber());
  EXPECT_EQ(got.textColorIndex(), want.textColorIndex());
  EXPECT_EQ(got.symbolType(), want.symbolType());
  EXPECT_EQ(got.captionStart(), want.captionStart());
  EXPECT_EQ(got.captionEnd(), want.captionEnd());
  EXPECT_EQ(got.angleZero(), want.angleZero());
  EXPECT_EQ(got.bCircleSize(), want.bCircleSize());
  EXPECT_EQ(got.reservedByte(), want.reservedByte());
  EXPECT_EQ(got.textStyleId().isNull(), want.textStyleId().isNull());
}

TEST_F(GridAxisTest, StraightAndArcAxesGoThroughEveryFilingPath) {
  ObjectCase<VLT_CAxis> straight;
  straight.make = [] {
    auto axis = straightAxis(AcGePoint3d(1, 2, 0), AcGePoint3d(11, 2, 0), L"B7");
    // Values away from what the fixture's axes hold, such as 3.5 for 5.0 and 1 for 0, so that a
    // row lost on the way cannot pass unnoticed as a default.
    axis->setDTHmm(3.5);
    axis->setTextColorIndex(3);
    axis->setCaptionEnd(1);
    axis->setAngleZero(1);
    // Ownership leaves the smart pointer here; whoever calls make has to see to the axis.
    return axis.release();
  };
  straight.expectEqual = expectSameAxis;
  // Turns "B7" into "C", a difference that expectSameAxis can see.
  straight.change = [](VLT_CAxis& axis) { axis.setPosNumber(L"C"); };
  vlt::kit::testing::expectRoundTrips(straight);

  ObjectCase<VLT_CAxis> arc;
  arc.make = [] {
    auto axis = arcAxis(AcGePoint3d(5, 5, 0), 4.0, 0.25, 2.5, L"12");
    // Again the opposite of the usual values: symbol 0 for 1, circle size 1 for 0.
    axis->setSymbolType(0);
    axis->setbCircleSize(1);
    // Switches keep any value they hold.
    axis->setCaptionStart(7);
    return axis.release();
  };
  arc.expectEqual = expectSameAxis;
  arc.change = [](VLT_CAxis& axis) { axis.setRadius(6.0); };
  vlt::kit::testing::expectRoundTrips(arc);
}

TEST_F(GridAxisTest, BinaryRecordHoldsItsRowsInOrder) {
  auto axis = arcAxis(AcGePoint3d(1, 2, 3), 4.0, 0.5, 1.5, L"X");
  // Sets the start apart from the centre (1, 2, 3). Both are point rows, and with equal values a
  // swap of the two would go unseen.
  axis->setStartPoint(AcGePoint3d(7, 8, 9));
  axis->setCaptionEnd(1);
  // The clone filers' record has one row more than the file filer's, so the same reading runs over
  // each type.
  for (const AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kWblockCloneFiler, AcDb::kIdXlateFiler}) {
    SCOPED_TRACE(static_cast<int>(type));
    axis->setColorIndex(42);
    BinaryDwgFiler in = dwgOf(*axis, type);
    AcDbLine base;
    // The qualified call reads just the entity part and none of a line's own rows. It leaves the
    // filer at the axis's version, which is why the rows below can be read one by one.
    ASSERT_EQ(base.AcDbEntity::dwgInFields(&in), Acad::eOk);
    Adesk::UInt16 u16 = 0;
    Adesk::Int16 i16 = 0;
    Adesk::Int32 word = 0;
    AcGePoint3d p;
    AcGeVector3d v;
    double d = 0.0;
    ACHAR* text = nullptr;
    AcDbHardPointerId style;
    in.readUInt16(&u16);
    EXPECT_EQ(u16, 102);
    in.readPoint3d(&p);
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(7, 8, 9)));
    // The end point is read only to move on to the next row; its value is not checked. The same
    // goes for the text style below.
    in.readPoint3d(&p);
    in.readVector3d(&v);
    EXPECT_TRUE(v.isEqualTo(AcGeVector3d::kZAxis));
    in.readDouble(&d);
    EXPECT_EQ(d, 5.0);
    in.readString(&text);
    EXPECT_STREQ(text, L"X");
    // readString allocates the text, so the test has to free it.
    acutDelBuffer(text);
    in.readHardPointerId(&style);
    in.readUInt16(&u16);
    EXPECT_EQ(u16, 256);
    in.readUInt16(&u16);
    EXPECT_EQ(u16, 1);
    in.readInt16(&i16);
    EXPECT_EQ(i16, VLT_CAxis::kArc);
    in.readDouble(&d);
    EXPECT_EQ(d, 4.0);
    in.readDouble(&d);
    EXPECT_EQ(d, 0.5);
    in.readDouble(&d);
    EXPECT_EQ(d, 1.5);
    in.readPoint3d(&p);
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(1, 2, 3)));
    // The switches in order: caption at the start, caption at the end, angle zero, circle size.
    // The second is 1 because it was set above. They are filed as 32-bit numbers, not as flags.
    for (int want : {1, 1, 0, 0}) {
      in.readInt32(&word);
      EXPECT_EQ(word, want);
    }
    // The colour row stands between the switches and the reserved chunk. Writer and reader must
    // agree on the filer type, or each row from here on is read out of place.
    if (type != AcDb::kFileFiler) {
      in.readUInt16(&u16);
      EXPECT_EQ(u16, 42) << "clone filers carry the entity colour";
    }
    ads_binary chunk{0, nullptr};
    in.readBChunk(&chunk);
    EXPECT_EQ(chunk.clen, 1);
    // The chunk began with a null buffer; what it points to now came from the filer and is
    // released here.
    acdbFree(chunk.buf);
    Adesk::UInt32 marker = 0;
    in.readUInt32(&marker);
    EXPECT_EQ(marker, 0x123ABC12u);
    // The reads above drop their results, so this one status stands for all of them. Being at the
    // end as well shows that no row follows the closing marker.
    EXPECT_EQ(in.filerStatus(), Acad::eOk);
    EXPECT_TRUE(in.atEnd());

    // Read back with the same filer type: a clone takes the colour along.
    axis->setColorIndex(42);
    // The first filer has been read to its end, so a new record is written. With the file filer
    // there is no colour row, and the 42 can only come from the entity part.
    BinaryDwgFiler again = dwgOf(*axis, type);
    VLT_CAxis copy;
    ASSERT_EQ(copy.dwgInFields(&again), Acad::eOk);
    EXPECT_EQ(copy.colorIndex(), 42);
  }
}

// A binary record of an older version: the entity part, then the rows
// that version has, the reserved chunk of the bytes given.
BinaryDwgFiler olderRecord(int version, std::string reserved = "z") {
  BinaryDwgFiler out;
  AcDbLine base;
  // Writes the entity part alone, the counterpart of the qualified dwgInFields above. The line
  // merely serves as an entity at hand.
  base.AcDbEntity::dwgOutFields(&out);
  out.writeUInt16(static_cast<Adesk::UInt16>(version));
  out.writePoint3d(AcGePoint3d(0, 0, 0));
  out.writePoint3d(AcGePoint3d(5, 0, 0));
  out.writeVector3d(AcGeVector3d::kZAxis);
  out.writeDouble(2.5);
  out.writeString(L"Q");
  out.writeHardPointerId(AcDbHardPointerId());
  out.writeUInt16(4);
  out.writeUInt16(1);
  // Version 102 brought the axis type, radius, both angles and the centre. They go before the
  // switches although the switches are older, so a reader has to test the version for each group
  // by itself.
  if (version >= 102) {
    out.writeInt16(VLT_CAxis::kLine);
    for (double value : {0.0, 0.0, 0.0}) out.writeDouble(value);
    out.writePoint3d(AcGePoint3d::kOrigin);
  }
  // Version 1 goes straight from the symbol row to the reserved chunk. From version 2 on there are
  // four switches, here 0, 1, 1, 1, and the closing marker.
  if (version >= 2) {
    for (Adesk::Int32 flag : {0, 1, 1, 1}) out.writeInt32(flag);
  }
  // The chunk points into the string. The parameter is taken by value, which gives writable bytes
  // that last until the call is done.
  out.writeBChunk(ads_binary{static_cast<Adesk::Int16>(reserved.size()), reserved.data()});
  if (version >= 2) out.writeUInt32(0x123ABC12);
  // A second filer over the written bytes and references, so that the caller reads from the front.
  return BinaryDwgFiler(out.data(), out.references());
}

TEST_F(GridAxisTest, OlderBinaryRecordsReadAsStraightAxes) {
  struct Case {
    int version;
    int captionStart, captionEnd, angleZero, circleSize;
  };
  // Version 1 has no switches, so 1, 0, 0, 0 are the reader's own defaults. Versions 2 and 101
  // give back the 0, 1, 1, 1 that olderRecord wrote. 101 is the last version without the arc rows.
  for (const Case& c : {Case{1, 1, 0, 0, 0}, Case{2, 0, 1, 1, 1}, Case{101, 0, 1, 1, 1}}) {
    SCOPED_TRACE(c.version);
    // An arc axis read over: what the record lacks gets the older defaults.
    auto axis = arcAxis(AcGePoint3d(9, 9, 0), 3.0, 1.0, 2.0);
    BinaryDwgFiler in = olderRecord(c.version);
    ASSERT_EQ(axis->dwgInFields(&in), Acad::eOk);
    // A reader that took a row too many or too few for the version would not stop exactly here.
    EXPECT_TRUE(in.atEnd());
    // None of these records names a type, so the reader itself has to turn the arc axis into a
    // straight one and clear its radius and centre.
    EXPECT_EQ(axis->axisType(), VLT_CAxis::kLine);
    EXPECT_EQ(axis->radius(), 0.0);
    EXPECT_TRUE(axis->centerPoint().isEqualTo(AcGePoint3d::kOrigin));
    EXPECT_TRUE(axis->endPoint().isEqualTo(AcGePoint3d(5, 0, 0)));
    EXPECT_EQ(axis->posNumber(), L"Q");
    EXPECT_EQ(axis->captionStart(), c.captionStart);
    EXPECT_EQ(axis->captionEnd(), c.captionEnd);
    EXPECT_EQ(axis->angleZero(), c.angleZero);
    EXPECT_EQ(axis->bCircleSize(), c.circleSize);
    // A stored chunk of one byte leaves the reserved byte as it was.
    EXPECT_EQ(axis->reservedByte(), 0);
  }
  // The drawing is told once that it holds objects of another version.
  EXPECT_EQ(vlt::host::dialogRecords().size(), 1u);
}

TEST_F(GridAxisTest, NewerRecordsAreRefusedBeforeAnyNotice) {
  auto axis = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), L"K");
  // 103 is one above the current version. olderRecord gives it each row of 102, so nothing but the
  // number can be the reason for refusal.
  BinaryDwgFiler in = olderRecord(103);
  EXPECT_EQ(axis->dwgInFields(&in), Acad::eMakeMeProxy);
  // The record's label is "Q"; had the reader gone on, "K" would be gone.
  EXPECT_EQ(axis->posNumber(), L"K") << "nothing after the version is read";

  std::vector<DxfItem> items = dxfOf(*axis);
  // The bound i + 1 keeps the access to the following item inside the list, and holds for an empty
  // list too.
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    // The version is the item right after the marker.
    if (items[i].code == 100 && items[i].text == L"VLT_AXIS") items[i + 1].integer = 103;
  }
  MemoryDxfFiler dxf;
  dxf.setItems(items);
  VLT_CAxis other;
  EXPECT_EQ(other.dxfInFields(&dxf), Acad::eMakeMeProxy);
  // Older records raise a notice; these must be turned away before that point.
  EXPECT_TRUE(vlt::host::dialogRecords().empty());
}

TEST_F(GridAxisTest, ALongerReservedChunkGivesItsFirstByte) {
  BinaryDwgFiler in = olderRecord(102, "rs");
  VLT_CAxis axis;
  ASSERT_EQ(axis.dwgInFields(&in), Acad::eOk);
  // Two bytes were stored, "rs", and the first is kept. With the usual single byte "z" the member
  // would stay 0.
  EXPECT_EQ(axis.reservedByte(), 'r');
  // Written again it is a chunk of one byte, which a reader does not take.
  VLT_CAxis copy;
  BinaryDwgFiler again = dwgOf(axis);
  ASSERT_EQ(copy.dwgInFields(&again), Acad::eOk);
  EXPECT_EQ(copy.reservedByte(), 0);
}

// The codes of the items behind the given marker, or of all items when the marker is null. A
// marker that does not occur gives an empty list.
std::vector<int> codesAfter(const std::vector<DxfItem>& items, const wchar_t* marker) {
  std::vector<int> codes;
  bool after = marker == nullptr;
  for (const DxfItem& item : items) {
    // Stands before the marker test so that the marker's own code 100 is left out.
    if (after) codes.push_back(item.code);
    if (item.code == 100 && marker != nullptr && item.text == marker) after = true;
  }
  return codes;
}

// Version, start, end, normal, text height, label, style, two more numbers, then type, radius, two
// angles, centre, four switches and the reserved chunk. Codes 70, 40 and 10 occur more than once,
// so an item is known by its place and not by its code. Counted from 1, the radius is item 11.
const std::vector<int> kAxisCodes{70, 10, 11, 210, 40, 1, 340, 71, 72, 70, 40, 40, 40, 10, 290, 291, 292, 293, 310};

TEST_F(GridAxisTest, DxfRecordsOfAxesRastersAndMemberAxes) {
  auto axis = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0));
  const std::vector<DxfItem> items = dxfOf(*axis);
  EXPECT_EQ(codesAfter(items, L"VLT_AXIS"), kAxisCodes) << "entity data, marker, then the axis items";
  const std::vector<int> entity = codesAfter(items, L"AcDbEntity");
  // Behind "AcDbEntity" come the axis's 19 items and its marker, 20 in all. More than that means
  // the entity wrote data of its own.
  EXPECT_GT(entity.size(), kAxisCodes.size() + 1) << "the entity's data come first";

  auto raster = rasterWith(1, 0);
  std::vector<int> rasterCodes = codesAfter(dxfOf(*raster), L"VLT_AXISRASTER");
  // Cuts off what the raster writes after its axis part.
  rasterCodes.resize(kAxisCodes.size());
  EXPECT_EQ(rasterCodes, kAxisCodes) << "a raster's own axis part carries its class's marker";

  // A member axis: no entity data, no marker; its entity properties after
  // its axis items.
  const std::vector<DxfItem> member = dxfOf(*raster->vecAxis(VLT_CAxisRaster::kAlong)[0]);
  std::vector<int> memberCodes = kAxisCodes;
  // The entity properties that a member axis writes itself, in this order, since it has no entity
  // part in front.
  for (int code : {8, 6, 62, 370, 48, 60, 420, 430, 440, 390, 347}) memberCodes.push_back(code);
  EXPECT_EQ(codesAfter(member, nullptr), memberCodes);
  EXPECT_EQ(member.front().integer, 102);
}

// The DXF items of `axis` as a record of the version given.
std::vector<DxfItem> recordOfVersion(const VLT_CAxis& axis, int version) {
  std::vector<DxfItem> items = dxfOf(axis);
  std::vector<DxfItem> older;
  // -1 until the marker is met, 0 at the marker, then the place of the item behind it.
  int index = -1;
  for (const DxfItem& item : items) {
    if (index >= 0) ++index;
    if (item.code == 100 && item.text == L"VLT_AXIS") index = 0;
    // Items 10 to 14 came with 102, 15 to 18 with 2.
    if ((index >= 10 && index <= 14 && version < 102) || (index >= 15 && index <= 18 && version < 2)) continue;
    older.push_back(item);
    // Item 1 is the version. Only the copy is changed; with 101 items 10 to 14 are missing, with 1
    // also 15 to 18, and the reserved chunk stays in both.
    if (index == 1) older.back().integer = version;
  }
  return older;
}

TEST_F(GridAxisTest, OlderDxfRecordsTakeTheDefaultsOfTheBinaryReader) {
  auto written = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), L"W");
  // Set to 1 because the defaults are 0: a value that was read can then be told from one that was
  // filled in.
  written->setCaptionEnd(1);
  written->setAngleZero(1);
  for (int version : {1, 101}) {
    SCOPED_TRACE(version);
    MemoryDxfFiler in;
    in.setItems(recordOfVersion(*written, version));
    auto axis = arcAxis(AcGePoint3d(9, 9, 0), 3.0, 1.0, 2.0);
    ASSERT_EQ(axis->dxfInFields(&in), Acad::eOk);
    EXPECT_EQ(axis->axisType(), VLT_CAxis::kLine) << "no arc left of the axis read over";
    EXPECT_EQ(axis->radius(), 0.0);
    EXPECT_TRUE(axis->endPoint().isEqualTo(AcGePoint3d(4, 0, 0)));
    // Version 101 still holds the switches and gives 1; version 1 has lost them and gives 0.
    EXPECT_EQ(axis->captionEnd(), version >= 2 ? 1 : 0);
    EXPECT_EQ(axis->angleZero(), version >= 2 ? 1 : 0);
  }
}

TEST_F(GridAxisTest, DxfRecordsThatEndEarlyOrHoldOtherValuesFail) {
  auto written = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), L"W");
  const std::vector<DxfItem> items = dxfOf(*written);
  struct Case {
    const char* what;
    std::size_t keep;       // items kept from the front
    int replaceAt;          // item (after the marker) replaced by a text
  };
  std::size_t marker = 0;
  while (marker < items.size() && !(items[marker].code == 100 && items[marker].text == L"VLT_AXIS")) ++marker;
  // Keeping marker + 7 items leaves the marker and the six behind it, the label being the last.
  // The other case keeps the full length and spoils item 11, the radius.
  for (const Case& c :
       {Case{"ends after the label", marker + 7, -1}, Case{"a text for the radius", items.size(), 11}}) {
    SCOPED_TRACE(c.what);
    std::vector<DxfItem> damaged(items.begin(), items.begin() + static_cast<long>(c.keep));
    // The code stays 40, so the item is in its right place and only the kind of its value is
    // wrong.
    if (c.replaceAt >= 0) damaged[marker + static_cast<std::size_t>(c.replaceAt)] = DxfItem::makeText(40, L"wide");
    MemoryDxfFiler in;
    in.setItems(damaged);
    auto axis = straightAxis(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0), L"Old");
    // Any error will do; the test does not ask for a certain one.
    EXPECT_NE(axis->dxfInFields(&in), Acad::eOk);
  }
  // Without the marker the record is refused, never read as an empty one.
  std::vector<DxfItem> noMarker(items.begin(), items.begin() + static_cast<long>(marker));
  MemoryDxfFiler in;
  in.setItems(noMarker);
  VLT_CAxis axis;
  EXPECT_NE(axis.dxfInFields(&in), Acad::eOk);
}

TEST_F(GridAxisTest, DxfFilerFailuresAreTheWritersResult) {
  auto axis = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  MemoryDxfFiler out;
  // The filer has failed before the first item is written, and the writer must hand on that very
  // status.
  out.setFilerStatus(Acad::eInvalidInput);
  EXPECT_EQ(axis->dxfOutFields(&out), Acad::eInvalidInput);
}

TEST_F(GridAxisTest, ANewerAxisInADrawingStaysAProxyWrittenBackAsItCame) {
  auto axis = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(8, 0, 0), L"P");
  append(axis.release());
  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(*db, dxf).ok());
  // The line break keeps "VLT_AXISRASTER" from matching.
  const std::size_t marker = dxf.find("VLT_AXIS\n");
  ASSERT_NE(marker, std::string::npos);
  const std::size_t version = dxf.find("102", marker);
  ASSERT_NE(version, std::string::npos);
  // Raises the version in the text itself, as if a newer module had written the drawing.
  dxf.replace(version, 3, "103");
  // Made without the default drawing's contents, so that the file can be read into it.
  AcDbDatabase read(false, true);
  ASSERT_TRUE(vlt::host::readDxf(read, dxf).ok());
  int proxies = 0;
  read.forEachObjectId([&](AcDbObjectId id) {
    AcDbObject* object = nullptr;
    // An object that cannot be opened is passed over; the return leaves only the lambda, and the
    // walk goes on.
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) return;
    if (object->isAProxy()) ++proxies;
    object->close();
  });
  EXPECT_EQ(proxies, 1);
  std::string again;
  ASSERT_TRUE(vlt::host::writeDxf(read, again).ok());
  // Still 103 and not 102: the record was kept as it came, not written anew by this module.
  EXPECT_NE(again.find("VLT_AXIS\n 70\n103"), std::string::npos);
}

TEST_F(GridAxisTest, ANormalPointingStraightDownIsTurnedUp) {
  struct Case {
    AcGeVector3d given, stored;
  };
  // Only the unit vector straight down is turned: -0.5 keeps both direction and length. A z that
  // is 1e-11 off still counts as down and becomes exactly 1, which the narrower tolerance of 1e-12
  // below would otherwise reject.
  for (const Case& c : {Case{{0, 0, -1}, {0, 0, 1}}, Case{{0, 0, -0.5}, {0, 0, -0.5}},
                        Case{{0, 0, -1 + 1e-11}, {0, 0, 1}}, Case{{1, 0, 0}, {1, 0, 0}}}) {
    VLT_CAxis axis;
    axis.setNormal(c.given);
    EXPECT_TRUE(axis.normal().isEqualTo(c.stored, AcGeTol(1e-12, 1e-12))) << c.given.z;
  }
}

}  // namespace
}  // namespace vlt::gridaxis::test
