// The drawing's global association graph and the persistent reactors of
// entities.
#include "drawingfixture.h"
#include "vltassoc/globalgraphs.h"

#include "vltbase/transactionmanager.h"

namespace vlt::assoc::test {
namespace {

using GlobalGraphs = DrawingTest;

// Checks how a drawing's global association graph is found or made, and how lines gain, lose and
// exchange the persistent reactors that tie them to it. The graph is made only on request, and a
// reactor can be attached or removed only once it exists. Replacing a local reactor makes the
// global graph if needed, hands the links over, swaps the line's entry and erases the local
// object. reactorsOf() reads back a line's reactor list, whose order some of the tests rely on.
std::vector<AcDbObjectId> reactorsOf(const AcDbObjectId& id) {
  AcDbObject* obj = nullptr;
  EXPECT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
  if (obj == nullptr) return {};
  auto out = obj->persistentReactors();
  obj->close();
  return out;
}

// Nothing marks a reactor as local: any VLT_AssocObjectReactor on a line other than the global one
// is treated so when it is replaced.
AcDbObjectId localReactor(vlt::host::testing::TestDrawing& drawing, const wchar_t* key) {
  return drawing.add(new VLT_AssocObjectReactor(), key);
}

TEST_F(GlobalGraphs, FoundOrMadeUnderGlobal1) {
  // A lookup that may not create must leave the drawing untouched, so the parent dictionary is
  // checked as well as the graph.
  EXPECT_TRUE(getGlobalAssocGraphObjectId(&db(), kGlobalAssocGraph, AcDb::kForRead, false).isNull());
  EXPECT_TRUE(vlt::dictionary::getVeltPLUSDATA(&db()).isNull()) << "nothing made";
  EXPECT_EQ(openGlobalAssocGraph(&db(), kGlobalAssocGraph, AcDb::kForRead, false), nullptr);

  // Asking for creation goes together with kForWrite; the other pairing is the one reported
  // further down.
  const AcDbObjectId made = getGlobalAssocGraphObjectId(&db(), kGlobalAssocGraph, AcDb::kForWrite, true);
  ASSERT_FALSE(made.isNull());
  AcDbDictionary* graphs = nullptr;
  ASSERT_EQ(acdbOpenObject(graphs, assocGraphsId(), AcDb::kForRead), Acad::eOk);
  AcDbObjectId entry;
  EXPECT_EQ(graphs->getAt(L"Global1", entry), Acad::eOk);
  graphs->close();
  EXPECT_EQ(entry, made);
  // Any graph id names the same object.
  EXPECT_EQ(getGlobalAssocGraphObjectId(&db(), static_cast<GlobalAssocGraphId>(7), AcDb::kForRead, false), made);
  const auto opened = openGlobalAssocGraphAndObjectId(&db(), kGlobalAssocGraph, AcDb::kForRead, false);
  EXPECT_NE(opened.first, nullptr);
  EXPECT_EQ(opened.second, made);
  // Lookups that find nothing and graph ids without a name of their own are not errors. The counts
  // that follow therefore start from zero.
  EXPECT_EQ(asserts.count(), 0);

  // Creation asked for read: reported, made all the same (in a drawing
  // that is not the working one: its own dictionaries).
  AcDbDatabase other(true, false);
  EXPECT_FALSE(getGlobalAssocGraphObjectId(&other, kGlobalAssocGraph, AcDb::kForRead, true).isNull());
  EXPECT_EQ(asserts.count("createIfNotExists ? (openMode==AcDb::kForWrite) : true"), 1);
  EXPECT_FALSE(vlt::dictionary::getVeltPLUSDATA(&other).isNull());
  // A null database gives a null id and one report, not a crash.
  EXPECT_TRUE(getGlobalAssocGraphObjectId(nullptr, kGlobalAssocGraph, AcDb::kForRead, false).isNull());
  EXPECT_EQ(asserts.count("db"), 1);
}

TEST_F(GlobalGraphs, AddingAReactorTwiceLeavesOneEntry) {
  const AcDbObjectId line = addLine();
  const AcDbObjectId r = getGlobalAssocGraphObjectId(&db(), kGlobalAssocGraph, AcDb::kForWrite, true);
  EXPECT_EQ(vlt::acad::addPersistentReactorIfNotExists(line, r), Acad::eOk);
  // The second call adds nothing and still returns eOk, so callers need not check the list
  // beforehand.
  EXPECT_EQ(vlt::acad::addPersistentReactorIfNotExists(line, r), Acad::eOk);
  const auto reactors = reactorsOf(line);
  EXPECT_EQ(std::count(reactors.begin(), reactors.end(), r), 1);
  // Only the object's id is null here. It cannot be opened, which gives eInvalidInput along with
  // the assertion.
  EXPECT_EQ(vlt::acad::addPersistentReactorIfNotExists(AcDbObjectId(), r), Acad::eInvalidInput);
  EXPECT_EQ(asserts.count("obj"), 1);

  removeGlobalAssocObjectReactor(line);
  EXPECT_TRUE(reactorsOf(line).empty());
  removeGlobalAssocObjectReactor(line);  // not there: nothing changes
  EXPECT_TRUE(reactorsOf(line).empty());
}

TEST_F(GlobalGraphs, RemovingWithoutAGlobalGraphIsReported) {
  const AcDbObjectId line = addLine();
  // Removing looks the global graph up without making one, so in a fresh drawing the id is null
  // and the condition fails.
  removeGlobalAssocObjectReactor(line);
  EXPECT_EQ(asserts.count("!gId.isNull() && !gId.isErased()"), 1);
}

// The links of a local graph go over to the global one before the local
// reactor is erased; one call replaces one local reactor.
TEST_F(GlobalGraphs, ALocalReactorIsReplacedAndItsLinksKept) {
  const auto ids = vlt::test::sortedLines(db(), 3);
  const AcDbObjectId first = localReactor(drawing, L"LOCAL1");
  const AcDbObjectId second = localReactor(drawing, L"LOCAL2");
  {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, first, AcDb::kForWrite), Acad::eOk);
    // Only the first local graph gets a link, so finding "kept" in the global graph later proves
    // that the links of this reactor were moved.
    vlt::test::addLink(VLT_AssocObjectReactor::cast(obj)->refGraph(), ids[0], ids[1], vlt::test::link(3, "kept"));
    obj->close();
    ASSERT_EQ(acdbOpenAcDbObject(obj, ids[0], AcDb::kForWrite), Acad::eOk);
    // The order matters: the first call replaces the local reactor that comes first in the line's
    // list.
    obj->addPersistentReactor(first);
    obj->addPersistentReactor(second);
    obj->close();
  }
  replaceLocalAssocObjectReactorsWithGlobalObjectReactors(ids[0], kGlobalAssocGraph);
  const AcDbObjectId global = getGlobalAssocGraphObjectId(&db(), kGlobalAssocGraph, AcDb::kForRead, false);
  ASSERT_FALSE(global.isNull());
  // first is gone, second keeps its place and the global reactor comes last, which shows that one
  // call handled exactly one local reactor.
  EXPECT_EQ(reactorsOf(ids[0]), (std::vector<AcDbObjectId>{second, global}));
  EXPECT_TRUE(first.isErased());
  {
    VLT_DOZTransactionManager tm(&db(), false);
    AssocGraph* g = openGlobalAssocGraph(&db(), kGlobalAssocGraph, AcDb::kForRead, false);
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g->get_link_action(ids[0], ids[1], "kept"), nullptr) << "the local graph's link was handed over";
  }
  // The global graph exists by now and is on the line already. This call only has the remaining
  // local reactor to take away.
  replaceLocalAssocObjectReactorsWithGlobalObjectReactors(ids[0], kGlobalAssocGraph);
  const auto after = reactorsOf(ids[0]);
  EXPECT_EQ(std::count(after.begin(), after.end(), second), 0);
  EXPECT_TRUE(second.isErased());
  // Without a local reactor nothing changes.
  replaceLocalAssocObjectReactorsWithGlobalObjectReactors(ids[2], kGlobalAssocGraph);
  // ids[2] had no reactor at all, and the call must not attach the global one on its own account.
  EXPECT_TRUE(reactorsOf(ids[2]).empty());
}

}  // namespace
}  // namespace vlt::assoc::test
