// The plug-in frames and key/value copies, the registry, the general
// plug-in with its BIM ids, the connected-elements plug-in and the
// moved-element lists.
#include "elem_fixture.h"

#include "vltdocument/binaryarchive.h"
#include "vltdocument/genericload.h"
#include "vltdocument/movedelements.h"
#include "vltdocument/plugin_connectedelements.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "vlt_assert/recorder.h"
#include "vltbase/transactionmanager.h"
#include "win/rpc.h"

#include <cstring>
#include <regex>

namespace vlt::elem::test {
namespace {

using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using vlt::smartassert::testing::AssertRecorder;

// Hands over just the bytes written up to the marker. Object ids are kept in separate lists of the
// archive, so tests that read ids back have to copy those lists themselves.
BinaryInArchive readerOf(const BinaryOutArchive& out) { return BinaryInArchive(out.data(), out.marker()); }

// Opens onLoad to the tests, so they can feed it a bare field record without the frame version and
// end word that load expects around it.
struct GeneralAccess : Plugin_General {
  using Plugin_General::lastLoadVersion;
  using Plugin_General::onLoad;
};

TEST_F(ElementTest, PluginFramesWrapTheFieldsAndHandOnTheRecordVersion) {
  RecordingPlugin plugin("p", nullptr);
  struct Empty : ElementBase::IPlugin {
    const std::string& pluginId() const override {
      static const std::string id = "vlt.test.empty";
      return id;
    }
  } empty;
  BinaryOutArchive e;
  EXPECT_TRUE(empty.save(e));
  // With no fields of its own the plug-in leaves just the frame: four bytes of frame version and
  // four bytes of end word.
  ASSERT_EQ(e.marker(), 8u);
  unsigned int words[2];
  std::memcpy(words, e.data(), 8);
  EXPECT_EQ(words[0], 1u);
  EXPECT_EQ(words[1], 0xafdb7de5u);

  // A plug-in whose fields fail leaves no end word and fails when read.
  plugin.saveFails = true;
  plugin.value = 3;
  BinaryOutArchive failed;
  EXPECT_FALSE(plugin.save(failed));
  // Again 8 bytes, but made up differently: the frame version and one four-byte field, with
  // nothing after them.
  EXPECT_EQ(failed.marker(), 8u);
  {
    AssertRecorder asserts;
    RecordingPlugin back("b", nullptr);
    auto in = readerOf(failed);
    EXPECT_THROW(back.load(in, 5), vlt::Exception) << "the end word is missing";
  }

  // A newer frame is read on after its report; onLoad gets the caller's version.
  BinaryOutArchive newer;
  // Frame version 2 is one above the 1 that save writes; then come the value 11 and the usual end
  // word.
  newer & 2u & 11 & 0xafdb7de5u;
  AssertRecorder asserts;
  RecordingPlugin back("b", nullptr);
  auto in = readerOf(newer);
  // The 6 stands for the version of the enclosing record. It must reach onLoad unchanged, not
  // replaced by the 2 read from the frame.
  EXPECT_TRUE(back.load(in, 6));
  EXPECT_EQ(back.value, 11);
  EXPECT_EQ(back.loadVersions, std::vector<unsigned>{6});
  // The recorder finds a report by the text of the asserted expression, so rewording that
  // expression in the module breaks this count.
  EXPECT_EQ(asserts.count("stored <= kVersion"), 1u);
}

TEST_F(ElementTest, KeyValueCopiesFillThePluginsTheTargetHas) {
  TestElement source;
  source.own = 4;
  auto a = std::make_shared<RecordingPlugin>("a", nullptr);
  auto b = std::make_shared<RecordingPlugin>("b", nullptr);
  a->value = 1;
  b->value = 2;
  source.addPlugin(a);
  source.addPlugin(b);
  vlt::KeyValueStorage storage;
  EXPECT_TRUE(source.save(storage));
  // any_cast to int throws if the version was stored under another type, so the stored type is
  // part of what is checked.
  EXPECT_EQ(boost::any_cast<int>(storage.get("iplugin/version")), 1);

  TestElement onlyA;
  auto a2 = std::make_shared<RecordingPlugin>("a", nullptr);
  onlyA.addPlugin(a2);
  // The storage also holds what plug-in b wrote. Data for a plug-in the target does not have is
  // passed over and does not make the load fail.
  EXPECT_TRUE(onlyA.load(storage));
  EXPECT_EQ(onlyA.own, 4);
  EXPECT_EQ(a2->value, 1);

  // An exception in the second of three: the first loaded, the third not,
  // one line, false.
  std::vector<std::string> journal3;
  TestElement three;
  auto p1 = std::make_shared<RecordingPlugin>("a", &journal3);
  auto p2 = std::make_shared<RecordingPlugin>("b", &journal3);
  auto p3 = std::make_shared<RecordingPlugin>("c", &journal3);
  // The first plug-in loads before this one throws, and its value stays: a failed load is not
  // rolled back.
  p2->throwOn = RecordingPlugin::Throw::kVlt;
  three.addPlugin(p1);
  three.addPlugin(p2);
  three.addPlugin(p3);
  // Emptied so that the comparison below sees the load calls alone and nothing noted while the
  // plug-ins were added.
  journal3.clear();
  vlt::host::CommandLineCapture capture;
  EXPECT_FALSE(three.load(storage));
  EXPECT_EQ(journal3, (std::vector<std::string>{"a:kvLoad", "b:kvLoad"}));
  EXPECT_EQ(p1->value, 1);
  const std::wstring text = capture.text();
  // regex_match has to cover the whole text and the dot does not match a line end, so a second
  // line of output would fail the test.
  EXPECT_TRUE(std::regex_match(std::string(text.begin(), text.end()),
                               std::regex("Caught Exception: plug-in failed .*@[0-9]+\n")));
}

TEST(PluginRegistry, TheFirstCreatorStaysAndScopedOnesGoAgain) {
  // Static because the creators belong to a local class, which cannot use the automatic variables
  // of the enclosing function.
  static int made = 0;
  struct Local {
    static ElementBase::PluginPtr first() {
      ++made;
      return std::make_shared<RecordingPlugin>("first", nullptr);
    }
    static ElementBase::PluginPtr second() { return std::make_shared<RecordingPlugin>("second", nullptr); }
    static ElementBase::PluginPtr none() { return nullptr; }
  };
  {
    ScopedPluginRegistration one("vlt.test.scoped", &Local::first);
    AssertRecorder asserts;
    ScopedPluginRegistration two("vlt.test.scoped", &Local::second);
    // The second registration under the same id is reported and dropped; it neither replaces the
    // first creator nor throws.
    EXPECT_EQ(asserts.count("it == instance().m_creators.end()"), 1u);
    auto p = ElementPluginRegistry::create("vlt.test.scoped");
    auto q = ElementPluginRegistry::create("vlt.test.scoped");
    // Two creations give exactly two calls of first, which also shows that registering calls no
    // creator and that second was not asked.
    EXPECT_EQ(made, 2);
    EXPECT_NE(p, q) << "a fresh plug-in each time";
    EXPECT_EQ(p->owner(), nullptr);
    EXPECT_EQ(ElementPluginRegistry::create(""), nullptr);
    // Ids are compared with their case: the capital S makes this an unknown id, which gives null
    // just as the empty id does.
    EXPECT_EQ(ElementPluginRegistry::create("vlt.test.Scoped"), nullptr);
  }
  // Scoped registrations end in reverse order, so two goes before one; once both have gone the id
  // must be unknown.
  EXPECT_FALSE(ElementPluginRegistry::isRegistered("vlt.test.scoped")) << "the duplicate left the first alone";

  ElementPluginRegistry::registerCreator("vlt.test.none", &Local::none);
  AssertRecorder asserts;
  // A creator that is registered but returns null is reported, and the caller still gets the null
  // and has to cope with it.
  EXPECT_EQ(ElementPluginRegistry::create("vlt.test.none"), nullptr);
  EXPECT_EQ(asserts.count("plugin"), 1u);
  // This one was registered by hand and has no scope to end it. The registry is shared by all
  // tests, so the entry would otherwise outlive this one.
  ElementPluginRegistry::unregisterCreator("vlt.test.none", &Local::none);

  // The module's own two.
  EXPECT_TRUE(ElementPluginRegistry::isRegistered("vlt.base.general"));
  EXPECT_TRUE(ElementPluginRegistry::isRegistered("vlt.se.connectedelements.1"));
}

// A record's plug-ins are asked for in turn, element after element: the
// ids found last are answered without a search of the table, and a change
// of the table (a creator taken out, another put in) is seen at once.
TEST(PluginRegistry, IdsAskedInTurnAreAnsweredWithoutASearchUntilTheTableChanges) {
  static std::vector<std::string> made;
  struct Local {
    // The comma operator notes the call first and then returns the new plug-in, so made lists the
    // creators in the order they ran.
    static ElementBase::PluginPtr a() { return made.push_back("a"), std::make_shared<RecordingPlugin>("a", nullptr); }
    static ElementBase::PluginPtr b() { return made.push_back("b"), std::make_shared<RecordingPlugin>("b", nullptr); }
    static ElementBase::PluginPtr c() { return made.push_back("c"), std::make_shared<RecordingPlugin>("c", nullptr); }
    static ElementBase::PluginPtr other() {
      return made.push_back("other"), std::make_shared<RecordingPlugin>("other", nullptr);
    }
  };
  const std::vector<std::string> ids{"vlt.test.turn.a", "vlt.test.turn.b", "vlt.test.turn.c"};
  ScopedPluginRegistration a(ids[0], &Local::a);
  ScopedPluginRegistration b(ids[1], &Local::b);
  {
    ScopedPluginRegistration c(ids[2], &Local::c);
    // The counter runs on for the whole process, so only differences between two readings mean
    // anything.
    const std::size_t before = ElementPluginRegistry::lookups();
    for (int element = 0; element < 100; ++element) {
      for (const std::string& id : ids) ASSERT_NE(ElementPluginRegistry::create(id), nullptr);
    }
    // 100 elements with 3 ids each make 300 creations. The first round searches once for each id,
    // and the other 297 are answered from what was remembered.
    EXPECT_EQ(ElementPluginRegistry::lookups() - before, 3u) << "one search an id, not one a plug-in";
    ASSERT_EQ(made.size(), 300u);
    EXPECT_EQ(std::vector<std::string>(made.end() - 3, made.end()), (std::vector<std::string>{"a", "b", "c"}));
    // An id never registered is searched each time and answers nothing.
    const std::size_t unknown = ElementPluginRegistry::lookups();
    // A miss is not remembered, so the same unknown id asked twice costs two searches.
    EXPECT_EQ(ElementPluginRegistry::create("vlt.test.turn.d"), nullptr);
    EXPECT_EQ(ElementPluginRegistry::create("vlt.test.turn.d"), nullptr);
    EXPECT_EQ(ElementPluginRegistry::lookups() - unknown, 2u);
  }
  made.clear();
  // The scope above has taken c out of the table. An answer still remembered from the loop would
  // call a creator that is no longer registered.
  EXPECT_EQ(ElementPluginRegistry::create(ids[2]), nullptr) << "a creator taken out is no longer answered";
  {
    ScopedPluginRegistration c(ids[2], &Local::other);
    ASSERT_NE(ElementPluginRegistry::create(ids[2]), nullptr);
    // The unchanged id is asked for as well: after a change of the table it must still lead to its
    // own creator.
    ASSERT_NE(ElementPluginRegistry::create(ids[0]), nullptr);
    EXPECT_EQ(made, (std::vector<std::string>{"other", "a"})) << "the creator put in is the one answered";
  }
}

// The general plug-in's records of every version it reads.
TEST_F(ElementTest, GeneralRecordsOfEveryVersion) {
  const GUID guid = vlt::com::makeGuid("670691CF-F355-11D4-8F41-00D0B79239ED");
  // The text form is the 9 characters of the prefix and the 36 of the GUID. The GUID above is
  // given in capitals, the expected text has small letters.
  const std::string text = "guid:128:670691cf-f355-11d4-8f41-00d0b79239ed";
  struct Case {
    unsigned version;
    // Writes the id field alone, the one part of these records whose form differs from case to
    // case.
    std::function<void(BinaryOutArchive&)> id;
    std::string expected;  // "*" a fresh id
  };
  // Versions 1 and 2 hold the id as 16 raw bytes, version 3 as a blob and version 4 as text. In
  // version 3 an empty blob means no id, while a blob of the wrong size, here 20 bytes, is
  // replaced by a newly generated id. Text is taken as it stands, even if no GUID follows the
  // prefix.
  const std::vector<Case> cases = {
      {1, [&](BinaryOutArchive& a) { a & vlt::serialization::VoidPtrData{const_cast<GUID*>(&guid), 16}; }, text},
      {2, [&](BinaryOutArchive& a) { a & vlt::serialization::VoidPtrData{const_cast<GUID*>(&guid), 16}; }, text},
      {3, [&](BinaryOutArchive& a) { a & vlt::Blob(&guid, 16); }, text},
      {3, [&](BinaryOutArchive& a) { a & vlt::Blob(); }, ""},
      {3, [&](BinaryOutArchive& a) { a & vlt::Blob(20); }, "*"},
      {4, [&](BinaryOutArchive& a) { a & std::string("guid:128:x"); }, "guid:128:x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    BinaryOutArchive out;
    out & c.version & std::wstring(L"Beam") & 17u;
    c.id(out);
    // The three numbers are the offset of the text attachment; the word after them closes the
    // plug-in's own fields and is not the frame's end word.
    out & 1.0 & 2.0 & 3.0 & 0xc67aafe7u;
    GeneralAccess plugin;
    AssertRecorder asserts;
    auto in = readerOf(out);
    ASSERT_TRUE(plugin.onLoad(in, 6));
    // The version remembered is the one in the plug-in's record, not the 6 handed in by the
    // caller.
    EXPECT_EQ(plugin.lastLoadVersion(), c.version);
    EXPECT_EQ(plugin.getName(), L"Beam");
    EXPECT_EQ(plugin.getNumber(), 17u);
    EXPECT_EQ(plugin.getTextAttachmentOffset(), AcGeVector3d(1, 2, 3));
    if (c.expected == "*") {
      // A fresh id cannot be predicted, so only its prefix and length are checked; rfind from
      // position 0 tests whether the text starts with the prefix.
      EXPECT_EQ(plugin.getBIMID().rfind("guid:128:", 0), 0u);
      EXPECT_EQ(plugin.getBIMID().size(), 45u);
    } else {
      EXPECT_EQ(plugin.getBIMID(), c.expected);
    }
  }

  // Version 5 is refused after the warning.
  BinaryOutArchive newer;
  newer & 5u & std::wstring(L"x");
  GeneralAccess plugin;
  AssertRecorder asserts;
  auto in = readerOf(newer);
  // Unlike the frame, which reads on after reporting a newer version, the fields give up here and
  // load nothing further.
  EXPECT_FALSE(plugin.onLoad(in, 6));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
}

TEST_F(ElementTest, ANewGeneralPluginSavesItsDefaults) {
  Plugin_General plugin;
  BinaryOutArchive out;
  ASSERT_TRUE(plugin.save(out));
  auto in = readerOf(out);
  // Fields expected to come back as zero or empty start with something else, so a read that left
  // them untouched would show.
  unsigned frame = 0, version = 0, number = 9, magic = 0, end = 0;
  std::wstring name = L"x";
  std::string id = "x";
  double x = 1, y = 1, z = 1;
  in & frame & version & name & number & id & x & y & z & magic & end;
  EXPECT_EQ(version, 4u);
  EXPECT_TRUE(name.empty());
  EXPECT_EQ(number, 0u);
  // A new plug-in has no id until one is given or loaded; constructing it does not generate one.
  EXPECT_TRUE(id.empty());
  EXPECT_EQ(x + y + z, 0.0);
  EXPECT_EQ(magic, 0xc67aafe7u);
  EXPECT_EQ(end, 0xafdb7de5u);
}

TEST_F(ElementTest, TheGeneralPluginsEditorCallsGoToTheExtension) {
  TestElement element;
  auto general = std::make_shared<Plugin_General>();
  element.addPlugin(general);
  {
    AssertRecorder asserts;
    general->setNumber(5);
    element.triggerOnPostClone();
    // One report comes from setNumber and one from the post-clone call. Without an extension the
    // number is not changed either, so it stays 0.
    EXPECT_EQ(asserts.count("getProtExt()"), 2u);
    EXPECT_EQ(general->getNumber(), 0u);
  }
  FakeGeneralPE ext;
  // The pointer is static and shared by all general plug-ins, and here it points to an object on
  // the stack.
  Plugin_General::setProtExt(&ext);
  general->setNumber(5);
  element.triggerOnPostClone();
  element.triggerOnErase(true);
  // Must be reset before ext goes out of scope, or later tests would call through a dangling
  // pointer.
  Plugin_General::setProtExt(nullptr);
  EXPECT_EQ(ext.calls, (std::vector<std::string>{"setNumber 5", "postClone", "erase"}));
}

TEST_F(ElementTest, KeyValueCopiesCarryNumberNameAndGroup) {
  TestElement source;
  auto general = std::make_shared<Plugin_General>();
  source.addPlugin(general);
  general->setName(L"B1");
  // The group is a property of the element and not a field of the plug-in, although its copy is
  // stored under the plug-in's "general/" keys.
  source.setProperties().add(Plugin_General::kGroupKey, 12u);
  vlt::KeyValueStorage storage;
  ASSERT_TRUE(source.save(storage));
  // Set after the save, so the 8 read below can come only from the storage. It is stored as a
  // signed int and still loads into the unsigned number.
  storage.set("general/number", 8);

  TestElement target;
  auto copy = std::make_shared<Plugin_General>();
  target.addPlugin(copy);
  ASSERT_TRUE(target.load(storage));
  EXPECT_EQ(copy->getName(), L"B1");
  EXPECT_EQ(copy->getNumber(), 8u);
  EXPECT_EQ(target.getProperties().get<unsigned int>(Plugin_General::kGroupKey), 12u);

  // Without a group on the source the target gets none (4294967295).
  TestElement plain;
  plain.addPlugin(std::make_shared<Plugin_General>());
  vlt::KeyValueStorage noGroup;
  plain.save(noGroup);
  EXPECT_FALSE(noGroup.contains("general/group"));
  ASSERT_TRUE(target.load(noGroup));
  // The target still had group 12 from the load above. A copy without a group overwrites it with
  // the largest 32-bit value instead of leaving the 12.
  EXPECT_EQ(target.getProperties().get<unsigned int>(Plugin_General::kGroupKey), 4294967295u);
}

TEST(BimId, TextsAndTheAnalysisDatabaseForm) {
  const std::string id = vlt::bimid::generate();
  ASSERT_EQ(id.size(), 45u);
  EXPECT_EQ(id.rfind("guid:128:", 0), 0u);
  EXPECT_NE(vlt::bimid::generate(), id);

  vlt::win::failNextUuidToString();
  // A failed conversion does not give an empty string but this text, so a check for emptiness does
  // not detect it.
  EXPECT_EQ(vlt::bimid::generate(), "invalid:failed_to_convert");

  const vlt::Blob adb = vlt::bimid::toADB(id);
  // 4 bytes of marker and 48 of text: the 45 characters are filled up with blanks to the next
  // multiple of 4.
  ASSERT_EQ(adb.size(), 52u);
  std::int32_t marker = 0;
  std::memcpy(&marker, adb.data(), 4);
  EXPECT_EQ(marker, 999);
  EXPECT_EQ(adb.data()[4], 'g') << "the first character in the lowest byte";
  // Byte 48 starts the last group of four: 4 for the marker and 44 for the characters before it.
  // One character of the id is left, followed by three blanks.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(adb.data()) + 48, 4), id.substr(44) + "   ");
  EXPECT_EQ(vlt::bimid::fromADB(adb), id);

  AssertRecorder asserts;
  // An empty id gives the marker alone. Reading it back is reported twice, since 4 bytes are not
  // more than the marker's 4 and no text is left after it, but the answer is still an empty
  // string.
  const vlt::Blob empty = vlt::bimid::toADB("");
  EXPECT_EQ(empty.size(), 4u);
  EXPECT_EQ(vlt::bimid::fromADB(empty), "");
  EXPECT_EQ(asserts.count("data.size() > sizeof(int)"), 1u);
  EXPECT_EQ(asserts.count("sizeWithoutId > 0"), 1u);

  // The filling blanks cannot be told from blanks belonging to the id, so an id that ends in
  // blanks does not survive the round trip.
  EXPECT_EQ(vlt::bimid::fromADB(vlt::bimid::toADB("ab  ")), "ab") << "trailing blanks go";
  EXPECT_EQ(vlt::bimid::toString(id), id);
}

// The connected-elements plug-in's records of every version.
TEST_F(ElementTest, ConnectedElementsRecordsOfEveryVersion) {
  vlt::kit::testing::TestDrawing drawing;
  const AcDbObjectId a = drawing.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId b = drawing.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)));
  struct Access : Plugin_ConnectedElements {
    using Plugin_ConnectedElements::onLoad;
    using Plugin_ConnectedElements::Plugin_ConnectedElements;
  };
  {
    // Version 1: behaviour 3, the set kept.
    BinaryOutArchive out;
    // The record consists of the version and the end word and lists no ids, so the element added
    // before the load must still be there afterwards.
    out & 1u & 0xbd5ca77au;
    Access plugin(Plugin_ConnectedElements::HardPointers);
    plugin.add(a);
    auto in = readerOf(out);
    ASSERT_TRUE(plugin.onLoad(in, 6));
    EXPECT_EQ(plugin.size(), 1u);
  }
  {
    // Version 3 into a soft plug-in: the mismatch is reported, hard pointers taken.
    BinaryOutArchive out;
    out & 3u & 1u & 2u & AcDbHardPointerId(a) & AcDbHardPointerId(b) & 0xbd5ca77au;
    auto in = BinaryInArchive(out.data(), out.marker());
    // The ids travel in this list beside the bytes, so a reader built from the bytes alone would
    // have none to hand out.
    in.hardPointers_ = out.hardPointers_;
    Access plugin(Plugin_ConnectedElements::SoftPointers);
    AssertRecorder asserts;
    ASSERT_TRUE(plugin.onLoad(in, 6));
    EXPECT_EQ(asserts.count("m_ownership == tmpOwnership"), 1u);
    // What the record says about ownership wins over what the constructor was given.
    EXPECT_EQ(plugin.ownership(), Plugin_ConnectedElements::HardPointers);
    EXPECT_TRUE(plugin.contains(a) && plugin.contains(b));
  }
  {
    // Version 4 with soft pointers written and read; a count beyond the
    // stored ids fails.
    Access plugin(Plugin_ConnectedElements::SoftPointers);
    plugin.add(b);
    BinaryOutArchive out;
    ASSERT_TRUE(plugin.save(out));
    // The ownership decides which list of the archive the ids are filed in; the other one stays
    // empty.
    EXPECT_EQ(out.softPointers_.size(), 1u);
    EXPECT_TRUE(out.hardPointers_.empty());
    BinaryInArchive in(out.data(), out.marker());
    in.softPointers_ = out.softPointers_;
    Access back(Plugin_ConnectedElements::SoftPointers);
    ASSERT_TRUE(back.load(in, 6));
    EXPECT_TRUE(back.contains(b));

    // The same bytes as above, but without the list of ids: the record announces one id and the
    // reader has none.
    BinaryInArchive starved(out.data(), out.marker());
    Access none(Plugin_ConnectedElements::SoftPointers);
    AssertRecorder asserts;
    EXPECT_FALSE(none.load(starved, 6));
  }
  {
    // A wrong end word.
    BinaryOutArchive out;
    // The record is complete apart from its last word and lists no elements, so the end word alone
    // decides the result.
    out & 2u & 0u & 0u & 0x1u;
    Access plugin(Plugin_ConnectedElements::HardPointers);
    AssertRecorder asserts;
    auto in = readerOf(out);
    EXPECT_FALSE(plugin.onLoad(in, 6));
  }
}

