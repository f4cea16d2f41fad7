// The mesh field's drawing on the recording display: fields to go, the
// drawing deferred while a layout loads, world and viewport drawing, the
// outline while dragging in each view, excess parts cut at the outline and
// the holes, the members the drawing keeps up to date, proxy graphics and
// the listing.
#include "fieldfixture.h"
#include "proxytransform.h"

#include "acad/commandline.h"
#include "db/dbreactor.h"
#include "display/display.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "vltbase/drawscaler.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/stylekeys.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vlt::rebar::testing::draw_test {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

// Collected coordinates have been divided by the unit scale and may carry rounding, so points
// count as equal when they lie closer than 1e-6 instead of being compared exactly.
bool near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-6; }

// A field that can lose its rows.
struct RowlessField : VLT_CAcMeshField {
  // Empties the protected row array from inside the class. The struct adds no data of its own, and
  // the test that needs it creates a RowlessField itself, so casting the opened pointer back to
  // this type is valid.
  void dropRows() { m_MeshRowArray.clear(); }
};

// One row of sheets "M1" 5 long and 4 wide, side by side.
void fillRow(VLT_CAcMeshField& field, unsigned sheets, const wchar_t* label = L"M1") {
  VLT_CMesh mesh;
  mesh.setType(L"Q188A");
  mesh.setLapLength(0, 0.3);
  mesh.setLapLength(1, 0.5);
  field.initMesh(mesh);
  field.setMinLapLength(0, 0.3);
  field.setMinLapLength(1, 0.5);
  // Width follows the sheet count so that field and row agree: 3 sheets of 4 give 12, and sheet i
  // starts at x = 4 * i, which is 0, 4 and 8.
  field.setWidth(4.0 * sheets);
  field.setLength(5.0);
  VLT_CMeshRow& row = field.rowNc(0);
  row.resize(sheets);
  for (unsigned i = 0; i < sheets; ++i) {
    const double length = 5.0, width = 4.0;
    const AcGeVector2d at(4.0 * i, 0.0);
    row[static_cast<int>(i)].initGeoPL(&at, &length, &width);
    row[static_cast<int>(i)].setLabel(label);
  }
}

