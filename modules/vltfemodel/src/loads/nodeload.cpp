// The node load: its offset, copying and colour, and its record, version 2
// (16-bit version word; a 90 group in DXF, read by position), after the FE
// load's whole record: the offset (from 2) and the reserved chunk.
#include "vltfemodel/nodeload.h"

#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/filing.h"
#include "bases/recordhead.h"
#include "vltmodulekit/record.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFENodeLoad, VLT_CPLFELoad, 31, 7, 0, L"VLT_CPLFENODELOAD", L"VLT_OE_LOADER_191");
VLT_CPLFELoadARX* VLT_CPLFENodeLoad::ms_pProtocolExtension = nullptr;

VLT_CPLFENodeLoad::VLT_CPLFENodeLoad() : VLT_CPLFELoad(kNode, kSingle) {}
VLT_CPLFENodeLoad::~VLT_CPLFENodeLoad() = default;

void VLT_CPLFENodeLoad::setExcentricOffset(const AcGeVector3d& offset) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  assertWriteEnabled();
  m_excentricOffset = offset;
}

AcGeVector3d VLT_CPLFENodeLoad::getExcentricOffset() const {
  assertReadEnabled();
  return m_excentricOffset;
}

void VLT_CPLFENodeLoad::copyPropertiesFrom(const VLT_CPLLoadBase* other) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  VLT_CPLFELoad::copyPropertiesFrom(other);
  if (const auto* source = dynamic_cast<const VLT_CPLFENodeLoad*>(other); source != nullptr)
    setExcentricOffset(source->getExcentricOffset());
}

vlt::ColourRGBA VLT_CPLFENodeLoad::get_vis_color(vlt::UseSystem& system) const {
  return system ? system->visSettings().getColour(51) : vlt::Colours::Blue;
}

Acad::ErrorStatus VLT_CPLFENodeLoad::subGetClassID(GUID* clsid) const {
  if (ms_pProtocolExtension == nullptr) return Acad::eOk;
  return ms_pProtocolExtension->getNodeLoadClassID(clsid);
}

void VLT_CPLFENodeLoad::describe(vlt::kit::Record<VLT_CPLFENodeLoad>& r) {
  using vlt::kit::Item;
  using N = VLT_CPLFENodeLoad;
  vlt::fe::detail::feRecordHead(r, kDXFNAME, kCurrentVersion)
      .listsBase<VLT_CPLFELoad>();
  r.field(L"offset", &N::m_excentricOffset, Item::Vector3d, 10)
      .olderDwg(2, [](N&, AcDbDwgFiler&, int) {});
  r.field(L"chunk", &N::m_reserved, Item::BinaryChunk, 310);
  r.afterRead([](N& n, Acad::ErrorStatus) { n.setElementKind(kNode, 4); });
}

VLT_KIT_DEFINE_FILERS(VLT_CPLFENodeLoad, VLT_CPLFELoad);
