// The object reactor: its record around the graph record, the updates its
// modifications schedule, and the links its erasures take away (and undo
// brings back).
#include "drawingfixture.h"

#include "db/dbdatabase.h"
#include "db/testing/drawings.h"

#include <cstring>

namespace vlt::assoc::test::assocobjectreactor_test {
namespace {

using vlt::test::TestLink;

// Hangs a VLT_AssocObjectReactor on three lines of a test drawing and checks how it answers when
// they are modified, erased, unerased or copied, and how its record reads back. Every test calls
// reactorWithLinks() first, since that fills the graph as well as flagged and quiet. modify()
// makes real changes, whose updates wait in MovedElements until the test runs the handlers itself.
// Erasures show in the unlinks journal shared by the two a->b actions, and in the graph as
// withReactor() reopens it.
class ReactorTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    ids = vlt::test::sortedLines(db(), 3);
  }

  // A reactor in the drawing with links a->b (flags 2 and 0) and b->c,
  // carried by the three lines.
  AcDbObjectId reactorWithLinks() {
    auto* r = new VLT_AssocObjectReactor();
    flagged = std::make_shared<TestLink>(1, "flagged");
    // Two actions on one link, only one with kModified: an update that chose by link instead of by
    // flag would evaluate quiet too.
    flagged->setFlags(AssocAction::kModified);
    flagged->unlinks = &unlinks;
    quiet = std::make_shared<TestLink>(2, "quiet");
    quiet->unlinks = &unlinks;
    vlt::test::addLink(r->refGraph(), ids[0], ids[1], flagged);
    vlt::test::addLink(r->refGraph(), ids[0], ids[1], quiet);
    vlt::test::addLink(r->refGraph(), ids[1], ids[2], vlt::test::link(1, "bc"));
    const AcDbObjectId id = drawing.add(r, L"REACTOR");
    for (const AcDbObjectId& line : ids) {
      // A link in the graph does not make the reactor hear of a line. Each line has to list the
      // reactor's id itself, and needs to be open for write to take it.
      AcDbObject* obj = nullptr;
      EXPECT_EQ(acdbOpenAcDbObject(obj, line, AcDb::kForWrite), Acad::eOk);
      obj->addPersistentReactor(id);
      obj->close();
    }
    return id;
  }

  // The reactor is open only while f runs, so f must not keep the reference. A failed open leaves
  // this helper alone: f is skipped and the calling test goes on.
  template <class F>
  void withReactor(const AcDbObjectId& id, F&& f) {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
    f(*VLT_AssocObjectReactor::cast(obj));
    obj->close();
  }

  void modify(const AcDbObjectId& id) {
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForWrite), Acad::eOk);
    line->setEndPoint(line->endPoint() + AcGeVector3d(0, 1, 0));
    line->close();
  }

  std::vector<AcDbObjectId> ids;
  std::shared_ptr<TestLink> flagged, quiet;
  std::vector<vlt::test::Link> unlinks;
};

TEST_F(ReactorTest, AModificationSchedulesOneUpdateRunWithFlagTwo) {
  reactorWithLinks();
  auto& moved = MovedElements::instance(&db());
  moved.clear();  // attaching the reactor modified the lines once
  // Handlers are kept by object id, so three changes to the same line leave a single entry.
  for (int i = 0; i < 3; ++i) modify(ids[0]);
  EXPECT_EQ(moved.getHandlers().size(), 1u) << "one update per object";
  EXPECT_TRUE(flagged->evaluated.empty()) << "nothing runs before the handlers";
  for (const auto& [id, handler] : moved.getHandlers()) handler();
  EXPECT_EQ(flagged->evaluated, (std::vector<vlt::test::Link>{{ids[0], ids[1]}}));
  EXPECT_TRUE(quiet->evaluated.empty()) << "an action without flag 2 is skipped";
  // The object id is valid here, so the null graph id alone makes the condition fail.
  updateAssocGraph(AcDbObjectId(), ids[0], 2);
  EXPECT_EQ(asserts.count("assocGraphId.isValid() && objId.isValid()"), 1);
}

TEST_F(ReactorTest, ErasingTakesTheLinksAndUndoBringsThemBack) {
  const AcDbObjectId r = reactorWithLinks();
  // Closes the step that holds the lines, the reactor and its links. The erase then has a step to
  // itself, and the undo below takes back nothing else.
  db().endUndoStep();
  db().beginUndoStep();
  eraseObject(ids[1]);
  db().endUndoStep();
  withReactor(r, [&](const VLT_AssocObjectReactor& reactor) {
    EXPECT_FALSE(reactor.refGraph().has_vertex(ids[1]));
    // Looking up a link that is gone asserts "d" and returns null. This lookup and the next are
    // the two counted below; has_vertex() adds none.
    EXPECT_EQ(reactor.refGraph().get_link_action(ids[0], ids[1], "flagged"), nullptr);
    EXPECT_EQ(reactor.refGraph().get_link_action(ids[1], ids[2], "bc"), nullptr);
  });
  // Only the a->b actions were given the journal. The "bc" link goes as well, but its action
  // records nothing, so the count is 2 and not 3.
  EXPECT_EQ(unlinks.size(), 2u) << "both actions of the link were told";
  EXPECT_EQ(asserts.count("d"), 2u) << "the missing links are reported";
  ASSERT_EQ(db().undo(), Acad::eOk);
  EXPECT_FALSE(ids[1].isErased());
  withReactor(r, [&](const VLT_AssocObjectReactor& reactor) {
    EXPECT_NE(reactor.refGraph().get_link_action(ids[0], ids[1], "flagged"), nullptr);
    EXPECT_NE(reactor.refGraph().get_link_action(ids[1], ids[2], "bc"), nullptr);
  });
}

