// Moving loads: the template's source plug-in telling its lines of changes
// and of its erasure, the path's settings and record, the copies by count
// and by length with their load cases, positions and turns, the labels and
// the layers of the copies among the connected ids.
#include "loads/loads_fixture.h"
#include "protext.h"

#include "vltdocument/movedelements.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/layers.h"
#include "vltstructelem/loads/freepointload.h"
#include "vltstructelem/loads/freevolumeload.h"
#include "vltstructelem/loads/movingload.h"

#include "db/dbsymtb.h"
#include "db/testing/drawings.h"
#include "vltdocument/plugin_testing.h"

#include <utility>
#include <vector>

namespace vlt::be::test {
namespace {

using vlt::BEPlugin_MovingLoad;
using vlt::BEPlugin_MovingLoadSource;
using vlt::elem::FreePointLoad;
using vlt::elem::GenericLoad;

// Fixture that builds templates and paths and links them both ways, then recalculates a path and
// copies the outcome into plain vectors. Templates have to be in the drawing before their path,
// because a path is linked by their ids.
class MovingLoadTest : public LoadTest {
 protected:
  // A template point at `at` with a point load of those load cases.
  AcDbObjectId addTemplate(const AcGePoint3d& at, const GenericLoad::LoadCaseSet& cases) {
    auto* point = new VLT_BEPoint(at);
    useSystem(*point);
    auto load = std::make_shared<FreePointLoad>();
    // The point and this function share the load, so the vertices and load cases set below reach
    // the plug-in already on the point. calculate() later reads the load cases of the copies
    // through the same plug-in type.
    point->addPlugin(load);
    GenericLoad::VertexList vertices(1);
    vertices[0].value = 3.0;
    vertices[0].pt = at;
    load->setVertices(vertices);
    load->setLoadCases(cases);
    point->addPlugin(std::make_shared<BEPlugin_MovingLoadSource>());
    return add(point);
  }
  // A path through the points with a moving load of those templates.
  AcDbObjectId addPath(std::initializer_list<AcGePoint3d> points, const std::vector<AcDbObjectId>& templates) {
    VLT_BECurve* path = curveThrough(points, false);
    useSystem(*path);
    auto moving = std::make_shared<BEPlugin_MovingLoad>();
    path->addPlugin(moving);
    for (const AcDbObjectId& t : templates) moving->add(t);
    const AcDbObjectId id = add(path);
    // The path has no id until add(path) returns, so the link back from template to path needs
    // this second pass. Without it the moving load would know its templates, but a template could
    // not tell the path of a move or an erasure.
    for (const AcDbObjectId& t : templates) {
      auto point = open<VLT_BEPoint>(t, AcDb::kForWrite);
      // The plug-in is used without a null test, so a point passed as a template must carry a
      // BEPlugin_MovingLoadSource. A test that builds its own template point has to add one
      // itself.
      point->findPlugin<BEPlugin_MovingLoadSource>()->add(id);
    }
    return id;
  }
  // Result of one calculation. `given` holds the (from, to) pairs in the order of the callbacks.
  // The other three vectors run in parallel, one entry per point copy, so index i means the same
  // copy in each.
  struct Run {
    std::vector<std::pair<int, int>> given;
    std::vector<AcGePoint3d> at;
    std::vector<GenericLoad::LoadCaseSet> cases;
    std::vector<AcGeVector3d> localX;
  };
  // The copies of the path's moving load as `set` leaves it.
  template <class Set>
  Run calculate(const AcDbObjectId& pathId, Set&& set) {
    // The settings made by `set` stay in the plug-in after the call, so a later call on the same
    // path starts from them. The path is closed on return, which lets callers open it again to
    // look at the copies and labels.
    Run run;
    auto path = open<VLT_BECurve>(pathId, AcDb::kForWrite);
    auto* moving = path->findPlugin<BEPlugin_MovingLoad>();
    set(*moving);
    moving->calculateLoads([&](int from, int to) { run.given.emplace_back(from, to); });
    for (const auto& copy : moving->getCalculatedLoads()) {
      const auto* point = dynamic_cast<const VLT_BEPoint*>(copy.get());
      // Copies that are not points are skipped before anything is pushed, which keeps the three
      // vectors the same length. They can therefore be shorter than the list of calculated loads.
      if (point == nullptr) continue;
      run.at.push_back(point->getPosition());
      run.localX.push_back(point->getLocalX());
      run.cases.push_back(point->findPlugin<FreePointLoad>()->getLoadCases());
    }
    return run;
  }
};

TEST_F(MovingLoadTest, RecordsOfTheSourceAndThePath) {
  BEPlugin_MovingLoadSource source;
  Record s = recordOf(source);
  EXPECT_EQ(s.word(3), 1u);
  EXPECT_EQ(s.word(2), BEPlugin_MovingLoadSource::kMagic);
  BEPlugin_MovingLoad path;
  EXPECT_EQ(path.getGenerator(), 1u);
  EXPECT_EQ(path.getSegmentCount(), 10u);
  EXPECT_EQ(path.getSegmentLength(), 1.0);
  EXPECT_EQ(path.getLoadCaseDelta(), 1);
  // The four settings are moved away from the defaults checked above (10 to 4, 1.0 to 2.5, 1 to
  // -3), so a reader that skipped a field would leave its default in `back` and be noticed.
  path.setGenerator(BEPlugin_MovingLoad::GEN_SEGMENT_LENGTH);
  path.setSegmentCount(4);
  path.setSegmentLength(2.5);
  path.setLoadCaseDelta(-3);
  Record p = recordOf(path);
  EXPECT_EQ(p.word(2), BEPlugin_MovingLoad::kMagic);
  BEPlugin_MovingLoad back;
  ASSERT_TRUE(read(back, p));
  EXPECT_EQ(back.getGenerator(), BEPlugin_MovingLoad::GEN_SEGMENT_LENGTH);
  EXPECT_EQ(back.getSegmentCount(), 4u);
  EXPECT_EQ(back.getSegmentLength(), 2.5);
  EXPECT_EQ(back.getLoadCaseDelta(), -3);
  EXPECT_TRUE(back.getCalculatedLoads().empty()) << "reading calculates nothing";

  // Another end word is reported and the record still read; a newer
  // version is refused.
  for (Record* r : {&s, &p}) {
    // Work on a copy: `s` must keep its right end word, since the newer record below is made from
    // it and should differ in the version alone.
    Record other = *r;
    other.setWord(2, 0x12345678u);
    asserts.clear();
    BEPlugin_MovingLoad intoPath;
    BEPlugin_MovingLoadSource intoSource;
    // Each record goes to the plug-in type that wrote it, told apart by its address. The list of
    // asserts is emptied before each read, so the count of 1 belongs to this read.
    EXPECT_TRUE(r == &s ? read(intoSource, other) : read(intoPath, other));
    EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
  }
  Record newer = s;
  newer.setWord(3, 2u);
  BEPlugin_MovingLoadSource refused;
  EXPECT_FALSE(read(refused, newer));
}

TEST_F(MovingLoadTest, AChangedTemplateReportsItsLinesAsMoved) {
  const AcDbObjectId templ = addTemplate({0, 5, 0}, {1});
  const AcDbObjectId first = addPath({{0, 0, 0}, {40, 0, 0}}, {templ});
  const AcDbObjectId second = addPath({{0, 10, 0}, {40, 10, 0}}, {templ});
  // Building the scene may already have recorded moved elements, so the list is emptied to leave
  // just what the next step reports.
  vlt::MovedElements::instance(db).clear();
  // The opened point is a temporary and is closed at the end of this statement, before the list of
  // moved elements is looked at.
  open<VLT_BEPoint>(templ, AcDb::kForWrite)->setPosition(AcGePoint3d(1, 5, 0));
  const auto& byClass = vlt::MovedElements::instance(db).getAllMovedElementsByClass();
  const auto lines = byClass.find(VLT_BECurve::desc());
  // Must stop the test here: the next check dereferences the iterator. The expected value is a
  // set, so the order in which the two lines are reported does not matter.
  ASSERT_NE(lines, byClass.end());
  EXPECT_EQ(lines->second, (std::set<AcDbObjectId>{first, second}));

  // Unerased: the lines are reported again, the list stays.
  vlt::MovedElements::instance(db).clear();
  {
    auto point = open<VLT_BEPoint>(templ, AcDb::kForWrite);
    // The notification is called directly and the point itself is not erased, so the same template
    // can go through the unerase case here and the erase case below.
    point->triggerOnErase(false);
    EXPECT_EQ(point->findPlugin<BEPlugin_MovingLoadSource>()->size(), 2u);
  }
  EXPECT_EQ(vlt::MovedElements::instance(db).getAllMovedElementsByClass().at(VLT_BECurve::desc()).size(), 2u);

  // Erased: the lines forget the template, and it them.
  {
    auto point = open<VLT_BEPoint>(templ, AcDb::kForWrite);
    point->triggerOnErase(true);
    EXPECT_EQ(point->findPlugin<BEPlugin_MovingLoadSource>()->size(), 0u);
  }
  // The link is dropped on both sides: the source's list is empty above, and here each path no
  // longer contains the template's id.
  for (const AcDbObjectId& line : {first, second}) {
    EXPECT_FALSE(open<VLT_BECurve>(line)->findPlugin<BEPlugin_MovingLoad>()->contains(templ));
  }
}

TEST_F(MovingLoadTest, CopiesByCountShiftTheirLoadCasesPerPosition) {
  addSystem();
  const AcDbObjectId templ = addTemplate({0, 5, 0}, {1, 5});
  const AcDbObjectId path = addPath({{0, 0, 0}, {40, 0, 0}}, {templ});
  const Run run = calculate(path, [](BEPlugin_MovingLoad& m) { m.setSegmentCount(4); });
  // Four segments on a path of 40 give positions at 10, 20, 30 and 40. The start of the path is
  // not a position. Position n adds n times the delta to each load case, so {1, 5} becomes {2, 6}
  // at the first and {5, 9} at the fourth.
  ASSERT_EQ(run.at.size(), 4u);
  const std::vector<GenericLoad::LoadCaseSet> cases{{2, 6}, {3, 7}, {4, 8}, {5, 9}};
  EXPECT_EQ(run.cases, cases);
  // Two load cases at four positions make eight calls. Positions are the outer loop and load cases
  // the inner one: (1,2), (5,6), then (1,3) for the second position.
  EXPECT_EQ(run.given.size(), 8u);
  EXPECT_EQ(run.given[0], std::make_pair(1, 2));
  EXPECT_EQ(run.given[1], std::make_pair(5, 6));
  EXPECT_EQ(run.given[2], std::make_pair(1, 3));
  // The copies keep the template's offset of 5 from the path and move along X with the position.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(run.at[i].isEqualTo(AcGePoint3d(10.0 * (i + 1), 5, 0))) << i;

  {
    auto opened = open<VLT_BECurve>(path);
    const auto& labels = opened->findPlugin<BEPlugin_MovingLoad>()->getLabels();
    ASSERT_EQ(labels.size(), 4u);
    // A label stands on the path itself, at y = 0, and not at the copy with y = 5. The third
    // position carries 1+3 and 5+3.
    EXPECT_TRUE(labels[2].first.isEqualTo(AcGePoint3d(30, 0, 0)));
    EXPECT_EQ(labels[2].second, (std::set<unsigned int>{4, 8}));
  }
  const std::vector<std::wstring> drawnTexts = texts(drawn(path));
  EXPECT_NE(std::find(drawnTexts.begin(), drawnTexts.end(), L"LC 2,6"), drawnTexts.end());

  // Delta 0 keeps the numbers; a shift below 0 gives no load case.
  const Run kept = calculate(path, [](BEPlugin_MovingLoad& m) { m.setLoadCaseDelta(0); });
  EXPECT_EQ(kept.cases.front(), (GenericLoad::LoadCaseSet{1, 5}));
  asserts.clear();
  const Run below = calculate(path, [](BEPlugin_MovingLoad& m) {
    m.setLoadCaseDelta(-2);
    m.setSegmentCount(3);
  });
  // The shifts are -2, -4 and -6. Load case 5 gives 3, 1 and -1, load case 1 gives -1, -3 and -5.
  // The numbers below 0 are dropped, so the third copy still exists but has no load case.
  const std::vector<GenericLoad::LoadCaseSet> shifted{{3}, {1}, {}};
  EXPECT_EQ(below.cases, shifted);
  EXPECT_EQ(below.given, (std::vector<std::pair<int, int>>{{5, 3}, {5, 1}})) << "fn only for the numbers given";
  // The four are 1 shifted to -1, -3 and -5, and 5 shifted to -1.
  EXPECT_EQ(asserts.count(), 4u) << "each number below 0 reported";
}

TEST_F(MovingLoadTest, CopiesByLengthAndTurnedWithThePath) {
  addSystem();
  const AcDbObjectId templ = addTemplate({0, -1000, 0}, {1});
  // 25 m of path in the drawing's millimetres, 10 m apart: 0.4 and 0.8.
  const AcDbObjectId straight = addPath({{0, 0, 0}, {25000, 0, 0}}, {templ});
  const Run byLength = calculate(straight, [](BEPlugin_MovingLoad& m) {
    m.setGenerator(BEPlugin_MovingLoad::GEN_SEGMENT_LENGTH);
    m.setSegmentLength(10.0);
  });
  // A third position would lie at 30 m, past the end of the 25 m path, so there are two. The
  // segment length is given in metres while the coordinates are millimetres.
  ASSERT_EQ(byLength.at.size(), 2u);
  EXPECT_TRUE(byLength.at[0].isEqualTo(AcGePoint3d(10000, -1000, 0)));
  EXPECT_TRUE(byLength.at[1].isEqualTo(AcGePoint3d(20000, -1000, 0)));
  // No segment length or no path: no positions.
  for (const double length : {0.0, -1.0}) {
    // The generator set by the previous calculation is still in force, so the length decides. The
    // two copies made before are gone as well: a calculation replaces the old result even when it
    // yields nothing.
    const Run none = calculate(straight, [&](BEPlugin_MovingLoad& m) { m.setSegmentLength(length); });
    EXPECT_TRUE(none.at.empty());
  }

  // Around a corner: at the end the tangent has turned a quarter.
  const AcDbObjectId corner = addPath({{0, 0, 0}, {10000, 0, 0}, {10000, 10000, 0}}, {templ});
  const Run turned = calculate(corner, [](BEPlugin_MovingLoad& m) { m.setSegmentCount(1); });
  // One segment puts the single position at the end of the path, (10000, 10000). The template lies
  // at (0, -1000) from the start; turned a quarter from +X to +Y that offset becomes (1000, 0),
  // hence (11000, 10000). The local X axis turns along with it.
  ASSERT_EQ(turned.at.size(), 1u);
  EXPECT_TRUE(turned.at[0].isEqualTo(AcGePoint3d(11000, 10000, 0), AcGeTol(1e-6, 1e-6)));
  EXPECT_TRUE(turned.localX[0].isEqualTo(AcGeVector3d::kYAxis, AcGeTol(1e-9, 1e-9)));
}

TEST_F(MovingLoadTest, AnOwnerChangeRecalculatesWhateverItsFlags) {
  addSystem();
  const AcDbObjectId path = addPath({{0, 0, 0}, {40, 0, 0}}, {addTemplate({0, 5, 0}, {1})});
  auto opened = open<VLT_BECurve>(path, AcDb::kForWrite);
  // Adding the path and linking its template calculates nothing, so the copies found after the
  // trigger come from the trigger.
  EXPECT_TRUE(opened->findPlugin<BEPlugin_MovingLoad>()->getCalculatedLoads().empty());
  // The flags are 0 on purpose: the recalculation must not depend on any flag being set.
  vlt::elem::Plugin_ConnectedElements::triggerOwnerChanged(*opened.object(), 0);
  EXPECT_EQ(opened->findPlugin<BEPlugin_MovingLoad>()->getCalculatedLoads().size(), 10u) << "ten positions by default";
}

TEST_F(MovingLoadTest, TemplatesWithoutAPointLineOrAreaLoadGiveOnlyLabels) {
  addSystem();
  auto* point = new VLT_BEPoint(AcGePoint3d(0, 0, 0));
  useSystem(*point);
  auto volume = std::make_shared<vlt::elem::FreeVolumeLoad>();
  point->addPlugin(volume);
  volume->setVertices(GenericLoad::VertexList(1));
  // addPath() looks this plug-in up on the template and uses it unchecked.
  point->addPlugin(std::make_shared<BEPlugin_MovingLoadSource>());
  const AcDbObjectId path = addPath({{0, 0, 0}, {40, 0, 0}}, {add(point)});
  // The returned run is of no use here, since there are no point copies to list. What matters is
  // the state left in the plug-in, read below.
  calculate(path, [](BEPlugin_MovingLoad& m) { m.setSegmentCount(2); });
  auto opened = open<VLT_BECurve>(path);
  const auto* moving = opened->findPlugin<BEPlugin_MovingLoad>();
  EXPECT_TRUE(moving->getCalculatedLoads().empty());
  ASSERT_EQ(moving->getLabels().size(), 2u);
  // The positions are still worked out and labelled, but without a copy no load case number is
  // entered in the label's set.
  EXPECT_TRUE(moving->getLabels()[0].second.empty());
}

TEST_F(MovingLoadTest, TheConnectedIdsHoldTheTemplatesAndTheCurrentLayersOnly) {
  addSystem();
  // The editing application's layers: one per name, made on demand.
  vlt::CreateOrUpdateLayer::s_fn = [this](const std::wstring& name, const vlt::ColourRGBA&,
                                           vlt::CreateOrUpdateLayer::UpdateMode) {
    AcDbLayerTable* table = nullptr;
    AcDbObjectId id;
    if (db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return id;
    // An existing layer gives back its id, so asking twice for one name yields the same id. The
    // comparison of the two rounds below relies on that.
    if (table->getAt(name.c_str(), id) != Acad::eOk) {
      auto* layer = new AcDbLayerTableRecord();
      layer->setName(name.c_str());
      table->add(id, layer);
      // Once added, the record belongs to the drawing and must be closed, not deleted. Record and
      // table left open for write would make the next attempt to open them fail.
      layer->close();
    }
    table->close();
    return id;
  };
  const AcDbObjectId templ = addTemplate({0, 5, 0}, {1});
  const AcDbObjectId path = addPath({{0, 0, 0}, {40, 0, 0}}, {templ});
  std::set<AcDbObjectId> first;
  // The second round repeats the same calculation: the layer ids of the first must be replaced,
  // not added to, so the set stays at three ids.
  for (int round = 0; round < 2; ++round) {
    calculate(path, [](BEPlugin_MovingLoad& m) { m.setSegmentCount(2); });
    auto opened = open<VLT_BECurve>(path);
    const auto* moving = opened->findPlugin<BEPlugin_MovingLoad>();
    std::set<AcDbObjectId> ids(moving->begin(), moving->end());
    EXPECT_EQ(ids.size(), 3u) << "the template and the layers of load cases 2 and 3";
    EXPECT_TRUE(ids.count(templ));
    if (round == 0) first = ids;
    EXPECT_EQ(ids, first);
  }
  // Read back: the layer ids are no elements and leave before the new ones join.
  auto back = reopened();
  const AcDbObjectId pathThere = idIn(*back, path);
  {
    auto opened = open<VLT_BECurve>(pathThere, AcDb::kForWrite);
    auto* moving = opened->findPlugin<BEPlugin_MovingLoad>();
    // The ids were saved with the path, one template and two layers, while the copies were not and
    // have to be calculated again.
    EXPECT_EQ(moving->size(), 3u);
    EXPECT_TRUE(moving->getCalculatedLoads().empty());
    // A layer of no copy any more: only the template and the current layers stay.
    moving->setSegmentCount(1);
    // An empty function is accepted, so a caller that has no interest in the load case numbers
    // need not supply one. With one segment just load case 2 remains, leaving its layer and the
    // template.
    moving->calculateLoads(BEPlugin_MovingLoad::LoadCaseFn());
    EXPECT_EQ(moving->size(), 2u);
  }
  vlt::CreateOrUpdateLayer::s_fn = nullptr;
}

}  // namespace
}  // namespace vlt::be::test

namespace vlt::be::test {
namespace {

// The path's settings through every path of its element (records of the
// next version refused, copies, clones, the drawing read again).
TEST_F(PluginTest, MovingLoadSettingsGoThroughEveryPathOfTheirLine) {
  InstalledProtExts editor;
  vlt::kit::testing::PluginCase<BEPlugin_MovingLoad, VLT_BECurve> c;
  // None of the four settings has its default value, so a path through which one of them gets lost
  // shows up in expectEqual.
  c.make = [](AcDbDatabase&) {
    auto moving = std::make_shared<BEPlugin_MovingLoad>();
    moving->setGenerator(BEPlugin_MovingLoad::GEN_SEGMENT_LENGTH);
    moving->setSegmentCount(7);
    moving->setSegmentLength(0.5);
    moving->setLoadCaseDelta(100);
    return moving;
  };
  c.makeElement = [] {
    return new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
  };
  // The settings are compared and the calculated copies are not, because reading a record does not
  // calculate them.
  c.expectEqual = [](const BEPlugin_MovingLoad& want, const BEPlugin_MovingLoad& got) {
    EXPECT_EQ(got.getGenerator(), want.getGenerator());
    EXPECT_EQ(got.getSegmentCount(), want.getSegmentCount());
    EXPECT_EQ(got.getSegmentLength(), want.getSegmentLength());
    EXPECT_EQ(got.getLoadCaseDelta(), want.getLoadCaseDelta());
  };
  vlt::elem::testing::expectPluginRoundTrips(c);
}

}  // namespace
}  // namespace vlt::be::test
