// The stages of construction of a drawing and their part of the
// parameters' records.
#include "barmarkfixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "recorditems.h"

namespace vlt::rebar::testing {
namespace {

using Stages = BarMarkTest;

// Takes a list of construction stages through adding, deleting and renaming, then through its DWG
// and DXF records. In memory a stage keeps its number for life and deletions leave gaps, whereas a
// record holds names and multipliers in order, so reading closes the gaps. The current stage is a
// number in memory but a name in the record, which lets it follow its stage to the new number.
TEST_F(Stages, NumbersNamesMultipliersAndTheCurrentStage) {
  VLT_CSoCList list;
  EXPECT_EQ(list.add(L"A", 1), 0);
  EXPECT_EQ(list.add(L"B", 1), 1);
  EXPECT_EQ(list.add(L"C", 1), 2);
  EXPECT_TRUE(list.deleteSoC(1));
  EXPECT_FALSE(list.deleteSoC(1));
  EXPECT_EQ(list.add(L"D", 1), 3) << "not below the number of stages";
  EXPECT_TRUE(list.setCurrentSoC(2));
  EXPECT_TRUE(list.deleteSoC(2));
  EXPECT_EQ(list.getCurrentSoCId(), 2) << "the current number stays";
  EXPECT_EQ(list.getCurrentSoCName(), CString());
  EXPECT_EQ(list.getMultiplier(2), 1);
  EXPECT_EQ(list.getName(2), CString());
  EXPECT_TRUE(list.setNewName(0, L"  D "));
  EXPECT_EQ(list.getId(L"D"), 3) << "of two stages of one name the greater number";
  EXPECT_FALSE(list.setNewName(0, L"a;b"));
  EXPECT_FALSE(list.setNewName(9, L"X"));
  EXPECT_TRUE(list.doesNameExist(L"D"));
  EXPECT_FALSE(list.isValidName(L""));
  EXPECT_FALSE(list.isValidName(L"50\u00b0"));
  EXPECT_TRUE(list.isValidName(L" padded "));
  EXPECT_FALSE(list.setNewMultiplier(0, -1));
  EXPECT_TRUE(list.setNewMultiplier(0, 0));
  EXPECT_EQ(list.getMultiplier(0), 0);
  EXPECT_EQ(list.getList().size(), 2u);
  EXPECT_EQ(list.getCompleteList().size(), 2u);
  EXPECT_EQ(VLT_CSoCList::defaultStageOfConstruction(), CString(L"---"));
  EXPECT_EQ(VLT_CSoCList::damagedStageOfConstruction(), CString(L"Bauteil_damaged"));
}

TEST_F(Stages, RecordsRenumberStagesAndKeepAMultiplierOfZero) {
  VLT_CSoCList list;
  // After B is deleted, A has number 0 and C number 2, with C as the current stage. The gap at 1
  // is what the reading has to close.
  list.add(L"A", 2);
  list.add(L"B", 1);
  list.add(L"C", 3);
  list.deleteSoC(1);
  list.setNewMultiplier(0, 0);
  list.setCurrentSoC(2);
  for (bool dxf : {false, true}) {
    VLT_CSoCList back;
    if (dxf) {
      vlt::host::MemoryDxfFiler filer;
      ASSERT_EQ(list.dxfOutFields(&filer), Acad::eOk);
      filer.rewindFiler();
      ASSERT_EQ(back.dxfInFields(&filer, 1200), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler filer;
      ASSERT_EQ(list.dwgOutFields(&filer), Acad::eOk);
      filer.rewind();
      ASSERT_EQ(back.dwgInFields(&filer, 1200), Acad::eOk);
    }
    EXPECT_EQ(back.getName(0), CString(L"A")) << dxf;
    EXPECT_EQ(back.getName(1), CString(L"C")) << "numbered anew in stored order";
    EXPECT_EQ(back.getMultiplier(0), 0) << "a multiplier of 0 stays 0";
    // C was number 2 and is now number 1; the current stage was found again by its name.
    EXPECT_EQ(back.getCurrentSoCId(), 1);
    // The next number follows directly on 0 and 1, so no trace of the old gap is left.
    EXPECT_EQ(back.add(L"E", 1), 2);
  }
  // A repeated name in a record: its multiplier replaces the first one.
  vlt::host::BinaryDwgFiler filer;
  // The layout is the number of stages, a name and multiplier for each, then the name of the
  // current stage. Two entries called A become one stage with multiplier 5.
  RecordItems().int32(2).text(L"A").int32(1).text(L"A").int32(5).text(L"gone").toDwg(&filer);
  filer.rewind();
  VLT_CSoCList back;
  ASSERT_EQ(back.dwgInFields(&filer, 1200), Acad::eOk);
  EXPECT_EQ(back.size(), 1u);
  EXPECT_EQ(back.getMultiplier(0), 5);
  // -1 stands for no current stage; the reading itself still succeeds.
  EXPECT_EQ(back.getCurrentSoCId(), -1) << "a current name the list lacks";
}

}  // namespace
}  // namespace vlt::rebar::testing
