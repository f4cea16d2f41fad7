// Secondary-scale regions and multiplied areas: texts, factors, taking
// over polylines, and the per-drawing lists that reading fills.
#include "region_fixture.h"

#include "db/drawingfile.h"
#include "db/testing/ezdxf.h"

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using vlt::base::test::RegionTest;
using vlt::host::BinaryDwgFiler;

// Covers the two derived region classes from construction to the lists kept per drawing. The first
// tests build them from rectangles, point lists and existing polylines and look at label, factor
// and outline. RegionLists then saves a small drawing and reads it into a second database, because
// reading, not construction, enters an object into get_SecScaleList or get_MultiplList of its
// drawing. The last test feeds hand-made records without a value to objects already in the
// drawing.
TEST_F(RegionTest, TextsShowTheScaleAndTheMultiplier) {
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(3, 0), AcGePoint2d(0, 3)}) points.append(p);
  struct Case {
    std::unique_ptr<VLT_CRegion> region;
    const wchar_t* text;
    int rect;
  };
  // A scale label has two decimals and is padded to six characters: 2.5 gives two leading blanks,
  // 25.0 gives one, and 1250.0 takes seven characters without being cut. Only the two-corner
  // constructors set the rectangle flag.
  Case cases[] = {
      {std::make_unique<VLT_CSecondaryScale>(AcGePoint2d(0, 0), AcGePoint2d(2, 1), 25.0, 0), L" 25.00", 1},
      {std::make_unique<VLT_CSecondaryScale>(points, 2.5, 0), L"  2.50", 0},
      {std::make_unique<VLT_CSecondaryScale>(AcGePoint2d(0, 0), AcGePoint2d(2, 1), 1250.0, 0), L"1250.00", 1},
      {std::make_unique<VLT_CMultiplArea>(AcGePoint2d(0, 0), AcGePoint2d(2, 1), 3, 0), L"3 X", 1},
      {std::make_unique<VLT_CMultiplArea>(points, 12, 0), L"12 X", 0},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.region->getText().GetString(), c.text);
    EXPECT_EQ(c.region->isRectangle(), c.rect) << c.text;
    EXPECT_DOUBLE_EQ(c.region->getTextWidth(), 0.8) << c.text;
    EXPECT_TRUE(c.region->isClosed()) << c.text;
  }
  VLT_CSecondaryScale scale(AcGePoint2d(0, 0), AcGePoint2d(2, 1), 25.0, 0);
  EXPECT_DOUBLE_EQ(scale.getScaleFactor(), 25.0);
  // The label is made in the constructor; changing the factor later leaves the text at 25.00.
  scale.setScaleFactor(10.0);
  EXPECT_DOUBLE_EQ(scale.getScaleFactor(), 10.0);
  EXPECT_STREQ(scale.getText().GetString(), L" 25.00");

  // The multiplier is held in 16 bits, so 70000 comes back as 70000 - 65536 = 4464, while the
  // label is made from the number as passed. The setter wraps in the same way: 70002 gives 4466.
  VLT_CMultiplArea area(AcGePoint2d(0, 0), AcGePoint2d(2, 1), 70000, 0);
  EXPECT_EQ(area.getMultiplier(), 4464);
  EXPECT_STREQ(area.getText().GetString(), L"70000 X");
  area.setMultiplier(70002);
  EXPECT_EQ(area.getMultiplier(), 4466);
  EXPECT_EQ(VLT_CMultiplArea().getMultiplier(), 1);
  EXPECT_DOUBLE_EQ(VLT_CSecondaryScale().getScaleFactor(), 0.0);
}

