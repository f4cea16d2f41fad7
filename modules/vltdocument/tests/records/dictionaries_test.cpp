// The product dictionaries below the named-object dictionary and the general
// data kept in them.
#include "records_fixture.h"

#include "vltdocument/dictionaries.h"
#include "vltdocument/generaldata.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbxrecord.h"
#include "vlt_assert/recorder.h"

#include <cstring>

namespace vlt::doc::test {
namespace {

using vlt::kit::testing::TestDrawing;
using vlt::smartassert::testing::AssertRecorder;

// The entry names of the dictionary of `id`.
std::vector<std::wstring> entriesOf(const AcDbObjectId& id) {
  // An id that cannot be opened gives the same empty list as an empty dictionary, so tests must
  // check the id itself where the difference matters.
  std::vector<std::wstring> out;
  AcDbDictionary* dict = nullptr;
  if (acdbOpenObject(dict, id, AcDb::kForRead) != Acad::eOk) return out;
  std::unique_ptr<AcDbDictionaryIterator> it(dict->newIterator());
  for (; !it->done(); it->next()) out.push_back(it->name());
  // An object left open for reading would block a later open for writing, so the dictionary is
  // closed before the names are returned.
  dict->close();
  return out;
}

// Walks from the product dictionary through dbName to GENERAL without creating anything, and
// returns a null id at the first missing step. A test can therefore look without changing what it
// looks at.
AcDbObjectId generalOf(AcDbDatabase& db, const wchar_t* dbName) {
  AcDbObjectId top = vlt::dictionary::getVeltPLUS(&db);
  if (top.isNull()) return top;
  AcDbObjectId owner = vlt::acad::get_subDict_id(top, dbName, false, &db);
  return owner.isNull() ? owner : vlt::acad::get_subDict_id(owner, L"GENERAL", false, &db);
}

// The nod_ functions take no database and use the working one. The tests look through db at what
// those functions wrote, so both must be the same drawing.
class Dictionaries : public RecordsTest {
 protected:
  TestDrawing drawing;
  // Bound to the drawing declared above it; members are initialised in order of declaration, so
  // the two must not change places.
  AcDbDatabase& db = drawing.db();
};

TEST_F(Dictionaries, SubDictionariesAreFoundMadeAndReplaced) {
  AcDbObjectId parentId = vlt::dictionary::getOrCreateVeltPLUS(&db);
  ASSERT_FALSE(parentId.isNull());
  EXPECT_TRUE(vlt::acad::get_subDict_id(parentId, L"DIZID", false, &db).isNull());
  EXPECT_TRUE(entriesOf(parentId).empty()) << "nothing made without create";
  const AcDbObjectId made = vlt::acad::get_subDict_id(parentId, L"DIZID", true, &db);
  ASSERT_FALSE(made.isNull());
  // Asking again with create set returns the existing dictionary, not a second one.
  EXPECT_EQ(vlt::acad::get_subDict_id(parentId, L"DIZID", true, &db), made);
  EXPECT_EQ(entriesOf(parentId), std::vector<std::wstring>{L"DIZID"});

  AcDbObject* erased = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(erased, made, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(erased->erase(), Acad::eOk);
  // Erasing does not close the object; it has to be closed before the lookups below go on with the
  // same entry.
  erased->close();
  EXPECT_TRUE(vlt::acad::get_subDict_id(parentId, L"DIZID", false, &db).isNull());
  const AcDbObjectId again = vlt::acad::get_subDict_id(parentId, L"DIZID", true, &db);
  EXPECT_FALSE(again.isNull());
  EXPECT_NE(again, made) << "a new dictionary takes the erased one's place";

  AssertRecorder asserts;
  // An xrecord is a valid object but no dictionary. As a parent it gives a null id and one
  // assertion, even with create set.
  AcDbObjectId record = drawing.add(new AcDbXrecord(), L"NOT_A_DICTIONARY");
  EXPECT_TRUE(vlt::acad::get_subDict_id(record, L"X", true, &db).isNull());
  EXPECT_EQ(asserts.count("pDictFather"), 1u);
}

TEST_F(Dictionaries, TheProductDictionariesAreFoundMadeAndErased) {
  EXPECT_TRUE(vlt::dictionary::getVeltPLUS(&db).isNull());
  EXPECT_TRUE(vlt::dictionary::getVeltPLUSDATA(&db).isNull());
  const AcDbObjectId plus = vlt::dictionary::getOrCreateVeltPLUS(&db);
  const AcDbObjectId data = vlt::dictionary::getOrCreateVeltPLUSDATA(&db);
  EXPECT_EQ(vlt::dictionary::getVeltPLUS(&db), plus);
  EXPECT_EQ(vlt::dictionary::getVeltPLUSDATA(&db), data);
  EXPECT_EQ(vlt::dictionary::getX(&db, L"VELTPLUS"), plus);
  // Puts a value below the dictionary first, so the erase has nested content to take along.
  ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"DIZID", L"flag", true));

