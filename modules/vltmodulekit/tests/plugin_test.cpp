// The plug-in description in each of its forms: the archive form through an
// item stream (versions, fields from a later version, older item forms,
// newer records refused or read on, end words), the key/value form and the
// element information lines.
#include "vltmodulekit/plugin.h"
#include "vltmodulekit/fields/itemlist.h"
#include "vltmodulekit/pluginfilers.h"

#include "itemtape.h"

#include <gtest/gtest.h>

#include <any>
#include <deque>
#include <map>
#include <stdexcept>
#include <tuple>
#include <vector>

// The base module's archives as the plug-in filers see them: an archive
// over an item stream, or over none.
namespace vlt::serialization {
namespace {
// Holds a plain pointer that it neither creates nor deletes, so the stream must outlive the
// archive. Null is the default and means an archive over no item stream.
struct IOutArchive {
  kit::ItemWriter* items = nullptr;
};
struct IInArchive {
  kit::ItemReader* items = nullptr;
};
// The two overloads stand in the archives' own namespace, so an unqualified call with either
// archive is found by argument-dependent lookup from code in another namespace. The pointer is
// passed on unchecked and may be null.
kit::ItemWriter* itemsOf(IOutArchive& archive) { return archive.items; }
kit::ItemReader* itemsOf(IInArchive& archive) { return archive.items; }
}  // namespace
}  // namespace vlt::serialization

namespace vlt::kit::test {
namespace {

// Both sides of the key form share one map, so an object that was saved into can be read back
// directly. Setting a key again replaces its value.
class Keys : public KeyWriter, public KeyReader {
 public:
  std::map<std::string, boost::any> values;
  void set(const std::string& key, const boost::any& value) override { values[key] = value; }
  // An absent key gives an empty value instead of an error. Callers that cast must allow for it: a
  // cast of an empty value to int, as in Marker::Note::keyIn, throws.
  boost::any get(const std::string& key) const override {
    auto it = values.find(key);
    return it == values.end() ? boost::any() : it->second;
  }
};

// A plug-in of three versions: the label from version 2, the count kept
// unsigned and stored as an int, the code read from a raw block before
// version 3, a step of its own with a key and no item.
struct Marker {
  static constexpr unsigned kVersion = 3;
  // Taken up when describe runs, so a test can change it, describe a record of its own and put it
  // back before loading.
  static inline NewerRecord newer = NewerRecord::Refused;
  std::wstring name;
  unsigned count = 0;
  std::string code;
  double size = 1.0;
  std::wstring label;
  int seen = 0;       // the version the last read found
  int note = 0;       // the step's key
  // The order of the calls for the fields is the order of the items in the archive. Moving one
  // changes the layout and makes records already stored unreadable.
  static void describe(PluginRecord<Marker>& r) {
    r.version(kVersion).endWord(0xc0ffee11u).newer(newer).appName(L"TEST.ARX");
    // Gets the stored version, not the one the fields are read as: a record of version 9 that is
    // read on leaves 9 in seen.
    r.afterVersion([](Marker& m, int v) { m.seen = v; });
    r.field(L"name", &Marker::name, Item::String).key("marker/name");
    // The two forms differ in type: the archive item is unsigned, while the key holds an int. A
    // key that holds an unsigned does not match.
    r.field(L"count", &Marker::count, Item::UInt32).key("marker/count", Item::Int32);
    // Records of versions 1 and 2 hold four bytes here with no length and no terminator, so the
    // text is assigned with its length given. From version 3 on the ordinary string item is read.
    r.field(L"code", &Marker::code, Item::String).olderItems(3, [](Marker& m, ItemReader& in, int) {
      char raw[4] = {};
      in.readBytes(raw, 4);
      m.code.assign(raw, 4);
    });
    r.field(L"size", &Marker::size, Item::Double);
    // A version 1 record has no item at this place. Loading one sets the label to the question
    // mark, whatever the member held before.
    r.field(L"label", &Marker::label, Item::String).since(2, std::wstring(L"?"));
    r.custom(L"note", Note{});
  }
  // A step object of the key/value form only.
  struct Note {
    // The step has no functions for the item stream or for the information lines, so note is
    // missing from both and survives only in the key form.
    void keyOut(const Marker& m, KeyWriter& keys) const { keys.set("marker/note", m.note); }
    void keyIn(Marker& m, const KeyReader& keys) const { m.note = boost::any_cast<int>(keys.get("marker/note")); }
  };
};

// Static because the hooks below capture nothing and need a fixed place to write to. The contents
// outlast a test, so SetUp clears them, and loops over several cases clear the checks again for
// each case.
struct Reports {
  static inline std::vector<std::string> checks;
  static inline std::vector<int> versions;
};

class PluginRecordTest : public ::testing::Test {
 protected:
  // The hooks belong to the whole module, not to the fixture. The previous ones are kept here and
  // put back in TearDown, or later tests would go on reporting into these lists.
  void SetUp() override {
    saved = moduleHooks();
    Hooks hooks;
    // The note may be null and is then left out with its separator. The expected texts depend on
    // this: a refused newer record gives the condition alone, one read on gives the condition, a
    // slash and the note.
    hooks.recordCheck = [](const char* condition, const char* note, std::int64_t, std::int64_t) {
      Reports::checks.push_back(std::string(condition) + (note != nullptr ? std::string(" / ") + note : ""));
    };
    hooks.versionRead = [](int stored, int, const wchar_t*) { Reports::versions.push_back(stored); };
    setModuleHooks(hooks);
    Reports::checks.clear();
    Reports::versions.clear();
  }
  void TearDown() override { setModuleHooks(saved); }

