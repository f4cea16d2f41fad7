// The boundary element's record, version 1 (16-bit version word in binary,
// a 90 group in DXF), after the entity's common part: number, group, name,
// the chain (16-bit count, then point and node id per node), bedding type,
// direction of addition, start and end bedding, bedding normal, the
// element-load ids and the reserved chunk; no end word. A version 0 record
// holds the element loads and the chunk alone. DXF is read by position.
// The binary reader cuts the name to 32 characters, the DXF one does not.
#include "bases/recordhead.h"
#include "vlt_assert/report.h"
#include "vltfemodel/boundary.h"
#include "vltfemodel/node.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

namespace {

// The name in the binary record, cut to its first 32 characters when read
// (the DXF record files it as a plain field).
struct BinaryName {
  std::wstring VLT_CPLFEBoundary::*name;
  void dwgOut(const VLT_CPLFEBoundary& b, AcDbDwgFiler& f) const { f.writeString((b.*name).c_str()); }
  void dwgIn(VLT_CPLFEBoundary& b, AcDbDwgFiler& f, int) const {
    AcString read;
    f.readString(read);
    if (f.filerStatus() == Acad::eOk)
      b.*name = std::wstring(read.kwszPtr()).substr(0, VLT_CPLFEBoundary::kMaxNameLength);
  }
  void dxfOut(const VLT_CPLFEBoundary&, AcDbDxfFiler&) const {}
  bool dxfIn(VLT_CPLFEBoundary&, AcDbDxfFiler&, int) const { return true; }
  std::wstring text(const VLT_CPLFEBoundary& b) const { return b.*name; }
};

// A chain whose count does not fit its 16 bits is not written.
bool chainFits(const VLT_CPLFEBoundary& b) {
  if (b.chain().size() <= VLT_CPLFEBoundary::kMaxNodes) return true;
  VLT_REPORT("m_nodes.size() <= 0xFFFF").addValue(static_cast<long>(b.chain().size()), "size");
  return false;
}

}  // namespace

void VLT_CPLFEBoundary::NodeHolder::describe(vlt::kit::Fields<NodeHolder>& f) {
  using vlt::kit::Item;
  f.field(L"point", &NodeHolder::m_point, Item::Point3d, 10);
  f.field(L"node", &NodeHolder::m_nodeId, Item::HardPointer, 340).takes<VLT_CPLNode>();
}

void VLT_CPLFEBoundary::describe(vlt::kit::Record<VLT_CPLFEBoundary>& r) {
  using vlt::kit::Item;
  using B = VLT_CPLFEBoundary;
  vlt::fe::detail::feRecordHead(r, kDXFNAME, kCurrentVersion);
  describeNumberAndGroup(r, 1);
  r.custom(L"name", BinaryName{&B::m_name}, 1);
  r.field(L"name", &B::m_name, Item::String, 300).since(1).dxfOnly().unlisted();
  r.list(L"nodes", &B::m_nodes, {Item::UInt16, {70, Item::Int16}}).since(1);
  r.field(L"bedding type", &B::m_beddingType, Item::UInt16, {70, Item::Int16}).since(1);
  r.field(L"direction of addition", &B::m_directionOfAddition, Item::UInt16, {70, Item::Int16}).since(1);
  r.field(L"start bedding", &B::m_startBedding, Item::Double, 40).since(1);
  r.field(L"end bedding", &B::m_endBedding, Item::Double, 40).since(1);
  r.field(L"bedding normal", &B::m_beddingNormal, Item::Vector3d, 10).since(1);
  describeElementLoads(r);
  r.field(L"chunk", &B::m_chunk, Item::BinaryChunk, 310);
}

Acad::ErrorStatus VLT_CPLFEBoundary::dwgOutFields(AcDbDwgFiler* filer) const {
  if (!chainFits(*this)) return Acad::eInvalidInput;
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbEntity::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CPLFEBoundary::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbEntity::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CPLFEBoundary::dxfOutFields(AcDbDxfFiler* filer) const {
  if (!chainFits(*this)) return Acad::eInvalidInput;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbEntity::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_CPLFEBoundary::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbEntity::dxfInFields(filer); });
}