  // One call removes both dictionaries, although its name mentions only the first.
  vlt::dictionary::eraseVeltPLUS(&db);
  EXPECT_TRUE(vlt::dictionary::getVeltPLUS(&db).isNull());
  EXPECT_TRUE(vlt::dictionary::getVeltPLUSDATA(&db).isNull());
  bool flag = false;
  EXPECT_FALSE(vlt::acad::nod_readGeneralData(L"DIZID", L"flag", flag)) << "the general data went with it";

  AssertRecorder asserts;
  EXPECT_TRUE(vlt::dictionary::getOrCreateVeltPLUS(nullptr).isNull());
  vlt::dictionary::eraseVeltPLUS(nullptr);
  // One assertion comes from the creating call and one from the erasing call; both return normally
  // on a null database.
  EXPECT_EQ(asserts.count("db"), 2u);
}

TEST_F(Dictionaries, BytesAndBooleansAreStoredPerNameAndKey) {
  // Four different bytes, so a value with swapped or missing bytes cannot compare equal.
  const std::uint32_t value = 0x01020304;
  ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"DIZID", L"count", &value, 4));
  ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"DIZID", L"on", true));
  std::uint32_t read = 0;
  EXPECT_TRUE(vlt::acad::nod_readGeneralData(L"DIZID", L"count", &read, 4));
  EXPECT_EQ(read, value);
  bool on = false;
  EXPECT_TRUE(vlt::acad::nod_readGeneralData(L"DIZID", L"on", on));
  EXPECT_TRUE(on);

  // Filled with nines so that a partial copy would show: four bytes are stored and eight are asked
  // for, and the refused read leaves the first nine in place.
  unsigned char eight[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_FALSE(vlt::acad::nod_readGeneralData(L"DIZID", L"count", eight, 8)) << "the value is shorter";
  EXPECT_EQ(eight[0], 9);
  EXPECT_FALSE(vlt::acad::nod_readGeneralData(L"OTHER", L"count", &read, 4));

  // Writes to an existing key with another length. The list must still hold two names, so the
  // entry was replaced and not added to.
  ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"DIZID", L"count", "abcdef", 6));
  EXPECT_EQ(entriesOf(generalOf(db, L"DIZID")), (std::vector<std::wstring>{L"count", L"on"}));
  char six[6] = {};
  EXPECT_TRUE(vlt::acad::nod_readGeneralData(L"DIZID", L"count", six, 6)) << "one entry of the second length";
  EXPECT_EQ(std::string(six, 6), "abcdef");

  AssertRecorder asserts;
  EXPECT_FALSE(vlt::acad::nod_writeGeneralData(L"", L"count", true));
  EXPECT_FALSE(vlt::acad::nod_writeGeneralData(L"DIZID", L"", true));
  EXPECT_FALSE(vlt::acad::nod_readGeneralData(L"", L"count", on));
  EXPECT_FALSE(vlt::acad::nod_readGeneralData(L"DIZID", L"", on));
  std::wstring text;
  EXPECT_FALSE(vlt::acad::nod_writeGeneralData(L"", L"t", std::wstring(L"x")));
  EXPECT_FALSE(vlt::acad::nod_readGeneralData(L"DIZID", L"", text));
  // Three of the six calls above pass an empty name. The other three pass an empty key and are
  // checked only for their false result.
  EXPECT_EQ(asserts.count("!dbName.empty()"), 3u);
}

TEST_F(Dictionaries, AStringTakesThreeEntries) {
  ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"$VeltPLUS", L"version_string", std::wstring(L"abc")));
  const AcDbObjectId general = generalOf(db, L"$VeltPLUS");
  // No entry has the bare key, so the byte functions reach a string only through its suffixed
  // names.
  EXPECT_EQ(entriesOf(general), (std::vector<std::wstring>{L"version_string.data", L"version_string.size",
                                                            L"version_string.version"}));
  std::int32_t version = 0, size = 0;
  char data[6] = {};
  EXPECT_TRUE(vlt::acad::nod_readGeneralData(L"$VeltPLUS", L"version_string.version", &version, 4));
  EXPECT_TRUE(vlt::acad::nod_readGeneralData(L"$VeltPLUS", L"version_string.size", &size, 4));
  EXPECT_TRUE(vlt::acad::nod_readGeneralData(L"$VeltPLUS", L"version_string.data", data, 6));
  EXPECT_EQ(version, 2);
  // The size counts code units, not bytes: 3 units of two bytes each make the 6 bytes of the data
  // entry.
  EXPECT_EQ(size, 3);
  // The explicit length is needed because every second byte is zero, where a plain C string would
  // end.
  EXPECT_EQ(std::string(data, 6), std::string("a\0b\0c\0", 6));
  std::wstring text;
  EXPECT_TRUE(vlt::acad::nod_readGeneralData(L"$VeltPLUS", L"version_string", text));
  EXPECT_EQ(text, L"abc");

  // The last character lies beyond 16 bits and needs two UTF-16 units, so this text takes four
  // units for its three characters.
  ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"$VeltPLUS", L"wide", std::wstring(L"\u00c4 \U0001F600")));
  EXPECT_TRUE(vlt::acad::nod_readGeneralData(L"$VeltPLUS", L"wide", text));
  EXPECT_EQ(text, L"\u00c4 \U0001F600");
}

