// Springs: the limit conversions, nonlinearity, stiffness types, the older
// code and its decoding, the conversions from the analysis database's
// records and the older spring, the item form of every version (newer and
// damaged ones refused) and the key/value forms.
#include "vltstructelem/supports/spring.h"

#include "plugins/plugin_fixture.h"

#include "vlt_assert/recorder.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/keyvalue.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <exception>
#include <limits>

namespace vlt::be::test {
namespace {

using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using vlt::smartassert::testing::AssertRecorder;
using SPT::Spring;
using SPT::SpringConnection;

// Bounds the reader at the bytes written so far, so the record has to be complete before this is
// called.
BinaryInArchive readerOf(const BinaryOutArchive& out) { return BinaryInArchive(out.data(), out.marker()); }

// Gives the fields values that differ from a new connection's, so that one lost on the way through
// a storage form shows up in a comparison. The flie of 0 is a limit of zero, which is not the same
// as no limit. Working law 3 with an area of 0.5 makes the stiffness type ST_MATERIAL.
SpringConnection fullConnection() {
  SpringConnection c;
  c.setElementNumber(17);
  c.setGroup(4);
  c.setWorklaw(3);
  c.set_aref(0.5f);
  c.set_cp(1000.0f);
  c.set_cq(200.0f);
  c.set_cm(30.0f);
  c.set_pre(4.0f);
  c.set_gap(0.01f);
  c.set_riss(2.5f);
  c.set_flie(0.0f);
  c.set_mue(0.3f);
  c.set_coh(0.2f);
  c.set_dil(0.1f);
  c.setDirection(static_cast<SPT::Direction>(7));
  c.setDirectionVector(AcGeVector3d(0, 1, 1));
  c.setNonlinear(true);
  return c;
}

using SpringTest = PluginTest;

TEST_F(SpringTest, LimitsMoveBetweenTheirThreeForms) {
  // The analysis database writes "no limit" as 0 and a limit of zero as 1e-12; the user interface
  // has the two the other way round. Other values, such as 5, pass unchanged.
  EXPECT_FALSE(SPT::rissflie_fromADBtoUI(0.0f).has_value());
  EXPECT_EQ(SPT::rissflie_fromADBtoUI(1e-12f), 0.0f);
  EXPECT_EQ(SPT::rissflie_fromADBtoUI(5.0f), 5.0f);
  EXPECT_EQ(SPT::rissflie_fromUItoADB(1e-12), 0.0);
  EXPECT_EQ(SPT::rissflie_fromUItoADB(0.0), 1e-12);
  EXPECT_EQ(SPT::rissflie_fromUItoADB(7.0), 7.0);

  SpringConnection c;
  // The connection's setters take the user interface's form: 1e-12 empties the optional, 0 is kept
  // as a limit.
  c.set_riss(1e-12f);
  EXPECT_FALSE(c.get_riss().has_value());
  c.set_riss(0.0f);
  EXPECT_EQ(c.get_riss(), 0.0f);
  c.set_flie(SpringConnection::NoValue);
  EXPECT_FALSE(c.get_flie().has_value());

  Spring s;
  EXPECT_FALSE(s.hasRISS());
  // Slightly off the sentinel on purpose: the setter has to snap a value this near to exactly
  // kNoLimit.
  s.setRISS(1e-12 + 1e-15);
  EXPECT_EQ(s.riss, Spring::kNoLimit);
  s.setFLIE(0.0);
  EXPECT_TRUE(s.hasFLIE());
}

TEST_F(SpringTest, NonlinearityAndStiffnessTypeFollowTheValues) {
  SpringConnection c;
  EXPECT_EQ(c.getDirection(), 8);
  EXPECT_FALSE(c.getDirectionVector().has_value());
  c.setNonlinearFromValues();
  EXPECT_FALSE(c.isNonlinear());
  c.set_riss(0.0f);
  c.setNonlinearFromValues();
  EXPECT_FALSE(c.isNonlinear()) << "a limit of 0";
  // Friction alone is enough to make the spring nonlinear, while the limit of 0 set before it was
  // not.
  c.set_mue(0.3f);
  c.setNonlinearFromValues();
  EXPECT_TRUE(c.isNonlinear());

  struct Case {
    int worklaw;
    float aref;
    SPT::StiffnessType type;
  };
  // A working law of 0 or below means explicit stiffness, whatever the area. With a law, the area
  // decides: 0.001 still counts as none, 0.002 selects the material.
  for (const Case& k : {Case{0, 5.0f, SPT::ST_EXPLICIT}, Case{-1, 0.0f, SPT::ST_EXPLICIT},
                        Case{3, 0.001f, SPT::ST_WORKLAW}, Case{3, 0.002f, SPT::ST_MATERIAL}}) {
    SpringConnection s;
    s.setWorklaw(k.worklaw);
    s.set_aref(k.aref);
    EXPECT_EQ(SPT::getStiffnessTypeFromSpring(s), k.type) << k.worklaw << " " << k.aref;
  }
}

TEST_F(SpringTest, TheCodeHoldsGroupAndDirection) {
  Spring s;
  // The code is group times 100 plus direction, with the sign of the whole belonging to the
  // direction: -503 is group 5, direction -3.
  s.iri = -503;
  EXPECT_EQ(s.group(), 5);
  EXPECT_EQ(s.direction(), -3);
  struct Case {
    int iri;
    int fixed;
  };
  // Older codes added a negative direction to the hundreds: 596 is 6 * 100 - 4, so group 6 and
  // direction -4, rewritten as -604. In the same way 99 is 100 - 1 and becomes -101. Codes with a
  // remainder of 0 to 6 stay as they are.
  for (const Case& c : {Case{596, -604}, Case{503, 503}, Case{6, 6}, Case{99, -101}, Case{0, 0}}) {
    Spring f;
    f.iri = c.iri;
    f.fixIRI();
    EXPECT_EQ(f.iri, c.fixed) << c.iri;
  }
  AssertRecorder asserts;
  Spring bad;
  // A remainder of 50 fits neither reading, being too far from both 500 and 600.
  bad.iri = 550;
  bad.fixIRI();
  EXPECT_EQ(asserts.count("dir >= -6 && dir <= 6"), 1u);
  EXPECT_EQ(bad.direction(), 50) << "reported and returned";
}

TEST_F(SpringTest, ConnectionsComeFromTheAnalysisDatabaseAndTheOlderSpring) {
  tagADB_GPT_SPR r;
  r.direction = -2;
  r.elementNumber = 11;
  r.group = 3;
  r.worklaw = 0;
  r.dx = 0.0f;
  r.dy = 0.0f;
  r.dz = 2.0f;
  r.cp = 10.0f;
  r.cq = 20.0f;
  r.cm = 30.0f;
  r.riss = 1e-12f;
  r.flie = 0.0f;
  vlt::Converter units;
  // With a factor of 0.001 the vector's length of 2 becomes 2000 below, while the stiffnesses are
  // taken over unscaled.
  units.prepare(AcGeMatrix3d(), 0.001);
  SpringConnection c;
  c.setFromAdbData(r, units);
  EXPECT_EQ(c.getDirection(), -2);
  EXPECT_EQ(c.getElementNumber(), 11);
  EXPECT_EQ(c.getGroup(), 3);
  EXPECT_EQ(c.get_cq(), 20.0f);
  ASSERT_TRUE(c.getDirectionVector().has_value());
  EXPECT_TRUE(c.getDirectionVector()->isEqualTo(AcGeVector3d(0, 0, 2000)));
  EXPECT_EQ(c.get_riss(), 0.0f) << "1e-12: a limit of zero";
  EXPECT_FALSE(c.get_flie().has_value()) << "0: none";
  EXPECT_FALSE(c.isNonlinear()) << "a limit of zero alone";
  // A zero vector leaves the one held.
  r.dz = 0.0f;
  c.setFromAdbData(r, units);
  EXPECT_TRUE(c.getDirectionVector().has_value());

  const tagADB_SLN_SUPP line = c.getAsSLNSuppData();
  // Counting the raw bytes also covers the record's fields that are not named here. Four values of
  // four bytes, the group and three stiffnesses, give the bound of 16.
  unsigned char bytes[sizeof line];
  std::memcpy(bytes, &line, sizeof line);
  EXPECT_EQ(line.group, 3);
  EXPECT_EQ(line.cp, 10.0f);
  EXPECT_EQ(line.worklaw, 0);
  EXPECT_EQ(line.aref, 0.0f);
  int set = 0;
  for (unsigned char b : bytes) set += b != 0;
  EXPECT_LE(set, 16) << "only group and stiffnesses";
  // With a law and an area the record carries those two, and the stiffness of 10 still held by the
  // connection is written as 0.
  c.setWorklaw(5);
  c.set_aref(0.25f);
  const tagADB_SLN_SUPP material = c.getAsSLNSuppData();
  EXPECT_EQ(material.worklaw, 5);
  EXPECT_EQ(material.aref, 0.25f);
  EXPECT_EQ(material.cp, 0.0f);

  Spring s;
  // Splits into group 12 and direction -4. The riss is left untouched, so it is still the sentinel
  // and arrives as no limit.
  s.iri = -1204;
  s.nwl = 9;
  s.cp = 5.0f;
  s.flie = 3.0f;
  SpringConnection from;
  from.setElementNumber(2);
  from.setFromSPTSpring(s);
  EXPECT_EQ(from.getGroup(), 12);
  EXPECT_EQ(from.getDirection(), -4);
  EXPECT_EQ(from.getWorklaw(), 9);
  EXPECT_EQ(from.get_cp(), 5.0f);
  EXPECT_FALSE(from.get_riss().has_value()) << "the sentinel: none";
  EXPECT_EQ(from.get_flie(), 3.0f);
  EXPECT_TRUE(from.isNonlinear());
  EXPECT_EQ(from.getElementNumber(), 2) << "kept";
}

TEST_F(SpringTest, ConnectionsCompareTheirFields) {
  const SpringConnection a = fullConnection();
  SpringConnection b = a;
  EXPECT_TRUE(a == b);
  b.set_riss(SpringConnection::NoValue);
  EXPECT_FALSE(a == b);
  // Starts again from the full connection, so that each comparison fails through one field alone.
  b = a;
  b.setDirectionVector(SpringConnection::NoVector);
  EXPECT_FALSE(a == b);
  b = a;
  b.set_dil(0.5f);
  EXPECT_FALSE(a == b);
}

TEST_F(SpringTest, TheItemFormKeepsAConnectionAndReadsOlderVersions) {
  for (const SpringConnection& c : {SpringConnection(), fullConnection()}) {
    BinaryOutArchive out;
    ASSERT_TRUE(c.save(out));
    SpringConnection back;
    auto in = readerOf(out);
    ASSERT_TRUE(back.load(in));
    EXPECT_TRUE(back == c);
    EXPECT_EQ(in.marker(), out.marker());
  }
  for (unsigned int version : {1u, 2u}) {
    BinaryOutArchive out;
    out & version & 5u & 6u & true;
    // Version 1 has no working law, so the 9 set below must turn into 0. Neither version stores
    // the reference area, which therefore keeps its 0.75.
    if (version == 2) out & 7;
    // Each limit is a switch, followed by a value only when the switch is on: true and 6 for riss,
    // a lone false for flie. The false after the direction stands for no direction vector.
    out & 1.0f & 2.0f & 3.0f & 4.0f & 5.0f & true & 6.0f & false & 0.1f & 0.2f & 0.3f & -3 & false &
        SpringConnection::kMagic;
    SpringConnection back;
    back.setWorklaw(9);
    back.set_aref(0.75f);
    back.set_flie(1.0f);
    auto in = readerOf(out);
    ASSERT_TRUE(back.load(in)) << version;
    EXPECT_EQ(back.getWorklaw(), version == 2 ? 7 : 0);
    EXPECT_EQ(back.get_aref(), 0.75f) << "kept";
    EXPECT_EQ(back.get_riss(), 6.0f);
    EXPECT_FALSE(back.get_flie().has_value());
    EXPECT_EQ(back.getDirection(), -3);
    EXPECT_EQ(back.getGroup(), 6);
  }
}

TEST_F(SpringTest, NewerDamagedAndShortConnectionRecordsAreRefused) {
  BinaryOutArchive whole;
  fullConnection().save(whole);
  {
    BinaryOutArchive out;
    out & 4u;
    // Skips the four bytes of the version, so the record differs from a good one in its version
    // number alone.
    const std::vector<unsigned char> rest(whole.data() + 4, whole.data() + whole.marker());
    for (unsigned char b : rest) out & b;
    auto in = readerOf(out);
    SpringConnection back;
    AssertRecorder asserts;
    EXPECT_FALSE(back.load(in));
    EXPECT_TRUE(asserts.empty()) << "a newer record refused after the notice alone";
  }
  {
    std::vector<unsigned char> bytes(whole.data(), whole.data() + whole.marker());
    // The record ends with the magic number, so flipping a bit of the last byte leaves the fields
    // before it readable and only the closing check fails.
    bytes.back() ^= 1;
    BinaryOutArchive out;
    for (unsigned char b : bytes) out & b;
    auto in = readerOf(out);
    SpringConnection back;
    AssertRecorder asserts;
    EXPECT_FALSE(back.load(in));
    EXPECT_EQ(asserts.count("magic == SpringConnection::kMagic"), 1u);
    EXPECT_EQ(asserts.last().message(), "filing error");
  }
  // Cuts the record at each possible length, from empty to one byte short. Returning false and
  // throwing both count as a refusal; a load that reports success on a partial record does not.
  for (unsigned int length = 0; length < whole.marker(); ++length) {
    BinaryOutArchive out;
    for (unsigned int i = 0; i < length; ++i) out & whole.data()[i];
    auto in = readerOf(out);
    SpringConnection back;
    bool read = true;
    try {
      read = back.load(in);
    } catch (const std::exception&) {
      read = false;  // the archive's medium ends the read
    }
    EXPECT_FALSE(read) << length;
  }
}

TEST_F(SpringTest, TheOlderSpringReadsItsVersions) {
  for (unsigned int version : {8u, 9u, 10u, 11u}) {
    BinaryOutArchive out;
    // The same code 596 goes into each version: up to 9 it is rewritten on reading as -604, from
    // 10 on it is taken as written. The working law is in the record from version 9.
    out & version & 596;
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f}) out & v;
    if (version >= 9) out & 4;
    out & AcDbSoftPointerId() & Spring::kMagic;
    Spring s;
    auto in = readerOf(out);
    ASSERT_TRUE(SPT::load(in, s)) << version;
    EXPECT_EQ(s.iri, version <= 9 ? -604 : 596) << version;
    EXPECT_EQ(s.nwl, version >= 9 ? 4 : 0);
    EXPECT_EQ(s.dil, 10.0f);
  }
}

