// Plain structs of a header that is not ours, described from outside
// (PartDescription): filed alone, as a part in place and in a counted list,
// in both formats, as a struct with its own describe would be.
#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/fields/collection.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/geometryvalue.h"
#include "vltmodulekit/positionaldxf.h"

#include <gtest/gtest.h>

#include <vector>

// As another application's header gives them: no describe of their own.
namespace partdescription_test_app {
struct Setting {
  int level = 1;
  double size = 0.0;
  bool shown = false;
  CString label;
};
}  // namespace partdescription_test_app

template <>
struct vlt::kit::PartDescription<partdescription_test_app::Setting> {
  static void describe(Fields<partdescription_test_app::Setting>& f) {
    using S = partdescription_test_app::Setting;
    f.field(L"level", &S::level, Item::Int16, 70);
    f.field(L"size", &S::size, Item::Double, 40);
    f.field(L"shown", &S::shown, Item::Bool, 290);
    f.field(L"label", &S::label, Item::String, 1);
  }
};

namespace vlt::kit::test::partdescription_test {
namespace {

using partdescription_test_app::Setting;
using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

struct SettingOwner {
  Setting main;
  std::vector<Setting> more;
  static void describe(Fields<SettingOwner>& f) {
    f.part(L"main", &SettingOwner::main);
    f.list(L"more", &SettingOwner::more, {Item::UInt32, {90, Item::UInt32}});
  }
};

Setting settingOf(int level, const wchar_t* label) {
  Setting s;
  s.level = level;
  s.size = level * 0.5;
  s.shown = level % 2 == 1;
  s.label = label;
  return s;
}

void expectSameSetting(const Setting& got, const Setting& want) {
  EXPECT_EQ(got.level, want.level);
  EXPECT_EQ(got.size, want.size);
  EXPECT_EQ(got.shown, want.shown);
  EXPECT_EQ(got.label, want.label);
}

TEST(KitPartDescription, APlainStructIsFiledAloneInItsDescribedOrder) {
  const Setting s = settingOf(3, L"three");
  BinaryDwgFiler out;
  ASSERT_EQ(writePart(s, out), Acad::eOk);
  BinaryDwgFiler expected;
  expected.writeInt16(3);
  expected.writeDouble(1.5);
  expected.writeBool(true);
  expected.writeString(L"three");
  EXPECT_EQ(out.data(), expected.data());
  EXPECT_EQ(partOf<Setting>().listFields(s, L"setting").size(), 4u);

  Setting back;
  BinaryDwgFiler in(out.data(), {});
  ASSERT_EQ(readPart(back, in), Acad::eOk);
  expectSameSetting(back, s);
}

TEST(KitPartDescription, APlainStructGoesAsAPartAndInAListThroughBothFormats) {
  SettingOwner source;
  source.main = settingOf(1, L"one");
  source.more = {settingOf(2, L"two"), settingOf(-4, L"minus four")};
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "binary");
    SettingOwner back;
    back.more = {settingOf(9, L"old")};  // the reader replaces the list
    if (dxf) {
      MemoryDxfFiler out;
      ASSERT_EQ(writePartDxf(source, out), Acad::eOk);
      const std::vector<int> codes = {70, 40, 290, 1, 90, 70, 40, 290, 1, 70, 40, 290, 1};
      ASSERT_EQ(out.items().size(), codes.size());
      for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(out.items()[i].code, codes[i]) << i;
      MemoryDxfFiler in;
      in.setItems(out.items());
      ASSERT_EQ(readPartDxf(back, in, 0), Acad::eOk);
    } else {
      BinaryDwgFiler out;
      ASSERT_EQ(writePart(source, out), Acad::eOk);
      BinaryDwgFiler in(out.data(), {});
      ASSERT_EQ(readPart(back, in), Acad::eOk);
      EXPECT_TRUE(in.atEnd());
    }
    expectSameSetting(back.main, source.main);
    ASSERT_EQ(back.more.size(), 2u);
    expectSameSetting(back.more[0], source.more[0]);
    expectSameSetting(back.more[1], source.more[1]);
  }
}

// A collection of them whose count is unsigned (Collection::countItem): a
// count far beyond the data takes the entries the data holds, where the same
// word as a signed count is refused as negative.
struct SettingList {
  std::vector<Setting> all;
  static Collection<SettingList, Setting> listOf(Item countItem) {
    Collection<SettingList, Setting> c;
    c.entries = [](const SettingList& l) { return l.all; };
    c.clear = [](SettingList& l) { l.all.clear(); };
    c.add = [](SettingList& l, Setting&& s) { l.all.push_back(std::move(s)); };
    c.countItem = countItem;
    return c;
  }
};

