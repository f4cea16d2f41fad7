// The parameters' binary and DXF records: the current form written and read
// back, every older version read item for item, the conversions of older
// records, newer records refused, and the display-changed warning.
#include "paramrecords.h"
#include "rebarfixture.h"

#include "acad/rescodes.h"
#include "vltbase/registry.h"
#include "win/libloaderapi.h"

#include <cmath>
#include <cstring>

namespace vlt::rebar::testing {
namespace {

class ParamRecords : public RebarTest {
 protected:
  // Reads the record into a set of no drawing; the filer must be used up.
  std::unique_ptr<VLT_CRcParam> read(const OldParams& p, Acad::ErrorStatus expected = Acad::eOk) {
    // Each read gets a new set that starts with its defaults, so what the record lacks can be told
    // from what it brings.
    auto set = VLT_CRcParam::makeScratch();
    const RecordItems record = oldParamRecord(p);
    if (p.dxf) {
      vlt::host::MemoryDxfFiler filer;
      record.toDxf(&filer);
      filer.rewindFiler();
      EXPECT_EQ(set->dxfInFields(&filer), expected) << "version " << p.version;
      // An unread rest would mean that reader and builder disagree on a version's items, even if
      // the values compared happen to match; after a refusal a rest is expected.
      if (expected == Acad::eOk) {
        EXPECT_EQ(filer.position(), filer.items().size()) << "version " << p.version;
      }
    } else {
      vlt::host::BinaryDwgFiler filer;
      record.toDwg(&filer);
      filer.rewind();
      EXPECT_EQ(set->dwgInFields(&filer), expected) << "version " << p.version;
      if (expected == Acad::eOk) {
        EXPECT_TRUE(filer.atEnd()) << "version " << p.version;
      }
    }
    return set;
  }
};

TEST_F(ParamRecords, EveryOlderVersionIsReadItemForItemInBothFormats) {
  // Several neighbours stand on either side of a limit, such as 111 and 112, 806 and 807 or 1199
  // and 1200.
  const int versions[] = {100, 111, 112, 113, 114, 115, 116, 300,  399,  400,  402,  500,  501,  600,
                          601, 603, 700, 704, 705, 706, 707, 708, 709, 711,  712,  800,  804,  806,  807,  900,
                          903, 1000, 1004, 1005, 1050, 1099, 1100, 1103, 1105, 1106, 1199, 1200};
  for (bool dxf : {false, true}) {
    for (int v : versions) {
      OldParams p;
      p.version = v;
      p.dxf = dxf;
      auto set = read(p);
      // The mark stays 0 in a set whose record was refused, so 1 shows that the read came through.
      EXPECT_EQ(set->getInitDone(), 1);
    }
  }
}

TEST_F(ParamRecords, TheCurrentRecordKeepsEveryMemberInBothFormats) {
  VLT_CRcParam& source = params();
  source.setCountMode(VLT_CParamEnums::kCountMode1);
  source.setPrefix(L"P-");
  source.setEqualEnd(1.75);
  source.setHookAngle(2.0);
  source.setNrBarsDispl(VLT_CRcEnums::kLT_Spiral, VLT_CRcParam::BarsDispl{0, 1, {5, 6, 7}});
  source.getSoCListNc()->add(L"Bauteil 1", 3);
  source.setBMGridLayer(L"RASTER");
  source.setUsedDIN1045(VLT_CRcParam::kDIN1045Old);
  CString text(L"3A");
  source.getSTLIinDWG().addDiameter(9.52, 9.6, text);
  source.getExtStringList().Add(L"kept");
  source.setText4CPRM(L"m");
  source.setBarNumberAsDiam(1);
  source.setNewLengthRoundMode(false);
  source.setUpperCaseForPartLength(true);
  source.setDimPreSuffix(L"~");
  source.setHookLenCalcType(VLT_CBarEndParameters::kHookLenCalc1);
  source.setB1ShowHookDim(true);
  source.setVEOptimizeNew();
  source.setStVarTolLengthInM(0.05);
  auto expectSame = [&](const VLT_CRcParam& got) {
    EXPECT_EQ(got.getCountMode(), VLT_CParamEnums::kCountMode1);
    EXPECT_EQ(got.getPrefix(), CString(L"P-"));
    EXPECT_EQ(got.getEqualEnd(), 1.75);
    // The angle is stored as pi minus itself, about 1.1416 for 2.0, and turned back on reading, so
    // rounding can leave a tiny difference.
    EXPECT_NEAR(got.getHookAngle(), 2.0, 1e-15);
    EXPECT_EQ(got.getBarsDisplMap(), source.getBarsDisplMap());
    EXPECT_EQ(got.getSoCList()->getId(L"Bauteil 1"), 0);
    EXPECT_EQ(got.getSoCList()->getMultiplier(0), 3);
    EXPECT_EQ(got.getBMGridLayer(), CString(L"RASTER"));
    EXPECT_EQ(got.getDIN1045(), VLT_CRcParam::kDIN1045Old);
    EXPECT_TRUE(got.getSTLIinDWG() == source.getSTLIinDWG());
    ASSERT_EQ(got.getExtStringList().GetSize(), 1);
    EXPECT_EQ(got.getExtStringList()[0], CString(L"kept"));
    EXPECT_EQ(got.getText4CPRM(), CString(L"m"));
    EXPECT_EQ(got.getBarNumberAsDiam(), 1);
    EXPECT_FALSE(got.getNewLengthRoundMode());
    EXPECT_TRUE(got.useUpperCaseForPartLength());
    EXPECT_EQ(got.getDimPreSuffix(), CString(L"~"));
    EXPECT_EQ(got.getHookLenCalcType(), VLT_CBarEndParameters::kHookLenCalc1);
    EXPECT_TRUE(got.getShowB1HookDim());
    // The block is filed as raw bytes, so it is compared byte for byte and not by member.
    EXPECT_EQ(std::memcmp(&got.getExtBlock(), &source.getExtBlock(), sizeof(VLT_CRcParam::ExtBlock)), 0);
  };
  {
    vlt::host::BinaryDwgFiler filer;
    ASSERT_EQ(source.dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    auto got = VLT_CRcParam::makeScratch();
    ASSERT_EQ(got->dwgInFields(&filer), Acad::eOk);
    EXPECT_TRUE(filer.atEnd());
    expectSame(*got);
  }
  {
    vlt::host::MemoryDxfFiler filer;
    ASSERT_EQ(source.dxfOutFields(&filer), Acad::eOk);
    const auto& items = filer.items();
    ASSERT_GE(items.size(), 4u);
    // These checks fix the frame of the DXF record: the version under group 90, the marker, and at
    // the end the block as one 310 chunk of 144 bytes with the marker behind it.
    EXPECT_EQ(items[0].code, 90);
    EXPECT_EQ(items[0].integer, 1200);
    EXPECT_EQ(items[1].integer, 12345663);
    EXPECT_EQ(items[items.size() - 2].code, 310);
    EXPECT_EQ(items[items.size() - 2].bytes.size(), 144u);
    EXPECT_EQ(items.back().integer, 12345663);
    filer.rewindFiler();
    auto got = VLT_CRcParam::makeScratch();
    ASSERT_EQ(got->dxfInFields(&filer), Acad::eOk);
    expectSame(*got);
  }
}

TEST_F(ParamRecords, TheHookAngleIsStoredAsItsSupplement) {
  vlt::host::MemoryDxfFiler filer;
  ASSERT_EQ(params().dxfOutFields(&filer), Acad::eOk);
  // Version, marker, two modes, six texts and ten reals before it.
  EXPECT_NEAR(filer.items()[20].real[0], 0.523598776, 1e-9);
}

TEST_F(ParamRecords, OlderRecordsAreConvertedToTheCurrentMembers) {
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "binary");
    OldParams p;
    p.dxf = dxf;
    // A record of 1199 has one display set with no laying type; the reader copies it to four
    // types, so each of them shows the same flag and counts.
    p.version = 1199;
    auto set = read(p);
    ASSERT_EQ(set->getBarsDisplMap().size(), 4u) << "one record for the laying types 0, 1, 3 and 12";
    for (int type : {0, 1, 3, 12}) {
      const auto display = set->getNrBarsDispl(static_cast<VLT_CRcEnums::LayingType>(type));
      EXPECT_EQ(display.DrawAllBars, 1);
      EXPECT_EQ(display.NrBarsDispl[2], 3);
    }
    EXPECT_FALSE(set->getShowB1HookDim());

    p.version = 500;
    set = read(p);
    // The builder stores this angle only from 603 on, so for 500 the reader supplies 3*pi/4, or
    // 135 degrees.
    EXPECT_EQ(set->getHookAngle(), 2.356194490589793);
    EXPECT_EQ(set->getLinLay2Inside(), 0);
    EXPECT_EQ(set->getLinLay2InsideCut(), 0);
    EXPECT_EQ(set->getNoPlotMult_0(), 0);
    EXPECT_EQ(set->getDim4AcuteAngle(), 0);
    EXPECT_FALSE(set->getNewLengthRoundMode());
    EXPECT_EQ(set->getMinimumDisplayHookLength(), 0.0);
    EXPECT_TRUE(set->useUpperCaseForPartLength());
    EXPECT_EQ(set->getHookLenCalcType(), VLT_CBarEndParameters::kHookLenCalc2);
    EXPECT_TRUE(set->getSTLIinDWG().entries().empty()) << "no steel list before 600";
    EXPECT_EQ(set->getExtStringList().GetSize(), 0);
    EXPECT_EQ(set->getNrBarsDispl(VLT_CRcEnums::kLT_BV1).DrawNoBars, 0);

    // Display settings start at 112 and the maximum bar length at 114, so 111 leaves the map empty
    // and 113 gets 18.0 where a later record would bring 12.0.
    p.version = 111;
    set = read(p);
    EXPECT_TRUE(set->getBarsDisplMap().empty());
    p.version = 113;
    set = read(p);
    EXPECT_EQ(set->getMaxBarLength(), 18.0) << "no maximum bar length before 114";

    // From 300 to 1099 the record holds bare names and then the current name. With no multiplier
    // stored, the first entry comes back with 1, although the list the builder files from 1100 on
    // uses 2. The current name is looked up in the list to get its id.
    p.version = 1050;
    set = read(p);
    EXPECT_EQ(set->getSoCList()->size(), 2u) << "the older list form";
    EXPECT_EQ(set->getSoCList()->getCurrentSoCId(), set->getSoCList()->getId(L"OG"));
    EXPECT_EQ(set->getSoCList()->getMultiplier(0), 1);
    p.currentStage = L"UG";
    set = read(p);
    EXPECT_EQ(set->getSoCList()->getCurrentSoCId(), -1) << "a current name not in the list";
    p.currentStage = L"OG";

    // The calculation type is stored from 1106 on. The record of 500 above ends with
    // kHookLenCalc2, while 1103 leaves what the set started with.
    p.version = 1103;
    set = read(p);
    EXPECT_EQ(set->getHookLenCalcType(), VLT_CBarEndParameters::kHookLenCalc0) << "kept from the fresh set";
    // The rounding flag is stored for versions above 1004, so 1004 is the last without it.
    p.version = 1004;
    set = read(p);
    EXPECT_FALSE(set->getNewLengthRoundMode());

    // Records below 1100 take the hook-length input from the block.
    p.version = 1099;
    set = read(p);
    EXPECT_EQ(set->getHookLenInputExtension(), 1);
    VLT_CRcParam::ExtBlock block;
    block.HookLenInCM = 0;
    p.block = bytesOf(block);
    set = read(p);
    EXPECT_EQ(set->getHookLenInputExtension(), 0);
    p.block = bytesOf(VLT_CRcParam::ExtBlock{});
  }
}

TEST_F(ParamRecords, TheBlockFillsOnlyWhatTheStoredChunkHolds) {
  for (bool dxf : {false, true}) {
    OldParams p;
    p.dxf = dxf;
    p.version = 399;
    VLT_CRcParam::ExtBlock stored;
    stored.Display152 = 0;
    stored.ArrowUpdate = 1;
    // The chunk is cut after 80 bytes. For records below 400 the display is set to 1 and the
    // stored bytes are laid over the block, so the 0, which lies behind byte 80, counts only in a
    // whole chunk. ArrowUpdate lies within the first 80 bytes and arrives either way.
    p.block = bytesOf(stored, 80);
    auto set = read(p);
    EXPECT_EQ(set->get152Display(), 1) << "set for records below 400, not in 80 stored bytes";
    EXPECT_EQ(set->getArrowUpdate(), 1);
    p.block = bytesOf(stored);
    set = read(p);
    EXPECT_EQ(set->get152Display(), 0) << "taken from a whole block";
    p.version = 1200;
    p.block = {7};
    set = read(p);
    EXPECT_EQ(std::memcmp(&set->getExtBlock(), &VLT_CRcParam::makeScratch()->getExtBlock(), 144), 0)
        << "one byte changes nothing";
    // 200 bytes are more than the block's 144; only what fits may be taken.
    p.block = bytesOf(stored, 200);
    set = read(p);
    EXPECT_EQ(set->getArrowUpdate(), 1) << "a longer chunk fills the block";
  }
}

TEST_F(ParamRecords, ANewerRecordIsRefusedWithNothingChanged) {
  for (bool dxf : {false, true}) {
    OldParams p;
    p.dxf = dxf;
    p.version = 1201;
    auto set = read(p, Acad::eMakeMeProxy);
    // The builder's prefix is P, so an empty one shows that the reader stopped before the members.
    EXPECT_EQ(set->getPrefix(), CString());
    EXPECT_EQ(set->getInitDone(), 0);
  }
  EXPECT_EQ(dialogCount(), 0u);
}

TEST_F(ParamRecords, ReadersClearTheListsTheyFillAndAddToTheSteelList) {
  VLT_CRcParam& set = params();
  set.setNrBarsDispl(VLT_CRcEnums::kLT_VE, VLT_CRcParam::BarsDispl{0, 0, {9, 9, 9}});
  set.getExtStringList().Add(L"before");
  CString text(L"x");
  set.getSTLIinDWG().addDiameter(7.0, 7.0, text);
  // Both formats are read into the same set. The strings are cleared first, so "first" and
  // "second" give 2 each time. The steel list is added to: 7.0 is kept, 20.0 joins it, and the
  // second read finds 20.0 there already, so the size stays 2.
  for (bool dxf : {false, true}) {
    OldParams p;
    p.dxf = dxf;
    const RecordItems record = oldParamRecord(p);
    if (dxf) {
      vlt::host::MemoryDxfFiler filer;
      record.toDxf(&filer);
      filer.rewindFiler();
      ASSERT_EQ(set.dxfInFields(&filer), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler filer;
      record.toDwg(&filer);
      filer.rewind();
      ASSERT_EQ(set.dwgInFields(&filer), Acad::eOk);
    }
    EXPECT_EQ(set.getBarsDisplMap().size(), 1u) << "the record's entries, not those held before";
    EXPECT_EQ(set.getNrBarsDispl(static_cast<VLT_CRcEnums::LayingType>(3)).NrBarsDispl[0], 3);
    EXPECT_EQ(set.getExtStringList().GetSize(), 2);
    EXPECT_EQ(set.getSTLIinDWG().entries().size(), 2u) << "the steel list keeps what it held";
  }
}

TEST_F(ParamRecords, AGroupOfAnotherKindEndsTheDxfRecordKeepingTheMember) {
  auto set = VLT_CRcParam::makeScratch();
  vlt::host::MemoryDxfFiler filer;
  ASSERT_EQ(set->dxfOutFields(&filer), Acad::eOk);
  // Items 0 to 3 are the version, the marker and the two modes, so item 4 is the prefix. A real in
  // its place is of the wrong kind for a text.
  filer.items()[4] = vlt::host::DxfItem::makeReal(40, 1.0);  // in place of Prefix
  filer.rewindFiler();
  auto got = VLT_CRcParam::makeScratch();
  got->setPrefix(L"kept");
  got->setEqualEnd(9.0);
  EXPECT_NE(got->dxfInFields(&filer), Acad::eOk);
  EXPECT_EQ(got->getPrefix(), CString(L"kept"));
  EXPECT_EQ(got->getEqualEnd(), 9.0) << "nothing after it is read";
}

TEST_F(ParamRecords, FlagsOfTheDxfRecordKeepTheirValues) {
  auto set = VLT_CRcParam::makeScratch();
  vlt::host::MemoryDxfFiler filer;
  ASSERT_EQ(set->dxfOutFields(&filer), Acad::eOk);
  // DrawLenOfBM follows the count of display entries (0); the last flags
  // before the block are NewLengthRoundMode ... ShowB1HookDim.
  auto& items = filer.items();
  // Finds the first item of group 290. With no display entries stored, no other flag of that group
  // comes before DrawLenOfBM.
  std::size_t drawLen = 0;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].code == 290) {
      drawLen = i;
      break;
    }
  items[drawLen].integer = 5;
  // The last two items are the block and the end marker, so the third from the end is this flag.
  items[items.size() - 3].integer = 5;  // ShowB1HookDim
  filer.rewindFiler();
  auto got = VLT_CRcParam::makeScratch();
  ASSERT_EQ(got->dxfInFields(&filer), Acad::eOk);
  // The first member keeps the number 5 as it was stored; the second is read as a truth value, so
  // any nonzero number gives true.
  EXPECT_EQ(got->getDrawLenOfBM(), 5);
  EXPECT_TRUE(got->getShowB1HookDim());
}

