// The position list: numbering, removing and renaming bars, weights, the
// listing, its records by version, compaction and blocking candidates.
#include "carpetparts.h"
#include "fixture.h"

#include "acad/commandline.h"
#include "core/settings.h"
#include "vltcarpet/positionmanagement.h"

namespace vlt::carpet::test {
namespace {

using PM = VLT_CROLMAT_PositionManagement;

// GoogleTest builds a new fixture for each test, so numbering starts at 1 on an empty list. pm()
// hands out a reference into the carpet held by t, so one test's calls build on each other;
// separate PM objects serve as targets for reading or as small lists of their own.
class Positions : public CarpetTest {
 protected:
  PM& pm() { return t.carpet().getPositionManagement(); }
  TestCarpet t;
};

// The arguments of addPosition are diameter in millimetres, length in metres, bar descriptor and
// segment. The checks depend on their order: by the middle of the test bars 0 and 1 share position
// 1, bar 2 holds position 2 with two segments, and bars 3 and 4 hold positions 3 and 4.
TEST_F(Positions, NumbersBarsByDiameterAndRoundedLength) {
  EXPECT_EQ(pm().addPosition(12, 2.004, 0, 0), 1);
  EXPECT_EQ(pm().addPosition(12, 1.996, 1, 0), 1) << "both round to 2.00 m";
  EXPECT_EQ(pm().addPosition(12, 1.996, 1, 0), 1);
  EXPECT_EQ(pm().numberOfBarsForPosition(1), 2) << "the same pair stays single";
  EXPECT_EQ(pm().addPosition(12, 1.5, 2, 1), 2);
  EXPECT_EQ(pm().addPosition(12, 1.5, 2, 3), 2);
  EXPECT_EQ(pm().numberOfBarsForDescriptor(2), 2) << "segments 1 and 3 of one bar";
  EXPECT_EQ(pm().addPosition(10, 3.0, 3, 0), 3);
  EXPECT_EQ(pm().addPosition(8, 3.0, 4, 0), 4);
  // The lookup rounds as adding does, so 3.004 finds the 3.00 m entry. An unknown pair answers -1
  // and creates no position.
  EXPECT_EQ(pm().getPosition(10, 3.004), 3);
  EXPECT_EQ(pm().getPosition(10, 2.5), -1);
  EXPECT_EQ(pm().findPositionOfBar(2), 2);
  EXPECT_EQ(pm().findPositionOfBar(9), -1);
  EXPECT_EQ(pm().numberOfBarsForDescriptor(9), 0);
  EXPECT_EQ(pm().formatPosition(3), CString(L"3"));

  // Renaming to itself changes nothing; to another descriptor moves every segment.
  pm().exchangeDescriptor(2, 2);
  EXPECT_EQ(pm().numberOfBarsForPosition(2), 2);
  pm().exchangeDescriptor(2, 7);
  EXPECT_EQ(pm().findPositionOfBar(7), 2);
  EXPECT_EQ(pm().findPositionOfBar(2), -1);
  // The diameter and length come first and the number last. The new length is rounded too, 2.346
  // to 2.35.
  pm().changePosition(14, 2.346, 3);
  double d = 0, l = 0;
  pm().getPositionParameters(3, d, l);
  EXPECT_EQ(d, 14.0);
  EXPECT_EQ(l, 2.35);

  // Removing 2 moves 4 into its number; removing the highest answers -1.
  EXPECT_EQ(pm().removePosition(2), 4);
  pm().getPositionParameters(2, d, l);
  EXPECT_EQ(d, 8.0);
  // The entry carries its number besides being keyed by it, so both have to change when position 4
  // becomes 2.
  EXPECT_EQ(pm().positions().at(2).m_nNumber, 2);
  // The numbers are now 1 to 3, so 3 is the highest and no other position has to move into the
  // gap.
  EXPECT_EQ(pm().removePosition(3), -1);
  EXPECT_EQ(pm().positions().size(), 2u);
  pm().removeDescriptor(4);
  EXPECT_EQ(pm().numberOfBarsForPosition(2), 0) << "an empty position stays";
  EXPECT_EQ(pm().positions().size(), 2u);
}

TEST_F(Positions, ListsLengthsAsTheyStand) {
  {
    // The fake application lives only in this block, but the listing below still prints
    // centimetres. The unit therefore has to be fetched before the block ends.
    FakeApplication app;
    for (const wchar_t* section : {L"UNITS_DEFAULT", L"UNITS_M"}) app.strings[std::wstring(section) + L"/Linear"] = L"cm";
    settings().inputUnitForLengths();
  }
  pm().addPosition(12, 2.4, 0, 0);
  vlt::host::setSetting("LANG", std::string("en"));
  vlt::host::CommandLineCapture capture;
  pm().list(AcGeMatrix3d());
  // The stored 2.4 m come out as 240.00cm, so the conversion happens on output and the position
  // keeps metres.
  EXPECT_EQ(capture.text(), L"Used positions:\n1 : Diameter 12.0mm, Length 240.00cm, Countl 1\n");
  // Clearing the language keeps "en" from reaching later tests. The check above is an EXPECT, so
  // this line runs even when the text differs.
  vlt::host::setSetting("LANG", std::nullopt);
}

TEST_F(Positions, RollingAidsNeverWeighLessThanNothing) {
  // No application and no cached weight of 12 mm: reported, counted as 0.
  EXPECT_GE(pm().weightOfRollingAid(), 0.0);
  FakeApplication app;
  // The weight is the 1.2 m length times the fake's 0.12 per metre for 12 mm. The check without an
  // application has to come first, since this call may leave a weight cached.
  EXPECT_NEAR(pm().weightOfRollingAid(), 1.2 * 0.12, 1e-12);
  EXPECT_EQ(pm().weightOfInterconnects(), 0.0) << "no belts";
}

TEST_F(Positions, RecordsByVersionInBothForms) {
  // Descriptor 40000 lies above 32767, so it would not survive being read as a signed 16-bit
  // number.
  pm().addPosition(12, 3.0, 40000, 0);
  pm().addPosition(10, 1.5, 5, 2);
  pm().addPosition(10, 1.5, 5, 3);
  // Each version sits at a boundary: 27 is the last without a label, 31 the last without segments,
  // 49 the last with the second string and 50 the first without it.
  for (int version : {27, 31, 49, 50}) {
    SCOPED_TRACE(version);
    vlt::host::BinaryDwgFiler out;
    out.writeUInt32(2);
    for (int n : {1, 2}) {
      const PM::Position& p = pm().positions().at(n);
      out.writeInt32(p.m_nNumber);
      out.writeDouble(p.m_dDiameter);
      out.writeDouble(p.m_dLength);
      out.writeUInt32(static_cast<Adesk::UInt32>(p.m_setOfBars.size()));
      for (const auto& [descriptor, segment] : p.m_setOfBars) {
        out.writeUInt32(descriptor);
        if (version > 31) out.writeUInt32(segment);
      }
      if (version > 27) out.writeString(L"label");
      // The reader has to consume this string although it keeps nothing of it. Otherwise the
      // second position would be read from the wrong place, which is why the checks below look at
      // position 2.
      if (version >= 28 && version <= 49) out.writeString(L"dropped");
    }
    // The same record in DXF.
    vlt::host::MemoryDxfFiler items(AcDb::kFileFiler, nullptr);
    items.writeInt32(90, 2);
    for (int n : {1, 2}) {
      const PM::Position& p = pm().positions().at(n);
      // The counts, the number, the descriptors and the segments all use group 90, so only their
      // order tells them apart.
      items.writeInt32(90, p.m_nNumber);
      items.writeDouble(140, p.m_dDiameter);
      items.writeDouble(140, p.m_dLength);
      items.writeUInt32(90, static_cast<Adesk::UInt32>(p.m_setOfBars.size()));
      for (const auto& [descriptor, segment] : p.m_setOfBars) {
        items.writeUInt32(90, descriptor);
        if (version > 31) items.writeUInt32(90, segment);
      }
      if (version > 27) items.writeString(300, L"label");
      if (version >= 28 && version <= 49) items.writeString(300, L"dropped");
    }
    vlt::host::BinaryDwgFiler in(out.data(), out.references());
    PM readDwg;
    EXPECT_EQ(readDwg.dwgInFields(&in, version), Acad::eOk);
    vlt::host::MemoryDxfFiler dxfIn(AcDb::kFileFiler, nullptr);
    dxfIn.setItems(items.items());
    PM readDxf;
    EXPECT_EQ(readDxf.dxfInFields(&dxfIn, version), Acad::eOk);
    for (const PM* read : {&readDwg, &readDxf}) {
      ASSERT_EQ(read->positions().size(), 2u);
      EXPECT_EQ(read->positions().at(2).m_strBLabel, CString(version > 27 ? L"label" : L""));
      const auto& bars = read->positions().at(2).m_setOfBars;
      // The record still announces two bars for versions up to 31, but with the segment read as 0
      // both become (5, 0), and the set keeps one.
      EXPECT_EQ(bars.size(), version > 31 ? 2u : 1u) << "without segments both pairs are (5, 0)";
      EXPECT_EQ(bars.begin()->second, version > 31 ? 2u : 0u);
    }
  }
  // The writers' forms read back whole.
  vlt::host::BinaryDwgFiler binary = dwgOfPart(pm());
  PM fromDwg;
  EXPECT_EQ(fromDwg.dwgInFields(&binary, 50), Acad::eOk);
  EXPECT_EQ(fromDwg.positions().at(1).m_setOfBars.begin()->first, 40000u);
  vlt::host::MemoryDxfFiler dxf(AcDb::kFileFiler, nullptr);
  dxf.setItems(dxfOfPart(pm()));
  PM fromDxf;
  EXPECT_EQ(fromDxf.dxfInFields(&dxf, 50), Acad::eOk);
  ASSERT_EQ(fromDxf.positions().size(), 2u);
  EXPECT_EQ(fromDxf.positions().at(1).m_setOfBars.begin()->first, 40000u);
  EXPECT_EQ(fromDxf.positions().at(2).m_setOfBars.size(), 2u);
  // An empty list is one count; a count larger than the data fails.
  PM empty;
  EXPECT_EQ(dxfOfPart(empty).size(), 1u);
  vlt::host::BinaryDwgFiler huge;
  // The count of 2147483647 has no data behind it. The read has to end in an error and leave no
  // partly read positions.
  huge.writeUInt32(0x7FFFFFFF);
  vlt::host::BinaryDwgFiler hugeIn(huge.data(), huge.references());
  PM bounded;
  EXPECT_NE(bounded.dwgInFields(&hugeIn, 50), Acad::eOk);
  EXPECT_TRUE(bounded.positions().empty());
}

// A DXF count below zero is a malformed record: the read fails and the
// list stays empty (it once read as an empty list with the positions'
// groups left for the fields after it).
TEST_F(Positions, ANegativeDxfCountFailsTheRead) {
  pm().addPosition(12, 3.0, 1, 0);
  std::vector<vlt::host::DxfItem> items = dxfOfPart(pm());
  ASSERT_EQ(items.front().code, 90);
  // The first group holds the number of positions, as the assertion before it makes sure. The
  // groups after it stay intact, so only the count can make the read fail.
  items.front().integer = -1;
  vlt::host::MemoryDxfFiler in(AcDb::kFileFiler, nullptr);
  in.setItems(items);
  PM read;
  // The list starts with an entry so that the final check shows the failed read emptied it, rather
  // than finding it empty from the start.
  read.addPosition(8, 1.0, 2, 0);
  EXPECT_EQ(read.dxfInFields(&in, 50), Acad::eInvalidInput);
  EXPECT_TRUE(read.positions().empty());
}

TEST_F(Positions, CompactionRenumbersByLength) {
  pm().addPosition(12, 3.0, 0, 0);
  pm().addPosition(10, 1.5, 1, 0);
  pm().addPosition(12, 2.4, 2, 0);
  const auto renumbered = pm().compact();
  // Each pair is old number, then new number, ordered by the new one. The lengths 1.5, 2.4 and 3.0
  // belonged to positions 2, 3 and 1.
  EXPECT_EQ(renumbered, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 1}, {3, 2}, {1, 3}}));
  EXPECT_EQ(pm().positions().at(1).m_dDiameter, 10.0);
  EXPECT_EQ(pm().positions().at(3).m_dLength, 3.0);
  EXPECT_EQ(pm().positions().at(3).m_nNumber, 3);
  PM none;
  EXPECT_TRUE(none.compact().empty());
}