  // Each value set here differs from the member's default, so a field lost on the way shows up in
  // a comparison. seen stays 0, as a load sets it.
  static Marker filled() {
    Marker m;
    m.name = L"M1";
    m.count = 7;
    m.code = "AB12";
    m.size = 2.5;
    m.label = L"top";
    m.note = 3;
    return m;
  }
  Hooks saved;
};

TEST_F(PluginRecordTest, TheArchiveFormIsTheVersionTheFieldsAndTheEndWord) {
  const PluginRecord<Marker>& r = pluginRecordOf<Marker>();
  Tape tape;
  r.save(filled(), tape);
  // The items are 0 the version, 1 the name, 2 the count, 3 the code, 4 the size, 5 the label and
  // 6 the end word.
  ASSERT_EQ(tape.items.size(), 7u) << "version, five fields, end word; the key step has no item";
  EXPECT_EQ(std::any_cast<unsigned>(tape.items[0]), 3u);
  EXPECT_EQ(std::any_cast<std::wstring>(tape.items[1]), L"M1");
  EXPECT_EQ(std::any_cast<unsigned>(tape.items[2]), 7u);
  EXPECT_EQ(std::any_cast<std::string>(tape.items[3]), "AB12");
  EXPECT_EQ(std::any_cast<unsigned>(tape.items[6]), 0xc0ffee11u);

  Marker back;
  // Writing appends to the tape's items and reading moves a separate position, so a tape just
  // written is read from its start without rewinding.
  ASSERT_TRUE(r.load(back, tape));
  EXPECT_EQ(back.name, L"M1");
  EXPECT_EQ(back.count, 7u);
  EXPECT_EQ(back.code, "AB12");
  EXPECT_EQ(back.size, 2.5);
  EXPECT_EQ(back.label, L"top");
  EXPECT_EQ(back.seen, 3);
  EXPECT_EQ(Reports::versions, std::vector<int>{3});
  EXPECT_TRUE(Reports::checks.empty());
}

TEST_F(PluginRecordTest, OlderRecordsNewerRecordsAndEndWords) {
  const PluginRecord<Marker>& r = pluginRecordOf<Marker>();
  struct Case {
    const char* what;
    std::function<void(Tape&)> write;
    bool reads;
    std::vector<std::string> checks;
  };
  // The refused record stops at its version, 4 against 3, so the items after it do not matter. The
  // record cut short expects no report, because the read fails before there is an end word to
  // compare.
  const std::vector<Case> cases = {
      {"version 1: the code a raw block, no label",
       [](Tape& t) {
         // Version 1 in item order: version, name, count, the raw four bytes in place of the
         // string, size and end word, with nothing for the label.
         t.write(1u), t.write(std::wstring(L"old")), t.write(2u);
         t.writeBytes("XY34", 4);
         t.write(1.5), t.write(0xc0ffee11u);
       },
       true, {}},
      {"a newer record is refused",
       [](Tape& t) { t.write(4u), t.write(std::wstring(L"new")); }, false, {"version <= kVersion"}},
      {"another end word",
       [](Tape& t) {
         // A complete version 3 record in which only the end word is wrong, so the failure can
         // come from nothing but the comparison.
         t.write(3u), t.write(std::wstring(L"x")), t.write(1u), t.write(std::string("c")), t.write(1.0);
         t.write(std::wstring(L"l")), t.write(0x1u);
       },
       false, {"magic == kMagic / filing error"}},
      {"a record cut short", [](Tape& t) { t.write(3u), t.write(std::wstring(L"x")); }, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reports::checks.clear();
    Tape tape;
    c.write(tape);
    Marker m;
    EXPECT_EQ(r.load(m, tape), c.reads);
    EXPECT_EQ(Reports::checks, c.checks);
    // The one case that reads is of version 1, so its values are written out here. Another case
    // that reads would need expectations of its own.
    if (c.reads) {
      EXPECT_EQ(m.seen, 1);
      EXPECT_EQ(m.code, "XY34");
      EXPECT_EQ(m.label, L"?") << "older records set the field's older value";
    }
  }
}

TEST_F(PluginRecordTest, AClassThatReadsNewerRecordsReadsThemAsTheCurrentOne) {
  Marker::newer = NewerRecord::ReadOn;
  // A local record keeps the changed setting away from the one that pluginRecordOf hands to the
  // other tests.
  PluginRecord<Marker> r;
  Marker::describe(r);
  Marker::newer = NewerRecord::Refused;
  Tape tape;
  // The third argument is stored as the version in place of the current 3. The fields written are
  // still the current ones, which is why they can be read as version 3.
  r.save(filled(), tape, 9);
  Marker m;
  ASSERT_TRUE(r.load(m, tape));
  EXPECT_EQ(m.seen, 9);
  EXPECT_EQ(m.label, L"top") << "read as the current version";
  EXPECT_EQ(Reports::checks, std::vector<std::string>{"version <= kVersion / version mismatch"});
  EXPECT_EQ(Reports::versions, std::vector<int>{9}) << "the notice is given for the stored version";
}

TEST_F(PluginRecordTest, AClassThatOnlyReportsAnotherEndWordStillReadsTheRecord) {
  // Each row gives the check, whether the load succeeds and whether it reports. Report and Compare
  // both give one report and differ in the result; Skip gives none and succeeds.
  for (const auto& [check, reads, reported] : {std::tuple{EndCheck::Report, true, true},
                                               std::tuple{EndCheck::Skip, true, false},
                                               std::tuple{EndCheck::Compare, false, true}}) {
    PluginRecord<Marker> r;
    Marker::describe(r);
    // Called after describe has already set an end word, so this later call has to take the place
    // of the first for the three rows to differ.
    r.endWord(0xc0ffee11u, Item::UInt32, check);
    Reports::checks.clear();
    Tape tape;
    tape.write(3u), tape.write(std::wstring(L"x")), tape.write(1u), tape.write(std::string("c")), tape.write(1.0);
    tape.write(std::wstring(L"l")), tape.write(0x1u);
    Marker m;
    EXPECT_EQ(r.load(m, tape), reads);
    EXPECT_EQ(Reports::checks.size(), reported ? 1u : 0u);
    if (reads) {
      EXPECT_EQ(m.label, L"l");
    }
  }
}

TEST_F(PluginRecordTest, TheKeyValueFormAndTheElementInformationLines) {
  const PluginRecord<Marker>& r = pluginRecordOf<Marker>();
  Keys keys;
  r.saveKeys(filled(), keys);
  // Only name, count and note have keys. The code, size and label are left out of this form.
  ASSERT_EQ(keys.values.size(), 3u) << "the keyed fields and the step";
  EXPECT_EQ(boost::any_cast<std::wstring>(keys.values["marker/name"]), L"M1");
  EXPECT_EQ(boost::any_cast<int>(keys.values["marker/count"]), 7) << "stored as the key's item";
  Marker m;
  // Set beforehand to show that a field without a key is passed over, not reset to its empty
  // value.
  m.code = "kept";
  r.loadKeys(m, keys);
  EXPECT_EQ(m.name, L"M1");
  EXPECT_EQ(m.count, 7u);
  EXPECT_EQ(m.note, 3);
  EXPECT_EQ(m.code, "kept") << "no key, no change";

  // Absent keys (or values of another type) give the empty values.
  Keys other;
  // An unsigned 7 under a key read as an int counts as absent, so count becomes 0 and not 7. The
  // note must be present with its right type, since its step casts without looking.
  other.set("marker/count", 7u);
  other.set("marker/note", 1);
  // Loads into the object filled above, so the empty name and the zero show that the old M1 and 7
  // were overwritten.
  r.loadKeys(m, other);
  EXPECT_EQ(m.name, L"");
  EXPECT_EQ(m.count, 0u);

  EXPECT_EQ(r.lines(filled()), (std::vector<std::wstring>{L"name: M1", L"count: 7", L"code: AB12", L"size: 2.5",
                                                          L"label: top"}));
}

// A plug-in whose records 2 and 3 held a word later ones dropped, and whose
// records below 3 held a text after it that later ones keep elsewhere.
struct Dropper {
  static constexpr unsigned kVersion = 4;
  unsigned first = 0;
  std::wstring older;
  unsigned last = 0;
  static void describe(PluginRecord<Dropper>& r) {
    r.version(kVersion);
    r.field(L"first", &Dropper::first, Item::UInt32);
    // The last two numbers are the first version without the word and the first with it: 4 and 2
    // mean that versions 2 and 3 hold it. It has no member, so the value read is discarded.
    r.dropped(L"old word", Item::UInt16, 4, 2);
    // Versions 1 and 2 hold this text. For versions 3 and 4 there is no item and the function sets
    // the member instead, so an old value cannot stay behind.
    r.field(L"older text", &Dropper::older, Item::String).before(3).olderSets([](Dropper& d) { d.older = L"-"; });
    r.field(L"last", &Dropper::last, Item::UInt32);
  }
};

TEST_F(PluginRecordTest, ItemsOlderRecordsHeldAreReadOverOrIntoTheirMembersAndNeverWritten) {
  const PluginRecord<Dropper>& r = pluginRecordOf<Dropper>();
  // After the version the items are first, text, last for 1; first, word, text, last for 2; first,
  // word, last for 3; and first, last for 4. One item too many or too few would shift last.
  for (unsigned version = 1; version <= 4; ++version) {
    SCOPED_TRACE(version);
    Tape tape;
    tape.write(version);
    tape.write(5u);
    if (version >= 2 && version < 4) tape.write(static_cast<unsigned short>(9));
    if (version < 3) tape.write(std::wstring(L"held"));
    tape.write(6u);
    Dropper d;
    d.older = L"stale";
    ASSERT_TRUE(r.load(d, tape));
    EXPECT_EQ(tape.next, tape.items.size()) << "every item read";
    EXPECT_EQ(d.first, 5u);
    EXPECT_EQ(d.older, version < 3 ? L"held" : L"-");
    EXPECT_EQ(d.last, 6u);
  }
  Dropper d;
  d.first = 5;
  d.older = L"held";
  d.last = 6;
  Tape out;
  r.save(d, out);
  ASSERT_EQ(out.items.size(), 3u) << "the version and the two fields current records hold";
  EXPECT_EQ(std::any_cast<unsigned>(out.items[2]), 6u);
  EXPECT_EQ(r.lines(d), (std::vector<std::wstring>{L"first: 5", L"last: 6"}));
}

// A plug-in on a base plug-in that files a word of its own first (or fails
// when told to), its two archive filers defined by the kit's macro.
struct BasePlugin {
  // Shared by all objects of this base and its derived classes, so a test that sets it must clear
  // it again.
  static inline bool fails = false;
  unsigned baseWord = 0;
  virtual ~BasePlugin() = default;
  // The word is written even when the result is failure, so a failed save leaves exactly one item
  // on the tape.
  virtual bool onSave(vlt::serialization::IOutArchive& archive) const {
    archive.items->write(baseWord);
    return !fails;
  }
  virtual bool onLoad(vlt::serialization::IInArchive& archive, unsigned) {
    archive.items->read(baseWord);
    // Reading past the end is noticed through the stream's status, so a missing word fails the
    // load as well.
    return !fails && archive.items->status() == Acad::eOk;
  }
};
struct OnBase : BasePlugin {
  static constexpr unsigned kVersion = 2;
  std::wstring name;
  static void describe(PluginRecord<OnBase>& r) {
    r.version(kVersion).endWord(0xba5eba11u).appName(L"TEST.ARX");
    r.field(L"name", &OnBase::name, Item::String);
  }
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
};
// Supplies the bodies of the two overrides declared in the class. The base's filer runs first, and
// its failure ends the call before the record is touched.
VLT_KIT_DEFINE_PLUGIN_FILERS(OnBase, BasePlugin);

TEST_F(PluginRecordTest, APlugInOnABaseFilesTheBasePartThenItsOwnRecord) {
  OnBase p;
  p.baseWord = 41;
  p.name = L"L1";
  Tape tape;
  vlt::serialization::IOutArchive out{&tape};
  ASSERT_TRUE(p.onSave(out));
  ASSERT_EQ(tape.items.size(), 4u) << "the base's word, the version, the name, the end word";
  EXPECT_EQ(std::any_cast<unsigned>(tape.items[0]), 41u);
  EXPECT_EQ(std::any_cast<unsigned>(tape.items[1]), 2u);
  EXPECT_EQ(std::any_cast<unsigned>(tape.items[3]), 0xba5eba11u);

  OnBase back;
  vlt::serialization::IInArchive in{&tape};
  // The version passed in is the owner's and is separate from the record's own. Here the owner
  // says 1 while the record on the tape is of version 2, which is what the hook reports.
  ASSERT_TRUE(back.onLoad(in, 1));
  EXPECT_EQ(back.baseWord, 41u);
  EXPECT_EQ(back.name, L"L1");
  EXPECT_EQ(Reports::versions, std::vector<int>{2});

  // A base part that fails: the record is neither written nor read.
  BasePlugin::fails = true;
  Tape failed;
  vlt::serialization::IOutArchive failedOut{&failed};
  EXPECT_FALSE(p.onSave(failedOut));
  EXPECT_EQ(failed.items.size(), 1u);
  // The archive in still points to this tape, so setting the position back is enough to read it
  // again.
  tape.next = 0;
  OnBase notRead;
  EXPECT_FALSE(notRead.onLoad(in, 1));
  EXPECT_EQ(tape.next, 1u) << "only the base's word";
  EXPECT_EQ(notRead.name, L"");
  // The checks since the flag was set are all EXPECT. A failing ASSERT would leave the test early
  // with the flag still set for the tests after it.
  BasePlugin::fails = false;

  // A record whose end word differs fails the load after the base part.
  Tape other = tape;
  // The copy takes over the read position too, which stands at 1 after the failed load, so it is
  // set back before reading.
  other.items[3] = 0u;
  other.next = 0;
  vlt::serialization::IInArchive otherIn{&other};
  OnBase differs;
  EXPECT_FALSE(differs.onLoad(otherIn, 1));
}

// The same record, filed by owners only from their version 2 on.
struct OnBaseSince : BasePlugin {
  static constexpr unsigned kVersion = 1;
  std::wstring name;
  static void describe(PluginRecord<OnBaseSince>& r) {
    r.version(kVersion).endWord(0xba5eba12u).appName(L"TEST.ARX");
    r.field(L"name", &OnBaseSince::name, Item::String);
  }
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
};
// The 2 is compared with the version the owner passes to onLoad, not with kVersion, which is 1.
// Below 2 the load ends successfully after the base part.
VLT_KIT_DEFINE_PLUGIN_FILERS_SINCE(OnBaseSince, 2, version, BasePlugin);

TEST_F(PluginRecordTest, AnOwnerBelowTheRecordsVersionFiledNoRecord) {
  OnBaseSince p;
  p.baseWord = 5;
  p.name = L"S";
  for (unsigned owner : {1u, 2u}) {
    SCOPED_TRACE(owner);
    Tape tape;
    tape.write(5u);
    // onSave is given no owner version and writes the record in any case, so the tape of owner 1
    // is made by hand from the base's word alone. For owner 2 that word is cleared and written
    // again by onSave.
    if (owner >= 2) {
      vlt::serialization::IOutArchive out{&tape};
      tape.items.clear();
      ASSERT_TRUE(p.onSave(out));
    }
    OnBaseSince back;
    back.name = L"kept";
    vlt::serialization::IInArchive in{&tape};
    ASSERT_TRUE(back.onLoad(in, owner));
    EXPECT_EQ(tape.next, tape.items.size()) << "every item read";
    EXPECT_EQ(back.baseWord, 5u);
    EXPECT_EQ(back.name, owner >= 2 ? L"S" : L"kept");
  }
}

TEST_F(PluginRecordTest, APlugInRecordWithoutAnItemStreamFails) {
  OnBase p;
  // An archive over no item stream yields a null pointer, which must come back as a failed save or
  // load.
  EXPECT_FALSE(savePluginRecord(p, nullptr));
  EXPECT_FALSE(loadPluginRecord(p, nullptr));
}

// A plug-in with a counted list of parts through the item stream.
struct Edge {
  unsigned code = 0;
  double value = 0.0;
  // Described as plain fields, without a version or an end word, so a part adds just its two items
  // to the list.
  static void describe(Fields<Edge>& f) {
    f.field(L"code", &Edge::code, Item::UInt32);
    f.field(L"value", &Edge::value, Item::Double);
  }
};
struct Edged {
  static constexpr unsigned kVersion = 1;
  std::deque<Edge> edges;
  unsigned last = 0;
  static void describe(PluginRecord<Edged>& r) {
    r.version(kVersion).endWord(0xed6e5u).appName(L"TEST.ARX");
    r.custom(L"edges", itemList(&Edged::edges));
    r.field(L"last", &Edged::last, Item::UInt32);
  }
};

TEST_F(PluginRecordTest, AListOfPartsIsItsCountAndEachPartReadIntoAnEmptiedList) {
  const PluginRecord<Edged>& r = pluginRecordOf<Edged>();
  Edged e;
  // The tape becomes version, count 2, then 1 and 0.5, then 2 and 1.5, then last and the end word.
  // Item 5 is therefore the second part's value.
  e.edges = {{1, 0.5}, {2, 1.5}};
  e.last = 9;
  Tape tape;
  r.save(e, tape);
  ASSERT_EQ(tape.items.size(), 8u) << "version, count, two parts of two items, last, end word";
  EXPECT_EQ(std::any_cast<unsigned>(tape.items[1]), 2u);
  EXPECT_EQ(std::any_cast<double>(tape.items[5]), 1.5);
  EXPECT_EQ(r.lines(e), std::vector<std::wstring>{L"last: 9"}) << "the list is not listed";

  Edged back;
  back.edges = {{7, 7.0}};
  ASSERT_TRUE(r.load(back, tape));
  ASSERT_EQ(back.edges.size(), 2u) << "the list emptied first";
  EXPECT_EQ(back.edges[1].code, 2u);
  EXPECT_EQ(back.last, 9u);

  // A count beyond the data: the parts read whole stay, the read fails.
  Tape cut;
  cut.write(1u);
  // Three parts are announced, but the data ends after the code of the second. That half-read part
  // is not kept, which leaves one.
  cut.write(3u);
  cut.write(1u);
  cut.write(0.5);
  cut.write(2u);
  Edged short_;
  EXPECT_FALSE(r.load(short_, cut));
  ASSERT_EQ(short_.edges.size(), 1u);
  EXPECT_EQ(short_.edges[0].value, 0.5);
}

// A record whose version stands before its base class's part, with a set
// of numbers through the item stream.
struct VersionFirst {
  static constexpr unsigned kVersion = 2;
  // The defaults are neither empty nor a value the tests store, so they show whether a load
  // emptied the set and replaced the unit.
  std::set<unsigned> cases{1};
  std::wstring unit = L"old";
  static void describe(PluginRecord<VersionFirst>& r) {
    r.version(kVersion).endWord(0xf1257u).appName(L"TEST.ARX");
    r.custom(L"cases", itemList(&VersionFirst::cases, Item::UInt32));
    r.field(L"unit", &VersionFirst::unit, Item::String).since(2, std::wstring());
  }
};

TEST_F(PluginRecordTest, AVersionBeforeTheBasePartIsReadFirstAndANewerRecordEndsBeforeIt) {
  const PluginRecord<VersionFirst>& r = pluginRecordOf<VersionFirst>();
  VersionFirst v;
  v.cases = {9, 4};
  v.unit = L"kN";
  Tape tape;
  int based = 0;
  // The version goes out first, then the function given writes the base part, then come the fields
  // and the end word. Loading calls its function at the same place.
  ASSERT_TRUE(r.saveAroundBase(v, tape, [&] {
    tape.write(77);
    ++based;
    return true;
  }));
  ASSERT_EQ(tape.items.size(), 7u) << "version, base, count, two numbers, unit, end word";
  EXPECT_EQ(std::any_cast<unsigned>(tape.items[0]), 2u);
  EXPECT_EQ(std::any_cast<int>(tape.items[1]), 77);
  EXPECT_EQ(std::any_cast<unsigned>(tape.items[3]), 4u) << "a set in its order";

  VersionFirst back;
  int base = 0;
  ASSERT_TRUE(r.loadAroundBase(back, tape, [&] {
    tape.read(base);
    return true;
  }));
  EXPECT_EQ(base, 77);
  EXPECT_EQ(back.cases, (std::set<unsigned>{4, 9})) << "emptied first";
  EXPECT_EQ(back.unit, L"kN");

  // A newer record: refused after its version, the base part not read.
  Tape newer;
  // Written without a base part, which does no harm as the load must stop at version 3. The
  // function given would set baseRead if it were called.
  r.save(v, newer, 3);
  bool baseRead = false;
  VersionFirst refused;
  EXPECT_FALSE(r.loadAroundBase(refused, newer, [&] { return baseRead = true; }));
  EXPECT_FALSE(baseRead);
  // A base part that fails ends the read before the fields.
  Tape older;
  // The record itself is complete. The function given returns false without reading, so the set
  // keeps its default of 1 even though a 5 is waiting.
  older.write(1u);
  older.write(1u);
  older.write(5u);
  older.write(0xf1257u);
  VersionFirst failed;
  EXPECT_FALSE(r.loadAroundBase(failed, older, [] { return false; }));
  EXPECT_EQ(failed.cases, (std::set<unsigned>{1}));
  // Version 1: no unit.
  Tape one;
  // The same items as before, now with a base part that succeeds without reading. The unit becomes
  // empty and does not keep its default, as version 1 has no item for it.
  one.write(1u);
  one.write(1u);
  one.write(5u);
  one.write(0xf1257u);
  VersionFirst first;
  EXPECT_TRUE(r.loadAroundBase(first, one, [] { return true; }));
  EXPECT_EQ(first.cases, (std::set<unsigned>{5}));
  EXPECT_EQ(first.unit, L"");
  // A count beyond the data fails with the numbers read whole.
  Tape beyond;
  // Three numbers are announced and one follows. The set is emptied before the first is read, so
  // it ends with 5 and without the default 1.
  beyond.write(2u);
  beyond.write(3u);
  beyond.write(5u);
  VersionFirst cut;
  EXPECT_FALSE(r.loadAroundBase(cut, beyond, [] { return true; }));
  EXPECT_EQ(cut.cases, (std::set<unsigned>{5}));
}

}  // namespace
}  // namespace vlt::kit::test
