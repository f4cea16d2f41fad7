// The node's record, version 6 (16-bit version word), after the entity's
// common part: the database element header (from version 6), number,
// internal number, fixation code, point, node code, reserved value, flags
// (from 5), the element-load ids (from 4), the connected element ids (from
// 3) and the reserved chunk (from 2); no end word. Failed reads are
// reported and reading goes on. DXF holds the binary record after the
// subclass marker and the version (the node had no DXF fields of its own,
// so DXF lost it); a DXF record without the node's part reads as a new node.
#include "bases/recordhead.h"
#include "vltfemodel/node.h"

#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

// The number: through the FE-element extension's numbering for a node that
// already lives in a drawing, else stored as it stands.
struct VLT_CPLNode::NumberRecord {
  void dwgOut(const VLT_CPLNode& n, AcDbDwgFiler& f) const {
    f.writeUInt32(const_cast<VLT_CPLNode&>(n).numberField());
  }
  void dwgIn(VLT_CPLNode& n, AcDbDwgFiler& f, int) const {
    Adesk::UInt32 number = n.numberField();
    f.readUInt32(&number);
    if (f.filerStatus() == Acad::eOk) n.takeNumberRead(number);
  }
  std::wstring text(const VLT_CPLNode& n) const { return std::to_wstring(const_cast<VLT_CPLNode&>(n).numberField()); }
};

// The database element header of the FE base part.
struct VLT_CPLNode::DatabaseElementRecord {
  void dwgOut(const VLT_CPLNode& n, AcDbDwgFiler& f) const { n.writeDatabaseElement(f); }
  void dwgIn(VLT_CPLNode& n, AcDbDwgFiler& f, int) const {
    const Acad::ErrorStatus es = n.readDatabaseElement(f);
    if (es != Acad::eOk && f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
  }
  std::wstring text(const VLT_CPLNode& n) const { return n.getNodDatabaseName(); }
  void references(VLT_CPLNode& n, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) const {
    vlt::doc::DatabaseElementBase::references(n, out, name);
  }
};

void VLT_CPLNode::describe(vlt::kit::Record<VLT_CPLNode>& r) {
  using vlt::kit::Item;
  using N = VLT_CPLNode;
  vlt::fe::detail::feRecordHead(r, L"VLT_CPLNode", kCurrentVersion,
                                {.versionItem = Item::Int16, .form = vlt::kit::DxfForm::DwgRecord})
      .missingSubclass(Acad::eOk, [](N& n) { n.resetRecord(); });
  // Readers fill what the record holds and start from a new node's values.
  r.beforeRead([](N& n) { n.resetRecord(); });
  r.custom(L"database element", DatabaseElementRecord{}, 6);
  r.custom(L"number", NumberRecord{});
  r.field(L"internal number", &N::m_lKnotInr, Item::Int32);
  r.field(L"fixation", &N::m_lKnotFix, Item::Int32);
  r.field(L"point", &N::m_ptKnot, Item::Point3d);
  r.field(L"node code", &N::m_lKnotNcod, Item::Int32);
  r.field(L"reserved", &N::m_lReserved, Item::Int32);
  r.field(L"flags", &N::m_ulFlags, Item::UInt32).since(5, 0u);
  describeElementLoads(r, 4);
  r.list(L"connected elements", &N::m_conMembers, Item::Int32, Item::SoftPointer)
      .since(3, ConnectedIds{})
      .takes<AcDbEntity>();
  r.custom(L"", vlt::fe::detail::dropNullIds(&N::m_conMembers), 3);
  r.field(L"reserve", &N::m_reserve, Item::BinaryChunk).since(2);
}

void VLT_CPLNode::resetRecord() {
  setNodDatabaseId(AcDbObjectId::kNull, std::wstring());
  m_lKnotInr = 0;
  m_lKnotFix = kDefaultFixation;
  m_ptKnot = AcGePoint3d::kOrigin;
  m_lKnotNcod = 0;
  m_lReserved = kReservedValue;
  m_ulFlags = 0;
  m_reserve = VLT_CBinaryChunk<Adesk::UInt8>();
  getElementLoadsRef().clear();
  m_conMembers.clear();
}

VLT_KIT_DEFINE_FILERS(VLT_CPLNode, AcDbEntity);
