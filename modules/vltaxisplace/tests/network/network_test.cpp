// The placement dependency kinds and network actions: the two updates over
// a table of cached and current values, the creators, forwarding a cached
// point or transform to an endpoint, and the work plane recomputed, each
// with the dependency counts that matter.
#include "fixture.h"

#include "db/dbents.h"
#include "elementendpoints.h"
#include "vltassoc/arxevalcontext.h"
#include "vltaxisplace/dependencies.h"
#include "vltaxisplace/labels.h"
#include "vltaxisplace/networkactions.h"
#include "vltdocument/nodadb.h"

namespace vlt::test {
namespace {

using namespace vlt::assoc;
using namespace vlt::assoc::arx;
using P = Plugin_Axis_Placement;
using vlt::be::VLT_BEPoint;

// An evaluation context that is not an ArxEvalContext, so a dynamic_cast to that type gives null
// and the early exit of updates and actions can be tested.
struct OtherContext : EvalContext {};

// A point's endpoints with a recording transform endpoint "xf".
class RecordingEndpoints : public vlt::axis::sample::ElementEndpoints {
 public:
  // Takes the endpoints the base class builds and adds a transform handler to them. Its getter
  // answers identity and its setter appends to xforms, so a test can count what was sent. The
  // setter captures this, so the endpoints must not be used after the recorder is gone.
  std::shared_ptr<vlt::geom::EndpointInterface> getEndpointInterface(const AcDbEntity& entity) override {
    // Plays an extension that is present but has no endpoints to give, which is a different case
    // from an entity without the extension.
    if (none) return {};
    auto endpoints = ElementEndpoints::getEndpointInterface(entity);
    if (endpoints) {
      endpoints->addXformHandler(
          "xf", [] { return AcGeMatrix3d::kIdentity; }, [this](const AcGeMatrix3d& m) { xforms.push_back(m); });
    }
    return endpoints;
  }
  bool none = false;
  std::vector<AcGeMatrix3d> xforms;
};

class NetworkTest : public AxisTest {
 protected:
  // The extension hangs on the class descriptor, not on one entity, so it serves all points of the
  // test. The descriptor gets the address of a member, which is already constructed when this body
  // runs.
  NetworkTest() { VLT_BEPoint::desc()->addX(vlt::geom::VLT_EndpointInterface_Rx::desc(), &endpoints); }
  // The destructor body runs before the members are destroyed, so the descriptor lets go of the
  // recorder while it still exists and the next test can add its own.
  ~NetworkTest() override { VLT_BEPoint::desc()->delX(vlt::geom::VLT_EndpointInterface_Rx::desc()); }

  // Writes the property itself instead of calling setS, which would also ask the editor extension
  // for a new work plane and report when there is none.
  void setStation(const AcDbObjectId& id, double s) {
    auto point = open<VLT_BEPoint>(id, AcDb::kForWrite);
    point->findPlugin<P>()->properties(AcDb::kForWrite).get_child("s").data() = s;
  }
  // Each call gets a new transaction manager and context. What carries over from one update to the
  // next is therefore the "cached" property of the dependency and the state of the drawing.
  bool update(bool (*fn)(EvalContext&, Dependency&), Dependency& dep) {
    VLT_DOZTransactionManager tm(db);
    ArxEvalContext ctx(tm);
    return fn(ctx, dep);
  }
  // A point with an axis label, its target at the origin.
  AcDbObjectId addLabelled() {
    auto* point = new VLT_BEPoint(AcGePoint3d(10, 0, 0));
    point->setNodDatabaseId(addSystem(), vlt::adb::kStandardNodAdbName);
    point->addPlugin(std::make_shared<Plugin_Label_RefToAxis>());
    return vlt::host::testing::addEntity(*db, point);
  }
  // Opens the point anew, so the answer is what the action left in the drawing.
  AcGePoint3d targetOf(const AcDbObjectId& id) {
    return open<VLT_BEPoint>(id)->findPlugin<Plugin_Label_RefToAxis>()->getTargetPoint();
  }
  // Runs the body directly, without a network. The read dependencies are not updated first, so an
  // action works with the "cached" value a test has put there, or with none.
  void evaluate(Action& action) {
    VLT_DOZTransactionManager tm(db);
    ArxEvalContext ctx(tm);
    action.evaluateBody(ctx);
  }

