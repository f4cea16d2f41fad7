// The records' own cases: areas of the older layout without names, names
// filed twice, older and newer versions of every class, records without
// their subclass marker, groups out of place, counts beyond the data, and
// drawings holding newer records (kept as proxies).
#include "fixture.h"
#include "testplugins.h"

#include "db/drawingfile.h"
#include "db/dbents.h"

#include <cstring>
#include <functional>

namespace vlt::slabparts::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

BinaryDwgFiler readable(const BinaryDwgFiler& out) { return BinaryDwgFiler(out.data(), out.references()); }

// The area part of a hole as older writers left it (or with names), then
// the hole's own part.
BinaryDwgFiler holeRecord(const std::function<void(BinaryDwgFiler&)>& afterBorder) {
  BinaryDwgFiler out;
  VLT_CHoleObject base;
  base.AcDbCurve::dwgOutFields(&out);
  out.writeInt32(3);
  square(0, 0, 2)->dwgOutFields(&out);
  afterBorder(out);
  out.writeInt32(3);
  out.writeDouble(0.5);
  square(-1, -1, 4)->dwgOutFields(&out);
  out.writeHardPointerId(AcDbHardPointerId());
  out.writeBoolean(true);
  out.writeBoolean(false);
  out.writeInt32(VLT_CHoleObject::ms_rEvezOdade);
  return readable(out);
}

TEST_F(SlabPartsTest, AreasWithoutNamesReadTheFollowingPartFromTheNextWord) {
  BinaryDwgFiler in = holeRecord([](BinaryDwgFiler& out) { out.writeInt32(VLT_CAreaObject::ms_rEvezOdade); });
  VLT_CHoleObject hole;
  ASSERT_EQ(hole.dwgInFields(&in), Acad::eOk);
  EXPECT_TRUE(hole.isVisibleFor(L"ROLMAT"));
  EXPECT_EQ(listed(hole, L"client names"), L"");
  EXPECT_EQ(listed(hole, L"offset"), L"0.5");
  EXPECT_TRUE(hole.activeUpper());
  EXPECT_FALSE(hole.activeLower());
  EXPECT_DOUBLE_EQ(widthOf(hole.getOffsetPoly()), 4.0);
}