TEST_F(SpringTest, TheKeyValueFormHoldsTheStiffnessOfItsType) {
  SpringConnection plain;
  plain.set_cp(12.0f);
  plain.setGroup(2);
  vlt::KeyValueStorage storage;
  ASSERT_TRUE(plain.save(storage, "s/"));
  for (const char* absent : {"s/material", "s/reference_area", "s/working_law", "s/custom_direction/x"})
    EXPECT_FALSE(storage.contains(absent)) << absent;
  // any_cast throws unless the type matches exactly, so these lines also fix the stored types: the
  // stiffness goes in as a double although the connection takes a float.
  EXPECT_EQ(boost::any_cast<int>(storage.get("s/stiffness_type")), 0);
  EXPECT_EQ(boost::any_cast<double>(storage.get("s/explicit_cp")), 12.0);
  EXPECT_FALSE(boost::any_cast<bool>(storage.get("s/riss/enabled")));
  SpringConnection back;
  // The stored type is explicit, so loading has to clear this law; otherwise the connection would
  // change its stiffness type.
  back.setWorklaw(4);
  ASSERT_TRUE(back.load(storage, "s/"));
  EXPECT_EQ(back.getWorklaw(), 0);
  EXPECT_EQ(back.getGroup(), 2);

  // Covers the two types that use a working law: an area of 0.5 gives the material type, an area
  // of 0 the plain law.
  for (SpringConnection c : {fullConnection(), [] {
         SpringConnection w = fullConnection();
         w.set_aref(0.0f);
         return w;
       }()}) {
    vlt::KeyValueStorage kv;
    c.save(kv, "x/");
    SpringConnection got;
    ASSERT_TRUE(got.load(kv, "x/"));
    EXPECT_TRUE(got == c);
  }

  // A limit whose switch is off keeps the value held.
  vlt::KeyValueStorage off;
  off.set("riss/enabled", false);
  off.set("riss/value", 3.0);
  SpringConnection kept;
  kept.set_riss(1.5f);
  kept.load(off, "");
  EXPECT_EQ(kept.get_riss(), 1.5f);
}

