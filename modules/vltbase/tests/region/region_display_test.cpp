// How regions draw (display and proxy graphics) and behave under editing,
// with and without the editor application's region extension.
#include "region_fixture.h"

#include "display/display.h"
#include "db/dbents.h"
#include "db/dbgrip.h"
#include "ge/matrix3d.h"
#include "gi/proxygraphicshook.h"
#include "vltbase/drawqueries.h"
#include "vltbase/gripappdata.h"

#include <cmath>
#include <vector>

namespace {

using vlt::base::test::RegionTest;
using vlt::display::Display;
using vlt::display::Kind;
using vlt::display::Primitive;

// The pointers lead to the display's own primitives, not to copies, so they are only good while
// the display lives and its scene is left unchanged. The order is the order in the scene.
std::vector<const Primitive*> ofKind(const Display& d, Kind kind) {
  std::vector<const Primitive*> out;
  for (const Primitive& p : d.scene().primitives())
    if (p.kind == kind) out.push_back(&p);
  return out;
}

class RegionDisplay : public RegionTest {
 protected:
  // A rectangle 0,0 - 10,4 labelled "1:20".
  static void shape(VLT_CRegion& r) {
    // The last argument 0 leaves out the user coordinate system step. With 1 that step would call
    // transformBy on the extension, as the end of the extension test below shows.
    r.setRect(AcGePoint2d(0, 0), AcGePoint2d(10, 4), 0);
    r.setText(CString(L"1:20"));
    r.setTextHeight(0.5);
  }
};

TEST_F(RegionDisplay, ShowsItsOutlineAndItsLabelAtTheCorner) {
  VLT_CRegion region;
  shape(region);
  Display display(db.get());
  display.draw(&region);
  const auto texts = ofKind(display, Kind::kText);
  // An ASSERT, because texts[0] is read right after it.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text(), L"1:20");
  EXPECT_TRUE(texts[0]->center().isEqualTo(region.getTextPt()));
  EXPECT_DOUBLE_EQ(texts[0]->height(), 0.5);
  // The factor 0.8 is not set in shape(); the region brings it along itself. The label test in the
  // geometry tests measures its probe text with the same factor.
  EXPECT_DOUBLE_EQ(texts[0]->widthFactor(), 0.8);
  // The outline: four segments around the rectangle.
  AcDbExtents ext;
  int segments = 0;
  for (const Primitive* p : ofKind(display, Kind::kPolyline)) {
    for (const AcGePoint3d& q : p->points) ext.addPoint(q);
    // Counting segments instead of polylines leaves open how the outline is split: one polyline of
    // five points gives 5 - 1 = 4, and four polylines of two points give 4 * (2 - 1) = 4. The cast
    // comes before the subtraction, so that an empty polyline gives -1 and not a huge unsigned
    // number.
    segments += static_cast<int>(p->points.size()) - 1;
  }
  EXPECT_EQ(segments, 4);
  EXPECT_TRUE(ext.minPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(10, 4, 0)));
}

TEST_F(RegionDisplay, QueriesFromWhatItDrawsSeeTheOutline) {
  VLT_CRegion region;
  shape(region);
  AcDbExtents ext;
  ASSERT_EQ(vlt_getGeomExtents(&region, ext), Acad::eOk);
  EXPECT_NEAR(ext.minPoint().x, 0.0, 1e-9);
  EXPECT_NEAR(ext.minPoint().y, 0.0, 1e-9);
  // The maximum is only checked from below, so the extents may reach beyond the corner (10, 4),
  // while the minimum has to match.
  EXPECT_GE(ext.maxPoint().x, 10.0 - 1e-9);
  EXPECT_GE(ext.maxPoint().y, 4.0 - 1e-9);
  AcGePoint3d closest;
  // The point (5, -3) lies straight below the bottom side from (0, 0) to (10, 0), so the nearest
  // point of the outline is the foot of the perpendicular, (5, 0).
  ASSERT_EQ(vlt_getClosestPointTo(&region, AcGePoint3d(5, -3, 0), closest, 0), Acad::eOk);
  EXPECT_TRUE(closest.isEqualTo(AcGePoint3d(5, 0, 0)));
}

