// The structural area: its defaults, the checks of its loop and what they
// log, the axes from the segments, the information text, the axes and
// coordinate-system origin, inner loops, editing and cloning by surface
// type, the border from the mesh; its record through every filing path
// (polymesh, NURBS, external surface, SubD mesh), versions 0 to 8 with their
// conversions, a newer record refused and kept as a proxy, the DXF form and
// malformed records.
#include "arearecord.h"
#include "fixture.h"
#include "protext.h"

#include "db/dbents.h"
#include "db/dbmesh.h"
#include "db/gedwgio.h"
#include "ge/knotvector.h"
#include "ge/nurbsurface.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/plugins/areaedgeproperties.h"
#include "vltstructelem/plugins/elementloads.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/structuralareadata.h"
#include "vltdocument/elementlog.h"

#include <cmath>
#include <functional>

namespace vlt::be::test {
namespace {

// Stands in for the editor application's part. Its answers are fixed and easy to recognise: the
// log text carries the number of entries, which shows that the area handed over its real log, and
// both class id calls give the same id.
class FakeAreaPE final : public BEAreaPE {
 public:
  std::wstring elementLogText(const vlt::ElementLog& log) const override {
    return L"log of " + std::to_wstring(log.size());
  }
  Acad::ErrorStatus getClassID(const VLT_BEArea&, CLSID* clsid) const override {
    *clsid = kFakeClassId;
    return Acad::eOk;
  }
  Acad::ErrorStatus getSubentClassId(const VLT_BEArea&, const AcDbFullSubentPath&, CLSID* clsid) const override {
    *clsid = kFakeClassId;
    return Acad::eOk;
  }
  Acad::ErrorStatus audit(VLT_BEArea&, AcDbAuditInfo*) const override { return Acad::eOk; }
};

struct InstalledAreaPE {
  InstalledAreaPE() { VLT_BEArea::setProtExt(&pe); }
  ~InstalledAreaPE() { VLT_BEArea::setProtExt(nullptr); }
  InstalledAreaPE(const InstalledAreaPE&) = delete;
  InstalledAreaPE& operator=(const InstalledAreaPE&) = delete;
  FakeAreaPE pe;
};

// A closed loop of lines through the corners.
VLT_BEArea* loopThrough(std::initializer_list<AcGePoint3d> corners) {
  // The caller owns the area. The index wraps round, so the last line runs back to the first
  // corner: with four corners, segment 3 goes from corner 3 to corner 0. Two corners give a line
  // there and back, which is closed but spans no plane.
  auto* area = new VLT_BEArea();
  const std::vector<AcGePoint3d> p(corners);
  for (std::size_t i = 0; i < p.size(); ++i)
    area->appendSegment(VLT_BEArea::createSegment(std::make_shared<AcDbLine>(p[i], p[(i + 1) % p.size()])));
  return area;
}

VLT_BEArea* square(double size = 10.0) {
  // Counter-clockwise seen from +z, starting along x. The tests of the axes rely on both: the
  // segments give the normal (0, 0, 1) and the first one gives the local x axis.
  return loopThrough({{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}});
}

// An id made from a bare number, with no object behind it. It can be stored and compared but must
// never be opened.
AcDbObjectId fakeId(std::uintptr_t n) { return AcDbObjectId(reinterpret_cast<AcDbStub*>(n)); }

using AreaTest = StructElemTest;

TEST_F(AreaTest, ANewAreaIsPlanarWithoutSurfaceOrLoops) {
  VLT_BEArea area;
  EXPECT_EQ(area.getSurfaceType(), VLT_BEArea::ST_PLANAR);
  EXPECT_EQ(area.getSurfaceMeshM(), 0u);
  EXPECT_EQ(area.getSurfaceMeshN(), 0u);
  EXPECT_TRUE(area.getSurfaceMeshPoints().isEmpty());
  EXPECT_FALSE(area.hasNurbSurface());
  EXPECT_EQ(area.numInnerLoops(), 0u);
  EXPECT_EQ(area.normal(), AcGeVector3d(0, 0, 1));
  // An area without segments counts as not valid, and with no end points to average it has no
  // origin either: getCSOrigin comes back empty, so callers have to test it before use.
  EXPECT_FALSE(area.geometryValid());
  EXPECT_FALSE(area.getCSOrigin());
}

TEST_F(AreaTest, AClosedSquareIsValidAndAFigureEightCrossesItself) {
  std::unique_ptr<VLT_BEArea> area(square());
  EXPECT_TRUE(area->checkGeometry());
  EXPECT_TRUE(area->geometryValid());
  // The corners are visited crosswise: the first and third segments are the two diagonals, which
  // meet at (5, 5, 0).
  std::unique_ptr<VLT_BEArea> eight(loopThrough({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}));
  EXPECT_FALSE(eight->checkGeometry());
  VLT_BEArea empty;
  EXPECT_FALSE(empty.checkGeometry());
}

// An area whose element log the test reads.
struct CheckedArea : VLT_BEArea {
  using vlt::elem::ElementBase::getLog;

