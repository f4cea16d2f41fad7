// The load records of every version, the key/value forms and LoadData's
// tree.
#include "loads_fixture.h"

#include "vltdocument/binaryarchive.h"
#include "vltdocument/keyvalue.h"

#include <functional>
#include <limits>

namespace vlt::elem::test {
namespace {

using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using vlt::serialization::IOutArchive;
using vlt::smartassert::testing::AssertRecorder;

using Writer = std::function<void(BinaryOutArchive&)>;

// Reads what `write` wrote with `load`.
template <class Load>
bool readWith(Load& target, const Writer& write) {
  // The written bytes go straight into a reading archive. The version under test is the word
  // inside the record; the 1 passed to onLoad is the same for every record.
  BinaryOutArchive out;
  write(out);
  BinaryInArchive in(out.data(), out.marker());
  // Object ids are kept in lists beside the bytes, so both lists must be handed over or the
  // element ids in a record could not be read back.
  in.softPointers_ = out.softPointers_;
  in.hardPointers_ = out.hardPointers_;
  // A read can fail by returning false or by throwing, and both end as false here. The target
  // keeps whatever was read up to then, and tests look at it afterwards.
  try {
    return target.onLoad(in, 1);
  } catch (const std::exception&) {
    return false;
  }
}

void vertexRecord(IOutArchive& a, int posSource, double x, double value, int mode, double s, const std::wstring* text) {
  // The casts fix the width of each field, since the archive writes what the operand's type says;
  // without them an int would shift all that follows. The fixed 7 is read back as sourceNo and the
  // 3 as the parameter's index.
  a & static_cast<unsigned char>(posSource) & 7u & AcGePoint3d(x, 0, 0) & value & 3u &
      static_cast<unsigned char>(mode) & s;
  // A null pointer leaves the text out entirely. An empty string would still write a text field
  // and break the layouts that have none.
  if (text != nullptr) a & *text;
}

// A GenericLoad record of `version` with two vertices and cases {3, 7}.
void genericRecord(IOutArchive& a, unsigned version, const AcDbObjectId& element = {}) {
  // Version 1 is only the version and the end word. Version 2 brings the four 16-bit fields, the
  // vertices and the cases; version 3 puts the element id between those fields and the vertex
  // count.
  a & version;
  if (version >= 2) {
    a & static_cast<unsigned short>(24) & static_cast<unsigned short>(2) & static_cast<unsigned short>(1) &
        static_cast<unsigned short>(1);
    if (version >= 3) a & AcDbSoftPointerId(element);
    const std::wstring first = L"A";
    const std::wstring last = L"B";
    // Both lists are written as a count followed by that many entries, so a changed entry needs
    // its count changed too.
    a & 2u;
    vertexRecord(a, 0, 1, 2.5, 1, 0.25, &first);
    vertexRecord(a, 1, 4, 3.5, 0, 0.75, &last);
    a & 2u & 3u & 7u;
  }
  a & GenericLoad::kMagic;
}

// A LoadBase record of `version` with n vertices valued 1..n, the texts
// its version holds ("S" first, "E" last) and (5+) the cases {4, 9}.
void loadBaseRecord(IOutArchive& a, unsigned version, unsigned n, unsigned texts = 2) {
  // Type and class are in all versions. Version 3 adds category and distribution, 4 the uniform
  // flag, 5 the load cases, 6 the unit text and 7 the polygon flag. The order of the lines below
  // is the order in the record.
  a & version;
  a & static_cast<unsigned short>(11) & static_cast<unsigned short>(3);
  if (version >= 3) a & static_cast<unsigned short>(2) & static_cast<unsigned short>(1);
  if (version >= 4) a & true;
  a & n;
  const std::wstring t = L"v";
  // Texts have moved over the versions: two fixed strings after the vertices in 2 to 4, a counted
  // list in 5 to 7, and one text in each vertex from 8 on. Version 1 has none.
  for (unsigned i = 0; i < n; ++i) vertexRecord(a, 1, i, i + 1.0, 0, 0.0, version >= 8 ? &t : nullptr);
  if (version >= 2 && version <= 4) a & std::wstring(L"S") & std::wstring(L"E");
  if (version >= 5) a & 2u & 4u & 9u;
  if (version >= 5 && version <= 7) {
    a & texts;
    for (unsigned i = 0; i < texts; ++i) a & std::wstring(i == 0 ? L"S" : i == 1 ? L"E" : L"Z");
  }
  if (version >= 6) a & std::wstring(L"kN/m");
  if (version >= 7) a & false;
  a & LoadBase::kMagic;
}

TEST_F(LoadTest, GenericRecordsOfEveryVersion) {
  vlt::host::testing::TestDrawing drawing;
  const AcDbObjectId element = vlt::host::testing::addEntity(drawing.db(), new OpenLoad());
  for (unsigned version = 1; version <= 3; ++version) {
    TestElementLoad load;
    // The load starts with a vertex so that version 1, which holds no vertices, has something to
    // clear.
    load.setVertices({vertexAt({9, 9, 9}, 1)});
    ASSERT_TRUE(readWith(load, [&](BinaryOutArchive& a) {
      genericRecord(a, version, element);
      // The element load's own part follows the generic record, with its own version, id and end
      // word. It is the same in each round, so its element is found whatever the generic version
      // is.
      a & 2u & AcDbSoftPointerId(element) & ElementLoad::kMagic;
    })) << version;
    EXPECT_TRUE(load.refreshGraphics());
    EXPECT_EQ(load.getElement(), element) << "the element load's own element";
    if (version == 1) {
      EXPECT_TRUE(load.getVertices().empty());
      EXPECT_TRUE(load.getLoadCases().empty());
      continue;
    }
    EXPECT_EQ(load.getType(), 24);
    EXPECT_EQ(load.getDistribution(), LD_LINE);
    // A version 2 record has no generic element and leaves it null, although the element load's
    // own id is set from the same drawing.
    EXPECT_EQ(load.GenericLoad::getElement(), version == 3 ? element : AcDbObjectId::kNull);
    ASSERT_EQ(load.getVertices().size(), 2u);
    const LoadVertex& v = load.getVertices()[0];
    EXPECT_EQ(v.posSource, LoadVertex::PS_PARAM);
    EXPECT_EQ(v.sourceNo, 7u);
    EXPECT_EQ(v.param.mode, 1);
    EXPECT_EQ(v.param.index, 3u);
    EXPECT_EQ(v.param.s, 0.25);
    EXPECT_EQ(v.text, L"A");
    EXPECT_EQ(load.getLoadCases(), (std::set<unsigned int>{3, 7}));
    EXPECT_EQ(load.getElement(), element);
  }
  // A newer record is refused after its version word.
  TestElementLoad newer;
  AssertRecorder asserts;
  // The reader knows versions up to 3. The words after the 4 are never taken for fields, as the
  // version is checked first.
  EXPECT_FALSE(readWith(newer, [](BinaryOutArchive& a) { a & 4u & 1u & 2u; }));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
  // Written and read again, the element load keeps its own element.
  TestElementLoad written;
  written.setElement(element);
  TestElementLoad back;
  ASSERT_TRUE(readWith(back, [&](BinaryOutArchive& a) { written.onSave(a); }));
  EXPECT_EQ(back.getElement(), element);
}

TEST_F(LoadTest, ElementAndFreeRecordsOfEveryVersion) {
  TestElementLoad v1;
  ASSERT_TRUE(readWith(v1, [](BinaryOutArchive& a) {
    genericRecord(a, 3);
    // Version 1 of the element part has no id, so the element stays null.
    a & 1u & ElementLoad::kMagic;
  }));
  EXPECT_TRUE(v1.getElement().isNull());
  {
    TestElementLoad newer;
    AssertRecorder asserts;
    EXPECT_FALSE(readWith(newer, [](BinaryOutArchive& a) {
      // The generic record is valid, so the failure comes from the element part's version 3 behind
      // it.
      genericRecord(a, 3);
      a & 3u;
    }));
  }

  for (unsigned version = 1; version <= 4; ++version) {
    TestFreeLoad load;
    ASSERT_TRUE(readWith(load, [&](BinaryOutArchive& a) {
      // Version 1 holds only the type and the affected numbers. Version 2 adds projection type,
      // depth and reference type, version 3 has the same layout, and version 4 puts a whole
      // generic record in front.
      a & version;
      if (version == 4) genericRecord(a, 3);
      a & 5u;
      if (version >= 2) a & 1u & 2.5 & 103u;
      a & 2u & 8u & 6u & FreeLoadBase::kMagic;
    })) << version;
    EXPECT_EQ(load.getFreeLoadType(), 5);
    EXPECT_EQ(load.getAffectedNos(), (std::set<unsigned int>{6, 8}));
    // Fields that a version 1 record lacks take their defaults: reference type 108, depth 0 and
    // projection type 0.
    EXPECT_EQ(load.getReferenceType(), version == 1 ? 108 : 103);
    EXPECT_EQ(load.getDepth(), version == 1 ? 0.0 : 2.5);
    EXPECT_EQ(load.getProjectionType(), version == 1 ? 0 : 1);
    EXPECT_EQ(load.getVertices().size(), version == 4 ? 2u : 0u);
  }
  AssertRecorder asserts;
  TestFreeLoad newer;
  EXPECT_FALSE(readWith(newer, [](BinaryOutArchive& a) { a & 5u; }));
  // A wrong end word is reported and fails; what was read stays.
  TestFreeLoad wrongEnd;
  // The record is a complete version 2 with no affected numbers and a bad end word. Nothing is
  // rolled back, so a caller must not take a failed load for an unchanged one.
  EXPECT_FALSE(readWith(wrongEnd, [](BinaryOutArchive& a) { a & 2u & 5u & 1u & 2.5 & 103u & 0u & 0xDEADu; }));
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
  EXPECT_EQ(wrongEnd.getDepth(), 2.5);
  // The embedded record failing ends the read before the own fields.
  TestFreeLoad embedded;
  // The 9 is read as the version of the embedded generic record and refused there, so the free
  // load type is still 0.
  EXPECT_FALSE(readWith(embedded, [](BinaryOutArchive& a) { a & 4u & 9u; }));
  EXPECT_EQ(embedded.getFreeLoadType(), 0);
}

TEST_F(LoadTest, AWrittenLoadReadsBackAndKeepsTheLow16BitsOfItsType) {
  TestFreeLoad load;
  load.setType(70000 + 24);
  load.setDistribution(LD_AREA);
  load.setLoadCases({2, 9});
  load.setVertices({vertexAt({1, 2, 3}, -4, L"\u00e4"), vertexAt({4, 5, 6}, 8)});
  load.setDepth(0.5);
  load.setAffectedNos({11});
  load.setReferenceType(static_cast<FreeLoadReference::Type>(105));
  TestFreeLoad back;
  ASSERT_TRUE(readWith(back, [&](BinaryOutArchive& a) { load.onSave(a); }));
  // The record stores the type in 16 bits, so 70024 comes back as 70024 - 65536 = 4488.
  EXPECT_EQ(back.getType(), (70000 + 24) & 0xFFFF);
  EXPECT_EQ(back.getDistribution(), LD_AREA);
  EXPECT_EQ(back.getLoadCases(), load.getLoadCases());
  ASSERT_EQ(back.getVertices().size(), 2u);
  EXPECT_EQ(back.getVertices()[0].text, L"\u00e4");
  EXPECT_EQ(back.getVertices()[1].pt, AcGePoint3d(4, 5, 6));
  EXPECT_EQ(back.getDepth(), 0.5);
  EXPECT_EQ(back.getAffectedNos(), load.getAffectedNos());
  EXPECT_EQ(back.getReferenceType(), 105);
  // The key/value form keeps the whole number.
  vlt::KeyValueStorage storage;
  load.save(storage);
  EXPECT_EQ(boost::any_cast<int>(storage.get("load/area/free/type")), 70000 + 24);

  // A count beyond the data fails the read, it allocates nothing for it.
  TestFreeLoad damaged;
  // The words are the free version 4, the generic version 3, the four short fields, a null element
  // and then a vertex count of 4294967295 with no bytes behind it.
  EXPECT_FALSE(readWith(damaged, [](BinaryOutArchive& a) {
    a & 4u & 3u & static_cast<unsigned short>(10) & static_cast<unsigned short>(1) & static_cast<unsigned short>(0) &
        static_cast<unsigned short>(1) & AcDbSoftPointerId() & 0xFFFFFFFFu;
  }));
}

TEST_F(LoadTest, LegacyRecordsOfEveryVersion) {
  for (unsigned version = 1; version <= 8; ++version) {
    // Both vertex counts are needed because records below version 7 have no polygon flag. It is
    // then derived from the count: four vertices are not polygonal, three are.
    for (unsigned n : {3u, 4u}) {
      OpenLoad load;
      // The old unit text must not survive a record below version 6, which has none and has to
      // leave it empty.
      load.setUnitText(L"old");
      AssertRecorder asserts;
      ASSERT_TRUE(readWith(load, [&](BinaryOutArchive& a) { loadBaseRecord(a, version, n); })) << version;
      EXPECT_EQ(load.getType(), 11);
      EXPECT_EQ(load.getClass(), 3);
      EXPECT_EQ(load.getCategory(), version >= 3 ? 2 : 0);
      EXPECT_EQ(load.getDistribution(), version >= 3 ? LD_LINE : LD_POINT);
      EXPECT_EQ(load.isUDL(), version >= 4);
      ASSERT_EQ(load.numVertices(), n);
      // From version 4 on the record sets the uniform flag, yet the values 1 to n stay distinct.
      // Applying the rule of setVertices here would turn the last value into 1.
      EXPECT_EQ(load.getVertices()[n - 1].value, n);  // read without the uniform rule
      // A new legacy load starts with case 1, but a record below version 5 leaves the set empty
      // instead of keeping that default.
      EXPECT_EQ(load.getLoadCases(), version >= 5 ? (std::set<unsigned int>{4, 9}) : std::set<unsigned int>{});
      const bool texts = version >= 2 && version <= 7;
      EXPECT_EQ(load.getTextAtStart(), texts ? L"S" : version == 8 ? L"v" : L"");
      EXPECT_EQ(load.getTextAtEnd(), texts ? L"E" : version == 8 ? L"v" : L"");
      EXPECT_EQ(load.getUnitText(), version >= 6 ? L"kN/m" : L"");
      EXPECT_EQ(load.isPolygonal(), version >= 7 ? false : n != 4);
      EXPECT_TRUE(asserts.empty()) << version;
    }
  }
  // Three texts in a record of version 6: one report, the third on the last
  // vertex.
  OpenLoad three;
  AssertRecorder asserts;
  // The first text goes to the first vertex and the second to the last. The third is reported and
  // also put on the last vertex, so Z overwrites E.
  ASSERT_TRUE(readWith(three, [](BinaryOutArchive& a) { loadBaseRecord(a, 6, 3, 3); }));
  EXPECT_EQ(asserts.count("i <= 1"), 1u);
  EXPECT_EQ(three.getTextAtEnd(), L"Z");
  // Texts of an old record without vertices are reported and dropped.
  OpenLoad empty;
  ASSERT_TRUE(readWith(empty, [](BinaryOutArchive& a) { loadBaseRecord(a, 3, 0); }));
  // The start text and the end text report once each, as there is no vertex to take them.
  EXPECT_EQ(asserts.count("indexInBounds"), 2u);
  OpenLoad newer;
  EXPECT_FALSE(readWith(newer, [](BinaryOutArchive& a) { a & 9u; }));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
}

TEST_F(LoadTest, KeyValueKeysOfPluginsAndTheLegacyLoad) {
  TestFreeLoad line;
  line.setDistribution(LD_LINE);
  LoadVertex a = vertexAt({}, 2);
  a.param.s = 0.25;
  LoadVertex b = vertexAt({}, 3);
  b.param.s = 0.75;
  line.setVertices({a, b});
  line.setLoadCases({7, 3});
  vlt::KeyValueStorage s;
  line.save(s);
  const auto d = [&](const std::string& key) { return boost::any_cast<double>(s.get(key)); };
  EXPECT_TRUE(boost::any_cast<bool>(s.get("load/line/free/relative")));
  // The three fractions split the length at the vertices: 0.25 before the first, 0.75 - 0.25 = 0.5
  // between them and 1 - 0.75 = 0.25 after the second. Together they make 1.
  EXPECT_EQ(d("load/line/free/a"), 0.25);
  EXPECT_EQ(d("load/line/free/c"), 0.25);
  EXPECT_EQ(d("load/line/free/b"), 0.5);
  EXPECT_EQ(d("load/line/free/values/1"), 3.0);
  // Only one case is written, the lowest of the set {3, 7}, whatever order it was given in.
  EXPECT_EQ(boost::any_cast<int>(s.get("load/line/free/loadcase")), 3);
  EXPECT_EQ(boost::any_cast<int>(s.get("load/line/free/reference_type")), 108);
  EXPECT_EQ(boost::any_cast<std::wstring>(s.get("load/line/free/name")), L"");
  // An empty set of affected numbers writes no size key, so a reader has to check for the key
  // first.
  EXPECT_FALSE(s.contains("load/line/free/referenced_numbers/size"));

  TestFreeLoad point;
  point.setVertices({vertexAt({}, 1)});
  point.setAffectedNos({5, 2});
  vlt::KeyValueStorage p;
  point.save(p);
  // A point load has no extent to split, so the relative keys are left out. Without load cases the
  // loadcase key is missing too, rather than 0.
  EXPECT_FALSE(p.contains("load/point/free/relative"));
  EXPECT_FALSE(p.contains("load/point/free/loadcase"));
  EXPECT_EQ(boost::any_cast<int>(p.get("load/point/free/referenced_numbers/size")), 2);
  // The numbers come from a sorted set, so entry 0 is 2 although 5 was given first.
  EXPECT_EQ(boost::any_cast<int>(p.get("load/point/free/referenced_numbers/0")), 2);

  std::string prefix;
  {
    AssertRecorder asserts;
    // A distribution outside the enumeration is reported, but the prefix is still complete, so
    // keys made from it stay well formed.
    LoadBase::createSaveString(static_cast<LoadDistribution>(5), false, prefix);
    EXPECT_EQ(prefix, "load/unknown/element_based/");
    EXPECT_EQ(asserts.count("0"), 1u);
  }

  // The legacy load writes its keys, then its free load's.
  OpenLoad legacy;
  legacy.setProperties().set<std::wstring>(30001, L"Snow");
  legacy.setVertices({vertexAt({}, 4)});
  auto free = std::make_shared<TestFreeLoad>();
  legacy.addPlugin(free);
  free->setDepth(1.5);
  vlt::KeyValueStorage l;
  // Both loads write under the same prefix here. The depth comes from the plug-in, and the name
  // from the legacy load's property 30001.
  legacy.save(l);
  EXPECT_EQ(boost::any_cast<std::wstring>(l.get("load/point/free/name")), L"Snow");
  EXPECT_FALSE(boost::any_cast<bool>(l.get("load/point/free/uniform_distribution_checked")));
  EXPECT_EQ(boost::any_cast<double>(l.get("load/point/free/depth")), 1.5);
  EXPECT_EQ(boost::any_cast<int>(l.get("load/point/free/loadcase")), 1);
}

TEST_F(LoadTest, LoadDataTreeForm) {
  vlt::KeyValueTreeReaderWriter empty("Software\\Veltrane\\LoadDataEmpty");
  LoadData read;
  // The value set beforehand shows that loading from an empty tree resets the target and does not
  // merge into it.
  read.value2 = 3.0;
  LoadData::load(empty, read);
  EXPECT_TRUE(read == LoadData());
  EXPECT_EQ(read.kind, 1);
  EXPECT_EQ(read.type, 10);

  LoadData d;
  d.name = L"Wind \u00fcber Dach";
  d.loadCases = {4, 12};
  d.kind = 2;
  d.type = 24;
  d.distributionCurve = 3;
  d.value1 = 0.1;
  d.value3 = -std::numeric_limits<double>::infinity();
  EditTwoVerticesData g;
  g.p1 = {1, 0.25, 4};
  g.p2.s = 0.75;
  g.value = 9;
  d.geometryParameters = g;
  vlt::KeyValueTreeReaderWriter tree("Software\\Veltrane\\LoadData");
  LoadData::save(tree, d);
  // Doubles are written with 17 significant digits, enough to read the same double back. Fewer
  // digits would change values such as 0.1 slightly on each save and load.
  EXPECT_EQ(tree.get_keyvalue("value1", ""), "0.10000000000000001");
  EXPECT_EQ(tree.get_keyvalue("value3", ""), "-inf");
  // An optional value has a has_ key of its own, which tells an absent distribution from one that
  // is 0.
  EXPECT_EQ(tree.get_keyvalue("has_distribution", ""), "0");
  LoadData back;
  LoadData::load(tree, back);
  EXPECT_EQ(back.name, d.name);
  EXPECT_EQ(back.loadCases, d.loadCases);
  EXPECT_EQ(back.distributionCurve, d.distributionCurve);
  EXPECT_FALSE(back.distribution.has_value());
  EXPECT_TRUE(std::isinf(*back.value3) && *back.value3 < 0);
  ASSERT_TRUE(back.geometryParameters.has_value());
  EXPECT_EQ(back.geometryParameters->p1.s, 0.25);
  EXPECT_EQ(back.geometryParameters->p2.s, 0.75);
  // Of the geometry only the two positions s come back. The mode of the first point and the value
  // were not 0 in the saved data and return as their defaults.
  EXPECT_EQ(back.geometryParameters->p1.mode, 0);
  EXPECT_EQ(back.geometryParameters->value, 0.0);

  // Malformed texts give the defaults and one line each; a count beyond the
  // entries stops at the last one.
  vlt::KeyValueTreeReaderWriter bad("Software\\Veltrane\\LoadDataBad");
  // A value whose has_ flag is set stays present even if its text cannot be read: value2 becomes
  // 0.0, not absent. The text x12 gives the default type 10.
  bad.keyvalue("type", "x12").keyvalue("has_value2", "1").keyvalue("value2", "1e+");
  // Reading stops at the missing entry 1, so the huge count costs nothing and is not reported.
  bad.keyvalue("loadCases/count", "2000000000").keyvalue("loadCases/0", "6");
  bad.keyvalue("has_distribution", "+1").keyvalue("distribution", "2");
  LoadData odd;
  LoadData::load(bad, odd);
  EXPECT_EQ(odd.type, 10);
  EXPECT_EQ(*odd.value2, 0.0);
  EXPECT_EQ(odd.loadCases, (std::set<unsigned int>{6}));
  EXPECT_EQ(*odd.distribution, 2);
  // The two lines belong to type and value2. The flag +1 is read as a valid number and adds none.
  EXPECT_EQ(commandLine.writes().size(), 2u);
  EXPECT_NE(commandLine.text().find(L"Caught Exception: "), std::wstring::npos);
}

}  // namespace
}  // namespace vlt::elem::test