class DisplayChanged : public ParamRecords {
 protected:
  void SetUp() override {
    ParamRecords::SetUp();
    vlt::host::setModuleAlias(L"accore.dll", std::string("libhost_acad.so"));
  }
  void TearDown() override {
    // One test takes the alias away, so it is set again whatever the test did.
    vlt::host::setModuleAlias(L"accore.dll", std::string("libhost_acad.so"));
    ParamRecords::TearDown();
  }
  // Reads a binary record into the set that belongs to the given drawing, because whether the
  // warning was shown is kept per drawing. The flag set here is stored from 705 on.
  void readWithUseNr(int version, AcDbDatabase* into) {
    OldParams p;
    p.version = version;
    p.cprmVeUseNr = 1;
    vlt::host::BinaryDwgFiler filer;
    oldParamRecord(p).toDwg(&filer);
    filer.rewind();
    ASSERT_EQ(VLT_CRcParam::instanceNc(into)->dwgInFields(&filer), Acad::eOk);
  }
  static std::size_t warnings() {
    std::size_t n = 0;
    for (const auto& d : vlt::host::dialogRecords())
      if (d.text.find(L"Ganze St\u00fcckzahl") != std::wstring::npos) ++n;
    return n;
  }
};

TEST_F(DisplayChanged, IsShownOncePerDrawingForRecordsBefore1100) {
  readWithUseNr(1000, db.get());
  readWithUseNr(1000, db.get());
  EXPECT_EQ(warnings(), 1u);
  AcDbDatabase second(true, true);
  readWithUseNr(1000, &second);
  EXPECT_EQ(warnings(), 2u) << "each drawing has its own flag";
  AcDbDatabase third(true, true);
  readWithUseNr(1100, &third);
  EXPECT_EQ(warnings(), 2u);
}

