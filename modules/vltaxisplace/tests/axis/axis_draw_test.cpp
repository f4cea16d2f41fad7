// The axis in the host's recording display: the switches 0, 270 and 271,
// the label in its circle, colour, linetype and scale; grips with and
// without the editor application; snaps of the curve, the auxiliary curve
// and the placements, an erased placement skipped.
#include "fixture.h"

#include "db/dbents.h"
#include "display/display.h"
#include "display/scene.h"
#include "vltgeometry/drawhelpers.h"

namespace vlt::test {
namespace {

using Axis = VLT_TRASAL_Axis;
using vlt::display::Kind;
using vlt::display::Primitive;

class AxisDrawTest : public AxisTest {
 protected:
  std::vector<Primitive> drawn(const AcDbObjectId& id) {
    vlt::display::Display display(db);
    auto entity = open<AcDbEntity>(id);
    display.draw(entity.object(), id);
    return display.scene().primitives();
  }
  static std::vector<const Primitive*> of(const std::vector<Primitive>& all, Kind kind) {
    std::vector<const Primitive*> out;
    for (const auto& p : all)
      if (p.kind == kind) out.push_back(&p);
    return out;
  }
  AcDbObjectId addAxis(Axis* axis) {
    useSystem(*axis);
    return vlt::host::testing::addEntity(*db, axis);
  }
  static Axis* primaryAxis(const char* name) {
    auto* axis = new Axis;
    axis->setType(Axis::T_PRIMARY);
    axis->setPrimaryAxisName(name);
    axis->setApproximatedGeometry(geomPoints({{0, 0, 0}, {10, 0, 0}}), AcGeVector3d::kXAxis, AcGeVector3d::kXAxis);
    return axis;
  }
};

TEST_F(AxisDrawTest, DrawsDashDotWithItsLabelInACircle) {
  const AcDbObjectId a1 = addAxis(primaryAxis("A1"));
  auto* b = new Axis;
  b->setType(Axis::T_SECONDARY);
  b->setSecondaryAxisName('B');
  b->setPrimaryAxisId(a1);
  b->setApproximatedGeometry(geomPoints({{0, 5, 0}, {10, 5, 0}}), AcGeVector3d::kXAxis, AcGeVector3d::kXAxis);
  const AcDbObjectId bId = addAxis(b);
  const auto all = drawn(a1);
  const auto texts = of(all, Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text(), L"A1");
  const auto circles = of(all, Kind::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_GT(circles[0]->radius(), 0.0);
  // Before the start, by the radius times the start derivative.
  const AcGeVector3d d0 = open<Axis>(a1)->getFirstDerivAtNormalizedDist(0.0);
  EXPECT_NEAR(circles[0]->center().x, -circles[0]->radius() * d0.x, 1e-6);
  AcDbObjectId dashDot;
  ASSERT_EQ(vltg_getAnyLinetypeIdFromString(L"STRICHPUNKT", dashDot), Acad::eOk);
  bool curve = false;
  for (const auto* p : of(all, Kind::kPolyline)) {
    curve = true;
    EXPECT_EQ(p->traits.linetypeId, dashDot);
    EXPECT_DOUBLE_EQ(p->traits.linetypeScale, 0.1);
    EXPECT_TRUE(p->traits.hasTrueColor);
  }
  EXPECT_TRUE(curve);
  const auto bDrawn = drawn(bId);
  const auto secondary = of(bDrawn, Kind::kText);
  ASSERT_EQ(secondary.size(), 1u);
  EXPECT_EQ(secondary[0]->text(), L"A1.B");

  settings().setSwitch(271, 0);
  EXPECT_TRUE(of(drawn(a1), Kind::kText).empty()) << "no label";
  EXPECT_FALSE(drawn(a1).empty());
  settings().setSwitch(271, 1);
  for (unsigned off : {0u, 270u}) {
    settings().setSwitch(off, 0);
    EXPECT_TRUE(of(drawn(a1), Kind::kPolyline).empty()) << "switch " << off;
    settings().setSwitch(off, 1);
  }
}

TEST_F(AxisDrawTest, GripsComeFromTheEditorApplication) {
  const AcDbObjectId id = addAxis(primaryAxis("A1"));
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(open<Axis>(id)->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eNotApplicable);
  EXPECT_EQ(grips.length(), 0);
  InstalledAxisPE editor;
  EXPECT_EQ(open<Axis>(id)->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  EXPECT_EQ(editor.pe.grips, 1);
  for (int i = 0; i < grips.length(); ++i) delete grips[i];
}

TEST_F(AxisDrawTest, SnapsToThePlacementsAndSkipsAnErasedOne) {
  Axis* axis = primaryAxis("A1");
  const AcDbObjectId kept = vlt::host::testing::addEntity(*db, new AcDbPoint(AcGePoint3d(3, 3, 0)));
  const AcDbObjectId gone = vlt::host::testing::addEntity(*db, new AcDbPoint(AcGePoint3d(7, 7, 0)));
  (*axis->placements())["P1"] = kept;
  (*axis->placements())["P2"] = gone;
  const AcDbObjectId id = addAxis(axis);
  open<AcDbEntity>(gone, AcDb::kForWrite)->erase();
  AcGePoint3dArray snaps;
  AcDbIntArray geomIds;
  EXPECT_EQ(open<Axis>(id)->getOsnapPoints(AcDb::kOsModeNode, 0, AcGePoint3d(3, 3, 0), AcGePoint3d::kOrigin,
                                           AcGeMatrix3d::kIdentity, snaps, geomIds),
            Acad::eOk);
  EXPECT_TRUE(snaps.contains(AcGePoint3d(3, 3, 0)));
  EXPECT_FALSE(snaps.contains(AcGePoint3d(7, 7, 0)));
  EXPECT_EQ(asserts.count("ent"), 1u);
}

}  // namespace
}  // namespace vlt::test
