// Secondary scales and multipliers by position: lookup records of every kind
// of candidate, the order the lists are walked in, the owner test, the
// refresh of a changed candidate, and the factors answered.
#include "vltbase/sscale.h"

#include "acad/resbuf.h"
#include "db/dbapserv.h"
#include "db/dbblockref.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "db/testing/drawings.h"
#include "rx/rx.h"
#include "vlt_assert/recorder.h"
#include "vltbase/objsetup.h"
#include "vltbase/region.h"
#include "vltbase/secscale.h"
#include "vltbase/setupaccess.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Checks which scale factor and which multiplier hold at a point, and the lookup records behind
// these answers. The fixture's helpers put regions, areas, viewports and block references into a
// drawing; a candidate counts only once its id is also in the list of get_SecScaleList or
// get_MultiplList. factorAt and multiplierAt then ask the library, either for an entity or for the
// active layout. Some tests compare answers before and after a change, others read a VLT_CSScale
// directly or refresh it with modified(). The working database and the rescale list are shared by
// all tests, so SetUp prepares them and TearDown clears them.
class LookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VLT_CObjSetup::rxInit();
    VLT_CRegion::rxInit();
    VLT_CSecondaryScale::rxInit();
    VLT_CMultiplArea::rxInit();
    // Must follow the rxInit calls: it links the classes registered so far into the runtime class
    // tree, on which opening an object by its type depends.
    acrxBuildClassHierarchy();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    // Factors are relative to this 100: a region of scale 50 answers 0.5.
    ASSERT_EQ(vlt_setDwgScaleToSetup(100.0, db.get()), Acad::eOk);
    // The rescale list outlives a test, so ids left by an earlier one would spoil the comparison
    // with an exact list.
    VLT_CSScRescaleList::deleteRescaleList();
  }
  void TearDown() override {
    // Closes the line while its drawing still exists.
    m_line.reset();
    VLT_CSScRescaleList::deleteRescaleList();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }

  // With a null block the entity goes to model space, as the block ids of the records further down
  // show.
  AcDbObjectId append(AcDbEntity* entity, AcDbObjectId block = AcDbObjectId::kNull) {
    return vlt::host::testing::addEntity(*db, entity, block);
  }
  // a and b are opposite corners. The id is listed at once, so the order of the calls is the order
  // in which the lookups walk the candidates.
  AcDbObjectId scaleRegion(AcGePoint2d a, AcGePoint2d b, double scale, AcDbObjectId block = AcDbObjectId::kNull) {
    const AcDbObjectId id = append(new VLT_CSecondaryScale(a, b, scale, 0), block);
    get_SecScaleList().append(id);
    return id;
  }
  AcDbObjectId multipliedArea(AcGePoint2d a, AcGePoint2d b, int multiplier) {
    const AcDbObjectId id = append(new VLT_CMultiplArea(a, b, multiplier, 0));
    get_MultiplList().append(id);
    return id;
  }
  // A layout viewport over x 0..20, y 0..10 of paper space.
  AcDbObjectId viewport(double customScale) {
    auto* vp = new AcDbViewport();
    vp->setCenterPoint(AcGePoint3d(10, 5, 0));
    vp->setWidth(20);
    vp->setHeight(10);
    EXPECT_EQ(vp->setCustomScale(customScale), Acad::eOk);
    // Unlike the regions, the viewport is not put in a list; a test that wants it as a candidate
    // appends the id itself.
    return append(vp, db->paperSpaceId());
  }
  // Extended data may only be attached under an application name registered in the same drawing,
  // so this has to come before reference() is given data.
  void registerApp(const wchar_t* name) {
    AcDbRegAppTable* apps = nullptr;
    ASSERT_EQ(db->getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
    auto* app = new AcDbRegAppTableRecord();
    app->setName(name);
    ASSERT_EQ(apps->add(app), Acad::eOk);
    app->close();
    apps->close();
  }
  // A reference to an empty block at `at`, with the extended data given.
  AcDbObjectId reference(const AcGePoint3d& at, resbuf* xdata) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord();
    // Counted up so that each call makes a new block; a name already in the table would clash.
    block->setName((L"B" + std::to_wstring(++m_blocks)).c_str());
    AcDbObjectId blockId;
    EXPECT_EQ(table->add(blockId, block), Acad::eOk);
    // Gives the block its extents: a reference at (30, 40) then has the box (30, 40) to (34, 42).
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 2, 0));
    AcDbObjectId lineId;
    EXPECT_EQ(block->appendAcDbEntity(lineId, line), Acad::eOk);
    // Line, block and table are closed before the reference is made, so that nothing stands open
    // for write when the block is read.
    line->close();
    block->close();
    table->close();
    auto* ref = new AcDbBlockReference(at, blockId);
    if (xdata != nullptr) {
      EXPECT_EQ(ref->setXData(xdata), Acad::eOk);
      // setXData copies the chain, so the caller's list is released here; callers pass it in and
      // do not keep it.
      acutRelRb(xdata);
    }
    return append(ref);
  }
  // The point is in user coordinates. Without an entity the working database and its active layout
  // decide; with one, the entity's own drawing and block do.
  static double factorAt(double x, double y, const AcDbEntity* entity = nullptr) {
    const double p[3] = {x, y, 0};
    return vlt_nm_checkEnt(p, 0, entity);
  }
  static int multiplierAt(double x, double y, const AcDbEntity* entity = nullptr) {
    const double p[3] = {x, y, 0};
    return PvmuChkEnt(p, entity);
  }

  // The line of lineId, open for read until the next call.
  const AcDbEntity* line() {
    // The line opened last is closed first, as lineId may meanwhile name a line of another
    // drawing.
    m_line.reset();
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, lineId, AcDb::kForRead), Acad::eOk);
    // m_line owns the open line, the returned pointer is only lent. If the open failed, entity is
    // null and the closer is not called.
    m_line.reset(entity);
    return entity;
  }

  // Built with the default contents, as the tests need model space, paper space and the symbol
  // tables.
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true, true);
  std::unique_ptr<AcDbDatabase> other;
  AcDbObjectId lineId;
  // An object opened from a database is closed and not deleted; the database owns it.
  struct Closer {
    void operator()(AcDbEntity* entity) const { entity->close(); }
  };
  // Declared after db and other, hence destroyed before them: the line is closed while its drawing
  // still stands.
  std::unique_ptr<AcDbEntity, Closer> m_line;
  vlt::smartassert::testing::AssertRecorder asserts;
  int m_blocks = 0;
};

