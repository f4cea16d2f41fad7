// The carpet's positions in the drawing's numbering of the detailing
// module: shared labels, labels kept through withdrawal and copies, the
// registrations following compaction and removal, the writers taking the
// labels, and the steel-list lines.
#include "carpetparts.h"
#include "fixture.h"

#include "acad/commandline.h"
#include "db/binarydwgfiler.h"
#include "vltcarpet/positionmanagement.h"
#include "vltrebar/posmanager.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace vlt::carpet::test {
namespace {

using PM = VLT_CROLMAT_PositionManagement;

// Two carpets share one numbering, so a test can see what a label means to both. The base fixture
// supplies the drawing.
class Registrations : public CarpetTest {
 protected:
  // The numbering is reached through a global function and outlasts a test's carpets. Whatever
  // they registered is withdrawn first, while the drawing still exists; otherwise the next test
  // would count these registrations too.
  void TearDown() override {
    for (TestCarpet* c : {&a, &b}) c->carpet().getPositionManagement().retractBPositions();
    CarpetTest::TearDown();
  }
  PM& pm(TestCarpet& c) { return c.carpet().getPositionManagement(); }
  // The number of registrations under a label across all carpets. A label the numbering does not
  // know gives a null list and counts as 0.
  static std::size_t registered(const CString& label) {
    const auto* members = getASSVPM().find(label);
    return members == nullptr ? 0 : members->size();
  }
  TestCarpet a, b;
};

TEST_F(Registrations, EqualPositionsShareALabelAndOtherMaterialsGetTheirOwn) {
  for (TestCarpet* c : {&a, &b}) {
    c->carpet().setBSteelMaterial(L"B500");
    // Positions are numbered from 1 in the order they are added, so both carpets have the 2.40 m
    // bar as number 1 and the 1.00 m bar as number 2.
    pm(*c).addPosition(12, 2.40, 0, 0);
    pm(*c).addPosition(10, 1.00, 1, 0);
  }
  pm(a).transferPositionsToB();
  pm(b).transferPositionsToB();
  const CString shared = pm(a).formatPosition(1);
  EXPECT_FALSE(shared.IsEmpty());
  EXPECT_EQ(pm(b).formatPosition(1), shared);
  EXPECT_EQ(pm(a).positions().at(1).m_strBLabel, shared) << "the position keeps its label";
  EXPECT_NE(pm(a).formatPosition(2), shared);
  // One registration from each carpet.
  EXPECT_EQ(registered(shared), 2u);
  // Another material: another label for the same bars.
  TestCarpet other;
  other.carpet().setBSteelMaterial(L"B500 (other)");
  other.carpet().getPositionManagement().addPosition(12, 2.40, 0, 0);
  other.carpet().getPositionManagement().transferPositionsToB();
  EXPECT_NE(other.carpet().getPositionManagement().formatPosition(1), shared);
  // This carpet is local, so the fixture's clean-up does not reach it; it has to withdraw its
  // registrations before it goes.
  other.carpet().getPositionManagement().retractBPositions();
  // Registering anew replaces the registrations, withdrawing the old ones.
  pm(a).transferPositionsToB();
  // Still 2 and not 3, because the second transfer takes back what the first registered.
  EXPECT_EQ(registered(shared), 2u);
  // Only the positions without a label are registered by an update.
  pm(a).addPosition(8, 3.00, 2, 0);
  // Positions 1 and 2 already have labels; only the new number 3 is registered, which makes three
  // in total.
  pm(a).updatePositionsInB();
  EXPECT_EQ(pm(a).registrations().size(), 3u);
  EXPECT_FALSE(pm(a).positions().at(3).m_strBLabel.IsEmpty());
}

TEST_F(Registrations, WithdrawnPositionsKeepTheirLabelsAndComeBackUnderThem) {
  for (double length : {1.0, 2.0, 3.0}) pm(a).addPosition(12, length, static_cast<std::uint32_t>(length), 0);
  pm(a).transferPositionsToB();
  const CString first = pm(a).formatPosition(1), third = pm(a).formatPosition(3);
  pm(a).retractBPositions();
  EXPECT_TRUE(pm(a).registrations().empty());
  // Without a registration the position shows its plain number, although the label itself is still
  // stored.
  EXPECT_EQ(pm(a).formatPosition(1), CString(L"1")) << "the number while not registered";
  EXPECT_EQ(pm(a).positions().at(1).m_strBLabel, first) << "kept for the save";
  EXPECT_EQ(registered(first), 0u);
  // Only the labelled positions come back, under their labels.
  vlt::host::BinaryDwgFiler out;
  // Written after the withdrawal, so the labels in the record come from the positions themselves
  // and not from live registrations.
  pm(a).dwgOutFields(&out);
  vlt::host::BinaryDwgFiler in(out.data(), out.references());
  PM read;
  ASSERT_EQ(read.dwgInFields(&in, VLT_CROLMAT_Carpet::versionNumber()), Acad::eOk);
  PM& back = pm(b);
  back = read;
  // The object read from the filer had no carpet, so b's carpet is set after the assignment and
  // before anything is registered.
  back.setCarpet(&b.carpet());
  back.addPosition(12, 9.0, 9, 0);  // no label yet
  // Position 4 has no label and is passed over, which leaves 3 registrations for 4 positions;
  // number 4 shows as "4".
  back.transferExistingPositionsToB();
  EXPECT_EQ(back.registrations().size(), 3u);
  EXPECT_EQ(back.formatPosition(1), first);
  EXPECT_EQ(back.formatPosition(3), third);
  EXPECT_EQ(back.formatPosition(4), CString(L"4"));
  EXPECT_EQ(registered(first), 1u);
}

TEST_F(Registrations, AnErasedCarpetWithdrawsItsPositionsAndAnUndoneEraseBringsThemBack) {
  pm(a).addPosition(12, 2.40, 0, 0);
  pm(a).transferPositionsToB();
  const CString label = pm(a).formatPosition(1);
  // Erasing withdraws the registrations but leaves the stored label, which is what lets the undone
  // erase below bring the position back under the same one.
  a.carpet().subErase(true);
  EXPECT_EQ(registered(label), 0u);
  EXPECT_TRUE(pm(a).registrations().empty());
  a.carpet().subErase(false);
  EXPECT_EQ(registered(label), 1u);
  EXPECT_EQ(pm(a).formatPosition(1), label);
}

TEST_F(Registrations, CopiesKeepTheLabelsButNotTheRegistrations) {
  pm(a).addPosition(12, 2.40, 0, 0);
  pm(a).transferPositionsToB();
  const CString label = pm(a).formatPosition(1);
  {
    PM copy(pm(a));
    EXPECT_TRUE(copy.registrations().empty());
    EXPECT_EQ(copy.positions().at(1).m_strBLabel, label);
    PM assigned;
    assigned = pm(a);
    EXPECT_TRUE(assigned.registrations().empty());
    VLT_CROLMAT_CarpetRealisation realisation(a.realisation());
    EXPECT_TRUE(realisation.getPositionManagement().registrations().empty()) << "a copied carpet's too";
    // Withdrawing through a copy must not touch the original. The count is taken after the block,
    // so the destructors of the copies are covered as well.
    copy.retractBPositions();
  }
  EXPECT_EQ(registered(label), 1u) << "the copies withdrew nothing";
  EXPECT_EQ(pm(a).formatPosition(1), label);
}

TEST_F(Registrations, RegistrationsFollowCompactionAndRemoval) {
  pm(a).addPosition(12, 3.0, 0, 0);
  pm(a).addPosition(12, 1.5, 1, 0);
  pm(a).addPosition(12, 2.4, 2, 0);
  pm(a).addPosition(12, 4.0, 3, 0);
  pm(a).transferPositionsToB();
  // Remembers the labels by their old numbers, since the checks below follow each label to its new
  // number.
  std::map<int, CString> before;
  for (int n = 1; n <= 4; ++n) before[n] = pm(a).formatPosition(n);
  // The numbers follow the ascending length: 1.5, 2.4, 3.0 and 4.0 become 1 to 4.
  pm(a).compact();  // 2 -> 1, 3 -> 2, 1 -> 3, 4 -> 4
  EXPECT_EQ(pm(a).formatPosition(1), before[2]);
  EXPECT_EQ(pm(a).formatPosition(2), before[3]);
  EXPECT_EQ(pm(a).formatPosition(3), before[1]);
  // The key in the map and the number inside the registration are stored separately and have to
  // move together.
  for (const auto& [number, registration] : pm(a).registrations()) EXPECT_EQ(registration->rolmatPos(), number);
  // Removing 2 moves 4 with its registration; 2's is withdrawn.
  EXPECT_EQ(pm(a).removePosition(2), 4);
  EXPECT_EQ(pm(a).formatPosition(2), before[4]);
  EXPECT_EQ(pm(a).registrations().at(2)->rolmatPos(), 2);
  // After the compaction number 2 was the former number 3, so it is before[3] that must be gone.
  // The last number, 4, fills the gap and is what the removal returned.
  EXPECT_EQ(registered(before[3]), 0u);
  EXPECT_EQ(pm(a).registrations().size(), 3u);

  // A position without a number (as a file may hold one) merges with an
  // equal one: the merged one's registration goes.
  vlt::host::BinaryDwgFiler out;
  // A record written by hand: the count, then for each position its number, the values 10 and 2.0,
  // one bar entry and an empty label. The bar numbers are n + 1, so 0 and 3, and differ although
  // the positions are otherwise equal.
  out.writeUInt32(2);
  for (int n : {-1, 2}) {
    out.writeInt32(n);
    out.writeDouble(10);
    out.writeDouble(2.0);
    out.writeUInt32(1);
    out.writeUInt32(static_cast<Adesk::UInt32>(n + 1));
    out.writeUInt32(0);
    out.writeString(L"");
  }
  vlt::host::BinaryDwgFiler in(out.data(), out.references());
  ASSERT_EQ(pm(b).dwgInFields(&in, VLT_CROLMAT_Carpet::versionNumber()), Acad::eOk);
  pm(b).transferPositionsToB();
  ASSERT_EQ(pm(b).registrations().size(), 2u);
  const auto pairs = pm(b).compact();
  ASSERT_EQ(pm(b).positions().size(), 1u);
  EXPECT_EQ(pm(b).registrations().size(), 1u);
  EXPECT_EQ(pm(b).registrations().begin()->first, 1);
  EXPECT_EQ(pm(b).registrations().begin()->second->rolmatPos(), 1);
  // Both old numbers lead to the one remaining position: 2 became 1 and -1 became 1.
  EXPECT_EQ(pairs, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 1}, {-1, 1}}));
}

