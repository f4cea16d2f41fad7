// A version behind a marker text: records without the marker (version 0,
// the item its value), older, current and newer ones (read on, with the
// notice), in both formats, a failed version read ending the record, and
// fields listed by a text of their own.
#include "kitfixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::kit::test::markedversion_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Settings describes a part whose second item is either this marker or, in records without a
// version, the basic value itself. Written files the same layout by hand, without using that
// description, so the tests can hold reader and writer against something independent. readBack()
// takes such a record through the binary or the DXF reader, and the tests then check the values
// and the notices in HookLog.
constexpr wchar_t kMarker[] = L"NEW VERSION";

struct Settings {
  double distance = 0.0;
  CString basic = L"unset";
  // Differs from the "older" that a read gives for early versions, so a field the read never
  // reached can be told from one it filled.
  CString later = L"unset";
  double tail = 0.0;
  static void describe(Fields<Settings>& f) {
    f.field(L"distance", &Settings::distance, Item::Double, 40).listedAs([](const double& d) {
      return std::to_wstring(static_cast<int>(d * 100)) + L" cm";
    });
    // The string read here lands in basic, and the version step below looks at it there, so no
    // step between them may change basic. With ":0.4" the version is 0, no version is read and
    // basic keeps ":0.4". With the marker a version follows, and the basic field after it replaces
    // the marker text.
    f.versionMarker(L"marker", &Settings::basic, kMarker, {300, Item::String});
    f.field(L"tail", &Settings::tail, Item::Double, 40);
    f.markedVersion(L"version", &Settings::basic, kMarker, Item::Int32, 3, {90, Item::Int32}, L"TEST");
    f.field(L"basic", &Settings::basic, Item::String, 300).since(1);
    // Versions 0 and 1 get "older" here. The basic field above names no such value, because at
    // version 0 basic already holds what was read.
    f.field(L"later", &Settings::later, Item::String, 300).since(2, CString(L"older"));
  }
};

// A record as a writer of `version` filed it (0: no marker, no version).
struct Written {
  int version = 3;
  bool whole = true;  // false: it ends before the version

  std::vector<std::uint8_t> dwg() const {
    BinaryDwgFiler f;
    f.writeDouble(0.25);
    f.writeString(version > 0 ? kMarker : L":0.4");
    f.writeDouble(1.5);
    // The marker is already filed when the version is above 0, so the reader expects a version
    // that is not there. The same length is a complete record at version 0.
    if (!whole) return f.data();
    if (version == 0) return f.data();
    f.writeInt32(version);
    f.writeString(L":0.5");
    // Version 7 gets the same layout as 3, which is what lets a reader that knows only 3 read it
    // to the end.
    if (version >= 2) f.writeString(L"later");
    return f.data();
  }
  std::vector<DxfItem> dxf() const {
    MemoryDxfFiler f;
    f.writeDouble(40, 0.25);
    // Codes 40 and 300 each repeat within the record, so only the order of the groups tells the
    // fields apart.
    f.writeString(300, version > 0 ? kMarker : L":0.4");
    f.writeDouble(40, 1.5);
    if (!whole) return f.items();
    if (version == 0) return f.items();
    f.writeInt32(90, version);
    f.writeString(300, L":0.5");
    if (version >= 2) f.writeString(300, L"later");
    return f.items();
  }
};

Acad::ErrorStatus readBack(Settings& into, const Written& w, bool dxf) {
  if (dxf) {
    MemoryDxfFiler in;
    in.setItems(w.dxf());
    return readPartDxf(into, in, 0, PositionalRules{});
  }
  BinaryDwgFiler in(w.dwg(), {});
  return readPartDwg(into, in, 0);
}

class KitMarkedVersion : public ::testing::Test {
 protected:
  void SetUp() override {
    installHooks();
    HookLog::reset();
  }
};

TEST_F(KitMarkedVersion, TheMarkerSaysWhetherAVersionFollows) {
  const struct {
    int version;
    const wchar_t* basic;
    const wchar_t* later;
    std::vector<std::pair<int, int>> notices;
  } cases[] = {
      {0, L":0.4", L"older", {}},
      {1, L":0.5", L"older", {}},
      {3, L":0.5", L"later", {}},
      {7, L":0.5", L"later", {{7, 3}}},  // newer: read on, told
  };
  for (bool dxf : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << (dxf ? "DXF " : "binary ") << c.version);
      // Needed for each case: the notice from version 7 in the binary round would otherwise still
      // be there when the DXF round starts with version 0, which expects none.
      HookLog::reset();
      Settings back;
      ASSERT_EQ(readBack(back, Written{c.version}, dxf), Acad::eOk);
      EXPECT_EQ(back.basic, CString(c.basic));
      EXPECT_EQ(back.later, CString(c.later));
      EXPECT_EQ(back.tail, 1.5);
      EXPECT_EQ(HookLog::versions, c.notices);
    }
  }
}

TEST_F(KitMarkedVersion, WritersFileTheMarkerAndTheCurrentVersionAndListThem) {
  Settings source;
  source.distance = 0.25;
  source.basic = L":0.5";
  source.later = L"later";
  source.tail = 1.5;
  BinaryDwgFiler out;
  ASSERT_EQ(writePartDwg(source, out), Acad::eOk);
  // Source holds ":0.5" in basic and has no version member, so the marker and the 3 in these bytes
  // come from the description.
  EXPECT_EQ(out.data(), Written{3}.dwg());
  BinaryDwgFiler in(out.data(), out.references());
  Settings binary;
  ASSERT_EQ(readPartDwg(binary, in, 0), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  MemoryDxfFiler dxfOut;
  ASSERT_EQ(writePartDxf(source, dxfOut), Acad::eOk);
  const std::vector<DxfItem> items = dxfOut.items();
  const std::vector<DxfItem> written = Written{3}.dxf();
  ASSERT_EQ(items.size(), written.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].code, written[i].code) << i;
    EXPECT_EQ(items[i].text, written[i].text) << i;
    EXPECT_EQ(items[i].integer, written[i].integer) << i;
  }
  MemoryDxfFiler dxfIn;
  dxfIn.setItems(items);
  Settings dxf;
  ASSERT_EQ(readPartDxf(dxf, dxfIn, 0, PositionalRules{}), Acad::eOk);
  for (const Settings* got : {&binary, &dxf}) {
    EXPECT_EQ(got->basic, CString(L":0.5"));
    EXPECT_EQ(got->later, CString(L"later"));
  }
  std::vector<std::wstring> lines;
  for (const ListedField& l : partOf<Settings>().listFields(source)) lines.push_back(l.name + L": " + l.value);
  // The cast to int makes 0.25 into "25 cm". The marker line shows the marker text although basic
  // holds ":0.5".
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"distance: 25 cm", L"marker: NEW VERSION", L"tail: 1.5",
                                              L"version: 3", L"basic: :0.5", L"later: later"}));
}

TEST_F(KitMarkedVersion, ARecordEndingAtTheVersionEndsTheRead) {
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "binary");
    // Cut before the version: nothing after it is read, not even the older
    // values of the fields later versions hold.
    Settings back;
    EXPECT_NE(readBack(back, Written{3, false}, dxf), Acad::eOk);
    // The marker was read into basic, and the field that would replace it comes after the failed
    // version.
    EXPECT_EQ(back.basic, CString(kMarker));
    EXPECT_EQ(back.tail, 1.5);
    EXPECT_EQ(back.later, CString(L"unset"));
  }
}

}  // namespace
}  // namespace vlt::kit::test::markedversion_test