// One is the neutral answer of both lookups, so a caller may multiply by it without asking whether
// a candidate was found.
TEST_F(LookupTest, EmptyListsAnswerOne) {
  EXPECT_EQ(multiplierAt(5, 5), 1);
  const double p[3] = {5, 5, 0};
  EXPECT_EQ(PvmuChk(p), 1);
  EXPECT_EQ(factorAt(5, 5), 1.0);
}

TEST_F(LookupTest, TheFactorIsTheScaleOverTheDrawingScale) {
  const struct {
    double regionScale;
    double drawingScale;
    double x;
    double expected;
  } cases[] = {
      {50, 100, 5, 0.5},   {250, 100, 5, 2.5},     {100, 100, 5, 1.0},  {100.005, 100, 5, 1.0},
      {50, 100, 10, 0.5},  {50, 100, 10.01, 1.0},  {50, 0, 5, 1.0},     {0, 100, 5, 1.0},
  };
  // The table covers the edges: 100.005 over 100 is 1.00005 but counts as no scale of its own and
  // answers exactly 1; x 10 lies on the border and is inside, 10.01 is not; a scale of 0 on either
  // side answers 1 instead of dividing.
  for (const auto& c : cases) {
    // The region of the case before stays in the drawing, and since the first listed scale wins,
    // it would answer for this case too if its id stayed in the list.
    get_SecScaleList().setLogicalLength(0);
    ASSERT_EQ(vlt_setDwgScaleToSetup(c.drawingScale, db.get()), Acad::eOk);
    scaleRegion(AcGePoint2d(0, 0), AcGePoint2d(10, 10), c.regionScale);
    EXPECT_DOUBLE_EQ(factorAt(c.x, 5), c.expected)
        << "scale " << c.regionScale << " in a drawing of " << c.drawingScale << " at x " << c.x;
  }
}

TEST_F(LookupTest, TheFirstScaleAndTheLastMultiplierInListOrderWin) {
  scaleRegion(AcGePoint2d(0, 0), AcGePoint2d(10, 10), 50);
  scaleRegion(AcGePoint2d(5, 5), AcGePoint2d(20, 20), 200);
  // The two lists resolve an overlap in opposite ways. Point (7, 7) lies in both squares: the
  // first scale gives 50 / 100 = 0.5, while for the multipliers below the last one gives 4 and not
  // 3.
  EXPECT_DOUBLE_EQ(factorAt(7, 7), 0.5) << "both hold the point";
  EXPECT_DOUBLE_EQ(factorAt(15, 15), 2.0);

  multipliedArea(AcGePoint2d(0, 0), AcGePoint2d(10, 10), 3);
  multipliedArea(AcGePoint2d(5, 5), AcGePoint2d(20, 20), 4);
  EXPECT_EQ(multiplierAt(7, 7), 4) << "both hold the point";
  EXPECT_EQ(multiplierAt(2, 2), 3);
  EXPECT_EQ(multiplierAt(30, 2), 1);
}

