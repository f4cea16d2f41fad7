/*
 * Runs records kept by proxies through the binary filer and through DXF, and checks that they come
 * back equal or are refused as a whole. Most tests fill a ProxyData, give it to a proxy and write
 * it with one BinaryDwgFiler; a second filer, built from the first one's bytes and references,
 * then feeds a fresh proxy. References travel beside the bytes, so the reading filer needs both.
 * The DXF test goes through whole drawings and finds its object again by handle. The last test
 * swaps a live object for a proxy under the same id.
 */
#include "core/textcodec.h"
#include "db/binarydwgfiler.h"
#include "db/drawingfile.h"
#include "db/dbproxy.h"
#include "dbfixture.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vlt::db::test {
namespace {

using ProxyTest = DbTest;

TEST_F(ProxyTest, AProxyWritesBackWhatItKept) {
  // The hard pointer below needs an object that exists, so that its id can be compared after
  // reading.
  const AcDbObjectId target = addEntity(1);
  vlt::db::ProxyData data;
  data.className = L"VLT_CBarMark";
  data.dxfName = L"VLT_B_BARMARK";
  data.appName = L"VLT_OE_LOADER_191";
  data.proxyFlags = 0;
  // The 250 does not fit a signed byte and the 0 stands last, so reading the bytes as text or as
  // signed numbers would change them.
  data.data = {1, 2, 3, 250, 0};
  data.references = {{vlt::db::ProxyReference::kHardPointer, target}};
  data.graphics = {9, 9};
  // Once appended, the proxy belongs to the drawing: it is closed further down and must not be
  // deleted here. It stays open after its block is closed, so the checks in between can still use
  // the pointer.
  auto* proxy = new AcDbProxyEntity();
  proxy->setProxyData(data);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  ASSERT_EQ(space->appendAcDbEntity(id, proxy), Acad::eOk);
  space->close();
  EXPECT_TRUE(proxy->isAProxy());
  EXPECT_TRUE(acdbIsCustomObject(id));
  EXPECT_FALSE(acdbIsCustomObject(db->modelSpaceId()));
  // Without the erase flag a proxy stays.
  EXPECT_EQ(proxy->erase(), Acad::eCannotBeErasedByCaller);

  vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, db.get());
  ASSERT_EQ(proxy->dwgOutFields(&out), Acad::eOk);
  proxy->close();

  AcDbProxyEntity back;
  vlt::host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db.get());
  ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(back.proxyData(), data);
  AcDbObjectIdArray ids;
  AcDbIntArray kinds;
  // The two arrays run in parallel: kinds[0] tells how ids[0] is referenced.
  back.getReferences(ids, kinds);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], target);
  EXPECT_EQ(kinds[0], int(vlt::db::ProxyReference::kHardPointer));
  // Writing the proxy that was read must give the same bytes, which also covers whatever the
  // record holds beside the ProxyData.
  vlt::host::BinaryDwgFiler again(AcDb::kFileFiler, db.get());
  back.dwgOutFields(&again);
  EXPECT_EQ(again.data(), out.data());
}

TEST_F(ProxyTest, ATruncatedRecordFailsWithoutHugeAllocation) {
  vlt::db::ProxyData data;
  data.data.assign(100, 7);
  AcDbProxyObject proxy;
  proxy.setProxyData(data);
  vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, db.get());
  ASSERT_EQ(proxy.dwgOutFields(&out), Acad::eOk);
  std::vector<std::uint8_t> bytes = out.data();
  // Cuts a copy of the bytes in half and leaves the references whole, so the reader runs out of
  // data while fields are still due.
  bytes.resize(bytes.size() / 2);
  AcDbProxyObject back;
  vlt::host::BinaryDwgFiler in(bytes, out.references(), AcDb::kFileFiler, db.get());
  EXPECT_NE(back.dwgInFields(&in), Acad::eOk);
}

