// A raster read from a drawing file keeps the rest of its record until it
// is first needed: whatever asks first (an accessor, a filer, the listing,
// the audit's references, a draw, an edit) sees what an eager read gives,
// the members are read once, and the first raster of a drawing asked reads
// every raster of it.
#include "fixture.h"

#include "db/dbheadervar.h"
#include "db/drawingfile.h"
#include "rasterkept.h"
#include "vltmodulekit/record.h"

#include <functional>

namespace vlt::gridaxis::test::raster_kept_test {
namespace {

constexpr int kAlong = VLT_CAxisRaster::kAlong;
constexpr int kCross = VLT_CAxisRaster::kCross;

// A raster with a value of its own in every setting.
std::unique_ptr<VLT_CAxisRaster> filled() {
  auto raster = rasterWith(2, 3);
  raster->setRasterType(VLT_CAxisRaster::kRadial);
  raster->setInsertCorner(1);
  raster->setDTHmmCross(2.5);
  raster->setTextColorIndexCross(4);
  raster->setAxisColorIndexCross(6);
  raster->setPosNumberCross(L"7");
  raster->setCaptionCross(0, 0);
  raster->setCaptionCross(1, 1);
  raster->setCreate(kCross, 0);
  raster->setLapLength(kAlong, 0, 0.5);
  raster->setLapLength(kCross, 1, 0.75);
  raster->setSummaryLen(kAlong, 3.5);
  raster->setSummaryLen(kCross, 12.5);
  raster->axisArrayNc(kAlong) = {{3, 5.0}, {2, 4.0}};
  raster->axisArrayNc(kCross) = {{1, 0.25}};
  raster->vecAxis(kCross)[1]->setDTHmm(9.0);
  raster->vecAxis(kAlong)[1]->setColorIndex(3, false);
  return raster;
}

class KeptRasterTest : public GridAxisTest {
 protected:
  void SetUp() override {
    GridAxisTest::SetUp();
    id = append(filled().release());
    ASSERT_TRUE(vlt::host::writeDrawing(*db, file).ok());
  }
  // The raster as a fresh read of the drawing file holds it, open for read.
  VLT_CAxisRaster* readBack(AcDbDatabase& back) {
    EXPECT_TRUE(vlt::host::readDrawing(back, file).ok());
    AcDbObjectId there;
    EXPECT_EQ(back.getAcDbObjectId(there, false, id.handle()), Acad::eOk);
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, there, AcDb::kForRead), Acad::eOk);
    return VLT_CAxisRaster::cast(object);
  }
  // The record bytes of the raster of `of`.
  static std::vector<std::uint8_t> recordOf(const VLT_CAxisRaster& raster) { return dwgOf(raster).data(); }

  AcDbObjectId id;
  std::vector<std::uint8_t> file;
};

TEST_F(KeptRasterTest, WhatAsksFirstSeesWhatAnEagerReadGives) {
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
  const auto* original = VLT_CAxisRaster::cast(object);
  const std::vector<std::uint8_t> want = recordOf(*original);
  const std::vector<vlt::kit::ListedField> wantListed = vlt::kit::recordOf<VLT_CAxisRaster>().list(*original);
  ASSERT_EQ(original->vecAxis(kAlong).size(), 2u);
  object->close();

  struct FirstUse {
    const char* name;
    std::function<void(VLT_CAxisRaster&)> use;
  };
  std::vector<vlt::host::FieldReference> references;
  const FirstUse uses[] = {
      {"members", [](VLT_CAxisRaster& r) { EXPECT_EQ(r.vecAxis(kCross).size(), 3u); }},
      {"a member's own caption", [](VLT_CAxisRaster& r) { EXPECT_EQ(r.vecAxis(kCross)[0]->captionEnd(), 1); }},
      {"settings", [](VLT_CAxisRaster& r) { EXPECT_EQ(r.rasterType(), VLT_CAxisRaster::kRadial); }},
      {"cross label", [](VLT_CAxisRaster& r) { EXPECT_EQ(r.posNumberCross(), L"7"); }},
      {"spacings", [](VLT_CAxisRaster& r) { EXPECT_EQ(r.axisArray(kAlong).size(), 2u); }},
      {"sums", [](VLT_CAxisRaster& r) { EXPECT_EQ(r.getSummaryAngle(1), 8.0); }},
      {"reserved byte", [](VLT_CAxisRaster& r) { EXPECT_EQ(r.reservedByte(), 0); }},
      {"binary record", [](VLT_CAxisRaster& r) { dwgOf(r); }},
      {"DXF record", [](VLT_CAxisRaster& r) { dxfOf(r); }},
      {"listing",
       [&](VLT_CAxisRaster& r) {
         const auto listed = vlt::kit::recordOf<VLT_CAxisRaster>().list(r);
         ASSERT_EQ(listed.size(), wantListed.size());
         for (std::size_t i = 0; i < listed.size(); ++i) {
           EXPECT_EQ(listed[i].name, wantListed[i].name);
           EXPECT_EQ(listed[i].value, wantListed[i].value);
         }
       }},
      {"references",
       [&](VLT_CAxisRaster& r) {
         references.clear();
         vlt::kit::recordOf<VLT_CAxisRaster>().referencesOf(r, references);
         EXPECT_EQ(references.size(), 5u) << "one text style a member";
       }},
      {"drawing",
       [&](VLT_CAxisRaster& r) {
         vlt::display::Display display(r.database());
         display.draw(&r, r.objectId());
         EXPECT_EQ(ofKind(display, vlt::display::Kind::kPolyline).size(), 5u);
       }},
      {"edit",
       [](VLT_CAxisRaster& r) {
         ASSERT_EQ(r.upgradeOpen(), Acad::eOk);
         r.setCreate(kCross, 0);
       }},
  };
  for (const FirstUse& first : uses) {
    SCOPED_TRACE(first.name);
    AcDbDatabase back(false, true);
    const std::uint64_t before = membersMade();
    VLT_CAxisRaster* raster = readBack(back);
    ASSERT_NE(raster, nullptr);
    EXPECT_TRUE(raster->keepsRecord()) << "nothing of the rest read at the open";
    EXPECT_EQ(membersMade(), before);
    first.use(*raster);
    EXPECT_FALSE(raster->keepsRecord());
    EXPECT_EQ(membersMade() - before, 5u);
    EXPECT_EQ(recordOf(*raster), want) << "the raster files what it read";
    EXPECT_EQ(membersMade() - before, 5u) << "the members are read once";
    for (int family : {kAlong, kCross}) {
      for (const VLT_CAxis* member : raster->vecAxis(family)) EXPECT_EQ(member->getAxisRaster(), raster);
    }
    raster->close();
  }
}

