// The binary and DXF records of the region polylines: current records of
// all three classes, the old fixed-size texts, newer and malformed records.
#include "region_fixture.h"

#include "core/textcodec.h"

#include <functional>
#include <string>
#include <vector>

namespace region_records_test {

namespace {

using vlt::base::test::RegionTest;
using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Pushes region objects through the in-memory binary and DXF filers and checks what the reader
// makes of the records. RegionRecords runs its tests on the pairings of class and format, with
// roundTrip writing one object and reading the record into a second of the same class.
// RegionOldTexts reads binary records that oldRecord composes field by field. The last three tests
// start from a normal record and damage it, by a higher version number, a dropped DXF group or a
// cut, and look at the status the reader returns.
enum class Kind { kRegion, kScale, kArea };
enum class Format { kDwg, kDxf };

// The object comes back through the base pointer, so the virtual filing calls reach the derived
// class. The default branch serves kRegion and gives a result on every path.
std::unique_ptr<VLT_CRegion> make(Kind kind) {
  switch (kind) {
    case Kind::kScale: return std::make_unique<VLT_CSecondaryScale>();
    case Kind::kArea: return std::make_unique<VLT_CMultiplArea>();
    default: return std::make_unique<VLT_CRegion>();
  }
}

// Files `from` and reads the record into `to`.
Acad::ErrorStatus roundTrip(const VLT_CRegion& from, VLT_CRegion& to, Format format) {
  // The binary reader needs the writer's references as well as its bytes. A failed write is only
  // recorded by EXPECT; the read still runs, and its status is what the caller gets.
  if (format == Format::kDwg) {
    BinaryDwgFiler out;
    EXPECT_EQ(from.dwgOutFields(&out), Acad::eOk);
    BinaryDwgFiler in(out.data(), out.references());
    return to.dwgInFields(&in);
  }
  MemoryDxfFiler out;
  EXPECT_EQ(from.dxfOutFields(&out), Acad::eOk);
  MemoryDxfFiler in;
  in.setItems(out.items());
  return to.dxfInFields(&in);
}

class RegionRecords : public RegionTest, public ::testing::WithParamInterface<std::tuple<Kind, Format>> {};

TEST_P(RegionRecords, KeepEveryFieldAndTheOutline) {
  const auto [kind, format] = GetParam();
  auto from = make(kind);
  from->setRect(AcGePoint2d(1, 2), AcGePoint2d(11, 7), 0);
  // Longer than the 127 characters older writers cut labels to.
  const std::wstring longText = L"Detail " + std::wstring(300, L'\u00df') + L" end";
  // The text has 7 + 300 + 4 = 311 characters, and the repeated one lies outside ASCII, so length
  // and encoding are tested together.
  from->setText(CString(longText.c_str()));
  from->setTextWidth(0.6);
  from->setTextHeight(0.5);
  from->setTextPt(AcGePoint3d(8, 6, 0));
  // cast gives null for an object of another class, so each of these two lines acts only on its
  // own kind.
  if (auto* s = VLT_CSecondaryScale::cast(from.get())) s->setScaleFactor(25.0);
  if (auto* m = VLT_CMultiplArea::cast(from.get())) m->setMultiplier(7);

  auto to = make(kind);
  // A reader that skipped the text would leave this value behind and fail the comparison below.
  to->setText(CString(L"stale"));
  ASSERT_EQ(roundTrip(*from, *to, format), Acad::eOk);
  EXPECT_EQ(to->isA(), from->isA());
  EXPECT_EQ(to->isRectangle(), 1);
  EXPECT_EQ(std::wstring(to->getText().GetString()), longText);
  EXPECT_TRUE(to->getTextPt().isEqualTo(AcGePoint3d(8, 6, 0)));
  EXPECT_DOUBLE_EQ(to->getTextHeight(), 0.5);
  EXPECT_DOUBLE_EQ(to->getTextWidth(), 0.6);
  // The offset is derived from the outline read: the label stays put.
  EXPECT_TRUE(to->calcTextPt2().isEqualTo(AcGePoint3d(8, 6, 0)));
  EXPECT_TRUE(to->textOffset().isEqualTo(AcGeVector3d(3, 1, 0)));
  ASSERT_EQ(to->numVerts(), 4u);
  EXPECT_TRUE(to->isClosed());
  AcGePoint2d corner;
  // Vertex 2 lies diagonally opposite (1, 2), so both coordinates of the second point must have
  // survived.
  to->getPointAt(2, corner);
  EXPECT_TRUE(corner.isEqualTo(AcGePoint2d(11, 7)));
  if (auto* s = VLT_CSecondaryScale::cast(to.get())) {
    EXPECT_DOUBLE_EQ(s->getScaleFactor(), 25.0);
  }
  if (auto* m = VLT_CMultiplArea::cast(to.get())) {
    EXPECT_EQ(m->getMultiplier(), 7);
  }
}

TEST_P(RegionRecords, ANewObjectReadsBackAsNew) {
  const auto [kind, format] = GetParam();
  auto from = make(kind);
  auto to = make(kind);
  // The target is moved away from its defaults first; the record of a new object has to put the
  // flag back to 0 and the point back to the origin.
  to->setRectFlag(1);
  to->setTextPt(AcGePoint3d(5, 5, 5));
  ASSERT_EQ(roundTrip(*from, *to, format), Acad::eOk);
  EXPECT_EQ(to->isRectangle(), 0);
  // The default label is the same for all three classes, the multiplied area included: a number
  // with two decimals, padded to six characters.
  EXPECT_STREQ(to->getText().GetString(), L"  0.00");
  EXPECT_TRUE(to->getTextPt().isEqualTo(AcGePoint3d::kOrigin));
  EXPECT_EQ(to->getTextHeight(), 0.0);
  EXPECT_DOUBLE_EQ(to->getTextWidth(), 0.8);
}

TEST_P(RegionRecords, ALabelWithoutOutlineKeepsItsPoint) {
  const auto [kind, format] = GetParam();
  // Without setRect there are no vertices to place the label by. The stored point and the computed
  // one must then agree, here at (3, 4, 0).
  auto from = make(kind);
  from->setTextPt(AcGePoint3d(3, 4, 0));
  auto to = make(kind);
  ASSERT_EQ(roundTrip(*from, *to, format), Acad::eOk);
  EXPECT_TRUE(to->getTextPt().isEqualTo(AcGePoint3d(3, 4, 0)));
  EXPECT_TRUE(to->calcTextPt2().isEqualTo(AcGePoint3d(3, 4, 0)));
}

// Three classes times two formats make six pairs, and each TEST_P of RegionRecords runs once per
// pair.
INSTANTIATE_TEST_SUITE_P(Classes, RegionRecords,
                         ::testing::Combine(::testing::Values(Kind::kRegion, Kind::kScale, Kind::kArea),
                                            ::testing::Values(Format::kDwg, Format::kDxf)));

// A record of the region of `version` with its text as a raw block.
std::unique_ptr<BinaryDwgFiler> oldRecord(Adesk::UInt16 version, const std::string& block, AcDb::AcDbDwgVersion dwgVersion) {
  BinaryDwgFiler out;
  VLT_CRegion shape;
  shape.setRect(AcGePoint2d(0, 0), AcGePoint2d(4, 3), 0);
  // The qualified call writes the polyline part alone; a virtual call would add the current region
  // part, which is replaced here by hand-written fields.
  shape.AcDbPolyline::dwgOutFields(&out);
  // The order of these writes is the record's layout: version, a 16-bit integer, the text block,
  // the text point, the text height, the text width. The test checks the last three to see that
  // the reader kept in step.
  out.writeUInt16(version);
  out.writeInt16(1);
  std::string bytes = block;
  // The block has a fixed size, so a short text is filled up with zeros, which also terminate it.
  // A longer one would be cut here.
  bytes.resize(VLT_CRegion::kOldTextBytes, '\0');
  out.writeBytes(bytes.data(), bytes.size());
  out.writePoint3d(AcGePoint3d(1, 2, 0));
  out.writeDouble(0.25);
  out.writeDouble(0.7);
  auto in = std::make_unique<BinaryDwgFiler>(out.data(), out.references());
  // The drawing version is set on the reader and decides how the block is decoded: records of
  // version 1 hold 8-bit text under kDHL_1015 and UTF-16 under kDHL_CURRENT.
  in->setDwgVersion(dwgVersion, AcDb::kMRelease0);
  return in;
}

struct OldText {
  const char* what;
  Adesk::UInt16 version;
  AcDb::AcDbDwgVersion dwgVersion;
  // Raw bytes as they stand in the record, before padding; text holds the string expected after
  // decoding.
  std::string block;
  std::wstring text;
};

class RegionOldTexts : public RegionTest, public ::testing::WithParamInterface<OldText> {};

TEST_P(RegionOldTexts, AreReadFromTheirBlockAndBounded) {
  const OldText& c = GetParam();
  std::unique_ptr<BinaryDwgFiler> in = oldRecord(c.version, c.block, c.dwgVersion);
  VLT_CRegion region;
  ASSERT_EQ(region.dwgInFields(in.get()), Acad::eOk) << c.what;
  EXPECT_EQ(std::wstring(region.getText().GetString()), c.text) << c.what;
  // The fields after the block are where they belong.
  EXPECT_TRUE(region.getTextPt().isEqualTo(AcGePoint3d(1, 2, 0))) << c.what;
  EXPECT_DOUBLE_EQ(region.getTextHeight(), 0.25) << c.what;
  EXPECT_DOUBLE_EQ(region.getTextWidth(), 0.7) << c.what;
  // Nothing may be left over: a reader that took too few bytes for the block would stop short of
  // the end.
  EXPECT_TRUE(in->atEnd()) << c.what;
}

// The two cases without terminator hold 128 bytes each, as 128 single-byte characters or as 64
// UTF-16 units of two bytes. Their expected texts end at the block's edge, so the reader has to
// stop by size and not by looking for a zero.
INSTANTIATE_TEST_SUITE_P(
    Records, RegionOldTexts,
    ::testing::Values(
        OldText{"8-bit text of an old drawing", 1, AcDb::kDHL_1015, std::string("Bereich \xc4 1:20"),
                L"Bereich \u00c4 1:20"},
        OldText{"wide text of a later drawing", 1, AcDb::kDHL_CURRENT, vlt::host::wideToUtf16LeBytes(L"Ma\u00df 1:50"),
                L"Ma\u00df 1:50"},
        OldText{"version 0 as version 1", 0, AcDb::kDHL_1021, vlt::host::wideToUtf16LeBytes(L"S=1:5"), L"S=1:5"},
        OldText{"8-bit block without terminator", 1, AcDb::kDHL_1015, std::string(128, 'a'),
                std::wstring(128, L'a')},
        OldText{"wide block without terminator", 1, AcDb::kDHL_CURRENT,
                vlt::host::wideToUtf16LeBytes(std::wstring(64, L'z')), std::wstring(64, L'z')}));

TEST_F(RegionTest, NewerRecordsAreNotRead) {
  BinaryDwgFiler out;
  VLT_CRegion shape;
  shape.AcDbPolyline::dwgOutFields(&out);
  // The record ends right after version 3, so the reader must decide on the version before it asks
  // for any further field. eMakeMeProxy tells the host to keep the object as a proxy.
  out.writeUInt16(3);
  BinaryDwgFiler in(out.data(), out.references());
  VLT_CRegion region;
  EXPECT_EQ(region.dwgInFields(&in), Acad::eMakeMeProxy);

  // The same in DXF, for the region and for the part of a derived class.
  struct Case {
    std::function<std::unique_ptr<VLT_CRegion>()> make;
    const wchar_t* subclass;
  } cases[] = {{[] { return std::make_unique<VLT_CRegion>(); }, L"VLT_CRegion"},
               {[] { return std::make_unique<VLT_CSecondaryScale>(); }, L"VLT_CSecondaryScale"},
               {[] { return std::make_unique<VLT_CMultiplArea>(); }, L"VLT_CMultiplArea"}};
  for (const Case& c : cases) {
    std::unique_ptr<VLT_CRegion> source = c.make();
    std::vector<DxfItem> items = dxfOf(*source);
    // The bound i + 1 < size keeps items[i + 1] valid and also covers an empty list.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
      // Only the 70 directly behind the named subclass marker is raised. Other parts have a 70 of
      // their own, and for a derived class the region part must stay at its readable version so
      // that the derived part does the refusing.
      if (items[i].code == 100 && items[i].text == c.subclass && items[i + 1].code == 70) {
        items[i + 1].integer = 3;
      }
    }
    MemoryDxfFiler dxf;
    dxf.setItems(items);
    std::unique_ptr<VLT_CRegion> target = c.make();
    EXPECT_EQ(target->dxfInFields(&dxf), Acad::eMakeMeProxy) << c.subclass;
  }
}

TEST_F(RegionTest, DxfGroupsOutOfPlaceAreReportedWithTheCodeExpected) {
  struct Case {
    int dropped;
    const wchar_t* message;
  } cases[] = {{70, L"nError: expected object version group code 70"},
               {71, L"nError: expected group code 71"},
               {1, L"nError: expected group code 1"},
               {42, L"nError: expected group code 42"}};
  for (const Case& c : cases) {
    VLT_CRegion source;
    source.setText(CString(L"new"));
    std::vector<DxfItem> items = dxfOf(source);
    bool inRegion = false;
    for (auto it = items.begin(); it != items.end(); ++it) {
      // Each marker 100 switches the flag anew, because the polyline part also uses codes such as
      // 70 and 42 and must stay whole.
      if (it->code == 100) inRegion = it->text == L"VLT_CRegion";
      if (inRegion && it->code == c.dropped) {
        // erase invalidates the iterator, so the loop has to end here; one group is dropped per
        // case.
        items.erase(it);
        break;
      }
    }
    MemoryDxfFiler dxf;
    dxf.setItems(items);
    VLT_CRegion target;
    target.setText(CString(L"kept"));
    EXPECT_EQ(target.dxfInFields(&dxf), Acad::eInvalidDxfCode) << c.dropped;
    EXPECT_STREQ(dxf.errorMessage(), c.message);
    // The text, group 1, is read before group 42. When 70, 71 or 1 is missing the old text is
    // still there, but with 42 missing the new one may already have been taken.
    if (c.dropped != 42) {
      EXPECT_STREQ(target.getText().GetString(), L"kept") << c.dropped;
    }
  }
}

TEST_F(RegionTest, CutRecordsFailWithoutHarm) {
  VLT_CSecondaryScale source(AcGePoint2d(0, 0), AcGePoint2d(2, 2), 50.0, 0);
  BinaryDwgFiler full = dwgOf(source);
  const std::vector<std::uint8_t>& bytes = full.data();
  // Cutting 4 bytes, 20 bytes or half of the record lets the data run out at different depths.
  // Each length must give an error, though the test does not fix which one.
  for (std::size_t keep : {bytes.size() - 4, bytes.size() - 20, bytes.size() / 2}) {
    BinaryDwgFiler cut(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(keep)),
                       full.references());
    VLT_CSecondaryScale target;
    EXPECT_NE(target.dwgInFields(&cut), Acad::eOk) << keep;
  }
}

}  // namespace

}  // namespace region_records_test
