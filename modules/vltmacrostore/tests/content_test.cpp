/*
 * Runs the filing description of the macro input against typed in-memory filers, with a plain
 * struct in place of the database object. The fixture fills the struct for one kind, writePart or
 * writePartDxf turns it into items or groups, and after a rewind the matching reader builds a
 * second struct from them. Results are compared member by member or through the list of filed
 * items, because some members are filled by the fixture but not filed. The kind goes first and
 * decides which input, if any, follows it.
 */
#include "vltmacrostore/macrocontent.h"
#include "vltmodulekit/filing.h"

#include "macrofixture.h"
#include "typedfiler.h"

#include <gtest/gtest.h>

using namespace VLT_Cadinp;
using namespace vlt::macrostore;
using namespace vlt::macrostore::testing;

namespace {

// The members of a macro dictionary object, without the database part.
struct Inputs {
  ciGeoInput m_geoInput;
  ciStairInput m_stairInput;
  ciShaftInput m_shaftInput;
  ciColumnInput m_columnInput;
  // The low 16 bits select the input that is filed: 0 geo, 1 stair, 2 shaft, 3 column. Other
  // values file no input.
  int m_iKind = 0;
};

}  // namespace

// The specialisation must be declared before the first writePart or readPart on Inputs needs it,
// and it can't stand inside an unnamed namespace. That is why the namespace is closed above and
// opened again below.
template <>
struct vlt::kit::PartDescription<Inputs> : vlt::macrostore::MacroInput<Inputs> {};

namespace {

std::vector<Item> filed(const Inputs& in) {
  TypedDwgFiler filer;
  EXPECT_EQ(vlt::kit::writePart(in, filer), Acad::eOk);
  return filer.items;
}

// The object to read into comes in by value, so a test can pass one that already holds data. The
// check of the final position shows that the reader took exactly as many items as the writer gave;
// a reader that stopped early could still return eOk.
Inputs dwgRoundTrip(const Inputs& in, Inputs out = {}) {
  TypedDwgFiler filer;
  vlt::kit::writePart(in, filer);
  filer.rewind();
  EXPECT_EQ(vlt::kit::readPart(out, filer), Acad::eOk);
  EXPECT_EQ(filer.pos, filer.items.size());
  return out;
}

Inputs dxfRoundTrip(const Inputs& in, std::vector<Group>* groups = nullptr) {
  TypedDxfFiler dxf;
  EXPECT_EQ(vlt::kit::writePartDxf(in, dxf), Acad::eOk);
  if (groups) *groups = dxf.groups;
  dxf.rewindFiler();
  Inputs out;
  EXPECT_EQ(vlt::kit::readPartDxf(out, dxf, kMacroFormatVersion, kMacroDxfRules), Acad::eOk);
  EXPECT_TRUE(dxf.atEndOfObject());
  return out;
}

}  // namespace

TEST(MacroContent, EveryKindRoundTripsInDwgAndDxf) {
  for (int kind : {0, 1, 2, 3}) {
    Inputs in;
    fillKind(in, kind);
    for (const Inputs& out : {dwgRoundTrip(in), dxfRoundTrip(in)}) {
      EXPECT_EQ(out.m_iKind, kind);
      // Comparing the members directly would fail, since unfiled ones don't come back. Filing both
      // objects again compares just what a record keeps.
      EXPECT_EQ(filed(out), filed(in)) << "kind " << kind;
    }
  }
}

TEST(MacroContent, StairKeepsItsInputAndLeavesTheListsEmpty) {
  Inputs in;
  fillKind1(in);
  Inputs out = dwgRoundTrip(in);
  EXPECT_EQ(out.m_stairInput.general.strVal2, CString(L"stair"));
  EXPECT_EQ(out.m_stairInput.general.iVal5, -7);
  EXPECT_TRUE(out.m_stairInput.bFlag1);
  EXPECT_EQ(out.m_stairInput.vecValues, in.m_stairInput.vecValues);
  EXPECT_EQ(out.m_stairInput.stairGeo.iVal1, 12);
  EXPECT_EQ(out.m_stairInput.stairConnec.dVal7, 7);
  EXPECT_EQ(out.m_stairInput.reinf6.strVal10, CString(L"reinf 600"));
  // The fixture set 111 here, so 0.0 means the value never went into the record.
  EXPECT_EQ(out.m_stairInput.reinf1.dVal11, 0.0) << "not filed for a stair";
  EXPECT_TRUE(out.m_geoInput.wabList.empty());
  EXPECT_TRUE(out.m_geoInput.wdiList.empty());
}