// The square 0..10 with the hole 4..6, excess cut off unless told.
void makePolygonal(VLT_CAcMeshField& field, int drawExcess = FALSE) {
  // A new field already has two vertices. They are removed first, because addVertexAt inserts at
  // the given index and would otherwise leave them behind the four corners of the square.
  field.reset(Adesk::kFalse, 0);
  const AcGePoint2d outline[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (unsigned i = 0; i < 4; ++i) field.addVertexAt(i, outline[i]);
  field.setClosed(Adesk::kTrue);
  field.setRectangular(0);
  auto hole = std::make_unique<AcDbPolyline>();
  const AcGePoint2d inner[] = {{4, 4}, {6, 4}, {6, 6}, {4, 6}};
  for (unsigned i = 0; i < 4; ++i) hole->addVertexAt(i, inner[i]);
  hole->setClosed(Adesk::kTrue);
  // The move hands the hole over to the field's polygon data. The local pointer is null
  // afterwards, so the hole must be complete and closed before this line.
  field.getPolyMeshDataNc().addHole(std::move(hole));
  field.getPolyMeshDataNc().setDrawExcess(drawExcess);
}

// One drawn segment reduced to its two ends and its colour index. A polyline of more than two
// points would lose its inner points here, so this suits the output of drawExcessParts and not
// whole outlines.
struct Piece {
  AcGePoint3d a, b;
  Adesk::UInt16 color;
};

// Gives each drawing test a database with mesh styles, and helpers that draw a stored field and
// hand back what the display recorded. Much of the state the field consults while drawing is
// static, so a test that sets a static not covered by SetUp or TearDown has to put it back itself.
class FieldDrawing : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    // The styles are set up before STANDARD is looked up, since addField gives its id to every
    // field it stores.
    init_MeshStyle(db.get());
    styleId = get_MeshStyleObj(L"STANDARD", db.get());
    // The deferral test sets this static flag to 0. Setting it to 1 here makes every test start
    // with loading finished, whatever ran before.
    VLT_CAcMeshField::setLoadComplete(1);
  }
  void TearDown() override {
    VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
    // The list of fields to erase is kept per drawing and looked up by its database, so it is
    // emptied before the base class tears down.
    VLT_CAcMeshField::getCollected2Erase(db.get()).clear();
    FieldTest::TearDown();
  }
  // A field of `sheets` sheets in view `view`, in model space.
  AcDbObjectId addField(int view = 0, unsigned sheets = 1, VLT_CAcMeshField* field = nullptr) {
    if (field == nullptr) field = new VLT_CAcMeshField();
    // This also runs on a field passed in: its mesh, width, length and the first row's leading
    // sheets are set anew, so changes a test makes to them beforehand do not last. The outline and
    // holes from makePolygonal do survive. A field handed in belongs to the drawing afterwards;
    // the caller's pointer is then good for looking it up in the static lists.
    fillRow(*field, sheets);
    field->setMeshView(view);
    field->setMeshStyle(styleId);
    return vlt::kit::testing::addEntity(*db, field);
  }
  // The primitives, in drawing units.
  static std::vector<Primitive> collect(vlt::display::Display& display) {
    std::vector<Primitive> out;
    // The display records coordinates multiplied by the drawing's unit scale. Dividing by it lets
    // the tests compare with the numbers they put into the field.
    const double units = VLT_CDrawScaler::getScaleFactor();
    // Each primitive is taken by value because its points are rewritten before it is stored.
    for (Primitive p : display.scene().primitives()) {
      for (AcGePoint3d& point : p.points) point.set(point.x / units, point.y / units, point.z / units);
      out.push_back(p);
    }
    // Emptying the scene makes a second collect on the same display return just what was drawn in
    // between.
    display.scene().clear();
    return out;
  }
  std::vector<Primitive> draw(AcDbObjectId id, bool dragging = false) {
    // Every call gets a new display, so the results of two draws never mix and the dragging state
    // does not carry over.
    vlt::display::Display display(db.get());
    display.setDragging(dragging);
    {
      // The inner scope closes the field before the primitives are read. Callers likewise end
      // their own opening of the field before they call draw, and reopen it to look at members
      // that drawing may have changed.
      Opened<> field(id, AcDb::kForRead);
      display.draw(field.ptr, id);
    }
    return collect(display);
  }
  // Matches the exact number of points: a closed rectangle counts with 5, its start point repeated
  // at the end, and a single line with 2.
  static std::size_t polylines(const std::vector<Primitive>& drawn, std::size_t points) {
    std::size_t n = 0;
    for (const Primitive& p : drawn)
      if (p.kind == Kind::kPolyline && p.points.size() == points) ++n;
    return n;
  }
  static std::vector<Piece> pieces(const VLT_CAcMeshField& field, const std::vector<AcGePoint3d>& pts, int flag) {
    vlt::display::Display display;
    // The method takes the number of segments, one less than the number of points, so pts needs at
    // least two entries. Two points give 1, three give 2. Unlike collect, this helper leaves the
    // coordinates unscaled. The field must have its style set and calcExcessSeparatly run before.
    field.drawExcessParts(&display.worldDraw(), static_cast<int>(pts.size()) - 1, pts.data(), flag);
    std::vector<Piece> out;
    for (const Primitive& p : display.scene().primitives())
      out.push_back({p.points.front(), p.points.back(), p.traits.colorIndex});
    return out;
  }

  AcDbObjectId styleId;
};

// Follows a field from the static erase list to its erasure. Drawing takes the pointer off that
// list and notes the object id in the per-drawing set; vlt_eraseCollectedMeshFields later erases
// what the set holds. A field without rows enters the same set, with one assert on the way.
TEST_F(FieldDrawing, AFieldToGoWaitsOnTheEraseListAndDrawsNothing) {
  VLT_CAcMeshField::setProtExt(&app);
  auto* listedField = new VLT_CAcMeshField();
  const AcDbObjectId listed = addField(0, 1, listedField);
  auto* rowless = new RowlessField();
  const AcDbObjectId empty = addField(0, 1, rowless);
  {
    // The rows go after the field is stored, because addField fills row 0 and needs it to exist.
    Opened<> field(empty);
    static_cast<RowlessField*>(field.ptr)->dropRows();
  }
  VLT_CAcMeshField::getStaticEraseList().insert(listedField);
  EXPECT_TRUE(draw(listed).empty());
  EXPECT_TRUE(draw(empty).empty());
  EXPECT_EQ(asserts.count(), 1u) << "a field without rows is reported";
  EXPECT_TRUE(VLT_CAcMeshField::getStaticEraseList().empty());
  EXPECT_EQ(VLT_CAcMeshField::getCollected2Erase(db.get()), (std::set<AcDbObjectId>{listed, empty}));
  // By now the pointer has left the static list, so it is the id in the collected set that keeps
  // the field from being drawn.
  EXPECT_TRUE(draw(listed).empty()) << "it stays undrawn until the list is worked off";
  {
    Opened<> field(listed, AcDb::kForRead);
    EXPECT_FALSE(field->isErased()) << "no field erases itself while it draws";
  }
  // Both ids count, the listed field and the one without rows.
  EXPECT_EQ(vlt_eraseCollectedMeshFields(db.get()), 2);
  AcDbObject* object = nullptr;
  EXPECT_NE(acdbOpenObject(object, listed, AcDb::kForRead), Acad::eOk) << "erased when the list is worked off";
}