// Notes every call of the three hooks in order, so the test can tell how often the base class
// notifies.
class CountingConnected : public Plugin_ConnectedElements {
 public:
  CountingConnected() : Plugin_ConnectedElements(HardPointers) {}
  std::vector<std::string> calls;

 protected:
  void onConnectedElementAdded(const AcDbObjectId&) override { calls.push_back("added"); }
  void onConnectedElementRemoved(const AcDbObjectId&) override { calls.push_back("removed"); }
  void onOwnerChanged(ElementBase&, unsigned int value) override { calls.push_back("owner " + std::to_string(value)); }
};

TEST_F(ElementTest, ConnectedElementsSetNotifiesAndErasesWithItsOwner) {
  vlt::kit::testing::TestDrawing drawing;
  const AcDbObjectId a = drawing.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId b = drawing.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)));

  auto* element = new TestElement();
  auto plugin = std::make_shared<CountingConnected>();
  element->addPlugin(plugin);
  plugin->add(a);
  plugin->add(a);
  plugin->remove(b);
  // The hooks answer to calls, not to changes: adding a twice notifies twice, and removing b
  // notifies although b was never in the set.
  EXPECT_EQ(plugin->calls, (std::vector<std::string>{"added", "added", "removed"}));
  EXPECT_EQ(plugin->getReference(a), a);
  EXPECT_TRUE(plugin->getReference(b).isNull());
  Plugin_ConnectedElements::triggerOwnerChanged(*element, 4);
  EXPECT_EQ(plugin->calls.back(), "owner 4");
  plugin->add(b);
  // From here on the element is reached by opening its id and no longer through the raw pointer.
  const AcDbObjectId id = drawing.add(element);

  auto eraseOwner = [&](unsigned behaviour, bool undo) {
    AcDbObject* object = nullptr;
    // The assertion leaves only this lambda, not the test, and needs a lambda that returns void.
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    auto* e = TestElement::cast(object);
    auto* p = e->findPlugin<CountingConnected>();
    p->setBehaviour(behaviour);
    // Each erase empties the set, so later runs have to fill it again; the first run finds a and b
    // already there.
    if (p->size() == 0) {
      p->add(a);
      p->add(b);
    }
    // The flag is set only around the erase and cleared before the unerase, so just the erase sees
    // an undo in progress.
    if (undo) VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
    e->erase(true);
    if (undo) VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"");
    EXPECT_EQ(p->size(), 0u) << "the set is emptied";
    e->erase(false);
    EXPECT_EQ(p->size(), 0u) << "unerasing brings nothing back";
    object->close();
  };
  // Behaviour 0 empties the set and leaves the lines alone, and behaviour 1 erases them too unless
  // an undo is running. The run that really erases the lines has to come last, as the earlier
  // checks need them alive.
  eraseOwner(0, false);
  EXPECT_FALSE(a.isErased());
  eraseOwner(1, true);
  EXPECT_FALSE(a.isErased()) << "not during undo";
  eraseOwner(1, false);
  EXPECT_TRUE(a.isErased());
  EXPECT_TRUE(b.isErased());
}