TEST_F(Dictionaries, AStringOfTheFirstVersionTakesOneBytePerCodeUnit) {
  // No version entry is written; the reader then takes the string as one of the first version.
  const std::int32_t size = 3;
  ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"D", L"old.size", &size, 4));
  ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"D", L"old.data", "A\0B\0", 4));
  // The caller's old text matters here. Each unit is 62 01 in memory, and the stored bytes 41 00
  // 42 go over the start: the first unit becomes 0x0041, the second 0x0142, and the third stays
  // 0x0162.
  std::wstring text = L"\u0162\u0162\u0162\u0162\u0162";
  EXPECT_TRUE(vlt::acad::nod_readGeneralData(L"D", L"old", text));
  EXPECT_EQ(text, L"A\u0142\u0162")
      << "3 bytes: the first unit and the low byte of the second replaced, the third kept, the string cut to 3";
}

TEST_F(Dictionaries, AStoredSizeBelowZeroOrBeyondTheDataIsRefused) {
  struct Case {
    const wchar_t* key;
    std::int32_t size;
    std::int32_t version;
    const char* data;
    unsigned dataLength;
  };
  // The limit depends on the version: 5 units of version 2 need 10 bytes where 4 are stored, while
  // 5 units of version 1 need 5 where 3 are stored. A missing data entry counts as too short for a
  // size of 2.
  const Case cases[] = {
      {L"negative", -1, 2, "ab", 2},
      {L"beyond", 5, 2, "a\0b\0", 4},
      {L"no data", 2, 2, nullptr, 0},
      {L"beyond, first version", 5, 1, "abc", 3},
  };
  for (const Case& c : cases) {
    const std::wstring key = c.key;
    // The entries are written singly through the byte function, since the string function would
    // store a size that fits its data. A key of its own keeps each case apart from the others in
    // the same drawing.
    ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"D", key + L".version", &c.version, 4));
    ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"D", key + L".size", &c.size, 4));
    if (c.data != nullptr) {
      ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"D", key + L".data", c.data, c.dataLength));
    }
    AssertRecorder asserts;
    std::wstring text = L"unchanged";
    EXPECT_FALSE(vlt::acad::nod_readGeneralData(L"D", key, text)) << c.key;
    EXPECT_EQ(text, L"unchanged") << c.key;
  }
  std::wstring text = L"unchanged";
  EXPECT_FALSE(vlt::acad::nod_readGeneralData(L"D", L"missing", text));
  EXPECT_EQ(text, L"unchanged");
}

TEST_F(Dictionaries, GeneralDataTravelsWithTheDrawing) {
  ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"DIZID", L"name", std::wstring(L"Br\u00fccke")));
  auto check = [](AcDbDatabase& other) {
    AcDbDatabase* previous = acdbHostApplicationServices()->workingDatabase();
    // General data is read from the working database, so the reopened drawing has to become that
    // for the duration of the check.
    acdbHostApplicationServices()->setWorkingDatabase(&other);
    std::wstring text;
    // A fatal ASSERT would return at once and skip the line that restores the working database;
    // EXPECT carries on to it.
    EXPECT_TRUE(vlt::acad::nod_readGeneralData(L"DIZID", L"name", text));
    EXPECT_EQ(text, L"Br\u00fccke");
    acdbHostApplicationServices()->setWorkingDatabase(previous);
  };
  // The reopened drawing is held by a temporary that ends with this statement, so check must have
  // put the previous working database back by then.
  check(*vlt::kit::testing::saveAndReopen(db));
  std::string dxf;
  check(*vlt::kit::testing::dxfOutAndIn(db, &dxf));
  EXPECT_TRUE(vlt::kit::testing::ezdxfAuditsClean(dxf));
}

}  // namespace
}  // namespace vlt::doc::test
