// The point support: its mask and springs, records of every version (the
// older spring records turned into connections, newer records refused), the
// list operations and the key/value export.
#include "vltstructelem/plugins/supportpoint.h"

#include "plugins/plugin_fixture.h"

#include "vlt_assert/recorder.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/keyvaluestorage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace vlt::be::test::supportpoint_test {
namespace {

using vlt::elem::ElementBase;
using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using vlt::smartassert::testing::AssertRecorder;
using SPT::SpringConnection;

// The pointer lists are not handed over; the ids that the tests write by hand are null.
BinaryInArchive readerOf(const BinaryOutArchive& out) { return BinaryInArchive(out.data(), out.marker()); }

// The plug-in frame's version, the base record, the version and the mask.
void head(BinaryOutArchive& out, unsigned int version, unsigned int mask) {
  out & 1u & 1u & true & 0x647af36au & version & mask;
}
void tail(BinaryOutArchive& out) { out & BEPlugin_SupportPoint::kMagic & ElementBase::IPlugin::kMagic; }

// The ten values of an older spring after its code: the rupture limit
// `riss`, the yield limit 1e-12.
void values(BinaryOutArchive& out, float riss) {
  // The first value is read back as cp, the sixth is the rupture limit and the seventh the yield
  // limit. All ten are floats, so a double literal here would change the record's length.
  out & 100.0f & 2.0f & 3.0f & 4.0f & 0.0f & riss & 1e-12f & 0.0f & 0.0f & 0.0f;
}

// Uses the group number as cp too, so springs of different groups differ in more than one member.
SpringConnection connection(int group, SPT::Direction d) {
  SpringConnection c;
  c.setGroup(group);
  c.setDirection(d);
  c.set_cp(static_cast<float>(group));
  return c;
}

using SupportPointTest = PluginTest;

TEST_F(SupportPointTest, RecordsOfEveryVersionRead) {
  struct Case {
    unsigned int version;
    int iri;          // stored code
    float riss;       // stored rupture limit
    int group;        // read back
    int direction;
    bool rissLimit;   // a rupture limit read back
    float rissValue;
  };
  // The older code packs group and direction as group * 100 + direction: 503 is group 5, direction
  // 3, and 596 is 600 - 4, so group 6, direction -4. In the version 9 row the sign covers the
  // whole code, and -604 gives the same pair. Version 4 has only a direction counted from 0, so 2
  // becomes 3.
  const Case cases[] = {
      {4, 2, 0.0f, 0, 3, false, 0.0f},      // the code counted from 0; 0 stored: none before version 7
      {5, 596, 1e-12f, 6, -4, true, 0.0f},  // the older code; 1e-12 stored: a limit of 0
      {6, 503, 5.0f, 5, 3, true, 5.0f},
      {7, 596, 1e-12f, 6, -4, false, 0.0f},  // from version 7 1e-12 is none
      {8, 596, 2.0f, 6, -4, true, 2.0f},     // the older spring's own form
      {9, -604, 2.0f, 6, -4, true, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    BinaryOutArchive out;
    head(out, c.version, 0x81);
    // Versions up to 8 carry a flag before the count; version 9 no longer does.
    if (c.version <= 8) out & false;
    out & 1u;
    if (c.version >= 8) {
      // From version 8 on each spring is a record of its own, with its own version in front and
      // its own end word behind. Earlier versions list the bare values, followed by a pointer from
      // version 6.
      out & (c.version == 8 ? 9u : 10u) & c.iri;  // the older code in a spring of version 9
      values(out, c.riss);
      out & 4 & AcDbSoftPointerId() & SPT::Spring::kMagic;
    } else {
      out & c.iri;
      values(out, c.riss);
      if (c.version >= 6) out & AcDbSoftPointerId();
    }
    tail(out);
    BEPlugin_SupportPoint back;
    // A spring from before the load, which must be gone afterwards.
    back.add(connection(9, SPT::Direction::GLOBAL_X));
    auto in = readerOf(out);
    ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(back).load(in, 6));
    EXPECT_EQ(in.marker(), out.marker());
    EXPECT_EQ(back.getSupports(), 0x81u);
    ASSERT_EQ(back.size(), 1u) << "emptied first";
    const SpringConnection& s = back.at(0);
    EXPECT_EQ(s.getGroup(), c.group);
    EXPECT_EQ(s.getDirection(), c.direction);
    EXPECT_EQ(s.get_cp(), 100.0f);
    EXPECT_EQ(s.get_riss().has_value(), c.rissLimit);
    if (c.rissLimit) {
      EXPECT_EQ(*s.get_riss(), c.rissValue);
    }
    // The yield limit is stored as 1e-12 in every case, so the version alone decides whether it
    // reads as a limit of 0 or as none.
    EXPECT_EQ(s.get_flie().has_value(), c.version < 7) << "1e-12 stored: a limit of 0 before version 7";
    // The law 4 is written only from version 8 on; older springs must get 0.
    EXPECT_EQ(s.getWorklaw(), c.version >= 8 ? 4 : 0);
  }
}

TEST_F(SupportPointTest, ConnectionRecordsOfVersions2To3And10Read) {
  const SpringConnection a = connection(3, SPT::Direction::LOCAL_Y);
  for (unsigned int version : {2u, 3u, 10u}) {
    SCOPED_TRACE(version);
    BinaryOutArchive out;
    head(out, version, 0x1FFF);
    // Version 2 has one more short before the count. Its value is not kept, but it must be read
    // past or the count would be wrong.
    if (version == 2) out & static_cast<unsigned short>(77);
    out & 1u;
    // The connection files itself, so these three versions share one spring format and differ only
    // in what surrounds it.
    a.save(out);
    tail(out);
    BEPlugin_SupportPoint back;
    auto in = readerOf(out);
    ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(back).load(in, 6));
    EXPECT_EQ(back.getSupports(), 0x1FFFu);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back.at(0) == a);
  }
}

