// The axis in the host's recording display: the switches 0, 270 and 271,
// the label in its circle, colour, linetype and scale, also in its proxy
// graphics; grips with and without the editor application, of a plane
// primary axis from its plug-ins; snaps of the curve, the auxiliary curve
// and the placements, an erased placement skipped.
#include "fixture.h"

#include "db/dbents.h"
#include "display/display.h"
#include "display/proxygraphics.h"
#include "display/scene.h"
#include "vltgeometry/drawhelpers.h"
#include "vltgeometry/geomcurve.h"

#include <algorithm>

namespace vlt::test {
namespace {

using Axis = VLT_TRASAL_Axis;
using vlt::display::Kind;
using vlt::display::Primitive;

// Shared steps of the axis tests: primaryAxis builds an axis in memory, addAxis puts it in the
// database, and snapsOf queries it by id.
class AxisDrawTest : public AxisTest {
 protected:
  // The axis's snap points of that mode near `pick`.
  AcGePoint3dArray snapsOf(const AcDbObjectId& id, AcDb::OsnapMode mode, const AcGePoint3d& pick) {
    AcGePoint3dArray snaps;
    AcDbIntArray geomIds;
    // The status is checked inside the helper, so a failing snap query fails the calling test even
    // if that test only looks at the points.
    EXPECT_EQ(open<Axis>(id)->getOsnapPoints(mode, 0, pick, AcGePoint3d::kOrigin, AcGeMatrix3d::kIdentity, snaps,
                                             geomIds),
              Acad::eOk);
    return snaps;
  }
  // The axis gets its system before it enters the database. From then on the tests reach it
  // through the returned id.
  AcDbObjectId addAxis(Axis* axis) {
    useSystem(*axis);
    return vlt::host::testing::addEntity(*db, axis);
  }
  // The axis runs from the origin to (10, 0, 0), so the expected ends and label positions in the
  // tests follow from these two points. The caller receives a new object and passes it to addAxis.
  static Axis* primaryAxis(const char* name) {
    auto* axis = new Axis;
    axis->setType(Axis::T_PRIMARY);
    axis->setPrimaryAxisName(name);
    axis->setApproximatedGeometry(geomPoints({{0, 0, 0}, {10, 0, 0}}), AcGeVector3d::kXAxis, AcGeVector3d::kXAxis);
    return axis;
  }
};

// Checks the drawn primitives of a primary and a secondary axis, then turns the switches off one
// by one to see what each one hides.
TEST_F(AxisDrawTest, DrawsDashDotWithItsLabelInACircle) {
  const AcDbObjectId a1 = addAxis(primaryAxis("A1"));
  auto* b = new Axis;
  b->setType(Axis::T_SECONDARY);
  b->setSecondaryAxisName('B');
  // The secondary axis refers to its primary by id, so the primary has to be in the database
  // first. Its label joins both names: "A1" and 'B' give "A1.B".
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
  // The axis starts at x = 0, so the centre lies at minus the radius times the derivative: with
  // radius 2 and a unit derivative along x, at x = -2.
  EXPECT_NEAR(circles[0]->center().x, -circles[0]->radius() * d0.x, 1e-6);
  AcDbObjectId dashDot;
  ASSERT_EQ(vltg_getAnyLinetypeIdFromString(L"STRICHPUNKT", dashDot), Acad::eOk);
  // Set inside the loop, so that a drawing without any polyline fails instead of skipping every
  // check.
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

  // Switch 271 removes only the label; the next check makes sure that something is still drawn.
  settings().setSwitch(271, 0);
  EXPECT_TRUE(of(drawn(a1), Kind::kText).empty()) << "no label";
  EXPECT_FALSE(drawn(a1).empty());
  settings().setSwitch(271, 1);
  for (unsigned off : {0u, 270u}) {
    settings().setSwitch(off, 0);
    EXPECT_TRUE(of(drawn(a1), Kind::kPolyline).empty()) << "switch " << off;
    // Switched on again before the next round, so each of the two switches is shown to hide the
    // curve by itself.
    settings().setSwitch(off, 1);
  }
}

// Encodes the axis as proxy graphics and decodes the bytes into a scene, so the checks see what
// remains without the axis's own drawing code.
TEST_F(AxisDrawTest, ProxyGraphicsKeepTheDashDotCurveAndTheLabelInTheAxissOwnLinetype) {
  const AcDbObjectId id = addAxis(primaryAxis("A1"));
  AcDbObjectId dashDot;
  ASSERT_EQ(vltg_getAnyLinetypeIdFromString(L"STRICHPUNKT", dashDot), Acad::eOk);
  std::vector<std::uint8_t> bytes;
  AcDbObjectId own;
  {
    auto axis = open<AcDbEntity>(id);
    // Copied out while the axis is open; the label checks below need it after this block has
    // closed the axis.
    own = axis->linetypeId();
    bytes = vlt::display::makeProxyGraphics(axis.object(), db);
  }
  vlt::display::Scene scene;
  ASSERT_TRUE(vlt::display::decodeProxyGraphics(bytes, scene, db));
  const auto& all = scene.primitives();
  ASSERT_EQ(of(all, Kind::kText).size(), 1u);
  for (const auto* p : of(all, Kind::kPolyline)) EXPECT_EQ(p->traits.linetypeId, dashDot);
  for (Kind label : {Kind::kCircle, Kind::kText}) {
    for (const auto* p : of(all, label)) {
      // The label must not inherit the curve's traits: it has the entity's own linetype and scale
      // 1.0, where the curve has the dash-dot linetype.
      EXPECT_EQ(p->traits.linetypeId, own);
      EXPECT_DOUBLE_EQ(p->traits.linetypeScale, 1.0);
    }
  }
}

// Counts the grips a plane axis asks of its plug-ins.
class GripCountingPlugin final : public vlt::elem::ElementBase::IPlugin {
 public:
  const std::string& pluginId() const override {
    static const std::string id = "grip_counting";
    return id;
  }
  // Mutable because onGetGrips is const and still has to count its calls.
  mutable int asked = 0;