// A load plug-in for the graphics walk.
class TestLoad : public GenericLoad {
 public:
  // The element the load is bound to, which decides below whether the owner's walk marks it.
  explicit TestLoad(const AcDbObjectId& element) { m_element = element; }
  const std::string& pluginId() const override {
    static const std::string id = "vlt.test.load";
    return id;
  }
  bool onUpdateVisualisationGeometry() override { return true; }
  bool configureLoadInterpolation(const vlt::System&, detail::LoadVisualizationData&) const override { return false; }
};

TEST_F(ElementTest, MarkingGraphicsSkipsOnlyTheLoadOfAnotherElement) {
  vlt::kit::testing::TestDrawing drawing;
  const AcDbObjectId ownerId = drawing.add(new TestElement());
  const AcDbObjectId strangerId = drawing.add(new TestElement());
  auto addLoaded = [&](const AcDbObjectId& boundTo) {
    auto* loadElement = new TestElement();
    loadElement->addPlugin(std::make_shared<TestLoad>(boundTo));
    return drawing.add(loadElement);
  };
  const AcDbObjectId firstOwnLoad = addLoaded(ownerId);
  // The foreign load lies between two of the owner's own, both in creation and in adding, so a
  // walk that stopped at it would leave ownLoad unmarked.
  const AcDbObjectId foreignLoad = addLoaded(strangerId);
  const AcDbObjectId ownLoad = addLoaded(ownerId);
  const AcDbObjectId line = drawing.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));

  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, ownerId, AcDb::kForWrite), Acad::eOk);
  auto* owner = TestElement::cast(object);
  auto plugin = std::make_shared<Plugin_ConnectedElements>(Plugin_ConnectedElements::HardPointers);
  owner->addPlugin(plugin);
  plugin->add(firstOwnLoad);
  plugin->add(foreignLoad);
  plugin->add(ownLoad);
  // A plain line carries no plug-ins; the walk has to cope with connected entities that are not
  // elements.
  plugin->add(line);
  plugin->setBehaviour(Plugin_ConnectedElements::kMarkGraphicsOnTransform);
  EXPECT_EQ(owner->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))), Acad::eOk);
  object->close();

  auto refreshOf = [&](const AcDbObjectId& id) {
    AcDbObject* o = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(o, id, AcDb::kForRead), Acad::eOk);
    // Works only for elements that carry a TestLoad; the line must not be passed in, since the
    // results of the cast and the search are used unchecked.
    const bool refresh = TestElement::cast(o)->findPlugin<TestLoad>()->refreshGraphics();
    o->close();
    return refresh;
  };
  EXPECT_TRUE(refreshOf(firstOwnLoad));
  EXPECT_FALSE(refreshOf(foreignLoad)) << "another element's load is left alone";
  EXPECT_TRUE(refreshOf(ownLoad)) << "the walk went on past it";
}

