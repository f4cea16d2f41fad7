// DXF records of the structural elements without their version group: the
// groups are read by code and the record is of the current version.
#include "fixture.h"

#include "vltstructmodel/structarea.h"
#include "vltstructmodel/structhole.h"

#include <cwchar>
#include <functional>
#include <memory>
#include <string>

namespace vlt::structmodel::test {
namespace {

using VersionlessDxf = StructTest;

// The items with the version group after the class's subclass marker left out.
std::vector<DxfItem> withoutVersion(const std::vector<DxfItem>& items, const wchar_t* marker) {
  std::vector<DxfItem> out;
  bool own = false;
  for (const DxfItem& item : items) {
    if (item.code == 100) own = item.text == marker;
    if (own && item.code == 70) continue;
    out.push_back(item);
  }
  return out;
}

// The groups of `items`, one line each, to compare records by.
std::wstring groups(const std::vector<DxfItem>& items) {
  std::wstring out;
  for (const DxfItem& i : items) {
    out += std::to_wstring(i.code) + L" " + std::to_wstring(i.integer) + L" " + std::to_wstring(i.real[0]) + L" " +
           std::to_wstring(i.real[1]) + L" " + std::to_wstring(i.real[2]) + L" " + i.text + L" " +
           std::to_wstring(i.bytes.size()) + L" " + std::to_wstring(i.id.handle().value()) + L"\n";
  }
  return out;
}

TEST_F(VersionlessDxf, ReadsAsTheCurrentVersion) {
  const struct {
    const wchar_t* marker;
    std::function<AcDbEntity*()> make;
  } cases[] = {
      {VLT_CStructArea::kDXFNAME, [] { return new VLT_CStructArea(); }},
      {VLT_CStructPoint::kDXFNAME, [] { return new VLT_CStructPoint(); }},
      {VLT_CStructEdge::kDXFNAME, [] { return new VLT_CStructEdge(); }},
      {VLT_CStructHole::kDXFNAME, [] { return new VLT_CStructHole(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.marker, c.marker + std::wcslen(c.marker)));
    std::unique_ptr<AcDbEntity> source(c.make());
    const std::vector<DxfItem> items = dxfOf(*source);
    const std::vector<DxfItem> versionless = withoutVersion(items, c.marker);
    ASSERT_LT(versionless.size(), items.size()) << "the version group is there to leave out";
    std::unique_ptr<AcDbEntity> back(c.make());
    EXPECT_EQ(back->dxfInFields(dxfReading(versionless, db).get()), Acad::eOk);
    EXPECT_EQ(groups(dxfOf(*back)), groups(items)) << "read whole, written as of the current version";
  }
}

}  // namespace
}  // namespace vlt::structmodel::test
