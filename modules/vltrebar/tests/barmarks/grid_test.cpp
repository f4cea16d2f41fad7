// The bar-mark grid: its record and older versions, the registry, the
// count of extracts and the layout, the directions of older grids, the
// editing with and without the editor application, and its drawing.
#include "barmarkfixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "display/display.h"
#include "recorditems.h"
#include "vltbase/drawscaler.h"
#include "vltbase/hostservices.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/rcparam.h"

#include <cfloat>
#include <memory>

namespace vlt::rebar::testing {
namespace {

// Records what a grid asks of the application. The editing operations share one counter and do no
// work themselves, so whatever changes in the grid is the grid's own doing.
struct GridApp : VLT_CBMGrid2ARX {
  Acad::ErrorStatus decomposeGridForSave(VLT_CBMGrid*, AcDb::AcDbDwgVersion, AcDbObject*&, AcDbObjectId&,
                                         Adesk::Boolean&) override {
    return count();
  }
  Acad::ErrorStatus eraseGrid(VLT_CBMGrid*, Adesk::Boolean) override { return count(); }
  Acad::ErrorStatus explodeGrid(VLT_CBMGrid*, AcDbVoidPtrArray&) override { return count(); }
  Acad::ErrorStatus transformGrid(VLT_CBMGrid*, const AcGeMatrix3d&) override { return count(); }
  Acad::ErrorStatus getGridGripPoints(VLT_CBMGrid*, AcDbGripDataPtrArray&, double, int, const AcGeVector3d&,
                                      int) override {
    return count();
  }
  Acad::ErrorStatus moveGridGripPoints(VLT_CBMGrid*, const AcDbIntArray&, const AcGeVector3d&, int) override {
    return count();
  }
  // Kept out of the counter on purpose of the tests: drawing reports points here, and a test that
  // counts an erase made while drawing must see just that one call.
  Acad::ErrorStatus gridPointDrawn(VLT_CBMGrid*, const AcGePoint3d& point) override {
    drawn.append(point);
    return Acad::eOk;
  }
  // Increments before answering, so a test sets calls to 0 before the operations it wants to
  // count.
  Acad::ErrorStatus count() {
    ++calls;
    return Acad::eOk;
  }
  int calls = 0;
  AcGePoint3dArray drawn;
};

// Provides bar marks for the managers, grids in the drawing and a way to read back what a grid
// draws. The static extension pointers are set and cleared around each test because they point to
// members of the fixture.
class BMGrid : public BarMarkTest {
 protected:
  void SetUp() override {
    BarMarkTest::SetUp();
    // The runtime class has to be registered, and the hierarchy rebuilt after it, before grids can
    // be filed or recognised by their class.
    VLT_CBMGrid::rxInit();
    acrxBuildClassHierarchy();
    vlt::base::setRegionProtExt(&commands);
  }
  void TearDown() override {
    // The grid extension points to a member of this fixture, so it is detached before that member
    // goes. The marks are freed ahead of the base teardown, since a bar mark takes itself out of
    // the position managers when it is destroyed.
    VLT_CBMGrid::setProtExt(nullptr);
    VLT_CViewObject::setProtExt(nullptr);
    marks.clear();
    BarMarkTest::TearDown();
  }
  // n bar marks with their own labels in the bar-mark manager.
  void addExtracts(int n) {
    for (int i = 0; i < n; ++i) {
      auto mark = std::make_unique<VLT_CBarMark>();
      // Numbering goes on from the marks already held: after 10 marks the next one is labelled 11.
      // The labels therefore stay distinct over several calls, and each mark counts as an extract
      // of its own.
      mark->setLabel(CString(std::to_wstring(marks.size() + 1).c_str()));
      // The manager is given a bare pointer. Ownership stays with the marks vector, so the mark
      // must be kept there for as long as it is registered.
      vlt_RcEnginePM().add(mark.get());
      marks.push_back(std::move(mark));
    }
  }
  // A grid in model space, its cells 10 wide and 5 high.
  AcDbObjectId addGrid(int cellsInRow, int stage = -1, const AcGePoint3d& insert = AcGePoint3d(0, 0, 0)) {
    auto* grid = new VLT_CBMGrid(VLT_CBMGrid::kGridRC, stage, insert, 0, AcDbObjectId::kNull);
    // Set after construction, so the tests fix the row length themselves, whatever the number of
    // extracts. Values of -1 and 0 are passed as well, for grids that are not laid out.
    grid->setNrInOneRow(cellsInRow);
    AcGePoint2d cell(10, 5);
    grid->setBMGridCell(cell);
    return vlt::kit::testing::addEntity(*db, grid);
  }
  // What the grid draws: its lines and its texts.
  struct Drawn {
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
    std::vector<vlt::display::Primitive> texts;
  };
  Drawn draw(AcDbObjectId id) {
    vlt::display::Display display(db.get());
    Open<VLT_CBMGrid> grid(id);
    display.draw(grid.ptr, id);
    Drawn out;
    // The drawing is scaled to the drawing's units.
    const double units = VLT_CDrawScaler::getScaleFactor();
    for (auto p : display.scene().primitives()) {
      for (AcGePoint3d& point : p.points) point.set(point.x / units, point.y / units, point.z / units);
      if (p.hasLabel()) p.makeLabel().height /= units;
      if (p.kind == vlt::display::Kind::kText) out.texts.push_back(p);
      // A grid line is a polyline of exactly two points. Primitives of other kinds, or with more
      // points, are not counted as lines.
      if (p.kind == vlt::display::Kind::kPolyline && p.points.size() == 2) out.lines.emplace_back(p.points[0], p.points[1]);
    }
    return out;
  }
  // Accepts the line in either direction, so a test does not depend on the end from which the grid
  // draws it.
  static bool hasLine(const Drawn& drawn, const AcGePoint3d& a, const AcGePoint3d& b) {
    for (const auto& [from, to] : drawn.lines)
      if ((from.isEqualTo(a) && to.isEqualTo(b)) || (from.isEqualTo(b) && to.isEqualTo(a))) return true;
    return false;
  }
  // The stage is added to the parameters of the fixture's drawing. The returned id is what a grid
  // stores, and the name is found through the same list.
  int addStage(const CString& name) { return VLT_CRcParam::instanceNc(db.get())->getSoCListNc()->add(name, 1); }