// Kept DXF items come back from a binary record only as the DXF reader keeps
// them: of the kind their group code holds and within the record (no 0
// group, no extended data). Any other would be written as DXF that does not
// read back; such a record fails and leaves no items.
TEST_F(ProxyTest, KeptItemsOfAnotherKindOrOutsideARecordAreRefused) {
  using Value = vlt::db::ResItem::Value;
  const vlt::db::ProxyDxfItem marker{{100, Value(std::wstring(L"VltThing"))}, false};
  // One item for each kind of value. Codes 70 and 71 carry a 64-bit and a 16-bit integer, so both
  // widths must pass under an integer code. The flag is set on the point alone, so losing it would
  // fail the comparison.
  const std::vector<vlt::db::ProxyDxfItem> fitting = {
      marker,
      {{10, Value(AcGePoint3d(1, 2, 0))}, true},
      {{40, Value(0.5)}, false},
      {{70, Value(Adesk::Int64(3))}, false},
      {{71, Value(Adesk::Int16(2))}, false},
      {{330, Value(db->modelSpaceId())}, false},
      {{310, Value(std::vector<std::uint8_t>{1, 2})}, false},
  };
  struct Case {
    const char* what;
    vlt::db::ResItem item;
  };
  // The first three break the rule on what may stand within a record, the others pair a code with
  // a value of another kind.
  const Case refused[] = {
      {"a real under the 0 group", {0, Value(0.5)}},
      {"a text under the 0 group", {0, Value(std::wstring(L"LINE"))}},
      {"extended data", {1001, Value(std::wstring(L"ACAD"))}},
      {"a text under a real code", {40, Value(std::wstring(L"half"))}},
      {"a real under a point code", {10, Value(1.5)}},
      {"a real under an integer code", {70, Value(0.5)}},
      {"an integer under a handle code", {330, Value(Adesk::Int64(7))}},
      {"a text under a binary code", {310, Value(std::wstring(L"00"))}},
  };
  // The writer takes misfit items without complaint, so the refusal under test is the reader's.
  // EXPECT is used because ASSERT cannot return from a lambda that yields a value.
  auto record = [&](const std::vector<vlt::db::ProxyDxfItem>& items) {
    vlt::db::ProxyData data;
    data.className = L"VltThing";
    data.dxfItems = items;
    AcDbProxyObject proxy;
    proxy.setProxyData(data);
    auto out = std::make_unique<vlt::host::BinaryDwgFiler>(AcDb::kFileFiler, db.get());
    EXPECT_EQ(proxy.dwgOutFields(out.get()), Acad::eOk);
    return out;
  };
  {
    const auto out = record(fitting);
    AcDbProxyObject back;
    vlt::host::BinaryDwgFiler in(out->data(), out->references(), AcDb::kFileFiler, db.get());
    ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(back.proxyData().dxfItems, fitting);
  }
  for (const Case& c : refused) {
    // The misfit comes last, after seven good items, so a reader that stored items as it went
    // would leave those seven behind.
    std::vector<vlt::db::ProxyDxfItem> items = fitting;
    items.push_back({c.item, false});
    const auto out = record(items);
    AcDbProxyObject back;
    // Starts the target with an item of its own, so the empty list afterwards shows that a failed
    // read also clears what was there before.
    vlt::db::ProxyData before;
    before.dxfItems = {marker};
    back.setProxyData(before);
    vlt::host::BinaryDwgFiler in(out->data(), out->references(), AcDb::kFileFiler, db.get());
    EXPECT_NE(back.dwgInFields(&in), Acad::eOk) << c.what;
    EXPECT_TRUE(back.proxyData().dxfItems.empty()) << c.what;
  }
}

