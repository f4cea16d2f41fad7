// A conversion for the records of a span of versions (`olderIn`): run after
// a whole record of a version inside the span was read, in both formats,
// with the stored version; not for records before or after it, nor for a
// record that did not read whole.
#include "filers.h"
#include "forms_fixture.h"
#include "kitfixture.h"

#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;

class SpanObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(SpanObject);
  static constexpr int kCurrentVersion = 3;
  std::vector<Adesk::Int32> m_groups;
  int m_convertedFrom = -1;  // the version the span's conversion was given
};

void SpanObject::describe(Record<SpanObject>& r) {
  using S = SpanObject;
  r.subclass(L"SpanObject").version(Item::UInt16, kCurrentVersion);
  r.list(L"groups", &S::m_groups, {Item::Int32, {90, Item::Int32}}, Item::Int32, 91).since(1);
  // Versions 1 and 2 padded their lists to two entries when read.
  r.olderIn(1, 3, [](S& s, int version) {
    while (s.m_groups.size() < 2) s.m_groups.push_back(-1);
    s.m_convertedFrom = version;
  });
}
ACRX_DXF_DEFINE_MEMBERS(SpanObject, AcDbObject, 31, 7, 0, L"KIT_OLDER_SPAN", L"KIT_TEST_APP")
KIT_TEST_FILERS(SpanObject)

// A record of `version` holding one group (7) from version 1 on.
std::vector<std::uint8_t> spanBytes(int version) {
  BinaryDwgFiler f;
  AcDbObject().AcDbObject::dwgOutFields(&f);
  f.writeUInt16(static_cast<Adesk::UInt16>(version));
  if (version >= 1) {
    f.writeInt32(1);
    f.writeInt32(7);
  }
  return f.data();
}

std::vector<DxfItem> spanItems(int version) {
  vlt::host::MemoryDxfFiler base;
  AcDbObject().AcDbObject::dxfOutFields(&base);
  std::vector<DxfItem> items = base.items();
  items.push_back(DxfItem::makeText(100, L"SpanObject"));
  items.push_back(DxfItem::makeInteger(70, version));
  if (version >= 1) {
    items.push_back(DxfItem::makeInteger(90, 1));
    items.push_back(DxfItem::makeInteger(91, 7));
  }
  return items;
}

class KitOlderSpan : public FilerTest {
 protected:
  void SetUp() override {
    SpanObject::rxInit();
    acrxBuildClassHierarchy();
    installHooks();
    HookLog::reset();
  }
};

TEST_F(KitOlderSpan, ConvertsTheRecordsOfItsVersionsOnly) {
  const struct {
    int version;
    std::size_t groups;
    int convertedFrom;
  } rows[] = {{0, 0, -1}, {1, 2, 1}, {2, 2, 2}, {3, 1, -1}};
  for (const auto& row : rows) {
    for (const bool dxf : {false, true}) {
      SCOPED_TRACE(std::to_string(row.version) + (dxf ? " DXF" : " binary"));
      SpanObject got;
      ASSERT_EQ(dxf ? readDxf(got, spanItems(row.version)) : readDwg(got, spanBytes(row.version)), Acad::eOk);
      EXPECT_EQ(got.m_groups.size(), row.groups);
      if (!got.m_groups.empty()) {
        EXPECT_EQ(got.m_groups.front(), 7);
      }
      EXPECT_EQ(got.m_convertedFrom, row.convertedFrom);
    }
  }
}

TEST_F(KitOlderSpan, ARecordNotReadWholeIsNotConverted) {
  const std::vector<std::uint8_t> whole = spanBytes(2);
  SpanObject got;
  EXPECT_NE(readDwg(got, std::vector<std::uint8_t>(whole.begin(), whole.end() - 4)), Acad::eOk);
  EXPECT_EQ(got.m_convertedFrom, -1);
  std::vector<DxfItem> items = spanItems(1);
  items.pop_back();
  SpanObject dxf;
  EXPECT_NE(readDxf(dxf, items), Acad::eOk);
  EXPECT_EQ(dxf.m_convertedFrom, -1);
}

}  // namespace
}  // namespace vlt::kit::test
