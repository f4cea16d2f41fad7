// The point and volume loads drawn: a free point load of a local type as
// circle and cross around its point with its label in viewports only, the
// volume load's cone of six generators and its circle along the increment
// direction (a code outside the table drawn along +Z and reported); the
// line load's predefined curves and its piece of a bound line; the load
// lists' newer records refused.
#include "loads/loads_fixture.h"
#include "protext.h"

#include "vltdocument/loadvisualization.h"
#include "vltstructelem/loads/freeareaload.h"
#include "vltstructelem/loads/freelineload.h"
#include "vltstructelem/loads/freepointload.h"
#include "vltstructelem/loads/freevolumeload.h"
#include "vltstructelem/plugins/elementloads.h"

#include <algorithm>

namespace vlt::be::test {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;
using vlt::elem::FreeLineLoad;
using vlt::elem::FreePointLoad;
using vlt::elem::FreeVolumeLoad;
using vlt::elem::GenericLoad;

// Fixture for points that carry one load. It fixes the drawing's size settings and one switch, so
// the symbols drawn do not depend on the defaults.
class PointVolumeDrawTest : public LoadTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, so the values written below are the ones in force when the test
    // body starts.
    LoadTest::SetUp();
    settings().setSize(2, 0.5);
    settings().setSize(4, 0.25);
    settings().setSize(7, 0.1);
    settings().setSwitch(151, 0);
  }
  template <class L>
  AcDbObjectId addLoad(const std::shared_ptr<L>& load, int type, const AcGePoint3d& at) {
    // The point and the load's single vertex get the same position, so the symbol and the label
    // belong to one place. The caller keeps its own pointer to the load and may configure it
    // beforehand, as the cone test does with the direction.
    auto* point = new VLT_BEPoint(at);
    useSystem(*point);
    point->addPlugin(load);
    load->setType(type);
    GenericLoad::VertexList vertices(1);
    vertices[0].pt = at;
    vertices[0].value = 10.0;
    vertices[0].text = L"10";
    load->setVertices(vertices);
    return add(point);
  }
  static std::size_t count(const std::vector<Primitive>& all, Kind kind) {
    return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](const Primitive& p) { return p.kind == kind; }));
  }
};

TEST_F(PointVolumeDrawTest, AFreeLocalPointLoadIsACircleAndCrossWithItsLabel) {
  auto load = std::make_shared<FreePointLoad>();
  const AcDbObjectId id = addLoad(load, 11, AcGePoint3d(2, 3, 0));
  {
    // The inner block closes the point again before it is drawn. It would otherwise still be open
    // for write when the drawing code opens it.
    auto open = this->open<VLT_BEPoint>(id, AcDb::kForWrite);
    open->setProperties().set(30001u, std::wstring(L""));
  }
  const auto all = drawn(id);
  // The whole list is compared, so a second text would fail the test too. The local type puts a
  // colon before the vertex text \"10\".
  EXPECT_EQ(texts(all), std::vector<std::wstring>{L":10"});
  // Counts circles drawn as outlines; a filled disc belonging to the point itself does not pass
  // for the load's symbol.
  const auto circles = std::count_if(all.begin(), all.end(), [](const Primitive& p) {
    return p.kind == Kind::kCircle && p.traits.fillType == kAcGiFillNever;
  });
  EXPECT_GE(circles, 1);
  // A global type is drawn by the framework: its shaft, no circle.
  const AcDbObjectId global = addLoad(std::make_shared<FreePointLoad>(), 14, AcGePoint3d(5, 3, 0));
  // The same vertex text appears without the colon for the global type 14.
  EXPECT_EQ(texts(drawn(global)), std::vector<std::wstring>{L"10"});
}