TEST_F(SlabPartsTest, NamesAreReadOnceEachAndTheFlagDecidesTheVisibility) {
  struct Case {
    std::vector<std::wstring> names;
    bool exclude;
    std::wstring listedNames;
    std::vector<std::pair<std::wstring, bool>> visible;
  } cases[] = {
      {{}, false, L"", {{L"ROLMAT", false}, {L"", false}}},
      {{L"ROLMAT"}, true, L"ROLMAT", {{L"ROLMAT", false}, {L"rolmat", true}}},
      {{L"B", L"A", L"B"}, false, L"A, B", {{L"A", true}, {L"B", true}, {L"C", false}}},
  };
  for (const Case& c : cases) {
    BinaryDwgFiler in = holeRecord([&](BinaryDwgFiler& out) {
      out.writeUInt32(static_cast<Adesk::UInt32>(c.names.size()));
      for (const std::wstring& name : c.names) out.writeString(name.c_str());
      out.writeBool(c.exclude);
      out.writeInt32(VLT_CAreaObject::ms_rEvezOdade);
    });
    VLT_CHoleObject hole;
    ASSERT_EQ(hole.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(listed(hole, L"client names"), c.listedNames);
    for (const auto& [name, visible] : c.visible) EXPECT_EQ(hole.isVisibleFor(name.c_str()), visible) << name.c_str();
    // Written again, the names come in ascending order, once each.
    const std::vector<DxfItem> items = dxfOf(hole);
    std::vector<std::wstring> written;
    for (const DxfItem& item : items)
      if (item.code == 1) written.push_back(item.text);
    std::vector<std::wstring> sorted(c.names.begin(), c.names.end());
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(written, sorted);
  }
  // A new area object is visible for everyone.
  EXPECT_TRUE(VLT_CAreaObject().isVisibleFor(L"anyone"));
}

// The DXF record of an area without names: its part ends where another
// group stands (here the hole's marker) or where the count is the marker.
TEST_F(SlabPartsTest, DxfAreasWithoutNamesEndAtTheNextPart) {
  VLT_CHoleObject source(square(0, 0, 2), 0.5);
  for (bool markerAsCount : {false, true}) {
    std::vector<DxfItem> items = dxfOf(source);
    auto count = std::find_if(items.begin(), items.end(), [](const DxfItem& i) { return i.code == 290; });
    ASSERT_NE(count, items.end());
    // The count (90), no names, and the flag (290) go.
    auto first = count - 1;
    ASSERT_EQ(first->code, 90);
    items.erase(first, count + 1);
    if (markerAsCount) items.insert(first, DxfItem::makeInteger(90, VLT_CAreaObject::ms_rEvezOdade));
    MemoryDxfFiler in;
    in.setItems(items);
    VLT_CHoleObject hole;
    ASSERT_EQ(hole.dxfInFields(&in), Acad::eOk) << markerAsCount;
    EXPECT_EQ(listed(hole, L"offset"), L"0.5");
    EXPECT_TRUE(hole.isVisibleFor(L"X"));
  }
}

// Every class: a version of its own part.
struct ClassCase {
  const char* name;
  const wchar_t* subclass;
  std::function<AcDbObject*()> make;
  // The base part's binary record alone (its length is where the version stands).
  std::function<void(const AcDbObject&, AcDbDwgFiler&)> basePart;
};

std::vector<ClassCase> classCases() {
  auto base = [](auto tag) {
    using B = typename decltype(tag)::type;
    return [](const AcDbObject& o, AcDbDwgFiler& f) { static_cast<const B&>(o).B::dwgOutFields(&f); };
  };
  struct A { using type = AcDbCurve; };
  struct O { using type = AcDbObject; };
  struct Ar { using type = VLT_CAreaObject; };
  struct L { using type = VLT_CLinearObject; };
  return {
      {"area", L"VLT_CAreaObject", [] { return new VLT_CAreaObject(square(0, 0, 1)); }, base(A{})},
      {"hole", L"VLT_CHoleObject", [] { return new VLT_CHoleObject(square(0, 0, 1), 0.1); }, base(Ar{})},
      {"slab", L"VLT_CSlabObject", [] { return new VLT_CSlabObject(square(0, 0, 1), 0.1, 0.2); }, base(Ar{})},
      {"slab plug-in", L"VLT_CSlabObjectPlugin", [] { return new VLT_CSlabObjectPlugin(); }, base(O{})},
      {"linear", L"VLT_CLinearObject", [] { return new VLT_CLinearObject(polyline({{0, 0, 0}, {1, 0, 0}}, false)); },
       base(A{})},
      {"edge modifier", L"VLT_CEdgeModifier",
       [] { return new VLT_CEdgeModifier(polyline({{0, 0, 0}, {1, 0, 0}}, false)); }, base(L{})},
      {"edge plug-in", L"VLT_CEdgeModifierPlugin", [] { return new VLT_CEdgeModifierPlugin(); }, base(O{})},
  };
}

BinaryDwgFiler withVersion(const ClassCase& c, const AcDbObject& object, Adesk::Int32 version) {
  BinaryDwgFiler out;
  EXPECT_EQ(object.dwgOutFields(&out), Acad::eOk);
  BinaryDwgFiler basePart;
  c.basePart(object, basePart);
  std::vector<std::uint8_t> bytes = out.data();
  std::memcpy(bytes.data() + basePart.data().size(), &version, 4);
  return BinaryDwgFiler(bytes, out.references());
}

std::vector<DxfItem> dxfWithVersion(const ClassCase& c, const AcDbObject& object, std::int64_t version) {
  MemoryDxfFiler out;
  EXPECT_EQ(object.dxfOutFields(&out), Acad::eOk);
  std::vector<DxfItem> items = out.items();
  for (std::size_t i = 0; i + 1 < items.size(); ++i)
    if (items[i].code == 100 && items[i].text == c.subclass) items[i + 1].integer = version;
  return items;
}

TEST_F(SlabPartsTest, OlderVersionsReadAsTheCurrentOneNewerOnesAreRefused) {
  for (const ClassCase& c : classCases()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbObject> source(c.make());
    for (Adesk::Int32 version : {0, 1, 2, 3}) {
      // Slabs of versions 1 and 2 have no offset outline: not for them here.
      if (std::wstring(c.subclass) == L"VLT_CSlabObject" && version < 3) continue;
      BinaryDwgFiler in = withVersion(c, *source, version);
      std::unique_ptr<AcDbObject> target(c.make());
      EXPECT_EQ(target->dwgInFields(&in), Acad::eOk) << version;
      MemoryDxfFiler dxf;
      dxf.setItems(dxfWithVersion(c, *source, version));
      EXPECT_EQ(target->dxfInFields(&dxf), Acad::eOk) << version;
    }
    BinaryDwgFiler newer = withVersion(c, *source, 4);
    std::unique_ptr<AcDbObject> target(c.make());
    EXPECT_EQ(target->dwgInFields(&newer), Acad::eMakeMeProxy);
    MemoryDxfFiler dxf;
    dxf.setItems(dxfWithVersion(c, *source, 4));
    EXPECT_EQ(target->dxfInFields(&dxf), Acad::eMakeMeProxy);
  }
}

TEST_F(SlabPartsTest, DxfRecordsWithoutTheirMarkerOrWithGroupsOutOfPlaceAreRefused) {
  for (const ClassCase& c : classCases()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbObject> source(c.make());
    std::vector<DxfItem> items = dxfOf(*source);
    auto marker = std::find_if(items.begin(), items.end(),
                               [&](const DxfItem& i) { return i.code == 100 && i.text == c.subclass; });
    ASSERT_NE(marker, items.end());
    std::vector<DxfItem> unmarked = items;
    unmarked.erase(unmarked.begin() + (marker - items.begin()));
    MemoryDxfFiler dxf;
    dxf.setItems(unmarked);
    std::unique_ptr<AcDbObject> target(c.make());
    EXPECT_EQ(target->dxfInFields(&dxf), Acad::eBadDxfSequence);
    // The version under another code.
    std::vector<DxfItem> moved = items;
    moved[(marker - items.begin()) + 1].code = 70;
    dxf.setItems(moved);
    EXPECT_EQ(target->dxfInFields(&dxf), Acad::eInvalidDxfCode);
  }
}

TEST_F(SlabPartsTest, SlabsOfVersionsOneAndTwoComputeTheirOffsetOutline) {
  const ClassCase slabCase = classCases()[2];
  VLT_CSlabObject source(square(0, 0, 10), 1.0, 0.3);
  source.concreteGrade(L"C25/30");
  for (Adesk::Int32 version : {1, 2}) {
    // The record without its offset outline (written for a slab in memory).
    BinaryDwgFiler out;
    source.VLT_CAreaObject::dwgOutFields(&out);
    out.writeInt32(version);
    out.writeDouble(-1.0);
    out.writeHardPointerId(AcDbHardPointerId());
    out.writeDouble(0.3);
    for (int i = 0; i < 3; ++i) out.writeVector2d(AcGeVector2d(1, 0));
    out.writeString(L"C25/30");
    out.writeString(L"B500");
    out.writeInt32(0);
    out.writeInt32(VLT_CSlabObject::ms_rEvezOdade);
    BinaryDwgFiler in = readable(out);
    VLT_CSlabObject slab;
    ASSERT_EQ(slab.dwgInFields(&in), Acad::eOk) << version;
    EXPECT_NEAR(widthOf(slab.getOffsetPoly()), 8.0, 1e-9) << version;
    EXPECT_EQ(listed(slab, L"steel grade"), L"B500");

    std::vector<DxfItem> items = dxfWithVersion(slabCase, source, version);
    // The offset outline's groups after the plug-in count go.
    const auto marker = std::find_if(items.begin(), items.end(),
                                     [](const DxfItem& i) { return i.code == 100 && i.text == L"VLT_CSlabObject"; });
    ASSERT_NE(marker, items.end());
    const auto count = std::find_if(marker + 2, items.end(), [](const DxfItem& i) { return i.code == 90; });
    ASSERT_NE(count, items.end());
    items.erase(count + 1, items.end());
    MemoryDxfFiler dxf;
    dxf.setItems(items);
    VLT_CSlabObject fromDxf;
    fromDxf.changeCoverage(0.0);
    ASSERT_EQ(fromDxf.dxfInFields(&dxf), Acad::eOk) << version;
    EXPECT_NEAR(widthOf(fromDxf.getOffsetPoly()), 12.0, 1e-9) << version;
  }
}

// The plug-in bases file their version and, in the binary record, their
// end marker after the host's part, nothing else.
TEST_F(SlabPartsTest, PluginBasesFileTheirVersionAndEndMarker) {
  struct Case {
    std::unique_ptr<AcDbObject> plugin;
    const wchar_t* subclass;
    Adesk::Int32 marker;
  } cases[2];
  cases[0] = {std::make_unique<VLT_CSlabObjectPlugin>(), L"VLT_CSlabObjectPlugin", 0x719AC2A4};
  cases[1] = {std::make_unique<VLT_CEdgeModifierPlugin>(), L"VLT_CEdgeModifierPlugin", 0x5419DEDA};
  for (const Case& c : cases) {
    BinaryDwgFiler out, base;
    ASSERT_EQ(c.plugin->dwgOutFields(&out), Acad::eOk);
    c.plugin->AcDbObject::dwgOutFields(&base);
    std::vector<std::uint8_t> own(out.data().begin() + static_cast<long>(base.data().size()), out.data().end());
    const Adesk::Int32 words[2] = {3, c.marker};
    ASSERT_EQ(own.size(), sizeof(words));
    EXPECT_EQ(std::memcmp(own.data(), words, sizeof(words)), 0);
    const std::vector<DxfItem> items = dxfOf(*c.plugin);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[items.size() - 2].text, c.subclass);
    EXPECT_EQ(items.back().code, 90);
    EXPECT_EQ(items.back().integer, 3);
  }
}