// A proxy that keeps neither a record nor DXF items (a damaged record) goes
// to DXF in its proxy form when its class is registered, which would read
// the proxy's groups as its own; so the DXF reads back, the object a proxy
// again. Of an absent class it keeps its own name, as before.
TEST_F(ProxyTest, AnEmptyProxyOfARegisteredClassWritesItsProxyForm) {
  struct Case {
    const wchar_t* className;
    const wchar_t* dxfName;
    bool proxyForm;
  };
  // A registered class name is enough for the proxy form, even beside a different DXF name as in
  // the second row. The last row writes its own name.
  const Case cases[] = {
      {L"AcDbScale", L"SCALE", true},
      {L"AcDbScale", L"VLT_OTHER_NAME", true},
      {L"", L"SCALE", true},
      {L"VltAbsent", L"VLT_ABSENT", false},
  };
  for (const Case& c : cases) {
    const std::string what = vlt::host::wideToUtf8(c.className) + "/" + vlt::host::wideToUtf8(c.dxfName);
    AcDbDatabase drawing(true, true);
    vlt::db::ProxyData data;
    data.className = c.className;
    data.dxfName = c.dxfName;
    auto* proxy = new AcDbProxyObject();
    proxy->setProxyData(data);
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(acdbOpenObject(named, drawing.namedObjectsDictionaryId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(named->setAt(L"KEPT", proxy, id), Acad::eOk);
    proxy->close();
    named->close();

    std::string text;
    ASSERT_TRUE(vlt::host::writeDxf(drawing, text).ok()) << what;
    // A 64-bit handle has at most 16 hex digits, 17 characters with the terminator.
    char handle[24];
    std::snprintf(handle, sizeof handle, "%llX", static_cast<unsigned long long>(id.handle().value()));
    // The handle is part of the pattern, so another object with the same DXF name cannot match.
    // For handle 2F the first row looks for a 0 group SCALE followed directly by a 5 group 2F.
    const std::string ownName = "\n  0\n" + vlt::host::wideToUtf8(c.dxfName) + "\n  5\n" + handle + "\n";
    EXPECT_EQ(text.find(ownName) == std::string::npos, c.proxyForm) << what;
    AcDbDatabase back(false, true);
    ASSERT_TRUE(vlt::host::readDxf(back, text).ok()) << what << ": " << vlt::host::wideToUtf8(vlt::host::lastDrawingFileResult().message);
    AcDbObjectId backId;
    ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk) << what;
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, backId, AcDb::kForRead), Acad::eOk) << what;
    EXPECT_TRUE(obj->isAProxy()) << what;
    obj->close();
  }
}

// A reader that refuses records of a newer version.
struct NewerRefused : TestEntity {
  // Lets the base class read the fields, then gives the same answer whatever its status was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    TestEntity::dwgInFields(filer);
    return Acad::eMakeMeProxy;
  }
};

TEST_F(ProxyTest, AReaderAnswering301IsReplacedByAProxyKeepingTheRecord) {
  TestEntity source;
  source.setValue(3);
  vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, db.get());
  ASSERT_EQ(source.dwgOutFields(&out), Acad::eOk);

  // What the drawing reader does with a record its class refuses.
  auto* obj = new NewerRefused();
  AcDbObjectId id;
  ASSERT_EQ(db->addObjectWithHandle(id, obj, AcDbHandle(0x7000)), Acad::eOk);
  AcDbObject* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
  vlt::host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db.get());
  ASSERT_EQ(open->dwgInFields(&in), Acad::eMakeMeProxy);
  auto* proxy = new AcDbProxyEntity();
  vlt::db::ProxyData kept;
  kept.className = L"TestEntity";
  kept.data = out.data();
  proxy->setProxyData(kept);
  // The proxy takes over the id, the handle and the open state. The old object leaves the drawing
  // and belongs to the caller, hence the delete.
  ASSERT_EQ(open->handOverTo(proxy), Acad::eOk);
  delete open;
  // The first filer has already been read from, so the entity's common fields need a new one that
  // starts at the beginning. The qualified call runs the base class reader alone and leaves the
  // kept data as set.
  vlt::host::BinaryDwgFiler base(out.data(), out.references(), AcDb::kFileFiler, db.get());
  EXPECT_EQ(proxy->AcDbEntity::dwgInFields(&base), Acad::eOk);
  EXPECT_EQ(proxy->close(), Acad::eOk);

  EXPECT_EQ(id.handle(), AcDbHandle(0x7000));
  AcDbObject* found = nullptr;
  ASSERT_EQ(acdbOpenObject(found, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(found, proxy);
  EXPECT_TRUE(found->isAProxy());
  EXPECT_EQ(static_cast<AcDbProxyEntity*>(found)->proxyData().data, out.data());
  found->close();
}

}  // namespace
}  // namespace vlt::db::test