TEST_F(Registrations, TheWritersKeepTheLabelsTheNumberingShows) {
  pm(a).addPosition(12, 2.40, 0, 0);
  pm(a).transferPositionsToB();
  // Changes the label on the registration only, as the numbering may do on its own. The position
  // still holds the old one until it is written.
  const_cast<PM::PositionsForB&>(*pm(a).registrations().at(1)).setBLabel(L"Z9");
  vlt::host::BinaryDwgFiler out;
  // Writing also has an effect on the object: it takes the label from the registration into the
  // position before filing it.
  pm(a).dwgOutFields(&out);
  EXPECT_EQ(pm(a).positions().at(1).m_strBLabel, CString(L"Z9"));
}

TEST_F(Registrations, SteelListLinesAndInformation) {
  PM::PositionsForB registration(5, 12, 12.0, 2.4);
  registration.setBLabel(L"5");
  registration.setSTLIMaterial(L"B500");
  // The count in the line comes from the argument, not from the registration, and its fraction is
  // dropped: 12.9 is printed as 12 and not 13. The third argument adds the second line, and the
  // text passed here appears in neither.
  auto lines = registration.formatForSTLI(12.9, L"ignored", true, false);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines.front(), CString(L"P 5 12  12.0 2.400   -  'B500' 0.0 \n"));
  EXPECT_EQ(lines.back(), CString(L"BGFM  00  --- 0.0 2.4000 0.0000 0.0000 0.0000 0.0000\n"));
  // The last argument turns the "00" of the second line into "A1".
  EXPECT_EQ(registration.formatForSTLI(12.9, L"", true, true).back().Left(8), CString(L"BGFM  A1"));
  EXPECT_EQ(registration.formatForSTLI(3, L"", false, false).size(), 1u);
  // A quote or a line break in the material cannot end its field.
  registration.setSTLIMaterial(L"B'5\"0\n0");
  EXPECT_EQ(registration.formatForSTLI(1, L"", false, false).front(), CString(L"P 5 1  12.0 2.400   -  'B 5 0 0' 0.0 \n"));
  EXPECT_EQ(registration.getRealMulti(0, 0), 12);
  EXPECT_FALSE(registration.isExtract());
  EXPECT_FALSE(registration.isAStirrup());
  // Number and bar count differ from the registration on purpose. Since same still compares equal,
  // only values such as diameter, length and material can decide.
  PM::PositionsForB same(1, 3, 12.0, 2.4), thicker(1, 3, 14.0, 2.4);
  // All three share one material, so the diameter of 14 is the only thing that can make thicker
  // unequal.
  same.setSTLIMaterial(L"B'5\"0\n0");
  thicker.setSTLIMaterial(L"B'5\"0\n0");
  // Compared as registrations, as the position management compares them.
  EXPECT_TRUE(registration == static_cast<const VLT_CAssvBars&>(same));
  EXPECT_FALSE(registration == static_cast<const VLT_CAssvBars&>(thicker));
  vlt::host::CommandLineCapture capture;
  EXPECT_EQ(registration.printInfo(0, nullptr), 1);
  EXPECT_EQ(capture.text(), L"\tL\u00e4nge : 2.40 m\tDurchmesser : 12 mm\n");
}

