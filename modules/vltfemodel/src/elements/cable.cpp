// The cable element: its two values, their copying, its display settings,
// its drawing through the editor application and its record.
#include "vltfemodel/cable.h"

#include "bridgedefinitions.h"
#include "sectionvalues.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/guard.h"
#include "bases/recordhead.h"
#include "vltmodulekit/record.h"

// Adds a cross-section index and a prestress force to the line element and carries both through
// copying, splitting and filing. Drawing goes to the protocol extension when there is one and to
// the line element otherwise. The setters and the split notice do nothing while undo or redo is
// running, so a caller cannot count on a value set at that time.
ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFECable, VLT_CPLFELinear, 31, 7, 0, L"VLT_CPLFECABLE", L"VLT_OE_LOADER_191");
VLT_FE_DEFINE_CLASS_EXTENSION(VLT_CPLFECable, VLT_CPLFECableARX)

VLT_CPLFECable::VLT_CPLFECable() = default;
VLT_CPLFECable::~VLT_CPLFECable() = default;

Adesk::UInt32 VLT_CPLFECable::getCrossSectionIndex() const {
  assertReadEnabled();
  return m_crossSectionIndex;
}
void VLT_CPLFECable::setCrossSectionIndex(Adesk::UInt32 index) {
  // The test comes before assertWriteEnabled, so a call during undo or redo neither changes the
  // index nor demands that the object be open for write.
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  assertWriteEnabled();
  m_crossSectionIndex = index;
}
double VLT_CPLFECable::getPrestressForce() const {
  assertReadEnabled();
  return m_prestressForce;
}
void VLT_CPLFECable::setPrestressForce(double force) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  // Write access is asserted before the value changes, because that call is what lets the host
  // record the old state for undo.
  assertWriteEnabled();
  m_prestressForce = force;
}

bool VLT_CPLFECable::getVis_text_on() const {
  vlt::UseSystem system(this);
  // Without a system to ask, the text counts as switched on; the colour below falls back to yellow
  // in the same way.
  return system ? system->visSettings().isOn(45) : true;
}

vlt::ColourRGBA VLT_CPLFECable::getVis_text_color() const {
  vlt::UseSystem system(this);
  return system ? system->visSettings().getColour(54) : vlt::Colours::Yellow;
}

CString VLT_CPLFECable::sectionText() const { return vlt::fe::detail::sectionNumberText(m_crossSectionIndex); }

Acad::ErrorStatus VLT_CPLFECable::copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags) {
  return vlt::fe::detail::copySectionValues(*this, other, flags);
}

Acad::ErrorStatus VLT_CPLFECable::onHasBeenSplit(const AcDbObjectId& otherElement, const AcGePoint3d& splitPoint) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  assertWriteEnabled();
  // The line element handles the split first. A failure there is reported but does not stop the
  // cable from taking its section values from the other element, and only the outcome of that
  // second step is returned.
  vlt::fe::detail::reportStatus(VLT_CPLFELinear::onHasBeenSplit(otherElement, splitPoint));
  return vlt::fe::detail::takeSectionValuesOf(*this, drawing(), otherElement, "pCable");
}

Adesk::Boolean VLT_CPLFECable::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    // The extension's answer is returned as it is, and the line element's own drawing is not added
    // to it.
    if (VLT_CPLFELinearARX* ext = getProtocolExtension(); ext != nullptr) return ext->worldDraw(this, draw);
    return VLT_CPLFELinear::subWorldDraw(draw);
  });
}

void VLT_CPLFECable::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    if (VLT_CPLFELinearARX* ext = getProtocolExtension(); ext != nullptr) {
      ext->viewportDraw(this, draw);
    } else {
      VLT_CPLFELinear::subViewportDraw(draw);
    }
  });
}

// The record, version 1 (16-bit version word; a 90 group in DXF, read by
// position), after the line element's whole record: cross-section index
// and prestress force (also read from DXF records of version 0, not from
// binary ones), the reserved chunk.
void VLT_CPLFECable::describe(vlt::kit::Record<VLT_CPLFECable>& r) {
  using vlt::kit::Item;
  using C = VLT_CPLFECable;
  // The line element's fields are listed as part of this record, ahead of the cable's own. The
  // order of the calls is the order of the record, so moving one would change how existing
  // drawings are read.
  vlt::fe::detail::feRecordHead(r, kDXFNAME, kCurrentVersion)
      .listsBase<VLT_CPLFELinear>();
  vlt::fe::detail::describeSectionValues(r, &C::m_crossSectionIndex, &C::m_prestressForce, &C::m_reserved);
}

VLT_KIT_DEFINE_FILERS(VLT_CPLFECable, VLT_CPLFELinear);