// The field is still skipped during undo, but its id must not enter the collected set, or a later
// pass over that set would erase it. TearDown resets the undo flag.
TEST_F(FieldDrawing, DuringUndoAFieldToGoIsNotListedAgain) {
  auto* field = new VLT_CAcMeshField();
  const AcDbObjectId id = addField(0, 1, field);
  VLT_CAcMeshField::getStaticEraseList().insert(field);
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
  EXPECT_TRUE(draw(id).empty());
  EXPECT_TRUE(VLT_CAcMeshField::getCollected2Erase(db.get()).empty());
}

// Checks two independent reasons for not drawing, one from the view extension and one from the
// active layout export. In both cases the draw ends before the erase list is looked at, so the
// pointer stays there and no id is collected.
TEST_F(FieldDrawing, NothingIsDrawnOrListedWhileDrawingIsSuppressed) {
  auto* field = new VLT_CAcMeshField();
  const AcDbObjectId id = addField(0, 1, field);
  VLT_CAcMeshField::getStaticEraseList().insert(field);
  FakeViewApp viewApp;
  viewApp.suppress = 1;
  VLT_CViewObject::setProtExt(&viewApp);
  EXPECT_TRUE(draw(id).empty());
  // Taking the extension away leaves the export flag as the sole reason for the next empty draw.
  VLT_CViewObject::setProtExt(nullptr);
  VLT_CViewObject::setExportLayoutIsActive(true);
  EXPECT_TRUE(draw(id).empty());
  VLT_CViewObject::setExportLayoutIsActive(false);
  EXPECT_TRUE(VLT_CAcMeshField::getCollected2Erase(db.get()).empty());
  EXPECT_EQ(VLT_CAcMeshField::getStaticEraseList().count(field), 1u);
  VLT_CAcMeshField::clearEraseList();
  // With both reasons gone and the list cleared the same field draws, so the empty results above
  // did not come from the field itself.
  EXPECT_FALSE(draw(id).empty());
}

TEST_F(FieldDrawing, WorldAndViewportDrawingAndTheDeferralWhileALayoutLoads) {
  const AcDbObjectId id = addField();
  vlt::display::Display display(db.get());
  Opened<> field(id, AcDb::kForRead);
  // Loading with a layout current: recorded, not drawn.
  VLT_CAcMeshField::setLoadComplete(0);
  // Tilemode off makes a layout current instead of model space, the second condition for the
  // deferral besides unfinished loading.
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  // A true result tells the host that no viewport drawing is needed. The field's id goes into the
  // redraw set instead, so that it can be drawn later.
  EXPECT_TRUE(field->worldDraw(&display.worldDraw()));
  EXPECT_TRUE(display.scene().primitives().empty());
  EXPECT_EQ(VLT_CAcMeshField::getOBjects2Redraw().count(id), 1u);
  // Model space current: the viewport draw draws.
  ASSERT_EQ(db->setTilemode(true), Acad::eOk);
  // False asks the host to call viewportDraw, which here does all the drawing. Calling both by
  // hand keeps the two stages apart.
  EXPECT_FALSE(field->worldDraw(&display.worldDraw()));
  EXPECT_TRUE(display.scene().primitives().empty());
  field->viewportDraw(&display.viewportDraw());
  const std::size_t viewportDrawn = display.scene().primitives().size();
  EXPECT_GT(viewportDrawn, 0u);
  display.scene().clear();
  // Everything in world draw.
  VLT_CAcMeshField::setOnlyWorldDraw(1);
  EXPECT_TRUE(field->worldDraw(&display.worldDraw()));
  // The same number of primitives as in the viewport draw: the setting moves the work to the other
  // stage and neither adds nor drops anything.
  EXPECT_EQ(display.scene().primitives().size(), viewportDrawn);
  // The marker for a running world draw is back at 0 once the call returns, so it cannot affect a
  // later viewport draw.
  EXPECT_EQ(field->getWorldDrawActive(), 0);
  for (const Primitive& p : display.scene().primitives()) EXPECT_GE(p.traits.marker, 1) << "selection markers";
}