// Counts the data cannot hold fail the read instead of taking memory or
// time; a large count that the data holds is read whole.
TEST_F(SlabPartsTest, CountsAreBoundedByTheDataLeft) {
  for (Adesk::UInt32 names : {1000000000u, 3u}) {
    BinaryDwgFiler in = holeRecord([&](BinaryDwgFiler& out) {
      out.writeUInt32(names);
      out.writeString(L"only");
    });
    VLT_CHoleObject hole;
    EXPECT_NE(hole.dwgInFields(&in), Acad::eOk) << names;
  }
  VLT_CEdgeModifier source(polyline({{0, 0, 0}, {1, 0, 0}}, false));
  for (Adesk::Int32 plugins : {-1, 1000000000}) {
    BinaryDwgFiler out;
    source.VLT_CLinearObject::dwgOutFields(&out);
    out.writeInt32(3);
    out.writeInt32(plugins);
    out.writeInt32(VLT_CEdgeModifier::ms_rEvezOdade);
    BinaryDwgFiler in = readable(out);
    VLT_CEdgeModifier target;
    EXPECT_NE(target.dwgInFields(&in), Acad::eOk) << plugins;
    EXPECT_TRUE(target.getPlugin(L"").isNull());
  }
  // 40000 entries in DXF.
  std::vector<DxfItem> items = dxfOf(source);
  auto count = items.end() - 1;
  ASSERT_EQ(count->code, 90);
  count->integer = 40000;
  for (int i = 0; i < 40000; ++i) {
    items.push_back(DxfItem::makeText(1, L"P" + std::to_wstring(i)));
    items.push_back(DxfItem::makeId(360, db->modelSpaceId()));
  }
  MemoryDxfFiler dxf;
  dxf.setItems(items);
  VLT_CEdgeModifier target;
  ASSERT_EQ(target.dxfInFields(&dxf), Acad::eOk);
  EXPECT_EQ(target.getPlugin(L"P39999"), db->modelSpaceId());
  items.resize(items.size() - 2);
  dxf.setItems(items);
  EXPECT_NE(target.dxfInFields(&dxf), Acad::eOk);
}