TEST(MacroContent, ListsAreFiledWithTheirCountsInFileOrder) {
  Inputs in;
  fillKind0(in);
  const std::vector<Item> items = filed(in);
  // kind, geo (3 doubles), then the counts 2 (WAB), 0 (WAUS), 3 (WDI), 1 (WHOE).
  ASSERT_GE(items.size(), 5u);
  EXPECT_EQ(items[0], u16(0));
  EXPECT_EQ(items[4], u32(2));
  // Item 0 is the kind, 1 to 3 are geo and 4 is the WAB count. Two WAB entries of five items fill
  // 5 to 14, which puts the WAUS count at 15, the WDI count at 16, the WHOE count at 26 and reinf1
  // at 32.
  const std::size_t wab = 5, wabItems = 5, wdiItems = 3, whoeItems = 5;
  EXPECT_EQ(items[wab + 2 * wabItems], u32(0));
  EXPECT_EQ(items[wab + 2 * wabItems + 1], u32(3));
  EXPECT_EQ(items[wab + 2 * wabItems + 2 + 3 * wdiItems], u32(1));
  // 13 is dVal3 of reinf(10), so the filed part of this reinf begins there and not at dVal1, which
  // is 11.
  EXPECT_EQ(items[wab + 2 * wabItems + 3 + 3 * wdiItems + whoeItems], dbl(13)) << "reinf1 starts";

  Inputs out = dwgRoundTrip(in);
  ASSERT_EQ(out.m_geoInput.wabList.size(), 2u);
  EXPECT_EQ(out.m_geoInput.wabList[1].iVal5, 10);
  EXPECT_TRUE(out.m_geoInput.wausList.empty());
  ASSERT_EQ(out.m_geoInput.wdiList.size(), 3u);
  EXPECT_EQ(out.m_geoInput.wdiList[0].iVal3, -3);
  ASSERT_EQ(out.m_geoInput.whoeList.size(), 1u);
  EXPECT_EQ(out.m_geoInput.hook.iVal1, 3);
  EXPECT_EQ(out.m_geoInput.reinf4.dVal1, 0.0) << "reinf4 is not filed";
}

TEST(MacroContent, ReadingIntoAFilledObjectReplacesWhatItHeld) {
  Inputs in;
  fillKind0(in);
  Inputs target;
  fillKind0(target);
  // The target's lists are longer than the record's. Appending would give seven WAB entries, and
  // overwriting in place without shrinking would leave five; only a real replacement gives two.
  target.m_geoInput.wabList.resize(5);
  target.m_geoInput.wausList.resize(2);
  Inputs out = dwgRoundTrip(in, target);
  EXPECT_EQ(out.m_geoInput.wabList.size(), 2u);
  EXPECT_TRUE(out.m_geoInput.wausList.empty());
  EXPECT_EQ(out.m_geoInput.wdiList.size(), 3u);
  EXPECT_EQ(filed(out), filed(in));
}

TEST(MacroContent, UnfiledMembersOfTheColumnStayInMemoryOnly) {
  Inputs in;
  fillKind3(in);
  Inputs out = dwgRoundTrip(in);
  EXPECT_FALSE(out.m_columnInput.bFlag2);
  // The fixture filled 9 8 7 6 5 4. Only the first value returns, and the list still has six
  // places.
  EXPECT_EQ(out.m_columnInput.vecValues, (std::vector<double>{9, 0, 0, 0, 0, 0}));
  EXPECT_EQ(out.m_columnInput.reinf1.dVal11, 61);
  EXPECT_EQ(out.m_columnInput.reinf1.dVal12, 62);
  // The fixture set 54 here; it isn't filed, so the read object shows -1.
  EXPECT_EQ(out.m_columnInput.reinf1.iVal4, -1);
  EXPECT_EQ(out.m_columnInput.columnGeo.iVal6, -6);
}