 protected:
  void onGetGrips(vlt::GripManager::ScopedCreator&) const override { ++asked; }
};

// With the editor extension installed, a plane primary axis must ask both the extension and its
// plug-ins once, and add no grips for its curve.
TEST_F(AxisDrawTest, APlanePrimaryAxisTakesItsGripsFromItsPlugins) {
  Axis* axis = primaryAxis("A2");
  axis->setGeometryType(Axis::GT_PLANE);
  // The raw pointer is kept so that the count can be read after the axis has gone into the
  // database.
  auto* plugin = new GripCountingPlugin;
  axis->addPlugin(plugin);
  const AcDbObjectId id = addAxis(axis);
  // Needed before the call: without an installed extension getGripPoints answers eNotApplicable,
  // as GripsComeFromTheEditorApplication shows.
  InstalledAxisPE editor;
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(open<Axis>(id)->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  EXPECT_EQ(plugin->asked, 1);
  EXPECT_EQ(editor.pe.grips, 1);
  // None of the curve's own vertex grips.
  EXPECT_EQ(grips.length(), 0);
  // The caller owns the grip data. The loop has nothing to do when the check above holds, and
  // frees the grips when it fails.
  for (int i = 0; i < grips.length(); ++i) delete grips[i];
}

// The axis's record with `curve` filed as its auxiliary curve: the bytes
// of the empty curve the axis files swapped for the curve's.
std::unique_ptr<BinaryDwgFiler> withAuxiliaryCurve(AcDbDatabase* db, const Axis& axis,
                                                   const vlt::geom::VLT_GeomCurve& curve) {
  // Files one curve alone, so the bytes of the empty and the filled curve can be compared with the
  // axis's record.
  const auto fileCurve = [db](const vlt::geom::VLT_GeomCurve& c) {
    BinaryDwgFiler out(AcDb::kFileFiler, db);
    c.dwgOut(&out);
    return out.data();
  };
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  axis.dwgOutFields(&out);
  std::vector<std::uint8_t> bytes = out.data();
  const std::vector<std::uint8_t> empty = fileCurve(vlt::geom::VLT_GeomCurve());
  const std::vector<std::uint8_t> filled = fileCurve(curve);
  // Finds the place by content, not by a fixed offset: the first run of bytes equal to an empty
  // curve is taken as the auxiliary curve.
  const auto at = std::search(bytes.begin(), bytes.end(), empty.begin(), empty.end());
  if (at == bytes.end()) return nullptr;
  // The iterator becomes invalid once the vector is changed, so the position is kept as an offset.
  // If 12 empty bytes at offset 40 give way to 30 filled ones, the record grows by 18 and what
  // follows moves up.
  const auto offset = at - bytes.begin();
  bytes.erase(bytes.begin() + offset, bytes.begin() + offset + static_cast<std::ptrdiff_t>(empty.size()));
  bytes.insert(bytes.begin() + offset, filled.begin(), filled.end());
  // The object references are those gathered while filing the axis, because the bytes alone do not
  // carry them.
  return std::make_unique<BinaryDwgFiler>(bytes, out.references(), AcDb::kFileFiler, db);
}

// Swaps a line at y = 20 into the filed record, reads it back into the same axis, and expects that
// line in both the snaps and the drawing.
TEST_F(AxisDrawTest, TheAuxiliaryCurveReadWithTheAxisDrawsAndGivesItsSnaps) {
  const AcDbObjectId id = addAxis(primaryAxis("A1"));
  auto line = std::make_shared<AcDbLine>(AcGePoint3d(0, 20, 0), AcGePoint3d(6, 20, 0));
  const vlt::geom::VLT_GeomCurve auxiliary(line);
  std::unique_ptr<BinaryDwgFiler> in;
  {
    // This block closes the axis again before it is opened for write to read the changed record.
    auto axis = open<Axis>(id);
    in = withAuxiliaryCurve(db, *axis.object(), auxiliary);
  }
  ASSERT_NE(in, nullptr);
  ASSERT_EQ(open<Axis>(id, AcDb::kForWrite)->dwgInFields(in.get()), Acad::eOk);
  ASSERT_NE(open<Axis>(id)->auxiliaryCurve()->getCurve(), nullptr);
  const AcGePoint3dArray snaps = snapsOf(id, AcDb::kOsModeEnd, AcGePoint3d(6, 20, 0));
  EXPECT_TRUE(snaps.contains(AcGePoint3d(0, 20, 0)));
  EXPECT_TRUE(snaps.contains(AcGePoint3d(6, 20, 0)));
  EXPECT_TRUE(snaps.contains(AcGePoint3d(10, 0, 0))) << "the axis's own end";
  // Drawn after the axis: a primitive reaches y = 20.
  const auto all = drawn(id);
  // The axis itself lies on y = 0, so a point at y = 20 shows that the auxiliary curve was drawn.
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const Primitive& p) {
    return std::any_of(p.points.begin(), p.points.end(), [](const AcGePoint3d& q) { return std::abs(q.y - 20) < 1e-9; });
  }));
}

