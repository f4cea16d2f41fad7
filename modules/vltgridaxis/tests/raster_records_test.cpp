// The axis raster's records: every filing path with its member axes (undo
// re-reads a raster in place), older versions without the insert corner,
// newer ones refused, empty families, items under other group codes, and
// counts larger than the record.
#include "fixture.h"

#include "db/dbents.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <string>

namespace vlt::gridaxis::test::raster_records_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;
using vlt::kit::testing::ObjectCase;

constexpr int kAlong = VLT_CAxisRaster::kAlong;
constexpr int kCross = VLT_CAxisRaster::kCross;

// The two families and the two members changed below get unlike values, so that a field filed in
// the wrong place shows in the comparison. The caller owns the result.
VLT_CAxisRaster* filledRaster() {
  auto raster = rasterWith(2, 3);
  raster->setRasterType(VLT_CAxisRaster::kRadial);
  raster->setInsertCorner(3);
  raster->setDTHmmCross(2.5);
  raster->setTextColorIndexCross(4);
  raster->setAxisColorIndexCross(6);
  raster->setPosNumberCross(L"7");
  raster->setCaptionCross(1, 1);
  raster->setCreate(kCross, 0);
  raster->setLapLength(kAlong, 1, 0.75);
  raster->setSummaryLen(kCross, 12.5);
  // Each record is a number and a distance. Their numbers do not add up to the member axes (3 + 2
  // against two along axes), so spacings and members have to be filed independently.
  raster->axisArrayNc(kAlong) = {{3, 5.0}, {2, 4.0}};
  raster->axisArrayNc(kCross) = {{1, 0.25}};
  raster->vecAxis(kCross)[1]->setDTHmm(9.0);
  // A member of its own colour, line weight and linetype scale.
  raster->vecAxis(kAlong)[1]->setColorIndex(3, false);
  raster->vecAxis(kAlong)[1]->setLineWeight(AcDb::kLnWt050, false);
  raster->vecAxis(kAlong)[1]->setLinetypeScale(0.5, false);
  return raster.release();
}

void expectSameRaster(const VLT_CAxisRaster& want, const VLT_CAxisRaster& got) {
  EXPECT_EQ(got.rasterType(), want.rasterType());
  EXPECT_EQ(got.insertCorner(), want.insertCorner());
  EXPECT_EQ(got.dTHmmCross(), want.dTHmmCross());
  EXPECT_EQ(got.textColorIndexCross(), want.textColorIndexCross());
  EXPECT_EQ(got.axisColorIndexCross(), want.axisColorIndexCross());
  EXPECT_EQ(got.posNumberCross(), want.posNumberCross());
  EXPECT_TRUE(got.startPoint().isEqualTo(want.startPoint()));
  EXPECT_TRUE(got.endPoint().isEqualTo(want.endPoint()));
  for (int family : {kAlong, kCross}) {
    SCOPED_TRACE(family);
    EXPECT_EQ(got.captionCross(family), want.captionCross(family));
    EXPECT_EQ(got.create(family), want.create(family));
    EXPECT_EQ(got.lapLength(family, 0), want.lapLength(family, 0));
    EXPECT_EQ(got.lapLength(family, 1), want.lapLength(family, 1));
    EXPECT_EQ(got.summaryLen(family), want.summaryLen(family));
    // The sizes are asserted, not just expected, because the loops below index both rasters by the
    // size of `want`. A failure ends this helper but not the test that called it.
    ASSERT_EQ(got.axisArray(family).size(), want.axisArray(family).size());
    for (std::size_t k = 0; k < want.axisArray(family).size(); ++k) {
      EXPECT_EQ(got.distNr(family, static_cast<unsigned>(k)).nr, want.distNr(family, static_cast<unsigned>(k)).nr);
      EXPECT_EQ(got.distNr(family, static_cast<unsigned>(k)).dist,
                want.distNr(family, static_cast<unsigned>(k)).dist);
    }
    ASSERT_EQ(got.vecAxis(family).size(), want.vecAxis(family).size());
    for (std::size_t k = 0; k < want.vecAxis(family).size(); ++k) {
      const VLT_CAxis& a = *want.vecAxis(family)[k];
      const VLT_CAxis& b = *got.vecAxis(family)[k];
      // The back pointer is compared with the raster that was read. A member that still named the
      // raster it was written from would fail here.
      EXPECT_EQ(b.getAxisRaster(), &got) << "every member names its raster";
      EXPECT_EQ(b.posNumber(), a.posNumber());
      EXPECT_EQ(b.dTHmm(), a.dTHmm());
      EXPECT_TRUE(b.startPoint().isEqualTo(a.startPoint()));
      EXPECT_TRUE(b.endPoint().isEqualTo(a.endPoint()));
      // The flag is checked against the list the member was found in, so an axis read into the
      // wrong family is caught.
      EXPECT_EQ(b.isAlong(), family == kAlong ? 1 : 0);
      EXPECT_EQ(b.colorIndex(), a.colorIndex());
      EXPECT_EQ(b.lineWeight(), a.lineWeight());
      EXPECT_EQ(b.linetypeScale(), a.linetypeScale());
    }
  }
}

