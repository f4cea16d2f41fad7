// The FE load's common record, version 4 (16-bit version word; a 90 group in
// DXF, read by position), after the entity's common part: the database
// element header (from 4; older records belong to "DIZID"), element number,
// end value, load length, load type, start parameter, start value, visible,
// load case (from 2), owner, then from 3 uniform flag, distribution, element
// type, category and element length (older records derive them), the
// reserved chunk and the end word 0x0264804D (read, not compared; DXF
// reports another). Binary records of version 3 and 4 clear a uniform flag
// whose line-load values differ. DXF carries the three numbers in 16-bit
// groups; after its end word it has them again as 32-bit groups and the
// database element (absent in records written before: the values read
// stand).
#include "vltfemodel/feload.h"

#include "vltmodulekit/filing.h"
#include "vltmodulekit/positionaldxf.h"
#include "bases/recordhead.h"
#include "vltmodulekit/record.h"
#include "vltdocument/loadtypes.h"

#include <cmath>
#include <string>

namespace {
using vlt::kit::Item;
constexpr int kDatabaseIdCode = 330;
constexpr int kDatabaseNameCode = 1;
}  // namespace

// The database element header in binary (older records: none, the load
// belongs to "DIZID"); after the other groups in DXF, the id and the name.
struct VLT_CPLFELoad::DatabaseElementRecord {
  void dwgOut(const VLT_CPLFELoad& l, AcDbDwgFiler& f) const { vlt::doc::DatabaseElementBase::dwgOutFields(l, f); }
  void dwgIn(VLT_CPLFELoad& l, AcDbDwgFiler& f, int) const {
    const Acad::ErrorStatus es = vlt::doc::DatabaseElementBase::dwgInFields(l, f);
    if (es != Acad::eOk && f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
  }
  std::wstring text(const VLT_CPLFELoad& l) const { return l.getNodDatabaseName(); }
  void references(VLT_CPLFELoad& l, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) const {
    vlt::doc::DatabaseElementBase::references(l, out, name);
  }
};

struct DatabaseElementGroups {
  void dxfOut(const VLT_CPLFELoad& l, AcDbDxfFiler& f) const {
    f.writeObjectId(kDatabaseIdCode, l.getNodDatabaseId());
    f.writeString(kDatabaseNameCode, l.getNodDatabaseName().c_str());
  }
  // Both groups or none.
  bool dxfIn(VLT_CPLFELoad& l, AcDbDxfFiler& f, int) const {
    if (f.atEndOfObject()) return true;
    resbuf item{};
    if (f.readResBuf(&item) != Acad::eOk) return false;
    f.pushBackItem();
    if (item.restype != kDatabaseIdCode) return true;
    vlt::kit::PositionalDxfReader in(f);
    AcDbObjectId id;
    CString name;
    if (!in.objectId(id) || !in.text(name)) return false;
    l.setNodDatabaseId(id, name.GetString());
    return true;
  }
};

// Binary records of versions 3 and 4: a line load whose values differ is
// not uniform.
struct VLT_CPLFELoad::OlderDerived {
  void dwgIn(VLT_CPLFELoad& l, AcDbDwgFiler&, int) const {
    if (l.m_uniform && l.m_distribution == kLine &&
        std::fabs(l.m_startValue - l.m_endValue) > vlt::elem::kLoadTolerance)
      l.m_uniform = false;
  }
};

void VLT_CPLFELoad::describe(vlt::kit::Record<VLT_CPLFELoad>& r) {
  using L = VLT_CPLFELoad;
  vlt::fe::detail::feRecordHead(r, kSubclass, kCurrentVersion)
      .endWord({.value = static_cast<std::uint32_t>(kEndMarker), .item = Item::Int32,
          .check = vlt::kit::EndCheck::Skip, .dxfBeforeLater = true, .dxfReports = true});
  auto loadType = [](L& l) -> Adesk::Int32& { return l.m_iLoadType; };
  r.custom(L"database element", DatabaseElementRecord{})
      .binaryOnly()
      .since(4)
      .olderSets([](L& l) { l.setNodDatabaseId(AcDbObjectId::kNull, L"DIZID"); })
      .dxfOlderSets([](L&) {});  // DXF holds the groups after the others
  r.field(L"element number", &L::m_elementNumber, Item::Int32, {70, Item::Int16});
  r.field(L"end value", &L::m_endValue, Item::Double, 40);
  r.field(L"load length", &L::m_loadLength, Item::Double, 40);
  r.field(L"load type", loadType, Item::Int32, {70, Item::Int16});
  r.field(L"start parameter", &L::m_startParam, Item::Double, 40);
  r.field(L"start value", &L::m_startValue, Item::Double, 40);
  r.field(L"visible", &L::m_visible, Item::Boolean, {290, Item::Bool});
  r.field(L"load case", &L::m_loadCase, Item::Int32, {70, Item::Int16}).since(2);
  r.field(L"owner", &L::m_ownerElement, Item::HardPointer, 340).takes<AcDbEntity>();
  r.field(L"uniform", &L::m_uniform, Item::Boolean, {290, Item::Bool}).since(3);
  r.field(L"distribution", &L::m_distribution, Item::Int16, 70).since(3);
  r.field(L"element type", &L::m_elementType, Item::Int16, 70).since(3);
  r.field(L"category", &L::m_category, Item::Int16, 70).since(3);
  r.field(L"element length", &L::m_elementLength, Item::Double, 40).since(3);
  r.custom(L"", OlderDerived{}, 3);
  r.field(L"chunk", &L::m_reserved, Item::BinaryChunk, 310);
  r.field(L"element number", &L::m_elementNumber, Item::Int32, 91).dxfOnly().dxfAfter().optional().unlisted();
  r.field(L"load type", loadType, Item::Int32, 92).dxfOnly().dxfAfter().optional().unlisted();
  r.field(L"load case", &L::m_loadCase, Item::Int32, 93).dxfOnly().dxfAfter().optional().unlisted();
  r.custom(L"database element", DatabaseElementGroups{}, 0, true).unlisted();
  r.older(3, [](L& l, int) {
    l.m_uniform = l.m_startValue == l.m_endValue;
    l._determineLTCat();
    l.determineElementLength();
  });
}

VLT_KIT_DEFINE_FILERS(VLT_CPLFELoad, AcDbEntity);