TEST_F(SpringTest, TheOlderSpringGoesThroughTheKeyValueTree) {
  Spring s;
  s.iri = -503;
  s.ipc = 2;
  s.nwl = 7;
  s.cp = 1.25f;
  s.riss = std::numeric_limits<float>::infinity();
  s.flie = 0.1f;
  {
    // The block ends the writer's life before a second object on the same root reads, so the
    // values have to come from the store behind them.
    vlt::KeyValueTreeReaderWriter tree("Software\\Veltrane\\Spring1");
    SPT::write(tree, s);
  }
  vlt::KeyValueTreeReaderWriter tree("Software\\Veltrane\\Spring1");
  EXPECT_EQ(tree.get_keyvalue("riss", ""), "infinity");
  // Nine significant digits bring a float back exactly, which the comparison below relies on.
  EXPECT_EQ(tree.get_keyvalue("flie", ""), "0.100000001");
  Spring back;
  SPT::read(tree, back);
  EXPECT_TRUE(back == s);

  vlt::KeyValueTreeReaderWriter empty("Software\\Veltrane\\SpringEmpty");
  Spring none;
  SPT::read(empty, none);
  // A new spring has no riss limit, so reading from an empty tree does change it: the sentinel is
  // replaced by a limit of zero.
  EXPECT_TRUE(none.hasRISS()) << "a missing limit reads as 0";
  EXPECT_EQ(none.riss, 0.0f);
}

}  // namespace
}  // namespace vlt::be::test