TEST_F(GridAxisTest, RastersWithTheirMemberAxesGoThroughEveryFilingPath) {
  ObjectCase<VLT_CAxisRaster> c;
  c.make = filledRaster;
  c.expectEqual = expectSameRaster;
  // Undo reads the raster in place: the axes it holds give way to the
  // stored ones.
  c.change = [](VLT_CAxisRaster& raster) {
    raster.setDTHmmCross(8.0);
    auto* axis = new VLT_CAxis(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0));
    // Adding to the list does not by itself set the back pointer, so it is set by hand.
    axis->setAxisRaster(&raster);
    raster.vecAxisNc(kAlong).push_back(axis);
    raster.axisArrayNc(kCross).clear();
  };
  vlt::kit::testing::expectRoundTrips(c);
}

// The binary rows of a raster after its own axis part, of `version`, with
// the counts given (the records behind them as many as `records` says).
BinaryDwgFiler rasterRecord(int version, Adesk::UInt32 alongCount, int records, Adesk::UInt32 marker = 0x123ABC12) {
  // The record is written row by row because a raster files only its current version. Binary rows
  // carry no names, so their order and widths must match what the raster reads; any change to its
  // layout has to be repeated here.
  BinaryDwgFiler out;
  VLT_CAxis part(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  // A raster's record opens with an axis part of its own, although the raster class does not
  // derive from the axis.
  part.dwgOutFields(&out);
  out.writeUInt16(static_cast<Adesk::UInt16>(version));
  // The count is written apart from the records behind it, so a test can claim more axes than it
  // supplies.
  out.writeUInt32(alongCount);
  for (int i = 0; i < records; ++i) VLT_CAxis(AcGePoint3d(0, i, 0), AcGePoint3d(4, i, 0)).dwgOutFields(&out);
  out.writeUInt32(0);  // no spacing records
  out.writeUInt32(0);  // no cross axes
  out.writeUInt32(0);
  // The raster type; the value 1 reads back as kRadial.
  out.writeInt16(1);
  // The insert corner is in the record from version 101 on. Writing it for 100 would shift every
  // later row.
  if (version >= 101) out.writeInt16(3);
  out.writeDouble(2.0);
  out.writeUInt16(1);
  out.writeUInt16(2);
  for (int family = 0; family < 2; ++family) {
    out.writeInt32(1);
    out.writeInt32(0);
    out.writeDouble(0.5);
    out.writeDouble(0.5);
    out.writeDouble(3.0);
  }
  out.writeString(L"9");
  const char byte = 0;
  // The chunk struct takes a pointer to non-const data, hence the cast; the byte is only read.
  out.writeBChunk(ads_binary{1, const_cast<char*>(&byte)});
  out.writeUInt32(marker);
  return BinaryDwgFiler(out.data(), out.references());
}

TEST_F(GridAxisTest, OlderRasterRecordsKeepTheInsertCorner) {
  for (int version : {100, 101, 102}) {
    SCOPED_TRACE(version);
    VLT_CAxisRaster raster;
    BinaryDwgFiler in = rasterRecord(version, 1, 1);
    ASSERT_EQ(raster.dwgInFields(&in), Acad::eOk);
    // Reaching the end exactly shows that the reader took as many rows as this version holds,
    // neither skipping the corner nor reading one that is not there.
    EXPECT_TRUE(in.atEnd());
    // Version 100 stores no corner, so the raster keeps the 2 it was constructed with; 101 and 102
    // give the stored 3.
    EXPECT_EQ(raster.insertCorner(), version >= 101 ? 3 : 2);
    EXPECT_EQ(raster.rasterType(), VLT_CAxisRaster::kRadial);
    EXPECT_EQ(raster.posNumberCross(), L"9");
    EXPECT_EQ(raster.vecAxis(kAlong).size(), 1u);
    EXPECT_TRUE(raster.vecAxis(kCross).empty()) << "a family stored empty reads empty";
    EXPECT_TRUE(raster.axisArray(kAlong).empty());
  }
  VLT_CAxisRaster raster;
  BinaryDwgFiler newer = rasterRecord(103, 1, 1);
  // 102 is the newest version the raster reads. For 103 it asks the host to keep the object as a
  // proxy instead of reading rows it does not know.
  EXPECT_EQ(raster.dwgInFields(&newer), Acad::eMakeMeProxy);
  // Another end marker passes unnoticed.
  BinaryDwgFiler marked = rasterRecord(102, 1, 1, 0xDEADBEEF);
  // The same raster object that refused the newer record reads this one.
  EXPECT_EQ(raster.dwgInFields(&marked), Acad::eOk);
}

TEST_F(GridAxisTest, ACountLargerThanTheRecordEndsTheRead) {
  // One record stands behind each count. With 2 the reader takes the rows that follow for a second
  // axis and runs out of data; the largest 32-bit count shows that it does not make axes on the
  // word of the count alone.
  for (Adesk::UInt32 count : {2u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(count);
    VLT_CAxisRaster raster;
    BinaryDwgFiler in = rasterRecord(102, count, 1);
    EXPECT_NE(raster.dwgInFields(&in), Acad::eOk);
    // The bound allows the one real axis and one more that was begun when the data ran out.
    EXPECT_LE(raster.vecAxis(kAlong).size(), 2u) << "no more axes than the data hold";
  }
  // The same in DXF.
  std::vector<DxfItem> items = dxfOf(*std::unique_ptr<VLT_CAxisRaster>(filledRaster()));
  std::size_t marker = 0;
  while (!(items[marker].code == 100 && items[marker].text == L"VLT_AXISRASTER")) ++marker;
  // After the marker come 19 items, then the raster's version, then the count of along axes. With
  // the marker at m, the version is at m + 20 and this count at m + 21.
  const std::size_t count = marker + 1 + 19 + 1;
  // Guards the counted offset: if the layout moves, the test stops here instead of changing some
  // other item.
  ASSERT_EQ(items[count].code, 90);
  items[count].integer = 0x7FFFFFFF;
  MemoryDxfFiler in;
  in.setItems(items);
  VLT_CAxisRaster raster;
  EXPECT_NE(raster.dxfInFields(&in), Acad::eOk);
}

// The raster starts with 4 along and 2 cross axes and reads a record of 1 and 0. A read that
// appended would leave 5 and 2.
TEST_F(GridAxisTest, ARasterReadAgainHoldsTheStoredAxesOnly) {
  auto raster = rasterWith(4, 2);
  BinaryDwgFiler in = rasterRecord(102, 1, 1);
  ASSERT_EQ(raster->dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(raster->vecAxis(kAlong).size(), 1u);
  EXPECT_EQ(raster->vecAxis(kAlong)[0]->getAxisRaster(), raster.get());
  EXPECT_TRUE(raster->vecAxis(kCross).empty());
}

TEST_F(GridAxisTest, RasterDxfItemsAreTakenByPlaceWhateverTheirCodes) {
  std::unique_ptr<VLT_CAxisRaster> written(filledRaster());
  std::vector<DxfItem> items = dxfOf(*written);
  std::size_t marker = 0;
  while (!(items[marker].code == 100 && items[marker].text == L"VLT_AXISRASTER")) ++marker;
  // Raster type and insert corner are 16-bit integers under 70, so corner 3
  // stays 3.
  std::vector<int> rasterCodes;
  for (std::size_t i = marker + 20; i < items.size(); ++i) rasterCodes.push_back(items[i].code);
  ASSERT_GE(rasterCodes.size(), 2u);
  // Every item after the marker under another code of its kind.
  for (std::size_t i = marker + 1; i < items.size(); ++i) {
    DxfItem& item = items[i];
    switch (item.kind) {
      // Each integer gets a code it did not have: 90 becomes 71, and any other becomes 90. The
      // marker itself keeps its 100, as the loop starts behind it.
      case vlt::host::DxfValue::kInteger: item.code = item.code == 90 ? 71 : 90; break;
      // Reals, points and texts move to a code of the same value type, so only the number in front
      // of the item changes and the value can still be read.
      case vlt::host::DxfValue::kReal: item.code = 41; break;
      case vlt::host::DxfValue::kPoint: item.code = 12; break;
      case vlt::host::DxfValue::kText: item.code = 3; break;
      default: break;
    }
  }
  MemoryDxfFiler in;
  in.setItems(items);
  VLT_CAxisRaster raster;
  ASSERT_EQ(raster.dxfInFields(&in), Acad::eOk);
  expectSameRaster(*written, raster);
  EXPECT_EQ(raster.insertCorner(), 3);
}

TEST_F(GridAxisTest, OlderRasterDxfRecordsKeepTheInsertCorner) {
  std::unique_ptr<VLT_CAxisRaster> written(filledRaster());
  // The raster owns its member axes: they go with the lists.
  for (int family : {kAlong, kCross}) {
    // Delete first, then clear: the raster deletes what its lists still hold, so pointers left in
    // them would be deleted twice.
    for (VLT_CAxis* axis : written->vecAxisNc(family)) delete axis;
    written->vecAxisNc(family).clear();
  }
  // With no members and no spacings the four counts are zero and nothing stands behind them, which
  // keeps the offsets below fixed.
  written->axisArrayNc(kAlong).clear();
  written->axisArrayNc(kCross).clear();
  std::vector<DxfItem> items = dxfOf(*written);
  std::size_t version = 0;
  while (!(items[version].code == 100 && items[version].text == L"VLT_AXISRASTER")) ++version;
  // The version follows the marker and the 19 items behind it; the next line confirms the place.
  version += 20;
  ASSERT_EQ(items[version].integer, 102);
  // Version, four counts, raster type, then the insert corner.
  const std::size_t corner = version + 6;
  for (int stored : {100, 101, 103}) {
    SCOPED_TRACE(stored);
    std::vector<DxfItem> older = items;
    older[version].integer = stored;
    // A true version 100 record lacks the corner item, so changing the version number is not
    // enough. 101 already holds it, and 103 is refused by its version.
    if (stored == 100) older.erase(older.begin() + static_cast<long>(corner));
    MemoryDxfFiler in;
    in.setItems(older);
    VLT_CAxisRaster raster;
    const Acad::ErrorStatus es = raster.dxfInFields(&in);
    if (stored > 102) {
      EXPECT_EQ(es, Acad::eMakeMeProxy);
      continue;
    }
    ASSERT_EQ(es, Acad::eOk);
    EXPECT_EQ(raster.insertCorner(), stored == 100 ? 2 : 3);
    // The label follows the corner, so it reads as "7" only if the reader stayed in step after the
    // missing item.
    EXPECT_EQ(raster.posNumberCross(), L"7");
  }
}

}  // namespace
}  // namespace vlt::gridaxis::test::raster_records_test

namespace vlt::gridaxis::test::raster_records_test {
namespace {

TEST_F(GridAxisTest, ARasterWhoseOwnAxisPartIsNewerIsRefused) {
  BinaryDwgFiler out;
  VLT_CAxis part;
  part.dwgOutFields(&out);
  // The own axis part's version, right after the entity part, made newer.
  BinaryDwgFiler entityOnly;
  // The line serves only to file the entity part on its own. A default line and a default axis are
  // equally long there, so the size of that part is the offset of the axis version.
  AcDbLine base;
  base.AcDbEntity::dwgOutFields(&entityOnly);
  std::vector<std::uint8_t> bytes = out.data();
  const std::size_t version = entityOnly.data().size();
  // Confirms that the byte at the offset is the version before it is raised by one.
  ASSERT_EQ(bytes[version], 102);
  bytes[version] = 103;
  BinaryDwgFiler in(bytes, out.references());
  VLT_CAxisRaster raster;
  // No raster rows follow the axis part here, so the refusal has to come from the axis version,
  // and the raster must pass that status on.
  EXPECT_EQ(raster.dwgInFields(&in), Acad::eMakeMeProxy);
}

}  // namespace
}  // namespace vlt::gridaxis::test::raster_records_test