TEST_F(FieldDrawing, DraggingDrawsALightOutlineInEachView) {
  struct Case {
    const char* what;
    int view;
    bool polygonal;
    bool degenerate;
    double bothSides;
    std::map<std::size_t, std::size_t> polylines;  // points -> count
  };
  // A plan view gives one closed rectangle of 5 points, a side view a line of 2. A distance for
  // both sides adds a second line. A polygonal field draws its edges singly, hence no 5-point
  // polyline, unless its two vertices coincide; then it falls back to the rectangle.
  const Case cases[] = {
      {"plan view 0", 0, false, false, 0.0, {{5, 1}}},
      {"plan view 1", 1, false, false, 0.0, {{5, 1}}},
      {"side view", 2, false, false, 0.0, {{2, 1}}},
      {"side view on both sides", 2, false, false, 0.5, {{2, 2}}},
      {"polygonal", 0, true, false, 0.0, {{5, 0}}},
      {"polygonal of two equal vertices", 0, true, true, 0.0, {{5, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* field = new VLT_CAcMeshField();
    if (c.polygonal) {
      makePolygonal(*field, TRUE);
      if (c.degenerate) {
        // Replaces the square by two vertices at the same place, an outline without any extent.
        field->reset(Adesk::kFalse, 0);
        field->addVertexAt(0, AcGePoint2d(3, 3));
        field->addVertexAt(1, AcGePoint2d(3, 3));
      }
    }
    field->setDistBothSides(c.bothSides);
    const AcDbObjectId id = addField(c.view, 1, field);
    const std::vector<Primitive> drawn = draw(id, true);
    for (const auto& [points, count] : c.polylines) EXPECT_EQ(polylines(drawn, points), count) << points;
    if (c.polygonal && !c.degenerate) {
      // Four edges, not eight: the hole that makePolygonal adds is left out while dragging,
      // although a normal draw shows its edges too.
      ASSERT_EQ(drawn.size(), 4u) << "the field's own outline, edge by edge";
      // The edges come in vertex order, so the third one starts at vertex 2, the corner (10, 10).
      EXPECT_TRUE(near(drawn[2].points[0], AcGePoint3d(10, 10, 0)));
    } else if (!c.polygonal) {
      EXPECT_EQ(drawn.size(), c.bothSides != 0.0 ? 2u : 1u) << "no sheets, no labels";
    }
  }
}

TEST_F(FieldDrawing, DraggingDrawsTheArrowsAndTheMeshPositionViewNormally) {
  auto* field = new VLT_CAcMeshField();
  // Each arrow is a length and an angle in radians: one 2 long along angle 0, one 1 long at a
  // right angle. Both start at the insertion point.
  field->getArrows4MPOSNc() = {{2.0, 0.0}, {1.0, 1.5707963267948966}};
  field->setPtInsert(AcGePoint3d(1, 1, 0));
  const AcDbObjectId plan = addField(0, 1, field);
  const std::vector<Primitive> drawn = draw(plan, true);
  // The plan outline has 5 points, so every 2-point polyline found here is an arrow.
  EXPECT_EQ(polylines(drawn, 2), 2u) << "one line per arrow";
  for (const Primitive& p : drawn) {
    if (p.points.size() == 2) {
      EXPECT_TRUE(near(p.points[0], AcGePoint3d(1, 1, 0)));
    }
  }
  const AcDbObjectId mpos = addField(VLT_CNBEnums::kMPOS);
  std::size_t texts = 0;
  for (const Primitive& p : draw(mpos, true)) texts += p.kind == Kind::kText ? 1u : 0u;
  EXPECT_GT(texts, 0u) << "the mesh-position symbol with its texts, not an outline";
}

TEST_F(FieldDrawing, ExcessPartsAreCutAtTheOutlineAndTheHoles) {
  VLT_CMeshStyle style;
  VLT_CAcMeshField field;
  makePolygonal(field);
  field.setMS(&style);
  // This call comes before the pieces are drawn because it stores its result in the field as well
  // as returning it. With excess parts cut off the answer is 1 even for an unchanged style, since
  // the sheets cannot be drawn in one piece.
  ASSERT_EQ(field.calcExcessSeparatly(nullptr), 1);
  // Across the outline and the hole: the parts inside the outline and
  // outside the hole.
  std::vector<Piece> drawn = pieces(field, {{-2, 5, 0}, {12, 5, 0}}, 0);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_TRUE(near(drawn[0].a, AcGePoint3d(0, 5, 0)) && near(drawn[0].b, AcGePoint3d(4, 5, 0)));
  EXPECT_TRUE(near(drawn[1].a, AcGePoint3d(6, 5, 0)) && near(drawn[1].b, AcGePoint3d(10, 5, 0)));
  // Through the corners of both: each corner met twice gives no
  // zero-length piece.
  drawn = pieces(field, {{-1, -1, 0}, {11, 11, 0}}, 1);
  ASSERT_EQ(drawn.size(), 2u);
  for (const Piece& p : drawn) EXPECT_GT(p.a.distanceTo(p.b), 1.0);
  // Several segments, one wholly outside.
  EXPECT_EQ(pieces(field, {{1, 1, 0}, {3, 1, 0}, {3, -3, 0}}, 0).size(), 2u);
}

TEST_F(FieldDrawing, ExcessPartsDrawnTakeTheExcessLineAndTheHolesCountAsOutside) {
  VLT_CMeshStyle style;
  // Three style entries get different colours so that the colour of a piece tells which entry drew
  // it: entry 6 for excess, entry 0 for normal segments and entry 1 for flagged ones.
  VLT_CStyleLine excess = style.getMSLine(6);
  excess.m_Color = 1;
  style.setMSLine(6, excess);
  VLT_CStyleLine mesh = style.getMSLine(0);
  mesh.m_Color = 3;
  style.setMSLine(0, mesh);
  VLT_CStyleLine flagged = style.getMSLine(1);
  flagged.m_Color = 4;
  style.setMSLine(1, flagged);
  VLT_CAcMeshField field;
  makePolygonal(field, TRUE);
  field.setMS(&style);
  ASSERT_EQ(field.calcExcessSeparatly(nullptr), 1) << "the excess line differs";
  std::vector<Piece> drawn = pieces(field, {{-2, 5, 0}, {12, 5, 0}}, 0);
  // With excess drawn nothing is dropped: -2 to 0, 4 to 6 and 10 to 12 take the excess colour 1,
  // while 0 to 4 and 6 to 10 take colour 3. The hole is treated like the area beyond the outline.
  ASSERT_EQ(drawn.size(), 5u);
  const Adesk::UInt16 colors[] = {1, 3, 1, 3, 1};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(drawn[i].color, colors[i]) << i;
  // From x = 2 to 3 the segment crosses neither outline nor hole and stays whole. The flag of 1
  // switches it from entry 0 to entry 1.
  drawn = pieces(field, {{2, 5, 0}, {3, 5, 0}}, 1);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].color, 4) << "a flagged segment inside";

  // Equal entries, a rectangular field, a drag: the sheets draw in one piece.
  excess.m_Color = mesh.m_Color;
  excess.m_Size = 7.0;
  style.setMSLine(6, excess);
  // Entry 1 still has colour 4, so the result also shows that the excess entry is compared with
  // entry 0 and not with the flagged one.
  EXPECT_EQ(field.calcExcessSeparatly(nullptr), 0) << "the size is not compared";
  EXPECT_EQ(field.getExcessSeparatly(), 0);
  // Cutting off would by itself give 1, as in the test before. The zeros that follow therefore
  // come from the drag and from the proxy regeneration.
  field.getPolyMeshDataNc().setDrawExcess(FALSE);
  vlt::display::Display display;
  display.setDragging(true);
  EXPECT_EQ(field.calcExcessSeparatly(&display.worldDraw()), 0);
  // Dragging is switched off again so that the regeneration type is the one remaining reason for
  // the next 0.
  display.setDragging(false);
  display.setRegenType(kAcGiSaveWorldDrawForProxy);
  EXPECT_EQ(field.calcExcessSeparatly(&display.worldDraw()), 0);
  field.setRectangular(1);
  EXPECT_EQ(field.calcExcessSeparatly(nullptr), 0);
}

// Counts the modifications closing an object reports.
struct Modifications : AcDbObjectReactor {
  void modified(const AcDbObject*) override { ++count; }
  int count = 0;
};

TEST_F(FieldDrawing, DrawingKeepsArrowsMemoriesAndLapMovesUpToDateOnlyWhenTheyChange) {
  auto* mposField = new VLT_CAcMeshField();
  // The first and third arrows have no usable length. 1e-12 is not exactly zero, so it also checks
  // that the comparison uses a tolerance.
  mposField->getArrows4MPOSNc() = {{0.0, 1.0}, {1.0, 0.5}, {1e-12, 2.0}};
  const AcDbObjectId mpos = addField(VLT_CNBEnums::kMPOS, 1, mposField);
  // The undo flag makes the first draw leave the members alone, since changing a field while undo
  // is running would interfere with the state being restored.
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
  draw(mpos);
  {
    Opened<> field(mpos, AcDb::kForRead);
    EXPECT_EQ(field->getArrows4MPOS().size(), 3u) << "nothing changes during undo";
  }
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
  draw(mpos);
  {
    Opened<> field(mpos, AcDb::kForRead);
    ASSERT_EQ(field->getArrows4MPOS().size(), 1u) << "zero-length arrows go";
    EXPECT_DOUBLE_EQ(field->getArrows4MPOS()[0].m_Angle, 0.5);
  }
  // Nothing left to change: drawing modifies nothing.
  Modifications modifications;
  {
    Opened<> field(mpos, AcDb::kForRead);
    // The reactor is a local of the test, so it must be taken off the field before the test ends,
    // or the field would keep a dangling pointer.
    field->addReactor(&modifications);
  }
  draw(mpos);
  // The draw before has already removed the arrows. If drawing opened the field for writing each
  // time, closing it would report a modification here.
  EXPECT_EQ(modifications.count, 0);
  {
    Opened<> field(mpos);
    field->removeReactor(&modifications);
  }

  // Side view: the second memory takes the first.
  auto* sideField = new VLT_CAcMeshField();
  // Just the first of the two remembered label distances is set. Drawing the side view has to copy
  // it to the second.
  sideField->getMeshFieldDataId().m_DistLabelMem[0] = 0.75;
  const AcDbObjectId side = addField(VLT_CNBEnums::kSideView, 1, sideField);
  draw(side);
  {
    Opened<> field(side, AcDb::kForRead);
    EXPECT_DOUBLE_EQ(field->getMeshFieldDataId().m_DistLabelMem[1], 0.75);
  }
  // A changed size drops the lap-label moves (not while the field is new).
  auto* sized = new VLT_CAcMeshField();
  // Adds an entry for the lap labels and marks the size as changed before the field is stored; the
  // draw afterwards finds both and clears the entry.
  sized->lapLengthVecAdd();
  sized->setSizeChanged(1);
  const AcDbObjectId sizedId = addField(0, 1, sized);
  draw(sizedId);
  Opened<> field(sizedId, AcDb::kForRead);
  EXPECT_EQ(field->getLapLengthSize(), 0u);
  EXPECT_EQ(field->getLapLengthCounter(), 0) << "two rows' lap labels counted from 0 again";
  EXPECT_EQ(field->getActualDistLabel(), 1);
}

// A rectangular field calls the extension straight from the draw. A polygonal one is put into a
// static set to be laid out later, so the extension is called once for the two draws.
TEST_F(FieldDrawing, ASizeChangeLaysOutAgain) {
  struct SizeApp : FieldApp {
    void reInitAfterSizeChange(VLT_CAcMeshField*) override { ++reInits; }
    int reInits = 0;
  } sizeApp;
  VLT_CAcMeshField::setProtExt(&sizeApp);
  auto* rectangular = new VLT_CAcMeshField();
  rectangular->setSizeChanged(1);
  const AcDbObjectId rect = addField(0, 1, rectangular);
  auto* polygonal = new VLT_CAcMeshField();
  makePolygonal(*polygonal);
  polygonal->setSizeChanged(1);
  const AcDbObjectId poly = addField(0, 1, polygonal);
  draw(rect);
  draw(poly);
  EXPECT_EQ(sizeApp.reInits, 1);
  EXPECT_EQ(VLT_CAcMeshField::getPolygonalsToReInit().count(polygonal), 1u);
  // The set is static and holds plain pointers, so it is emptied here while the field still
  // exists.
  VLT_CAcMeshField::delPolygonalsToReInit();
}

TEST_F(FieldDrawing, APolygonalFieldDrawsItsOutlineAndHolesInLineSeven) {
  VLT_CStyleLine outline;
  // Gives entry 7 a colour of its own, so that counting colour 6 finds the outline and hole edges
  // among the sheet's lines.
  outline.m_Color = 6;
  {
    Opened<VLT_CMeshStyle> style(styleId);
    style->setMSLine(7, outline);
  }
  auto* field = new VLT_CAcMeshField();
  makePolygonal(*field, TRUE);
  const AcDbObjectId id = addField(0, 1, field);
  std::size_t inColor = 0;
  std::size_t labels = 0;
  for (const Primitive& p : draw(id)) {
    if (p.traits.colorIndex == 6) ++inColor;
    if (p.kind == Kind::kText && p.text() == L"M1") ++labels;
  }
  EXPECT_EQ(labels, 1u) << "the sheet is drawn";
  // Four edges of the square and four of the hole, each a primitive of its own.
  EXPECT_EQ(inColor, 8u) << "outline and hole, edge by edge";
  // When this static set holds labels, the sheets with other labels are hidden. With no sheet left
  // the field draws nothing at all, its outline and hole included.
  VLT_CAcMeshField::getStaticVisibleLabels().insert(L"OTHER");
  EXPECT_TRUE(draw(id).empty()) << "only other labels shown";
  VLT_CAcMeshField::getStaticVisibleLabels().clear();
}

TEST_F(FieldDrawing, ProxyGraphicsFollowTheSaveModeAndLeaveTheTransformAsFound) {
  const AcDbObjectId id = addField();
  // Records what the field draws for saving and returns the number of primitives. Each call uses a
  // new display, so the counts do not add up across the modes tried below.
  const auto proxy = [&] {
    vlt::display::Display display(db.get());
    display.setResolveTraits(false);
    display.setRegenType(kAcGiSaveWorldDrawForProxy);
    Opened<> field(id);
    display.drawSaveAs(field.ptr, AcDb::kR13Save);
    return display.scene().primitives().size();
  };
  EXPECT_GT(proxy(), 0u);
  FakeViewApp viewApp;
  VLT_CViewObject::setProtExt(&viewApp);
  for (int mode : {1, 5}) {
    viewApp.proxySaveMode = mode;
    EXPECT_EQ(proxy(), 0u) << mode;
  }
  viewApp.proxySaveMode = 60;
  EXPECT_GT(proxy(), 0u);
  // The save mode is still 60, which gave graphics just before. The drawing's own setting thus
  // overrides the mode.
  ASSERT_EQ(db->setSaveproxygraphics(0), Acad::eOk);
  EXPECT_EQ(proxy(), 0u) << "the drawing asks for none";
  // Switched on again so that the setting does not stop the proxy drawing in the check that
  // follows.
  ASSERT_EQ(db->setSaveproxygraphics(1), Acad::eOk);

  expectFailingProxyDrawingPopsItsTransform(*db, id);
}

TEST_F(FieldDrawing, TheListingShowsEachKindOfSheetOnceInLabelOrder) {
  auto* field = new VLT_CAcMeshField();
  fillRow(*field, 3);
  // The row now holds M2, M1, M1. The odd sheet comes first on purpose, so that a listing in row
  // order would fail the check for label order.
  field->rowNc(0)[0].setLabel(L"M2");
  const double longer = 6.0;
  // Passes just a length; the null pointers leave the sheet's position and width as they were.
  field->rowNc(0)[0].initGeoPL(nullptr, &longer, nullptr);
  field->setMeshStyle(styleId);
  // Stored without addField, which would call fillRow again with one sheet and undo the row
  // prepared above.
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, field);
  const auto listing = [&] {
    // The capture has to exist before the listing runs, and its text is taken before it goes out
    // of scope.
    vlt::host::CommandLineCapture capture;
    Opened<> open(id, AcDb::kForRead);
    open->list();
    return capture.text();
  };
  const std::wstring english = listing();
  EXPECT_NE(english.find(L"Total width : 12.000000"), std::wstring::npos) << english;
  EXPECT_NE(english.find(L"Total Length: 5.000000"), std::wstring::npos) << english;
  EXPECT_NE(english.find(L"Used meshes: "), std::wstring::npos);
  const std::size_t m1 = english.find(L"Position        : M1");
  const std::size_t m2 = english.find(L"Position        : M2");
  ASSERT_NE(m1, std::wstring::npos) << english;
  ASSERT_NE(m2, std::wstring::npos);
  EXPECT_LT(m1, m2);
  EXPECT_NE(english.find(L"Number of meshes: 2.00"), std::wstring::npos) << "two equal sheets";
  EXPECT_NE(english.find(L"Number of meshes: 1.00"), std::wstring::npos);
  EXPECT_NE(english.find(L"Real length     : 6.000000"), std::wstring::npos);
  EXPECT_NE(english.find(L"Type            : Q188A"), std::wstring::npos);
  // Switches the language for the second run over the same unchanged field, so differences between
  // the two texts are wording and not data.
  german();
  const std::wstring deutsch = listing();
  EXPECT_NE(deutsch.find(L"Gesamte Breite: 12.000000"), std::wstring::npos) << deutsch;
  EXPECT_NE(deutsch.find(L"Gesamte L\u00e4nge : 5.000000"), std::wstring::npos);
  EXPECT_NE(deutsch.find(L"Anzahl Matten      : 2.00"), std::wstring::npos) << deutsch;
  EXPECT_NE(deutsch.find(L"Tats\u00e4chliche Breite: 4.000000"), std::wstring::npos);
}