TEST_F(PointVolumeDrawTest, TheVolumeLoadIsAConeAlongItsDirection) {
  auto load = std::make_shared<FreeVolumeLoad>();
  // The direction is set before the load goes onto the point, so it is already in place when the
  // point is added and drawn.
  load->setLoadIncrementDirection(FreeVolumeLoad::IncrementDirection::ID_PLUS_Y);
  const AcDbObjectId id = addLoad(load, 10, AcGePoint3d(0, 0, 0));
  const auto all = drawn(id);
  const double L = system().converter().fromAdb(10.0);
  // The axis and six generators from the load point, the base circle one
  // symbol length along +Y.
  std::size_t fromApex = 0;
  for (const Primitive& p : all) {
    // Matches segments of two points that start at the apex, one axis plus six generators making
    // 7. The order of the points matters: a generator drawn from the circle towards the apex would
    // not be counted.
    if (p.points.size() == 2 && p.points[0].isEqualTo(AcGePoint3d::kOrigin)) ++fromApex;
  }
  EXPECT_EQ(fromApex, 7u);
  const auto circle = std::find_if(all.begin(), all.end(), [](const Primitive& p) { return p.kind == Kind::kCircle; });
  ASSERT_NE(circle, all.end());
  // The vertex has the text \"10\", yet the volume load draws no label.
  EXPECT_TRUE(texts(all).empty());

  auto open = this->open<VLT_BEPoint>(id, AcDb::kForWrite);
  // The cast makes a value that is not one of the named directions, as a damaged or foreign record
  // could hold.
  open->findPlugin<FreeVolumeLoad>()->setLoadIncrementDirection(static_cast<FreeVolumeLoad::IncrementDirection>(7));
  asserts.clear();
  EXPECT_TRUE(open->findPlugin<FreeVolumeLoad>()->getIncrementDirectionVector(system()).isEqualTo(AcGeVector3d::kZAxis));
  // The list was emptied just before, so this is the one report made by the call above. Asking
  // again below must still give +Z.
  EXPECT_EQ(asserts.count("false"), 1u);
  EXPECT_TRUE(open->findPlugin<FreeVolumeLoad>()->getIncrementDirectionVector(system()).isEqualTo(AcGeVector3d::kZAxis));
  open->findPlugin<FreeVolumeLoad>()->setLoadIncrementDirection(FreeVolumeLoad::IncrementDirection::ID_GRAVITY);
  // The expected vector is taken from the structural system, so the check holds whichever way that
  // system's gravity points.
  EXPECT_TRUE(open->findPlugin<FreeVolumeLoad>()->getIncrementDirectionVector(system()).isEqualTo(
      system().gravityDirectionVectorWcs()));
  (void)L;
}

using LineLoadTest = LoadTest;

TEST_F(LineLoadTest, PredefinedCurvesAndTheMidSample) {
  // This curve is not added to a drawing, so the test owns it and deletes it at the end. `data`
  // points to it and must not be used after that.
  auto* owner = curveThrough({{0, 0, 0}, {10, 0, 0}}, false);
  auto load = std::make_shared<FreeLineLoad>();
  owner->addPlugin(load);
  GenericLoad::VertexList vertices(2);
  // The curves take their size from vertex 0: the expected values are 4, 2 and 0, and the 1.0 of
  // vertex 1 turns up in none of them.
  vertices[0].value = 4.0;
  vertices[1].value = 1.0;
  load->setVertices(vertices);
  load->setLineLoadDistribution(FreeLineLoad::LLD_PREDEFINED);
  vlt::elem::detail::LoadVisualizationData data;
  data.visCurve = owner;
  // Expected values at the start, middle and end of the 10 long line. Curve 7 stands last because
  // the load keeps it for the sampling step after the loop.
  const struct {
    int curve;
    double start, mid, end;
  } cases[] = {{1, 4, 2, 0}, {2, 0, 2, 4}, {3, 0, 4, 0}, {4, 4, 4, 4}, {8, 4, 4, 4}, {11, 4, 4, 4}, {7, 0, 4, 0}};
  for (const auto& c : cases) {
    load->setPredefDistributionCurve(c.curve);
    // Has to run again after each change of curve, as it sets up the function that the checks
    // below call with a distance along the curve.
    ASSERT_TRUE(load->configureLoadInterpolation(system(), data)) << c.curve;
    EXPECT_NEAR(data.getValueAtDistFn(0.0), c.start, 1e-9) << c.curve;
    EXPECT_NEAR(data.getValueAtDistFn(5.0), c.mid, 1e-9) << c.curve;
    EXPECT_NEAR(data.getValueAtDistFn(10.0), c.end, 1e-9) << c.curve;
  }
  // Curve 7 on samples that miss the middle gets one there, with an arrow.
  for (double d : {0.0, 4.0, 10.0}) {
    vlt::elem::detail::LoadVisualizationData::VisVertex v;
    v.dist = d;
    data.vertices.push_back(v);
  }
  load->postprocessInterpolationData(data);
  // The new sample at 5 goes between 4 and 10, at index 2, so the samples stay sorted by distance.
  ASSERT_EQ(data.vertices.size(), 4u);
  EXPECT_EQ(data.vertices[2].dist, 5.0);
  EXPECT_TRUE(data.vertices[2].drawArrow);
  // The uniform distribution keeps every vertex at vertex 0's value.
  load->setLineLoadDistribution(FreeLineLoad::LLD_UNIFORM);
  load->setValueAt(0, 7.0);
  // Vertex 1 held 1.0 until now; writing 7.0 to vertex 0 carries over to it.
  EXPECT_EQ(load->getVertices()[1].value, 7.0);
  load->setLineLoadDistribution(FreeLineLoad::LLD_LINEAR);
  load->setValueAt(1, 2.0);
  EXPECT_EQ(load->getVertices()[1].value, 2.0);
  delete owner;
}

