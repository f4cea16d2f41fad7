/*
 * Checks a plug-in that keeps named references to axis objects and files them as a record of
 * version, count, references and end word. The tests save a filled plug-in into a memory archive
 * and compare it with a record written by hand, or load hand-written records, among them newer,
 * miscounted and shortened ones. Access lets them call the filing hooks directly, writeReference
 * fixes the item order, and Reader passes bytes and ids on to the reading side. Ids travel in
 * lists beside the bytes, so a record is complete only with both.
 */
#include "vltstructelem/plugins/referencetoaxis.h"

#include "plugins/plugin_fixture.h"

#include "db/dbents.h"
#include "vlt_assert/recorder.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/pluginregistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::test {
namespace {

using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using vlt::smartassert::testing::AssertRecorder;
using Reference = Plugin_ReferenceToAxis::ReferenceData;

// Re-declares the two filing hooks as public, so the tests can run them on the bare record without
// a frame around it.
struct Access : Plugin_ReferenceToAxis {
  using Plugin_ReferenceToAxis::onLoad;
  using Plugin_ReferenceToAxis::onSave;
};

// A reader of the bytes and the ids a record was written with.
struct Reader {
  explicit Reader(const BinaryOutArchive& out) : in(out.data(), out.marker()) {
    in.softPointers_ = out.softPointers_;
    in.hardPointers_ = out.hardPointers_;
  }
  BinaryInArchive in;
};

// The translation has to come first because it sets the whole matrix; the extra entry then makes
// it more than a plain shift, so a record that kept only the offset would not compare equal.
AcGeMatrix3d placement() {
  AcGeMatrix3d m;
  m.setToTranslation(AcGeVector3d(1, 2, 3));
  m.entry[0][1] = 0.5;
  return m;
}

// A reference with every filed member away from its default.
Reference filled(const AcDbObjectId& axis) {
  // The extras stay empty here because the record does not hold them; the negative kind also shows
  // a lost sign.
  Reference r;
  r.axisId = axis;
  r.value = 12.5;
  r.label = "station";
  r.matrix = placement();
  r.kind = -7;
  r.label2 = "left";
  r.flag = false;
  return r;
}

// One reference of the record, written item by item.
void writeReference(BinaryOutArchive& out, const std::string& name, const Reference& r) {
  // The order of the items is the record's format. Wrapping the axis id as a soft pointer puts it
  // into the archive's pointer list, which is compared separately from the bytes.
  out & name & AcDbSoftPointerId(r.axisId) & r.value & r.label & r.matrix & r.kind & r.label2 & r.flag;
}

class ReferenceToAxis : public vlt::be::test::PluginTest {
 protected:
  AcDbObjectId addAxis() { return add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))); }
};

TEST_F(ReferenceToAxis, ANewPluginHoldsNoReference) {
  Plugin_ReferenceToAxis plugin;
  EXPECT_TRUE(plugin.empty());
  EXPECT_TRUE(plugin.get().empty());
  EXPECT_FALSE(plugin.get("axis").has_value());
  EXPECT_FALSE(plugin.get("").has_value());
  EXPECT_EQ(plugin.pluginId(), "referencetoaxis.1");
  EXPECT_EQ(Plugin_ReferenceToAxis::static_pluginId(), "referencetoaxis.1");
  // The module's creator, under the id.
  const auto made = vlt::elem::ElementPluginRegistry::create("referencetoaxis.1");
  ASSERT_NE(dynamic_cast<Plugin_ReferenceToAxis*>(made.get()), nullptr);
  EXPECT_TRUE(dynamic_cast<Plugin_ReferenceToAxis&>(*made).empty());
  // Two creations must give two objects, otherwise elements would share one set of references.
  EXPECT_NE(Plugin_ReferenceToAxis::createPlugin(), made);

  // Defaults of a reference.
  const Reference r;
  EXPECT_TRUE(r.axisId.isNull());
  EXPECT_EQ(r.value, 0.0);
  EXPECT_EQ(r.matrix, AcGeMatrix3d::kIdentity);
  EXPECT_EQ(r.kind, 0);
  EXPECT_TRUE(r.flag);
  EXPECT_TRUE(r.extras.empty());
}

TEST_F(ReferenceToAxis, NamesAreUniqueAndInByteOrder) {
  Plugin_ReferenceToAxis plugin;
  const AcDbObjectId axis = addAxis();
  Reference first = filled(axis);
  plugin.set("b", first);
  Reference second;
  second.value = 3.0;
  // Setting a name again replaces its reference whole, so four calls leave three entries.
  plugin.set("b", second);
  plugin.set("a", first);
  plugin.set("B", first);
  EXPECT_FALSE(plugin.empty());
  ASSERT_EQ(plugin.get().size(), 3u);
  std::vector<std::string> names;
  for (const auto& entry : plugin.get()) names.push_back(entry.first);
  // Upper case sorts first by byte value: "B" is 0x42, "a" is 0x61. A locale-aware order would
  // fail here.
  EXPECT_EQ(names, (std::vector<std::string>{"B", "a", "b"}));
  EXPECT_EQ(*plugin.get("b"), second);
  EXPECT_EQ(*plugin.get("a"), first);
  // A copy: changing it leaves the plug-in's record alone.
  Reference copy = *plugin.get("a");
  copy.value = -1;
  EXPECT_EQ(plugin.get("a")->value, 12.5);
}