// Uses the plain field fixture on purpose: the SetUp of FieldDrawing puts mesh styles into the
// database, and the check for a missing dictionary would then mean nothing.
TEST_F(FieldTest, AFieldWithoutStyleAddsNoStylesToADrawingBeingWritten) {
  auto* field = new VLT_CAcMeshField();
  fillRow(*field, 1);
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, field);
  vlt::display::Display display(db.get());
  display.setRegenType(kAcGiSaveWorldDrawForProxy);
  {
    Opened<> open(id);
    display.drawSaveAs(open.ptr, AcDb::kR13Save);
  }
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(nod->has(vlt::rebar::kMeshStyleDictionary));
  // Closed as soon as it has been read, since an object left open would block later opening for
  // writing.
  nod->close();
  Opened<> open(id, AcDb::kForRead);
  EXPECT_TRUE(open->getMeshStyleId().isNull());
}

TEST_F(FieldDrawing, ASheetAcrossTheOutlineIsDrawnOnlyInsideWhenExcessIsCutOff) {
  auto* field = new VLT_CAcMeshField();
  makePolygonal(*field);
  const AcDbObjectId id = addField(0, 3, field);  // sheets 0..12 wide, the field 10
  std::size_t beyond = 0;
  std::size_t inHole = 0;
  vlt::display::Display display(db.get());
  {
    Opened<> open(id, AcDb::kForRead);
    display.draw(open.ptr, id);
  }
  for (const Primitive& p : collect(display)) {
    if (p.kind != Kind::kPolyline) continue;
    for (const AcGePoint3d& q : p.points) beyond += q.x > 10.0 + 1e-6 ? 1u : 0u;
    // A single line is judged by its midpoint. One running uncut from x = 0 to 10 at y = 5 would
    // have it at (5, 5), inside the hole. The 1e-6 margin keeps lines lying on the hole's edge
    // from being counted.
    if (p.points.size() == 2) {
      const AcGePoint3d m = p.points[0] + (p.points[1] - p.points[0]) * 0.5;
      inHole += m.x > 4.0 + 1e-6 && m.x < 6.0 - 1e-6 && m.y > 4.0 + 1e-6 && m.y < 6.0 - 1e-6 ? 1u : 0u;
    }
  }
  EXPECT_EQ(beyond, 0u) << "nothing beyond the outline";
  EXPECT_EQ(inHole, 0u) << "nothing inside the hole";
}