TEST_F(RegionTest, TakingOverAPolyline) {
  // The source is never closed, and has a width at vertex 0 and a bulge at vertex 1, so the loop
  // below can tell copied properties from those the region sets itself, such as being closed.
  auto makeSource = [&] {
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(0, 0), 0.0, 0.1, 0.2);
    pl->addVertexAt(1, AcGePoint2d(5, 0), 0.5);
    pl->addVertexAt(2, AcGePoint2d(5, 5));
    pl->setElevation(2.0);
    pl->setThickness(0.5);
    const AcDbObjectId id = append(pl);
    AcDbEntity* open = nullptr;
    EXPECT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
    open->setColorIndex(3);
    open->close();
    return id;
  };
  // Each constructor gets a polyline of its own, since the secondary scale erases its source.
  const AcDbObjectId forScale = makeSource();
  const AcDbObjectId forArea = makeSource();
  VLT_CSecondaryScale scale(forScale, 20.0);
  VLT_CMultiplArea area(forArea, 4);
  for (VLT_CRegion* r : {static_cast<VLT_CRegion*>(&scale), static_cast<VLT_CRegion*>(&area)}) {
    ASSERT_EQ(r->numVerts(), 3u);
    EXPECT_TRUE(r->isClosed());
    EXPECT_EQ(r->isRectangle(), 0);
    EXPECT_DOUBLE_EQ(r->elevation(), 2.0);
    EXPECT_DOUBLE_EQ(r->thickness(), 0.5);
    EXPECT_EQ(r->colorIndex(), 3);
    double bulge = 0, sw = 0, ew = 0;
    r->getBulgeAt(1, bulge);
    r->getWidthsAt(0, sw, ew);
    EXPECT_DOUBLE_EQ(bulge, 0.5);
    EXPECT_DOUBLE_EQ(sw, 0.1);
    EXPECT_DOUBLE_EQ(ew, 0.2);
  }
  EXPECT_STREQ(scale.getText().GetString(), L" 20.00");
  EXPECT_STREQ(area.getText().GetString(), L"4 X");
  // The secondary scale replaces its polyline, the multiplied area keeps it.
  for (const AcDbObjectId& id : {forScale, forArea}) {
    AcDbObject* object = nullptr;
    // The last argument also opens erased objects; without it the source of the scale could not be
    // opened for the check.
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead, true), Acad::eOk);
    EXPECT_EQ(object->isErased(), id == forScale);
    object->close();
  }
  // Anything else is not taken over.
  VLT_CSecondaryScale fromNothing(AcDbObjectId(), 5.0);
  // A null id leaves the region with an empty outline.
  EXPECT_EQ(fromNothing.numVerts(), 0u);
}

class RegionLists : public RegionTest {
 protected:
  void SetUp() override {
    RegionTest::SetUp();
    // The process id keeps test runs going on at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("vltbase_regions_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    // With an error_code remove_all does not throw, so the base class is torn down even if the
    // folder cannot be removed.
    std::error_code ec;
    fs::remove_all(dir, ec);
    RegionTest::TearDown();
  }
  // A drawing with a scale of 50, one of 0, an area of 3 and one of 0.
  void fill() {
    // The ids of the two regions with a usable value are kept;
    // RecordsWithoutTheirValueKeepTheirDefaults opens them again.
    scale50 = append(new VLT_CSecondaryScale(AcGePoint2d(0, 0), AcGePoint2d(10, 10), 50.0, 0));
    append(new VLT_CSecondaryScale(AcGePoint2d(20, 0), AcGePoint2d(30, 10), 0.0, 0));
    area3 = append(new VLT_CMultiplArea(AcGePoint2d(0, 20), AcGePoint2d(10, 30), 3, 0));
    append(new VLT_CMultiplArea(AcGePoint2d(20, 20), AcGePoint2d(30, 30), 0, 0));
  }
  static std::vector<std::wstring> texts(const AcDbObjectIdArray& ids) {
    std::vector<std::wstring> out;
    for (const AcDbObjectId& id : ids) {
      VLT_CRegion* r = nullptr;
      // An id that cannot be opened is skipped, which shows up as a shorter list in the
      // comparison.
      if (acdbOpenObject(r, id, AcDb::kForRead) != Acad::eOk) continue;
      out.push_back(r->getText().GetString());
      r->close();
    }
    return out;
  }
  // ezdxf opens the drawing without errors and finds the four regions.
  void expectReadableByAnOutsideReader(const fs::path& file) {
    EXPECT_TRUE(vlt::host::testing::ezdxfAccepts(file,
                                                 "kinds = [e.dxftype() for e in doc.modelspace()]\n"
                                                 "assert kinds.count('VLT_SSCALELWPOLYLINE') == 2, kinds\n"
                                                 "assert kinds.count('VLT_MULTIPLAREALWPOLYLINE') == 2, kinds\n"));
  }

  fs::path dir;
  AcDbObjectId scale50;
  AcDbObjectId area3;
};

