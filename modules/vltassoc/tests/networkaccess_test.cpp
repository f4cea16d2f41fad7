// Finding and making a drawing's network, the scoped accessor with its
// lookups, and stepping the network until it comes to rest.
#include "drawingfixture.h"
#include "vltassoc/networkaccess.h"

#include "db/dbdatabase.h"
#include "vltbase/transactionmanager.h"

namespace vlt::assoc::test {
namespace {

using namespace vlt::assoc::arx;

using NetworkAccess = DrawingTest;

TEST_F(NetworkAccess, ReadingNeverMakesWritingMakesTheDictionariesAndTheNetwork) {
  {
    // The transaction is scoped, so it has ended before the dictionary is looked for below.
    VLT_DOZTransactionManager tm(&db(), false);
    EXPECT_EQ(getMgr(tm, AcDb::kForRead), nullptr);
    EXPECT_EQ(getMgrAndId(tm, AcDb::kForRead).second, AcDbObjectId());
  }
  EXPECT_TRUE(vlt::dictionary::getVeltPLUSDATA(&db()).isNull()) << "nothing made for read";
  AcDbObjectId netId;
  {
    VLT_DOZTransactionManager tm(&db(), false);
    const auto [mgr, id] = getMgrAndId(tm, AcDb::kForWrite);
    EXPECT_NE(mgr, nullptr);
    // The id is carried out of the block for the later checks; the manager pointer is not used
    // beyond the transaction it came from.
    netId = id;
  }
  ASSERT_FALSE(netId.isNull());
  AcDbDictionary* graphs = nullptr;
  ASSERT_EQ(acdbOpenObject(graphs, assocGraphsId(), AcDb::kForRead), Acad::eOk);
  AcDbObjectId global;
  EXPECT_EQ(graphs->getAt(L"global", global), Acad::eOk);
  EXPECT_EQ(global, netId);
  graphs->close();
  // Found again, for read too.
  VLT_DOZTransactionManager tm(&db(), false);
  EXPECT_EQ(getMgrAndId(tm, AcDb::kForRead).second, netId);
  // With creation switched off, a non-null id proves that the network was found and not made a
  // second time.
  EXPECT_EQ(getNetworkId(&db(), L"global", AcDb::kForRead, false), netId);
}

TEST_F(NetworkAccess, TheDrawingGivenIsUsedNotTheWorkingOne) {
  AcDbDatabase other(true, false);
  // If the two were the same drawing, the checks below could not tell which one was used.
  ASSERT_NE(acdbHostApplicationServices()->workingDatabase(), &other);
  const AcDbObjectId id = getNetworkId(&other, L"global", AcDb::kForWrite, true);
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(id.database(), &other);
  EXPECT_TRUE(vlt::dictionary::getVeltPLUSDATA(&db()).isNull()) << "the working drawing is left alone";
  EXPECT_EQ(asserts.count(), 0);
}

TEST_F(NetworkAccess, CreationAskedWithoutWriteIsReportedAndGoesOn) {
  // The mismatch of mode and creation flag is reported but does not stop the work: the id is valid
  // even though the mode says read.
  EXPECT_FALSE(getNetworkId(&db(), L"global", AcDb::kForRead, true).isNull());
  EXPECT_EQ(asserts.count("createIfNotExists ? (openMode==AcDb::kForWrite) : true"), 1);
  // A null drawing is different: it is reported and gives a null id.
  EXPECT_TRUE(getNetworkId(nullptr, L"global", AcDb::kForWrite, true).isNull());
  EXPECT_EQ(asserts.count("db"), 1);
}

TEST_F(NetworkAccess, AnAccessorWithoutANetworkIsNotValidAndDoesNothing) {
  const AcDbObjectId line = addLine();
  VLT_DOZTransactionManager tm(&db(), false);
  // The drawing has no network yet and opening for read makes none, so the accessor stays empty.
  AccessNetwork access(tm, AcDb::kForRead);
  EXPECT_FALSE(access.valid());
  EXPECT_TRUE(access.reactorId().isNull());
  EXPECT_TRUE(access.get_or_create_node(line).empty());
  auto a = journal("a");
  // The action comes back to the caller even though it joined no network; the empty uid below is
  // the sign that it was not added.
  EXPECT_EQ(access.action(a), a);
  EXPECT_TRUE(a->uid().empty()) << "not added, no uid given";
  EXPECT_EQ(access.find_tagged_action_from(line, "t"), nullptr);
  EXPECT_TRUE(access.find_tagged_actions_from(line, "t").empty());
  EXPECT_EQ(access.find_tagged_action_to(line, "t"), nullptr);
  EXPECT_TRUE(access.find_actions_to(line).empty());
  EXPECT_EQ(access.find_action_by_uid("x"), nullptr);
  int calls = 0;
  access.for_each_action_from(line, [&](ActionPtr) { return ++calls > 0; });
  EXPECT_EQ(calls, 0);
  access.step_single_action(*a);
  EXPECT_TRUE(journalLines.empty());
  // A lower bound, since the exact number of reports is not what matters here.
  EXPECT_GE(asserts.count("valid()"), 7);
  // No reactor was registered: appending reaches nothing.
  addLine(50);
  EXPECT_TRUE(vlt::dictionary::getVeltPLUSDATA(&db()).isNull());
}

TEST_F(NetworkAccess, NodesActionsAndLookups) {
  const AcDbObjectId a = addLine(0), b = addLine(20), c = addLine(40);
  VLT_DOZTransactionManager tm(&db(), false);
  AccessNetwork access(tm, AcDb::kForWrite);
  ASSERT_TRUE(access.valid());
  const boost::any node = access.get_or_create_node(a);
  EXPECT_EQ(boost::any_cast<AcDbObjectId>(node), a);
  // Asks for the same node again; the reactor count below must still be one.
  access.get_or_create_node(a);
  {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, a, AcDb::kForRead), Acad::eOk);
    const auto reactors = obj->persistentReactors();
    // The network listens to the line as a persistent reactor, and a doubled entry would show here
    // as 2.
    EXPECT_EQ(std::count(reactors.begin(), reactors.end(), access.reactorId()), 1) << "attached once";
    obj->close();
  }
  auto first = journal("first");
  // From here the network is built as a -> first -> b and a -> kept -> c, with the tag on first
  // alone. Both read a, so the tag has to pick between them.
  first->m_tags = {"axis"};
  reads(first, a);
  writes(first, b);
  auto kept = journal("kept");
  // Given before the action is added, to show that action() fills in a uid where there is none and
  // otherwise leaves it.
  kept->assign_uid();
  const std::string uid = kept->uid();
  reads(kept, a);
  writes(kept, c);
  EXPECT_EQ(access.action(first), first);
  EXPECT_FALSE(first->uid().empty()) << "a fresh uid";
  access.action(kept);
  EXPECT_EQ(kept->uid(), uid) << "a given uid stays";
  // The cast selects the overload for raw pointers. The null is reported and returned.
  EXPECT_EQ(access.action(static_cast<Action*>(nullptr)), nullptr);
  EXPECT_EQ(asserts.count("a"), 1);

