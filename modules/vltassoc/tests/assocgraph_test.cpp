// The association graph: the order of a link's actions, link removal and
// hand-over, visitors, traversal and lookups by name.
#include "linkfixture.h"

#include "db/dbents.h"
#include "db/testing/drawings.h"
#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vlt::test {
namespace {

// Links are created against four line ids taken in sorted order, so a test can write down the
// exact visiting order it expects. The recorder keeps failed assertions by their expression text,
// which is why tests count strings such as "d" or "action".
class Graph : public ::testing::Test {
 protected:
  void SetUp() override {
    ids = sortedLines(drawing.db(), 4);
    A = ids[0];
    B = ids[1];
    C = ids[2];
    D = ids[3];
  }

  // Flattens the graph to from/to pairs in visiting order, so comparing vectors checks order as
  // well as content. A link without actions shows up here too.
  std::vector<Link> edges(const AssocGraph& g) {
    std::vector<Link> out;
    g.visit_edges([&](const AcDbObjectId& f, const AcDbObjectId& t, const AssocGraph::edge_data&) {
      out.emplace_back(f, t);
    });
    return out;
  }

  vlt::host::testing::TestDrawing drawing;
  std::vector<AcDbObjectId> ids;
  AcDbObjectId A, B, C, D;  // in id order
  vlt::smartassert::testing::AssertRecorder asserts;
};

TEST_F(Graph, ActionsRunInAscendingPriorityEqualOnesInPushingOrder) {
  AssocGraph g;
  // Pushed as 1, 4, 2, 5, 3 but listed as 1 to 5, so the list is ordered by priority and not by
  // insertion.
  for (const int p : {1, 4, 2, 5, 3}) addLink(g, A, B, link(p));
  EXPECT_EQ(priorities(g, A, B), (std::vector<int>{1, 2, 3, 4, 5}));
  addLink(g, A, C, link(6));
  addLink(g, A, C, link(5));
  EXPECT_EQ(priorities(g, A, C), (std::vector<int>{5, 6}));
  const auto first = link(5, "first"), second = link(5, "second");
  addLink(g, B, C, first);
  addLink(g, B, C, second);
  // The -3 goes in last yet lands at index 0, which moves the two equal actions to 1 and 2. Those
  // indexes then show that equal priorities keep their pushing order.
  addLink(g, B, C, link(-3, "front"));
  EXPECT_EQ(g.get_link_action(B, C, "front")->getPriority(), -3);
  const auto [b, e] = g.get_link_actions(B, C);
  EXPECT_EQ(std::vector<AssocGraph::AssocActionPtr>(b, e).at(1), first);
  EXPECT_EQ(std::vector<AssocGraph::AssocActionPtr>(b, e).at(2), second);
  EXPECT_TRUE(asserts.empty());

  addLink(g, A, B, nullptr);
  EXPECT_EQ(asserts.count("action"), 1u);
  addLink(g, AcDbObjectId::kNull, B, link());
  EXPECT_EQ(asserts.count("from.isValid() && !from.isNull()"), 1u) << "reported, added all the same";
  EXPECT_TRUE(g.has_vertex(AcDbObjectId::kNull));
}

TEST_F(Graph, VerticesAreTheEndsOfLinks) {
  AssocGraph g;
  // Adding a vertex with no link leaves nothing to find: a vertex exists just as long as some link
  // starts or ends at it.
  g.add_vertex(A);
  EXPECT_FALSE(g.has_vertex(A));
  addLink(g, A, B, link());
  EXPECT_TRUE(g.has_vertex(B));
  g.remove_link(A, B);
  EXPECT_FALSE(g.has_vertex(B));
  // Copying a graph does not copy its links. A link added through the copy is seen through the
  // original, so a copy cannot serve as a snapshot.
  AssocGraph copy = g;
  addLink(copy, C, D, link());
  EXPECT_TRUE(g.has_vertex(C)) << "copies share the links";
}

TEST_F(Graph, RemovingAVertexUnlinksAndRemovesItsDirectLinks) {
  AssocGraph g;
  std::vector<Link> unlinks;
  // Three links touch A, two going out and one coming in. B to C does not, so it must survive and
  // must not have its unlink called.
  for (const auto& [f, t] : std::vector<Link>{{A, B}, {A, C}, {C, A}, {B, C}}) {
    const auto a = link();
    a->unlinks = &unlinks;
    addLink(g, f, t, a);
  }
  g.remove_vertex_with_direct_links(A);
  EXPECT_EQ(unlinks, (std::vector<Link>{{A, B}, {A, C}, {C, A}}));
  EXPECT_EQ(edges(g), (std::vector<Link>{{B, C}}));
}

TEST_F(Graph, AnEmptiedLinkStaysUntilRemovedIfEmpty) {
  AssocGraph g;
  std::vector<Link> unlinks;
  const auto a = link();
  a->unlinks = &unlinks;
  addLink(g, A, B, a);
  // Taking away the last action leaves the link in place with an empty list, so the pair still
  // counts as an edge.
  g.remove_link_action_byptr(A, B, a.get());
  EXPECT_EQ(unlinks, (std::vector<Link>{{A, B}}));
  EXPECT_EQ(edges(g).size(), 1u);
  g.remove_link_action_byptr(A, B, a.get());
  EXPECT_EQ(asserts.count("0==1"), 1u) << "not on the list";
  EXPECT_EQ(unlinks.size(), 2u) << "told before it is looked for";
  // True means the link was there, was empty and is now gone. The second call finds no link,
  // reports "d" and returns false.
  EXPECT_TRUE(g.remove_link_if_empty(A, B));
  EXPECT_FALSE(g.remove_link_if_empty(A, B));
  EXPECT_EQ(asserts.count("d"), 1u);

  addLink(g, A, C, link());
  EXPECT_FALSE(g.remove_link_if_empty(A, C)) << "a link with actions stays";
  // Removing a link that does not exist is reported and changes nothing, so A to C is still the
  // one edge afterwards.
  g.remove_link(C, D);
  EXPECT_EQ(asserts.count("it != data_.end()"), 1u);
  EXPECT_EQ(edges(g).size(), 1u);
  g.clear();
  EXPECT_TRUE(edges(g).empty());
  EXPECT_EQ(unlinks.size(), 2u) << "clear calls no unlink";
}

TEST_F(Graph, HandOverMergesByPriorityAndDropsEmptyLinks) {
  // The link A to B exists on both sides, so its actions 2 and 7 are merged around the receiver's
  // 5 to give 2, 5, 7. B to C has no actions and is dropped instead of being carried over.
  AssocGraph mine, other;
  addLink(mine, A, B, link(2));
  addLink(mine, A, B, link(7));
  addEmptyLink(mine, B, C);
  addLink(other, A, B, link(5));
  mine.handContentsOverTo(other);
  EXPECT_TRUE(edges(mine).empty());
  EXPECT_EQ(edges(other), (std::vector<Link>{{A, B}}));
  EXPECT_EQ(priorities(other, A, B), (std::vector<int>{2, 5, 7}));

  AssocGraph copy = other;
  // Giver and receiver hold the same links here. Moving and then clearing without regard to that
  // would empty both, and merging would double the actions.
  other.handContentsOverTo(copy);
  EXPECT_EQ(priorities(copy, A, B), (std::vector<int>{2, 5, 7})) << "a graph handed to a copy of itself keeps its links";
}

TEST_F(Graph, VisitorsWalkTheLinksInIdOrder) {
  // Links go in out of order and come out sorted by their start and then by their end.
  AssocGraph g;
  addLink(g, A, C, link());
  addLink(g, A, B, link());
  addLink(g, C, A, link());
  addLink(g, D, B, link());
  EXPECT_EQ(edges(g), (std::vector<Link>{{A, B}, {A, C}, {C, A}, {D, B}}));

  std::vector<Link> in, out;
  auto into = [](std::vector<Link>& v) {
    return [&v](const AcDbObjectId& f, const AcDbObjectId& t, const AssocGraph::edge_data&) { v.emplace_back(f, t); };
  };
  g.visit_incoming_direct_links(B, into(in));
  g.visit_outgoing_direct_links(A, into(out));
  EXPECT_EQ(in, (std::vector<Link>{{A, B}, {D, B}}));
  EXPECT_EQ(out, (std::vector<Link>{{A, B}, {A, C}}));

  std::vector<AcDbObjectId> vertices;
  g.visit_vertices([&](const AcDbObjectId& id) { vertices.push_back(id); });
  EXPECT_EQ(vertices, (std::vector<AcDbObjectId>{A, B, C, D}));

  // Empty handlers are treated in two ways: the link visitors report "edgeHandler" and return,
  // while visit_vertices calls the empty function, which throws.
  g.visit_edges({});
  g.visit_outgoing_direct_links(A, {});
  EXPECT_EQ(asserts.count("edgeHandler"), 2u);
  EXPECT_THROW(g.visit_vertices({}), boost::bad_function_call);
}

TEST_F(Graph, LinksAreTraversedBreadthFirstEachObjectOnce) {
  AssocGraph cycle;
  addLink(cycle, A, B, link());
  addLink(cycle, B, A, link());
  std::vector<Link> seen;
  auto record = [&](const AcDbObjectId& f, const AcDbObjectId& t, const AssocGraph::edge_data&) {
    seen.emplace_back(f, t);
  };
  // The link back to A is handed to the handler although A was already visited. What is not
  // repeated is following A's links again, and that ends the cycle.
  cycle.visit_links(A, record);
  EXPECT_EQ(seen, (std::vector<Link>{{A, B}, {B, A}}));

  AssocGraph tree;
  // B to D is added first but comes last, because it lies two steps from A while the other links
  // lie one step away.
  addLink(tree, B, D, link());
  addLink(tree, A, C, link());
  addLink(tree, A, B, link());
  seen.clear();
  tree.visit_links(A, record);
  EXPECT_EQ(seen, (std::vector<Link>{{A, B}, {A, C}, {B, D}}));
  seen.clear();
  tree.visit_links(D, record);
  tree.visit_links(AcDbObjectId::kNull, record);
  EXPECT_TRUE(seen.empty()) << "incoming links only, or no vertex";

  // The handler runs after the traversal, so it may change the graph.
  tree.visit_links(A, [&](const AcDbObjectId& f, const AcDbObjectId& t, const AssocGraph::edge_data&) {
    tree.remove_link(f, t);
  });
  // B to D is gone as well, although A to B, the only way to reach it, was removed before its turn
  // came.
  EXPECT_TRUE(edges(tree).empty());
}

TEST_F(Graph, ActionsAreFoundByNameInTraversalOrder) {
  AssocGraph g;
  // Both actions share name and priority, and far is added first. Starting at A, near still wins
  // because its link is reached first; starting at B, only far can be reached.
  const auto near = link(5, "same"), far = link(5, "same");
  addLink(g, B, C, far);
  addLink(g, A, B, link(1, "other"));
  addLink(g, A, B, near);
  const AssocLinkMatch match = get_link_and_action_by_name(g, A, "same");
  EXPECT_EQ(boost::get<0>(match), A);
  EXPECT_EQ(boost::get<1>(match), B);
  EXPECT_EQ(boost::get<2>(match), near);
  EXPECT_EQ(get_link_action_by_name(g, B, "same"), far);

  // A failed search gives two null ids and a null action, so callers test the result and need no
  // exception handling.
  const AssocLinkMatch none = get_link_and_action_by_name(g, A, "nothing");
  EXPECT_TRUE(boost::get<0>(none).isNull());
  EXPECT_TRUE(boost::get<1>(none).isNull());
  EXPECT_EQ(boost::get<2>(none), nullptr);

  // The free function answers null for a missing link without an assertion, whereas the member
  // get_link_action also reports "d". Use the free one where the link may be absent.
  EXPECT_EQ(get_link_action_by_name(g, A, B, "other")->getPriority(), 1);
  EXPECT_EQ(get_link_action_by_name(g, A, C, "other"), nullptr);
  EXPECT_TRUE(asserts.empty()) << "no report for a missing link";
  EXPECT_EQ(g.get_link_action(A, C, "other"), nullptr);
  EXPECT_EQ(asserts.count("d"), 1u);
}

}  // namespace
}  // namespace vlt::test