TEST_F(RegionLists, ReadingEntersScalesAndAreasOfTheirOwnDrawingOnce) {
  fill();
  // Made, not read: nothing entered.
  EXPECT_EQ(get_SecScaleList().length(), 0);
  EXPECT_EQ(get_MultiplList().length(), 0);
  struct Case {
    const char* file;
    bool dxf;
  } cases[] = {{"plan.vdwg", false}, {"plan.dxf", true}};
  for (const Case& c : cases) {
    const std::wstring name = (dir / c.file).wstring();
    ASSERT_EQ(c.dxf ? db->dxfOut(name.c_str()) : db->saveAs(name.c_str()), Acad::eOk) << c.file;
    if (c.dxf) expectReadableByAnOutsideReader(dir / c.file);
    // Read while another drawing is the working one.
    AcDbDatabase back(false, true);
    ASSERT_EQ(c.dxf ? back.dxfIn(name.c_str()) : back.readDwgFile(name.c_str()), Acad::eOk)
        << vlt::host::lastDrawingFileResult().message;
    // Two scales and two areas were filed, yet each list holds one: those with the value 0 are not
    // entered. The entries go to the database being read, and the lists of the working one stay
    // empty.
    EXPECT_EQ(texts(get_SecScaleList(&back)), std::vector<std::wstring>{L" 50.00"}) << c.file;
    EXPECT_EQ(texts(get_MultiplList(&back)), std::vector<std::wstring>{L"3 X"}) << c.file;
    EXPECT_EQ(get_SecScaleList(db.get()).length(), 0) << c.file;
    EXPECT_EQ(get_MultiplList().length(), 0) << c.file;

    // A second read of the same objects adds nothing.
    for (const AcDbObjectId& id : AcDbObjectIdArray(get_SecScaleList(&back))) {
      VLT_CSecondaryScale* s = nullptr;
      ASSERT_EQ(acdbOpenObject(s, id, AcDb::kForWrite), Acad::eOk);
      BinaryDwgFiler record = dwgOf(*s);
      record.setDatabase(&back);
      EXPECT_EQ(s->dwgInFields(&record), Acad::eOk);
      s->close();
    }
    // The loop walks a copy, because reading in its body may append to the very list it takes the
    // ids from.
    for (const AcDbObjectId& id : AcDbObjectIdArray(get_MultiplList(&back))) {
      VLT_CMultiplArea* m = nullptr;
      ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForWrite), Acad::eOk);
      BinaryDwgFiler record = dwgOf(*m);
      EXPECT_EQ(m->dwgInFields(&record), Acad::eOk);
      EXPECT_EQ(m->getMultiplier(), 3);
      m->close();
    }
    EXPECT_EQ(get_SecScaleList(&back).length(), 1) << c.file;
    EXPECT_EQ(get_MultiplList(&back).length(), 1) << c.file;

    // Taken out of its list by the drawing's code, an area read again in
    // place comes back, once.
    const AcDbObjectId area = get_MultiplList(&back)[0];
    // The area's id was copied out beforehand, as it can no longer be taken from the emptied list.
    get_MultiplList(&back).setLogicalLength(0);
    // The first pass has to enter the area again, the second must find it there and not add it
    // twice.
    for (int again = 0; again < 2; ++again) {
      VLT_CMultiplArea* m = nullptr;
      ASSERT_EQ(acdbOpenObject(m, area, AcDb::kForWrite), Acad::eOk);
      BinaryDwgFiler record = dwgOf(*m);
      EXPECT_EQ(m->dwgInFields(&record), Acad::eOk);
      m->close();
    }
    EXPECT_EQ(get_MultiplList(&back).length(), 1) << c.file;
  }
}

TEST_F(RegionLists, RecordsWithoutTheirValueKeepTheirDefaults) {
  fill();
  // Version 0 records carry no factor and no multiplier.
  for (bool scale : {true, false}) {
    BinaryDwgFiler out;
    VLT_CRegion shape;
    shape.setRect(AcGePoint2d(0, 0), AcGePoint2d(1, 1), 0);
    shape.VLT_CRegion::dwgOutFields(&out);
    // The derived part ends with its version number, so a reader that expected a value after
    // version 0 would run out of data.
    out.writeUInt16(0);
    BinaryDwgFiler in(out.data(), out.references());
    const AcDbObjectId id = scale ? scale50 : area3;
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    if (scale) {
      auto* fresh = VLT_CSecondaryScale::cast(object);
      // This scale was made with 50, so it is put to 0.0, the factor of a new object, before the
      // read. The area gets no such step: its 3 must turn into 1 through the read itself.
      fresh->setScaleFactor(0.0);
      ASSERT_EQ(fresh->dwgInFields(&in), Acad::eOk);
      EXPECT_DOUBLE_EQ(fresh->getScaleFactor(), 0.0);
    } else {
      auto* area = VLT_CMultiplArea::cast(object);
      ASSERT_EQ(area->dwgInFields(&in), Acad::eOk);
      EXPECT_EQ(area->getMultiplier(), 1);
    }
    object->close();
  }
  // A scale of 0 is no secondary scale; an area of multiplier 1 counts once.
  EXPECT_EQ(get_SecScaleList().length(), 0);
  // The length is asserted so that the index in the next line is valid.
  ASSERT_EQ(get_MultiplList().length(), 1);
  EXPECT_EQ(get_MultiplList()[0], area3);
}

}  // namespace
