// The query snapshot: readers and writers of a node, by tag and by uid.
#include "assocfixture.h"

#include "vltassoc/querysnapshot.h"

namespace vlt::assoc::test {
namespace {

using Queries = AssocTest;

TEST_F(Queries, TaggedFindsFromANodeGoInNetworkOrder) {
  const AcDbObjectId x = addLine(), y = addLine(20);
  const auto first = journal("first"), second = journal("second"), untagged = journal("untagged");
  // The untagged action joins first, so the tagged search has to step over it, and network order
  // differs from the order of creation.
  for (const auto& a : {untagged, first, second}) {
    reads(a, x);
    writes(a, y);
    mgr.topLevelNetwork.add(a);
  }
  first->m_tags = {"t"};
  second->m_tags = {"t", "u"};
  reads(second, x);  // read twice: still found once
  const QuerySnapshot snapshot(mgr);
  EXPECT_EQ(snapshot.find_first_directly_dependent_action_from_node_with_tag(boost::any(x), "t"), first);
  // The result is a set, so second appears once in it although it reads x twice; the walk further
  // down visits it twice.
  EXPECT_EQ(snapshot.find_directly_dependent_actions_from_node_with_tag(boost::any(x), "t"),
            (QuerySnapshot::ActionSet{first, second}));
  EXPECT_EQ(snapshot.find_first_directly_dependent_action_from_node_with_tag(boost::any(y), "t"), nullptr)
      << "y is only written";
  EXPECT_EQ(snapshot.find_first_directly_dependent_action_to_node_with_tag(boost::any(y), "u"), second);
  EXPECT_TRUE(snapshot.find_directly_dependent_actions_from_node_with_tag(boost::any(addLine(40)), "t").empty());

  std::vector<ActionPtr> visited;
  snapshot.for_each_action_from(boost::any(x), [&](ActionPtr a) {
    visited.push_back(a);
    // Returning false asks for the next action.
    return false;
  });
  EXPECT_EQ(visited, (std::vector<ActionPtr>{untagged, first, second, second})) << "once per read dependency";
}

TEST_F(Queries, WritersOfANodeAreFoundOnlyForObjectIds) {
  const AcDbObjectId x = addLine(), y = addLine(20);
  const auto a = journal("a"), b = journal("b"), other = journal("other");
  writes(a, y);
  writes(b, y);
  writes(other, x);
  // A real write dependency on the number 7, so the empty answer below is due to the node's type
  // and not to a missing writer.
  other->add_write_dependency(new Dependency("WriteDependency", other, boost::any(7)));
  for (const auto& act : {a, b, other}) mgr.topLevelNetwork.add(act);
  const QuerySnapshot snapshot(mgr);
  EXPECT_EQ(snapshot.find_directly_dependent_actions_to_node(boost::any(y)), (QuerySnapshot::ActionSet{a, b}));
  EXPECT_TRUE(snapshot.find_directly_dependent_actions_to_node(boost::any(7)).empty());
}

TEST_F(Queries, NullIdsAreLeftOutAndLiveValuesAreReadAtQueryTime) {
  const AcDbObjectId x = addLine();
  const auto a = journal("a"), b = journal("b");
  reads(a, AcDbObjectId::kNull);
  writes(a, x);
  reads(b, x);
  writes(b, addLine(20));
  mgr.topLevelNetwork.add(a);
  mgr.topLevelNetwork.add(b);
  const QuerySnapshot snapshot(mgr);
  // Action a does read a null id, but such a node never enters the snapshot.
  EXPECT_EQ(snapshot.find_first_directly_dependent_action_from_node_with_tag(boost::any(AcDbObjectId::kNull), ""),
            nullptr);

  // Neither action has a uid yet, so an empty string matches both and network order decides.
  EXPECT_EQ(snapshot.find_action_by_uid(""), a) << "the first action without a uid";
  b->assign_uid();
  EXPECT_EQ(snapshot.find_action_by_uid(b->uid()), b);
  // The uid and the tag are set after the snapshot was built and are still found: it keeps the
  // links between nodes and actions but asks the actions themselves for these values.
  b->m_tags.insert("late");
  EXPECT_EQ(snapshot.find_first_directly_dependent_action_from_node_with_tag(boost::any(x), "late"), b);

  const auto c = journal("c");
  reads(c, x);
  // Joining is different from changing: c reads x and has the tag, yet the older snapshot knows
  // nothing of it, so the count stays at 1 for b.
  mgr.topLevelNetwork.add(c);
  c->m_tags.insert("late");
  EXPECT_EQ(snapshot.find_directly_dependent_actions_from_node_with_tag(boost::any(x), "late").size(), 1u)
      << "built before c joined";
  const QuerySnapshot copy = snapshot;
  EXPECT_EQ(copy.find_action_by_uid(b->uid()), b);
  EXPECT_EQ(snapshot.find_action_by_uid("no such uid"), nullptr);
}

TEST_F(Queries, ANetworkWithACycleStillAnswers) {
  const AcDbObjectId x = addLine();
  const auto a = journal("a");
  reads(a, x);
  // Reading and writing the same line closes the loop x -> a -> x.
  writes(a, x);
  a->m_tags.insert("t");
  mgr.topLevelNetwork.add(a);
  const QuerySnapshot snapshot(mgr);
  // Building the snapshot reports the cycle once but carries on, so the lookups in both directions
  // still find a.
  EXPECT_EQ(asserts.count("!err"), 1u);
  EXPECT_EQ(snapshot.find_first_directly_dependent_action_from_node_with_tag(boost::any(x), "t"), a);
  EXPECT_EQ(snapshot.find_first_directly_dependent_action_to_node_with_tag(boost::any(x), "t"), a);
}

}  // namespace
}  // namespace vlt::assoc::test