TEST_F(LookupTest, ARegionHoldsOnlyWhatLiesInItsOutline) {
  AcGePoint2dArray triangle;
  triangle.append(AcGePoint2d(0, 0));
  triangle.append(AcGePoint2d(10, 0));
  triangle.append(AcGePoint2d(0, 10));
  const AcDbObjectId id = append(new VLT_CSecondaryScale(triangle, 50, 0));
  get_SecScaleList().append(id);
  EXPECT_DOUBLE_EQ(factorAt(2, 2), 0.5);
  // The box of the triangle runs to (10, 10), but its long side is x + y = 10, and 8 + 8 lies
  // beyond it.
  EXPECT_DOUBLE_EQ(factorAt(8, 8), 1.0) << "in the box, beside the outline";
}

TEST_F(LookupTest, CandidatesOfAnotherBlockAreIgnored) {
  scaleRegion(AcGePoint2d(0, 0), AcGePoint2d(10, 10), 50);
  multipliedArea(AcGePoint2d(0, 0), AcGePoint2d(10, 10), 3);
  // The two lines have the same coordinates and differ only in their block, so a different answer
  // can come only from the owner test.
  auto* inModel = new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0));
  auto* onPaper = new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0));
  const AcDbObjectId modelId = append(inModel);
  const AcDbObjectId paperId = append(onPaper, db->paperSpaceId());
  AcDbEntity* model = nullptr;
  AcDbEntity* paper = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(model, modelId, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenAcDbEntity(paper, paperId, AcDb::kForRead), Acad::eOk);
  EXPECT_DOUBLE_EQ(factorAt(5, 5, model), 0.5);
  EXPECT_DOUBLE_EQ(factorAt(5, 5, paper), 1.0);
  EXPECT_EQ(multiplierAt(5, 5, model), 3);
  EXPECT_EQ(multiplierAt(5, 5, paper), 1);
  model->close();
  paper->close();
  // One not yet appended to a block lies in none of them.
  const AcDbLine loose(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0));
  EXPECT_DOUBLE_EQ(factorAt(5, 5, &loose), 1.0);
  EXPECT_EQ(multiplierAt(5, 5, &loose), 1);

  // Without an entity the active layout decides.
  EXPECT_DOUBLE_EQ(factorAt(5, 5), 0.5);
  // Makes paper space the active layout. The candidates lie in model space, so the same point now
  // finds none.
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  EXPECT_DOUBLE_EQ(factorAt(5, 5), 1.0);
  EXPECT_EQ(multiplierAt(5, 5), 1);
}

