// A drawing with a duct, a tendon and the network
// actions linking axis, duct and tendon in both formats, and the blocks a
// drawing keeps while the module's creators are not registered.
#include "fixture.h"

#include "db/dbents.h"
#include "entry/registrations.h"
#include "vltassoc/dependency.h"
#include "vltassoc/networkaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltprestress/actions/actions.h"
#include "vltprestress/tendon/plugin_duct.h"
#include "vltprestress/tendon/plugin_tendon.h"

#include <memory>
#include <string>
#include <vector>

namespace vlt::pt::test {
namespace {

using Tree = vlt::property_tree::ptree;
using vlt::host::testing::Format;

// Texts, ints and ids (by handle: a drawing read again has other id
// objects) equal, keys in the same order.
void expectSameTree(const Tree& want, const Tree& got, const std::string& path = "") {
  // A size mismatch must end this call, because the loop below advances got's iterator without
  // checking its end. The fatal assertion returns from the current level only, so sibling subtrees
  // are still compared.
  ASSERT_EQ(got.size(), want.size()) << path;
  const boost::any& w = want.data();
  const boost::any& g = got.data();
  // Equal types are needed before going on: the any_cast by value on g would throw if only w held
  // an id.
  ASSERT_EQ(w.type() == g.type(), true) << path;
  if (const auto* id = boost::any_cast<AcDbSoftPointerId>(&w)) {
    EXPECT_EQ(boost::any_cast<AcDbSoftPointerId>(g).handle(), id->handle()) << path;
  } else if (!w.empty()) {
    // Two empty values have passed the type check and need no further comparison, so only filled
    // ones reach is_equal.
    EXPECT_TRUE(vlt::property_tree::is_equal(w, g)) << path;
  }
  // Walking both trees in step makes key order count. The path grows by one key per level, so a
  // wrong force is reported under "/data/force".
  for (auto i = want.begin(), j = got.begin(); i != want.end(); ++i, ++j) {
    EXPECT_EQ(j->first, i->first) << path;
    expectSameTree(i->second, j->second, path + "/" + i->first);
  }
}

// Fixture with one small model. The three ids belong to the drawing that build() fills; for a
// reopened drawing they go through idIn first.
class RoundTrip : public PrestressTest {
 protected:
  // A read dependency makes the action one that leads away from id, as for_each_action_from finds
  // it; a write dependency makes it one that leads to id, as find_tagged_action_to finds it.
  static void reads(const vlt::assoc::ActionPtr& a, const AcDbObjectId& id) {
    a->add_read_dependency(vlt::assoc::arx::DependsOnModifedObject::create(a, boost::any(id)));
  }
  static void writes(const vlt::assoc::ActionPtr& a, const AcDbObjectId& id) {
    a->add_write_dependency(vlt::assoc::WriteDependency::create(a, boost::any(id)));
  }

  // An axis, a duct line following it and a tendon line following the
  // duct (kind "leri"), with the three actions of the network.
  void build() {
    // The axis comes first because the duct's tree stores its id.
    axis = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    auto duct = std::make_shared<Plugin_Duct>();
    duct->properties(AcDb::kForWrite).put("axis_id", boost::any(AcDbSoftPointerId(axis)));
    // boost::any keeps the exact type, and expectSameTree compares it. Together the two plug-ins
    // put an id, ints, strings and a double through the formats.
    duct->properties(AcDb::kForWrite).put("pt_type", boost::any(2));
    duct->properties(AcDb::kForWrite).put("data.course", boost::any(std::string("parabola")));
    ductLine = addLine({{0, 1, 0}, {10, 1, 0}}, duct);
    auto tendon = std::make_shared<Plugin_Tendon>();
    tendon->properties(AcDb::kForWrite).put("geom_ref_type", boost::any(1));
    tendon->properties(AcDb::kForWrite).put("data.tendon._sig.kind", boost::any(std::string("leri")));
    tendon->properties(AcDb::kForWrite).put("data.force", boost::any(1500.0));
    tendonLine = addLine({{0, 2, 0}, {5, 2.5, 0}, {10, 2, 0}}, tendon);
    // Declared before net, so net is destroyed first, while the manager it was given still exists.
    VLT_DOZTransactionManager tm(db, false);
    vlt::assoc::arx::AccessNetwork net(tm, AcDb::kForWrite);
    ASSERT_TRUE(net.valid());
    for (const AcDbObjectId& id : {axis, ductLine, tendonLine}) net.get_or_create_node(id);
    vlt::assoc::ActionPtr toAxis(Action_DuctRelativeToAxis::create());
    toAxis->m_tags = {"pt/erase_duct"};
    reads(toAxis, axis);
    writes(toAxis, ductLine);
    vlt::assoc::ActionPtr toDuct(Action_TendonRelativeToDuct::create());
    toDuct->m_tags = {"pt/erase_pt"};
    reads(toDuct, ductLine);
    writes(toDuct, tendonLine);
    // This action has no tag and writes nothing, so the duct line ends up with one action leading
    // to it and two leading away.
    vlt::assoc::ActionPtr clone(AssocAction_CloneDuct::create());
    reads(clone, ductLine);
    for (const auto& a : {toAxis, toDuct, clone}) net.action(a);
  }

