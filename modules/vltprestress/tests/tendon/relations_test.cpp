// The relations the network records, as the prestressing editor
// application builds them: a duct's axis ("axis_id", else the action tagged
// "pt/erase_duct" writing the duct), a tendon's duct (the action tagged
// "pt/erase_pt" writing the tendon) and a duct's tendons (the
// Action_TendonRelativeToDuct actions reading it).
#include "fixture.h"

#include "db/dbents.h"
#include "vltassoc/dependency.h"
#include "vltassoc/networkaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltprestress/actions/actions.h"
#include "vltprestress/tendon/plugin_duct.h"
#include "vltprestress/tendon/plugin_tendon.h"

#include <memory>
#include <set>

namespace vlt::pt::test {
namespace {

using vlt::assoc::ActionPtr;
using vlt::assoc::arx::AccessNetwork;

// An action of another type.
class OtherAction : public vlt::assoc::Action {
 public:
  // The name is a static local because isA returns a reference, which has to stay valid after the
  // call. An action of this type can be wired just like a tendon's, so only its name sets it
  // apart.
  const std::string& isA() const override {
    static const std::string name = "Action_Other";
    return name;
  }
};

class Relations : public PrestressTest {
 protected:
  // The dependency is created with the action it belongs to and then added to that same action, so
  // the action must already be held by a shared pointer.
  static void reads(const ActionPtr& a, const AcDbObjectId& id) {
    a->add_read_dependency(vlt::assoc::arx::DependsOnModifedObject::create(a, boost::any(id)));
  }
  static void writes(const ActionPtr& a, const AcDbObjectId& id) {
    a->add_write_dependency(vlt::assoc::WriteDependency::create(a, boost::any(id)));
  }
  // A tagged action from `from` (none: no input) to `to`, added to the
  // drawing's network.
  static ActionPtr link(AccessNetwork& net, ActionPtr a, const std::string& tag, const AcDbObjectId& from,
                        std::initializer_list<AcDbObjectId> to) {
    // An empty tag means no tag at all; m_tags stays empty instead of holding an empty string.
    if (!tag.empty()) a->m_tags = {tag};
    if (!from.isNull()) {
      net.get_or_create_node(from);
      reads(a, from);
    }
    for (const AcDbObjectId& id : to) {
      net.get_or_create_node(id);
      writes(a, id);
    }
    // The action enters the network with its dependencies complete and the cache is rebuilt after
    // that, so that the queries that follow see the new link. Keep this order when extending the
    // helper.
    net.action(a);
    net.rebuildCache();
    return a;
  }

  AcDbObjectId addAxis(double y) { return add(new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(10, y, 0))); }