// The areas' records are made once for the lookups of a state of the
// drawing: each way the drawing or its list changes gives the answer of the
// change, though the same lookup was made just before it.
TEST_F(LookupTest, AMultiplierFollowsEachChangeOfTheAreas) {
  // Closes the area before it returns, so that a lookup made afterwards can open it. ASSERT_EQ
  // leaves only this lambda on failure, which is why it must return void.
  const auto withArea = [&](const AcDbObjectId& id, const std::function<void(VLT_CMultiplArea&)>& change) {
    VLT_CMultiplArea* area = nullptr;
    ASSERT_EQ(acdbOpenObject(area, id, AcDb::kForWrite), Acad::eOk);
    change(*area);
    area->close();
  };
  // m is captured by value: the inner function is called later, when this call is long over.
  const auto setMultiplier = [](int m) { return [m](VLT_CMultiplArea& area) { area.setMultiplier(m); }; };
  const struct {
    const char* way;
    std::function<void(const AcDbObjectId&)> change;
    int expected;     // after the change; 3 at (5, 5) before it
    // Only the row that looks where the area went sets it: the square 0..10 moved by 100 covers
    // 100..110, and 105 is inside.
    double x = 5.0;   // where the change is looked at, y 5
  } ways[] = {
      {"the multiplier set", [&](const AcDbObjectId& id) { withArea(id, setMultiplier(5)); }, 5},
      {"the multiplier set, looked up while open for write",
       [&](const AcDbObjectId& id) {
         VLT_CMultiplArea* area = nullptr;
         ASSERT_EQ(acdbOpenObject(area, id, AcDb::kForWrite), Acad::eOk);
         area->setMultiplier(7);
         // The lookup cannot read the area now and passes it over. The 7 expected after the close
         // shows that this answer of 1 is not kept.
         EXPECT_EQ(multiplierAt(5, 5, line()), 1) << "an area open for write holds no point";
         area->close();
       },
       7},
      {"the multiplier set while another object is open for write",
       [&](const AcDbObjectId& id) {
         // An unrelated object held open for write must neither hide the area nor keep its change
         // from being seen.
         const AcDbObjectId busyId = append(new AcDbLine(AcGePoint3d(7, 7, 0), AcGePoint3d(8, 8, 0)));
         AcDbEntity* busy = nullptr;
         ASSERT_EQ(acdbOpenAcDbEntity(busy, busyId, AcDb::kForWrite), Acad::eOk);
         EXPECT_EQ(multiplierAt(5, 5, line()), 3);
         withArea(id, setMultiplier(8));
         EXPECT_EQ(multiplierAt(5, 5, line()), 8) << "the drawing's count moves at each look meanwhile";
         busy->close();
       },
       8},
      {"the area moved away and looked at where it went",
       [&](const AcDbObjectId& id) {
         withArea(id, [](VLT_CMultiplArea& area) {
           // Each vertex is moved by the same vector, so the outline keeps its shape; here the old
           // place is looked at and must answer 1.
           for (unsigned i = 0; i < area.numVerts(); ++i) {
             AcGePoint2d p;
             EXPECT_EQ(area.getPointAt(i, p), Acad::eOk);
             EXPECT_EQ(area.setPointAt(i, p + AcGeVector2d(100, 0)), Acad::eOk);
           }
         });
       },
       3, 105.0},
      {"the area moved away",
       [&](const AcDbObjectId& id) {
         withArea(id, [](VLT_CMultiplArea& area) {
           for (unsigned i = 0; i < area.numVerts(); ++i) {
             AcGePoint2d p;
             EXPECT_EQ(area.getPointAt(i, p), Acad::eOk);
             EXPECT_EQ(area.setPointAt(i, p + AcGeVector2d(100, 0)), Acad::eOk);
           }
         });
       },
       1},
      {"a change of the multiplier undone",
       [&](const AcDbObjectId& id) {
         db->beginUndoStep();
         withArea(id, setMultiplier(9));
         db->endUndoStep();
         // Looked up before the undo, so that the lookup has already answered with 9; going back
         // to 3 then has to be noticed as a change of its own.
         EXPECT_EQ(multiplierAt(5, 5, line()), 9);
         EXPECT_EQ(db->undo(), Acad::eOk);
       },
       3},
      {"the list emptied", [&](const AcDbObjectId&) { get_MultiplList().setLogicalLength(0); }, 1},
      {"the list given another area",
       [&](const AcDbObjectId&) {
         const AcDbObjectId second = append(new VLT_CMultiplArea(AcGePoint2d(4, 4), AcGePoint2d(6, 6), 4, 0));
         EXPECT_EQ(multiplierAt(5, 5, line()), 3) << "in the drawing, not in the list";
         // The list has one id before and one after, so its length alone would not tell the
         // change.
         get_MultiplList().setLogicalLength(0);
         get_MultiplList().append(second);
       },
       4},
      {"an entity of another drawing looked up",
       [&](const AcDbObjectId&) {
         // Kept in a member, because the drawing has to outlive this lambda: the loop looks up its
         // line afterwards.
         other = std::make_unique<AcDbDatabase>(true, true);
         auto* area = new VLT_CMultiplArea(AcGePoint2d(0, 0), AcGePoint2d(10, 10), 6, 0);
         get_MultiplList(other.get()).append(vlt::host::testing::addEntity(*other, area));
         // line() now opens a line of the other drawing, while db stays the working one. The
         // answer must be that drawing's 6, not the 3 of the working drawing.
         lineId = vlt::host::testing::addEntity(*other, new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0)));
       },
       6},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    // The line belongs to the drawing about to be replaced and must be closed before that drawing
    // is freed.
    m_line.reset();
    db = std::make_unique<AcDbDatabase>(true, true);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    other.reset();
    const AcDbObjectId id = multipliedArea(AcGePoint2d(0, 0), AcGePoint2d(10, 10), 3);
    lineId = append(new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0)));
    ASSERT_EQ(multiplierAt(5, 5, line()), 3);
    // A second lookup of the same state, so that the change below meets records already made and
    // not a first reading.
    ASSERT_EQ(multiplierAt(5, 5, line()), 3) << "looked up again, unchanged";
    w.change(id);
    EXPECT_EQ(multiplierAt(w.x, 5, line()), w.expected);
  }
  // The last row leaves a line of the other drawing open; it is closed before that drawing is
  // freed.
  m_line.reset();
  other.reset();
  EXPECT_EQ(asserts.count(), 0u);
}