TEST_F(RegionDisplay, ProxyGraphicsDrawTheOutlineArcsThroughTheirMiddle) {
  // Closed, the last vertex with a bulge: the closing segment is a half circle.
  VLT_CRegion region;
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(4, 4), AcGePoint2d(0, 4)})
    points.append(p);
  region.setPoly(points, 0);
  // A bulge is the tangent of a quarter of the arc's angle, so 1.0 means 180 degrees. Segment 3
  // runs from (0, 4) back to (0, 0): its chord is 4 long, which gives the centre (0, 2) and the
  // radius 2 expected below. A positive bulge turns counterclockwise, here to the left and out of
  // the square.
  region.setBulgeAt(3, 1.0);
  region.setText(CString(L"3 X"));
  region.setTextHeight(0.5);

  db->setSaveproxygraphics(1);
  // Asked for proxy graphics, the world draw itself draws nothing.
  Display world(db.get());
  world.setRegenType(kAcGiSaveWorldDrawForProxy);
  world.draw(&region);
  // With nothing drawn here, the graphics replayed below can only come from the saveAs pass.
  EXPECT_TRUE(world.scene().primitives().empty());

  // The host keeps what saveAs draws; replayed, it shows the same.
  const std::vector<std::uint8_t> bytes = vlt::gi::makeProxyGraphics(&region, db.get());
  ASSERT_FALSE(bytes.empty());
  Display replay(db.get());
  ASSERT_TRUE(vlt::gi::drawProxyGraphics(bytes, &replay.worldDraw()));
  // The straight sides arrive one by one as three polylines and the bulged fourth side as an arc,
  // so together they make up the four segments.
  EXPECT_EQ(ofKind(replay, Kind::kPolyline).size(), 3u);
  const auto arcs = ofKind(replay, Kind::kArc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_TRUE(arcs[0]->center().isEqualTo(AcGePoint3d(0, 2, 0)));
  EXPECT_NEAR(arcs[0]->radius(), 2.0, 1e-9);
  // The arc bulges out of the square, through (-2, 2).
  AcGePoint3d middle;
  // Parameter 3.5 is halfway along segment 3. The point is taken from the region's own curve and
  // then looked for in the drawn arc.
  region.getPointAtParam(3.5, middle);
  EXPECT_TRUE(middle.isEqualTo(AcGePoint3d(-2, 2, 0)));
  bool through = false;
  // Centre and radius are the same for both halves of the circle. Only a point on the arc tells
  // them apart: the wrong half would pass through (2, 2).
  for (const AcGePoint3d& p : arcs[0]->points) through = through || p.distanceTo(middle) < 1e-6;
  EXPECT_TRUE(through);
  const auto texts = ofKind(replay, Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text(), L"3 X");

  // Without proxy graphics in the drawing, saveAs draws nothing.
  db->setSaveproxygraphics(0);
  Display none(db.get());
  none.setRegenType(kAcGiSaveWorldDrawForProxy);
  // The same region gave graphics above, so the empty scene comes from the drawing's setting and
  // not from the region.
  none.drawSaveAs(&region, AcDb::kR13Save);
  EXPECT_TRUE(none.scene().primitives().empty());
}

