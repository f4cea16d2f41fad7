// The load-case and design parameters: every stored version, the title's
// width, the codes of older records, newer records refused, DXF by
// position and through every filing path.
#include "loads_fixture.h"

#include "vlt_assert/recorder.h"

#include <cstring>
#include <string>

namespace vlt::loads::test::params_test {
namespace {

using vlt::kit::testing::ObjectCase;

// The status with which a load-case record of an unknown version is refused.
constexpr Acad::ErrorStatus k301 = Acad::eMakeMeProxy;

class ParamsTest : public LoadsTest {};

// The values differ from the defaults where the tests depend on it. The 70000 in iCode does not
// fit in 16 bits, so a reader that fills it from sCode or cuts it to 16 bits is noticed.
LF filledCase() {
  LF lc;
  lc.iNb = 12;
  VLT_CLcPar::setTitle(lc, L"Dead load");
  lc.sCode = -3;
  lc.dPsi0 = 0.7;
  lc.dPsi1 = 0.5;
  lc.dPsi2 = 0.3;
  lc.dXFac = 1;
  lc.dYFac = -1;
  lc.dZFac = 0.5;
  lc.dFavourFac = 1.0;
  lc.dUnfavourFac = 1.35;
  lc.bFlag = 1;
  lc.dCoeff = 2.5;
  lc.dPsi12 = 0.6;
  lc.iCode = 70000;
  lc.iCode2 = -5;
  return lc;
}

LF dataOf(const VLT_CLcPar& object) {
  LF out;
  object.getData(out);
  return out;
}

// A load-case record of `version` after the host object's part.
std::unique_ptr<BinaryDwgFiler> caseRecord(const VLT_CLcPar& object, int version, const LC& c,
                                           const std::wstring& title) {
  // The title is passed on its own and not taken from the data, so a test can store one longer
  // than the field holds.
  auto f = std::make_unique<BinaryDwgFiler>();
  object.AcDbObject::dwgOutFields(f.get());
  f->writeInt32(version);
  f->writeInt32(c.iNb);
  f->writeString(title.c_str());
  f->writeInt16(c.sCode);
  // The reader goes by position, so this order is the stored format. Later versions only add
  // fields after the flag and before the end marker.
  for (double v : {c.dPsi0, c.dPsi1, c.dPsi2, c.dXFac, c.dYFac, c.dZFac, c.dFavourFac, c.dUnfavourFac}) {
    f->writeDouble(v);
  }
  f->writeBoolean(c.bFlag);
  if (version >= 2) f->writeDouble(c.dCoeff);
  if (version >= 3) f->writeDouble(c.dPsi12);
  if (version >= 4) {
    f->writeInt32(c.iCode);
    f->writeInt32(c.iCode2);
  }
  f->writeInt32(VLT_CLcPar::kEndMarker);
  f->rewind();
  return f;
}

TEST_F(ParamsTest, LoadCasesReadEveryVersion) {
  const LF stored = filledCase();
  for (int version = 1; version <= 4; ++version) {
    SCOPED_TRACE(version);
    LF before;
    // These two differ from the stored 2.5 and 0.6, so it shows whether a value came from the
    // record or was already in the object.
    before.dCoeff = 9;
    before.dPsi12 = 8;
    VLT_CLcPar object(before);
    ASSERT_EQ(object.dwgInFields(caseRecord(object, version, stored, L"Dead load").get()), Acad::eOk);
    const LF got = dataOf(object);
    EXPECT_EQ(got.iNb, 12);
    EXPECT_STREQ(got.wszTitle, L"Dead load");
    EXPECT_EQ(got.dUnfavourFac, 1.35);
    EXPECT_EQ(got.bFlag, 1);
    // A field the version lacks keeps the object's value: version 1 leaves 9 and 8, version 2
    // reads 2.5 and leaves 8.
    EXPECT_EQ(got.dCoeff, version >= 2 ? 2.5 : 9);
    EXPECT_EQ(got.dPsi12, version >= 3 ? 0.6 : 8);
    // The codes do not follow that rule. Before version 4 iCode is taken from the 16-bit code,
    // here -3, and iCode2 becomes 0.
    EXPECT_EQ(got.iCode, version >= 4 ? 70000 : -3);
    EXPECT_EQ(got.iCode2, version >= 4 ? -5 : 0);
  }
  VLT_CLcPar newer(filledCase());
  EXPECT_EQ(newer.dwgInFields(caseRecord(newer, 5, LC(), L"x").get()), k301);
  // The record holds a default case, so the 12 shows that the refusal came before the object was
  // changed.
  EXPECT_EQ(dataOf(newer).iNb, 12);
}

TEST_F(ParamsTest, TitlesKeepAtMostThirtyTwoCharacters) {
  // 32 characters are kept whole, but a longer title is cut to 31 and not to 32: forty letters
  // come back as 31.
  const std::wstring t32(32, L'a'), t40(40, L'b');
  VLT_CLcPar a;
  ASSERT_EQ(a.dwgInFields(caseRecord(a, 4, LC(), t32).get()), Acad::eOk);
  EXPECT_EQ(std::wstring(dataOf(a).wszTitle), t32);
  VLT_CLcPar b;
  ASSERT_EQ(b.dwgInFields(caseRecord(b, 4, LC(), t40).get()), Acad::eOk);
  EXPECT_EQ(std::wstring(dataOf(b).wszTitle), std::wstring(31, L'b'));
  // A title filling the field without terminator: the writers take its 38
  // characters and no more.
  LF full;
  // Every element is filled, so no terminator is left and a writer that searches for one would
  // read past the field.
  std::fill(std::begin(full.wszTitle), std::end(full.wszTitle), L'c');
  VLT_CLcPar unterminated;
  unterminated.setData(full);
  std::vector<DxfItem> items = dxfItemsOf(unterminated);
  // The title is the third item after the marker, behind the version and the number.
  EXPECT_EQ(items[markerAt(items, L"VLT_CLCPAr") + 3].text, std::wstring(38, L'c'));
  VLT_CLcPar read;
  ASSERT_EQ(read.dxfInFields(dxfReading(items).get()), Acad::eOk);
  // The 38 characters written are more than 32, so the reader cuts them to 31.
  EXPECT_EQ(std::wstring(dataOf(read).wszTitle), std::wstring(31, L'c'));
}

TEST_F(ParamsTest, LoadCaseDxfByPosition) {
  VLT_CLcPar written(filledCase());
  const std::vector<DxfItem> good = dxfItemsOf(written);
  const std::size_t marker = markerAt(good, L"VLT_CLCPAr");
  VLT_CLcPar read;
  ASSERT_EQ(read.dxfInFields(dxfReading(good).get()), Acad::eOk);
  EXPECT_EQ(dataOf(read).iCode, 70000);
  EXPECT_EQ(dataOf(read).sCode, -3);

  // One version below the accepted range and one above it; both are refused with the same status.
  for (Adesk::Int32 version : {-1, 5}) {
    std::vector<DxfItem> items = good;
    items[marker + 1] = DxfItem::makeInteger(90, version);
    EXPECT_EQ(VLT_CLcPar().dxfInFields(dxfReading(items).get()), k301) << version;
  }
  // A version 1 record derives its codes from the 16-bit code.
  std::vector<DxfItem> v1(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(marker + 14));
  v1[marker + 1] = DxfItem::makeInteger(90, 1);
  v1.push_back(good.back());
  VLT_CLcPar old;
  ASSERT_EQ(old.dxfInFields(dxfReading(v1).get()), Acad::eOk);
  EXPECT_EQ(dataOf(old).iCode, -3);
  EXPECT_EQ(dataOf(old).iCode2, 0);

  // A text where a number belongs ends the record there.
  std::vector<DxfItem> bad = good;
  // The group code stays 90 and only the kind of value is wrong, so the reader must check the type
  // as well as the code.
  bad[marker + 2] = DxfItem::makeText(90, L"12");
  VLT_CLcPar kept(filledCase());
  LF other = filledCase();
  other.iNb = 77;
  kept.setData(other);
  EXPECT_NE(kept.dxfInFields(dxfReading(bad).get()), Acad::eOk);
  // The failed read must leave the object as it was; the record's own number is 12, so 77 shows
  // that nothing was taken over.
  EXPECT_EQ(dataOf(kept).iNb, 77);

  // The list is cut just before the marker. Without its record a load case fails to read, whereas
  // design parameters accept that and reset.
  std::vector<DxfItem> none(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(marker));
  EXPECT_EQ(VLT_CLcPar().dxfInFields(dxfReading(none).get()), Acad::eBadDxfSequence);
}

TEST_F(ParamsTest, LoadCaseChecks) {
  LF lc = filledCase();
  // The factor must lie within -10000 and 10000. The check reports -20000 once and does not
  // correct it.
  lc.dXFac = -20000;
  VLT_CLcPar object(lc);
  vlt::smartassert::testing::AssertRecorder asserts;
  object.check();
  EXPECT_EQ(asserts.count(), 1u);
  EXPECT_EQ(asserts.count("m_lcPar.dXFac >= -10000. && m_lcPar.dXFac <= 10000."), 1u);
  EXPECT_EQ(dataOf(object).dXFac, -20000);
}

TEST_F(ParamsTest, LoadCasesGoThroughEveryFilingPath) {
  ObjectCase<VLT_CLcPar> c;
  c.make = [] { return new VLT_CLcPar(filledCase()); };
  c.expectEqual = [](const VLT_CLcPar& want, const VLT_CLcPar& got) {
    const LF w = dataOf(want), g = dataOf(got);
    EXPECT_EQ(g.iNb, w.iNb);
    EXPECT_STREQ(g.wszTitle, w.wszTitle);
    EXPECT_EQ(g.sCode, w.sCode);
    // Pointers to the members of LC work on LF objects too. The comparison is exact, so each
    // filing path must keep every bit of a double.
    for (double LC::* f : {&LC::dCoeff, &LC::dPsi0, &LC::dPsi1, &LC::dPsi2, &LC::dXFac, &LC::dYFac, &LC::dZFac,
                           &LC::dFavourFac, &LC::dUnfavourFac, &LC::dPsi12}) {
      EXPECT_EQ(g.*f, w.*f);
    }
    EXPECT_EQ(g.bFlag, w.bFlag);
    EXPECT_EQ(g.iCode, w.iCode);
    EXPECT_EQ(g.iCode2, w.iCode2);
  };
  // The changed object must differ from the one that make returns, or a restored state could not
  // be told from the changed one; the number goes from 12 to 99.
  c.change = [](VLT_CLcPar& object) {
    LF lc = filledCase();
    lc.iNb = 99;
    object.setData(lc);
  };
  // The DXF class keeps its lower-case last letter.
  c.ezdxfChecks = "assert [o.dxftype() for o in doc.objects].count('VLT_CLCPAr') == 1, 'class name'";
  vlt::kit::testing::expectRoundTrips(c);
}

VLT_DESIGN_PAR filledDesign() {
  VLT_DESIGN_PAR d;
  d.bOption1 = 1;
  d.bOption3 = 1;
  // Gives 0.5 to 25.5, each value different, so a swapped or skipped field shows. The second
  // switch is left at its default.
  for (int i = 0; i < 26; ++i) d.*VLT_CObjDesignPar::kValues[i] = i + 0.5;
  return d;
}

VLT_DESIGN_PAR designOf(const VLT_CObjDesignPar& object) {
  VLT_DESIGN_PAR d;
  object.getDesignPar(d);
  return d;
}

// Three switches and the first ten values are in every version; later ones hold more values, and
// from version 3 a chunk ends the record.
std::unique_ptr<BinaryDwgFiler> designRecord(const VLT_CObjDesignPar& object, Adesk::Int16 version, int values,
                                             bool chunk) {
  auto f = std::make_unique<BinaryDwgFiler>();
  object.AcDbObject::dwgOutFields(f.get());
  f->writeInt16(version);
  f->writeInt16(42);
  for (int i = 0; i < 3; ++i) f->writeBoolean(1);
  for (int i = 0; i < values; ++i) f->writeDouble(100 + i);
  if (chunk) {
    const char bytes[2] = {7, 7};
    f->writeBChunk(ads_binary{2, const_cast<char*>(bytes)});
  }
  f->rewind();
  return f;
}

TEST_F(ParamsTest, DesignParametersReadEveryVersion) {
  struct Case {
    Adesk::Int16 version;
    int values;
    bool chunk;
  };
  // Version -1 carries the same ten values as version 1 and must be read the same way.
  for (const Case& c : {Case{1, 10, false}, Case{2, 14, false}, Case{3, 14, true}, Case{4, 26, true},
                        Case{-1, 10, false}}) {
    SCOPED_TRACE(c.version);
    VLT_CObjDesignPar object(1, filledDesign());
    ASSERT_EQ(object.dwgInFields(designRecord(object, c.version, c.values, c.chunk).get()), Acad::eOk);
    const VLT_DESIGN_PAR got = designOf(object);
    EXPECT_EQ(object.getGnr(), 42);
    EXPECT_EQ(got.bOption2, 1);
    for (int i = 0; i < 26; ++i) {
      // Values beyond the record stay as they were: version 2 fills indices 0 to 13 with 100 to
      // 113, and index 14 keeps 14.5.
      EXPECT_EQ(got.*VLT_CObjDesignPar::kValues[i], i < c.values ? 100 + i : i + 0.5) << i;
    }
  }
  // A newer version is refused with eDwgReadFailed, not with the status load cases use, and the
  // number stays 1.
  VLT_CObjDesignPar newer(1, filledDesign());
  EXPECT_EQ(newer.dwgInFields(designRecord(newer, 5, 26, true).get()), Acad::eDwgReadFailed);
  EXPECT_EQ(newer.getGnr(), 1);
}

TEST_F(ParamsTest, DesignParametersWriteTheirRecord) {
  // The number is kept in 16 bits, so 70000 wraps to 70000 - 65536 = 4464.
  EXPECT_EQ(VLT_CObjDesignPar(70000, VLT_DESIGN_PAR()).getGnr(), 4464);
  VLT_CObjDesignPar object;
  BinaryDwgFiler all, base;
  ASSERT_EQ(object.dwgOutFields(&all), Acad::eOk);
  object.AcDbObject::dwgOutFields(&base);
  BinaryDwgFiler expected;
  // Builds the expected record by hand, with version 4 and all fields zero, and compares the whole
  // data. Any change to the written layout fails here, even if the reader would accept it.
  object.AcDbObject::dwgOutFields(&expected);
  expected.writeInt16(4);
  expected.writeInt16(0);
  for (int i = 0; i < 3; ++i) expected.writeBoolean(0);
  for (int i = 0; i < 26; ++i) expected.writeDouble(0);
  const char byte = 0;
  expected.writeBChunk(ads_binary{1, const_cast<char*>(&byte)});
  EXPECT_EQ(all.data(), expected.data());
  // DXF without the record reads as a new object.
  std::vector<DxfItem> items = dxfItemsOf(VLT_CObjDesignPar(3, filledDesign()));
  // Drops the marker and everything after it, leaving only the host's items.
  items.resize(markerAt(items, L"VLT_CObjDesignPar"));
  VLT_CObjDesignPar read(5, filledDesign());
  EXPECT_EQ(read.dxfInFields(dxfReading(items).get()), Acad::eOk);
  // Reading resets the object fully: the 5 and the filled values give way to zeros and are not
  // kept.
  EXPECT_EQ(read.getGnr(), 0);
  EXPECT_EQ(designOf(read).dValue26, 0.0);
}

TEST_F(ParamsTest, DesignParametersGoThroughEveryFilingPath) {
  ObjectCase<VLT_CObjDesignPar> c;
  // A negative number also checks that the sign survives the 16-bit field.
  c.make = [] { return new VLT_CObjDesignPar(-12, filledDesign()); };
  c.expectEqual = [](const VLT_CObjDesignPar& want, const VLT_CObjDesignPar& got) {
    EXPECT_EQ(got.getGnr(), want.getGnr());
    const VLT_DESIGN_PAR w = designOf(want), g = designOf(got);
    // The class's own member tables drive the comparison, so a field added to them is compared
    // here without further change.
    for (auto f : VLT_CObjDesignPar::kSwitches) EXPECT_EQ(g.*f, w.*f);
    for (auto f : VLT_CObjDesignPar::kValues) EXPECT_EQ(g.*f, w.*f);
  };
  c.change = [](VLT_CObjDesignPar& object) { object.setDesignPar(VLT_DESIGN_PAR()); };
  vlt::kit::testing::expectRoundTrips(c);
}

}  // namespace
}  // namespace vlt::loads::test::params_test
