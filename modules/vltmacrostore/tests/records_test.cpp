/*
 * Checks how the macro records are filed to a DWG stream and read back, using an in-memory filer
 * that keeps the type of each item. Most tests fill a record, pass it through roundTrip and
 * compare both the typed item sequence and the record that comes back. The sequence checks pin the
 * stored format: a change in the order or width of an item fails them even if writer and reader
 * still agree with each other. The remaining tests cover integer narrowing, a read that meets an
 * item of the wrong type, and the values a newly constructed record holds.
 */
#include "vltmacrostore/macrorecords.h"
#include "vltmodulekit/fields.h"

#include "typedfiler.h"

#include <gtest/gtest.h>

using namespace VLT_Cadinp;
using namespace vlt::macrostore;
using namespace vlt::macrostore::testing;

namespace {

// Writes the record, reads it into a newly constructed one and returns that, so a member that is
// not filed shows its default. The checks are EXPECT rather than ASSERT because a fatal assertion
// cannot be used in a function that returns a value; after a failure the helper still returns
// whatever was read.
template <class Record>
Record roundTrip(const Record& in, std::vector<Item>* written = nullptr) {
  TypedDwgFiler filer;
  EXPECT_EQ(vlt::kit::writePart(in, filer), Acad::eOk);
  if (written) *written = filer.items;
  filer.rewind();
  Record out;
  EXPECT_EQ(vlt::kit::readPart(out, filer), Acad::eOk);
  // Equal sequences alone would not show a reader that stops early; the position has to reach the
  // end of the list.
  EXPECT_EQ(filer.pos, filer.items.size()) << "every filed item is read";
  return out;
}

}  // namespace

TEST(MacroRecords, ReinforcementSetIsFiledInItsFileOrder) {
  // Each double gets the number of its member, so the expected list shows the filing order
  // directly. iVal4, dVal11 and dVal12 also get values that differ from their defaults; otherwise
  // the checks at the end could not tell an unfiled member from a filed one.
  ciReinf in;
  in.dVal1 = 1;
  in.dVal2 = 2;
  in.dVal3 = 3;
  in.dVal5 = 5;
  in.dVal6 = 6;
  in.dVal7 = 7;
  in.iVal4 = 4;
  in.bVal8 = true;
  in.bVal9 = false;
  in.strVal10 = L"A";
  in.dVal11 = 11;
  in.dVal12 = 12;
  std::vector<Item> written;
  ciReinf out = roundTrip(in, &written);
  EXPECT_EQ(written, (std::vector<Item>{dbl(3), dbl(7), dbl(1), dbl(5), dbl(2), dbl(6), bl(false),
                                        bl(true), str(L"A")}));
  EXPECT_EQ(out.dVal1, 1);
  EXPECT_EQ(out.dVal2, 2);
  EXPECT_EQ(out.dVal3, 3);
  EXPECT_EQ(out.dVal5, 5);
  EXPECT_EQ(out.dVal6, 6);
  EXPECT_EQ(out.dVal7, 7);
  EXPECT_TRUE(out.bVal8);
  EXPECT_FALSE(out.bVal9);
  EXPECT_EQ(out.strVal10, CString(L"A"));
  EXPECT_EQ(out.iVal4, -1) << "not filed: the default";
  EXPECT_EQ(out.dVal11, 0.0);
  EXPECT_EQ(out.dVal12, 0.0);
}