// The same call is made twice: without the extension it is not applicable and gives no grips, with
// it the call succeeds and the extension is asked once.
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

// Both points lie off the axis line, so a snap at (3, 3, 0) can only come from the placement list.
TEST_F(AxisDrawTest, SnapsToThePlacementsAndSkipsAnErasedOne) {
  Axis* axis = primaryAxis("A1");
  const AcDbObjectId kept = vlt::host::testing::addEntity(*db, new AcDbPoint(AcGePoint3d(3, 3, 0)));
  const AcDbObjectId gone = vlt::host::testing::addEntity(*db, new AcDbPoint(AcGePoint3d(7, 7, 0)));
  (*axis->placements())["P1"] = kept;
  (*axis->placements())["P2"] = gone;
  const AcDbObjectId id = addAxis(axis);
  // Erased only after the axis has been added, so the list still names P2 and the snap code meets
  // an erased id.
  open<AcDbEntity>(gone, AcDb::kForWrite)->erase();
  const AcGePoint3dArray snaps = snapsOf(id, AcDb::kOsModeNode, AcGePoint3d(3, 3, 0));
  EXPECT_TRUE(snaps.contains(AcGePoint3d(3, 3, 0)));
  EXPECT_FALSE(snaps.contains(AcGePoint3d(7, 7, 0)));
  // Exactly one report: the erased placement causes it and the kept one adds none.
  EXPECT_EQ(asserts.count("ent"), 1u);
}

}  // namespace
}  // namespace vlt::test