// The same for the secondary scales, whose viewports' records take in the
// drawing scale.
TEST_F(LookupTest, AFactorFollowsEachChangeOfTheScales) {
  // Works as withArea does for the multiplied areas: opened for write, changed, and closed before
  // the next lookup.
  const auto withRegion = [&](const AcDbObjectId& id, const std::function<void(VLT_CSecondaryScale&)>& change) {
    VLT_CSecondaryScale* region = nullptr;
    ASSERT_EQ(acdbOpenObject(region, id, AcDb::kForWrite), Acad::eOk);
    change(*region);
    region->close();
  };
  // Shifts the whole outline by 100 in x; used by two rows, one looking at the old place and one
  // at the new.
  const auto moved = [](VLT_CSecondaryScale& region) {
    for (unsigned i = 0; i < region.numVerts(); ++i) {
      AcGePoint2d p;
      EXPECT_EQ(region.getPointAt(i, p), Acad::eOk);
      EXPECT_EQ(region.setPointAt(i, p + AcGeVector2d(100, 0)), Acad::eOk);
    }
  };
  const struct {
    const char* way;
    std::function<void(const AcDbObjectId&)> change;
    double expected;  // after the change; 0.5 at (5, 5) before it
    double x = 5.0;   // where the change is looked at, y 5
  } ways[] = {
      {"the scale set", [&](const AcDbObjectId& id) { withRegion(id, [](auto& r) { r.setScaleFactor(250); }); }, 2.5},
      {"the region moved away", [&](const AcDbObjectId& id) { withRegion(id, moved); }, 1.0},
      {"the region moved away and looked at where it went",
       [&](const AcDbObjectId& id) { withRegion(id, moved); }, 0.5, 105.0},
      {"a change of the scale undone",
       [&](const AcDbObjectId& id) {
         db->beginUndoStep();
         withRegion(id, [](auto& r) { r.setScaleFactor(400); });
         db->endUndoStep();
         // 400 / 100 = 4. As with the multiplier, the changed value is looked up before it is
         // undone, so the 0.5 must be found anew.
         EXPECT_DOUBLE_EQ(factorAt(5, 5, line()), 4.0);
         EXPECT_EQ(db->undo(), Acad::eOk);
       },
       0.5},
      {"the drawing scale set", [&](const AcDbObjectId&) { ASSERT_EQ(vlt_setDwgScaleToSetup(200.0, db.get()), Acad::eOk); },
       0.25},
      {"the list emptied", [&](const AcDbObjectId&) { get_SecScaleList().setLogicalLength(0); }, 1.0},
      {"the list given another region",
       [&](const AcDbObjectId&) {
         // The small square 4..6 also holds (5, 5). It answers 25 / 100 = 0.25 only once its id
         // replaces the first one in the list.
         const AcDbObjectId second = append(new VLT_CSecondaryScale(AcGePoint2d(4, 4), AcGePoint2d(6, 6), 25, 0));
         EXPECT_DOUBLE_EQ(factorAt(5, 5, line()), 0.5) << "in the drawing, not in the list";
         get_SecScaleList().setLogicalLength(0);
         get_SecScaleList().append(second);
       },
       0.25},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    m_line.reset();
    db = std::make_unique<AcDbDatabase>(true, true);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    // SetUp set the scale for its own drawing only, so each new drawing needs it again; without it
    // the 0.5 would not come out.
    ASSERT_EQ(vlt_setDwgScaleToSetup(100.0, db.get()), Acad::eOk);
    get_SecScaleList().setLogicalLength(0);
    const AcDbObjectId id = scaleRegion(AcGePoint2d(0, 0), AcGePoint2d(10, 10), 50);
    lineId = append(new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0)));
    ASSERT_DOUBLE_EQ(factorAt(5, 5, line()), 0.5);
    ASSERT_DOUBLE_EQ(factorAt(5, 5, line()), 0.5) << "looked up again, unchanged";
    w.change(id);
    EXPECT_DOUBLE_EQ(factorAt(w.x, 5, line()), w.expected);
  }

  // A viewport of paper space scales by its custom scale.
  m_line.reset();
  get_SecScaleList().setLogicalLength(0);
  const AcDbObjectId vpId = viewport(0.5);
  get_SecScaleList().append(vpId);
  // The viewport lies in paper space, so the line has to lie there as well or the owner test would
  // pass the viewport over.
  lineId = append(new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0)), db->paperSpaceId());
  const double before = factorAt(5, 5, line());
  ASSERT_NE(before, 1.0);
  ASSERT_DOUBLE_EQ(factorAt(5, 5, line()), before) << "looked up again, unchanged";
  {
    // Closed again before the next lookup, which has to read the viewport.
    AcDbViewport* vp = nullptr;
    ASSERT_EQ(acdbOpenObject(vp, vpId, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(vp->setCustomScale(0.25), Acad::eOk);
    vp->close();
  }
  EXPECT_DOUBLE_EQ(factorAt(5, 5, line()), before * 2.0) << "half the custom scale, twice the factor";
  m_line.reset();
  EXPECT_EQ(asserts.count(), 0u);
}

TEST_F(LookupTest, PointsAreGivenInTheUserCoordinateSystem) {
  scaleRegion(AcGePoint2d(0, 0), AcGePoint2d(10, 10), 50);
  ASSERT_EQ(db->setUcs(AcGePoint3d(100, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis), Acad::eOk);
  // The origin of the user system lies at x 100, so -95 becomes 5, inside the region, while (5, 5)
  // becomes (105, 5), outside it.
  EXPECT_DOUBLE_EQ(factorAt(-95, 5), 0.5) << "(-95, 5) of the UCS is (5, 5) of the world";
  EXPECT_DOUBLE_EQ(factorAt(5, 5), 1.0);
}

TEST_F(LookupTest, RecordsOfEveryKindOfCandidate) {
  const AcDbObjectId scale = scaleRegion(AcGePoint2d(1, 2), AcGePoint2d(11, 12), 25);
  const AcDbObjectId area = multipliedArea(AcGePoint2d(3, 4), AcGePoint2d(5, 6), 7);
  const AcDbObjectId scaled = viewport(0.02);
  const AcDbObjectId unscaled = viewport(1.0);
  // Must come before the references below are made, since their extended data carry this
  // application name.
  registerApp(kVltSecondaryScaleApp);
  const AcDbObjectId withScale =
      reference(AcGePoint3d(30, 40, 0), acutBuildList(1001, kVltSecondaryScaleApp, 1000, L"x", 1040, 20.0, 1040, 9.0, 0));
  const AcDbObjectId withoutReal =
      reference(AcGePoint3d(30, 40, 0), acutBuildList(1001, kVltSecondaryScaleApp, 1000, L"x", 0));
  const AcDbObjectId plain = reference(AcGePoint3d(30, 40, 0), nullptr);
  const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 1, 0)));

  const struct {
    const char* what;
    AcDbObjectId id;
    double scale;
    int multiplier;
    int flag;
    AcGePoint3d min;
    AcGePoint3d max;
    AcDbObjectId block;
    // False for the viewport, whose scale takes in the drawing scale, and for the reference, whose
    // box is that of its block: either can change though the candidate itself does not.
    bool ownState;  // made of the candidate alone
  } filled[] = {
      {"secondary scale", scale, 25, 0, 1, {1, 2, 0}, {11, 12, 0}, db->modelSpaceId(), true},
      {"multiplied area", area, 0, 7, 0, {3, 4, 0}, {5, 6, 0}, db->modelSpaceId(), true},
      {"scaled viewport", scaled, 100 / 0.02, 0, 1, {0, 0, 0}, {20, 10, 0}, db->paperSpaceId(), false},
      {"reference with scale data", withScale, 20, 0, 1, {30, 40, 0}, {34, 42, 0}, db->modelSpaceId(), false},
  };
  // The record keeps the scale itself, not the factor: 25 for the region and 100 / 0.02 = 5000 for
  // the viewport. The reference takes its first real, 20, and passes over the 9; its box is the
  // block's line moved by (30, 40), ending at (34, 42).
  for (const auto& c : filled) {
    const VLT_CSScale record(c.id);
    EXPECT_EQ(record.objectId(), c.id) << c.what;
    EXPECT_EQ(record.blockId(), c.block) << c.what;
    EXPECT_NEAR(record.nmst(), c.scale, 1e-9) << c.what;
    EXPECT_EQ(record.getMultiplier(), c.multiplier) << c.what;
    EXPECT_EQ(record.isSSC(), c.flag) << c.what;
    EXPECT_TRUE(record.minPoint().isEqualTo(c.min)) << c.what;
    EXPECT_TRUE(record.maxPoint().isEqualTo(c.max)) << c.what;
    EXPECT_EQ(record.isOfItsOwnState(), c.ownState) << c.what;
  }
  const struct {
    const char* what;
    AcDbObjectId id;
  } empty[] = {
      {"viewport of scale 1", unscaled},
      {"reference with scale data but no real", withoutReal},
      {"reference without scale data", plain},
      {"another entity", line},
      {"no object", AcDbObjectId::kNull},
  };
  // Where a candidate gives no record, each member keeps its empty value, so a null objectId tells
  // such a record from a filled one.
  for (const auto& c : empty) {
    const VLT_CSScale record(c.id);
    EXPECT_TRUE(record.objectId().isNull()) << c.what;
    EXPECT_TRUE(record.blockId().isNull()) << c.what;
    EXPECT_EQ(record.nmst(), 0.0) << c.what;
    EXPECT_EQ(record.getMultiplier(), 0) << c.what;
    EXPECT_EQ(record.isSSC(), 0) << c.what;
    EXPECT_TRUE(record.minPoint().isEqualTo(AcGePoint3d::kOrigin)) << c.what;
    EXPECT_TRUE(record.maxPoint().isEqualTo(AcGePoint3d::kOrigin)) << c.what;
    EXPECT_FALSE(record.isOfItsOwnState()) << c.what;
  }

  // An erased candidate gives no record and is skipped by the lookups.
  get_SecScaleList().setLogicalLength(0);
  get_SecScaleList().append(withScale);
  // 20 / 100 = 0.2, asked first to show that the reference does answer while it stands.
  EXPECT_DOUBLE_EQ(factorAt(31, 41), 0.2);
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, withScale, AcDb::kForWrite), Acad::eOk);
  // The id stays in the list, so the lookup must cope with ids whose object is erased.
  ASSERT_EQ(entity->erase(), Acad::eOk);
  entity->close();
  EXPECT_TRUE(VLT_CSScale(withScale).objectId().isNull());
  EXPECT_DOUBLE_EQ(factorAt(31, 41), 1.0);
}