TEST_F(RegionDisplay, WithoutTheExtensionEditingIsRefused) {
  auto* region = new VLT_CRegion();
  shape(*region);
  const AcDbObjectId id = append(region);
  VLT_CRegion* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
  AcDbVoidPtrArray pieces;
  // Explode has a status of its own here, unlike the grip and move calls below, which answer
  // eNotApplicable.
  EXPECT_EQ(open->explode(pieces), Acad::eCannotExplodeEntity);
  EXPECT_EQ(pieces.length(), 0);
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(open->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eNotApplicable);
  AcDbVoidPtrArray appData;
  // The list gets one entry, so the refusal below cannot be put down to an empty list.
  appData.append(nullptr);
  EXPECT_EQ(open->moveGripPointsAt(appData, AcGeVector3d(1, 0, 0), 0), Acad::eNotApplicable);
  // A move is refused, not answered with success: the region stays put.
  EXPECT_EQ(open->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eNotApplicable);
  // There are two entry points whose names differ only in the case of one letter. Both have to
  // refuse, or a caller of one of them would take the region as moved.
  EXPECT_EQ(open->transformby(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eNotApplicable);
  AcGePoint2d first;
  open->getPointAt(0, first);
  EXPECT_TRUE(first.isEqualTo(AcGePoint2d(0, 0)));
  EXPECT_EQ(open->erase(), Acad::eCannotBeErasedByCaller);
  EXPECT_FALSE(open->isErased());
  open->close();
}

// Records what the region hands over and answers with set statuses.
class RecordingExtension : public VLT_CRegion2ARX {
 public:
  Acad::ErrorStatus answer = Acad::eOk;
  std::vector<const char*> calls;
  // These hold what the last moveGripPointsAt call was given. Each call overwrites them, and
  // clearing the list of calls leaves them as they are.
  AcDbIntArray indices;
  AcDbVoidPtrArray appData;
  AcGeMatrix3d xform;

  Acad::ErrorStatus erase(VLT_CRegion*, int) override { return note("erase"); }
  Acad::ErrorStatus explode(const VLT_CRegion*, AcDbVoidPtrArray&) override { return note("explode"); }
  Acad::ErrorStatus transformBy(VLT_CRegion*, const AcGeMatrix3d& m) override {
    xform = m;
    return note("transformBy");
  }
  Acad::ErrorStatus getGripPoints(const VLT_CRegion*, AcDbGripDataPtrArray&, double, int, const AcGeVector3d&,
                                  int) override {
    return note("getGripPoints");
  }
  Acad::ErrorStatus moveGripPointsAt(VLT_CRegion*, const AcDbIntArray& i, const AcGeVector3d&, int,
                                     const AcDbVoidPtrArray& a) override {
    indices = i;
    appData = a;
    return note("moveGripPointsAt");
  }
  // The locking calls leave no note, so the list of calls holds editing requests only.
  void lockDocument(AcDbDatabase*) override {}
  void lockCurrentDocument() override {}
  void unlockDocument() override {}
  CString getCurrentCmd() override { return CString(); }

 private:
  // The answer is read at the time of the call, so a test can change it between two calls.
  Acad::ErrorStatus note(const char* what) {
    calls.push_back(what);
    return answer;
  }
};

TEST_F(RegionDisplay, TheExtensionDoesTheEditingAndGivesTheStatus) {
  RecordingExtension ext;
  VLT_CRegion::setProtExt(&ext);
  EXPECT_EQ(vlt::base::regionProtExt(), &ext);
  auto* added = new VLT_CRegion();
  shape(*added);
  const AcDbObjectId id = append(added);
  VLT_CRegion* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
  VLT_CRegion& region = *open;
  // The refusal has to come first: the eOk round ends with a successful erase, after which the
  // region could not serve for another round.
  for (Acad::ErrorStatus answer : {Acad::eInvalidInput, Acad::eOk}) {
    ext.answer = answer;
    ext.calls.clear();
    AcDbVoidPtrArray pieces;
    AcDbGripDataPtrArray grips;
    // Grips as the module's objects make them: the app data carry the indices.
    VLT_CGripAppData second(2);
    VLT_CGripAppData first(0);
    AcDbVoidPtrArray appData;
    // Index 2 goes in before index 0 on purpose. The extension must get the indices in the order
    // of the grips, 2 then 0, and not sorted.
    appData.append(&second);
    appData.append(&first);
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(1, 2, 0));
    EXPECT_EQ(region.explode(pieces), answer);
    EXPECT_EQ(region.getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), answer);
    EXPECT_EQ(region.moveGripPointsAt(appData, AcGeVector3d(1, 0, 0), 0), answer);
    EXPECT_EQ(region.transformBy(move), answer);
    EXPECT_TRUE(ext.xform.isEqualTo(move));
    ASSERT_EQ(ext.indices.length(), 2);
    EXPECT_EQ(ext.indices[0], 2);
    EXPECT_EQ(ext.indices[1], 0);
    // Besides the indices drawn from the app data, the extension gets the list of pointers itself.
    EXPECT_EQ(ext.appData, appData);
    EXPECT_EQ(region.erase(), answer);
    EXPECT_EQ(ext.calls, (std::vector<const char*>{"explode", "getGripPoints", "moveGripPointsAt", "transformBy",
                                                   "erase"}));
  }
  // The extension only answers eOk and erases nothing, so the erased state comes from the region
  // carrying on with its own erase after that answer.
  EXPECT_TRUE(region.isErased());
  region.close();
  // The user coordinate system step of building goes through it too.
  ext.calls.clear();
  VLT_CRegion built;
  // The last argument 1 asks for the user coordinate system step. The extension still answers eOk
  // from the last round of the loop.
  built.setRect(AcGePoint2d(0, 0), AcGePoint2d(1, 1), 1);
  EXPECT_EQ(ext.calls, (std::vector<const char*>{"transformBy"}));
  // The extension is a local object, so it has to be taken out before the test ends.
  VLT_CRegion::setProtExt(nullptr);
  EXPECT_EQ(vlt::base::regionProtExt(), nullptr);
}

