// The structural area: defaults, values, the name and the local system
// from its label, the transform with its flagged lines, the extensions, the
// listing (English and German), the drawing helpers and velt_scanMesh.
#include "fakes.h"
#include "fixture.h"
#include "undoscope.h"

#include "core/settings.h"
#include "db/dbaudit.h"
#include "db/dbextents.h"
#include "db/dbmesh.h"
#include "display/display.h"
#include "vltstructmodel/structarea.h"

#include <cmath>

namespace vlt::structmodel::test {
namespace {

// Exercises VLT_CStructArea as a loose object on the stack and as an entity in the fixture's
// drawing, and velt_scanMesh on polygon meshes. For the entity form addArea files the area and
// hands back an id, and the tests reopen it for each step, so a check reads the state the drawing
// holds. An area knows its lines by id, so the effect of a transform on them is read by reopening
// the lines. Extensions and the language setting outlive a single object, so the tests that set
// them put them back at their end.
class AreaTest : public StructTest {
 protected:
  // The edge list, which may be empty, and the label are set before add, so the area enters the
  // drawing complete. The default label gives the name part A1.
  AcDbObjectId addArea(const std::vector<AcDbObjectId>& lines, const wchar_t* label = L"A1\\PSlab") {
    auto* a = new VLT_CStructArea();
    AcArray<AcDbObjectId> ids;
    for (const AcDbObjectId& id : lines) ids.append(id);
    a->setEdgeIdArray(ids);
    a->setContents(label);
    return add(a);
  }
};

TEST_F(AreaTest, ANewArea) {
  VLT_CStructArea a;
  EXPECT_EQ(a.GetNOG(), 0);
  EXPECT_EQ(a.GetNOM(), 1);
  EXPECT_EQ(a.GetNOR(), 2);
  EXPECT_EQ(a.GetITP(), 7);
  for (double t : a.thicknesses()) EXPECT_EQ(t, 0.2);
  EXPECT_EQ(a.GetCB(), 0.0);
  EXPECT_EQ(a.DeadLc(), 0);
  EXPECT_EQ(a.LiveLc(), 0);
  EXPECT_FALSE(a.hasExtSurface());
  EXPECT_EQ(a.IsCoon(), 0);
  EXPECT_EQ(a.getIBC(), 64);
  EXPECT_EQ(a.versionWord(), 128);
  EXPECT_EQ(a.outerBoundary(), 1);
  EXPECT_EQ(a.recordValid(), -1);
  EXPECT_EQ(a.rotation(), 0.0);
  a.SetThickness(0.3);
  for (double t : a.thicknesses()) EXPECT_EQ(t, 0.3);
  EXPECT_EQ(a.GetThickness(), 0.3);
}

// GetName1 takes the label up to \P and at most 33 characters of it; formatting codes in braces
// count as plain text. It does not change the name itself: SetName does, and it ignores an empty
// string, so the label \PSlab leaves the name at "old".
TEST_F(AreaTest, NamesFromTheLabel) {
  struct Case {
    const wchar_t* label;
    const wchar_t* name;
    const wchar_t* kept;  // after SetName(GetName1()) on an area named "old"
  };
  const std::wstring forty(40, L'x');
  const std::wstring first33(33, L'x');
  const Case cases[] = {
      {L"A12\\PSlab", L"A12", L"A12"},
      {L"\\PSlab", L"", L"old"},
      {forty.c_str(), first33.c_str(), first33.c_str()},
      {L"{\\fArial;B2}", L"{\\fArial;B2}", L"{\\fArial;B2}"},
  };
  for (const Case& c : cases) {
    VLT_CStructArea a;
    a.SetName(L"old");
    a.setContents(c.label);
    EXPECT_STREQ(a.GetName1().GetString(), c.name) << c.label;
    a.SetName(a.GetName1());
    EXPECT_STREQ(a.GetName().GetString(), c.kept) << c.label;
  }
}

// The x axis is the label's direction, z is its normal reversed, and y is the cross product z x x:
// (0, 0, -1) x (1, 0, 0) = (0, -1, 0), which keeps the system right-handed.
TEST_F(AreaTest, TheLocalSystem) {
  VLT_CStructArea a;
  a.setLocation(AcGePoint3d(1, 2, 3));
  a.setDirection(AcGeVector3d::kXAxis);
  a.setNormal(AcGeVector3d::kZAxis);
  AcGeVector3d x, y, z;
  AcGePoint3d origin;
  a.GetLocalSystem(x, y, z, origin);
  EXPECT_TRUE(origin.isEqualTo(AcGePoint3d(1, 2, 3)));
  EXPECT_TRUE(x.isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_TRUE(z.isEqualTo(AcGeVector3d(0, 0, -1)));
  EXPECT_TRUE(y.isEqualTo(AcGeVector3d(0, -1, 0)));
}

// transformBy on an area moves its own label and those lines of its list that carry the flag, then
// clears the flag. The flag is what stops a line shared by several areas from being moved once for
// each of them.
TEST_F(AreaTest, TheTransformMovesFlaggedLinesOnly) {
  const AcDbObjectId l1 = addLineAt(1, {0, 0}, {4, 0});
  const AcDbObjectId l2 = addLineAt(2, {4, 0}, {4, 4});
  const AcDbObjectId l3 = addLineAt(3, {4, 4}, {0, 4});
  for (AcDbObjectId id : {l1, l2}) open<VLT_CStructEdge>(id, AcDb::kForWrite)->setHasToBeTransformed(true);
  const AcDbObjectId area = addArea({l1, l2, l3});
  const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(0, 0, 2));
  ASSERT_EQ(open<VLT_CStructArea>(area, AcDb::kForWrite)->transformBy(move), Acad::eOk);
  EXPECT_TRUE(open<VLT_CStructEdge>(l1)->position1().isEqualTo(AcGePoint3d(0, 0, 2)));
  EXPECT_TRUE(open<VLT_CStructEdge>(l2)->position1().isEqualTo(AcGePoint3d(4, 0, 2)));
  EXPECT_TRUE(open<VLT_CStructEdge>(l3)->position1().isEqualTo(AcGePoint3d(4, 4, 0))) << "not flagged";
  EXPECT_FALSE(open<VLT_CStructEdge>(l1)->getHasToBeTransformed()) << "the flag is cleared";
  EXPECT_TRUE(open<VLT_CStructArea>(area)->location().isEqualTo(AcGePoint3d(0, 0, 2)));
  // A second area sharing the line does not move it again.
  const AcDbObjectId other = addArea({l1});
  // The first call cleared the flag on l1, so this one finds nothing to move and the line stays at
  // z = 2 instead of going to 4.
  ASSERT_EQ(open<VLT_CStructArea>(other, AcDb::kForWrite)->transformBy(move), Acad::eOk);
  EXPECT_TRUE(open<VLT_CStructEdge>(l1)->position1().isEqualTo(AcGePoint3d(0, 0, 2)));
  // During undo: nothing at all.
  open<VLT_CStructEdge>(l3, AcDb::kForWrite)->setHasToBeTransformed(true);
  {
    // l3 is flagged first, so that a call which ignored the undo state would show at z = 2. The
    // call still answers eOk, and the block ends the undo before the positions are read.
    UndoScope undo;
    ASSERT_EQ(open<VLT_CStructArea>(area, AcDb::kForWrite)->transformBy(move), Acad::eOk);
  }
  EXPECT_TRUE(open<VLT_CStructArea>(area)->location().isEqualTo(AcGePoint3d(0, 0, 2)));
  EXPECT_TRUE(open<VLT_CStructEdge>(l3)->position1().isEqualTo(AcGePoint3d(4, 4, 0)));
  // Not in a drawing: the label alone.
  VLT_CStructArea loose;
  AcArray<AcDbObjectId> ids;
  // l3 was flagged above and has not moved, so it shows whether an area outside a drawing reaches
  // for its lines.
  ids.append(l3);
  loose.setEdgeIdArray(ids);
  ASSERT_EQ(loose.transformBy(move), Acad::eOk);
  EXPECT_TRUE(loose.location().isEqualTo(AcGePoint3d(0, 0, 2)));
  EXPECT_TRUE(open<VLT_CStructEdge>(l3)->position1().isEqualTo(AcGePoint3d(4, 4, 0)));
}

// SetCoon and setExtSurfaceId change nothing while an undo runs, even on an area open for write.
// Outside one, SetCoon is recorded in the open undo step, so db->undo() takes IsCoon from 1 back
// to 0.
TEST_F(AreaTest, GuardedSettersDuringUndo) {
  const AcDbObjectId area = addArea({});
  const AcDbObjectId surface = addPoint();
  {
    UndoScope undo;
    auto a = open<VLT_CStructArea>(area, AcDb::kForWrite);
    a->SetCoon(1);
    a->setExtSurfaceId(surface);
  }
  EXPECT_EQ(open<VLT_CStructArea>(area)->IsCoon(), 0);
  EXPECT_FALSE(open<VLT_CStructArea>(area)->hasExtSurface());
  db->beginUndoStep();
  open<VLT_CStructArea>(area, AcDb::kForWrite)->SetCoon(1);
  db->endUndoStep();
  EXPECT_EQ(open<VLT_CStructArea>(area)->IsCoon(), 1);
  db->undo();
  EXPECT_EQ(open<VLT_CStructArea>(area)->IsCoon(), 0) << "recorded for undo";
}

// Runs the same calls before and after the extensions are registered. With none, audit answers eOk
// while explode and getGeomExtents answer eNotApplicable. With them, explode and
// updateLoadGeometry go to the VLT_CStructAreaRx extension, audit and getGeomExtents to the
// right-click one.
TEST_F(AreaTest, TheExtensions) {
  LoadsExtension loads;
  VLT_CPLElementWithLoads::setElementWithLoadsProtExt(&loads);
  const AcDbObjectId area = addArea({});
  AcDbAuditInfo info;
  AcDbVoidPtrArray set;
  AcDbExtents extents;
  EXPECT_EQ(open<VLT_CStructArea>(area, AcDb::kForWrite)->audit(&info), Acad::eOk);
  EXPECT_EQ(open<VLT_CStructArea>(area)->explode(set), Acad::eNotApplicable);
  EXPECT_EQ(open<VLT_CStructArea>(area, AcDb::kForWrite)->getGeomExtents(extents), Acad::eNotApplicable);
  ASSERT_EQ(open<VLT_CStructArea>(area, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_EQ(loads.erased, 1) << "the loads are told without the extension";
  // Counts its calls and answers eInvalidInput, a status the area did not give on its own above,
  // so the result shows that the extension's answer was passed through.
  struct Editor : VLT_CStructAreaRx {
    int explodes = 0, updates = 0;
    Acad::ErrorStatus explode(const VLT_CStructArea*, AcDbVoidPtrArray&) override {
      ++explodes;
      return Acad::eInvalidInput;
    }
    void updateLoadGeometry(VLT_CStructArea*) override { ++updates; }
  } editor;
  VLT_CStructArea::setProtExt(&editor);
  VLT_CRightClickRx::rxInit();
  RightClick extension;
  extension.answer = Acad::eInvalidInput;
  VLT_CStructArea::desc()->addX(VLT_CRightClickRx::desc(), &extension);
  const AcDbObjectId second = addArea({});
  EXPECT_EQ(open<VLT_CStructArea>(second)->explode(set), Acad::eInvalidInput);
  open<VLT_CStructArea>(second, AcDb::kForWrite)->updateLoadGeometry();
  EXPECT_EQ(open<VLT_CStructArea>(second, AcDb::kForWrite)->audit(&info), Acad::eInvalidInput);
  EXPECT_EQ(open<VLT_CStructArea>(second, AcDb::kForWrite)->getGeomExtents(extents), Acad::eInvalidInput);
  // The extensions are locals registered by address, so they are taken out again before the test
  // returns and their storage ends.
  VLT_CStructArea::desc()->delX(VLT_CRightClickRx::desc());
  VLT_CStructArea::setProtExt(nullptr);
  VLT_CPLElementWithLoads::setElementWithLoadsProtExt(nullptr);
  EXPECT_EQ(editor.explodes, 1);
  EXPECT_EQ(editor.updates, 1);
  EXPECT_EQ(extension.calls, (std::vector<std::string>{"audit", "extents"}));
}

TEST_F(AreaTest, TheListing) {
  std::vector<AcDbObjectId> lines;
  for (int i = 1; i <= 3; ++i) lines.push_back(addEdge(i));
  const AcDbObjectId id = addArea(lines);
  auto a = open<VLT_CStructArea>(id, AcDb::kForWrite);
  a->SetName(a->GetName1());
  a->SetNr(5);
  // A negative CB is listed as its amount with a note: -1.5 gives 1.5*(as Material).
  a->SetCB(-1.5);
  a->SetCQ(2.0);
  a->setLoads(3, 5.5, 10, 0, 0, 0);
  EXPECT_EQ(a->infoLines(0), (std::vector<std::wstring>{
                                 L"Description         A1    Number 5",
                                 L"Support conditions  MB ",
                                 L"group number        0",
                                 L"Element type        7",
                                 L"Slab material       1",
                                 L"Reinforcement material2",
                                 L"Slab width          0.2  TX 0.2  TY 0.2  TXY 0.2  TD 0.2",
                                 L"vertical bedding    1.5*(as Material)",
                                 L"tangential bedding  2",
                                 L"",
                                 L"dead load           LC 3  PG  5.5  TEMP  10",
                                 L"",
                                 L"outer bounds",
                                 L"      Edges       1    ",
                                 L"2    3    ",
                             }));
  // With CB at 0 its row goes, and what follows moves up by one: the tangential bedding from index
  // 8 to 7, the dead load from 10 to 9.
  a->SetCB(0.0);
  vlt::host::setSetting("LANG", "de");
  const std::vector<std::wstring> german = a->infoLines(1);
  vlt::host::setSetting("LANG", std::nullopt);
  EXPECT_EQ(german[0], L"Bezeichnung                 A1    Nummer 5");
  EXPECT_EQ(german[6], L"Plattendicke                0.2  TX 0.2  TY 0.2  TXY 0.2  TD 0.2");
  EXPECT_EQ(german[7], L"Tangentiale Bettung         2") << "no CB line";
  EXPECT_EQ(german[9], L"st\u00e4ndige Last               LF 3  PG  5.5  TEMP  10");
  EXPECT_EQ(german[11], L"\u00c4u\u00dfere Umfahrung");
  EXPECT_EQ(german[12], L"      Kanten      1    ");
}

// Edge 1 stands beside the caption, 2 to 16 fill the first row of fifteen and 17 to 31 the second.
// At five characters a number, a row is 15 * 5 = 75 long and 31 starts at 14 * 5 = 70. The last
// row is exactly full, and an empty one follows it, which the short row of the test above does not
// have.
TEST_F(AreaTest, ThirtyOneLinesListInRowsOfFifteen) {
  std::vector<AcDbObjectId> lines;
  for (int i = 1; i <= 31; ++i) lines.push_back(addEdge(i));
  const std::vector<std::wstring> out = open<VLT_CStructArea>(addArea(lines))->infoLines(0);
  ASSERT_GE(out.size(), 4u);
  const std::vector<std::wstring> last(out.end() - 4, out.end());
  EXPECT_EQ(last[0], L"      Edges       1    ");
  EXPECT_EQ(last[1].substr(0, 10), L"2    3    ");
  EXPECT_EQ(last[1].size(), 75u);
  EXPECT_EQ(last[2].substr(70), L"31   ");
  EXPECT_EQ(last[3], L"");
}

TEST_F(AreaTest, ItDrawsNothing) {
  addArea({addEdge(1)});
  vlt::display::Display display(db);
  EXPECT_EQ(display.drawBlock(db->modelSpaceId()), Acad::eOk);
  EXPECT_TRUE(display.scene().primitives().empty());
}

// Each pair of neighbouring starts bounds one run of points, the second being one past its end,
// and a valid run is drawn as one primitive closed by repeating its first point. With 0, 4, 7 that
// is points 0 to 3 plus 0 again (5) and points 4 to 6 plus 4 again (4).
TEST_F(AreaTest, WorldDrawEdges) {
  VLT_CStructArea a;
  AcArray<AcGePoint3d> points;
  for (int i = 0; i < 7; ++i) points.append(AcGePoint3d(i, i * i, 0));
  vlt::display::Display display(db);
  auto draw = [&](std::initializer_list<int> starts, AcArray<AcGePoint3d> pts) {
    AcArray<int> s;
    for (int v : starts) s.append(v);
    display.scene().clear();
    return a.worldDrawEdges(&display.worldDraw(), pts, s);
  };
  // The result is the last primitive's answer (the display's: false, go on).
  EXPECT_EQ(draw({0, 4, 7}, points), 0);
  const auto& drawn = display.scene().primitives();
  ASSERT_EQ(drawn.size(), 2u);
  ASSERT_EQ(drawn[0].points.size(), 5u);
  EXPECT_TRUE(drawn[0].points[4].isEqualTo(points[0])) << "closed by its first point";
  ASSERT_EQ(drawn[1].points.size(), 4u);
  EXPECT_TRUE(drawn[1].points[3].isEqualTo(points[4]));
  EXPECT_EQ(draw({0, 4}, AcArray<AcGePoint3d>()), 0) << "no points";
  EXPECT_EQ(draw({0}, points), 0);
  // Runs outside the points or not increasing are skipped.
  draw({0, 9, 4, 4, 7, 3}, points);
  // There are seven points: 0 to 9 passes the end, 9 to 4 and 7 to 3 fall, and 4 to 4 is empty.
  ASSERT_EQ(display.scene().primitives().size(), 1u) << "4 to 7 alone";
  EXPECT_TRUE(display.scene().primitives()[0].points[0].isEqualTo(points[4]));
  EXPECT_EQ(draw({-3, 2}, points), 0);
  AcArray<int> none;
  EXPECT_EQ(a.worldDrawFacets(nullptr, points, none), 1);
}

// velt_scanMesh gives back the counts with N before M, the reverse of the mesh constructor, and
// the vertices row by row along M. For a surface-fit mesh it reports the fitted grid instead of
// the control points.
TEST_F(AreaTest, ScanningMeshes) {
  // Simple: 3 in M, 4 in N.
  auto* simple = new AcDbPolygonMesh(AcDb::kSimpleMesh, 3, 4, [] {
    AcGePoint3dArray p;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 4; ++j) p.append(AcGePoint3d(i, j, 0));
    return p;
  }(), false, false);
  const AcDbObjectId simpleId = add(simple);
  int n = 0, m = 0;
  AcArray<AcGePoint3d> points;
  EXPECT_TRUE(velt_scanMesh(open<AcDbPolygonMesh>(simpleId).object(), n, m, points));
  EXPECT_EQ(n, 4);
  EXPECT_EQ(m, 3);
  // Guards the index below: row 1, column 1 of a mesh four wide is point 1 * 4 + 1 = 5.
  ASSERT_EQ(points.length(), 12);
  EXPECT_TRUE(points[5].isEqualTo(AcGePoint3d(1, 1, 0)));
  // Cubic surface of 4 x 4 control points, densities 6 (M) and 8 (N).
  auto* cubic = new AcDbPolygonMesh(AcDb::kSimpleMesh, 4, 4, [] {
    AcGePoint3dArray p;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) p.append(AcGePoint3d(i, j, (i + j) % 2));
    return p;
  }(), false, false);
  const AcDbObjectId cubicId = add(cubic);
  {
    auto c = open<AcDbPolygonMesh>(cubicId, AcDb::kForWrite);
    ASSERT_EQ(c->surfaceFit(AcDb::kCubicSurfaceMesh, 6, 8), Acad::eOk);
  }
  // A fresh array, so the 12 points of the first mesh cannot count among the 6 * 8 = 48.
  AcArray<AcGePoint3d> fitted;
  EXPECT_TRUE(velt_scanMesh(open<AcDbPolygonMesh>(cubicId).object(), n, m, fitted));
  EXPECT_EQ(n, 8);
  EXPECT_EQ(m, 6);
  EXPECT_EQ(fitted.length(), 48) << "the surface-fit vertices, no control points";
}

}  // namespace
}  // namespace vlt::structmodel::test