TEST_F(FieldDrawing, SelectionMarkersCountOnThroughTheRows) {
  auto* field = new VLT_CAcMeshField();
  fillRow(*field, 1);
  VLT_CMeshRow& second = field->appendRow();
  // The second row starts at 4.7, the sheet length of 5 less the lap of 0.3 that fillRow sets.
  second.setDisplacement(AcGeVector3d(0.0, 4.7, 0.0));
  second.resize(1);
  const double length = 5.0, width = 4.0;
  second[0].initGeoPL(nullptr, &length, &width);
  second[0].setLabel(L"M2");
  // addField fills row 0 once more but leaves the appended row in place.
  const AcDbObjectId id = addField(0, 1, field);
  const std::vector<Primitive> drawn = draw(id);
  Opened<> open(id, AcDb::kForRead);
  // The markers are read after the draw, because drawing is what numbers the sheets.
  const long first = (*open.ptr)[0][0].getGSMarker();
  const long next = (*open.ptr)[1][0].getGSMarker();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(next, 2) << "the second row's sheet takes the next marker";
  std::size_t labels = 0;
  for (const Primitive& p : drawn) labels += p.kind == Kind::kText && p.text() == L"M1" ? 1u : 0u;
  // The second sheet was labelled M2, but it has the same size as the first, so both texts read
  // M1.
  EXPECT_EQ(labels, 2u) << "both rows drawn (the equal sheet takes the first one's label)";
}

}  // namespace
}  // namespace vlt::rebar::testing::draw_test