TEST(KitPartDescription, AnUnsignedCountBeyondTheDataTakesWhatTheDataHolds) {
  BinaryDwgFiler out;
  out.writeUInt32(0xFFFFFFFFu);
  ASSERT_EQ(writePart(settingOf(2, L"two"), out), Acad::eOk);
  const struct {
    Item countItem;
    std::size_t taken;
    Acad::ErrorStatus status;
  } cases[] = {{Item::UInt32, 1, Acad::eInvalidInput}, {Item::Int32, 0, Acad::eDwgReadFailed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.countItem));
    const auto list = SettingList::listOf(c.countItem);
    SettingList back;
    back.all = {settingOf(7, L"old")};
    BinaryDwgFiler in(out.data(), {});
    list.dwgIn(back, in, 0);
    EXPECT_EQ(in.filerStatus(), c.status);
    ASSERT_EQ(back.all.size(), c.taken);
    if (c.taken == 1) expectSameSetting(back.all[0], settingOf(2, L"two"));
  }
  SettingList two;
  two.all = {settingOf(1, L"a"), settingOf(3, L"b")};
  BinaryDwgFiler written;
  SettingList::listOf(Item::UInt32).dwgOut(two, written);
  BinaryDwgFiler expected;
  expected.writeUInt32(2);
  writePart(two.all[0], expected);
  writePart(two.all[1], expected);
  EXPECT_EQ(written.data(), expected.data());
}

// Such records read by position with codes checked (the macro input's DXF
// form): a group of another code pushed back and the code asked for named
// (PositionalRules::wrongCodeText).
TEST(KitPositionalCodeText, AGroupOfAnotherCodeIsPushedBackOnlyWithTheText) {
  const struct {
    const wchar_t* text;
    bool pushedBack;
  } cases[] = {{L"Error: expected group code %d", true}, {nullptr, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pushedBack);
    vlt::host::MemoryDxfFiler filer;
    filer.setItems({DxfItem::makeInteger(70, 4), DxfItem::makeReal(40, 2.5), DxfItem::makeText(1, L"after")});
    PositionalRules rules{.wrongKind = Acad::eInvalidDxfCode, .kindByCode = true, .codesChecked = true};
    rules.wrongCodeText = c.text;
    PositionalDxfReader reader(filer, rules);
    Adesk::Int16 n = 0;
    EXPECT_TRUE(reader.at(70).int16(n));
    EXPECT_EQ(n, 4);
    CString text = L"kept";
    EXPECT_FALSE(reader.at(1).text(text)) << "a real stands where the text is asked for";
    EXPECT_EQ(text, CString(L"kept"));
    EXPECT_EQ(filer.filerStatus(), Acad::eInvalidDxfCode);
    // What the filer gives next: the group pushed back, or the one after it.
    filer.setFilerStatus(Acad::eOk);
    resbuf next{};
    ASSERT_EQ(filer.readResBuf(&next), Acad::eOk);
    EXPECT_EQ(next.restype, c.pushedBack ? 40 : 1);
  }
}

// A geometry value that takes what a failed binary read left
// (GeometryValue::takesFailedRead), as against one that keeps its member.
struct Direction {
  AcGeVector2d dir{7.0, 7.0};
};

TEST(KitPartDescription, AGeometryValueTakesAFailedReadOnlyWhenAsked) {
  BinaryDwgFiler out;
  out.writeDouble(0.5);  // the second real is missing
  for (bool takes : {true, false}) {
    SCOPED_TRACE(takes);
    auto step = geometryValue<Direction, AcGeVector2d>(&Direction::dir, [](const AcGeVector2d& v) {
      return listingTextOf(v);
    });
    step.takesFailedRead = takes;
    Direction d;
    BinaryDwgFiler in(out.data(), {});
    step.dwgIn(d, in, 0);
    EXPECT_NE(in.filerStatus(), Acad::eOk);
    EXPECT_TRUE(d.dir.isEqualTo(takes ? AcGeVector2d(0.5, 0.0) : AcGeVector2d(7.0, 7.0)));
  }
}

}  // namespace
}  // namespace vlt::kit::test::partdescription_test
