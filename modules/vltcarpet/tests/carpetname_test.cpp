// The carpet names: both kinds' texts under the name formats, the start
// texts and prefixes, the element test and plan filter, and their records
// read into fresh and into existing names.
#include "carpetparts.h"
#include "entitysettings.h"
#include "fixture.h"

#include "vltcarpet/carpetname.h"

#include <memory>

namespace vlt::carpet::test::carpetname_test {
namespace {

using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;

// Settings of a name format (the INI value: the format plus one).
class NameSettings : public SettingsDrawing {
 public:
  // The integer setting picks the format; the strings carry text settings such as the prefixes by
  // layer and direction, and are left out where a test has no use for them.
  explicit NameSettings(int nameFormat, const std::map<std::wstring, std::wstring>& strings = {})
      : SettingsDrawing({{{L"DISPLAY/NameFormat", nameFormat}}, {}, strings}) {}
};

class CarpetNames : public CarpetTest {
 protected:
  // A carpet on the given layer and direction that owns the name.
  void place(VLT_CROLMAT_CarpetName& name, bool lower, bool xsi) {
    // Layer and direction belong to the carpet and not to the name, which reads them through its
    // carpet pointer. All names placed in a test share this one carpet, so each must be checked
    // before the next is placed.
    t.carpet().setOnLowerLayer(lower);
    t.carpet().setInXsiDirection(xsi);
    name.setCarpet(&t.carpet());
  }
  TestCarpet t;
};

TEST_F(CarpetNames, RolmatNamesFollowTheFormatOfTheSettings) {
  struct Case {
    int iniFormat;  // the INI value: the format plus one
    bool lower, xsi;
    const wchar_t* expected;
  };
  // O stands for the upper layer and U for the lower. Only the INI value 2 moves the letter behind
  // the number and joins it to the direction, as in UETA. The values 3 and 4, which make new names
  // numbered ones, give this kind the same text as 1.
  for (const Case& c : {Case{1, false, true, L"O D1.3 XSI"}, Case{2, true, false, L"D1.3 UETA"},
                        Case{2, false, true, L"D1.3 OXSI"}, Case{3, false, true, L"O D1.3 XSI"},
                        Case{4, true, true, L"U D1.3 XSI"}}) {
    NameSettings settings(c.iniFormat);
    VLT_CROLMAT_CarpetNameRolmat name(L"D1");
    name.setCarpetNumber(3);
    place(name, c.lower, c.xsi);
    EXPECT_EQ(name.name(), CString(c.expected)) << c.iniFormat;
    EXPECT_EQ(name.startNumber(), CString(L"0"));
  }
}

TEST_F(CarpetNames, NumberedNamesPadTheRunningNumberFromTheStartText) {
  struct Case {
    const wchar_t* startText;
    std::uint32_t carpet;
    const wchar_t* expected;
    const wchar_t* start;
  };
  // The number shown is start + carpet - 1, padded to the length of the start text: 001 with
  // carpet 12 gives 012, and 5 with carpet 10 gives 14, which may grow past its one digit. A text
  // that is no number, such as A1, counts as 0 but keeps its two digits. In -03 the sign takes one
  // of the three.
  for (const Case& c : {Case{L"001", 1, L"D1001", L"001"}, Case{L"001", 12, L"D1012", L"001"},
                        Case{L"5", 1, L"D15", L"5"}, Case{L"5", 10, L"D114", L"5"}, Case{L"", 1, L"D10", L"0"},
                        Case{L"", 0, L"D1-1", L"0"}, Case{L"A1", 1, L"D100", L"00"},
                        Case{L"-03", 1, L"D1-03", L"-03"}}) {
    VLT_CROLMAT_CarpetNameNumbered name(L"D1", c.startText, true);
    name.setCarpetNumber(c.carpet);
    EXPECT_EQ(name.name(), CString(c.expected)) << c.startText << "/" << c.carpet;
    EXPECT_EQ(name.startNumber(), CString(c.start)) << c.startText;
  }
}

TEST_F(CarpetNames, TheDigitCountIsBoundedWhateverItsSource) {
  // Widths below the number's own length add nothing, even negative ones, and the result is never
  // longer than 32 characters here, though a width of 1 << 30 is asked for. The sign counts
  // towards the width, so -7 in three places is -07.
  EXPECT_EQ(VLT_CROLMAT_CarpetNameNumbered::padded(7, 3), CString(L"007"));
  EXPECT_EQ(VLT_CROLMAT_CarpetNameNumbered::padded(7, -5), CString(L"7"));
  EXPECT_EQ(VLT_CROLMAT_CarpetNameNumbered::padded(7, 1 << 30).GetLength(), 32);
  EXPECT_EQ(VLT_CROLMAT_CarpetNameNumbered::padded(-7, 3), CString(L"-07"));
  // A start text longer than any padding.
  VLT_CROLMAT_CarpetNameNumbered name(L"", CString(std::wstring(200, L'0').c_str()) + L"1", true);
  // The start text has 201 digits and the value 1, so the limit must also hold for a width taken
  // from a text and not just for one passed in.
  name.setCarpetNumber(1);
  EXPECT_EQ(name.name().GetLength(), 32);
}

TEST_F(CarpetNames, NumberedNamesWithoutElementTakeThePrefixOfLayerAndDirection) {
  NameSettings settings(4, {{L"DISPLAY/NameAddLowerXsi", L"ux-"},
                            {L"DISPLAY/NameAddLowerEta", L"ue-"},
                            {L"DISPLAY/NameAddUpperXsi", L"ox-"},
                            {L"DISPLAY/NameAddUpperEta", L"oe-"}});
  struct Case {
    bool lower, xsi;
    const wchar_t* expected;
  };
  // The carpet number 2 with start 01 gives 02 in all four cases; only the prefix changes, picked
  // by layer first and direction second.
  for (const Case& c : {Case{true, true, L"ux-02"}, Case{true, false, L"ue-02"}, Case{false, true, L"ox-02"},
                        Case{false, false, L"oe-02"}}) {
    VLT_CROLMAT_CarpetNameNumbered name(L"D1", L"01", false);
    name.setCarpetNumber(2);
    place(name, c.lower, c.xsi);
    EXPECT_EQ(name.name(), CString(c.expected));
  }
  // These settings take over while the earlier ones still exist. They define no prefixes, so the
  // bare number remains: 1 + 4 - 1 = 4.
  NameSettings empty(4);
  VLT_CROLMAT_CarpetNameNumbered bare(L"D1", L"1", false);
  bare.setCarpetNumber(4);
  place(bare, false, true);
  EXPECT_EQ(bare.name(), CString(L"4"));
}

TEST_F(CarpetNames, TheSettingsChooseTheKindOfANewName) {
  struct Case {
    int iniFormat;
    bool numbered, needsStart;
    bool useElement;
  };
  // The values 1 and 2 give the kind that needs no start number, 3 and 4 the numbered one. Of
  // these, 3 puts the element name in front and 4 the prefix of layer and direction.
  for (const Case& c : {Case{1, false, false, true}, Case{2, false, false, true}, Case{3, true, true, true},
                        Case{4, true, true, false}}) {
    NameSettings settings(c.iniFormat);
    EXPECT_EQ(VLT_CROLMAT_CarpetName::nameFromIniNeedsStartNumber(), c.needsStart);
    // The start text is passed whatever the kind, so callers need not know which one they get. The
    // caller owns the result.
    std::unique_ptr<VLT_CROLMAT_CarpetName> name(VLT_CROLMAT_CarpetName::createNameFromIni(L"D2", L"010"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->elementName(), CString(L"D2"));
    auto* numbered = dynamic_cast<VLT_CROLMAT_CarpetNameNumbered*>(name.get());
    EXPECT_EQ(numbered != nullptr, c.numbered) << c.iniFormat;
    if (numbered != nullptr) {
      // The text 010 is read as decimal 10 and not as octal 8, and its leading zero survives only
      // in the digit count.
      EXPECT_EQ(numbered->startNumberValue(), 10);
      EXPECT_EQ(numbered->numberOfDigits(), 3);
      EXPECT_EQ(numbered->useElementName(), c.useElement);
    }
  }
}

TEST_F(CarpetNames, SameElementNeedsTheSameKindAndTheExactElementName) {
  VLT_CROLMAT_CarpetNameRolmat rolmat(L"D1");
  VLT_CROLMAT_CarpetNameRolmat other(L"D1");
  VLT_CROLMAT_CarpetNameRolmat lower(L"d1");
  VLT_CROLMAT_CarpetNameNumbered numbered(L"D1", L"1", true);
  VLT_CROLMAT_CarpetNameNumbered numbered2(L"D1", L"7", false);
  EXPECT_TRUE(rolmat.isForSameElement(&other));
  EXPECT_FALSE(rolmat.isForSameElement(&lower));
  EXPECT_FALSE(rolmat.isForSameElement(&numbered));
  EXPECT_FALSE(numbered.isForSameElement(&rolmat));
  // Start number and prefix flag may differ; kind and element name decide. The kinds are compared
  // in both orders, since each class has to refuse the other.
  EXPECT_TRUE(numbered.isForSameElement(&numbered2));
  EXPECT_FALSE(rolmat.isForSameElement(nullptr));
  rolmat.changeElementName(L"D9");
  EXPECT_EQ(rolmat.elementName(), CString(L"D9"));
}

TEST_F(CarpetNames, PlansShowAllElementsOrTheSelectedOnes) {
  VLT_CROLMAT_CarpetNameRolmat rolmat(L"D1");
  VLT_CROLMAT_CarpetNameNumbered numbered(L"D2", L"1", true);
  Def def;
  EXPECT_TRUE(rolmat.showThisCarpet(def));
  // The list takes effect only once allCarpetNames is No. It is compared with regard to case, so
  // d1 does not select D1, while D2 matches exactly.
  def.carpetNames = {L"D2", L"d1"};
  EXPECT_TRUE(rolmat.showThisCarpet(def));  // all elements still shown
  def.allCarpetNames = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  EXPECT_FALSE(rolmat.showThisCarpet(def));
  EXPECT_TRUE(numbered.showThisCarpet(def));
}

TEST_F(CarpetNames, ClonesKeepEveryFieldAndNoCarpet) {
  VLT_CROLMAT_CarpetNameNumbered numbered(L"D1", L"007", false);
  numbered.setCarpetNumber(4);
  numbered.setCarpet(&t.carpet());
  // The clone is made through the base pointer, so the cast shows that it keeps the derived kind.
  // It has no carpet, because it does not belong to the carpet of its source.
  std::unique_ptr<VLT_CROLMAT_CarpetName> copy(numbered.clone());
  auto* same = dynamic_cast<VLT_CROLMAT_CarpetNameNumbered*>(copy.get());
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(same->getCarpet(), nullptr);
  EXPECT_EQ(same->carpetNumber(), 4u);
  EXPECT_EQ(same->startNumber(), CString(L"007"));
  EXPECT_FALSE(same->useElementName());
  // The source is a temporary that is gone after this statement, so the clone must hold its own
  // copy of the element name.
  std::unique_ptr<VLT_CROLMAT_CarpetName> rolmat(VLT_CROLMAT_CarpetNameRolmat(L"E").clone());
  EXPECT_NE(dynamic_cast<VLT_CROLMAT_CarpetNameRolmat*>(rolmat.get()), nullptr);
  EXPECT_EQ(rolmat->elementName(), CString(L"E"));
}

// Records.

enum class Form { kDwg, kDxf };

// Every test of this fixture runs once with the binary DWG form and once with the DXF item list,
// which keeps the two readers in step.
class CarpetNameRecords : public CarpetNames, public ::testing::WithParamInterface<Form> {
 protected:
  // The name read back: through createFromFiler (fresh) or into `into`
  // from the record's start.
  std::unique_ptr<VLT_CROLMAT_CarpetName> readBack(const VLT_CROLMAT_CarpetName& source,
                                                   std::unique_ptr<VLT_CROLMAT_CarpetName> into, int version = 50) {
    if (GetParam() == Form::kDwg) {
      host::BinaryDwgFiler in = dwgOfPart(source);
      // The kind is stored in the record, so createFromFiler picks the class and the same filer
      // then goes on to the field reader. For an unknown kind it gives null; the fields are then
      // not read and the caller gets the null.
      if (!into) into.reset(VLT_CROLMAT_CarpetName::createFromFiler(&in));
      if (into) {
        EXPECT_EQ(into->dwgInFields(&in, version), Acad::eOk);
      }
    } else {
      host::MemoryDxfFiler in(AcDb::kFileFiler, &db());
      in.setItems(dxfOfPart(source));
      if (!into) into.reset(VLT_CROLMAT_CarpetName::createFromFiler(&in));
      if (into) {
        EXPECT_EQ(into->dxfInFields(&in, version), Acad::eOk);
      }
    }
    return into;
  }
};

TEST_P(CarpetNameRecords, FreshAndExistingNamesReadTheSameName) {
  VLT_CROLMAT_CarpetNameNumbered numbered(L"D1", L"0042", false);
  numbered.setCarpetNumber(9);
  VLT_CROLMAT_CarpetNameRolmat rolmat(L"Decke 3");
  rolmat.setCarpetNumber(12);
  for (const VLT_CROLMAT_CarpetName* source : {static_cast<const VLT_CROLMAT_CarpetName*>(&numbered),
                                               static_cast<const VLT_CROLMAT_CarpetName*>(&rolmat)}) {
    std::unique_ptr<VLT_CROLMAT_CarpetName> fresh = readBack(*source, nullptr);
    ASSERT_NE(fresh, nullptr);
    // The existing name is made empty from the kind's type name, so whatever matches afterwards
    // must have come from the record.
    std::unique_ptr<VLT_CROLMAT_CarpetName> existing =
        readBack(*source, std::unique_ptr<VLT_CROLMAT_CarpetName>(VLT_CROLMAT_CarpetName::createOfKind(
                              source->typenameOfClass())));
    for (const auto& read : {fresh.get(), existing.get()}) {
      EXPECT_EQ(read->typenameOfClass(), source->typenameOfClass());
      EXPECT_EQ(read->carpetNumber(), source->carpetNumber());
      EXPECT_EQ(read->elementName(), source->elementName());
      EXPECT_EQ(read->startNumber(), source->startNumber());
    }
    auto* n = dynamic_cast<VLT_CROLMAT_CarpetNameNumbered*>(fresh.get());
    if (n != nullptr) {
      // The source has the flag false, which differs from the true that older records fall back
      // to. A reader that skipped the flag would be noticed here.
      EXPECT_FALSE(n->useElementName());
    }
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_P(CarpetNameRecords, RecordsOlderThan38UseTheElementNameAsPrefix) {
  VLT_CROLMAT_CarpetNameNumbered numbered(L"D1", L"01", false);
  numbered.setCarpetNumber(2);
  // A version-37 record has no prefix flag: the writer's last item goes.
  std::unique_ptr<VLT_CROLMAT_CarpetName> read;
  if (GetParam() == Form::kDwg) {
    host::BinaryDwgFiler out;
    numbered.dwgOutFields(&out);
    std::vector<std::uint8_t> bytes = out.data();
    // Taking off the last byte works only while the flag is the last thing written. A field added
    // behind it would have to be removed here too.
    bytes.pop_back();  // the one-byte flag
    host::BinaryDwgFiler in(bytes, out.references());
    read.reset(VLT_CROLMAT_CarpetName::createFromFiler(&in));
    ASSERT_NE(read, nullptr);
    // The version is passed in and tells the reader not to expect the flag; with a current version
    // it would read past the end of the shortened record.
    EXPECT_EQ(read->dwgInFields(&in, 37), Acad::eOk);
  } else {
    std::vector<host::DxfItem> items = dxfOfPart(numbered);
    items.pop_back();
    host::MemoryDxfFiler in(AcDb::kFileFiler, &db());
    in.setItems(items);
    read.reset(VLT_CROLMAT_CarpetName::createFromFiler(&in));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->dxfInFields(&in, 37), Acad::eOk);
  }
  auto* n = dynamic_cast<VLT_CROLMAT_CarpetNameNumbered*>(read.get());
  ASSERT_NE(n, nullptr);
  // The flag was false in the source but reads as true, so old names keep their element name in
  // front: D1 followed by 1 + 2 - 1 = 2 in two digits.
  EXPECT_TRUE(n->useElementName());
  EXPECT_EQ(n->name(), CString(L"D102"));
}

TEST_P(CarpetNameRecords, AnUnknownKindGivesNoName) {
  VLT_CROLMAT_CarpetNameRolmat rolmat(L"D1");
  if (GetParam() == Form::kDwg) {
    host::BinaryDwgFiler out;
    out.writeUInt32(0);
    out.writeString(L"ROLMAT2");
    host::BinaryDwgFiler in(out.data(), out.references());
    EXPECT_EQ(VLT_CROLMAT_CarpetName::createFromFiler(&in), nullptr);
  } else {
    std::vector<host::DxfItem> items = dxfOfPart(rolmat);
    // The second item holds the kind. It is compared exactly, so a change of case alone makes it
    // unknown.
    items[1].text = L"rolmat";
    host::MemoryDxfFiler in(AcDb::kFileFiler, &db());
    in.setItems(items);
    EXPECT_EQ(VLT_CROLMAT_CarpetName::createFromFiler(&in), nullptr);
  }
  // An unknown kind raises one assertion besides the null result, so a damaged record does not go
  // unnoticed.
  EXPECT_EQ(asserts.count("0 == 1"), 1u);
}

INSTANTIATE_TEST_SUITE_P(BothForms, CarpetNameRecords, ::testing::Values(Form::kDwg, Form::kDxf));

}  // namespace
}  // namespace vlt::carpet::test::carpetname_test