// Drawings that hold a record of a newer version keep it as a proxy and
// write it back as it came, in both formats.
TEST_F(SlabPartsTest, NewerRecordsInDrawingsStayProxies) {
  const AcDbObjectId id = append(new VLT_CHoleObject(square(0, 0, 1), 0.1));
  // Binary: the hole's version follows the area part's end marker (in the
  // drawing's compact encoding; versions 3 and 4 are the bytes 6 and 8).
  std::vector<std::uint8_t> bytes = vlt::host::testing::drawingBytes(*db);
  vlt::host::BinaryDwgFiler compact;
  compact.setEncoding(vlt::host::FilerEncoding::kCompact);
  compact.writeUInt32(0xDE61CC89u);
  compact.writeInt32(3);
  const std::vector<std::uint8_t> pattern = compact.data();
  auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  ASSERT_NE(at, bytes.end());
  ASSERT_EQ(at[static_cast<std::ptrdiff_t>(pattern.size()) - 1], 6);
  at[static_cast<std::ptrdiff_t>(pattern.size()) - 1] = 8;
  const std::uint32_t crc = vlt::host::crc32(std::span<const std::uint8_t>(bytes.data(), bytes.size() - 4));
  std::memcpy(bytes.data() + bytes.size() - 4, &crc, 4);
  AcDbDatabase binary(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(binary, bytes).ok());
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, vlt::host::testing::idOfHandle(binary, id.handle()), AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(object->isAProxy());
  object->close();
  vlt::host::testing::expectSameBytes(bytes, vlt::host::testing::drawingBytes(binary));

  // DXF: the version group of the hole's part.
  std::string text;
  ASSERT_TRUE(vlt::host::writeDxf(*db, text).ok());
  const std::string group = "VLT_CHoleObject\n 90\n3\n";
  const std::size_t where = text.find(group);
  ASSERT_NE(where, std::string::npos);
  text[where + group.size() - 2] = '4';
  AcDbDatabase dxf(false, true);
  ASSERT_TRUE(vlt::host::readDxf(dxf, text).ok());
  ASSERT_EQ(acdbOpenObject(object, vlt::host::testing::idOfHandle(dxf, id.handle()), AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(object->isAProxy());
  object->close();
  std::string again;
  ASSERT_TRUE(vlt::host::writeDxf(dxf, again).ok());
  EXPECT_NE(again.find("VLT_CHoleObject\n 90\n4\n"), std::string::npos);
}

}  // namespace
}  // namespace vlt::slabparts::test
