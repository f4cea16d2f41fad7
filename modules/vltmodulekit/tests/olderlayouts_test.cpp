// Older layouts, one reader each, chosen by the stored version: a layout of
// the class's own readers, one described on a record of its own (read
// whole, then taken into the current fields), one whose binary records
// read on as the current ones; given in any order.
#include "filers.h"
#include "forms_fixture.h"
#include "kitfixture.h"

#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;

constexpr std::uint32_t kOlderEnd = 0xC0DEu;

// Versions 1 and 2: the value 32 bits wide, the label from 2, an end word.
struct OlderRecord {
  Adesk::Int32 wide = 0;
  CString label;
  static void describe(Fields<OlderRecord>& f) {
    f.field(L"wide", &OlderRecord::wide, Item::Int32, {90, Item::Int32});
    f.field(L"label", &OlderRecord::label, Item::String, 1).since(2, CString(L"none"));
    f.word(L"end word", EndWord{kOlderEnd, Item::UInt32, EndCheck::Compare, false, 0, 91});
  }
};

class LayoutsObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(LayoutsObject);
  static constexpr int kCurrentVersion = 4;
  Adesk::Int32 m_value = -7;
  CString m_label = L"unread";
  int m_layout = -1;  // the older layout that read it
};

void LayoutsObject::describe(Record<LayoutsObject>& r) {
  using L = LayoutsObject;
  r.subclass(L"LayoutsObject").version(Item::UInt16, kCurrentVersion);
  // Version 3: binary records as the current ones, DXF ones by a reader.
  r.olderLayout(4, nullptr, [](L& o, AcDbDxfFiler& f, int) {
    o.m_layout = 3;
    return takeGroup(f, 92, o.m_value) ? Acad::eOk : f.filerStatus();
  });
  r.olderLayoutOf<OlderRecord>(3, [](L& o, OlderRecord& old, int) {
    o.m_value = old.wide;
    o.m_label = old.label;
    o.m_layout = 1;
  });
  // Version 0: a 16-bit value.
  r.olderLayout(
      1,
      [](L& o, AcDbDwgFiler& f, int) {
        Adesk::Int16 narrow = 0;
        f.readInt16(&narrow);
        o.m_value = narrow;
        o.m_layout = 0;
        return f.filerStatus();
      },
      [](L& o, AcDbDxfFiler& f, int) {
        o.m_layout = 0;
        return takeGroup(f, 70, o.m_value) ? Acad::eOk : f.filerStatus();
      });
  r.field(L"value", &L::m_value, Item::Int32, 93);
  r.field(L"label", &L::m_label, Item::String, 1).since(4, CString(L"three"));
}
ACRX_DXF_DEFINE_MEMBERS(LayoutsObject, AcDbObject, 31, 7, 0, L"KIT_LAYOUTS", L"KIT_TEST_APP")
KIT_TEST_FILERS(LayoutsObject)

// A record of `version` as its layout holds the value 12 and the label "held".
std::vector<std::uint8_t> layoutBytes(int version, std::uint32_t end = kOlderEnd) {
  BinaryDwgFiler f;
  AcDbObject().AcDbObject::dwgOutFields(&f);
  f.writeUInt16(static_cast<Adesk::UInt16>(version));
  if (version == 0) {
    f.writeInt16(12);
  } else if (version < 3) {
    f.writeInt32(12);
    if (version == 2) f.writeString(L"held");
    f.writeUInt32(end);
  } else {
    f.writeInt32(12);
    if (version == 4) f.writeString(L"held");
  }
  return f.data();
}

std::vector<DxfItem> layoutItems(int version) {
  vlt::host::MemoryDxfFiler base;
  AcDbObject().AcDbObject::dxfOutFields(&base);
  std::vector<DxfItem> items = base.items();
  items.push_back(DxfItem::makeText(100, L"LayoutsObject"));
  items.push_back(DxfItem::makeInteger(70, version));
  const int value[] = {70, 90, 90, 92, 93};
  items.push_back(DxfItem::makeInteger(value[version], 12));
  if (version == 2 || version == 4) items.push_back(DxfItem::makeText(1, L"held"));
  if (version == 1 || version == 2) items.push_back(DxfItem::makeInteger(91, kOlderEnd));
  return items;
}

class KitOlderLayouts : public FilerTest {
 protected:
  void SetUp() override {
    LayoutsObject::rxInit();
    acrxBuildClassHierarchy();
    installHooks();
    HookLog::reset();
  }
};

TEST_F(KitOlderLayouts, EachVersionIsReadByTheReaderOfItsLayout) {
  const struct {
    int version;
    bool dxf;
    int layout;
    const wchar_t* label;
  } rows[] = {
      {0, false, 0, L"unread"}, {0, true, 0, L"unread"}, {1, false, 1, L"none"}, {1, true, 1, L"none"},
      {2, false, 1, L"held"},   {2, true, 1, L"held"},   {3, false, -1, L"three"}, {3, true, 3, L"unread"},
      {4, false, -1, L"held"},  {4, true, -1, L"held"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.version) + (row.dxf ? " DXF" : " binary"));
    LayoutsObject got;
    ASSERT_EQ(row.dxf ? readDxf(got, layoutItems(row.version)) : readDwg(got, layoutBytes(row.version)), Acad::eOk);
    EXPECT_EQ(got.m_value, 12);
    EXPECT_EQ(got.m_layout, row.layout);
    EXPECT_STREQ(got.m_label.GetString(), row.label);
  }
  // Written as the current layout whatever was read.
  LayoutsObject old;
  ASSERT_EQ(readDwg(old, layoutBytes(1)), Acad::eOk);
  LayoutsObject back;
  ASSERT_EQ(readDwg(back, dwgOf(old)), Acad::eOk);
  EXPECT_EQ(back.m_value, 12);
  EXPECT_EQ(back.m_layout, -1);
  EXPECT_STREQ(back.m_label.GetString(), L"none");
}

TEST_F(KitOlderLayouts, ADescribedLayoutNotReadWholeLeavesTheObjectAsItWas) {
  const std::vector<std::uint8_t> whole = layoutBytes(2);
  const std::size_t head = layoutBytes(0).size() - 2;  // the base part and the version
  for (std::size_t n = head; n < whole.size(); ++n) {
    SCOPED_TRACE(n);
    LayoutsObject got;
    EXPECT_NE(readDwg(got, std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<long>(n))),
              Acad::eOk);
    EXPECT_EQ(got.m_value, -7);
    EXPECT_EQ(got.m_layout, -1);
  }
  EXPECT_EQ(HookLog::failedCalls, 0) << "a failed item of an older layout ends it unreported";
  const std::vector<DxfItem> items = layoutItems(2);
  for (std::size_t n = items.size() - 3; n < items.size(); ++n) {
    SCOPED_TRACE(n);
    LayoutsObject got;
    EXPECT_NE(readDxf(got, std::vector<DxfItem>(items.begin(), items.begin() + static_cast<long>(n))), Acad::eOk);
    EXPECT_EQ(got.m_value, -7);
  }
  // Another end word: refused as a newer record is.
  LayoutsObject other;
  EXPECT_EQ(readDwg(other, layoutBytes(2, kOlderEnd ^ 1u)), Acad::eMakeMeProxy);
  EXPECT_EQ(other.m_value, -7);
}

}  // namespace
}  // namespace vlt::kit::test
