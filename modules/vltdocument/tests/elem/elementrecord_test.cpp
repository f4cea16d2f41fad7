// The element record: its layout, records of versions 1 to 6, a newer one
// refused, kept blocks of unregistered plug-ins written back unchanged,
// failing plug-ins, damaged and oversized records, the log and its values,
// the property maps, and the DXF form.
#include "elem_fixture.h"

#include "vltbase/property_tree.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/plugin_connectedelements.h"

#include "db/dbdict.h"
#include "db/dbents.h"
#include "db/fieldlisting.h"
#include "db/memorydxffiler.h"
#include "vlt_assert/recorder.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <cstring>

namespace vlt::elem::test {
namespace {

using vlt::smartassert::testing::AssertRecorder;
using Bytes = std::vector<std::uint8_t>;

// One plug-in block of a hand-made record.
struct Block {
  // The id as it stands in the record; whether it is registered decides if the block becomes a
  // plug-in or is kept as bytes.
  std::wstring id;
  Bytes data;
  // The two id lists are written from version 4 on; for older versions writeRecord leaves them
  // out.
  std::vector<AcDbObjectId> soft;
  std::vector<AcDbObjectId> hard;
};

// The archive bytes of a recording plug-in holding `value`.
Bytes recordingData(int value) {
  // The last word is the end word of the plug-in's data. A test below cuts off the final four
  // bytes to make a load fail.
  vlt::serialization::BinaryOutArchive archive;
  archive & 1u & value & 0xafdb7de5u;
  // Copies the bytes up to the marker, since the archive and its buffer end with this function.
  return Bytes(archive.data(), archive.data() + archive.marker());
}

// A record of `version` as the element readers of that version knew it.
void writeRecord(AcDbDwgFiler& f, int version, const std::vector<Block>& blocks, int own = 0,
                 const wchar_t* name = L"DIZID", Adesk::Int32 magic = 0x736456af) {
  f.writeInt32(version);
  // The count comes before the blocks, and a reader has nothing else to tell it where they end.
  f.writeUInt32(static_cast<Adesk::UInt32>(blocks.size()));
  for (const Block& b : blocks) {
    f.writeString(AcString(b.id));
    f.writeUInt32(static_cast<Adesk::UInt32>(b.data.size()));
    // An empty block is its size of 0 and nothing more.
    if (!b.data.empty()) f.writeBytes(b.data.data(), b.data.size());
    // Versions 4 and 5 are written alike apart from the version number; earlier ones go from the
    // data straight to the property map.
    if (version >= 4) {
      f.writeUInt32(static_cast<Adesk::UInt32>(b.soft.size()));
      for (const auto& id : b.soft) f.writeSoftPointerId(AcDbSoftPointerId(id));
      f.writeUInt32(static_cast<Adesk::UInt32>(b.hard.size()));
      for (const auto& id : b.hard) f.writeHardPointerId(AcDbHardPointerId(id));
    }
    // A count of 0 is the whole of an empty property map.
    f.writeUInt32(0);  // property map
    if (version >= 6) vlt::property_tree::dwgOut(f, PropertyTree());
  }
  // Only version 1 has this flag, between the plug-in blocks and the store id. A reader that
  // missed it would take everything after it from the wrong place.
  if (version == 1) f.writeBool(true);
  f.writeHardPointerId(AcDbHardPointerId());
  f.writeString(AcString(name));
  // Before version 3 the element had no data block, so `own` is not in the record and reads back
  // as its default.
  if (version >= 3) {
    f.writeUInt32(4);
    f.writeBytes(&own, 4);
  }
  f.writeUInt32(0);
  if (version >= 6) vlt::property_tree::dwgOut(f, PropertyTree());
  // No log follows. With true here the log's data would stand before the end word.
  f.writeBool(false);
  // The end word closes the record; a test passes another value to see the reader refuse it.
  f.writeInt32(magic);
}

class ElementRecord : public ElementTest {
 protected:
  // Registers the recording plug-in for the length of each test. Without it the reader would keep
  // its blocks as unknown bytes and findPlugin would answer null.
  ScopedPluginRegistration recording{RecordingPlugin::kId, &RecordingPlugin::createPlugin};
  // Collects the warnings printed during the whole test, so text() also holds those of earlier
  // steps.
  vlt::host::CommandLineCapture commandLine;
};

#ifndef VLT_ELEMENT_REPORTS_FILE
#error "VLT_ELEMENT_REPORTS_FILE names the kept table of the element record's answers"
#endif

// What the element record's reader answers for the records of every
// version (with a plug-in block) and the current writer's record: whole,
// cut at every length, a newer version, another end word, a block of an
// unregistered plug-in (the wrong class); the status, the assertions raised
// and, for a whole record, what the element holds, as kept in
// recordreports.txt (VLT_WRITE_RECORD_REPORTS=1 writes it anew).
TEST_F(ElementRecord, ReaderAnswersAsKept) {
  // Lets the filer encode the number, so the words handed to the report helper have the same form
  // as those in the record.
  auto int32Word = [](Adesk::Int32 value) {
    BinaryDwgFiler f;
    f.writeInt32(value);
    return f.data();
  };
  auto read = [](const BinaryDwgFiler& record) {
    // Holds the record by reference, so the record has to outlive the returned function; rows uses
    // it up while its caller's record is still there.
    return [&record](Bytes bytes, bool whole) {
      // The bytes may be cut or altered, but the reference list is that of the whole record.
      BinaryDwgFiler in(std::move(bytes), record.references());
      TestElement element;
      AssertRecorder raised;
      const Acad::ErrorStatus es = element.ElementBase::dwgInFields(&in);
      std::string answer = std::to_string(static_cast<int>(es)) + vlt::kit::testing::raisedText(raised);
      // What the element holds goes into the answer for a whole record only; for the altered ones
      // the status and the assertions are enough.
      if (whole) {
        answer += "\n  own " + std::to_string(element.own) + " name '" +
                  vlt::host::wideToUtf8(element.getNodDatabaseName()) + "'";
        if (const auto* plugin = element.findPlugin<RecordingPlugin>()) {
          answer += " recording " + std::to_string(plugin->value);
        }
      }
      return answer;
    };
  };
  auto rows = [&](const std::string& name, const BinaryDwgFiler& record, int version, bool current) {
    vlt::kit::testing::KeptRecord kept;
    kept.name = name;
    kept.bytes = record.data();
    kept.read = read(record);
    kept.version = int32Word(version);
    // The newer version is tried on the current writer's record alone: 6 becomes 7.
    if (current) kept.newer = int32Word(version + 1);
    kept.endWord = int32Word(0x736456af);
    // Differs from the right end word in a single bit, so a reader that compares only part of the
    // word is found out.
    kept.otherEndWord = int32Word(0x736456af ^ 0x10);
    return vlt::kit::testing::reportsOf(kept);
  };
  std::string all;
  TestElement written;
  written.own = 7;
  auto plugin = std::make_shared<RecordingPlugin>("kept", nullptr);
  plugin->value = 11;
  written.addPlugin(plugin);
  {
    BinaryDwgFiler record;
    ASSERT_EQ(written.ElementBase::dwgOutFields(&record), Acad::eOk);
    all += rows("element 6 as written", record, 6, true);
  }
  for (int version : {6, 5, 4, 3, 2, 1}) {
    BinaryDwgFiler record;
    // The values depend on the version, so each row shows which record it came from: version 6
    // holds 46 and 106, version 3 holds 43 and 103. For versions 1 and 2 the second number is not
    // written.
    writeRecord(record, version, {{L"vlt.test.recording", recordingData(40 + version), {}, {}}}, 100 + version);
    all += rows("element " + std::to_string(version), record, version, false);
  }
  {
    BinaryDwgFiler record;
    // Nothing registers this id, so the reader has to get past the block as bytes and still read
    // the element's own 3 behind it.
    writeRecord(record, 6, {{L"vlt.test.unregistered", recordingData(1), {}, {}}}, 3);
    all += rows("element 6 with a block of an unregistered plug-in", record, 6, false);
  }
  // All rows are compared as one text, so their order matters: the written record, then versions 6
  // down to 1, then the unregistered block.
  vlt::kit::testing::expectAsKept(VLT_ELEMENT_REPORTS_FILE, all, "VLT_WRITE_RECORD_REPORTS");
}

TEST_F(ElementRecord, AnElementWithoutPluginsWritesTheShortRecord) {
  TestElement element;
  element.own = 7;
  BinaryDwgFiler f(recordOf(element), {});
  Adesk::Int32 version = 0, magic = 0;
  // The starting values here and below are ones the record does not hold, so a read that leaves
  // its variable untouched fails the checks.
  Adesk::UInt32 count = 9, size = 0;
  AcDbHardPointerId db;
  AcString name(L"x");
  int own = 0;
  bool hasLog = true;
  // The reads follow the layout step by step: version, plug-in count, store id, store name, size
  // and bytes of the own block, property map, property tree, log flag, end word. Changing their
  // order would read one field as another.
  f.readInt32(&version);
  f.readUInt32(&count);
  f.readHardPointerId(&db);
  f.readString(name);
  f.readUInt32(&size);
  f.readBytes(&own, 4);
  vlt::AcadObjectProperties props;
  EXPECT_EQ(dwgInProperties(f, props), Acad::eOk);
  PropertyTree tree;
  EXPECT_EQ(vlt::property_tree::dwgIn(f, tree), Acad::eOk);
  f.readBool(&hasLog);
  f.readInt32(&magic);
  EXPECT_EQ(version, 6);
  EXPECT_EQ(count, 0u);
  EXPECT_TRUE(db.isNull());
  EXPECT_TRUE(name.isEmpty());
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(own, 7);
  EXPECT_TRUE(props.properties().empty());
  EXPECT_FALSE(hasLog);
  EXPECT_EQ(magic, 0x736456af);
  // Nothing may follow the end word.
  EXPECT_TRUE(f.atEnd());
  EXPECT_EQ(f.filerStatus(), Acad::eOk);
}

// Every version the reader knows: what each holds is taken, what it lacks
// is not read; plug-ins get the record's version.
TEST_F(ElementRecord, RecordsOfEveryVersionReadBack) {
  for (int version : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(version);
    BinaryDwgFiler f;
    // Version 3, for example, gives the plug-in 44 and the element 103.
    writeRecord(f, version, {{L"vlt.test.recording", recordingData(41 + version), {}, {}}}, 100 + version);
    // Writing left the filer at the end; reading has to start at the beginning.
    f.rewind();
    TestElement element;
    ASSERT_EQ(element.ElementBase::dwgInFields(&f), Acad::eOk);
    // Stopping exactly at the end shows that no field of this version was missed and none of a
    // later version was looked for.
    EXPECT_TRUE(f.atEnd());
    auto* plugin = element.findPlugin<RecordingPlugin>();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->value, 41 + version);
    // Loaded once, and with the version of the element's record, which is not stored in the
    // plug-in's data.
    EXPECT_EQ(plugin->loadVersions, std::vector<unsigned>{static_cast<unsigned>(version)});
    EXPECT_EQ(plugin->owner(), &element);
    EXPECT_EQ(element.getNodDatabaseName(), L"DIZID");
    if (version >= 3) {
      EXPECT_EQ(element.own, 100 + version);
      EXPECT_EQ(element.loadVersions, std::vector<unsigned>{static_cast<unsigned>(version)});
    } else {
      EXPECT_TRUE(element.loadVersions.empty()) << "no element block before version 3";
    }
  }
}

TEST_F(ElementRecord, ANewerRecordIsRefusedAfterItsVersion) {
  BinaryDwgFiler f;
  // Version 7 is written in the layout of version 6, so the version number alone has to cause the
  // refusal.
  writeRecord(f, 7, {{L"vlt.test.recording", recordingData(1), {}, {}}});
  f.rewind();
  TestElement element;
  element.setNodDatabaseId(AcDbObjectId(), L"kept");
  EXPECT_EQ(element.ElementBase::dwgInFields(&f), Acad::eMakeMeProxy);
  // Only the four bytes of the version were read.
  EXPECT_EQ(f.tell(), 4);
  // The refusal comes before anything is replaced, so the element keeps the name it had.
  EXPECT_EQ(element.getNodDatabaseName(), L"kept");
  // The filer is let go on this early return too; one left behind would point to an object that
  // may be gone.
  EXPECT_EQ(element.activeFiler(), nullptr);
}

TEST_F(ElementRecord, AnUnregisteredBlockIsKeptAndWrittenBackUnchangedAfterTheAttachedOnes) {
  Bytes foreign(300);
  // Fills the block with a changing pattern that wraps at 256, as in byte 37, where 259 becomes 3,
  // so a shifted or cut copy does not compare equal.
  for (std::size_t i = 0; i < foreign.size(); ++i) foreign[i] = static_cast<std::uint8_t>(i * 7);
  BinaryDwgFiler f;
  // The unregistered block stands first in the file, so writing it after the attached plug-in
  // shows as a change of order.
  writeRecord(f, 6, {{L"vlt.other.1", foreign, {}, {}}, {L"vlt.test.recording", recordingData(5), {}, {}}});
  f.rewind();
  TestElement element;
  ASSERT_EQ(element.ElementBase::dwgInFields(&f), Acad::eOk);
  EXPECT_NE(commandLine.text().find(L"Warning: Plugin type not registered: vlt.other.1!\n"), std::wstring::npos);
  ASSERT_EQ(element.keptPlugins().size(), 1u);
  EXPECT_EQ(element.keptPlugins()[0].first, "vlt.other.1");
  // The kept data is the bytes of the block alone, without the size that preceded them in the
  // file.
  EXPECT_EQ(*element.keptPlugins()[0].second->m_data, foreign);

  // Reads the rewritten record field by field instead of through the element, which shows what the
  // file itself holds.
  BinaryDwgFiler out(recordOf(element), {});
  Adesk::Int32 version = 0;
  Adesk::UInt32 count = 0;
  out.readInt32(&version);
  out.readUInt32(&count);
  EXPECT_EQ(count, 2u) << "the kept block counts";
  std::vector<std::wstring> ids;
  for (Adesk::UInt32 n = 0; n < count; ++n) {
    AcString id;
    Adesk::UInt32 size = 0, soft = 9, hard = 9;
    out.readString(id);
    out.readUInt32(&size);
    Bytes data(size);
    if (size > 0) out.readBytes(data.data(), size);
    out.readUInt32(&soft);
    out.readUInt32(&hard);
    vlt::AcadObjectProperties props;
    // The property map and the tree close each block; they have to be read for the next id to be
    // found.
    dwgInProperties(out, props);
    PropertyTree tree;
    vlt::property_tree::dwgIn(out, tree);
    ids.push_back(id.kwszPtr());
    // The second block is now the kept one.
    if (n == 1) {
      EXPECT_EQ(data, foreign);
    }
    EXPECT_EQ(soft + hard, 0u);
  }
  EXPECT_EQ(ids, (std::vector<std::wstring>{L"vlt.test.recording", L"vlt.other.1"}));

  // Read again, written again: the same bytes.
  TestElement again;
  BinaryDwgFiler in(recordOf(element), {});
  ASSERT_EQ(again.ElementBase::dwgInFields(&in), Acad::eOk);
  // The first rewrite moved the kept block to the end. From then on the order is stable, so a
  // second round gives the same bytes.
  EXPECT_EQ(recordOf(again), recordOf(element));
}

TEST_F(ElementRecord, ABlockOfTwentyThousandBytesReadsInFull) {
  // 20000 bytes is above the 10240 that the reader's assertion names. The id is unregistered, so
  // the block ends up in the kept list, where its size can be checked.
  Bytes big(20000, 0xab);
  BinaryDwgFiler f;
  writeRecord(f, 6, {{L"vlt.big.1", big, {}, {}}});
  f.rewind();
  AssertRecorder asserts;
  TestElement element;
  ASSERT_EQ(element.ElementBase::dwgInFields(&f), Acad::eOk);
  ASSERT_EQ(element.keptPlugins().size(), 1u);
  EXPECT_EQ(element.keptPlugins()[0].second->m_data->size(), 20000u);
  // The oversized block raises the assertion, but the read carries on and answers eOk.
  EXPECT_GE(asserts.count("pluginDataSize <= (1024 * 10)"), 1u) << "reported only";
}

TEST_F(ElementRecord, AFailingPluginStopsTheReadAndIsLeftWithoutOwner) {
  BinaryDwgFiler f;
  Bytes broken = recordingData(3);
  broken.resize(broken.size() - 4);  // no end word
  // A good block, a broken one and another good one: the values 1 and 2 tell which of the good
  // ones was read.
  writeRecord(f, 6,
              {{L"vlt.test.recording", recordingData(1), {}, {}},
               {L"vlt.test.recording", broken, {}, {}},
               {L"vlt.test.recording", recordingData(2), {}, {}}});
  f.rewind();
  TestElement element;
  EXPECT_EQ(element.ElementBase::dwgInFields(&f), Acad::eMakeMeProxy);
  EXPECT_NE(commandLine.text().find(L"Warning: Failed to de-serialize plugin: vlt.test.recording!\n"),
            std::wstring::npos);
  // The plug-in before the failure stays attached. The failed one is not in the list, and the
  // third was not loaded although its data is good.
  ASSERT_EQ(element.getConstPluginIterator().end() - element.getConstPluginIterator().begin(), 1);
  EXPECT_EQ(element.findPlugin<RecordingPlugin>()->value, 1);
  // The filer is also let go when the read fails half way.
  EXPECT_EQ(element.activeFiler(), nullptr);
}

TEST_F(ElementRecord, AReadReplacesThePluginsAndClearsTheOldOnesOwner) {
  TestElement element;
  // The handle kept here lets the plug-in outlive its removal, so its owner can be checked. It has
  // no journal, which the plug-in allows.
  auto old = std::make_shared<RecordingPlugin>("old", nullptr);
  element.addPlugin(old);
  BinaryDwgFiler f;
  // An empty record still replaces the list: the count of 0 means no plug-ins, not no change.
  writeRecord(f, 6, {});
  f.rewind();
  ASSERT_EQ(element.ElementBase::dwgInFields(&f), Acad::eOk);
  EXPECT_EQ(element.findPlugin<RecordingPlugin>(), nullptr);
  EXPECT_EQ(old->owner(), nullptr);
}

TEST_F(ElementRecord, TheElementsOwnBlockFailingOrTheWrongEndWordAnswer301) {
  {
    BinaryDwgFiler f;
    writeRecord(f, 6, {});
    f.rewind();
    TestElement element;
    // The data is good; the element's own onLoad is told to fail.
    element.ownLoadFails = true;
    EXPECT_EQ(element.ElementBase::dwgInFields(&f), Acad::eMakeMeProxy);
    EXPECT_NE(commandLine.text().find(L"Warning: Failed to de-serialize self!\n"), std::wstring::npos);
  }
  {
    BinaryDwgFiler f;
    // Everything before the end word is valid, so the mismatch comes to light only after all of it
    // has been read into the element.
    writeRecord(f, 6, {{L"vlt.test.recording", recordingData(8), {}, {}}}, 3, L"STORE", 0x12345678);
    f.rewind();
    TestElement element;
    // A failed status does not mean an untouched element: nothing is rolled back, as the next
    // checks show.
    EXPECT_EQ(element.ElementBase::dwgInFields(&f), Acad::eMakeMeProxy);
    EXPECT_EQ(element.getNodDatabaseName(), L"STORE") << "what was read stays";
    EXPECT_EQ(element.own, 3);
    EXPECT_NE(element.findPlugin<RecordingPlugin>(), nullptr);
  }
  {
    AssertRecorder asserts;
    BinaryDwgFiler f;
    writeRecord(f, 6, {}, 0, L"");
    f.rewind();
    TestElement element;
    EXPECT_EQ(element.ElementBase::dwgInFields(&f), Acad::eOk);
    // A record with neither store id nor name raises an assertion but is still accepted.
    EXPECT_EQ(asserts.count("!id.isNull() || !name.isEmpty()"), 1u);
  }
}

// Counts and sizes beyond the data answer 301 without reading on.
TEST_F(ElementRecord, CountsAndSizesBeyondTheDataAre301) {
  // Each entry writes a valid beginning and stops right after one impossible number, so each
  // reaches a different check in the reader.
  const std::vector<std::function<void(AcDbDwgFiler&)>> damaged = {
      [](AcDbDwgFiler& f) {  // plug-in count
        f.writeInt32(6);
        f.writeUInt32(0xfffffff0u);
      },
      [](AcDbDwgFiler& f) {  // block size
        f.writeInt32(6);
        f.writeUInt32(1);
        f.writeString(AcString(L"vlt.other.1"));
        f.writeUInt32(0x7fffffffu);
      },
      [](AcDbDwgFiler& f) {  // soft id count
        f.writeInt32(6);
        f.writeUInt32(1);
        f.writeString(AcString(L"vlt.other.1"));
        // The empty data block is valid, so the reader gets as far as the id count behind it.
        f.writeUInt32(0);
        // Times 4 this is 2 to the power of 32, which wraps to 0 in 32 bits. A check that
        // multiplied in 32 bits before comparing could let such a count through.
        f.writeUInt32(0x40000000u);
      },
      [](AcDbDwgFiler& f) {  // element block size
        f.writeInt32(6);
        f.writeUInt32(0);
        f.writeHardPointerId(AcDbHardPointerId());
        f.writeString(AcString(L"D"));
        f.writeUInt32(0xffffff00u);
      },
      [](AcDbDwgFiler& f) {  // property count
        f.writeInt32(6);
        f.writeUInt32(0);
        f.writeHardPointerId(AcDbHardPointerId());
        f.writeString(AcString(L"D"));
        // An own block of size 0, so that the property count is the first bad number.
        f.writeUInt32(0);
        f.writeUInt32(0x20000000u);
      },
      [](AcDbDwgFiler& f) {  // log entries
        f.writeInt32(6);
        f.writeUInt32(0);
        f.writeHardPointerId(AcDbHardPointerId());
        f.writeString(AcString(L"D"));
        f.writeUInt32(0);
        f.writeUInt32(0);
        vlt::property_tree::dwgOut(f, PropertyTree());
        // The flag announces a log; the entry count, two numbers later, is the bad one.
        f.writeBool(true);
        f.writeInt32(1);
        f.writeUInt32(0x10000000u);
      },
  };
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    // The index in a failure message is the position in the list above, counted from 0.
    SCOPED_TRACE(i);
    BinaryDwgFiler f;
    damaged[i](f);
    f.rewind();
    TestElement element;
    EXPECT_EQ(element.ElementBase::dwgInFields(&f), Acad::eMakeMeProxy);
  }
}

