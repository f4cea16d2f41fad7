// A drawing with an axis and what binds to it, through the binary format
// and DXF: placements named through their general plug-in, an axis label
// and a graph member, the global graph with each link action and the
// network with both placement actions and both dependency kinds. A point
// whose placement block is newer is refused and kept as a proxy.
#include "fixture.h"

#include "db/dbents.h"
#include "vltassoc/globalgraphs.h"
#include "vltassoc/networkaccess.h"
#include "vltaxisplace/dependencies.h"
#include "vltaxisplace/graphmember.h"
#include "vltaxisplace/labels.h"
#include "vltaxisplace/linkactions.h"
#include "vltaxisplace/networkactions.h"
#include "vltdocument/nodadb.h"
#include "vltdocument/plugin_general.h"
#include "vltdocument/pluginregistry.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "entry/registrations.h"

#include <map>

namespace vlt::test {
namespace {

using namespace vlt::assoc;
using namespace vlt::assoc::arx;
using vlt::be::VLT_BEPoint;
using vlt::host::testing::Format;

// Builds in the fixture's drawing; each round trip then reads a second drawing in which the
// objects have other ids, so an id from here must pass through idIn before it is used there.
class AxisDrawingTest : public AxisTest {
 protected:
  struct Made {
    AcDbObjectId axis, p1, p2, label;
  };
  // The order counts. Graph, network and label store ids, so the axis, both placements and the
  // labelled point must be in the drawing before anything links them, and the graph must exist
  // before the point's graph member can refer to it.
  Made make() {
    Made m;
    m.axis = addPrimaryAxis("A1");
    m.p1 = addPlacement(m.axis, "P1", 10.0, L"Pier 1");
    m.p2 = addPlacement(m.axis, "P2", 20.0, L"Pier 2");
    auto* point = new VLT_BEPoint(AcGePoint3d(10, 5, 0));
    point->setNodDatabaseId(addSystem(), vlt::adb::kStandardNodAdbName);
    auto label = std::make_shared<Plugin_Label_RefToAxis>();
    label->setLabel(1, L"P1", AcGeVector3d(0, 1, 0));
    // The target lies on the axis at station 10, where P1 is, while the point itself stands 5
    // beside it. A reader that mixed up the two positions would show in the comparison.
    label->setTargetPoint(AcGePoint3d(10, 0, 0));
    point->addPlugin(label);
    // Added empty; its link to the graph follows further down, once the graph has an id.
    auto member = std::make_shared<Plugin_AssocGraphMember>();
    point->addPlugin(member);
    m.label = vlt::host::testing::addEntity(*db, point);
    {
      VLT_DOZTransactionManager tm(db);
      // This opening with true comes before the lookups that pass false, which count on finding
      // the graph.
      AssocGraph* graph = openGlobalAssocGraph(db, kGlobalAssocGraph, AcDb::kForWrite, true);
      EXPECT_NE(graph, nullptr);
      auto axisData = std::make_shared<AssocAction_AxisData>();
      // The move by 10 along x agrees with P1's station 10.0, so the stored values fit together.
      axisData->setData(10.0, m.p1, AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
      // Within this block the name means the action and hides the entity of the same name, which
      // is already in the drawing.
      auto point = std::make_shared<AssocAction_RefToAxis_Point>();
      point->setTargetEndpoint("label.target_point");
      point->setSourceCrossSectionPoint(std::string("S1"));
      auto xform = std::make_shared<AssocAction_RefToAxis_BaseXform>();
      xform->setS(20.0);
      auto curve = std::make_shared<AssocAction_Curve_RefToAxis>();
      // The start is given by a placement and the end by a station, so one action carries both
      // ways of naming an end.
      curve->setStartPlacement(m.p1);
      curve->setEndS(20.0);
      curve->setTargetSubEntityId(2);
      // The link runs from the axis to the label, which is why the test later finds it among the
      // label's incoming links. fillGraph lets the graph read a record, so the four actions have
      // been filed once before the drawing is saved.
      fillGraph(db, *graph, m.axis, m.label, {axisData, point, xform, curve});
    }
    open<VLT_BEPoint>(m.label, AcDb::kForWrite)
        ->findPlugin<Plugin_AssocGraphMember>()
        ->linkAssocGraph(getGlobalAssocGraphObjectId(db, kGlobalAssocGraph, AcDb::kForRead, false));
    VLT_DOZTransactionManager tm(db);
    // Declared after the transaction manager it works through, so it is destroyed first when
    // make() returns.
    AccessNetwork access(tm, AcDb::kForWrite);
    EXPECT_TRUE(access.valid());
    auto forward = std::shared_ptr<Action_ForwardPoint>(Action_ForwardPoint::create());
    forward->setEndpointId("label.target_point");
    DependencyPtr xf = DependsOn_PlacementXform::create(forward, access.get_or_create_node(m.p1));
    // The value is stored by hand to have something known to compare. boost::any_cast asks for the
    // exact type, so the matrix must go in as an AcGeMatrix3d.
    xf->properties().put_child("cached", PropertyTree(boost::any(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)))));
    forward->add_read_dependency(xf);
    // Reads P1 and writes the label: the search for actions from P1 finds this one through its
    // read dependency.
    forward->add_write_dependency(WriteDependency::create(forward, access.get_or_create_node(m.label)));
    access.action(forward);
    auto update = std::shared_ptr<Action_UpdatePlacementXform>(Action_UpdatePlacementXform::create());
    // Here the node read is P1's own, as is the node written below, so this action also starts
    // from P1.
    DependencyPtr station = Placement_DependsOn_Axis::create(update, access.get_or_create_node(m.p1));
    // The literal must be a double: an int 10 would make the any_cast<double> of the test throw.
    station->properties().put_child("cached", PropertyTree(boost::any(10.0)));
    update->add_read_dependency(station);
    update->add_write_dependency(WriteDependency::create(update, access.get_or_create_node(m.p1)));
    access.action(update);
    return m;
  }
};

TEST_F(AxisDrawingTest, EverythingBoundToTheAxisComesBackInBothFormats) {
  const Made m = make();
  // One drawing serves both formats, so a difference between the passes comes from the format and
  // not from the setup.
  for (const Format format : {Format::kBinary, Format::kDxf}) {
    SCOPED_TRACE(format == Format::kBinary ? "binary" : "DXF");
    auto back = reopened(format);
    const AcDbObjectId axis = idIn(*back, m.axis), p1 = idIn(*back, m.p1), label = idIn(*back, m.label);
    {
      auto a = open<VLT_TRASAL_Axis>(axis);
      EXPECT_EQ(a->getPlacementCount(), 2u);
      EXPECT_EQ(a->getPlacementByUID("P1"), p1);
      EXPECT_EQ(a->getPlacementByName("Pier 1"), p1);
      // P2 was entered at station 20; P1, at 10, is far outside the tolerance.
      EXPECT_EQ(a->getPlacementAtS(20.0), idIn(*back, m.p2));
      EXPECT_EQ(a->getPlacementNames(), (std::set<std::string>{"Pier 1", "Pier 2"}));
    }
    {
      auto point = open<VLT_BEPoint>(label);
      const auto* l = point->findPlugin<Plugin_Label_RefToAxis>();
      // A failed ASSERT leaves the whole test, so a failure in the binary pass means that DXF is
      // not tried.
      ASSERT_NE(l, nullptr);
      EXPECT_EQ(l->label(1)->text, L"P1");
      EXPECT_EQ(l->getTargetPoint(), AcGePoint3d(10, 0, 0));
      const auto* member = point->findPlugin<Plugin_AssocGraphMember>();
      ASSERT_NE(member, nullptr);
      // The expected id is looked up in the reopened drawing, because the stored link has to lead
      // to that drawing's graph and not to the first one's.
      EXPECT_EQ(member->linkedGraphs(),
                std::set<AcDbObjectId>{getGlobalAssocGraphObjectId(back.get(), kGlobalAssocGraph, AcDb::kForRead, false)});
      EXPECT_EQ(open<VLT_BEPoint>(p1)->findPlugin<Plugin_Axis_Placement>()->getAxis(), axis);
    }
    {
      VLT_DOZTransactionManager tm(back.get());
      const AssocGraph* graph = openGlobalAssocGraph(back.get(), kGlobalAssocGraph, AcDb::kForRead, false);
      ASSERT_NE(graph, nullptr);
      // Keyed by type name, two actions of one type would fall together, so a size of 4 shows four
      // different types and not just four actions.
      std::map<std::string, std::shared_ptr<AssocAction>> links;
      graph->visit_incoming_direct_links(label, [&](const AcDbObjectId& from, const AcDbObjectId&,
                                                    const AssocGraph::edge_data& data) {
        EXPECT_EQ(from, axis);
        for (const auto& a : data.actions()) links[a->isA()] = a;
      });
      ASSERT_EQ(links.size(), 4u);
      // The graph's type names end in _1, while the network's actions further down go by the bare
      // class name.
      EXPECT_EQ(std::dynamic_pointer_cast<AssocAction_AxisData>(links["AxisData_1"])->getPlacement(), p1);
      const auto point = std::dynamic_pointer_cast<AssocAction_RefToAxis_Point>(links["RefToAxis_Point_1"]);
      EXPECT_EQ(point->targetEndpoint(), "label.target_point");
      EXPECT_EQ(point->sourceCrossSectionPoint(), std::string("S1"));
      // make() sets no priority; the 6 comes from the action itself.
      EXPECT_EQ(point->getPriority(), 6);
      EXPECT_EQ(std::dynamic_pointer_cast<AssocAction_RefToAxis_BaseXform>(links["RefToAxis_BaseXform_1"])->getS(), 20.0);
      const auto curve = std::dynamic_pointer_cast<AssocAction_Curve_RefToAxis>(links["Curve_RefToAxis_1"]);
      EXPECT_EQ(curve->startData().getPlacement(), p1);
      EXPECT_EQ(curve->targetSubEntityId(), 2);
    }
    VLT_DOZTransactionManager tm(back.get());
    AccessNetwork access(tm, AcDb::kForRead);
    ASSERT_TRUE(access.valid());
    std::map<std::string, ActionPtr> actions;
    access.for_each_action_from(p1, [&](ActionPtr a) {
      actions[a->isA()] = a;
      // Two actions are expected, so the walk has to go on after the first.
      return true;
    });
    ASSERT_EQ(actions.size(), 2u);
    const ActionPtr forward = actions["Action_ForwardPoint"];
    // operator[] enters an empty pointer for a name that was not found; this stops the test before
    // it is used.
    ASSERT_TRUE(forward);
    EXPECT_EQ(boost::any_cast<std::string>(forward->properties().get_child("endpointId").data()), "label.target_point");
    EXPECT_EQ(forward->m_readDependencies.front()->isA(), "DependsOn_PlacementXform");
    EXPECT_TRUE(boost::any_cast<AcGeMatrix3d>(forward->m_readDependencies.front()->properties().get_child("cached").data()) ==
                AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
    const ActionPtr update = actions["Action_UpdatePlacementXform"];
    ASSERT_TRUE(update);
    EXPECT_EQ(update->m_readDependencies.front()->isA(), "Placement_DependsOn_Axis");
    EXPECT_EQ(boost::any_cast<double>(update->m_readDependencies.front()->properties().get_child("cached").data()), 10.0);
    // The dependency holds its target as a boost::any with an object id inside, and that id too
    // must have become the reopened drawing's P1.
    EXPECT_EQ(boost::any_cast<AcDbObjectId>(update->m_writeDependencies.front()->m_dependentOn), p1);
  }
}

// With the module's registrations gone (as after an unload) a drawing
// keeps the blocks of its plug-ins as the framework's proxy plug-ins, and
// writes them back unchanged for a later read with the module.
TEST_F(AxisDrawingTest, WithoutTheModuleItsPluginsStayProxyPlugins) {
  const Made m = make();
  // Taken out after make(), which needs the real classes, and before the drawing is written and
  // read, so that the reader knows none of the module's plug-ins.
  vlt::axis::entry::unregisterAll();
  auto back = reopened();
  // Put back at once, for the second reading below and for the tests that run later in the same
  // process.
  vlt::axis::entry::registerAll();
  std::vector<std::string> kept;
  {
    auto point = open<VLT_BEPoint>(idIn(*back, m.label));
    // Registering again does not turn the blocks already read into plug-ins; they stay proxies in
    // this drawing.
    EXPECT_EQ(point->findPlugin<Plugin_Label_RefToAxis>(), nullptr);
    for (const auto& [id, proxy] : point->keptPlugins()) kept.push_back(id);
  }
  // This is the order in which make() added them, not the alphabetical one.
  EXPECT_EQ(kept, (std::vector<std::string>{"vlt.label_reftoaxis.1", "vlt.assoc_graph_member.1"}));
  EXPECT_TRUE(vlt::elem::ElementPluginRegistry::isRegistered("vlt.axis_placement.1"));
  // Written from the drawing that holds only proxies. The target point can come back as (10, 0, 0)
  // only if the proxy kept the label's block whole.
  auto again = vlt::host::testing::reopened(*back, Format::kBinary);
  auto point = open<VLT_BEPoint>(idIn(*again, m.label));
  const auto* label = point->findPlugin<Plugin_Label_RefToAxis>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getTargetPoint(), AcGePoint3d(10, 0, 0));
}

// A placement block of the next version: the point is refused and kept.
TEST_F(AxisDrawingTest, APointWithANewerPlacementBlockStaysAProxy) {
  struct Newer final : Plugin_Axis_Placement {
    bool onSave(vlt::serialization::IOutArchive& archive) const override {
      // Only the version number differs; the items are those of the present layout. The refusal
      // therefore rests on the version alone and not on content that cannot be read.
      record().save(*this, *vlt::serialization::itemsOf(archive), kVersion + 1);
      // Saving has to succeed, so that it is the reading that fails.
      return true;
    }
  };
  auto* point = new VLT_BEPoint(AcGePoint3d(1, 2, 3));
  point->addPlugin(std::make_shared<Newer>());
  vlt::kit::testing::expectNewerRecordStaysAProxy(point, [](AcDbObject& object, AcDbDwgFiler& filer) {
    EXPECT_EQ(object.dwgOutFields(&filer), Acad::eOk);
  });
}

}  // namespace
}  // namespace vlt::test