  std::vector<std::unique_ptr<VLT_CBarMark>> marks;
  GridApp app;
  CommandApp commands;
};

TEST_F(BMGrid, TheRecordRoundTripsInBothFormatsWithItsStageByName) {
  vlt::kit::testing::TestDrawing drawing;
  const int stage = VLT_CRcParam::instanceNc(&drawing.db())->getSoCListNc()->add(L"Keller", 1);
  auto* grid = new VLT_CBMGrid(VLT_CBMGrid::kGridSM, stage, AcGePoint3d(1, 2, 3), 0, AcDbObjectId::kNull);
  grid->setNrInOneRow(4);
  AcGePoint2d cell(0.5, 0.25);
  grid->setBMGridCell(cell);
  grid->setVecToBlock(AcGeVector3d(0, 0.1, 0));
  // Deliberately not unit vectors: they are read back as (0, 1, 0) and (-1, 0, 0), so the lengths
  // 2 and 3 are normalised away.
  grid->setXYDir(AcGeVector3d(0, 2, 0), AcGeVector3d(-3, 0, 0));
  VLT_CStyleText text;
  text.m_Height = 5.0;
  text.m_Color = 3;
  grid->setStyleText(text);
  // The handle is kept and not the object id, because a handle survives saving and reopening while
  // an object id belongs to the open database.
  const AcDbHandle handle = vlt::kit::testing::addEntity(drawing.db(), grid).handle();
  std::string dxf;
  for (bool useDxf : {false, true}) {
    SCOPED_TRACE(useDxf);
    auto back = useDxf ? vlt::kit::testing::dxfOutAndIn(drawing.db(), &dxf) : vlt::kit::testing::saveAndReopen(drawing.db());
    ASSERT_NE(back, nullptr);
    Open<VLT_CBMGrid> got(vlt::kit::testing::idOfHandle(*back, handle));
    ASSERT_NE(got.ptr, nullptr);
    EXPECT_TRUE(got->getPtInsert().isEqualTo(AcGePoint3d(1, 2, 3)));
    EXPECT_EQ(got->getNrInOneRow(), 4);
    EXPECT_EQ(got->getGridType(), VLT_CBMGrid::kGridSM);
    // The stage is compared by its name in the reopened drawing's own list, since the record
    // carries the name and the number may be another one there.
    EXPECT_EQ(VLT_CRcParam::instance(back.get())->getSoCList()->getName(got->getSoCId()), CString(L"Keller"));
    EXPECT_EQ(got->getStyleText().m_Height, 5.0);
    EXPECT_EQ(got->getStyleText().m_Color, 3);
    EXPECT_TRUE(got->getVecToBlock().isEqualTo(AcGeVector3d(0, 0.1, 0)));
    EXPECT_EQ(got->getBMGridCell(), AcGePoint2d(0.5, 0.25));
    EXPECT_TRUE(got->getXDir().isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_TRUE(got->getYDir().isEqualTo(AcGeVector3d(-1, 0, 0)));
  }
  EXPECT_TRUE(vlt::kit::testing::ezdxfAuditsClean(dxf));
  // The set is static and would otherwise carry its entries into the next test.
  VLT_CBMGrid::getGridsWithoutCalculatedDirs().clear();
}

// An old grid record, item by item.
RecordItems gridRecord(int v, const std::wstring& stage = L"") {
  // The version decides which fields follow the row length: the grid type from 700, stage, text
  // style, caption offset and cell size from 900, the two directions from 1102. A record of 899
  // thus has a type but no stage, and one of 699 has neither. Reader and record must agree on
  // these limits, because DWG fields are read by position.
  RecordItems r;
  r.sub([](AcDbDwgFiler* f) { VLT_CSetList().AcDbEntity::dwgOutFields(f); },
        [](AcDbDxfFiler* f) {
          VLT_CSetList().AcDbEntity::dxfOutFields(f);
          f->writeString(100, L"VLT_CBMGridGrid");
        });
  r.int32(v).sub([](AcDbDwgFiler* f) { f->writePoint3d(AcGePoint3d(7, 8, 0)); },
                 [](AcDbDxfFiler* f) { f->writePoint3d(10, AcGePoint3d(7, 8, 0)); });
  r.int16(6);
  if (v >= 700) r.int16(1);
  if (v >= 900) {
    r.text(stage).text(L"").real(2.5).int16(4).real(0.0).int16(-3);
    r.vector(0, 1, 0).point2d(3, 4);
  }
  if (v >= 1102) r.vector(1, 0, 0).vector(0, 1, 0);
  r.chunk({0}).int32(VLT_CBMGrid::kEndMarker);
  return r;
}

TEST_F(BMGrid, OlderRecordsKeepWhatTheyLackAndAwaitTheirDirections) {
  // Read before any record is loaded, as the value expected for grids whose record is too old to
  // hold a cell size.
  const AcGePoint2d drawingCell = VLT_CRcParam::instance(nullptr)->getBMGridCell();
  const struct {
    int version;
    bool dxf;
    Acad::ErrorStatus status;
  } cases[] = {{1200, false, Acad::eOk}, {1200, true, Acad::eOk}, {899, false, Acad::eOk}, {899, true, Acad::eOk},
               {699, false, Acad::eOk},  {1201, false, Acad::eMakeMeProxy}, {1201, true, Acad::eMakeMeProxy}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version * 10 + c.dxf);
    // The set is static and holds addresses, and the grid of one pass may lie where the previous
    // one did. Clearing it makes sure that an entry found below comes from this record.
    VLT_CBMGrid::getGridsWithoutCalculatedDirs().clear();
    VLT_CBMGrid grid;
    const RecordItems items = gridRecord(c.version, L"Decke");
    Acad::ErrorStatus es;
    if (c.dxf) {
      vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
      items.toDxf(&filer);
      filer.rewindFiler();
      es = grid.dxfInFields(&filer);
    } else {
      vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
      items.toDwg(&filer);
      filer.rewind();
      es = grid.dwgInFields(&filer);
      if (es == Acad::eOk) {
        // Shows that the reader consumed each item of the record. One left over would shift
        // whatever is read next.
        EXPECT_TRUE(filer.atEnd());
      }
    }
    EXPECT_EQ(es, c.status);
    if (es != Acad::eOk) {
      EXPECT_EQ(grid.getNrInOneRow(), -1) << "nothing read";
      continue;
    }
    EXPECT_TRUE(grid.getPtInsert().isEqualTo(AcGePoint3d(7, 8, 0)));
    EXPECT_EQ(grid.getNrInOneRow(), 6);
    EXPECT_EQ(grid.getGridType(), c.version >= 700 ? VLT_CBMGrid::kGridSM : VLT_CBMGrid::kGridRC);
    // Directions are stored from 1102 on. Below that the grid enters the set and waits for
    // calculateGridsWithoutDirs.
    const bool awaits = VLT_CBMGrid::getGridsWithoutCalculatedDirs().count(&grid) != 0;
    EXPECT_EQ(awaits, c.version < 1102);
    if (c.version >= 900) {
      EXPECT_EQ(VLT_CRcParam::instance(nullptr)->getSoCList()->getName(grid.getSoCId()), CString(L"Decke"))
          << "an unknown stage is added";
      EXPECT_EQ(grid.getBMGridCell(), AcGePoint2d(3, 4));
    } else {
      EXPECT_EQ(grid.getSoCId(), -1);
      EXPECT_EQ(grid.getStyleText().m_Height, 3.5);
      EXPECT_EQ(grid.getVecToBlock().x, -FLT_MAX) << "the caption offset stays unset";
      EXPECT_EQ(grid.getBMGridCell(), drawingCell);
    }
  }
  // A grid without stage is read back without one: its empty name is no
  // stage.
  vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
  gridRecord(1200, L"").toDwg(&filer);
  filer.rewind();
  VLT_CBMGrid grid;
  ASSERT_EQ(grid.dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(grid.getSoCId(), -1);
  VLT_CBMGrid::getGridsWithoutCalculatedDirs().clear();
}

TEST_F(BMGrid, OlderGridsTakeTheDirectionsOfTheirFirstExtract) {
  auto* view = withVertices(new VLT_CRcBMView(), {{0, 0}, {1, 0}});
  view->setViewType(VLT_CViewObject::kOrig_BM);
  // A quarter turn: the x direction becomes (cos 90°, sin 90°) = (0, 1, 0) and the y direction
  // (-1, 0, 0), which no default direction would give by chance.
  const double quarter = M_PI / 2;
  view->initGeoVO(nullptr, &quarter, nullptr);
  const AcDbObjectId viewId = vlt::kit::testing::addEntity(*db, view);
  const AcDbObjectId markId = addMark({viewId}, L"3");
  {
    Open<VLT_CRcBMView> v(viewId, AcDb::kForWrite);
    v->setBarMarkId(markId);
  }
  Open<VLT_CBarMark> mark(markId);
  vlt_RcEnginePM().add(mark.ptr);
  VLT_CBMGrid withView;
  VLT_CBMGrid withoutView(VLT_CBMGrid::kGridSM, -1, AcGePoint3d(0, 0, 0), 0, AcDbObjectId::kNull);
  // Set to something other than the drawing's UCS, so the later check shows that the calculation
  // really replaced the directions.
  withoutView.setXYDir(AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0));
  // Fills the set by hand, as reading two old records would. The default grid is of the RC type
  // and finds the mark registered above, while the SM grid finds no bar of its kind.
  VLT_CBMGrid::getGridsWithoutCalculatedDirs() = {&withView, &withoutView};
  VLT_CBMGrid::calculateGridsWithoutDirs();
  EXPECT_TRUE(withView.getXDir().isEqualTo(AcGeVector3d(0, 1, 0))) << "the view's angle";
  EXPECT_TRUE(withView.getYDir().isEqualTo(AcGeVector3d(-1, 0, 0)));
  EXPECT_TRUE(withoutView.getXDir().isEqualTo(db->ucsxdir())) << "no SM bar: the UCS";
  EXPECT_TRUE(VLT_CBMGrid::getGridsWithoutCalculatedDirs().empty());
  // The mark was put into the manager by hand, and it belongs to the drawing, so it is taken out
  // again before the test ends.
  vlt_RcEnginePM().forget(mark.ptr);
}

TEST_F(BMGrid, TheRegistryHoldsOneGridPerTypeAndStageAndForgetsFreedGrids) {
  addExtracts(10);
  // Passing 1 makes the new grid enter the registry and choose its row length from the number of
  // extracts: 4 for the 10 present here, and 3 for the SM grid below, which has none.
  auto grid = std::make_unique<VLT_CBMGrid>(VLT_CBMGrid::kGridRC, -1, AcGePoint3d(0, 0, 0), 1, AcDbObjectId::kNull);
  EXPECT_EQ(grid->getNrInOneRow(), 4) << "10 extracts: rows of 4";
  EXPECT_EQ(VLT_CBMGrid::getBMGridRC(-1), grid.get());
  EXPECT_EQ(VLT_CBMGrid::getBMGridSM(-1), nullptr);
  EXPECT_EQ(&VLT_CBMGrid::getAllBMGridsSM(), &VLT_CBMGrid::getAllBMGridsSMNc());
  auto few = std::make_unique<VLT_CBMGrid>(VLT_CBMGrid::kGridSM, 2, AcGePoint3d(0, 0, 0), 1, AcDbObjectId::kNull);
  EXPECT_EQ(few->getNrInOneRow(), 3) << "no SM bars: rows of 3";

  // A distribution-bar view looks up the grid of stage -1.
  const AcDbObjectId markId = addMark({}, L"9");
  VLT_CRcBMView view;
  view.setViewType(VLT_CViewObject::kVE_BM);
  // Stage 5 has no grid. The lookup succeeds for the distribution-bar view because its stage is
  // ignored, and fails as soon as the same view becomes a stage view.
  view.setSoCId(5);
  view.setBarMarkId(markId);
  EXPECT_EQ(VLT_CBMGrid::getBMGrid(&view), grid.get());
  view.setViewType(VLT_CViewObject::kSoC_BM);
  EXPECT_EQ(VLT_CBMGrid::getBMGrid(&view), nullptr) << "stage 5 has no grid";
  // Stage -1 does have a grid at this point, so the null result comes from the null second
  // argument.
  EXPECT_EQ(VLT_CBMGrid::getBMGrid(-1, nullptr), nullptr);

  // A freed grid leaves the registry, the set without directions and the
  // grids to be redrawn.
  VLT_CBMGrid::getGridsWithoutCalculatedDirs().insert(grid.get());
  VLT_CBarMark::setGridToBeRedrawn(grid.get());
  grid.reset();
  EXPECT_EQ(VLT_CBMGrid::getBMGridRC(-1), nullptr);
  EXPECT_TRUE(VLT_CBMGrid::getGridsWithoutCalculatedDirs().empty());
  EXPECT_TRUE(VLT_CBarMark::getGridsToBeRedrawn().empty());
}

TEST_F(BMGrid, RowsCellsAndGridsNotLaidOut) {
  addExtracts(17);
  VLT_CBMGrid grid;
  AcGePoint2d cell(10, 5);
  grid.setBMGridCell(cell);
  // Complete rows and what is left for the last one, for 17 extracts: 17 = 2 x 7 + 3 and 17 = 1 x
  // 17 + 0. With 20 cells in a row no row is complete, so all 17 are left. Row lengths of -1 and 0
  // give 0 and 0 instead of a division.
  const struct {
    int inRow, rows, rest;
  } layouts[] = {{7, 2, 3}, {17, 1, 0}, {20, 0, 17}, {-1, 0, 0}, {0, 0, 0}};
  for (const auto& l : layouts) {
    grid.setNrInOneRow(l.inRow);
    // Neither value is a possible result, so a grid that is not laid out must have written its
    // zeros.
    int rows = -9;
    int rest = -9;
    grid.getNrOfExtents(rows, rest);
    EXPECT_EQ(rows, l.rows) << l.inRow;
    EXPECT_EQ(rest, l.rest) << l.inRow;
  }
  AcGePoint3d corners[2];
  // The loop ended with a row length of 0, for which no cell can be located. The corners are
  // filled only when the call returns true.
  EXPECT_FALSE(grid.getCoordinatesCellNr(4, corners)) << "0 cells in a row: no cells";
  grid.setNrInOneRow(3);
  ASSERT_TRUE(grid.getCoordinatesCellNr(0, corners));
  EXPECT_TRUE(corners[0].isEqualTo(AcGePoint3d(0, -5, 0)));
  EXPECT_TRUE(corners[1].isEqualTo(AcGePoint3d(10, 0, 0)));
  // With 3 cells in a row, cell 4 is the second cell of the second row. Columns run right and rows
  // run down from the insertion point, so x goes from 10 to 20 and y from -10 to -5. The lower
  // left corner comes first, then the upper right.
  ASSERT_TRUE(grid.getCoordinatesCellNr(4, corners));
  EXPECT_TRUE(corners[0].isEqualTo(AcGePoint3d(10, -10, 0)));
  EXPECT_TRUE(corners[1].isEqualTo(AcGePoint3d(20, -5, 0)));

  // No extract of a stage still gives one cell.
  VLT_CBMGrid staged(VLT_CBMGrid::kGridRC, 4, AcGePoint3d(0, 0, 0), 0, AcDbObjectId::kNull);
  staged.setNrInOneRow(3);
  int rows = 0;
  int rest = 0;
  // Stage 4 has no extract, yet the remainder is 1, so a grid for an empty stage still has a cell
  // to show.
  staged.getNrOfExtents(rows, rest);
  EXPECT_EQ(rest, 1);
  EXPECT_EQ(getNrOfExtracts(VLT_CBMGrid::kGridRC, -1), 17);
  EXPECT_EQ(getNrOfExtracts(VLT_CBMGrid::kGridSM, -1), 0);

  grid.setNrInOneRow(0);
  grid.check();
  EXPECT_EQ(asserts.count("m_NrInOneRow >= 1 || m_NrInOneRow == -1"), 1);
}

TEST_F(BMGrid, EditingGoesToTheApplicationAndWithoutItTheGridStays) {
  const AcDbObjectId id = addGrid(3);
  for (bool withApp : {false, true}) {
    SCOPED_TRACE(withApp);
    // The same grid is taken through both passes, first without the application. This works
    // because the refused operations leave it unchanged.
    VLT_CBMGrid::setProtExt(withApp ? &app : nullptr);
    Open<VLT_CBMGrid> grid(id, AcDb::kForWrite);
    app.calls = 0;
    EXPECT_EQ(grid->erase(), withApp ? Acad::eOk : Acad::eCannotBeErasedByCaller);
    AcDbVoidPtrArray parts;
    EXPECT_EQ(grid->explode(parts), withApp ? Acad::eOk : Acad::eCannotExplodeEntity);
    EXPECT_EQ(grid->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))),
              withApp ? Acad::eOk : Acad::eNotApplicable);
    AcDbGripDataPtrArray grips;
    EXPECT_EQ(grid->getGripPoints(grips, 0.0, 0, AcGeVector3d(0, 0, 1), 0), Acad::eOk);
    AcDbIntArray indices;
    indices.append(0);
    // A zero offset is answered without asking the application. The next call, with an offset of
    // 1, does reach it.
    EXPECT_EQ(grid->moveStretchPointsAt(indices, AcGeVector3d(0, 0, 0)), Acad::eOk);
    EXPECT_EQ(grid->moveStretchPointsAt(indices, AcGeVector3d(1, 0, 0)), Acad::eOk);
    AcDbObject* replacement = nullptr;
    AcDbObjectId replacementId;
    Adesk::Boolean xdata = Adesk::kFalse;
    EXPECT_EQ(grid->decomposeForSave(AcDb::kDHL_CURRENT, replacement, replacementId, xdata), Acad::eOk);
    // The six are erase, explode, transform, grip points, the move with an offset and the
    // decomposition for saving. The insertion point stays at the origin because moving the grid is
    // left to the application, which does nothing here.
    EXPECT_EQ(app.calls, withApp ? 6 : 0) << "the move without offset asks nothing";
    EXPECT_TRUE(grid->getPtInsert().isEqualTo(AcGePoint3d(0, 0, 0)));
  }
}

