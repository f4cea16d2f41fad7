// Fields given without a DXF group where the record's DXF form holds the
// binary record: the same bytes in both formats as the fields described
// with groups, and a record of another DXF form refusing such a field.
#include "filers.h"
#include "forms_fixture.h"
#include "kitfixture.h"

#include <cstddef>
#include <vector>

namespace vlt::kit::test {
namespace {

struct Vertex {
  double at = 0.0;
  static void describe(Fields<Vertex>& f) { f.field(L"at", &Vertex::at, Item::Double, 40); }
};

// The same members, described with DXF groups (Grouped) and without (Bare).
#define KIT_BINARY_MEMBERS              \
  Adesk::Int32 m_count = 0;             \
  AcGePoint3d m_point;                  \
  Adesk::UInt32 m_flags = 0;            \
  std::vector<Adesk::Int32> m_values;   \
  std::vector<Vertex> m_vertices

class GroupedObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(GroupedObject);
  KIT_BINARY_MEMBERS;
};
class BareObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(BareObject);
  KIT_BINARY_MEMBERS;
};
#undef KIT_BINARY_MEMBERS
void GroupedObject::describe(Record<GroupedObject>& r) {
  using G = GroupedObject;
  r.subclass(L"BinaryObject").version(Item::Int16, 2, {90, Item::Int32}).dxfForm(DxfForm::DwgRecord);
  r.field(L"count", &G::m_count, Item::Int32, 90);
  r.field(L"point", &G::m_point, Item::Point3d, 10);
  r.field(L"flags", &G::m_flags, Item::UInt32, {90, Item::Int32}).since(2, 7u);
  r.list(L"values", &G::m_values, {Item::Int32, {90, Item::Int32}}, Item::Int32, 91);
  r.list(L"vertices", &G::m_vertices, {Item::UInt32, {90, Item::Int32}});
}
void BareObject::describe(Record<BareObject>& r) {
  using B = BareObject;
  r.subclass(L"BinaryObject").version(Item::Int16, 2, {90, Item::Int32}).dxfForm(DxfForm::DwgRecord);
  r.field(L"count", &B::m_count, Item::Int32);
  r.field(L"point", &B::m_point, Item::Point3d);
  r.field(L"flags", &B::m_flags, Item::UInt32).since(2, 7u);
  r.list(L"values", &B::m_values, Item::Int32, Item::Int32);
  r.list(L"vertices", &B::m_vertices, Item::UInt32);
}
ACRX_DXF_DEFINE_MEMBERS(GroupedObject, AcDbObject, 31, 7, 0, L"KIT_GROUPED_BINARY", L"KIT_TEST_APP")
ACRX_DXF_DEFINE_MEMBERS(BareObject, AcDbObject, 31, 7, 0, L"KIT_BARE_BINARY", L"KIT_TEST_APP")
KIT_TEST_FILERS(GroupedObject)
KIT_TEST_FILERS(BareObject)

// A field without a group in a record whose DXF form writes groups.
class RefusedObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(RefusedObject);
  Adesk::Int32 m_count = 0;
};
void RefusedObject::describe(Record<RefusedObject>& r) {
  r.subclass(L"RefusedObject").version(Item::Int16, 1).dxfForm(DxfForm::ByPosition);
  r.field(L"count", &RefusedObject::m_count, Item::Int32);
}
ACRX_DXF_DEFINE_MEMBERS(RefusedObject, AcDbObject, 31, 7, 0, L"KIT_REFUSED_BINARY", L"KIT_TEST_APP")
KIT_TEST_FILERS(RefusedObject)

class KitBinaryRecord : public FilerTest {
 protected:
  void SetUp() override {
    GroupedObject::rxInit();
    BareObject::rxInit();
    RefusedObject::rxInit();
    acrxBuildClassHierarchy();
    installHooks();
    HookLog::reset();
  }
  template <class T>
  static void fill(T& o) {
    o.m_count = 3;
    o.m_point = AcGePoint3d(1, 2, 3);
    o.m_flags = 0x81;
    o.m_values = {4, -5, 6};
    o.m_vertices = {{0.5}, {2.5}};
  }
  template <class T>
  static void expectFilled(const T& o) {
    EXPECT_EQ(o.m_count, 3);
    EXPECT_EQ(o.m_point, AcGePoint3d(1, 2, 3));
    EXPECT_EQ(o.m_flags, 0x81u);
    EXPECT_EQ(o.m_values, (std::vector<Adesk::Int32>{4, -5, 6}));
    ASSERT_EQ(o.m_vertices.size(), 2u);
    EXPECT_EQ(o.m_vertices[1].at, 2.5);
  }
};

TEST_F(KitBinaryRecord, FieldsWithoutGroupsFileAsThoseWithGroupsInBothFormats) {
  GroupedObject grouped;
  BareObject bare;
  fill(grouped);
  fill(bare);
  EXPECT_EQ(dwgOf(bare), dwgOf(grouped));
  const std::vector<vlt::host::DxfItem> items = dxfOf(bare);
  const std::vector<vlt::host::DxfItem> groupedItems = dxfOf(grouped);
  ASSERT_EQ(items.size(), groupedItems.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].code, groupedItems[i].code) << i;
    EXPECT_EQ(items[i].integer, groupedItems[i].integer) << i;
    EXPECT_EQ(items[i].text, groupedItems[i].text) << i;
    EXPECT_EQ(items[i].bytes, groupedItems[i].bytes) << i;
  }

  BareObject fromDwg;
  ASSERT_EQ(readDwg(fromDwg, dwgOf(grouped)), Acad::eOk);
  expectFilled(fromDwg);
  BareObject fromDxf;
  ASSERT_EQ(readDxf(fromDxf, items), Acad::eOk);
  expectFilled(fromDxf);
  EXPECT_EQ(HookLog::failedCalls, 0);
  EXPECT_EQ(HookLog::criticalErrors, 0);
}

TEST_F(KitBinaryRecord, ARecordWhoseDxfFormWritesGroupsRefusesAFieldWithoutOne) {
  RefusedObject o;
  o.m_count = 4;
  vlt::host::BinaryDwgFiler dwg;
  EXPECT_NE(o.dwgOutFields(&dwg), Acad::eOk);
  vlt::host::MemoryDxfFiler dxf;
  EXPECT_NE(o.dxfOutFields(&dxf), Acad::eOk);
  RefusedObject back;
  EXPECT_NE(readDwg(back, dwgOf(GroupedObject())), Acad::eOk);
  EXPECT_EQ(back.m_count, 0);
  EXPECT_EQ(HookLog::criticalErrors, 3) << "once for each filer that failed";
}

}  // namespace
}  // namespace vlt::kit::test