  // The accessor was made before these actions were added, yet the lookup finds them with no
  // rebuild. The snapshot is therefore not taken at construction.
  EXPECT_EQ(access.find_tagged_action_from(a, "axis"), first);
  EXPECT_EQ(access.find_tagged_actions_from(a, "axis"), QuerySnapshot::ActionSet{first});
  EXPECT_TRUE(access.find_tagged_actions_from(c, "axis").empty()) << "nothing reads c";
  // This line was never turned into a node, so the lookup has to cope with an unknown id and give
  // an empty set.
  EXPECT_TRUE(access.find_tagged_actions_from(addLine(60), "axis").empty()) << "no node at all";
  EXPECT_EQ(access.find_tagged_action_to(b, "axis"), first);
  EXPECT_EQ(access.find_actions_to(c), QuerySnapshot::ActionSet{kept});
  EXPECT_EQ(access.find_action_by_uid(uid), kept);
  std::vector<ActionPtr> from;
  access.for_each_action_from(a, [&](ActionPtr p) {
    from.push_back(p);
    // Returning false lets the walk go on, which is why both actions are collected.
    return false;
  });
  EXPECT_EQ(from.size(), 2u);

  // The snapshot stays as it was until it is rebuilt.
  auto later = journal("later");
  later->m_tags = {"axis"};
  reads(later, c);
  access.action(later);
  // Adding an action does not refresh a snapshot that lookups have already used, so a caller has
  // to call rebuildCache() before it can find the newcomer.
  EXPECT_EQ(access.find_tagged_action_from(c, "axis"), nullptr);
  access.rebuildCache();
  EXPECT_EQ(access.find_tagged_action_from(c, "axis"), later);

  // The flag is set by hand before the step. The journal then holds this one name, so the other
  // two actions were left alone.
  first->dirty(true);
  access.step_single_action(*first);
  EXPECT_EQ(journalLines, std::vector<std::string>{"first"});
}

TEST_F(NetworkAccess, WriteOperationsNeedAnAccessorForWrite) {
  const AcDbObjectId a = addLine();
  {
    VLT_DOZTransactionManager tm(&db(), false);
    // Creates the network in a transaction of its own, so that the read accessor below is valid
    // and its refusals come from the mode alone.
    AccessNetwork make(tm, AcDb::kForWrite);
  }
  VLT_DOZTransactionManager tm(&db(), false);
  AccessNetwork access(tm, AcDb::kForRead);
  ASSERT_TRUE(access.valid());
  EXPECT_TRUE(access.get_or_create_node(a).empty());
  auto x = journal("x");
  access.action(x);
  // One report for the node and one for the action; the network stays empty.
  EXPECT_EQ(asserts.count("m_openMode == AcDb::kForWrite"), 2);
  EXPECT_TRUE(access.network()->mgr().topLevelNetwork.empty());
}