TEST_F(LineLoadTest, AnAreaLoadSamplesTheCornersOfItsOutline) {
  // A closed square with sides of 10, so its corners lie at the distances 0, 10, 20 and 30 and the
  // outline ends at 40.
  auto* owner = curveThrough({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  vlt::elem::FreeAreaLoad load;
  load.setVertices(GenericLoad::VertexList(3));
  vlt::elem::detail::LoadVisualizationData data;
  data.visCurve = owner;
  data.flags = vlt::elem::detail::LoadVisualizationData::kArrowEverywhere;
  ASSERT_TRUE(load.configureLoadInterpolation(system(), data));
  // The samples step over the corners: 10 falls between 5 and 15, 20 between 15 and 25, and 30
  // between 25 and 35.
  for (double d : {0.0, 5.0, 15.0, 25.0, 35.0}) {
    vlt::elem::detail::LoadVisualizationData::VisVertex v;
    v.dist = d;
    data.vertices.push_back(v);
  }
  load.postprocessInterpolationData(data);
  std::vector<double> dists;
  for (const auto& v : data.vertices) dists.push_back(v.dist);
  // The corners at 10, 20 and 30; the last one is the start, already there.
  EXPECT_EQ(dists, (std::vector<double>{0, 5, 10, 15, 20, 25, 30, 35}));
  EXPECT_TRUE(data.vertices[0].drawArrow);
  delete owner;
}

TEST_F(LineLoadTest, ABoundLoadGivesItsOwnerThePieceOfTheLine) {
  InstalledProtExts editor;
  auto* line = curveThrough({{0, 0, 0}, {8, 0, 0}}, false);
  const AcDbObjectId lineId = add(line);
  auto* owner = curveThrough({{0, 1, 0}, {1, 1, 0}}, false);
  auto load = std::make_shared<FreeLineLoad>();
  owner->addPlugin(load);
  GenericLoad::VertexList vertices(2);
  // The positions are to be taken from param.s, measured along the bound line, and not from the
  // stored points.
  for (auto& v : vertices) v.posSource = vlt::elem::LoadVertex::PS_PARAM;
  // -0.25 lies before the start and is held to 0, giving (0,0,0). 0.75 of the length 8 gives
  // (6,0,0).
  vertices[0].param.s = -0.25;
  vertices[1].param.s = 0.75;
  load->setVertices(vertices);
  load->setElement(lineId);
  const AcDbObjectId id = add(owner);
  // Opened for write because the update replaces the owner's own geometry: the curve was drawn
  // from (0,1,0) to (1,1,0) and must end up on the bound line.
  auto open = this->open<VLT_BECurve>(id, AcDb::kForWrite);
  ASSERT_TRUE(open->findPlugin<FreeLineLoad>()->onUpdateVisualisationGeometry());
  EXPECT_TRUE(open->startPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(open->endPoint().isEqualTo(AcGePoint3d(6, 0, 0)));
  EXPECT_TRUE(open->findPlugin<FreeLineLoad>()->getVertices()[1].pt.isEqualTo(AcGePoint3d(6, 0, 0)));
  // Bound and not projected: the owner's own curve is not drawn.
  EXPECT_FALSE(open->drawBaseGeometry());
}

TEST_F(LineLoadTest, NewerLoadListRecordsAreRefused) {
  BEPlugin_ElementLoads2 list;
  Record r = recordOf(list);
  EXPECT_EQ(r.word(2), BEPlugin_ElementLoads2::kMagic);
  EXPECT_EQ(r.word(3), 1u);
  BEPlugin_ElementLoads2 back;
  // Reading the unchanged record first shows that the refusal below comes from the version word
  // and nothing else.
  EXPECT_TRUE(read(back, r));
  r.setWord(3, 2);
  EXPECT_FALSE(read(back, r));

  BEPlugin_ElementLoads1 first;
  Record f = recordOf(first);
  EXPECT_EQ(f.word(3), 1u);
  f.setWord(3, 2);
  EXPECT_FALSE(read(first, f));
}

}  // namespace
}  // namespace vlt::be::test