TEST_F(BMGrid, CommandsThatDoNotWorkOnGrids) {
  const AcDbObjectId id = addGrid(3);
  Open<VLT_CBMGrid> grid(id);
  commands.command = L"TRIM";
  AcGePoint3dArray points;
  VLT_CBMGrid other;
  EXPECT_EQ(grid->intersectWith(&other, AcDb::kOnBothOperands, AcGePlane::kXYPlane, points), Acad::eNotApplicable);
  EXPECT_TRUE(points.isEmpty());
  commands.command = L"3DORBIT";
  // Preset to a box that does not come from the grid, so that an unchanged result can be told from
  // one the grid computed. The call still reports eOk.
  AcDbExtents extents(AcGePoint3d(-1, -1, 0), AcGePoint3d(1, 1, 0));
  EXPECT_EQ(grid->getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(1, 1, 0))) << "left as passed";
  commands.command = L"BREAK";
  // Asked twice to make sure that the answer does not depend on an earlier call. Although the
  // status is eNotApplicable, the point is set to the insertion point, so it is not left at (9, 9,
  // 9).
  for (int i = 0; i < 2; ++i) {
    AcGePoint3d closest(9, 9, 9);
    EXPECT_EQ(grid->getClosestPointTo(AcGePoint3d(50, 50, 0), closest, 0), Acad::eNotApplicable);
    EXPECT_TRUE(closest.isEqualTo(grid->getPtInsert()));
  }
  commands.command = L"";
}