TEST_F(ElementRecord, TheLogGoesWithItsValuesAndDropsValuesWithoutWriter) {
  TestElement element;
  vlt::ElementLog& log = element.assertLog();
  // A point, a double and a text, to be read back with their types and in this order.
  log.append(vlt::LogLevel::ERROR, 101, std::deque<boost::any>{AcGePoint3d(1, 2, 3), 2.5, std::wstring(L"w")}, 3);
  // The float has no writer and the int has, so this entry loses its first value and keeps the
  // second.
  log.append(vlt::LogLevel::WARNING, 102, std::deque<boost::any>{1.5f, 7}, 1);
  AssertRecorder asserts;
  const Bytes bytes = recordOf(element);
  // One assertion, although three other kinds of value were written: the dropped float costs a
  // report but not the record.
  EXPECT_EQ(asserts.count("es == Acad::eOk"), 1u) << "the float";

  TestElement back;
  BinaryDwgFiler in(bytes, {});
  ASSERT_EQ(back.ElementBase::dwgInFields(&in), Acad::eOk);
  const vlt::ElementLog& read = back.getLog();
  ASSERT_EQ(read.size(), 2u);
  const auto& first = *read.begin();
  EXPECT_EQ(first.level, vlt::LogLevel::ERROR);
  EXPECT_EQ(first.msgId, 101u);
  EXPECT_EQ(first.flags, 3u);
  ASSERT_EQ(first.values.size(), 3u);
  EXPECT_EQ(boost::any_cast<AcGePoint3d>(first.values[0]), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(boost::any_cast<double>(first.values[1]), 2.5);
  EXPECT_EQ(boost::any_cast<std::wstring>(first.values[2]), L"w");
  const auto& second = *std::next(read.begin());
  // One value is left of two. Had the count still said 2, the reader would have taken the bytes
  // after the 7 for another value.
  ASSERT_EQ(second.values.size(), 1u) << "the count counts the values written";
  EXPECT_EQ(boost::any_cast<int>(second.values[0]), 7);
}

TEST_F(ElementRecord, PropertyMapsTakeEveryValueTypeItemByItem) {
  vlt::AcadObjectProperties props;
  // Added as 7 then 3, but read below as 3 then 7: the map is written in the order of its keys and
  // not of adding.
  props.add(7u, 5);
  props.add(3u, std::wstring(L"a"));
  BinaryDwgFiler f;
  ASSERT_EQ(dwgOutProperties(f, props), Acad::eOk);
  f.rewind();
  Adesk::UInt32 count = 0, key = 0, id = 0;
  AcString text;
  Adesk::Int32 value = 0;
  f.readUInt32(&count);
  EXPECT_EQ(count, 2u);
  f.readUInt32(&key);
  // Each item is its key, the id of its value's type and then the value: 3, 100 and the text here,
  // 7, 12 and the number 5 below.
  f.readUInt32(&id);
  f.readString(text);
  EXPECT_EQ(key, 3u);
  EXPECT_EQ(id, 100u);
  EXPECT_EQ(text, AcString(L"a"));
  f.readUInt32(&key);
  f.readUInt32(&id);
  f.readInt32(&value);
  EXPECT_EQ(key, 7u);
  EXPECT_EQ(id, 12u);
  EXPECT_EQ(value, 5);
  EXPECT_TRUE(f.atEnd());

  // An unsigned 64-bit value is its eight little-endian bytes.
  vlt::AcadObjectProperties wide;
  wide.add(1u, std::uint64_t{1});
  BinaryDwgFiler w;
  ASSERT_EQ(dwgOutProperties(w, wide), Acad::eOk);
  // Twenty bytes: the count 1, the key 1, the type id 3, each in four bytes, then the value 1 in
  // eight.
  const Bytes expected = {1, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(w.data(), expected);

  // Each of the fourteen types comes back as itself.
  vlt::AcadObjectProperties all;
  AcDbObjectId someId;
  // 200, 60000 and 4000000000 do not fit the signed types of the same width, so reading one as its
  // signed twin would show.
  all.add(1u, static_cast<unsigned char>(200));
  all.add(2u, static_cast<unsigned short>(60000));
  all.add(3u, 4000000000u);
  // Each of the eight bytes is different, so swapped bytes or halves would show.
  all.add(4u, std::uint64_t{0x0102030405060708ull});
  all.add(5u, static_cast<signed char>(-5));
  all.add(6u, static_cast<short>(-300));
  all.add(7u, -70000);
  // Needs more than 32 bits, so a value cut to an int would not come back.
  all.add(8u, std::int64_t{-5000000000ll});
  all.add(9u, true);
  // 0.125 is exact in binary, so it can be compared for equality.
  all.add(10u, 0.125);
  all.add(11u, std::wstring(L"\u00e4\u0416"));
  all.add(12u, AcGePoint3d(1, 2, 3));
  all.add(13u, AcGeVector3d(0, 0, 1));
  all.add(14u, someId);
  BinaryDwgFiler a;
  ASSERT_EQ(dwgOutProperties(a, all), Acad::eOk);
  a.rewind();
  vlt::AcadObjectProperties back;
  // An entry that the record lacks; it must be gone after the read.
  back.add(99u, 1);
  ASSERT_EQ(dwgInProperties(a, back), Acad::eOk);
  EXPECT_FALSE(back.contains(99u)) << "the map is cleared first";
  // get is asked for the exact type that was added, so these checks cover the type as well as the
  // value.
  EXPECT_EQ(back.get<unsigned char>(1u), 200);
  EXPECT_EQ(back.get<unsigned short>(2u), 60000);
  EXPECT_EQ(back.get<unsigned int>(3u), 4000000000u);
  EXPECT_EQ(back.get<std::uint64_t>(4u), 0x0102030405060708ull);
  EXPECT_EQ(back.get<signed char>(5u), -5);
  EXPECT_EQ(back.get<short>(6u), -300);
  EXPECT_EQ(back.get<int>(7u), -70000);
  EXPECT_EQ(back.get<std::int64_t>(8u), -5000000000ll);
  EXPECT_TRUE(back.get<bool>(9u));
  EXPECT_EQ(back.get<double>(10u), 0.125);
  EXPECT_EQ(back.get<std::wstring>(11u), L"\u00e4\u0416");
  EXPECT_EQ(back.get<AcGePoint3d>(12u), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(back.get<AcGeVector3d>(13u), AcGeVector3d(0, 0, 1));
  EXPECT_TRUE(back.get<AcDbObjectId>(14u).isNull());

  // An empty map read empties the one read into and takes its count only.
  BinaryDwgFiler e;
  ASSERT_EQ(dwgOutProperties(e, vlt::AcadObjectProperties{}), Acad::eOk);
  // A marker directly behind the empty map. If the read took more than the count, the marker would
  // not be the next number.
  e.writeUInt32(0xabcdu);
  e.rewind();
  ASSERT_EQ(dwgInProperties(e, back), Acad::eOk);
  EXPECT_FALSE(back.contains(1u)) << "the map is cleared for an empty one too";
  Adesk::UInt32 after = 0;
  e.readUInt32(&after);
  EXPECT_EQ(after, 0xabcdu);
}

TEST_F(ElementRecord, UnknownTypesAre301AndUnwritableValues34) {
  // Neither type id is known: 99 lies outside the known ids and 4 comes directly after the 3 of
  // the unsigned 64-bit value.
  for (Adesk::UInt32 id : {4u, 99u}) {
    BinaryDwgFiler f;
    f.writeUInt32(1);
    f.writeUInt32(5);
    f.writeUInt32(id);
    f.writeInt32(0);
    f.rewind();
    vlt::AcadObjectProperties props;
    AssertRecorder asserts;
    EXPECT_EQ(dwgInProperties(f, props), Acad::eMakeMeProxy) << id;
  }
  {
    vlt::AcadObjectProperties props;
    // A float has no type id in the record. In a property map that fails the whole write, while
    // the log drops such a value and goes on.
    props.add(1u, 1.5f);
    BinaryDwgFiler f;
    AssertRecorder asserts;
    EXPECT_EQ(dwgOutProperties(f, props), Acad::eMakeMeProxy);
  }
  BinaryDwgFiler f;
  AssertRecorder asserts;
  // The value writer itself answers eUnknownValueType; the map writer above turns this into
  // eMakeMeProxy.
  EXPECT_EQ(ValueTypes::instance().dwgOutValue(f, boost::any(1.5f)), Acad::eUnknownValueType);
  // Not even a type id was written before the refusal, so a caller can leave the value out and
  // carry on with the same filer.
  EXPECT_TRUE(f.data().empty());
}

TEST_F(ElementRecord, TheDxfFormCarriesTheWholeRecordAndItsReferences) {
  vlt::kit::testing::TestDrawing drawing;
  auto* target = new AcDbDictionary();
  // The target has to be in the drawing, because the store id is written as a reference and looked
  // up again when read.
  const AcDbObjectId targetId = drawing.add(target, L"TARGET");
  TestElement element;
  element.own = 12;
  element.setNodDatabaseId(targetId, L"DIZID");
  auto plugin = std::make_shared<RecordingPlugin>("r", nullptr);
  plugin->value = 9;
  element.addPlugin(plugin);
  element.setProperties().add(30003u, 4u);

  // Both filers get the same database, so the reference in the items leads back to the same object
  // id.
  vlt::host::MemoryDxfFiler out(AcDb::kFileFiler, &drawing.db());
  ASSERT_EQ(element.dxfOutFields(&out), Acad::eOk);
  vlt::host::MemoryDxfFiler in(AcDb::kFileFiler, &drawing.db());
  // Passes the written items on directly, without a DXF text in between.
  in.setItems(out.items());
  TestElement back;
  ASSERT_EQ(back.dxfInFields(&in), Acad::eOk);
  EXPECT_EQ(back.own, 12);
  EXPECT_EQ(back.getNodDatabaseId(), targetId);
  EXPECT_EQ(back.getNodDatabaseName(), L"DIZID");
  ASSERT_NE(back.findPlugin<RecordingPlugin>(), nullptr);
  EXPECT_EQ(back.findPlugin<RecordingPlugin>()->value, 9);
  EXPECT_EQ(back.getProperties().get<unsigned int>(30003u), 4u);

  // Written without the element part, it reads as an empty element.
  TestElement plain;
  plain.own = 3;
  vlt::host::MemoryDxfFiler bare(AcDb::kFileFiler, &drawing.db());
  // The qualified call writes the entity's part only. The subclass marker and the element's own
  // number follow by hand, so the element part is missing from the items.
  plain.AcDbEntity::dxfOutFields(&bare);
  bare.writeItem(AcDb::kDxfSubclass, L"TestElement");
  bare.writeInt32(90, 3);
  vlt::host::MemoryDxfFiler bareIn(AcDb::kFileFiler, &drawing.db());
  bareIn.setItems(bare.items());
  // Reads into the element filled above, so the missing part has to clear its plug-ins, store name
  // and properties and not leave the old ones.
  ASSERT_EQ(back.dxfInFields(&bareIn), Acad::eOk);
  EXPECT_EQ(back.findPlugin<RecordingPlugin>(), nullptr);
  EXPECT_TRUE(back.getNodDatabaseName().empty());
  EXPECT_FALSE(back.getProperties().contains(30003u));
}

// What the audit gets of the element block: the store (a dictionary), each
// connected object of a connected-elements plug-in (an entity; mending
// takes it out of or into the set) and the ids of a kept block.
TEST_F(ElementRecord, TheBlocksReferencesGoToTheAudit) {
  vlt::kit::testing::TestDrawing drawing;
  const AcDbObjectId store = drawing.add(new AcDbDictionary(), L"STORE");
  const AcDbObjectId a = drawing.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId b = drawing.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)));
  BinaryDwgFiler f;
  // The id is unregistered, so the block is kept with its one soft id a and one hard id b.
  writeRecord(f, 6, {{L"vlt.other.1", recordingData(1), {a}, {b}}});
  f.rewind();
  TestElement element;
  ASSERT_EQ(element.ElementBase::dwgInFields(&f), Acad::eOk);
  // Set after the read, since the record holds a null store id and would replace it.
  element.setNodDatabaseId(store, L"DIZID");
  // The plug-in is added by hand, so this element has an attached plug-in and a kept block side by
  // side.
  auto connected = std::make_shared<Plugin_ConnectedElements>(Plugin_ConnectedElements::SoftPointers);
  connected->add(a);
  connected->add(b);
  element.addPlugin(connected);

  std::vector<vlt::host::FieldReference> refs;
  element.references(refs);
  std::vector<std::wstring> fields;
  for (const auto& r : refs) fields.push_back(r.field);
  // The text is built from the begin of one call and the end of another, which works only because
  // static_pluginId answers the same string each time.
  const std::wstring plugin = L"plug-in " + std::wstring(Plugin_ConnectedElements::static_pluginId().begin(),
                                                         Plugin_ConnectedElements::static_pluginId().end());
  // The order is the store, the attached plug-ins and then the kept blocks, soft ids before hard
  // ones. The numbers in the names count from 1, and the checks below rely on these positions.
  EXPECT_EQ(fields, (std::vector<std::wstring>{L"element store", plugin + L" connected 1", plugin + L" connected 2",
                                               L"kept plug-in vlt.other.1 soft reference 1",
                                               L"kept plug-in vlt.other.1 hard reference 1"}));
  ASSERT_EQ(refs.size(), 5u);
  EXPECT_EQ(refs[0].id, store);
  // takes names the class the referenced object must have; the audit can compare it with what it
  // finds.
  EXPECT_EQ(refs[0].takes, &AcDbDictionary::desc);
  EXPECT_EQ(refs[1].takes, &AcDbEntity::desc);
  EXPECT_EQ(refs[3].id, a);
  EXPECT_EQ(refs[4].id, b);

  // Setting null takes the object out of the set instead of leaving an empty place, so two become
  // one.
  refs[1].set(AcDbObjectId::kNull);
  EXPECT_EQ(connected->size(), 1u);
  // The set shrank a moment ago, and this reference still has to replace its own object, b. The
  // setter also accepts the store, a dictionary, so checking against takes is left to the caller.
  refs[2].set(store);
  EXPECT_TRUE(connected->contains(store));
  refs[4].set(AcDbObjectId::kNull);
  // In a kept block the id becomes null but stays in its place, so the number of ids in the block
  // is unchanged.
  EXPECT_TRUE(element.keptPlugins()[0].second->hardIds[0].isNull());
  // The setters change the element itself and not a copy, so the references are of use only while
  // the element exists.
  refs[0].set(AcDbObjectId::kNull);
  EXPECT_TRUE(element.getNodDatabaseId().isNull());
}

}  // namespace
}  // namespace vlt::elem::test