TEST(MacroRecords, WriteSequencesOfTheOtherRecords) {
  // -2 is filed as a signed 16-bit item and has to come back negative, and the non-ASCII letter
  // has to survive the wide text path.
  ciGeneral general;
  general.bVal1 = true;
  general.strVal2 = L"two";
  general.strVal3 = L"three";
  general.strVal4 = L"vier ä";
  general.iVal5 = -2;
  std::vector<Item> written;
  ciGeneral g = roundTrip(general, &written);
  EXPECT_EQ(written, (std::vector<Item>{str(L"two"), i16(-2), bl(true), str(L"three"), str(L"vier ä")}));
  EXPECT_EQ(g.iVal5, -2);
  EXPECT_EQ(g.strVal4, CString(L"vier ä"));
  EXPECT_TRUE(g.bVal1);

  ciHook hook{9, 2.5};
  EXPECT_EQ(roundTrip(hook, &written).iVal1, 9);
  EXPECT_EQ(written, (std::vector<Item>{dbl(2.5), u16(9)}));

  // The initialisers count up from 1, so the expected items read as member positions: 1, 5, 9, 3,
  // 2, 8, 4, 6, 7, 10.
  ciStairGeo stair{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  ciStairGeo s = roundTrip(stair, &written);
  EXPECT_EQ(written, (std::vector<Item>{u16(1), dbl(5), dbl(9), dbl(3), dbl(2), dbl(8), dbl(4), dbl(6),
                                        dbl(7), dbl(10)}));
  EXPECT_EQ(s.dVal2, 2);
  EXPECT_EQ(s.dVal9, 9);
  EXPECT_EQ(s.dVal10, 10);

  ciStairConnec connec{true, 2, 3, 4, 5, 6, 7};
  ciStairConnec c = roundTrip(connec, &written);
  EXPECT_EQ(written, (std::vector<Item>{u16(4), u16(5), dbl(2), dbl(3), dbl(6), dbl(7), bl(true)}));
  EXPECT_TRUE(c.bVal1);
  EXPECT_EQ(c.iVal5, 5);

  ciWAB wab{1, 2, 3, 4, 5};
  roundTrip(wab, &written);
  EXPECT_EQ(written, (std::vector<Item>{u16(1), dbl(2), dbl(3), dbl(4), u16(5)}));
  ciWDI wdi{1, 2, -3};
  EXPECT_EQ(roundTrip(wdi, &written).iVal3, -3);
  EXPECT_EQ(written, (std::vector<Item>{dbl(1), dbl(2), i16(-3)}));
  ciWHOE whoe{1, 2, 3, 4, true};
  EXPECT_TRUE(roundTrip(whoe, &written).bVal5);
  EXPECT_EQ(written, (std::vector<Item>{u16(1), dbl(2), dbl(3), dbl(4), bl(true)}));
  ciWAUS waus{1, 2, 3, 4, 5, 6, false, true};
  EXPECT_TRUE(roundTrip(waus, &written).bVal8);
  EXPECT_EQ(written, (std::vector<Item>{u16(1), dbl(2), dbl(3), dbl(4), dbl(5), dbl(6), bl(false), bl(true)}));
  // No item list is requested here, so only the last value and the complete reading of the items
  // are checked; the pump record below is treated the same way.
  ciGEO geo{1, 2, 3};
  EXPECT_EQ(roundTrip(geo).dVal3, 3);
  ciShaftGeo shaft{1, 2, 3, 4, 5, 6, true};
  roundTrip(shaft, &written);
  EXPECT_EQ(written, (std::vector<Item>{dbl(1), dbl(2), dbl(3), dbl(4), dbl(5), dbl(6), bl(true)}));
  ciShaftGeoPump pump{1, 2, 3, 4, 5, 6, 7, true};
  EXPECT_EQ(roundTrip(pump).dVal7, 7);
  ciColumnGeo column{1, 2, 3, 4, 5, 6, 7};
  roundTrip(column, &written);
  EXPECT_EQ(written, (std::vector<Item>{dbl(1), dbl(2), dbl(3), dbl(4), dbl(5), i16(6), i16(7)}));
}

// Filing keeps the low 16 bits, and the item's signedness decides how they are read: 70000 - 65536
// = 4464 unsigned, 40000 - 65536 = -25536 signed, and -1 becomes 65535 unsigned. The signed -2
// fits and is unchanged.
TEST(MacroRecords, IntegersOutsideTheirFilingTypeComeBackTruncated) {
  struct Case {
    const char* what;
    int in, out;
  } cases[] = {{"ciWAB iVal1 unsigned", 70000, 4464},
               {"ciColumnGeo iVal6 signed", 40000, -25536},
               {"ciGeneral iVal5 signed", -2, -2},
               {"ciHook iVal1 unsigned", -1, 65535}};
  ciWAB wab;
  wab.iVal1 = cases[0].in;
  EXPECT_EQ(roundTrip(wab).iVal1, cases[0].out) << cases[0].what;
  ciColumnGeo column;
  column.iVal6 = cases[1].in;
  EXPECT_EQ(roundTrip(column).iVal6, cases[1].out) << cases[1].what;
  ciGeneral general;
  general.iVal5 = cases[2].in;
  EXPECT_EQ(roundTrip(general).iVal5, cases[2].out) << cases[2].what;
  ciHook hook;
  hook.iVal1 = cases[3].in;
  EXPECT_EQ(roundTrip(hook).iVal1, cases[3].out) << cases[3].what;
}

TEST(MacroRecords, AFailingReadStillReadsTheRestAndGivesTheFilerStatus) {
  TypedDwgFiler filer;
  // The record reads dVal3 and then dVal7, so the text stands where the second double is expected.
  // The filer does not step over a mismatched item, so the double reads that follow meet the same
  // text and do not reach dbl(1).
  filer.items = {dbl(3), str(L"not a double"), dbl(1)};
  ciReinf rec;
  // A value other than zero shows that the failed read overwrote the member rather than leaving it
  // alone.
  rec.dVal7 = 99;
  EXPECT_EQ(vlt::kit::readPart(rec, filer), Acad::eInvalidInput);
  EXPECT_EQ(rec.dVal3, 3);
  EXPECT_EQ(rec.dVal7, 0.0) << "a failed read leaves the filer's zero";
}

TEST(MacroRecords, ConstructionGivesTheDefaults) {
  ciGeneral general;
  EXPECT_FALSE(general.bVal1);
  // This default and iVal4's -1 below are not zero, so zero-filling a record would not give the
  // same state.
  EXPECT_EQ(general.iVal5, 1);
  EXPECT_TRUE(general.strVal2.IsEmpty());
  ciReinf reinf;
  EXPECT_EQ(reinf.iVal4, -1);
  EXPECT_EQ(reinf.dVal12, 0.0);
  ciGeoInput geo;
  EXPECT_EQ(geo.vecValues, std::vector<double>(6, 0.0));
  EXPECT_EQ(geo.nVersion, 0);
  EXPECT_EQ(geo.hook.iVal1, 0);
  ciStairInput stair;
  EXPECT_FALSE(stair.stairConnec.bVal1);
  EXPECT_EQ(stair.stairGeo.dVal10, 0.0);
}