TEST_F(BMGrid, CompleteRowsAndTheLastRowAreDrawnCellByCell) {
  addExtracts(7);
  const Drawn seven = draw(addGrid(3));
  // Two complete rows: 3 lines across and 2 x 4 upright; the last row of
  // one cell: its bottom and 2 upright.
  EXPECT_EQ(seven.lines.size(), 3u + 8u + 1u + 2u);
  EXPECT_TRUE(hasLine(seven, AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 0)));
  EXPECT_TRUE(hasLine(seven, AcGePoint3d(0, -15, 0), AcGePoint3d(10, -15, 0)));
  EXPECT_TRUE(seven.texts.empty()) << "no stage: no caption";

  // The marks go first, because each one removes itself from its manager. The manager is destroyed
  // after that, and the count of extracts starts again from zero.
  marks.clear();
  VLT_CBarMark::destroyPM();
  addExtracts(2);
  VLT_CBMGrid::setProtExt(&app);
  {
    // The grid drawn above holds the registry entry for this type and stage. Unless it is erased,
    // the next grid would count as its duplicate and not be drawn. Erasing needs the application,
    // which is why it is set before.
    Open<VLT_CBMGrid> first(VLT_CBMGrid::getBMGridRC(-1)->objectId(), AcDb::kForWrite);
    ASSERT_EQ(first->erase(), Acad::eOk);
  }
  const Drawn two = draw(addGrid(3, -1, AcGePoint3d(100, 0, 0)));
  // No complete row: the top, the bottom and 3 upright lines.
  EXPECT_EQ(two.lines.size(), 5u);
  EXPECT_TRUE(hasLine(two, AcGePoint3d(100, 0, 0), AcGePoint3d(120, 0, 0)));
  // The application was attached after the first drawing, so the three points all come from the
  // second grid. Its two cells reach from x = 100 to x = 120.
  ASSERT_EQ(app.drawn.length(), 3);
  EXPECT_TRUE(app.drawn[0].isEqualTo(AcGePoint3d(120, -5, 0))) << "the bottom's end";
  EXPECT_TRUE(app.drawn[1].isEqualTo(AcGePoint3d(110, 0, 0))) << "the top of the last cell's left side";
  EXPECT_TRUE(app.drawn[2].isEqualTo(AcGePoint3d(100, 0, 0))) << "the insertion point";

  EXPECT_TRUE(draw(addGrid(-1, -1, AcGePoint3d(200, 0, 0))).lines.empty()) << "not laid out";
  EXPECT_TRUE(draw(addGrid(0, -1, AcGePoint3d(300, 0, 0))).lines.empty()) << "a stored 0: not laid out";
  EXPECT_TRUE(draw(addGrid(3, -1, AcGePoint3d(-FLT_MAX, 0, 0))).lines.empty()) << "never placed";
}