  // The geometry entries after a check, in order.
  std::vector<unsigned> geometryEntries() const {
    std::vector<unsigned> ids;
    for (const vlt::ElementLog::Entry& entry : getLog())
      if ((entry.flags & 1u) != 0) ids.push_back(entry.msgId);
    return ids;
  }
  // Gives the first entry with this id, or null. The pointer leads into the area's log, so it has
  // to be read before another check or copy changes that log.
  const vlt::ElementLog::Entry* entry(unsigned msgId) const {
    for (const vlt::ElementLog::Entry& e : getLog())
      if (e.msgId == msgId) return &e;
    return nullptr;
  }
};

TEST_F(AreaTest, TheChecksLogWhatIsWrongWithTheLoop) {
  const AcGePoint3d lifted(10, 5, 40);
  const struct {
    const char* name;
    std::function<VLT_BEArea*()> make;
    int surfaceType;
    std::vector<unsigned> entries;
  } cases[] = {
      {"empty", [] { return new VLT_BEArea(); }, VLT_BEArea::ST_PLANAR, {VLT_BEArea::kMsgNoSegment}},
      // Neither crossings nor planarity are looked for in an open loop.
      {"open",
       [] {
         // This loop would also cross itself and leave the plane, by 50 in z. With its last
         // segment left out, the open curve must still log one thing only, that it is not closed.
         std::unique_ptr<VLT_BEArea> eight(loopThrough({{0, 0, 0}, {10, 10, 0}, {10, 0, 50}, {0, 10, 0}}));
         auto* open = new VLT_BEArea();
         // Written as i + 1 < count because the count is unsigned: count - 1 would wrap round to a
         // huge number for an empty loop.
         for (unsigned i = 0; i + 1 < eight->getSegmentCount(); ++i) open->appendSegment(eight->makeSegmentClone(i));
         return open;
       },
       VLT_BEArea::ST_PLANAR, {VLT_BEArea::kMsgNotClosed}},
      {"square", [] { return square(); }, VLT_BEArea::ST_PLANAR, {}},
      {"figure eight", [] { return loopThrough({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}); },
       VLT_BEArea::ST_PLANAR, {VLT_BEArea::kMsgSelfIntersection}},
      // Crossings are not looked for on a NURBS or an external surface.
      {"figure eight on a surface", [] { return loopThrough({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}); },
       VLT_BEArea::ST_LOOP_ON_NURB_SURFACE, {}},
      {"figure eight on an external surface",
       [] { return loopThrough({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}); }, VLT_BEArea::ST_EXTERNAL_SURFACE, {}},
      // Four-sided loops are never checked for planarity.
      {"four sides off the plane", [] { return loopThrough({{0, 0, 0}, {10, 0, 0}, {10, 10, 40}, {0, 10, 0}}); },
       VLT_BEArea::ST_PLANAR, {}},
      {"five sides off the plane",
       [&] { return loopThrough({{0, 0, 0}, {10, 0, 0}, lifted, {10, 10, 0}, {0, 10, 0}}); }, VLT_BEArea::ST_PLANAR,
       {VLT_BEArea::kMsgNotPlanar}},
      {"five sides off the mesh's plane",
       [&] { return loopThrough({{0, 0, 0}, {10, 0, 0}, lifted, {10, 10, 0}, {0, 10, 0}}); },
       VLT_BEArea::ST_POLYMESH, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<VLT_BEArea> loop(c.make());
    loop->setSurfaceType(c.surfaceType);
    // The loop's geometry and surface type are copied into an area whose log can be read. The
    // analysis system has to be set before the copy, since copying already runs the checks and the
    // planarity check needs the system.
    CheckedArea area;
    useSystem(area);
    area.copyGeometryFrom(*loop);
    EXPECT_EQ(area.checkGeometry(), c.entries.empty());
    EXPECT_EQ(area.geometryValid(), c.entries.empty());
    // The loop has now been checked twice, once by the copy and once by the call above. Exact
    // equality of the lists shows that a repeated check replaces its entries instead of adding to
    // them.
    EXPECT_EQ(area.geometryEntries(), c.entries);
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(AreaTest, TheChecksNameTheCrossingsAndThePointsOffThePlane) {
  std::unique_ptr<VLT_BEArea> eightLoop(loopThrough({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}));
  CheckedArea eight;
  useSystem(eight);
  eight.copyGeometryFrom(*eightLoop);
  // No call of checkGeometry is needed before this: the entry was made while the geometry was
  // copied.
  const vlt::ElementLog::Entry* crossing = eight.entry(VLT_BEArea::kMsgSelfIntersection);
  ASSERT_NE(crossing, nullptr);
  // Only the crossing: the vertices neighbours share are left out.
  ASSERT_EQ(crossing->values.size(), 1u);
  // The first segment runs along y = x and the third along y = 10 - x, so they cross at x = 5.
  EXPECT_TRUE(boost::any_cast<AcGePoint3d>(crossing->values[0]).isEqualTo(AcGePoint3d(5, 5, 0)));

  // Each segment's start, end and midpoint in turn: the second segment ends
  // and the third starts at the lifted vertex, their midpoints half as high.
  std::unique_ptr<VLT_BEArea> liftedLoop(loopThrough({{0, 0, 0}, {10, 0, 0}, {10, 5, 40}, {10, 10, 0}, {0, 10, 0}}));
  CheckedArea area;
  useSystem(area);
  area.copyGeometryFrom(*liftedLoop);
  const vlt::ElementLog::Entry* off = area.entry(VLT_BEArea::kMsgNotPlanar);
  ASSERT_NE(off, nullptr);
  EXPECT_EQ(off->level, vlt::LogLevel::WARNING);
  // The second segment gives its end and midpoint, the third its start and midpoint; the vertex at
  // 40 therefore appears twice. The full heights show that the distance is taken from the plane z
  // = 0, not from one tilted towards the lifted vertex.
  const std::pair<AcGePoint3d, double> want[] = {
      {{10, 5, 40}, 40}, {{10, 2.5, 20}, 20}, {{10, 5, 40}, 40}, {{10, 7.5, 20}, 20}};
  // The values are laid out in pairs, the point at 2 * i and its distance at 2 * i + 1, so four
  // points make eight values.
  ASSERT_EQ(off->values.size(), 2 * std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(boost::any_cast<AcGePoint3d>(off->values[2 * i]).isEqualTo(want[i].first));
    // The sign depends on which way the plane's normal points, so only the size is compared.
    EXPECT_NEAR(std::fabs(boost::any_cast<double>(off->values[2 * i + 1])), want[i].second, 1e-9);
  }
  // Mended, the loop checks valid and the entry goes.
  std::unique_ptr<VLT_BEArea> flat(loopThrough({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {10, 10, 0}, {0, 10, 0}}));
  area.copyGeometryFrom(*flat);
  EXPECT_TRUE(area.checkGeometry());
  EXPECT_TRUE(area.geometryEntries().empty());
  EXPECT_TRUE(asserts.empty());
}

TEST_F(AreaTest, WithoutAnAnalysisSystemAPlaneLoopCannotBeCheckedForPlanarity) {
  std::unique_ptr<VLT_BEArea> loop(loopThrough({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {10, 10, 0}, {0, 10, 0}}));
  CheckedArea five;
  five.copyGeometryFrom(*loop);
  // The copy has already run the check and reported the missing system. Clearing here leaves
  // exactly the one report of the call below.
  asserts.clear();
  EXPECT_FALSE(five.checkGeometry());
  EXPECT_EQ(five.geometryEntries(), std::vector<unsigned>{VLT_BEArea::kMsgNotPlanar});
  ASSERT_NE(five.entry(VLT_BEArea::kMsgNotPlanar), nullptr);
  // The loop is flat, yet it fails for want of a tolerance. An entry without values means that
  // planarity could not be judged; one with values names the points that are off.
  EXPECT_TRUE(five.entry(VLT_BEArea::kMsgNotPlanar)->values.empty());
  EXPECT_EQ(asserts.count("!\"system\""), 1u);
  // A square needs no tolerance.
  std::unique_ptr<VLT_BEArea> four(square());
  EXPECT_TRUE(four->checkGeometry());
}

TEST_F(AreaTest, TheAxesFromTheSegmentsFaceAgainstGravity) {
  // Counter-clockwise in the XY plane: the segments give z = (0, 0, 1), the
  // system's gravity points down the other way.
  std::unique_ptr<VLT_BEArea> area(square());
  useSystem(*area);
  // The arguments are x and then z. These axes agree with neither the segments nor gravity, so the
  // results below cannot be leftovers.
  area->setLocalXZ(AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
  EXPECT_TRUE(area->recalcNormalFromSegments());
  EXPECT_TRUE(area->normal().isEqualTo(AcGeVector3d(0, 0, -1)));
  // Only z and y turn over; x still follows the first segment. With z = (0, 0, -1) and x = (1, 0,
  // 0), y becomes (0, -1, 0) and the axes stay right-handed.
  EXPECT_TRUE(area->localX().isEqualTo(AcGeVector3d(1, 0, 0)));
  // Without a system the segments' own axes stay.
  std::unique_ptr<VLT_BEArea> free(square());
  // The missing system is reported but is no failure: the call still returns true and sets the
  // axes.
  EXPECT_TRUE(free->recalcNormalFromSegments());
  EXPECT_EQ(asserts.count("!\"sys\""), 1u);
  EXPECT_TRUE(free->normal().isEqualTo(AcGeVector3d(0, 0, 1)));
  // Segments on one line give no plane: the axes are kept.
  std::unique_ptr<VLT_BEArea> flat(loopThrough({{0, 0, 0}, {10, 0, 0}}));
  // Axes unlike the default ones, so that a failed call that reset them would show.
  flat->setLocalXZ(AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0));
  EXPECT_FALSE(flat->recalcNormalFromSegments());
  EXPECT_TRUE(flat->normal().isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_TRUE(flat->localX().isEqualTo(AcGeVector3d(0, 1, 0)));
}

TEST_F(AreaTest, TheInformationTextInBothForms) {
  std::unique_ptr<VLT_BEArea> area(square());
  EXPECT_EQ(infoText(*area, true), L"") << "only with a general plug-in";
  makeGeneral(*area);
  // The area's own part is taken from the same function, so what is pinned down here is the
  // heading put in front of it, not the wording of that part.
  const std::wstring own = infoText(*area, false, true);
  // Never checked, the area has no log yet: it tells none.
  EXPECT_EQ(infoText(*area, true), L"Structural Area \n" + own);
  EXPECT_EQ(infoText(*area, false), L"Structural Area \n  Number: automatic\n" + own);

  std::unique_ptr<VLT_BEArea> slab(loopThrough({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}));
  makeGeneral(*slab, 12, L"S");
  auto data = std::make_shared<BEPlugin_StructuralAreaData>();
  slab->addPlugin(data);
  data->setThickness(0.25);
  // Fills the log with one entry, the crossing of the figure eight. That is the 1 in all the texts
  // below.
  slab->checkGeometry();
  const std::wstring slabOwn = infoText(*slab, false, true);
  EXPECT_EQ(infoText(*slab, true), L"Structural Area 12 Name: 'S' T=0.25 | 1 warnings/errors\n" + slabOwn);
  EXPECT_EQ(infoText(*slab, false),
            L"Structural Area \n  Name: 'S'\n  Number: 12\n  Thickness: 0.25\n  Element has 1 warnings/errors!\n" +
                slabOwn);
  // With the editor application its text of the log.
  InstalledAreaPE editor;
  EXPECT_EQ(infoText(*slab, false),
            L"Structural Area \n  Name: 'S'\n  Number: 12\n  Thickness: 0.25\nErrors/Warnings:\nlog of 1\n" + slabOwn);
}

TEST_F(AreaTest, TheAxesStayOrthonormal) {
  std::unique_ptr<VLT_BEArea> area(square());
  // Only the normal is given, so the x axis has to be found anew, perpendicular to it. Which
  // perpendicular is chosen is left open; the test asks only for right angles and y = z x x.
  area->setNormal(AcGeVector3d(0, -1, 0));
  EXPECT_TRUE(area->normal().isEqualTo(AcGeVector3d(0, -1, 0)));
  EXPECT_TRUE(area->localY().isEqualTo(area->normal().crossProduct(area->localX())));
  EXPECT_TRUE(area->localX().isPerpendicularTo(area->normal()));
  area->setLocalXZ(AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0));
  EXPECT_TRUE(area->localX().isEqualTo(AcGeVector3d(0, 1, 0)));
  // y = z x x = (1, 0, 0) x (0, 1, 0) = (0, 0, 1).
  EXPECT_TRUE(area->localY().isEqualTo(AcGeVector3d(0, 0, 1)));
  area->setLocalX(AcGeVector3d(0, 0, 1));
  EXPECT_TRUE(area->localX().isEqualTo(AcGeVector3d(0, 0, 1)));
  // The new x axis is already perpendicular to the normal, so the normal has no reason to move.
  EXPECT_TRUE(area->normal().isEqualTo(AcGeVector3d(1, 0, 0)));
}

TEST_F(AreaTest, TheCoordinateSystemOriginIsTheMeanOfTheEndPointsPlusTheTextOffset) {
  std::unique_ptr<VLT_BEArea> area(square());
  ASSERT_TRUE(area->getCSOrigin());
  // Both coordinates average (0 + 10 + 10 + 0) / 4 = 5. The text offset of 1 in x, added further
  // down, gives 6.
  EXPECT_TRUE(area->getCSOrigin()->isEqualTo(AcGePoint3d(5, 5, 0)));
  auto general = std::make_shared<BEPlugin_General>();
  area->addPlugin(general);
  general->setTextAttachmentOffset(AcGeVector3d(1, 0, 0));
  EXPECT_TRUE(area->getCSOrigin()->isEqualTo(AcGePoint3d(6, 5, 0)));
}

TEST_F(AreaTest, InnerLoopsTakeLoopsWithSegmentsAndGoWithTheOuterLoop) {
  std::unique_ptr<VLT_BEArea> area(square());
  area->addInnerLoop(std::shared_ptr<VLT_BEArea>(square(2.0)));
  // A loop without segments is reported and left out, so the count stays at one and index 1 below
  // is out of range. Such an index is reported too and answered with null.
  area->addInnerLoop(std::make_shared<VLT_BEArea>());
  EXPECT_EQ(asserts.count("!\"!loop->empty()\""), 1u);
  EXPECT_EQ(area->numInnerLoops(), 1u);
  EXPECT_NE(area->getInnerLoop(0), nullptr);
  EXPECT_EQ(area->getInnerLoop(1), nullptr);
  EXPECT_EQ(asserts.count("idx < m_innerLoops.size()"), 1u);
  area->clear();
  EXPECT_EQ(area->numInnerLoops(), 0u);
}

TEST_F(AreaTest, EditingAndCloningFollowTheSurfaceType) {
  std::unique_ptr<VLT_BEArea> area(square());
  EXPECT_FALSE(area->canBeModified()) << "not without the editor application";
  InstalledAreaPE editor;
  struct Case {
    int type;
    bool modifiable, clonable;
  };
  // The types are given as plain numbers, so renumbering the constants would show up here. In this
  // table type 5 alone cannot be modified, and types 0 to 2 alone can be cloned; being modifiable
  // does not imply being clonable.
  for (const Case& c : {Case{0, true, true}, Case{1, true, true}, Case{2, true, true}, Case{3, true, false},
                        Case{4, true, false}, Case{5, false, false}, Case{6, true, false}}) {
    SCOPED_TRACE(c.type);
    area->setSurfaceType(c.type);
    EXPECT_EQ(area->canBeModified(), c.modifiable);
    EXPECT_EQ(area->canBeCloned(nullptr), c.clonable);
  }
  // Back to a type that may be modified, so that the false below comes from the property alone.
  area->setSurfaceType(0);
  area->setProperties().set(VLT_BEArea::PropId_Modifiable, false);
  EXPECT_FALSE(area->canBeModified());
}

TEST_F(AreaTest, ClassIdsAndAuditComeFromTheEditorApplication) {
  std::unique_ptr<VLT_BEArea> area(square());
  CLSID id{};
  EXPECT_EQ(area->getClassID(&id), Acad::eNotApplicable);
  EXPECT_EQ(area->getSubentClassId(AcDbFullSubentPath(), &id), Acad::eNotApplicable);
  InstalledAreaPE editor;
  EXPECT_EQ(area->getClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, kFakeClassId.Data1);
  // Cleared so that the second comparison cannot pass on the id left by the first call.
  id = CLSID{};
  EXPECT_EQ(area->getSubentClassId(AcDbFullSubentPath(), &id), Acad::eOk);
  EXPECT_EQ(id.Data1, kFakeClassId.Data1);
}

std::vector<AcGePoint3d> grid(unsigned m, unsigned n) {
  // Row-major, point (r, c) at index r * n + c, with the same spacing as simpleMesh in the surface
  // tests. With m = 1 it gives a plain row of n points, handy where only the count matters.
  std::vector<AcGePoint3d> points;
  for (unsigned r = 0; r < m; ++r)
    for (unsigned c = 0; c < n; ++c) points.emplace_back(c * 2.0, r * 3.0, 0.1 * r * c);
  return points;
}

TEST_F(AreaTest, AMeshGivesTheOuterLoopAsFourSplinesOfItsBorder) {
  AreaFields f;
  f.m = 3;
  f.n = 4;
  f.points = grid(3, 4);
  std::unique_ptr<VLT_BEArea> area = areaOf(f);
  ASSERT_EQ(area->getSegmentCount(), 4u);
  for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(area->getSegmentTypeAt(i), vlt::geom::CT_SPLINE);
  EXPECT_TRUE(area->isClosed());
  EXPECT_EQ(area->getSurfaceMeshM(), 3u);
  EXPECT_EQ(area->getSurfaceMeshN(), 4u);
  ASSERT_EQ(area->getSurfaceMeshPoints().length(), 12);
  // Index 5 in four columns is row 1, column 1, the point (2, 3, 0.1). Read column by column, the
  // index would mean another point.
  EXPECT_EQ(area->getSurfaceMeshPoints()[5], f.points[5]) << "row-major";
}

TEST_F(AreaTest, AMeshWhosePointsDoNotFillItKeepsTheSegments) {
  struct Case {
    const char* what;
    unsigned m, n, count;
  };
  // The first case has 10 points for 3 * 4 = 12. In the second the count fits, 1 * 4 = 4, but a
  // single row has no area to border. In the third the product is 0 against 4 points.
  for (const Case& c : {Case{"fewer points", 3, 4, 10}, Case{"one row", 1, 4, 4}, Case{"no columns", 4, 0, 4}}) {
    SCOPED_TRACE(c.what);
    asserts.clear();
    AreaFields f;
    f.m = c.m;
    f.n = c.n;
    f.points = grid(1, c.count);
    std::unique_ptr<VLT_BEArea> area = areaOf(f);
    EXPECT_EQ(area->getSegmentCount(), 4u);
    EXPECT_EQ(area->getSegmentTypeAt(0), vlt::geom::CT_LINE) << "the base part's segments";
    EXPECT_EQ(area->getSurfaceMeshPoints().length(), static_cast<int>(c.count)) << "the points stay";
    // The cases may fail different conditions, so neither the expression nor the exact number of
    // reports is fixed.
    EXPECT_GE(asserts.count(), 1u);
  }
}

TEST_F(AreaTest, ReadsEveryVersionWithItsConversions) {
  for (Adesk::Int32 version = 0; version <= VLT_BEArea::kVersion; ++version) {
    SCOPED_TRACE(::testing::Message() << "version " << version);
    const AreaFields f = everyBranch(version);
    std::unique_ptr<VLT_BEArea> area = areaOf(f);
    // From version 5 on the record has a mesh and the border is rebuilt from it, so the stored
    // answer is no longer the one seen. Below that the stored flag must come through unchanged.
    EXPECT_TRUE(area->geometryValid() || version >= 5) << "read as stored (a mesh rebuild checks anew)";
    EXPECT_EQ(area->normal(), AcGeVector3d(0, 0, -1));
    EXPECT_TRUE(area->localX().isEqualTo(version >= 6 ? AcGeVector3d(0, 1, 0) : AcGeVector3d(1, 0, 0)))
        << "older records take x from the first segment";
    // The mesh of 2 x 2 points exists from version 5 on. The same limit decides whether the first
    // segment is a spline of the rebuilt border or still the line of the base part.
    EXPECT_EQ(area->getSurfaceMeshPoints().length(), version >= 5 ? 4 : 0);
    EXPECT_EQ(area->getSegmentTypeAt(0), version >= 5 ? vlt::geom::CT_SPLINE : vlt::geom::CT_LINE);
    const auto* loads = area->findPlugin<BEPlugin_ElementLoads2>();
    // No version may leave the older loads plug-in behind. The loads of versions 2 and 3 have to
    // turn up in the newer one, with their id.
    EXPECT_EQ(area->findPlugin<BEPlugin_ElementLoads1>(), nullptr);
    if (version == 2 || version == 3) {
      ASSERT_NE(loads, nullptr);
      EXPECT_TRUE(loads->contains(fakeId(0x100)));
    }
    const auto* edges = area->findPlugin<BEPlugin_AreaEdgeProperties>();
    ASSERT_NE(edges, nullptr) << "every version has the edge properties";
    // Of all versions only 3 brings an edge line in the area's own part; the others end up with
    // the plug-in present but empty.
    EXPECT_EQ(edges->size(), version == 3 ? 1u : 0u);
  }
}

TEST_F(AreaTest, AnOlderRecordWithoutSegmentsTakesTheXAxis) {
  AreaFields f;
  f.version = 5;
  // Version 5 stores no x axis and takes it from the first segment. The host has none, so the
  // reader must fall back to (1, 0, 0) instead of reaching for segment 0.
  std::unique_ptr<VLT_BEArea> area = areaOf(f, new VLT_BEArea());
  EXPECT_TRUE(area->localX().isEqualTo(AcGeVector3d(1, 0, 0)));
}

TEST_F(AreaTest, TheElementBlocksEdgeLinesStayFromVersion4On) {
  std::unique_ptr<VLT_BEArea> host(square());
  auto props = std::make_shared<BEPlugin_AreaEdgeProperties>();
  host->addPlugin(props);
  // This edge line travels with the plug-in in the element's part of the record. The area's part
  // of version 3 has edge lines of its own, and those take the place of this one.
  props->add(fakeId(0x300));
  for (Adesk::Int32 version : {3, 4, 8}) {
    SCOPED_TRACE(version);
    AreaFields f;
    f.version = version;
    auto record = areaRecord(*host, f);
    VLT_BEArea area;
    ASSERT_EQ(area.dwgInFields(record.get()), Acad::eOk);
    const auto* edges = area.findPlugin<BEPlugin_AreaEdgeProperties>();
    ASSERT_NE(edges, nullptr);
    EXPECT_EQ(edges->contains(fakeId(0x300)), version >= 4);
  }
}

TEST_F(AreaTest, TheSurfaceFollowsTheSurfaceType) {
  std::unique_ptr<VLT_BEArea> nurbHost(square());
  // The type on the host and the flag in the fields have to agree: the reader decides by the type
  // whether a surface follows, so a mismatch would shift everything after it.
  nurbHost->setSurfaceType(VLT_BEArea::ST_LOOP_ON_NURB_SURFACE);
  AreaFields withSurface;
  withSurface.nurb = true;
  std::unique_ptr<VLT_BEArea> nurb = areaOf(withSurface, nurbHost.release());
  ASSERT_TRUE(nurb->hasNurbSurface());
  EXPECT_EQ(nurb->getNurbSurface().numControlPointsInU(), 2);

  std::unique_ptr<VLT_BEArea> externalHost(square());
  externalHost->setSurfaceType(VLT_BEArea::ST_EXTERNAL_SURFACE);
  AreaFields external;
  std::unique_ptr<VLT_BEArea> ext = areaOf(external, externalHost.release());
  EXPECT_TRUE(ext->getExternalSurfaceId().isNull());

  // Below version 7 the record holds no external surface: reported, nothing
  // read in its place.
  std::unique_ptr<VLT_BEArea> oldHost(square());
  oldHost->setSurfaceType(VLT_BEArea::ST_EXTERNAL_SURFACE);
  AreaFields old;
  old.version = 6;
  asserts.clear();
  std::unique_ptr<VLT_BEArea> older = areaOf(old, oldHost.release());
  // The gap is reported once and reading goes on with a null reference; areaOf still gets a whole
  // area from the old record.
  EXPECT_EQ(asserts.count("version >= 7"), 1u);
  EXPECT_TRUE(older->getExternalSurfaceId().isNull());
}

TEST_F(AreaTest, ANewerRecordIsRefusedAfterTheNoticeAndStaysAProxy) {
  AreaFields f;
  // One above the newest version the reader knows.
  f.version = 9;
  std::unique_ptr<VLT_BEArea> area = areaOf(f, nullptr, Acad::eMakeMeProxy);
  // The base part comes before the area's version, so its four segments are already in place when
  // the record is refused.
  EXPECT_EQ(area->getSegmentCount(), 4u);
  vlt::kit::testing::expectNewerRecordStaysAProxy(square(), [](AcDbObject& o, AcDbDwgFiler& out) {
    AreaFields newer;
    newer.version = 9;
    // The whole record is built apart and written byte by byte in place of the area's own output,
    // so the drawing holds a version this code does not write itself.
    auto bytes = areaRecord(static_cast<VLT_BEArea&>(o), newer);
    for (std::uint8_t b : bytes->data()) out.writeUInt8(b);
  });
}

TEST_F(AreaTest, AWrongEndWordIsOnlyReportedAndMalformedRecordsFail) {
  AreaFields wrong;
  wrong.magic = 0;
  std::unique_ptr<VLT_BEArea> area = areaOf(wrong);
  EXPECT_EQ(area->normal(), AcGeVector3d(0, 0, 1));

  AreaFields huge;
  huge.m = 2;
  huge.n = 2;
  // The largest 32-bit count, for a record with a handful of bytes behind it. The reader must end
  // with an error status rather than trust the count.
  huge.pointCount = 0x7FFFFFFF;
  std::unique_ptr<VLT_BEArea> source(square());
  auto record = areaRecord(*source, huge);
  VLT_BEArea malformed;
  EXPECT_NE(malformed.dwgInFields(record.get()), Acad::eOk);

  std::vector<DxfItem> cut = dxfOf(*area);
  // The area's chunks end early.
  std::size_t last310 = 0;
  for (std::size_t i = 0; i < cut.size(); ++i)
    if (cut[i].code == 310) last310 = i;
  // Erasing with a single iterator takes out just the last 310 item. The groups behind it stay, so
  // the reader meets another group where it still expects data.
  cut.erase(cut.begin() + static_cast<std::ptrdiff_t>(last310));
  VLT_BEArea early;
  EXPECT_NE(early.dxfInFields(dxfReading(cut).get()), Acad::eOk);
}

// A point of the record (groups 10, 20, 30) that is no number or infinite:
// the area either refuses the record or reads what it can file again, so
// that it never turns into a proxy at the next save.
TEST_F(AreaTest, APointThatIsNotFiniteNeverMakesARecordThatFailsAfterASave) {
  std::unique_ptr<VLT_BEArea> source(square());
  const std::vector<DxfItem> items = dxfOf(*source);
  int points = 0;
  for (std::size_t at = 0; at < items.size(); ++at) {
    // An item of code 10 holds a whole point, with groups 10, 20 and 30 in real[0] to real[2].
    if (items[at].code != 10) continue;
    ++points;
    for (int coordinate = 0; coordinate < 3; ++coordinate)
      for (double value : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(::testing::Message() << "item " << at << ", group " << 10 * (coordinate + 1) << " = " << value);
        // Each round starts from the intact items, so exactly one coordinate is bad at a time.
        std::vector<DxfItem> changed = items;
        changed[at].real[coordinate] = value;
        VLT_BEArea read;
        // A refusal is a valid answer. Once the record is accepted, though, what was read has to
        // pass through both formats again.
        if (read.dxfInFields(dxfReading(changed).get()) != Acad::eOk) continue;
        VLT_BEArea fromDxf;
        EXPECT_EQ(fromDxf.dxfInFields(dxfReading(dxfOf(read)).get()), Acad::eOk);
        VLT_BEArea fromDwg;
        EXPECT_EQ(fromDwg.dwgInFields(dwgOf(read).get()), Acad::eOk);
      }
  }
  // Guards against an empty run: without any point in the record the loop would check nothing and
  // still pass.
  EXPECT_GT(points, 0);
}

TEST_F(AreaTest, DxfWithoutTheAreasPartReadsAsTheBaseLeavesIt) {
  std::unique_ptr<VLT_BEArea> source(square());
  MemoryDxfFiler out;
  // The qualified call goes past the area's override, so the record ends after the base part. The
  // reader must take the missing part as a valid end, not as an error.
  ASSERT_EQ(source->VLT_BESegmentedCurve::dxfOutFields(&out), Acad::eOk);
  out.rewindFiler();
  VLT_BEArea area;
  EXPECT_EQ(area.dxfInFields(&out), Acad::eOk);
  EXPECT_EQ(area.getSegmentCount(), 4u);
}

void expectSame(const VLT_BEArea& want, const VLT_BEArea& got) {
  EXPECT_EQ(got.getSegmentCount(), want.getSegmentCount());
  EXPECT_DOUBLE_EQ(got.length(), want.length());
  EXPECT_TRUE(got.normal().isEqualTo(want.normal()));
  EXPECT_TRUE(got.localX().isEqualTo(want.localX()));
  EXPECT_EQ(got.getSurfaceType(), want.getSurfaceType());
  EXPECT_EQ(got.getSurfaceMeshM(), want.getSurfaceMeshM());
  EXPECT_EQ(got.getSurfaceMeshN(), want.getSurfaceMeshN());
  // ASSERT leaves the function when the lengths differ, which keeps the index loop below within
  // both arrays.
  ASSERT_EQ(got.getSurfaceMeshPoints().length(), want.getSurfaceMeshPoints().length());
  for (int i = 0; i < got.getSurfaceMeshPoints().length(); ++i)
    EXPECT_EQ(got.getSurfaceMeshPoints()[i], want.getSurfaceMeshPoints()[i]);
  EXPECT_EQ(got.hasNurbSurface(), want.hasNurbSurface());
  // getNurbSurface throws when there is no surface, so both sides are tested first; a difference
  // has already been reported by the line above.
  if (got.hasNurbSurface() && want.hasNurbSurface()) {
    EXPECT_TRUE(got.getNurbSurface().isEqualTo(want.getNurbSurface()));
  }
  // For the reference and the SubD mesh only presence is compared. An id or pointer need not be
  // the same after a trip through a file.
  EXPECT_EQ(got.getExternalSurfaceId().isNull(), want.getExternalSurfaceId().isNull());
  EXPECT_EQ(got.subDMesh() != nullptr, want.subDMesh() != nullptr);
  EXPECT_EQ(got.isEnabled(), want.isEnabled());
}

TEST_F(AreaTest, GoesThroughEveryFilingPathWithEachSurface) {
  struct Case {
    const char* what;
    std::function<void(VLT_BEArea&)> surface;
    // False for the surface types that cannot be cloned; those skip the full round trip and go
    // through the two file formats only.
    bool clonable = true;
  };
  const std::vector<Case> cases{
      {"polymesh",
       [](VLT_BEArea& a) {
         AcDbPolygonMesh mesh;
         mesh.setMSize(2);
         mesh.setNSize(2);
         // The points come row by row and fill the 2 x 2 size set above; any other count would
         // make setGeometry refuse the mesh. The mesh owns the vertices and may go once the area
         // has copied them.
         for (const AcGePoint3d& p : grid(2, 2)) mesh.appendVertex(new AcDbPolygonMeshVertex(p));
         a.setGeometry(mesh);
       }},
      {"NURBS surface", [](VLT_BEArea& a) { a.setGeometry(flatSurface()); }, false},
      {"external surface", [](VLT_BEArea& a) { a.setExternalGeometry(AcDbObjectId::kNull); }, false},
      {"SubD mesh", [](VLT_BEArea& a) { a.setVeltMSHC(new AcDbSubDMesh()); }},
  };
  for (const Case& surface : cases) {
    SCOPED_TRACE(surface.what);
    vlt::kit::testing::ObjectCase<VLT_BEArea> c;
    c.make = [&] {
      VLT_BEArea* area = square();
      surface.surface(*area);
      area->setEnabled(false);
      return area;
    };
    c.expectEqual = &expectSame;
    // Turns the normal of the square from (0, 0, 1) to its opposite, a difference that expectSame
    // can see.
    c.change = [](VLT_BEArea& a) { a.setNormal(AcGeVector3d(0, 0, -1)); };
    if (surface.clonable) {
      // Areas are cloned only with the editor application.
      InstalledAreaPE editor;
      vlt::kit::testing::expectRoundTrips(c);
      continue;
    }
    // Areas of these surfaces are never copied: both formats through a
    // drawing file.
    std::unique_ptr<VLT_BEArea> area(c.make());
    // Written and read directly through the filers, without a clone, so no editor application has
    // to be installed here.
    auto record = recordOf(nullptr, [&](BinaryDwgFiler& out) { area->dwgOutFields(&out); });
    VLT_BEArea back;
    ASSERT_EQ(back.dwgInFields(record.get()), Acad::eOk);
    expectSame(*area, back);
    VLT_BEArea fromDxf;
    ASSERT_EQ(fromDxf.dxfInFields(dxfReading(dxfOf(*area)).get()), Acad::eOk);
    expectSame(*area, fromDxf);
  }
}

}  // namespace
}  // namespace vlt::be::test
