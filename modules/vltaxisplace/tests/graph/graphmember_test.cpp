// The association graph member: the graphs linked once each, its block
// (equal ids collapse, a count beyond the ids stored fails, a newer version
// is refused) and its element's filing paths.
#include "fixture.h"

#include "db/dbents.h"
#include "vltaxisplace/graphmember.h"

namespace vlt::test {
namespace {

using G = Plugin_AssocGraphMember;
using vlt::kit::ItemWriter;

// The tests work on the block that the plug-in saves and loads: a version word, the count of
// graphs, that many soft pointer ids and an end word. They compare a saved block with one written
// by hand, or load a hand-written block and look at the linked set afterwards. The ids belong to
// lines that someObject adds to the test's database. The last test leaves filing to the shared
// round trip checks and supplies only a maker, an element and a comparison.
class GraphMemberTest : public AxisTest {
 protected:
  AcDbObjectId someObject() {
    return vlt::host::testing::addEntity(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  }
};

TEST_F(GraphMemberTest, GraphsAreLinkedOnceAndFiledAsSoftPointers) {
  G g;
  EXPECT_EQ(g.pluginId(), "vlt.assoc_graph_member.1");
  EXPECT_TRUE(saved(g) == block([](ItemWriter& items) {
    items.write(1u);
    items.write(0u);
    items.write(G::kMagic);
  }));
  const AcDbObjectId graph = someObject();
  g.linkAssocGraph(graph);
  // The second link with the same id must leave the set alone: the block below files the count 1
  // and one id.
  g.linkAssocGraph(graph);
  EXPECT_EQ(g.linkedGraphs().size(), 1u);
  EXPECT_TRUE(saved(g) == block([&](ItemWriter& items) {
    items.write(1u);
    items.write(1u);
    items.write(AcDbSoftPointerId(graph));
    items.write(G::kMagic);
  }));
}

TEST_F(GraphMemberTest, ABlockReplacesTheSetAndRefusesWhatItCannotRead) {
  const AcDbObjectId graph = someObject();
  const AcDbObjectId other = someObject();
  G g;
  // Linked before the load so that there is something to replace; had the read merged, `other`
  // would still be in the set.
  g.linkAssocGraph(other);
  ASSERT_TRUE(load(g, block([&](ItemWriter& items) {
    items.write(1u);
    // The count is that of the ids stored, not of the distinct ones: two are read and the set
    // keeps one.
    items.write(2u);
    items.write(AcDbSoftPointerId(graph));
    items.write(AcDbSoftPointerId(graph));
    items.write(G::kMagic);
  })));
  EXPECT_EQ(g.linkedGraphs(), std::set<AcDbObjectId>{graph});
  EXPECT_FALSE(load(g, block([](ItemWriter& items) {
    items.write(2u);
    items.write(0u);
    items.write(G::kMagic);
  })));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
  EXPECT_FALSE(load(g, block([&](ItemWriter& items) {
    items.write(1u);
    // The count announces 1000000 ids and one follows, so the read has to fail when the ids run
    // out.
    items.write(1000000u);
    items.write(AcDbSoftPointerId(graph));
    items.write(G::kMagic);
  }))) << "more graphs than ids stored";
  EXPECT_FALSE(load(g, block([&](ItemWriter& items) {
    items.write(1u);
    items.write(0u);
    // Version and count are valid here, so the end word alone decides the failure.
    items.write(0xAFFE1133u);
  })));
}

TEST_F(GraphMemberTest, ItGoesThroughEveryPathOfItsPoint) {
  vlt::kit::testing::PluginCase<G, vlt::be::VLT_BEPoint> c;
  c.make = [](AcDbDatabase& drawing) {
    auto g = std::make_shared<G>();
    g->linkAssocGraph(vlt::host::testing::addEntity(drawing, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))));
    return g;
  };
  c.makeElement = [] { return new vlt::be::VLT_BEPoint(AcGePoint3d(1, 2, 0)); };
  c.expectEqual = [](const G& want, const G& got) {
    // The size is asserted first because the next line dereferences begin(), which an empty set
    // does not allow.
    ASSERT_EQ(got.linkedGraphs().size(), want.linkedGraphs().size());
    EXPECT_FALSE(got.linkedGraphs().begin()->isNull());
  };
  vlt::elem::testing::expectPluginRoundTrips(c);
}

}  // namespace
}  // namespace vlt::test