TEST_F(ReactorTest, UnerasingAndCopyingChangeNothing) {
  const AcDbObjectId r = reactorWithLinks();
  VLT_AssocObjectReactor* reactor = nullptr;
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, r, AcDb::kForRead), Acad::eOk);
  reactor = VLT_AssocObjectReactor::cast(obj);
  AcDbObject* line = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(line, ids[0], AcDb::kForRead), Acad::eOk);
  // The notifications are called directly, without changing the line. The flag false means
  // unerased, so the vertex of ids[0] must stay.
  reactor->erased(line, false);
  reactor->copied(line, line);
  EXPECT_TRUE(reactor->refGraph().has_vertex(ids[0]));
  // A null object is reported and otherwise ignored, once for each of the two calls.
  reactor->erased(nullptr, true);
  reactor->modified(nullptr);
  EXPECT_EQ(asserts.count("dbObj"), 2);
  line->close();
  obj->close();
}

// The version is the first word of the reactor's record, so overwriting four bytes changes it and
// leaves the rest of the data and the references alone. The data must hold at least those four
// bytes.
void setVersion(BinaryDwgFiler& f, Adesk::UInt32 version) {
  auto data = f.data();
  std::memcpy(data.data(), &version, 4);
  f.reset(data, f.references());
}

TEST_F(ReactorTest, RecordVersionsTheEndWordAndTheWblockOwner) {
  const AcDbObjectId r = reactorWithLinks();
  withReactor(r, [&](const VLT_AssocObjectReactor& reactor) {
    // Version 2 reads back; version 1 has no graph; 3 is refused.
    {
      auto f = recordOf(reactor);
      VLT_AssocObjectReactor got;
      ASSERT_EQ(got.dwgInFields(f.get()), Acad::eOk);
      EXPECT_NE(got.refGraph().get_link_action(ids[0], ids[1], "quiet"), nullptr);
      EXPECT_TRUE(f->atEnd());
    }
    {
      BinaryDwgFiler f(AcDb::kFileFiler, nullptr);
      f.writeUInt32(1);
      // A version-1 record built by hand: the version, the base class fields, then the end word
      // with no graph between them. scratch is there only to write the base fields.
      VLT_AssocObjectReactor scratch;
      scratch.AcDbObject::dwgOutFields(&f);
      f.writeUInt32(VLT_AssocObjectReactor::kMagic);
      f.rewind();
      VLT_AssocObjectReactor got;
      // Filled beforehand, so that the empty graph below proves the reader cleared it.
      vlt::test::addLink(got.refGraph(), ids[0], ids[2], vlt::test::link());
      ASSERT_EQ(got.dwgInFields(&f), Acad::eOk);
      EXPECT_FALSE(got.refGraph().has_vertex(ids[0])) << "a version-1 record reads as an empty graph";
    }
    {
      auto f = recordOf(reactor);
      setVersion(*f, 3);
      VLT_AssocObjectReactor got;
      EXPECT_EQ(got.dwgInFields(f.get()), Acad::eMakeMeProxy);
    }
    {
      auto f = recordOf(reactor);
      auto data = f->data();
      // The end word is the last thing written. The exclusive or with a nonzero value changes its
      // last byte whatever it was, and the graph in front of it stays intact.
      data[data.size() - 1] ^= 0x55;
      f->reset(data, f->references());
      VLT_AssocObjectReactor got;
      EXPECT_EQ(got.dwgInFields(f.get()), Acad::eMakeMeProxy);
      EXPECT_EQ(asserts.count("magic == kMagic"), 1);
      EXPECT_NE(got.refGraph().get_link_action(ids[1], ids[2], "bc"), nullptr) << "the graph read stays";
    }
    // The owner only under the wblock-clone filer, read back there only.
    for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kCopyFiler, AcDb::kWblockCloneFiler}) {
      auto f = recordOf(reactor, type);
      const auto hard = std::count_if(f->references().begin(), f->references().end(), [](const auto& ref) {
        return ref.kind == vlt::host::ReferenceKind::kHardPointer;
      });
      // The links are stored as other kinds of reference, so the owner is the only hard pointer
      // that can turn up: one for the wblock-clone filer, none for the other two.
      EXPECT_EQ(hard, type == AcDb::kWblockCloneFiler ? 1 : 0);
      VLT_AssocObjectReactor got;
      EXPECT_EQ(got.dwgInFields(f.get()), Acad::eOk);
      EXPECT_TRUE(f->atEnd());
    }
  });
}

}  // namespace
}  // namespace vlt::assoc::test::assocobjectreactor_test
