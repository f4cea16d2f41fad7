// The boundary load: its nodes, its drawing by the editor application, its
// colour, and its record, version 1 (16-bit version word; a 90 group in DXF,
// read by position), after the FE load's whole record: the reserved word,
// the two nodes (since version 1) and the reserved chunk.
#include "vltfemodel/boundaryload.h"

#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/node.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/filing.h"
#include "bases/recordhead.h"
#include "vltmodulekit/record.h"

// The subclass name given here also heads this class's own section of a DXF record, so renaming it
// would make existing DXF drawings unreadable.
ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFEBoundaryLoad, VLT_CPLFELoad, 31, 7, 0, L"VLT_CPLFEBOUNDARYLOAD", L"VLT_OE_LOADER_191");
VLT_CPLFELoadARX* VLT_CPLFEBoundaryLoad::ms_pProtocolExtension = nullptr;

// Element kind kBoundary makes the base constructor derive category 2; the load starts at
// parameter 0.0 with a load length of 1.0.
VLT_CPLFEBoundaryLoad::VLT_CPLFEBoundaryLoad() : VLT_CPLFELoad(kBoundary, 0.0, 1.0) { initLoadType(kNewLoadType); }
VLT_CPLFEBoundaryLoad::~VLT_CPLFEBoundaryLoad() = default;

vlt::ColourRGBA VLT_CPLFEBoundaryLoad::get_vis_color(vlt::UseSystem& system) const {
  return system ? system->visSettings().getColour(59) : vlt::Colours::Purple;
}

// Leaves clsid untouched and gives the same status whether or not the extension is loaded, so a
// caller must check the status before using the GUID.
Acad::ErrorStatus VLT_CPLFEBoundaryLoad::subGetClassID(GUID* clsid) const {
  (void)clsid;
  return Acad::eNotImplementedYet;
}

// Both node setters end here and pass the member to change by reference. During undo or redo the
// call does nothing, since the host restores the fields itself. The write assertion has to come
// before the assignment, as it lets the host record the old state for undo.
void VLT_CPLFEBoundaryLoad::setNode(AcDbObjectId& member, const AcDbObjectId& node) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  assertWriteEnabled();
  member = node;
  recordGraphicsModified(true);
}
void VLT_CPLFEBoundaryLoad::setStartNode(const AcDbObjectId& node) { setNode(m_startNode, node); }
void VLT_CPLFEBoundaryLoad::setEndNode(const AcDbObjectId& node) { setNode(m_endNode, node); }
AcDbObjectId VLT_CPLFEBoundaryLoad::getStartNode() const {
  assertReadEnabled();
  return m_startNode;
}
AcDbObjectId VLT_CPLFEBoundaryLoad::getEndNode() const {
  assertReadEnabled();
  return m_endNode;
}

// Replaces the empty base method that commonDraw calls for the boundary kind. In the viewport pass
// commonDraw hands over a null world drawing, which ends here without reaching the extension.
void VLT_CPLFEBoundaryLoad::drawBoundaryLoad(AcGiWorldDraw* draw) const {
  if (draw != nullptr && ms_pProtocolExtension != nullptr) ms_pProtocolExtension->drawBoundaryLoad(this, draw);
}
void VLT_CPLFEBoundaryLoad::drawLoadTypeText(AcGiWorldDraw* draw, double value, AcGePoint3d point) const {
  if (draw != nullptr && ms_pProtocolExtension != nullptr) {
    ms_pProtocolExtension->drawBoundaryLoadTypeText(this, draw, value, point);
  }
}

// The order of these calls is the order of the items in the file. Items are read by position, so a
// new one needs a higher version and its own since().
void VLT_CPLFEBoundaryLoad::describe(vlt::kit::Record<VLT_CPLFEBoundaryLoad>& r) {
  using vlt::kit::Item;
  using T = VLT_CPLFEBoundaryLoad;
  vlt::fe::detail::feRecordHead(r, kDXFNAME, kCurrentVersion)
      .listsBase<VLT_CPLFELoad>();
  r.field(L"reserved word", &T::m_reservedWord, Item::UInt16, 70).since(1);
  r.field(L"start node", &T::m_startNode, Item::SoftPointer, 330).since(1).takes<VLT_CPLNode>();
  r.field(L"end node", &T::m_endNode, Item::SoftPointer, 330).since(1).takes<VLT_CPLNode>();
  // Carries no since(), so a version 0 record consists of the version followed directly by this
  // chunk.
  r.field(L"chunk", &T::m_reserved, Item::BinaryChunk, 310);
}

VLT_KIT_DEFINE_FILERS(VLT_CPLFEBoundaryLoad, VLT_CPLFELoad);