TEST_F(DisplayChanged, StaysSilentWithoutDialogsInTheViewerOrOnceTicked) {
  vlt::host::setSetting("PRODUCT", std::string("DWG TrueView"));
  readWithUseNr(900, db.get());
  EXPECT_EQ(warnings(), 0u);
  vlt::host::setSetting("PRODUCT", std::nullopt);
  // The warning could be shown this time, but it stays away because the first, silent read already
  // marked the drawing.
  readWithUseNr(900, db.get());
  EXPECT_EQ(warnings(), 0u) << "the drawing counts as told";

  // Each further cause gets a new drawing; in the first one the mark alone would keep the warning
  // away.
  AcDbDatabase second(true, true);
  vlt_writeKey(1, L"DISPLAY_CHANGED_WARNING", L"SOFTWARE\\Veltrane\\2014\\CAD\\19.1\\", HKEY_CURRENT_USER);
  readWithUseNr(900, &second);
  EXPECT_EQ(warnings(), 0u) << "switched off for good";

  AcDbDatabase third(true, true);
  // Takes away the switch written for the second drawing, so the missing library is the only cause
  // left. Registry key names ignore case, so SOFTWARE and Software are the same key.
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
  vlt::host::setModuleAlias(L"accore.dll", std::nullopt);
  readWithUseNr(900, &third);
  EXPECT_EQ(warnings(), 0u) << "without the host's command-line library";
}

}  // namespace
}  // namespace vlt::rebar::testing