  // The constructor registers this member's address and the destructor removes it; tests read the
  // recorded transforms from it and switch its answer off.
  RecordingEndpoints endpoints;
};

TEST_F(NetworkTest, TheStationUpdateComparesWithTheCachedValue) {
  const AcDbObjectId id = addPlacement(AcDbObjectId::kNull, "", 0.0);
  struct Case {
    // Empty stands for a dependency that has not been updated yet; its first update counts as a
    // change whatever the station is.
    std::optional<double> cached;
    double station;
    bool changed;
  };
  // The allowed difference grows with the station. A step of 0.002 is a change at 0.5 but not at
  // 200, where 0.0024 is the first listed step to count; at 1000 even 0.01 passes. Near zero it
  // does not shrink to nothing: from 0.0 a move to 0.001 is ignored and one to 0.01 is not.
  for (const Case& c : {Case{std::nullopt, 10.0, true}, Case{10.0, 10.001, false}, Case{1000.0, 1000.01, false},
                        Case{200.002, 200.0, false}, Case{200.0024, 200.0, true}, Case{0.5, 0.502, true},
                        Case{0.01, 0.0, true}, Case{0.0, 0.01, true}, Case{0.0, 0.001, false}}) {
    SCOPED_TRACE(c.station);
    setStation(id, c.station);
    // A new dependency for each case, so no value cached by the case before can decide the result.
    DependencyPtr dep = Placement_DependsOn_Axis::create({}, boost::any(id));
    EXPECT_EQ(dep->isA(), "Placement_DependsOn_Axis");
    if (c.cached) dep->properties().put_child("cached", PropertyTree(boost::any(*c.cached)));
    EXPECT_EQ(update(&Placement_DependsOn_Axis::update_impl, *dep), c.changed);
    const double cached = boost::any_cast<double>(dep->properties().get_child("cached").data());
    // When no change is answered the old value stays cached: with 10.0 cached and the station at
    // 10.001 it remains 10.0. Small steps are thus measured from the last reported station and add
    // up until they count.
    EXPECT_EQ(cached, c.changed ? c.station : *c.cached);
  }
}

TEST_F(NetworkTest, UpdatesOfWhatIsNoPlacementAnswerFalse) {
  const AcDbObjectId line = vlt::host::testing::addEntity(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId bare = vlt::host::testing::addEntity(*db, new VLT_BEPoint(AcGePoint3d(1, 0, 0)));
  // The nodes are an entity of another class, a point without a placement, a null id and a value
  // that is no object id at all.
  for (const boost::any& node : {boost::any(line), boost::any(bare), boost::any(AcDbObjectId::kNull), boost::any(3)}) {
    DependencyPtr s = Placement_DependsOn_Axis::create({}, node);
    EXPECT_FALSE(update(&Placement_DependsOn_Axis::update_impl, *s));
    DependencyPtr x = DependsOn_PlacementXform::create({}, node);
    EXPECT_FALSE(update(&DependsOn_PlacementXform::update_impl, *x));
    // A failed update must leave no cached value, or a later one would compare with something that
    // was never read.
    EXPECT_FALSE(x->properties().get_child_optional("cached"));
  }
  // The integer is the one node that is no object id, so each of the two updates reports it once,
  // 2 in all. The three ids make six calls but 4 "plc" reports, so not every false answer comes
  // with this one.
  EXPECT_EQ(asserts.count("plc"), 4u);
  EXPECT_EQ(asserts.count("node holds an object id"), 2u);
  // Outside the drawing's context: reported, false, and the update stops.
  const AcDbObjectId id = addPlacement(AcDbObjectId::kNull, "", 1.0);
  DependencyPtr dep = Placement_DependsOn_Axis::create({}, boost::any(id));
  // The node is a valid placement here, so the context alone is the reason for the false answer.
  OtherContext other;
  EXPECT_FALSE(Placement_DependsOn_Axis::update_impl(other, *dep));
  EXPECT_FALSE(DependsOn_PlacementXform::update_impl(other, *dep));
  // The key is the text of the checked expression, so rewording that check in the sources changes
  // what has to be counted here.
  EXPECT_EQ(asserts.count("dynamic_cast<ArxEvalContext*>(&ctx) != 0"), 2u);
}

TEST_F(NetworkTest, TheWorkPlaneUpdateFiresOnceAChange) {
  const AcDbObjectId id = addPlacement(AcDbObjectId::kNull, "", 1.0);
  DependencyPtr dep = DependsOn_PlacementXform::create({}, boost::any(id));
  // True because nothing is cached yet; the call also stores the matrix, which is why the next two
  // calls with the same plane answer false.
  EXPECT_TRUE(update(&DependsOn_PlacementXform::update_impl, *dep));
  EXPECT_FALSE(update(&DependsOn_PlacementXform::update_impl, *dep));
  EXPECT_FALSE(update(&DependsOn_PlacementXform::update_impl, *dep));
  // A shift of 1e-6 is far below the 0.001 the station update lets pass, yet it must count: work
  // planes are not compared with the station's tolerance.
  const AcGeMatrix3d moved = AcGeMatrix3d::translation(AcGeVector3d(0, 1e-6, 0));
  open<VLT_BEPoint>(id, AcDb::kForWrite)->findPlugin<P>()->properties(AcDb::kForWrite).put_child(
      "xform", PropertyTree(boost::any(moved)));
  EXPECT_TRUE(update(&DependsOn_PlacementXform::update_impl, *dep));
  EXPECT_FALSE(update(&DependsOn_PlacementXform::update_impl, *dep));
  // After a change the cached matrix is the new plane, ready to be forwarded by an action.
  EXPECT_TRUE(boost::any_cast<AcGeMatrix3d>(dep->properties().get_child("cached").data()) == moved);
  // The point kinds have identifiers and creators only.
  DependencyPtr at = DependsOn_PointOnAxisAtS::create(12.5, {}, boost::any(id));
  EXPECT_EQ(at->isA(), "DependsOn_PointOnAxisAtS");
  // The station passed to the creator is kept under "s" as a double, apart from "cached", which
  // belongs to the updates.
  EXPECT_EQ(boost::any_cast<double>(at->properties().get_child("s").data()), 12.5);
  EXPECT_EQ(DependsOn_PointOnAxisAtPlc::create({}, boost::any(id))->isA(), "DependsOn_PointOnAxisAtPlc");
  EXPECT_EQ(DependsOn_PointOnAxisAtPlcAtCs::create({}, boost::any(id))->isA(), "DependsOn_PointOnAxisAtPlcAtCs");
}

TEST_F(NetworkTest, ForwardPointSendsTheCachedPointOrTransformToTheNamedEndpoints) {
  const AcDbObjectId target = addLabelled();
  const AcDbObjectId source = addPlacement(AcDbObjectId::kNull, "", 1.0);
  const AcGeMatrix3d plane = AcGeMatrix3d::translation(AcGeVector3d(3, 4, 0));
  // A null name means the action is not given that endpoint at all; target and xforms say where
  // the label's target ends up and how many transforms the recorder receives.
  struct Case {
    const char* name;
    const char* endpointId;
    const char* xformId;
    boost::any cached;
    AcGePoint3d target;
    std::size_t xforms;
  };
  // Each case starts with the target here, so origin as the expected value means that the point
  // endpoint was not written.
  const AcGePoint3d origin = AcGePoint3d::kOrigin;
  // The type of the cached value decides. A point goes to the point endpoint alone, even when a
  // transform endpoint is named. A transform goes to the transform endpoint whole and to the point
  // endpoint as its origin: the plane shifted by (3, 4, 0) sets the target to (3, 4, 0).
  const std::vector<Case> cases{
      {"no names", nullptr, nullptr, boost::any(AcGePoint3d(1, 1, 0)), origin, 0},
      {"both names, a point", "label.target_point", "xf", boost::any(AcGePoint3d(1, 1, 0)), AcGePoint3d(1, 1, 0), 0},
      {"a transform name, a point", nullptr, "xf", boost::any(AcGePoint3d(2, 2, 0)), origin, 0},
      {"a transform name, a transform", nullptr, "xf", boost::any(plane), origin, 1},
      {"both names, a transform", "label.target_point", "xf", boost::any(plane), AcGePoint3d(3, 4, 0), 1},
      {"nothing cached", "label.target_point", "xf", boost::any(), origin, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one labelled point, so both the target and the recorder are reset or the
    // case before would show through.
    open<VLT_BEPoint>(target, AcDb::kForWrite)->findPlugin<Plugin_Label_RefToAxis>()->setTargetPoint(origin);
    endpoints.xforms.clear();
    auto action = std::shared_ptr<Action_ForwardPoint>(Action_ForwardPoint::create());
    if (c.endpointId != nullptr) action->setEndpointId(c.endpointId);
    if (c.xformId != nullptr) action->setXformId(c.xformId);
    // The dependency kind is that of a work plane in all cases, although some cache a point; the
    // action goes by the type of the cached value, not by the kind.
    DependencyPtr read = action->add_read_dependency(DependsOn_PlacementXform::create(action, boost::any(source)));
    // With an empty value the "cached" key is left out altogether, as in a dependency that has not
    // been updated.
    if (!c.cached.empty()) read->properties().put_child("cached", PropertyTree(c.cached));
    action->add_write_dependency(WriteDependency::create(action, boost::any(target)));
    evaluate(*action);
    EXPECT_EQ(targetOf(target), c.target);
    // Fatal on a mismatch, because the first recorded transform is read by index just below.
    ASSERT_EQ(endpoints.xforms.size(), c.xforms);
    if (c.xforms == 1) {
      EXPECT_TRUE(endpoints.xforms[0] == plane);
    }
  }
}

TEST_F(NetworkTest, ForwardPointTakesTheFirstOfSeveralDependenciesAndReportsWhatItCannotReach) {
  const AcDbObjectId target = addLabelled();
  const AcDbObjectId second = addLabelled();
  const AcDbObjectId source = addPlacement(AcDbObjectId::kNull, "", 1.0);
  auto action = std::shared_ptr<Action_ForwardPoint>(Action_ForwardPoint::create());
  action->setEndpointId("label.target_point");
  // Two read dependencies with different points, 5 and 6 along x, show which one is used: the
  // first target must end at (5, 0, 0).
  for (double x : {5.0, 6.0}) {
    DependencyPtr read = action->add_read_dependency(DependsOn_PlacementXform::create(action, boost::any(source)));
    read->properties().put_child("cached", PropertyTree(boost::any(AcGePoint3d(x, 0, 0))));
  }
  action->add_write_dependency(WriteDependency::create(action, boost::any(target)));
  action->add_write_dependency(WriteDependency::create(action, boost::any(second)));
  evaluate(*action);
  EXPECT_EQ(targetOf(target), AcGePoint3d(5, 0, 0));
  // The second write dependency is reported but not served, so its label keeps its old target.
  EXPECT_EQ(targetOf(second), AcGePoint3d::kOrigin);
  EXPECT_EQ(asserts.count("read_dependencies.size() == 1"), 1u);
  EXPECT_EQ(asserts.count("write_dependencies.size() == 1"), 1u);
  // A line has no endpoints: nothing, silently; a point whose extension
  // answers none: reported; an erased target: reported.
  const AcDbObjectId line = vlt::host::testing::addEntity(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  // The line gets none because the extension sits on the point class; the labelled point gets none
  // because the recorder is told to refuse.
  for (const AcDbObjectId& to : {line, target}) {
    auto one = std::shared_ptr<Action_ForwardPoint>(Action_ForwardPoint::create());
    one->setEndpointId("label.target_point");
    one->add_read_dependency(DependsOn_PlacementXform::create(one, boost::any(source)))
        ->properties()
        .put_child("cached", PropertyTree(boost::any(AcGePoint3d(7, 0, 0))));
    one->add_write_dependency(WriteDependency::create(one, boost::any(to)));
    asserts.clear();
    // Set again in each pass, so the refusal applies to the point and not to the line.
    endpoints.none = to == target;
    evaluate(*one);
    // One report for the refusing extension and none for the line, so a target that does not
    // support endpoints is no error.
    EXPECT_EQ(asserts.count("endpoints"), to == target ? 1u : 0u);
    EXPECT_TRUE(asserts.count("elem") == 0u);
  }
  // Answering again, so that the report below can only stem from the target that no longer opens.
  endpoints.none = false;
  auto erased = std::shared_ptr<Action_ForwardPoint>(Action_ForwardPoint::create());
  erased->setEndpointId("label.target_point");
  erased->add_read_dependency(DependsOn_PlacementXform::create(erased, boost::any(source)))
      ->properties()
      .put_child("cached", PropertyTree(boost::any(AcGePoint3d(7, 0, 0))));
  erased->add_write_dependency(WriteDependency::create(erased, boost::any(second)));
  // Erased after the dependency was made, so the action holds an id that was valid when it was
  // added. The check is fatal since a live target would make the rest pointless.
  ASSERT_EQ(open<VLT_BEPoint>(second, AcDb::kForWrite)->erase(), Acad::eOk);
  evaluate(*erased);
  EXPECT_EQ(asserts.count("elem"), 1u);
}

TEST_F(NetworkTest, UpdatePlacementXformRecomputesTheFirstPlacementItWrites) {
  InstalledAxisPE editor;
  // The extension answers this fixed plane and counts the requests in workPlanes, so a recomputed
  // placement can be told by its position (8, 0, 0).
  editor.pe.workPlane = AcGeMatrix3d::translation(AcGeVector3d(8, 0, 0));
  const AcDbObjectId axis = addPrimaryAxis("A1");
  const AcDbObjectId first = addPlacement(axis, "P1", 1.0);
  const AcDbObjectId second = addPlacement(axis, "P2", 2.0);
  auto action = std::shared_ptr<Action_UpdatePlacementXform>(Action_UpdatePlacementXform::create());
  action->add_write_dependency(WriteDependency::create(action, boost::any(first)));
  evaluate(*action);
  // Zero also shows that adding the placements asked for no plane, so later counts come from the
  // action alone.
  EXPECT_EQ(editor.pe.workPlanes, 0) << "no read dependency: nothing";
  action->add_read_dependency(Placement_DependsOn_Axis::create(action, boost::any(first)));
  // Added after the first placement, with another station, to show that one evaluation does not go
  // through all write dependencies.
  action->add_write_dependency(WriteDependency::create(action, boost::any(second)));
  evaluate(*action);
  // (The report of the second write dependency is at debug level, muted here.)
  EXPECT_EQ(editor.pe.workPlanes, 1);
  // The point itself has moved to the origin of the new plane, while the second placement below
  // stays where it was added.
  EXPECT_EQ(open<VLT_BEPoint>(first)->getPosition(), AcGePoint3d(8, 0, 0));
  EXPECT_EQ(open<VLT_BEPoint>(second)->getPosition(), AcGePoint3d::kOrigin);
  // Outside the drawing's context it stops after the report.
  OtherContext other;
  action->evaluateBody(other);
  // The action now has both kinds of dependency, so the unchanged count is due to the context and
  // not to something it lacks.
  EXPECT_EQ(editor.pe.workPlanes, 1);
  EXPECT_EQ(asserts.count("dynamic_cast<ArxEvalContext*>(&ctx) != 0"), 1u);
  // A target without a placement: nothing, silently.
  auto bare = std::shared_ptr<Action_UpdatePlacementXform>(Action_UpdatePlacementXform::create());
  bare->add_read_dependency(Placement_DependsOn_Axis::create(bare, boost::any(first)));
  bare->add_write_dependency(
      WriteDependency::create(bare, boost::any(vlt::host::testing::addEntity(*db, new VLT_BEPoint(AcGePoint3d(1, 0, 0))))));
  // Drops the context report from above, so that the empty list below speaks for this evaluation
  // alone.
  asserts.clear();
  evaluate(*bare);
  EXPECT_TRUE(asserts.empty());
  EXPECT_EQ(editor.pe.workPlanes, 1);
  // The type name only has no evaluation of its own.
  auto extract = std::shared_ptr<Action_ExtractSubCurveFromAxis>(Action_ExtractSubCurveFromAxis::create());
  EXPECT_EQ(extract->isA(), "Action_ExtractSubCurveFromAxis");
}

}  // namespace
}  // namespace vlt::test
