// Property trees in DWG data: the record, round trips of every value type,
// damaged records, and the comparison of values.
#include "vltbase/property_tree.h"

#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace pt = vlt::property_tree;
using vlt::host::BinaryDwgFiler;
using vlt::smartassert::testing::AssertRecorder;

namespace {

constexpr auto kMagic = static_cast<Adesk::Int32>(0xcafeefacu);

void writeKey(BinaryDwgFiler& f, const std::string& key) {
  f.writeUInt32(static_cast<Adesk::UInt32>(key.size()));
  if (!key.empty()) f.writeBytes(key.data(), key.size());
}

TEST(PropertyTreeRecord, AnEmptyTreeIsVersionEndAndMagic) {
  BinaryDwgFiler filer;
  ASSERT_EQ(pt::dwgOut(filer, pt::ptree()), Acad::eOk);
  BinaryDwgFiler expected;
  expected.writeInt32(1);
  expected.writeInt8('E');
  expected.writeInt32(kMagic);
  EXPECT_EQ(filer.data(), expected.data());
}

TEST(PropertyTreeRecord, AChildIsTagKeyValueAndItsOwnList) {
  pt::ptree tree;
  tree.push_back(pt::ptree::value_type("a", pt::ptree(boost::any(5))));
  BinaryDwgFiler filer;
  ASSERT_EQ(pt::dwgOut(filer, tree), Acad::eOk);
  BinaryDwgFiler expected;
  expected.writeInt32(1);
  expected.writeInt8('C');
  writeKey(expected, "a");
  expected.writeInt8('i');
  expected.writeInt32(5);
  expected.writeInt8('E');
  expected.writeInt8('E');
  expected.writeInt32(kMagic);
  EXPECT_EQ(filer.data(), expected.data());
}

TEST(PropertyTreeRecord, EveryValueTypeRoundTripsInANestedTree) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  AcGeMatrix3d m;
  m.setToTranslation(AcGeVector3d(1, 2, 3));
  m.entry[1][0] = 0.5;
  pt::ptree tree;
  pt::ptree& group = tree.add_child("group", pt::ptree());
  group.push_back(pt::ptree::value_type("b", pt::ptree(boost::any(true))));
  group.push_back(pt::ptree::value_type("i", pt::ptree(boost::any(-7))));
  group.push_back(pt::ptree::value_type("d", pt::ptree(boost::any(0.1))));
  group.push_back(pt::ptree::value_type("s", pt::ptree(boost::any(std::string("Ma\xdf")))));
  group.push_back(pt::ptree::value_type("e", pt::ptree(boost::any(std::string()))));
  group.push_back(pt::ptree::value_type("o", pt::ptree(boost::any(db->blockTableId()))));
  group.push_back(pt::ptree::value_type(
      "x", pt::ptree(boost::any(AcDbSoftPointerId(db->namedObjectsDictionaryId())))));
  group.push_back(pt::ptree::value_type("p", pt::ptree(boost::any(AcGePoint3d(1, 2, 3)))));
  group.push_back(pt::ptree::value_type("v", pt::ptree(boost::any(AcGeVector3d(0, 1, 0)))));
  group.push_back(pt::ptree::value_type("m", pt::ptree(boost::any(m))));
  group.push_back(pt::ptree::value_type("", pt::ptree()));
  // Equal keys keep their order; a key with a dot is one key.
  tree.push_back(pt::ptree::value_type("twice", pt::ptree(boost::any(1))));
  tree.push_back(pt::ptree::value_type("twice", pt::ptree(boost::any(2))));
  tree.push_back(pt::ptree::value_type("a.b", pt::ptree(boost::any(3))));

  BinaryDwgFiler filer;
  ASSERT_EQ(pt::dwgOut(filer, tree), Acad::eOk);
  filer.rewind();
  pt::ptree read;
  read.push_back(pt::ptree::value_type("stale", pt::ptree()));
  ASSERT_EQ(pt::dwgIn(filer, read), Acad::eOk);
  EXPECT_TRUE(filer.atEnd());

