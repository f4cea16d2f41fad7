/*
 * Exercises the bedding record and its two direction functions on plain values, with no drawing
 * behind them. The direction tests cast raw integers to the enums, so numbers outside the named
 * directions and systems are covered too. The storage tests send a Value through two forms: text
 * under a root of the key/value tree, and binary items whose set of fields depends on a version
 * the caller passes in. The tree tests use distinct root names, because what one tree object
 * writes is still there for a later one on the same root.
 */
#include "vltstructelem/supports/bedding.h"

#include "acad/commandline.h"
#include "vlt_assert/recorder.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/keyvalue.h"
#include "vltmodulekit/fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace vlt::be::SEBedding::test {
namespace {

using vlt::smartassert::testing::AssertRecorder;

TEST(Bedding, DirectionsPickTheirAxisOrItsOpposite) {
  // The lengths run from 1 to 6 because lx and gx, for one, point the same way: only the length
  // tells local from global, and a normalised result would fail.
  const AcGeVector3d lx(1, 0, 0), ly(0, 2, 0), lz(0, 0, 3), gx(4, 0, 0), gy(0, 5, 0), gz(0, 0, 6);
  struct Case {
    int d;
    AcGeVector3d expected;
  };
  // A negative number gives the opposite of the axis its absolute value picks: -4 gives (-4, 0,
  // 0). Zero and numbers beyond 6 on either side fall back to lz, which is not negated even for
  // -7.
  const std::vector<Case> cases = {
      {1, lx}, {2, ly}, {3, lz}, {4, gx}, {5, gy}, {6, gz}, {-1, -lx}, {-2, -ly}, {-4, -gx}, {-6, -gz},
      {0, lz}, {7, lz}, {8, lz}, {-7, lz}, {100, lz},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(getDirectionFor(static_cast<Direction>(c.d), lx, ly, lz, gx, gy, gz), c.expected);
  }
}

TEST(Bedding, AllowedTypesPerSystemAndDirection) {
  struct Case {
    int system;
    int direction;
    std::set<Type> types;
  };
  const std::set<Type> all{AXIAL, LATERAL, ROTATIONAL};
  // System 0 allows all three types whatever the direction, even 99 or -1. The other systems
  // accept 1 to 6 only.
  const std::vector<Case> cases = {
      {0, 99, all},
      {0, -1, all},
      {1, 2, {LATERAL, ROTATIONAL}},
      {1, 6, {LATERAL, ROTATIONAL}},
      {1, 1, {AXIAL, LATERAL}},
      {1, 3, {AXIAL, LATERAL}},
      {1, 4, {AXIAL, LATERAL}},
      {1, 5, {AXIAL, LATERAL}},
      {3, 1, {LATERAL, ROTATIONAL}},
      {3, 3, {AXIAL}},
      {3, 6, {AXIAL}},
      {3, 2, {LATERAL}},
      {3, 4, {LATERAL}},
      {3, 5, {LATERAL}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.system << "/" << c.direction);
    // Starts full, so a case such as 3/6, which expects AXIAL alone, passes only if the old
    // content is dropped.
    std::set<Type> out{ROTATIONAL, AXIAL, LATERAL};
    AssertRecorder asserts;
    allowedTypesForDirection(static_cast<SYSTEM>(c.system), static_cast<Direction>(c.direction), out);
    EXPECT_EQ(out, c.types);
    EXPECT_TRUE(asserts.empty());
  }
  struct Refused {
    int system;
    int direction;
    const char* message;
  };
  for (const Refused& c : std::vector<Refused>{{3, -1, "Unhandled bedding direction."},
                                               {1, 0, "Unhandled bedding direction."},
                                               {1, 7, "Unhandled bedding direction."},
                                               {2, 6, "Unhandled system type."},
                                               {-1, 1, "Unhandled system type."}}) {
    SCOPED_TRACE(testing::Message() << c.system << "/" << c.direction);
    // A refused pair must also clear the set, so the caller is not left with the types of an
    // earlier question.
    std::set<Type> out{AXIAL};
    AssertRecorder asserts;
    allowedTypesForDirection(static_cast<SYSTEM>(c.system), static_cast<Direction>(c.direction), out);
    EXPECT_TRUE(out.empty());
    ASSERT_EQ(asserts.count(), 1u);
    EXPECT_EQ(asserts.last().message(), c.message);
  }
}

TEST(Bedding, KeyValueTreeFormKeepsEveryField) {
  vlt::KeyValueTreeReaderWriter empty("Software\\Veltrane\\BeddingEmpty");
  Value read;
  // These two values must not survive: loading from an empty tree resets the record to its
  // defaults.
  read.group = 3;
  read.direction = LOCAL_X;
  load(empty, read);
  EXPECT_EQ(read, Value());
  EXPECT_EQ(read.direction, GLOBAL_Z);

  struct Case {
    const char* root;
    Value v;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Case> cases = {
      {"Software\\Veltrane\\Bedding1", {ROTATIONAL, static_cast<Direction>(-4), -12, 0.1, 4000000000u, 1.0 / 3}},
      {"Software\\Veltrane\\Bedding2", {AXIAL, LOCAL_Y, 2147483647, 1e300, 4294967295u, -2.5e-310}},
      {"Software\\Veltrane\\Bedding3", {LATERAL, GLOBAL_Z, 0, -inf, 0, inf}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    vlt::KeyValueTreeReaderWriter tree(c.root);
    save(tree, c.v);
    Value back;
    load(tree, back);
    EXPECT_EQ(back, c.v);
  }
  vlt::KeyValueTreeReaderWriter tree("Software\\Veltrane\\Bedding1");
  // Seventeen significant digits are enough for a double to come back exactly; fewer could lose
  // the equality checked in the loop above.
  EXPECT_EQ(tree.get_keyvalue("value", ""), "0.10000000000000001");
  EXPECT_EQ(tree.get_keyvalue("direction", ""), "-4");
  EXPECT_EQ(tree.get_keyvalue("material", ""), "4000000000");
  EXPECT_EQ(vlt::KeyValueTreeReaderWriter("Software\\Veltrane\\Bedding3").get_keyvalue("value", ""), "-infinity");

  vlt::KeyValueTreeReaderWriter nan("Software\\Veltrane\\BeddingNan");
  Value v;
  v.value = std::numeric_limits<double>::quiet_NaN();
  save(nan, v);
  EXPECT_EQ(nan.get_keyvalue("value", ""), "nan");
  load(nan, read);
  // A NaN is unequal even to itself, so this round trip cannot be checked by comparing records.
  EXPECT_TRUE(std::isnan(read.value));
}

TEST(Bedding, TextsThatDoNotConvertKeepTheDefaults) {
  vlt::KeyValueTreeReaderWriter bad("Software\\Veltrane\\BeddingBad");
  // The group, the value and the material do not convert, 4294967296 being one more than 32
  // unsigned bits hold. Each failure costs its own field and one line on the command line; the
  // width is still read.
  bad.keyvalue("type", "2").keyvalue("direction", "-3").keyvalue("group", "x").keyvalue("value", "1e+");
  bad.keyvalue("material", "4294967296").keyvalue("support_width", "0.25");
  vlt::host::CommandLineCapture commandLine;
  Value v;
  load(bad, v);
  EXPECT_EQ(v.type, AXIAL);
  EXPECT_EQ(v.direction, -3);
  EXPECT_EQ(v.group, 0);
  EXPECT_EQ(v.value, 0.0);
  EXPECT_EQ(v.material, 0u);
  EXPECT_EQ(v.support_width, 0.25);
  const std::vector<std::wstring> lines = commandLine.writes();
  ASSERT_EQ(lines.size(), 3u);
  for (const std::wstring& line : lines) EXPECT_EQ(line.rfind(L"Caught Exception: bad lexical cast", 0), 0u) << line;

  // The material is unsigned: above 2^31 it reads, a sign does not.
  vlt::KeyValueTreeReaderWriter material("Software\\Veltrane\\BeddingMaterial");
  material.keyvalue("material", "3000000000");
  load(material, v);
  EXPECT_EQ(v.material, 3000000000u);
  // The record still holds 3000000000 here, so the 0 below shows that a refused text brings the
  // default back, not the previous value.
  material.keyvalue("material", "-1");
  commandLine.clear();
  load(material, v);
  EXPECT_EQ(v.material, 0u);
  EXPECT_EQ(commandLine.writes().size(), 1u);
}

TEST(Bedding, ItemFormByTheVersionOfTheRecordHoldingIt) {
  Value v{ROTATIONAL, static_cast<Direction>(-5), 7, 2.5, 3000000000u, 0.4};
  const vlt::kit::Fields<Value>& fields = vlt::kit::partOf<Value>();
  for (int version : {4, 5, 7}) {
    SCOPED_TRACE(version);
    vlt::serialization::BinaryOutArchive out;
    // The fields of an older record: those it holds.
    Value older = v;
    if (version < 5) older.support_width = 0.0;
    if (version < 7) older.group = 0;
    // Direction and type come first as 16-bit items; 0xFFFB is -5 in two's complement. The width
    // and the group were appended by later versions, so the order of the older items holds for all
    // three.
    out & static_cast<unsigned short>(0xFFFB) & static_cast<unsigned short>(1) & 3000000000u & 2.5;
    if (version >= 5) out & 0.4;
    if (version >= 7) out & 7;
    vlt::serialization::BinaryInArchive in(out.data(), out.marker());
    Value back;
    // Must become 0 for versions 4 and 5, whose records have no group.
    back.group = 9;
    ASSERT_TRUE(fields.readItems(back, *vlt::serialization::itemsOf(in), version));
    EXPECT_EQ(back, older);
    EXPECT_EQ(in.marker(), out.marker());
  }
  vlt::serialization::BinaryOutArchive out;
  fields.writeItems(v, *vlt::serialization::itemsOf(out));
  EXPECT_EQ(out.marker(), 2u + 2u + 4u + 8u + 8u + 4u);
  vlt::serialization::BinaryInArchive in(out.data(), out.marker());
  Value back;
  ASSERT_TRUE(fields.readItems(back, *vlt::serialization::itemsOf(in), 7));
  EXPECT_EQ(back, v);
}

}  // namespace
}  // namespace vlt::be::SEBedding::test