TEST_F(RegionDisplay, StretchingARectangleKeepsItRectangular) {
  struct Case {
    const char* what;
    AcDbIntArray indices;
    AcGeVector3d offset;
    std::vector<AcGePoint2d> corners;  // as a set
  };
  auto ints = [](std::initializer_list<int> l) {
    AcDbIntArray a;
    for (int i : l) a.append(i);
    return a;
  };
  // Stretch points 0 to 3 are the middles of the bottom, right, top and left sides, and 4 is the
  // label point. A side moves only across itself: with sides 0 and 1 and the offset (1, -1), the
  // bottom takes y = -1 and the right side x = 1, which gives the corners (0, -1) and (11, 4).
  const Case cases[] = {
      // Edge 1 is the right side (midpoint 10, 2): only the x of the offset counts.
      {"right side out", ints({1}), {2, 0.5, 0}, {{0, 0}, {12, 0}, {12, 4}, {0, 4}}},
      {"along the side", ints({1}), {0, 3, 0}, {{0, 0}, {10, 0}, {10, 4}, {0, 4}}},
      {"top side up", ints({2}), {0, 1, 0}, {{0, 0}, {10, 0}, {10, 5}, {0, 5}}},
      {"label point only", ints({4}), {3, 3, 0}, {{0, 0}, {10, 0}, {10, 4}, {0, 4}}},
      {"two sides", ints({0, 1}), {1, -1, 0}, {{0, -1}, {11, -1}, {11, 4}, {0, 4}}},
  };
  for (const Case& c : cases) {
    VLT_CRegion region;
    shape(region);
    // Taken before the stretch, as the distance the label has to keep from the corner afterwards.
    const AcGeVector3d labelToCorner = AcGePoint3d(10, 4, 0) - region.getTextPt();
    AcGePoint3dArray stretch;
    ASSERT_EQ(region.getStretchPoints(stretch), Acad::eOk);
    ASSERT_EQ(stretch.length(), 5) << c.what;
    EXPECT_TRUE(stretch[4].isEqualTo(region.getTextPt()));
    ASSERT_EQ(region.moveStretchPointsAt(c.indices, c.offset), Acad::eOk) << c.what;
    ASSERT_EQ(region.numVerts(), 4u);
    AcDbExtents ext;
    for (unsigned i = 0; i < 4; ++i) {
      AcGePoint2d p;
      region.getPointAt(i, p);
      bool known = false;
      // Each vertex may match any of the expected corners, so the test does not depend on which
      // corner the outline starts with.
      for (const AcGePoint2d& q : c.corners) known = known || p.isEqualTo(q);
      EXPECT_TRUE(known) << c.what << ": " << p.x << "," << p.y;
      ext.addPoint(AcGePoint3d(p.x, p.y, 0));
    }
    EXPECT_EQ(region.isRectangle(), 1);
    // The label follows the upper right corner.
    EXPECT_TRUE((ext.maxPoint() - region.getTextPt()).isEqualTo(labelToCorner)) << c.what;
  }
}

TEST_F(RegionDisplay, StretchingARegionOfPointsLeavesTheLabel) {
  VLT_CRegion region;
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(6, 0), AcGePoint2d(3, 5)}) points.append(p);
  region.setPoly(points, 0);
  region.setText(CString(L"S"));
  region.setTextHeight(0.5);
  const AcGePoint3d label = region.getTextPt();
  AcGePoint3dArray stretch;
  ASSERT_EQ(region.getStretchPoints(stretch), Acad::eOk);
  // A region built from points offers its three vertices instead of the middles of its sides, and
  // then the label point, which therefore has index 3.
  ASSERT_EQ(stretch.length(), 4);
  // The top vertex and the label point move: the vertex moves, the label stays.
  AcDbIntArray indices;
  indices.append(2);
  indices.append(3);
  ASSERT_EQ(region.moveStretchPointsAt(indices, AcGeVector3d(1, 2, 0)), Acad::eOk);
  AcGePoint2d top;
  region.getPointAt(2, top);
  EXPECT_TRUE(top.isEqualTo(AcGePoint2d(4, 7)));
  // The upper right corner of the extents goes from (6, 5) to (6, 7). With the old offset this
  // recalculation would lift the label by 2; it stays only if the stretch has brought the offset
  // up to date.
  region.calcTextPt();
  EXPECT_TRUE(region.getTextPt().isEqualTo(label));
}

TEST_F(RegionDisplay, SnapsAndIntersectionsOfTheOutline) {
  VLT_CRegion region;
  shape(region);
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  EXPECT_EQ(region.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(10, 4, 0), AcGePoint3d(), AcGeMatrix3d(), snaps,
                                  ids),
            Acad::eOk);
  // A mode without points here is still a success, just with an empty list. The next call relies
  // on that list being empty when it expects one point.
  EXPECT_EQ(snaps.length(), 0);
  EXPECT_EQ(region.getOsnapPoints(AcDb::kOsModeMid, 2, AcGePoint3d(10, 2, 0), AcGePoint3d(), AcGeMatrix3d(), snaps,
                                  ids),
            Acad::eOk);
  // Only the middle of the picked side comes back, not all four.
  ASSERT_EQ(snaps.length(), 1);
  EXPECT_TRUE(snaps[0].isEqualTo(AcGePoint3d(10, 2, 0)));

  // The line sticks out by 1 on both sides, so it crosses the left side at (0, 1) and the right
  // side at (10, 1) without either curve being extended, which kOnBothOperands does not do.
  AcDbLine line(AcGePoint3d(-1, 1, 0), AcGePoint3d(11, 1, 0));
  AcGePoint3dArray hits;
  EXPECT_EQ(region.intersectWith(&line, AcDb::kOnBothOperands, hits), Acad::eOk);
  ASSERT_EQ(hits.length(), 2);
}

}  // namespace