  ASSERT_EQ(read.size(), 4u);
  auto it = read.begin();
  EXPECT_EQ(it->first, "group");
  const pt::ptree& g = it->second;
  ASSERT_EQ(g.size(), group.size());
  auto a = group.begin();
  for (auto b = g.begin(); b != g.end(); ++a, ++b) {
    SCOPED_TRACE(a->first);
    EXPECT_EQ(b->first, a->first);
    EXPECT_EQ(b->second.data().type(), a->second.data().type());
    EXPECT_TRUE(pt::is_equal(b->second.data(), a->second.data()));
    EXPECT_TRUE(b->second.empty());
  }
  ++it;
  EXPECT_EQ(it->first, "twice");
  EXPECT_EQ(boost::any_cast<int>(it->second.data()), 1);
  ++it;
  EXPECT_EQ(it->first, "twice");
  EXPECT_EQ(boost::any_cast<int>(it->second.data()), 2);
  ++it;
  EXPECT_EQ(it->first, "a.b");
  EXPECT_TRUE(it->second.empty());
  EXPECT_TRUE(read.data().empty());
}

TEST(PropertyTreeRecord, WritingStopsAtARootValueOrAnUnknownType) {
  AssertRecorder asserts;
  {
    BinaryDwgFiler filer;
    EXPECT_EQ(pt::dwgOut(filer, pt::ptree(boost::any(1))), Acad::eInvalidInput);
    EXPECT_EQ(filer.data().size(), 4u);  // the version word
    EXPECT_EQ(asserts.count("t.data().empty()"), 1u);
  }
  {
    pt::ptree tree;
    tree.push_back(pt::ptree::value_type("ok", pt::ptree(boost::any(1))));
    tree.push_back(pt::ptree::value_type("bad", pt::ptree(boost::any(1u))));
    BinaryDwgFiler filer;
    EXPECT_EQ(pt::dwgOut(filer, tree), Acad::eKeyNotFound);
    EXPECT_EQ(asserts.count("false"), 1u);
    const std::wstring* type = asserts.last().findValue(L"v.type().name()");
    ASSERT_NE(type, nullptr);
    // What came before stays in the filer: version, the first child, and
    // the second child's tag and key.
    EXPECT_EQ(filer.data().size(), 4u + (1 + 4 + 2 + 1 + 4 + 1) + (1 + 4 + 3));
  }
}

// A record to damage: version, one child "k" holding the int 9, magic.
struct Record {
  Adesk::Int32 version = 1;
  Adesk::Int8 childTag = 'C';
  Adesk::UInt32 keyLength = 1;
  Adesk::Int8 valueTag = 'i';
  Adesk::Int32 magic = kMagic;

  void fill(BinaryDwgFiler& f) const {
    f.writeInt32(version);
    f.writeInt8(childTag);
    f.writeUInt32(keyLength);
    f.writeBytes("k", 1);
    f.writeInt8(valueTag);
    f.writeInt32(9);
    f.writeInt8('E');
    f.writeInt8('E');
    f.writeInt32(magic);
    f.rewind();
  }
};

