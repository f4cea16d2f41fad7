// One evaluation step: order, dirtiness passed on within the step, erase
// propagation, cleanup, cycles and the timing report.
#include "assocfixture.h"

#include "vltassoc/stockactions.h"

#include "db/dbmain.h"

namespace vlt::assoc::test {
namespace {

using Evaluation = AssocTest;

// Runs evaluation steps over small networks of journal actions and checks which actions ran, in
// what order, and what the step logged. A test declares dependencies with reads() and writes(),
// adds the actions to mgr.topLevelNetwork and calls step() with the objects that count as changed.
// journalLines then names the actions that ran and log->lines holds the report. Report lines are
// checked by position: 2 is the dependencies tested, 3 the dirtied, 4 the total, 5 the evaluated,
// 6 the skipped and 7 the erased, so a new line in the report shifts these indexes.
TEST_F(Evaluation, EmptyNetworkDoesNothingAndLogsNothing) {
  step({addLine()});
  EXPECT_TRUE(log->lines.empty());
}

TEST_F(Evaluation, OneActionRunsAndTheReportHasItsEightLines) {
  const AcDbObjectId x = addLine(), y = addLine(20);
  const auto a = journal("A");
  reads(a, x);
  writes(a, y);
  mgr.topLevelNetwork.add(a);
  step({x});
  EXPECT_EQ(journalLines, std::vector<std::string>{"A"});
  EXPECT_FALSE(a->dirty());
  EXPECT_EQ(log->lines, (std::vector<std::string>{
                            "for each read dependency... dry-run: 0",
                            "step done in 0 seconds.",
                            "  deps tested 1 in 0 seconds",
                            "  * dirtied   1 ( 100% )",
                            "  total actions 1 in 0 seconds",
                            "  * evaluated 1 ( 100% )",
                            "  * skipped   0 ( 0% )",
                            "  * erased    0 ( 0% )",
                        }));
  // y still exists, so the action keeps a live write dependency and cleanup leaves it in the
  // network.
  EXPECT_EQ(mgr.topLevelNetwork.actions().size(), 1u);
}

TEST_F(Evaluation, DurationsAreSecondsOfTheStepClock) {
  // Each reading one second later: the dry run, the tests and the ordered
  // pass take one second each, the whole step seven.
  double now = 0;
  // The clock returns 0, 1, 2 and so on. A whole step of 7 means its first reading was 0 and its
  // last 7, with six readings between them: a start and an end for each of the three timed parts.
  // One more reading anywhere in the step changes these numbers.
  setStepClock([&] { return now++; });
  const AcDbObjectId x = addLine(), y = addLine(20);
  const auto a = journal("A");
  reads(a, x);
  writes(a, y);
  mgr.topLevelNetwork.add(a);
  step({x});
  ASSERT_EQ(log->lines.size(), 8u);
  EXPECT_EQ(log->lines[0], "for each read dependency... dry-run: 1");
  EXPECT_EQ(log->lines[1], "step done in 7 seconds.");
  EXPECT_EQ(log->lines[2], "  deps tested 1 in 1 seconds");
  EXPECT_EQ(log->lines[4], "  total actions 1 in 1 seconds");
}

TEST_F(Evaluation, WhatAnActionWritesCountsAsModifiedForTheActionsAfterIt) {
  const AcDbObjectId changed = addLine(), x = addLine(20), y = addLine(40);
  const auto b = journal("B");
  reads(b, x);
  writes(b, y);
  const auto a = journal("A");
  reads(a, changed);
  writes(a, x);
  mgr.topLevelNetwork.add(b);
  mgr.topLevelNetwork.add(a);
  // Only the object A reads is passed in. B becomes dirty because A's run makes x count as
  // modified, so B's dependency can only fire after A has run within the same step.
  step({changed});
  EXPECT_EQ(journalLines, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(log->lines.at(5), "  * evaluated 2 ( 100% )");
  EXPECT_EQ(log->lines.at(2), "  deps tested 2 in 0 seconds") << "A's at first, B's in the ordered pass";
  EXPECT_EQ(log->lines.at(3), "  * dirtied   2 ( 100% )");
}

TEST_F(Evaluation, ChangesNoActionReadsTestEveryActionAndSkipIt) {
  const AcDbObjectId x = addLine(), y = addLine(20), unread = addLine(40);
  const auto a = journal("A"), b = journal("B");
  reads(a, x);
  writes(a, y);
  // B reads what A writes, but A is skipped, so y never counts as modified and B stays clean as
  // well.
  reads(b, y);
  reads(b, x);
  // x and y are two different lines, so the condition is false and B writes a third line. Writing
  // y, which it also reads, would close a cycle.
  writes(b, x == y ? y : addLine(60));
  mgr.topLevelNetwork.add(a);
  mgr.topLevelNetwork.add(b);
  step({unread});
  EXPECT_TRUE(journalLines.empty());
  // A has one read dependency and B two. None of them names the changed object, so all three are
  // tested in the ordered pass.
  EXPECT_EQ(log->lines.at(2), "  deps tested 3 in 0 seconds") << "every read dependency, none at first";
  EXPECT_EQ(log->lines.at(3), "  * dirtied   0 ( 0% )");
  EXPECT_EQ(log->lines.at(4), "  total actions 2 in 0 seconds");
  EXPECT_EQ(log->lines.at(5), "  * evaluated 0 ( 0% )");
  EXPECT_EQ(log->lines.at(6), "  * skipped   2 ( 100% )");
}

TEST_F(Evaluation, NoTestsGiveANonFiniteDirtiedShare) {
  const auto a = journal("A");
  // Without a read dependency there is nothing to test, and the dirtied share becomes 0 divided by
  // 0.
  writes(a, addLine());
  mgr.topLevelNetwork.add(a);
  step({addLine(20)});
  ASSERT_GE(log->lines.size(), 4u);
  EXPECT_EQ(log->lines[2], "  deps tested 0 in 0 seconds");
  // rfind() from position 0 asks whether the line starts with this text. The share itself is only
  // searched for "nan", because the way it is printed, sign included, depends on the platform.
  EXPECT_EQ(log->lines[3].rfind("  * dirtied   0 ( ", 0), 0u);
  EXPECT_NE(log->lines[3].find("nan"), std::string::npos) << log->lines[3];
}

TEST_F(Evaluation, UnrelatedDirtyActionsRunAsTheDepthFirstRuleOrdersThem) {
  const auto a = journal("A"), b = journal("B"), c = journal("C");
  mgr.topLevelNetwork.add(a);
  mgr.topLevelNetwork.add(b);
  mgr.topLevelNetwork.add(c);
  // Marked by hand, so the actions run although the step below is given no changed object.
  a->dirty(true);
  b->dirty(true);
  c->dirty(true);
  step({});
  // The topological sort puts out a vertex when its search finishes with it, here A, B, C, and
  // that list is in reverse dependency order. Reading it backwards gives C, B, A.
  EXPECT_EQ(journalLines, (std::vector<std::string>{"C", "B", "A"})) << "the one added later first";
}

TEST_F(Evaluation, ACycleIsReportedOnceAndOnlyItsFinishedPartRuns) {
  const AcDbObjectId x = addLine(), y = addLine(20), z = addLine(40);
  const auto a = journal("A"), b = journal("B"), c = journal("C");
  // C stands apart and is finished before the search meets the cycle.
  reads(c, z);
  writes(c, addLine(60));
  reads(a, x);
  writes(a, y);
  reads(b, y);
  writes(b, x);
  // Added first, so the search also finishes it first. Only actions already put out when the cycle
  // is found are run; added after A and B, C would not be reached.
  mgr.topLevelNetwork.add(c);
  mgr.topLevelNetwork.add(a);
  mgr.topLevelNetwork.add(b);
  step({x, z});
  EXPECT_EQ(asserts.count("!err"), 1u);
  EXPECT_EQ(asserts.last().message(), "boost::topological_sort() failed");
  EXPECT_EQ(journalLines, std::vector<std::string>{"C"});
  // x was passed as changed, so A was marked dirty before the ordering failed. The mark is cleared
  // by a run, which A did not get.
  EXPECT_TRUE(a->dirty()) << "marked, never reached: a later step runs it";
}

TEST_F(Evaluation, AnActionReadingWhatItWritesClosesACycle) {
  const AcDbObjectId x = addLine();
  const auto a = journal("A");
  reads(a, x);
  writes(a, x);
  mgr.topLevelNetwork.add(a);
  // A single action is enough: as both writer and reader of x it has to come before itself, and
  // the sort fails as it does for a longer cycle.
  step({x});
  EXPECT_EQ(asserts.count("!err"), 1u);
}

TEST_F(Evaluation, AnActionWhoseLastWrittenObjectIsErasedLeavesTheNetwork) {
  const AcDbObjectId x = addLine(), y = addLine(20), z = addLine(40);
  const auto a = journal("A"), keeps = journal("Keeps");
  reads(a, x);
  writes(a, y);
  writes(keeps, y);
  writes(keeps, z);
  mgr.topLevelNetwork.add(a);
  mgr.topLevelNetwork.add(keeps);
  eraseObject(y);
  // Cleanup needs no changed objects. It drops the dependencies on the erased y, which leaves A
  // with nothing to write and Keeps with z.
  step({});
  EXPECT_TRUE(a->erased());
  EXPECT_TRUE(a->m_writeDependencies.empty());
  EXPECT_FALSE(keeps->erased()) << "still writes z";
  EXPECT_EQ(keeps->m_writeDependencies.size(), 1u);
  EXPECT_EQ(mgr.topLevelNetwork.actions(), Network::Actions{keeps});
  // One of two actions went, hence 50%.
  EXPECT_EQ(log->lines.at(7), "  * erased    1 ( 50% )");
}

TEST_F(Evaluation, AnActionErasedByItsRunCountsOnce) {
  const AcDbObjectId source = addLine(), dependent = addLine(20);
  const auto erase = std::make_shared<arx::EraseDependentObject>();
  readsErased(erase, source);
  writes(erase, dependent);
  mgr.topLevelNetwork.add(erase);
  eraseObject(source);
  // The run erases the dependent object and then the action itself. Its only written object is now
  // erased too, which is the case cleanup looks for, yet the count stays at 1 because the action
  // is already marked erased.
  step({source});
  EXPECT_TRUE(dependent.isErased());
  EXPECT_TRUE(erase->erased());
  EXPECT_TRUE(mgr.topLevelNetwork.empty());
  EXPECT_EQ(log->lines.at(7), "  * erased    1 ( 100% )");
  EXPECT_EQ(erase->m_writeDependencies.size(), 1u) << "its erased object is left alone";
}

TEST_F(Evaluation, CleanupDropsNullLinksAndActionsThatWriteNothing) {
  const AcDbObjectId x = addLine();
  const auto nulls = journal("Nulls"), none = journal("None"), live = journal("Live");
  reads(nulls, AcDbObjectId::kNull);
  writes(nulls, AcDbObjectId::kNull);
  // A second null link on the same action: cleanup has to drop every one of them, not just the
  // first, before the action counts as writing nothing.
  writes(nulls, AcDbObjectId::kNull);
  reads(none, x);
  reads(live, AcDbObjectId::kNull);
  // A real line is never the null id, so Live writes the new line and outlasts the cleanup that
  // takes its null read dependency.
  writes(live, x == AcDbObjectId::kNull ? x : addLine(20));
  mgr.topLevelNetwork.add(nulls);
  mgr.topLevelNetwork.add(none);
  mgr.topLevelNetwork.add(live);
  step({});
  EXPECT_TRUE(nulls->erased());
  EXPECT_TRUE(nulls->m_readDependencies.empty());
  EXPECT_TRUE(none->erased()) << "no write dependency at all";
  EXPECT_FALSE(live->erased());
  EXPECT_TRUE(live->m_readDependencies.empty());
  EXPECT_EQ(mgr.topLevelNetwork.actions(), Network::Actions{live});
  // Two of three actions: 66.666... printed with the stream's default six significant digits.
  EXPECT_EQ(log->lines.at(7), "  * erased    2 ( 66.6667% )");
}

TEST_F(Evaluation, AChangedNodeThatIsNoObjectIdLeavesTheStep) {
  const auto a = journal("A");
  writes(a, addLine());
  mgr.topLevelNetwork.add(a);
  // The node set holds boost::any, so an int fits in it. The step casts each changed node to
  // AcDbObjectId, and the failing cast passes through to the caller uncaught.
  NodeSet nodes{boost::any(7)};
  EXPECT_THROW(mgr.step(&db(), nodes), boost::bad_any_cast);
}

TEST_F(Evaluation, SingleActionRunsOnlyWhenAReadDependencyFires) {
  const AcDbObjectId x = addLine();
  const auto a = journal("A");
  reads(a, x);
  writes(a, addLine(20));
  // Nothing is passed as changed here, so an ordinary read dependency has nothing to match.
  mgr.step_single_action(&db(), *a);
  EXPECT_TRUE(journalLines.empty()) << "nothing counts as modified";
  EXPECT_FALSE(a->dirty());

  const auto b = journal("B");
  // This kind of dependency looks at the state of the object: x being erased is enough to fire it,
  // without any list of changes.
  readsErased(b, x);
  eraseObject(x);
  mgr.step_single_action(&db(), *b);
  EXPECT_EQ(journalLines, std::vector<std::string>{"B"});
  EXPECT_FALSE(b->dirty());
  // B has no write dependency at all. A full step would remove it for that, as it does with None
  // above, but cleanup belongs to the network step.
  EXPECT_FALSE(b->erased()) << "no erasing without a graph";
  EXPECT_TRUE(log->lines.empty());
}

}  // namespace
}  // namespace vlt::assoc::test