TEST_F(SupportPointTest, SavedRecordsReadBackAndNewerOnesAreRefused) {
  BEPlugin_SupportPoint support;
  support.setSupports(0x380);
  support.add(connection(1, SPT::Direction::GLOBAL_Z));
  // A negative direction has no named constant here, hence the cast; it must survive saving
  // unchanged.
  support.add(connection(2, static_cast<SPT::Direction>(-3)));
  BinaryOutArchive out;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(support).save(out));
  BEPlugin_SupportPoint back;
  auto in = readerOf(out);
  ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(back).load(in, 6));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_TRUE(back.at(1) == support.at(1));
  EXPECT_EQ(back.getSupports(), 0x380u);

  BinaryOutArchive newer;
  // One above the newest version read here. The mask is set so that a reader going on past the
  // version would be caught.
  head(newer, 11, 0x380);
  newer & 0u;
  tail(newer);
  BEPlugin_SupportPoint refused;
  auto nin = readerOf(newer);
  AssertRecorder asserts;
  EXPECT_FALSE(static_cast<ElementBase::IPlugin&>(refused).load(nin, 6));
  EXPECT_EQ(refused.getSupports(), 0u) << "nothing of it read";

  // A spring that refuses fails the support.
  BinaryOutArchive spring;
  head(spring, 10, 1);
  // The count announces one spring, and the 4 stands where that spring's own record begins. The
  // refusal must reach the caller instead of leaving a support with fewer springs.
  spring & 1u & 4u;
  tail(spring);
  BEPlugin_SupportPoint failed;
  auto sin = readerOf(spring);
  EXPECT_FALSE(static_cast<ElementBase::IPlugin&>(failed).load(sin, 6));
}

TEST_F(SupportPointTest, RemovingMovesTheLastSpringIntoTheSlot) {
  BEPlugin_SupportPoint support;
  for (int g : {1, 2, 3}) support.add(connection(g, SPT::Direction::GLOBAL_Z));
  // Groups 1, 2, 3 become 3, 2: the last spring takes the free slot, so indices held from before
  // may name another spring.
  support.removeAt(0);
  ASSERT_EQ(support.size(), 2u);
  EXPECT_EQ(support.at(0).getGroup(), 3);
  EXPECT_EQ(support.at(1).getGroup(), 2);
  support.setAt(1, connection(5, SPT::Direction::GLOBAL_X));
  EXPECT_EQ(support.at(1).getGroup(), 5);

  AssertRecorder asserts;
  EXPECT_THROW(support.at(2), std::out_of_range);
  EXPECT_THROW(support.setAt(2, SpringConnection()), std::out_of_range);
  // With springs in the list, an index past the end is an error for removal as well; only an empty
  // list is exempt.
  EXPECT_THROW(support.removeAt(2), std::out_of_range);
  EXPECT_EQ(asserts.count("idx < m_springs.size()"), 3u);
  EXPECT_EQ(asserts.last().message(), "out of range");
  support.clear();
  EXPECT_NO_THROW(support.removeAt(0)) << "an empty list is left alone";
  EXPECT_EQ(support.size(), 0u);
}

TEST_F(SupportPointTest, TheExportHoldsTheSpringsAndTheMaskBits) {
  BEPlugin_SupportPoint support;
  support.setSupports(0x41);
  SpringConnection c = connection(4, SPT::Direction::LOCAL_Z);
  // Replaces the 4 that connection() set, so the exported number can only come from this call.
  c.set_cp(250.0f);
  support.add(connection(1, SPT::Direction::GLOBAL_Z));
  support.add(c);
  vlt::KeyValueStorage storage;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(support).save(storage));
  EXPECT_EQ(boost::any_cast<int>(storage.get("spt/support/springs/size")), 2);
  // The spring holds a float but the export a double; 250 is exact in both, so plain equality
  // works.
  EXPECT_EQ(boost::any_cast<double>(storage.get("spt/support/springs/1/explicit_cp")), 250.0);
  EXPECT_EQ(boost::any_cast<int>(storage.get("spt/support/springs/1/group")), 4);
  EXPECT_EQ(boost::any_cast<int>(storage.get("spt/support/springs/0/direction")), 6);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(boost::any_cast<bool>(storage.get("spt/support/global/" + std::to_string(i))), i == 0) << i;
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(boost::any_cast<bool>(storage.get("spt/support/local/" + std::to_string(i))), i == 6) << i;

  // Each local index of its bit.
  for (int bit = 7; bit < 13; ++bit) {
    BEPlugin_SupportPoint one;
    one.setSupports(1u << bit);
    vlt::KeyValueStorage kv;
    static_cast<const ElementBase::IPlugin&>(one).save(kv);
    EXPECT_TRUE(boost::any_cast<bool>(kv.get("spt/support/local/" + std::to_string(bit - 7)))) << bit;
  }
}

}  // namespace
}  // namespace vlt::be::test::supportpoint_test