TEST(MacroContent, KindsWithoutInputFileTheKindOnly) {
  for (int kind : {7, -1}) {
    Inputs in;
    fillKind0(in);
    in.m_iKind = kind;
    const std::vector<Item> items = filed(in);
    ASSERT_EQ(items.size(), 1u);
    // For -1 the filed word is 65535. The reader returns that number as it is and doesn't restore
    // the sign.
    EXPECT_EQ(items[0], u16(kind & 0xFFFF));
    Inputs out = dwgRoundTrip(in);
    EXPECT_EQ(out.m_iKind, kind & 0xFFFF);
    EXPECT_TRUE(out.m_geoInput.wdiList.empty());
  }
  // A kind beyond 16 bits is filed as what it reads back as, with that input.
  Inputs wide;
  fillKind1(wide);
  // 65537 cut to 16 bits is 1. The writer has to choose the input by the cut value, or the record
  // would say kind 1 and carry no stair input.
  wide.m_iKind = 65536 + 1;
  Inputs out = dwgRoundTrip(wide);
  EXPECT_EQ(out.m_iKind, 1);
  EXPECT_EQ(out.m_stairInput.reinf6.strVal10, CString(L"reinf 600"));
}

TEST(MacroContent, ShortValueListsAreFiledAndReadAsSix) {
  Inputs in;
  fillKind2(in);
  in.m_shaftInput.vecValues = {4.5};
  Inputs target;
  // Emptied so that the reader can't rely on six places being there already.
  target.m_shaftInput.vecValues.clear();
  Inputs out = dwgRoundTrip(in, target);
  EXPECT_EQ(out.m_shaftInput.vecValues, (std::vector<double>{4.5, 0, 0, 0, 0, 0}));
}

TEST(MacroContent, MalformedRecordsFailWithoutHangOrHugeAllocation) {
  // A count far beyond the data: reading stops at the end of the data.
  TypedDwgFiler filer;
  // Kind 0, three geo values, a WAB count of 4294967295, then the five items of a single WAB
  // entry.
  filer.items = {u16(0), dbl(1), dbl(2), dbl(3), u32(0xFFFFFFFFu), u16(1), dbl(2), dbl(3), dbl(4), u16(5)};
  Inputs out;
  EXPECT_NE(vlt::kit::readPart(out, filer), Acad::eOk);
  EXPECT_EQ(out.m_geoInput.wabList.size(), 1u);

  // Every truncation of every kind fails cleanly.
  for (int kind : {0, 1, 2, 3}) {
    Inputs in;
    fillKind(in, kind);
    const std::vector<Item> items = filed(in);
    // The cuts run from an empty record to one that lacks just its last item. The full length is
    // left out because it reads without error.
    for (std::size_t cut = 0; cut < items.size(); ++cut) {
      TypedDwgFiler truncated;
      truncated.items.assign(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(cut));
      Inputs target;
      EXPECT_NE(vlt::kit::readPart(target, truncated), Acad::eOk) << kind << " cut " << cut;
    }
  }
}

TEST(MacroContent, DxfFormFilesOneGroupPerItem) {
  Inputs in;
  fillKind3(in);
  std::vector<Group> groups;
  dxfRoundTrip(in, &groups);
  ASSERT_GE(groups.size(), 4u);
  EXPECT_EQ(groups[0], (Group{70, 3LL}));
  EXPECT_EQ(groups[1], (Group{1, std::wstring(L"column")}));
  EXPECT_EQ(groups[2], (Group{70, -7LL}));
  EXPECT_EQ(groups[3], (Group{290, 1LL}));
  // 62 is dVal12 of reinf(50), the last item filed for a column.
  EXPECT_EQ(groups.back(), (Group{40, 62.0}));

  // A group of another code is pushed back and reported on the DXF filer.
  TypedDxfFiler dxf;
  dxf.groups = {{70, 1LL}, {90, 5LL}};
  Inputs out;
  EXPECT_EQ(vlt::kit::readPartDxf(out, dxf, kMacroFormatVersion, kMacroDxfRules), Acad::eInvalidDxfCode);
  EXPECT_EQ(dxf.filerStatus(), Acad::eInvalidDxfCode);
  EXPECT_STREQ(dxf.errorMessage(), L"Error: expected group code 1") << "the stair input starts with a text";
  EXPECT_TRUE(dxf.pushedBack);
  EXPECT_EQ(dxf.pos, 1u);
}