TEST_F(NetworkAccess, ObjectsAppendedWhileAnAccessorLivesAreModified) {
  AcDbObjectId appended;
  AcDbObjectId netId;
  {
    VLT_DOZTransactionManager make(&db(), false);
    AccessNetwork created(make, AcDb::kForWrite);
    netId = created.reactorId();
  }
  {
    VLT_DOZTransactionManager tm(&db(), false);
    // Not used by name: what counts is that it is alive while the line is appended. It is open for
    // read, so noting appended objects does not depend on the accessor's mode.
    AccessNetwork reading(tm, AcDb::kForRead);
    appended = addLine(80);
  }
  const AcDbObjectId after = addLine(90);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, netId, AcDb::kForRead), Acad::eOk);
  const NodeSet& set = VLT_AssocNetwork::cast(obj)->modifiedNodes();
  EXPECT_EQ(set.count(boost::any(appended)), 1u);
  EXPECT_EQ(set.count(boost::any(after)), 0u) << "the accessor is gone";
  // Closed before clearModified(), which has to change the network and could not open it for write
  // while this read is still open.
  obj->close();
  clearModified(&db());
  ASSERT_EQ(acdbOpenAcDbObject(obj, netId, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(VLT_AssocNetwork::cast(obj)->modifiedNodes().empty());
  obj->close();
}

TEST_F(NetworkAccess, ProcessingStepsUntilQuietAndStopsAChangingNetwork) {
  const AcDbObjectId a = addLine(0), b = addLine(20), c = addLine(40);
  {
    VLT_DOZTransactionManager tm(&db(), false);
    AccessNetwork access(tm, AcDb::kForWrite);
    auto ab = journal("a->b");
    reads(ab, a);
    writes(ab, b);
    // The written line changes, which the network hears of: one more step.
    ab->m_body = [b](Action&, EvalContext&) {
      AcDbLine* line = nullptr;
      if (acdbOpenObject(line, b, AcDb::kForWrite) == Acad::eOk) {
        line->setEndPoint(line->endPoint() + AcGeVector3d(1, 0, 0));
        line->close();
      }
    };
    // Making the nodes attaches the network to a and b as a reactor; without that the change to b
    // would go unheard.
    access.get_or_create_node(a);
    access.get_or_create_node(b);
    access.action(ab);
    auto bc = journal("b->c");
    reads(bc, b);
    writes(bc, c);
    access.action(bc);
    // Marks a as changed, the start from which processing spreads.
    access.network()->addModified(boost::any(a));
  }
  // Step one runs a->b and, downstream of it, b->c. The body of a->b has moved the end of b, so
  // step two runs b->c once more. That changes nothing further, which gives two steps and three
  // journal lines.
  EXPECT_EQ(processNetwork(&db()), 2);
  EXPECT_EQ(journalLines, (std::vector<std::string>{"a->b", "b->c", "b->c"}));
  EXPECT_EQ(asserts.count("steps < kMaxProcessSteps"), 0);

  // An action that changes what it reads itself never rests.
  {
    VLT_DOZTransactionManager tm(&db(), false);
    for (const ActionPtr& action : getMgr(tm, AcDb::kForWrite)->topLevelNetwork.actions()) {
      auto* j = dynamic_cast<JournalAction*>(action.get());
      // The action is found again by its name, because the pointers of the first block are out of
      // scope. Its new body moves b, the line it reads, so running it makes it due again.
      if (j != nullptr && j->m_name == "b->c")
        j->m_body = [b](Action&, EvalContext&) {
          AcDbLine* line = nullptr;
          if (acdbOpenObject(line, b, AcDb::kForWrite) == Acad::eOk) {
            line->setStartPoint(line->startPoint() + AcGeVector3d(0, 1, 0));
            line->close();
          }
        };
    }
    // Starting from b leaves a->b out of it; the loop lies in b->c alone.
    getAssocNetwork(tm, AcDb::kForWrite)->addModified(boost::any(b));
  }
  // The lines of the first run would otherwise count towards the lower bound below.
  journalLines.clear();
  // The step limit is what ends the loop: the result equals the limit and the overrun is reported
  // once.
  EXPECT_EQ(processNetwork(&db()), kMaxProcessSteps);
  EXPECT_EQ(asserts.count("steps < kMaxProcessSteps"), 1);
  EXPECT_GE(journalLines.size(), 100u);
}

TEST_F(NetworkAccess, ProcessingADrawingWithoutNetworkMakesOneAndIsQuiet) {
  // Processing makes the missing network itself and still counts the one step in which it found
  // nothing to do.
  EXPECT_EQ(processNetwork(&db()), 1);
  EXPECT_FALSE(assocGraphsId().isNull());
  EXPECT_EQ(asserts.count(), 0);
}

}  // namespace
}  // namespace vlt::assoc::test