TEST_F(LookupTest, ScaledViewportsAndScaledReferencesHoldPoints) {
  // The viewport lies in paper space, which must be active for a lookup without an entity to
  // consider it.
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  get_SecScaleList().append(viewport(0.02));
  EXPECT_DOUBLE_EQ(factorAt(5, 5), 50.0) << "drawing scale over custom scale, over the drawing scale";
  EXPECT_DOUBLE_EQ(factorAt(25, 5), 1.0);

  // Back to model space, where the reference lies. The viewport stays first in the list, but its
  // block is not the active one.
  ASSERT_EQ(db->setTilemode(true), Acad::eOk);
  registerApp(kVltSecondaryScaleApp);
  get_SecScaleList().append(reference(AcGePoint3d(30, 40, 0), acutBuildList(1001, kVltSecondaryScaleApp, 1040, 300.0, 0)));
  EXPECT_DOUBLE_EQ(factorAt(32, 41), 3.0) << "the box decides";
  // The reference's box ends at x 34; inside it the factor is 300 / 100 = 3.
  EXPECT_DOUBLE_EQ(factorAt(35, 41), 1.0);
}

// A scaled reference's box is its block's: an entity added to the block
// widens it, though the reference itself did not change.
TEST_F(LookupTest, AReferencesBoxFollowsItsBlock) {
  registerApp(kVltSecondaryScaleApp);
  const AcDbObjectId refId = reference(AcGePoint3d(30, 40, 0), acutBuildList(1001, kVltSecondaryScaleApp, 1040, 300.0, 0));
  get_SecScaleList().append(refId);
  // A second candidate far from the points asked, so that the list mixes one whose record depends
  // on itself alone with one that also depends on its block.
  scaleRegion(AcGePoint2d(100, 100), AcGePoint2d(110, 110), 50);
  lineId = append(new AcDbLine(AcGePoint3d(31, 41, 0), AcGePoint3d(32, 41, 0)));
  ASSERT_DOUBLE_EQ(factorAt(32, 41, line()), 3.0);
  ASSERT_DOUBLE_EQ(factorAt(36, 41, line()), 1.0) << "beyond the block's line";
  AcDbObjectId blockId;
  {
    AcDbBlockReference* ref = nullptr;
    ASSERT_EQ(acdbOpenObject(ref, refId, AcDb::kForRead), Acad::eOk);
    // reference() answers only the reference's id, so the block is found through the reference,
    // which is closed again before the block is changed.
    blockId = ref->blockTableRecord();
    ref->close();
  }
  m_line.reset();
  AcDbBlockTableRecord* block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, blockId, AcDb::kForWrite), Acad::eOk);
  // Reaches x 8 in the block, hence 38 in the drawing, and the point at x 36, beyond the old end
  // at 34, now lies in the box.
  auto* longer = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(8, 2, 0));
  AcDbObjectId longerId;
  ASSERT_EQ(block->appendAcDbEntity(longerId, longer), Acad::eOk);
  longer->close();
  block->close();
  EXPECT_DOUBLE_EQ(factorAt(36, 41, line()), 3.0);
  m_line.reset();
}