  // Opens the entity and hands out its plug-in through the reference parameter. The plug-in
  // belongs to the opened entity, so callers have to keep the returned handle for as long as they
  // use the pointer, even where they never touch the handle itself.
  template <class P>
  vlt::kit::testing::Opened<AcDbEntity> openWith(const AcDbObjectId& id, P*& plugin, AcDb::OpenMode mode = AcDb::kForRead) {
    auto entity = open<AcDbEntity>(id, mode);
    plugin = elementOf(entity.object())->findPlugin<P>();
    EXPECT_NE(plugin, nullptr);
    return entity;
  }
};

TEST_F(Relations, TheDuctsAxis) {
  const AcDbObjectId axis = addAxis(0), other = addAxis(5);
  const AcDbObjectId ductLine = addLine({{0, 1, 0}, {10, 1, 0}}, Plugin_Duct::createPlugin());
  {
    // No network: nothing to ask.
    VLT_DOZTransactionManager tm(db, false);
    AccessNetwork none(tm, AcDb::kForRead);
    // Opened for read, a drawing without a network gives an access that is not valid, and the duct
    // must answer null for it rather than fail.
    ASSERT_FALSE(none.valid());
    Plugin_Duct* duct = nullptr;
    auto e = openWith(ductLine, duct);
    EXPECT_TRUE(duct->axisId(none).isNull());
  }
  VLT_DOZTransactionManager tm(db, false);
  // Opened for write, the access is valid in the same drawing that had no network a moment ago.
  AccessNetwork net(tm, AcDb::kForWrite);
  ASSERT_TRUE(net.valid());
  link(net, ActionPtr(Action_DuctRelativeToAxis::create()), "pt/erase_duct", axis, {ductLine});
  {
    Plugin_Duct* duct = nullptr;
    auto e = openWith(ductLine, duct);
    EXPECT_EQ(duct->axisId(net), axis);
  }
  {
    // "axis_id" wins over the network, a null one too.
    Plugin_Duct* duct = nullptr;
    // The block before has ended and released its read open, so the line can now be opened for
    // write.
    auto e = openWith(ductLine, duct, AcDb::kForWrite);
    duct->properties(AcDb::kForWrite).put("axis_id", boost::any(AcDbSoftPointerId(other)));
    EXPECT_EQ(duct->axisId(net), other);
    duct->properties(AcDb::kForWrite).put("axis_id", boost::any(AcDbSoftPointerId()));
    // A stored null is an answer of its own: the network still links the duct to axis, yet that
    // link is not used as a fallback. Only a missing "axis_id" leads to the network.
    EXPECT_TRUE(duct->axisId(net).isNull());
    // The cast needs the exact type that was stored. An AcDbObjectId holding the same object is a
    // different type from AcDbSoftPointerId, so it throws.
    duct->properties(AcDb::kForWrite).put("axis_id", boost::any(AcDbObjectId(other)));
    EXPECT_THROW(duct->axisId(net), boost::bad_any_cast) << "a hard id is no soft pointer";
  }
  // A tagged action without input names no axis.
  const AcDbObjectId lonely = addLine({{0, 2, 0}, {10, 2, 0}}, Plugin_Duct::createPlugin());
  // The null source makes link skip the read dependency, so the tagged action is found but has
  // nothing to name as the axis. That gives null without a report.
  link(net, ActionPtr(Action_DuctRelativeToAxis::create()), "pt/erase_duct", AcDbObjectId(), {lonely});
  Plugin_Duct* duct = nullptr;
  auto e = openWith(lonely, duct);
  EXPECT_TRUE(duct->axisId(net).isNull());
  EXPECT_TRUE(asserts.empty());
}

TEST_F(Relations, TheDuctsTendons) {
  const AcDbObjectId ductLine = addLine({{0, 1, 0}, {10, 1, 0}}, Plugin_Duct::createPlugin());
  const AcDbObjectId t1 = addLine({{0, 2, 0}, {10, 2, 0}}, Plugin_Tendon::createPlugin());
  const AcDbObjectId t2 = addLine({{0, 3, 0}, {10, 3, 0}}, Plugin_Tendon::createPlugin());
  const AcDbObjectId t3 = addLine({{0, 4, 0}, {10, 4, 0}}, Plugin_Tendon::createPlugin());
  {
    VLT_DOZTransactionManager tm(db, false);
    AccessNetwork none(tm, AcDb::kForRead);
    Plugin_Duct* duct = nullptr;
    auto e = openWith(ductLine, duct);
    EXPECT_TRUE(duct->findTendons(none).empty());
  }
  VLT_DOZTransactionManager tm(db, false);
  AccessNetwork net(tm, AcDb::kForWrite);
  // t2 is linked before t1 on purpose of the result being a set: the order of linking does not
  // matter. The empty tags show that findTendons does not go by the tag.
  link(net, ActionPtr(Action_TendonRelativeToDuct::create()), "", ductLine, {t2});
  link(net, ActionPtr(Action_TendonRelativeToDuct::create()), "", ductLine, {t1});
  // This action reads the duct and writes t3 just as the two above do, but its type name differs,
  // so t3 must stay out of the result.
  link(net, std::make_shared<OtherAction>(), "", ductLine, {t3});
  {
    Plugin_Duct* duct = nullptr;
    auto e = openWith(ductLine, duct);
    EXPECT_EQ(duct->findTendons(net), (std::set<AcDbObjectId>{t1, t2}));
    EXPECT_TRUE(asserts.empty());
  }
  // No output: reported, nothing added; two: reported, the first taken.
  link(net, ActionPtr(Action_TendonRelativeToDuct::create()), "", ductLine, {});
  // t1 is already in the result through its own action, so t3 turning up shows that the first
  // output was taken and not the last.
  link(net, ActionPtr(Action_TendonRelativeToDuct::create()), "", ductLine, {t3, t1});
  Plugin_Duct* duct = nullptr;
  auto e = openWith(ductLine, duct);
  EXPECT_EQ(duct->findTendons(net), (std::set<AcDbObjectId>{t1, t2, t3}));
  // One report for the action with no output and one for the action with two; the two actions with
  // a single output give none.
  EXPECT_EQ(asserts.count("num_tendons == 1"), 2u);
}

TEST_F(Relations, TheTendonsDuct) {
  const AcDbObjectId ductLine = addLine({{0, 1, 0}, {10, 1, 0}}, Plugin_Duct::createPlugin());
  const AcDbObjectId bare = addLine({{0, 5, 0}, {10, 5, 0}});
  const AcDbObjectId axis = addAxis(6);
  const AcDbObjectId onDuct = addLine({{0, 2, 0}, {10, 2, 0}}, Plugin_Tendon::createPlugin());
  const AcDbObjectId onBare = addLine({{0, 3, 0}, {10, 3, 0}}, Plugin_Tendon::createPlugin());
  const AcDbObjectId onAxis = addLine({{0, 4, 0}, {10, 4, 0}}, Plugin_Tendon::createPlugin());
  const AcDbObjectId orphan = addLine({{0, 7, 0}, {10, 7, 0}}, Plugin_Tendon::createPlugin());
  // A new tendon has geometry type 0, for which ductId answers null at once. All four are switched
  // to the duct's geometry, or the cases below would never reach the network.
  for (const AcDbObjectId& id : {onDuct, onBare, onAxis, orphan}) {
    Plugin_Tendon* tendon = nullptr;
    auto e = openWith(id, tendon, AcDb::kForWrite);
    tendon->setGeometryReferenceType(Plugin_Tendon::kGeometryOfDuct);
  }
  {
    VLT_DOZTransactionManager tm(db, false);
    AccessNetwork none(tm, AcDb::kForRead);
    Plugin_Tendon* tendon = nullptr;
    auto e = openWith(onDuct, tendon);
    EXPECT_TRUE(tendon->ductId(none).isNull());
    // Geometry of the duct promises a parent, so a missing network is reported here, whereas
    // axisId and findTendons stay silent in that case.
    EXPECT_EQ(asserts.count("!ref_id.isNull()"), 1u);
  }
  asserts.clear();
  VLT_DOZTransactionManager tm(db, false);
  AccessNetwork net(tm, AcDb::kForWrite);
  // The three links differ only in their source: a line with a duct plug-in, a line without
  // plug-ins and a plain AcDbLine. The orphan gets no link.
  link(net, ActionPtr(Action_TendonRelativeToDuct::create()), "pt/erase_pt", ductLine, {onDuct});
  link(net, ActionPtr(Action_TendonRelativeToDuct::create()), "pt/erase_pt", bare, {onBare});
  link(net, ActionPtr(Action_TendonRelativeToDuct::create()), "pt/erase_pt", axis, {onAxis});
  // The assertion is the text of the condition expected to fail, or null where no report may come.
  struct Case {
    AcDbObjectId tendon;
    AcDbObjectId duct;
    const char* assertion;
  };
  const Case cases[] = {
      {onDuct, ductLine, nullptr},
      {onBare, AcDbObjectId(), "duct"},              // an element without a duct plug-in
      {onAxis, AcDbObjectId(), "duct"},              // no element at all
      {orphan, AcDbObjectId(), "!ref_id.isNull()"},  // no parent
  };
  for (const Case& c : cases) {
    asserts.clear();
    Plugin_Tendon* tendon = nullptr;
    auto e = openWith(c.tendon, tendon);
    EXPECT_EQ(tendon->ductId(net), c.duct);
    // The total and the count by name together mean that the expected report came and no other
    // with it.
    EXPECT_EQ(asserts.count(), c.assertion != nullptr ? 1u : 0u);
    if (c.assertion != nullptr) {
      EXPECT_EQ(asserts.count(c.assertion), 1u) << c.assertion;
    }
  }
  // Geometry not of the duct: null, without a report.
  asserts.clear();
  {
    // The block closes the write open before the tendon is opened again for read below.
    Plugin_Tendon* tendon = nullptr;
    auto e = openWith(onDuct, tendon, AcDb::kForWrite);
    tendon->setGeometryReferenceType(Plugin_Tendon::GeometryReferenceType(0));
  }
  Plugin_Tendon* tendon = nullptr;
  auto e = openWith(onDuct, tendon);
  // The network still links this tendon to ductLine, so the null comes from the changed reference
  // type alone.
  EXPECT_TRUE(tendon->ductId(net).isNull());
  EXPECT_TRUE(asserts.empty());
}

}  // namespace
}  // namespace vlt::pt::test