TEST_F(ElementTest, LegacyConnectedListsAndANullFiler) {
  vlt::kit::testing::TestDrawing drawing;
  const AcDbObjectId a = drawing.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  Plugin_ConnectedElements plugin(Plugin_ConnectedElements::HardPointers);
  BinaryDwgFiler f;
  // The count includes the null id: two ids are read and only one is kept.
  f.writeUInt32(2);
  f.writeHardPointerId(AcDbHardPointerId(a));
  f.writeHardPointerId(AcDbHardPointerId());
  f.rewind();
  EXPECT_EQ(plugin._read(&f), Acad::eOk);
  EXPECT_EQ(plugin.size(), 1u) << "null ids are skipped";
  AssertRecorder asserts;
  EXPECT_EQ(plugin._read(nullptr), Acad::eInvalidInput);
  EXPECT_EQ(asserts.count("pFiler"), 1u);
}

TEST_F(ElementTest, MovedElementsPerDrawing) {
  // Held by pointer so that the drawing can be destroyed in the middle of the test.
  auto drawing = std::make_unique<vlt::kit::testing::TestDrawing>();
  const AcDbObjectId a = drawing->add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  // The list belongs to this drawing, so the reference is not used once the drawing is gone.
  vlt::MovedElements& list = vlt::MovedElements::instance(&drawing->db());
  list.add(a, a.objectClass());
  list.add(a, a.objectClass());
  int ran = 0;
  list.add(a, [&] { ran = 1; });
  list.add(a, [&] { ran = 2; });
  // Four calls for the same id, two with a class and two with a handler, leave a single entry.
  EXPECT_EQ(list.getAllMovedElements().size(), 1u);
  EXPECT_EQ(list.getAllMovedElementsByClass().at(a.objectClass()).size(), 1u);
  ASSERT_EQ(list.getHandlers().size(), 1u);
  list.getHandlers().begin()->second();
  EXPECT_EQ(ran, 1) << "the first handler stays";
  {
    AssertRecorder asserts;
    // The cast picks the overload, since a bare nullptr would fit the handler as well as the
    // class.
    list.add(AcDbObjectId(), static_cast<AcRxClass*>(nullptr));
    EXPECT_EQ(asserts.count(), 2u);
    EXPECT_EQ(list.getAllMovedElements().size(), 1u);
  }
  list.queuePostCloneProcessing();
  EXPECT_TRUE(list.isPostCloneProcessingQueued());
  {
    AssertRecorder asserts;
    EXPECT_EQ(&vlt::MovedElements::instance(nullptr), &list) << "the working drawing";
    EXPECT_EQ(asserts.count("db != 0"), 1u);
  }
  // Clearing also takes back the queued post-clone processing, not just the entries.
  list.clear();
  EXPECT_TRUE(list.getAllMovedElements().empty());
  EXPECT_FALSE(list.isPostCloneProcessingQueued());

  // Leaves an entry behind on purpose. Lists are asked for by database pointer, and a new database
  // may get the address of the destroyed one, so a list that outlived its drawing could turn up
  // for the next.
  list.add(a, a.objectClass());
  drawing.reset();
  vlt::kit::testing::TestDrawing next;
  EXPECT_TRUE(vlt::MovedElements::instance(&next.db()).getAllMovedElements().empty());

  // A drawing that is not the working one notes its own entities without a
  // report; an entity of another drawing in its list is reported.
  vlt::kit::testing::TestDrawing other;
  const AcDbObjectId inOther = other.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId inNext = next.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  // The working database is global to the host, so it is kept here and put back at the end of the
  // test.
  AcDbDatabase* const working = acdbHostApplicationServices()->workingDatabase();
  // Set explicitly, so that other is certainly not the working drawing, whatever creating it did.
  acdbHostApplicationServices()->setWorkingDatabase(&next.db());
  {
    AssertRecorder asserts;
    vlt::MovedElements::instance(&other.db()).add(inOther, inOther.objectClass());
    EXPECT_EQ(asserts.count(), 0u);
    // The id is compared with the drawing the list belongs to: inNext lies in the working drawing
    // and is reported all the same.
    vlt::MovedElements::instance(&other.db()).add(inNext, inNext.objectClass());
    EXPECT_EQ(asserts.count(), 1u);
  }
  acdbHostApplicationServices()->setWorkingDatabase(working);
}

}  // namespace
}  // namespace vlt::elem::test