TEST(PropertyTreeRecord, DamagedRecordsGiveAFailingStatus) {
  struct Case {
    const char* name;
    Record record;
    Acad::ErrorStatus status;
    const char* assertion;  // expression of the assertion raised, or null
    bool treeTouched;       // whether the old content was replaced
    std::size_t children;   // children of the tree read
  };
  Record version2;
  version2.version = 2;
  Record badMagic;
  badMagic.magic = 0x12345678;
  Record badTag;
  badTag.childTag = 'X';
  Record badValue;
  badValue.valueTag = 'q';
  Record hugeKey;
  hugeKey.keyLength = 0xFFFFFFFFu;
  const Case cases[] = {
      {"intact", Record{}, Acad::eOk, nullptr, true, 1},
      {"version 2", version2, Acad::eMakeMeProxy, "version == 1", false, 1},
      {"wrong magic word", badMagic, Acad::eInvalidInput, "magic == 0xcafeefac", true, 1},
      {"child-list tag", badTag, Acad::eInvalidRecordTag, nullptr, true, 0},
      {"value tag", badValue, Acad::eKeyNotFound, "false", true, 1},
      {"key length beyond the data", hugeKey, Acad::eInvalidInput, nullptr, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AssertRecorder asserts;
    BinaryDwgFiler filer;
    c.record.fill(filer);
    pt::ptree tree;
    tree.push_back(pt::ptree::value_type("old", pt::ptree()));
    EXPECT_EQ(pt::dwgIn(filer, tree), c.status);
    if (c.assertion != nullptr) {
      EXPECT_EQ(asserts.count(c.assertion), 1u);
    } else {
      EXPECT_TRUE(asserts.empty());
    }
    EXPECT_EQ(tree.size(), c.children);
    if (c.children > 0) {
      EXPECT_EQ(tree.begin()->first, c.treeTouched ? "k" : "old");
    }
  }
}

TEST(PropertyTreeRecord, ADeeplyNestedRecordIsRefusedWithoutExhaustingTheStack) {
  BinaryDwgFiler filer;
  filer.writeInt32(1);
  const int depth = 200000;
  for (int i = 0; i < depth; ++i) {
    filer.writeInt8('C');
    filer.writeUInt32(0);
    filer.writeInt8('N');
  }
  for (int i = 0; i <= depth; ++i) filer.writeInt8('E');
  filer.writeInt32(kMagic);
  filer.rewind();
  pt::ptree tree;
  EXPECT_EQ(pt::dwgIn(filer, tree), Acad::eInvalidInput);

  // 1000 levels are read.
  BinaryDwgFiler fits;
  fits.writeInt32(1);
  for (int i = 0; i < 1000; ++i) {
    fits.writeInt8('C');
    fits.writeUInt32(0);
    fits.writeInt8('N');
  }
  for (int i = 0; i <= 1000; ++i) fits.writeInt8('E');
  fits.writeInt32(kMagic);
  fits.rewind();
  EXPECT_EQ(pt::dwgIn(fits, tree), Acad::eOk);
}

TEST(PropertyTreeValues, AFailedValueReadLeavesTheValue) {
  BinaryDwgFiler filer;
  filer.writeInt8('d');  // no payload follows
  filer.rewind();
  boost::any value = 4;
  EXPECT_EQ(pt::dwgInValue(filer, value), Acad::eInvalidInput);
  EXPECT_EQ(boost::any_cast<int>(value), 4);
}

TEST(PropertyTreeValues, EqualityAndOrder) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  const AcDbObjectId first = db->blockTableId();
  const AcDbObjectId second = db->namedObjectsDictionaryId();
  const AcDbObjectId low = first < second ? first : second;
  const AcDbObjectId high = first < second ? second : first;
  struct Case {
    const char* name;
    boost::any a, b;
    bool equal, less, greater;
  };
  const Case cases[] = {
      {"empty", boost::any(), boost::any(), true, false, false},
      {"bool", boost::any(false), boost::any(true), false, true, false},
      {"int", boost::any(1), boost::any(2), false, true, false},
      {"same int", boost::any(3), boost::any(3), true, false, false},
      {"double", boost::any(0.5), boost::any(0.25), false, false, true},
      {"equal strings", boost::any(std::string("ab")), boost::any(std::string("ab")), true, false, false},
      {"strings", boost::any(std::string("ab")), boost::any(std::string("b")), false, true, false},
      {"ids", boost::any(low), boost::any(high), false, true, false},
      {"int and double", boost::any(1), boost::any(2.0), false, false, true},  // 'i' after 'd'
      {"empty and int", boost::any(), boost::any(1), false, true, false},
      {"string and bool", boost::any(std::string()), boost::any(false), false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AssertRecorder asserts;
    EXPECT_EQ(pt::is_equal(c.a, c.b), c.equal);
    EXPECT_EQ(pt::is_less(c.a, c.b), c.less);
    EXPECT_EQ(pt::is_less(c.b, c.a), c.greater);
    EXPECT_TRUE(asserts.empty());
  }

  AssertRecorder asserts;
  EXPECT_TRUE(pt::is_equal(boost::any(AcGePoint3d(1, 2, 3)), boost::any(AcGePoint3d(1, 2, 3 + 1e-12))));
  EXPECT_FALSE(pt::is_equal(boost::any(AcGeVector3d(1, 0, 0)), boost::any(AcGeVector3d(0, 1, 0))));
  EXPECT_TRUE(asserts.empty());
  EXPECT_FALSE(pt::is_less(boost::any(AcGePoint3d()), boost::any(AcGePoint3d(1, 1, 1))));
  EXPECT_FALSE(pt::is_equal(boost::any(1u), boost::any(1u)));
  EXPECT_EQ(asserts.count("false"), 2u);
}

TEST(PropertyTreeValues, AnOrderedSetKeepsDistinctKeys) {
  auto less = [](const boost::any& a, const boost::any& b) { return pt::is_less(a, b); };
  std::set<boost::any, decltype(less)> keys(less);
  for (const boost::any& key : {boost::any(std::string("a")), boost::any(std::string("b")),
                                boost::any(std::string("a")), boost::any(1), boost::any(2.0),
                                boost::any(1), boost::any()}) {
    keys.insert(key);
  }
  EXPECT_EQ(keys.size(), 5u);
}

}  // namespace
