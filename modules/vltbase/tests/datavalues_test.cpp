// Named value maps: insertion order and name order, the DWG record, and
// damaged records.
#include "vltbase/datavalues.h"

#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using vlt::acad::DataValuesWrapper;
using vlt::acad::NamedDataValue;
using vlt::host::BinaryDwgFiler;
using vlt::smartassert::testing::AssertRecorder;

namespace {

// Walks the sequence view, which keeps entries in the order they were added.
std::vector<std::string> insertionOrder(const DataValuesWrapper& values) {
  std::vector<std::string> names;
  for (const NamedDataValue& v : values.raw()) names.push_back(v.name);
  return names;
}

// Walks the name index over the same entries, which sorts them by name whatever the order of
// insertion.
std::vector<std::string> nameOrder(const DataValuesWrapper& values) {
  std::vector<std::string> names;
  for (const NamedDataValue& v : values.by_name()) names.push_back(v.name);
  return names;
}

// Writes a text as a 32-bit length followed by the bare bytes, with no terminator, so zero bytes
// inside it survive. An empty text is the length 0 alone. The expected records use this for names
// and for text values alike.
void writeName(BinaryDwgFiler& f, const std::string& name) {
  f.writeUInt32(static_cast<Adesk::UInt32>(name.size()));
  if (!name.empty()) f.writeBytes(name.data(), name.size());
}

TEST(NamedValues, InsertionOrderNameOrderAndUniqueNames) {
  DataValuesWrapper values;
  values.raw().push_back({"b", 1.0});
  values.raw().push_back({"a", std::string("text")});
  // A second "b" is refused: the second member of the result is false and the entry keeps its
  // first value, 1.0, as checked below.
  EXPECT_FALSE(values.raw().push_back({"b", 2.0}).second);
  EXPECT_EQ(insertionOrder(values), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(nameOrder(values), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(boost::get<double>(values.by_name().find("b")->value), 1.0);
  EXPECT_TRUE(values.has("a"));
  // The result tells whether an entry was removed, so an unknown name gives false and leaves both
  // entries in place.
  EXPECT_FALSE(values.remove("missing"));
  EXPECT_EQ(values.raw().size(), 2u);
  EXPECT_TRUE(values.remove("a"));
  EXPECT_FALSE(values.has("a"));
  EXPECT_EQ(insertionOrder(values), (std::vector<std::string>{"b"}));
}

// The record starts with version 1 and the number of entries, and for an empty map ends there.
TEST(NamedValues, AnEmptyMapIsVersionAndCountZero) {
  BinaryDwgFiler filer;
  ASSERT_EQ(vlt::acad::dwgout(filer, DataValuesWrapper()), Acad::eOk);
  BinaryDwgFiler expected;
  expected.writeInt32(1);
  expected.writeInt32(0);
  EXPECT_EQ(filer.data(), expected.data());
  filer.rewind();
  DataValuesWrapper read;
  // Reading replaces the map and does not add to it, so an entry from before has to be gone even
  // when the record brings none.
  read.raw().push_back({"stale", 1.0});
  EXPECT_EQ(vlt::acad::dwgin(filer, read), Acad::eOk);
  EXPECT_TRUE(read.raw().empty());
}

// Compares the bytes with a record built by hand before reading them back. A round trip alone
// would not notice a format change made to writer and reader together, which would break drawings
// already saved.
TEST(NamedValues, EveryValueTypeRoundTripsInInsertionOrder) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  AcGeMatrix3d m;
  m.setToTranslation(AcGeVector3d(4, 5, 6));
  // The mirrored entry stays 0, so a matrix written by columns would not match.
  m.entry[0][1] = -1;
  DataValuesWrapper values;
  values.raw().push_back({"zeta", 2.5});
  // The name holds a byte outside ASCII, and the text has a zero byte in the middle; the explicit
  // length 3 keeps the part after it.
  values.raw().push_back({"Ma\xdf", std::string("a\0b", 3)});
  values.raw().push_back({"id", db->blockTableId()});
  values.raw().push_back({"m", m});
  values.raw().push_back({"", AcGePoint3d(1, 2, 3)});

  BinaryDwgFiler filer;
  ASSERT_EQ(vlt::acad::dwgout(filer, values), Acad::eOk);
  BinaryDwgFiler expected;
  expected.writeInt32(1);
  expected.writeInt32(5);
  // Each entry is its name, a type number and the value. The numbers are 0 for a double, 1 for
  // text, 2 for an object id, 3 for a matrix and 4 for a point. They are part of the stored
  // format, so a new type must not shift them.
  writeName(expected, "zeta");
  expected.writeInt32(0);
  expected.writeDouble(2.5);
  writeName(expected, "Ma\xdf");
  expected.writeInt32(1);
  writeName(expected, std::string("a\0b", 3));
  writeName(expected, "id");
  expected.writeInt32(2);
  expected.writeSoftPointerId(db->blockTableId());
  writeName(expected, "m");
  expected.writeInt32(3);
  // The matrix is stored as sixteen doubles, row by row.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) expected.writeDouble(m.entry[r][c]);
  writeName(expected, "");
  expected.writeInt32(4);
  expected.writePoint3d(AcGePoint3d(1, 2, 3));
  EXPECT_EQ(filer.data(), expected.data());

  filer.rewind();
  DataValuesWrapper read;
  ASSERT_EQ(vlt::acad::dwgin(filer, read), Acad::eOk);
  EXPECT_EQ(insertionOrder(read), insertionOrder(values));
  EXPECT_TRUE(read.has("Ma\xdf"));
  EXPECT_TRUE(read.has(""));
  const auto& byName = read.by_name();
  EXPECT_EQ(boost::get<double>(byName.find("zeta")->value), 2.5);
  EXPECT_EQ(boost::get<std::string>(byName.find("Ma\xdf")->value), std::string("a\0b", 3));
  EXPECT_EQ(boost::get<AcDbObjectId>(byName.find("id")->value), db->blockTableId());
  EXPECT_EQ(boost::get<AcGeMatrix3d>(byName.find("m")->value), m);
  EXPECT_EQ(boost::get<AcGePoint3d>(byName.find("")->value), AcGePoint3d(1, 2, 3));
}

// The repeated entry has to be read in full and then dropped. Reaching the end of the data shows
// that its value 2.0 was consumed; otherwise whatever follows the map would be read from the wrong
// place.
TEST(NamedValues, ARecordWithATwiceUsedNameKeepsTheFirst) {
  BinaryDwgFiler filer;
  filer.writeInt32(1);
  filer.writeInt32(2);
  writeName(filer, "n");
  filer.writeInt32(0);
  filer.writeDouble(1.0);
  writeName(filer, "n");
  filer.writeInt32(0);
  filer.writeDouble(2.0);
  filer.rewind();
  DataValuesWrapper read;
  EXPECT_EQ(vlt::acad::dwgin(filer, read), Acad::eOk);
  ASSERT_EQ(read.raw().size(), 1u);
  EXPECT_EQ(boost::get<double>(read.raw().front().value), 1.0);
  EXPECT_TRUE(filer.atEnd());
}

// Each case writes a header, a sound first entry and a second entry that may be damaged. Entries
// read before the damage stay in the map, so a failing status does not mean an empty result.
TEST(NamedValues, DamagedRecordsGiveAFailingStatus) {
  struct Case {
    const char* name;
    Adesk::Int32 version;
    Adesk::Int32 count;
    Adesk::UInt32 secondNameLength;
    Adesk::Int32 secondType;
    Acad::ErrorStatus status;
    // Text of the assertion expected to be reported, or null when the case must report none.
    const char* assertion;
    std::size_t entries;
  };
  // A wrong version stops before the first entry, so none remain. A bad type number or name length
  // stops in the second, leaving one. A count of 1000000000 reads both real entries and fails on
  // the third, leaving two. A count of -3 is taken as no entries and succeeds.
  const Case cases[] = {
      {"version 2", 2, 2, 1, 0, Acad::eMakeMeProxy, "version == 1", 0},
      {"type number 5", 1, 2, 1, 5, Acad::eMakeMeProxy, "0", 1},
      {"type number -1", 1, 2, 1, -1, Acad::eMakeMeProxy, "0", 1},
      {"name length beyond the data", 1, 2, 0xFFFFFFF0u, 0, Acad::eInvalidInput, nullptr, 1},
      {"count beyond the entries", 1, 1000000000, 1, 0, Acad::eInvalidInput, nullptr, 2},
      {"negative count", 1, -3, 1, 0, Acad::eOk, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BinaryDwgFiler filer;
    filer.writeInt32(c.version);
    filer.writeInt32(c.count);
    writeName(filer, "a");
    filer.writeInt32(0);
    filer.writeDouble(1.0);
    // The length is written separately from the single name byte, so the two can disagree. A
    // length of 0xFFFFFFF0 has to end in a status and not in an exception from a huge allocation.
    filer.writeUInt32(c.secondNameLength);
    filer.writeBytes("b", 1);
    filer.writeInt32(c.secondType);
    filer.writeDouble(2.0);
    filer.rewind();
    // A new recorder for each case, so counts do not carry over.
    AssertRecorder asserts;
    DataValuesWrapper read;
    // The old entry has to disappear in the failing cases too, even when the version is refused.
    read.raw().push_back({"stale", 0.0});
    EXPECT_NO_THROW(EXPECT_EQ(vlt::acad::dwgin(filer, read), c.status));
    EXPECT_EQ(read.raw().size(), c.entries);
    EXPECT_FALSE(read.has("stale"));
    if (c.assertion != nullptr) {
      EXPECT_EQ(asserts.count(c.assertion), 1u);
    } else {
      EXPECT_TRUE(asserts.empty());
    }
  }
}

}  // namespace