TEST_F(LookupTest, ARefreshFollowsTheCandidateAsItWasRecorded) {
  const AcDbObjectId vpId = viewport(0.02);
  // Holds the values read now, 100 / 0.02 = 5000; the changes below are made behind its back and
  // taken in by modified().
  VLT_CSScale record(vpId);
  ASSERT_NEAR(record.nmst(), 5000.0, 1e-9);
  {
    AcDbViewport* vp = nullptr;
    ASSERT_EQ(acdbOpenObject(vp, vpId, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(vp->setCustomScale(0.5), Acad::eOk);
    ASSERT_EQ(vp->setWidth(40), Acad::eOk);
    vp->close();
  }
  ASSERT_EQ(record.modified(), Acad::eOk);
  EXPECT_NEAR(record.nmst(), 200.0, 1e-9) << "the drawing scale over the custom scale, as a new record has it";
  EXPECT_NEAR(record.nmst(), VLT_CSScale(vpId).nmst(), 1e-9);
  // The centre stays at x 10, so a width of 40 covers -10 to 30.
  EXPECT_TRUE(record.maxPoint().isEqualTo(AcGePoint3d(30, 10, 0)));
  EXPECT_EQ(record.isSSC(), 1);

  const AcDbObjectId regionId = scaleRegion(AcGePoint2d(0, 0), AcGePoint2d(10, 10), 50);
  VLT_CSScale region(regionId);
  {
    VLT_CSecondaryScale* scale = nullptr;
    ASSERT_EQ(acdbOpenObject(scale, regionId, AcDb::kForWrite), Acad::eOk);
    scale->setScaleFactor(75);
    scale->close();
  }
  ASSERT_EQ(region.modified(), Acad::eOk);
  EXPECT_EQ(region.nmst(), 75.0);
  // Refreshing again without a change succeeds too, and it must not put the region's id on the
  // rescale list a second time.
  ASSERT_EQ(region.modified(), Acad::eOk);

  const AcDbObjectId areaId = multipliedArea(AcGePoint2d(0, 0), AcGePoint2d(10, 10), 2);
  VLT_CSScale area(areaId);
  {
    VLT_CMultiplArea* multiplied = nullptr;
    ASSERT_EQ(acdbOpenObject(multiplied, areaId, AcDb::kForWrite), Acad::eOk);
    multiplied->setMultiplier(6);
    multiplied->close();
  }
  // Here the multiplier is read again; the area must not show up in the rescale list checked
  // below.
  ASSERT_EQ(area.modified(), Acad::eOk);
  EXPECT_EQ(area.getMultiplier(), 6);

  // Secondary scales are noted once each for the editor application;
  // multiplied areas not at all.
  EXPECT_EQ(VLT_CSScRescaleList::getRescaleList(), (AcDbObjectIdArray{vpId, regionId}));
  // Adding an id already noted leaves the list at two entries.
  VLT_CSScRescaleList::addToRescaleList(vpId);
  EXPECT_EQ(VLT_CSScRescaleList::getRescaleList().length(), 2);
  VLT_CSScRescaleList::deleteRescaleList();
  EXPECT_EQ(VLT_CSScRescaleList::getRescaleList().length(), 0);

  // A record of nothing cannot be refreshed.
  VLT_CSScale empty;
  EXPECT_NE(empty.modified(), Acad::eOk);

  // A viewport turned to scale 1 has no scale of its own any more.
  {
    AcDbViewport* vp = nullptr;
    ASSERT_EQ(acdbOpenObject(vp, vpId, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(vp->setCustomScale(1.0), Acad::eOk);
    vp->close();
  }
  // The refresh succeeds although the viewport no longer counts as scaled: the scale goes to 0,
  // the value a new record of such a viewport has.
  ASSERT_EQ(record.modified(), Acad::eOk);
  EXPECT_EQ(record.nmst(), 0.0);
  EXPECT_EQ(asserts.count(), 0u);
}

}  // namespace

TEST_F(LookupTest, AnEntityIsLookedUpInItsOwnDrawing) {
  scaleRegion(AcGePoint2d(0, 0), AcGePoint2d(10, 10), 50);
  multipliedArea(AcGePoint2d(0, 0), AcGePoint2d(10, 10), 3);
  // Hides the fixture's lineId; the line is opened and closed within this test and does not pass
  // through m_line.
  const AcDbObjectId lineId = append(new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0)));

  // Another drawing is worked on: other scale, other user coordinates, no regions.
  auto working = std::make_unique<AcDbDatabase>(true, true);
  ASSERT_EQ(vlt_setDwgScaleToSetup(25.0, working.get()), Acad::eOk);
  // Makes a mix-up of the drawings visible: the working scale would give 50 / 25 = 2, and the
  // working user system would move the point to (105, 5), outside the region.
  ASSERT_EQ(working->setUcs(AcGePoint3d(100, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis), Acad::eOk);
  acdbHostApplicationServices()->setWorkingDatabase(working.get());

  AcDbEntity* line = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(line, lineId, AcDb::kForRead), Acad::eOk);
  EXPECT_DOUBLE_EQ(factorAt(5, 5, line), 0.5) << "the region's 50 over its own drawing's 100";
  EXPECT_EQ(multiplierAt(5, 5, line), 3);
  line->close();
  EXPECT_DOUBLE_EQ(factorAt(5, 5), 1.0) << "without an entity: the working drawing, which has no regions";
  EXPECT_EQ(multiplierAt(5, 5), 1);
  // The local drawing is destroyed at the end of the test, before TearDown runs, so it must not be
  // the working one by then.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
}