TEST_F(Positions, BlockingCandidatesGroupAroundTheLongest) {
  pm().addPosition(12, 3.0, 0, 0);
  pm().addPosition(12, 2.95, 1, 0);
  pm().addPosition(12, 2.85, 2, 0);
  pm().addPosition(10, 2.98, 3, 0);
  // With 0.1 allowed for 12 mm, 2.95 is 0.05 below the longest and joins it, while 2.85 is 0.15
  // below and stays out. Bar 3 has another diameter, and a bar left alone forms no group.
  EXPECT_EQ(pm().findBlockingCandidates({{12, 0.1}}), (std::vector<std::set<std::uint32_t>>{{0, 1}}));
  EXPECT_TRUE(pm().findBlockingCandidates({}).empty()) << "no pair: t = 0";
  PM chain;
  chain.addPosition(8, 3.0, 0, 0);
  chain.addPosition(8, 2.95, 1, 0);
  chain.addPosition(8, 2.9, 2, 0);
  // Bar 2 is 0.05 from bar 1 but 0.1 from the longest. The distance counts from the longest bar,
  // so near neighbours do not chain into one group.
  EXPECT_EQ(chain.findBlockingCandidates({{8, 0.06}}), (std::vector<std::set<std::uint32_t>>{{0, 1}}));
}

}  // namespace
}  // namespace vlt::carpet::test