TEST_F(KeptRasterTest, TheFirstRasterAskedReadsEveryRasterOfItsDrawing) {
  const AcDbObjectId second = append(rasterWith(4, 0).release());
  ASSERT_TRUE(vlt::host::writeDrawing(*db, file).ok());
  {
    // A drawing whose rasters go unread goes with them.
    AcDbDatabase unread(false, true);
    readBack(unread)->close();
  }
  AcDbDatabase back(false, true);
  VLT_CAxisRaster* first = readBack(back);
  ASSERT_NE(first, nullptr);
  AcDbObjectId there;
  ASSERT_EQ(back.getAcDbObjectId(there, false, second.handle()), Acad::eOk);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, there, AcDb::kForRead), Acad::eOk);
  const auto* other = VLT_CAxisRaster::cast(object);
  ASSERT_TRUE(other->keepsRecord());
  const std::uint64_t made = membersMade();
  const std::size_t lookups = vlt::db::HeaderVariables::lookups();
  EXPECT_EQ(first->vecAxis(kAlong).size(), 2u);
  EXPECT_FALSE(other->keepsRecord()) << "read with the first";
  EXPECT_EQ(membersMade() - made, 9u);
  // A member made to be read takes its raster's text style, not the
  // drawing's: the header is asked once a raster, whatever its members.
  EXPECT_EQ(vlt::db::HeaderVariables::lookups() - lookups, 2u);
  EXPECT_EQ(other->vecAxis(kAlong).size(), 4u);
  EXPECT_EQ(membersMade() - made, 9u);
  object->close();
  first->close();
}

TEST_F(KeptRasterTest, OtherReadsReadTheWholeRecordAtOnce) {
  AcDbDatabase back(false, true);
  VLT_CAxisRaster* raster = readBack(back);
  ASSERT_NE(raster, nullptr);
  ASSERT_EQ(raster->upgradeOpen(), Acad::eOk);
  // A read in place (as undo does) replaces what was kept and keeps nothing.
  vlt::host::BinaryDwgFiler undo = dwgOf(*raster, AcDb::kUndoFiler);
  const std::uint64_t before = membersMade();
  ASSERT_EQ(raster->dwgInFields(&undo), Acad::eOk);
  EXPECT_FALSE(raster->keepsRecord());
  EXPECT_EQ(membersMade() - before, 5u);
  // A file filer's record of a raster in no drawing is read at once too.
  VLT_CAxisRaster loose;
  vlt::host::BinaryDwgFiler record = dwgOf(*raster);
  ASSERT_EQ(loose.dwgInFields(&record), Acad::eOk);
  EXPECT_FALSE(loose.keepsRecord());
  EXPECT_EQ(loose.vecAxis(kCross).size(), 3u);
  raster->close();
}

}  // namespace
}  // namespace vlt::gridaxis::test::raster_kept_test