  // Returns a copy of the plug-in's tree, which stays usable after the entity is closed and the
  // drawing is gone.
  Tree treeOf(AcDbDatabase& drawing, const AcDbObjectId& id, const std::string& pluginId) {
    auto e = open<AcDbEntity>(idIn(drawing, id));
    const auto* plugin = elementOf(e.object())->getFirstPlugin(pluginId);
    // ASSERT_NE cannot be used in a function that returns a value. A missing plug-in is therefore
    // recorded as a failure and answered with an empty tree instead of being dereferenced.
    EXPECT_NE(plugin, nullptr) << pluginId;
    return plugin != nullptr ? plugin->properties() : Tree();
  }

  AcDbObjectId axis, ductLine, tendonLine;
};

TEST_F(RoundTrip, LinesTheirTreesAndTheNetworkInBothFormats) {
  build();
  const Tree duct = treeOf(*db, ductLine, "pt.duct.1");
  const Tree tendon = treeOf(*db, tendonLine, "pt.tendon.1");
  for (Format format : {Format::kBinary, Format::kDxf}) {
    SCOPED_TRACE(vlt::host::testing::nameOf(format));
    auto back = reopened(format);
    expectSameTree(duct, treeOf(*back, ductLine, "pt.duct.1"));
    expectSameTree(tendon, treeOf(*back, tendonLine, "pt.tendon.1"));
    VLT_DOZTransactionManager tm(back.get(), false);
    vlt::assoc::arx::AccessNetwork net(tm, AcDb::kForRead);
    ASSERT_TRUE(net.valid());
    const auto toAxis = net.find_tagged_action_to(idIn(*back, ductLine), "pt/erase_duct");
    ASSERT_TRUE(toAxis);
    EXPECT_EQ(toAxis->isA(), "Action_DuctRelativeToAxis");
    const auto toDuct = net.find_tagged_action_to(idIn(*back, tendonLine), "pt/erase_pt");
    ASSERT_TRUE(toDuct);
    EXPECT_EQ(toDuct->isA(), "Action_TendonRelativeToDuct");
    std::vector<std::string> fromDuct;
    net.for_each_action_from(idIn(*back, ductLine), [&](vlt::assoc::ActionPtr a) {
      fromDuct.push_back(a->isA());
      return true;
    });
    // Sorting makes the check independent of the visiting order. toAxis must not appear in the
    // list, as it only writes the duct line.
    std::sort(fromDuct.begin(), fromDuct.end());
    EXPECT_EQ(fromDuct, (std::vector<std::string>{"Action_TendonRelativeToDuct", "AssocAction_CloneDuct"}));
    // The relations read back.
    auto t = open<AcDbEntity>(idIn(*back, tendonLine));
    EXPECT_EQ(elementOf(t.object())->findPlugin<Plugin_Tendon>()->ductId(net), idIn(*back, ductLine));
    auto d = open<AcDbEntity>(idIn(*back, ductLine));
    EXPECT_EQ(elementOf(d.object())->findPlugin<Plugin_Duct>()->axisId(net), idIn(*back, axis));
  }
}

TEST_F(RoundTrip, WithoutTheCreatorsTheBlocksAreKeptAndWrittenBackUnchanged) {
  build();
  const Tree tendon = treeOf(*db, tendonLine, "pt.tendon.1");
  for (Format format : {Format::kBinary, Format::kDxf}) {
    SCOPED_TRACE(vlt::host::testing::nameOf(format));
    // Each pass ends with the creators registered again, so they are removed here, before the
    // drawing is read. build() and treeOf above ran with them present.
    entry::unregisterPlugins();
    auto kept = reopened(format);
    // Filled per format, so blocks are compared only within one format. It is a copy of the bytes
    // and outlives the entity opened in the scope below.
    std::vector<std::uint8_t> keptBlock;
    {
      auto e = open<AcDbEntity>(idIn(*kept, tendonLine));
      const auto* element = elementOf(e.object());
      EXPECT_EQ(element->getFirstPlugin("pt.tendon.1"), nullptr);
      // Fatal, because the lines below index element 0.
      ASSERT_EQ(element->keptPlugins().size(), 1u);
      EXPECT_EQ(element->keptPlugins()[0].first, "pt.tendon.1");
      keptBlock = *element->keptPlugins()[0].second->m_data;
      // The kept block offers its tree even without a creator, and it must equal the one the
      // plug-in had.
      expectSameTree(tendon, element->keptPlugins()[0].second->propertyTree);
    }
    // Written again while still unknown: the same block.
    auto again = vlt::host::testing::reopened(*kept, format);
    {
      auto e = open<AcDbEntity>(idIn(*again, tendonLine));
      ASSERT_EQ(elementOf(e.object())->keptPlugins().size(), 1u);
      EXPECT_EQ(*elementOf(e.object())->keptPlugins()[0].second->m_data, keptBlock);
    }
    // Known again, the kept block becomes the plug-in with its tree.
    entry::registerPlugins();
    // The creators must be back before this read. Its source is again, so the tendon has passed
    // through two readings as an unknown block before it is compared with the original tree.
    auto known = vlt::host::testing::reopened(*again, format);
    expectSameTree(tendon, treeOf(*known, tendonLine, "pt.tendon.1"));
  }
}

}  // namespace
}  // namespace vlt::pt::test