TEST_F(Registrations, TheDetailingModulesSteelListTakesTheLines) {
  // Two bars of equal diameter and length end up in one position, which is why the registration
  // counts 2.
  pm(a).addPosition(12, 2.40, 0, 0);
  pm(a).addPosition(12, 2.40, 1, 0);
  // Set before the transfer, because the registrations made there are expected to carry this
  // material into the list.
  a.carpet().setBSteelMaterial(L"B500");
  pm(a).transferPositionsToB();
  const PM::PositionsForB& registration = *pm(a).registrations().at(1);
  EXPECT_EQ(registration.getRealMulti(0, 0), 2) << "the position's two bars";
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::vector<CString> names;
  EXPECT_EQ(registration.printSTLI(file, 12.9, 0, names), 1);
  // A stream that was written to must be repositioned before it is read, and this also returns to
  // the first line.
  std::rewind(file);
  wchar_t line[256] = {};
  ASSERT_NE(std::fgetws(line, 256, file), nullptr);
  std::fclose(file);
  // The label is asked from the numbering rather than written out, since it depends on what else
  // is registered. fgetws keeps the line break, so the expected text ends with one.
  const std::wstring expected = L"P " + std::wstring(pm(a).formatPosition(1).GetString()) + L" 12  12.0 2.400   -  'B500' 0.0 \n";
  EXPECT_EQ(std::wstring(line), expected);
}

}  // namespace
}  // namespace vlt::carpet::test