TEST_F(ReferenceToAxis, TheRecordKeepsEveryFiledMember) {
  Access plugin;
  const AcDbObjectId axis = addAxis();
  Reference r = filled(axis);
  // Set on purpose, so that the comparison after loading shows this member being dropped.
  r.extras = {"not filed"};
  plugin.set("main", r);
  plugin.set("default", Reference());
  BinaryOutArchive out;
  ASSERT_TRUE(plugin.onSave(out));

  // The record as written: version, count, the references in name order, end word.
  BinaryOutArchive expected;
  expected & 1u & 2u;
  writeReference(expected, "default", Reference());
  writeReference(expected, "main", r);
  expected & 0x4b57aa23u;
  // The lengths must agree before the bytes are compared, since std::equal takes its length from
  // the first range only and would read past the end of a shorter second one.
  ASSERT_EQ(out.marker(), expected.marker());
  EXPECT_TRUE(std::equal(out.data(), out.data() + out.marker(), expected.data()));
  EXPECT_EQ(out.softPointers_, expected.softPointers_);

  Access back;
  back.set("stale", r);
  Reader reader(out);
  BinaryInArchive& in = reader.in;
  AssertRecorder asserts;
  ASSERT_TRUE(back.onLoad(in, 6));
  EXPECT_TRUE(asserts.empty());
  EXPECT_EQ(in.marker(), out.marker());
  ASSERT_EQ(back.get().size(), 2u);
  EXPECT_FALSE(back.get("stale").has_value()) << "reading replaces what the plug-in held";
  Reference want = r;
  want.extras.clear();
  EXPECT_EQ(*back.get("main"), want);
  EXPECT_TRUE(back.get("default")->flag) << "a flag never set is written as true";
  EXPECT_TRUE(back.get("default")->axisId.isNull());
}

TEST_F(ReferenceToAxis, RecordsOfTheCurrentVersionReadAsTheyCome) {
  const AcDbObjectId axis = addAxis();
  struct Case {
    const char* what;
    unsigned int magic;
    std::vector<std::string> names;  // in record order, repeated names allowed
  };
  // The end word is read but not judged: 0x12345678 loads like the usual one and raises no
  // assertion.
  for (const Case& c : {Case{"no reference", 0x4b57aa23u, {}}, Case{"another end word", 0x12345678u, {"x"}},
                        Case{"a name twice", 0x4b57aa23u, {"x", "y", "x"}}}) {
    SCOPED_TRACE(c.what);
    BinaryOutArchive out;
    out & 1u & static_cast<unsigned int>(c.names.size());
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      Reference r = filled(axis);
      // The kind holds the position in the record, so for x, y, x the surviving x must carry 2 and
      // y 1.
      r.kind = static_cast<int>(i);
      writeReference(out, c.names[i], r);
    }
    out & c.magic;
    Access back;
    Reader reader(out);
    BinaryInArchive& in = reader.in;
    AssertRecorder asserts;
    ASSERT_TRUE(back.onLoad(in, 6));
    EXPECT_TRUE(asserts.empty());
    EXPECT_EQ(in.marker(), out.marker());
    if (c.names.size() == 3) {
      ASSERT_EQ(back.get().size(), 2u);
      EXPECT_EQ(back.get("x")->kind, 2) << "the later record of a name replaces the earlier";
      EXPECT_EQ(back.get("y")->kind, 1);
    } else {
      EXPECT_EQ(back.get().size(), c.names.size());
    }
  }
}

TEST_F(ReferenceToAxis, NewerAndDamagedRecordsAreRefused) {
  const AcDbObjectId axis = addAxis();
  struct Case {
    const char* what;
    unsigned int version;
    unsigned int count;
    const char* report;  // null: none
  };
  // Each record really holds one reference. A version of 2 is refused with an assertion, while
  // counts of 2 and 4000000000 are refused silently and leave the plug-in empty, its stale entry
  // included.
  for (const Case& c : {Case{"newer", 2, 1, "version <= kVersion"}, Case{"a count beyond the axis ids", 1, 2, nullptr},
                        Case{"a huge count", 1, 4000000000u, nullptr}}) {
    SCOPED_TRACE(c.what);
    BinaryOutArchive out;
    out & c.version & c.count;
    writeReference(out, "x", filled(axis));
    out & 0x4b57aa23u;
    Access back;
    back.set("stale", Reference());
    Reader reader(out);
    BinaryInArchive& in = reader.in;
    AssertRecorder asserts;
    EXPECT_FALSE(back.onLoad(in, 6));
    if (c.report != nullptr) {
      EXPECT_EQ(asserts.count(c.report), 1u);
    } else {
      EXPECT_TRUE(back.empty());
    }
  }
  {
    SCOPED_TRACE("a record cut short");
    BinaryOutArchive out;
    // Stops after the value, so the label is the first item the reader finds missing.
    out & 1u & 1u & std::string("x") & AcDbSoftPointerId(axis) & 2.0;
    Access back;
    Reader reader(out);
    BinaryInArchive& in = reader.in;
    AssertRecorder asserts;
    // Starts as true, so only a false result or an exception can make the test pass.
    bool read = true;
    try {
      read = back.onLoad(in, 6);
    } catch (const std::exception&) {
      read = false;  // the memory archive throws at the end of its data; the element framework catches it
    }
    EXPECT_FALSE(read);
  }
}

}  // namespace
}  // namespace vlt::test