TEST_F(BMGrid, TheCaptionNamesTheStageAboveTheGrid) {
  const int stage = addStage(L"Keller");
  VLT_CRcParam::instanceNc(nullptr)->setSoCText4Raster(L"BA ");
  // A row length of -1 means that no cells are drawn. The caption does not depend on the layout
  // and appears all the same, made of the prefix and the stage name.
  const AcDbObjectId id = addGrid(-1, stage);
  const Drawn drawn = draw(id);
  EXPECT_TRUE(drawn.lines.empty());
  ASSERT_EQ(drawn.texts.size(), 1u);
  EXPECT_EQ(drawn.texts[0].text(), L"BA Keller");
  Open<VLT_CBMGrid> grid(id);
  // Read after drawing, since the offset follows from the height of the caption: half of it,
  // upwards from the insertion point.
  EXPECT_NEAR(grid->getVecToBlock().y, drawn.texts[0].height() / 2.0, 1e-9) << "half a text height above";
  EXPECT_GT(drawn.texts[0].points.front().y, 0.0);
}

TEST_F(BMGrid, TheFirstGridDrawnStaysAndADuplicateGoes) {
  addExtracts(3);
  const AcDbObjectId first = addGrid(3);
  const AcDbObjectId second = addGrid(3, -1, AcGePoint3d(50, 0, 0));
  // Drawing is what gives the first grid its place in the registry. Its single complete row has 2
  // lines across and 4 upright.
  EXPECT_EQ(draw(first).lines.size(), 2u + 4u);
  EXPECT_TRUE(draw(second).lines.empty()) << "a duplicate is not drawn";
  {
    Open<VLT_CBMGrid> grid(second);
    EXPECT_FALSE(grid->isErased()) << "without the application it stays";
  }
  VLT_CBMGrid::setProtExt(&app);
  // Drawing a duplicate also asks for its removal. This time the application is there to receive
  // the request, and the registry goes on naming the first grid.
  draw(second);
  EXPECT_EQ(app.calls, 1) << "erased through the application";
  Open<VLT_CBMGrid> grid(first);
  EXPECT_EQ(VLT_CBMGrid::getBMGridRC(-1), grid.ptr);
}

}  // namespace
}  // namespace vlt::rebar::testing
