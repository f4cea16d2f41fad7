// The truss element: its two values, their copying, its display settings,
// its drawing (the truss's extension, else the host's line) and its record.
#include "vltfemodel/truss.h"

#include "bridgedefinitions.h"
#include "sectionvalues.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/filing.h"
#include "bases/recordhead.h"
#include "vlt_assert/report.h"
#include "vltmodulekit/record.h"

// The DXF name identifies trusses in saved drawings, so changing it would leave existing ones
// unrecognised. The second argument names the runtime parent and must match the C++ base, since
// isKindOf and cast follow it.
ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFETruss, VLT_CPLFELinear, 31, 7, 0, L"VLT_CPLFETRUSS", L"VLT_OE_LOADER_191");
VLT_FE_DEFINE_CLASS_EXTENSION(VLT_CPLFETruss, VLT_CPLFETrussARX)

VLT_CPLFETruss::VLT_CPLFETruss() = default;
VLT_CPLFETruss::~VLT_CPLFETruss() = default;

Adesk::UInt32 VLT_CPLFETruss::getCrossSectionIndex() const {
  assertReadEnabled();
  return m_crossSectionIndex;
}
// During undo or redo the setters return without a word, before assertWriteEnabled, so a replay
// neither changes the value here nor opens a new undo record. A caller can't tell from the call
// that nothing was set.
void VLT_CPLFETruss::setCrossSectionIndex(Adesk::UInt32 index) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  assertWriteEnabled();
  m_crossSectionIndex = index;
}
double VLT_CPLFETruss::getPrestressForce() const {
  assertReadEnabled();
  return m_prestressForce;
}
void VLT_CPLFETruss::setPrestressForce(double force) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  assertWriteEnabled();
  m_prestressForce = force;
}

// Without a system the miss is reported and the text counts as shown; the colour below falls back
// to yellow in the same way.
bool VLT_CPLFETruss::getVis_text_on() const {
  vlt::UseSystem system(this);
  if (!system) VLT_REPORT("sys");
  return system ? system->visSettings().isOn(44) : true;
}

vlt::ColourRGBA VLT_CPLFETruss::getVis_text_color() const {
  vlt::UseSystem system(this);
  if (!system) VLT_REPORT("sys");
  return system ? system->visSettings().getColour(53) : vlt::Colours::Yellow;
}

CString VLT_CPLFETruss::sectionText() const { return vlt::fe::detail::sectionNumberText(m_crossSectionIndex); }

Acad::ErrorStatus VLT_CPLFETruss::copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags) {
  return vlt::fe::detail::copySectionValues(*this, other, flags);
}

// The line element's part runs first, but its status is only reported: a failure there does not
// stop the section values from being handled, and the caller sees the status of that second step
// alone. In undo or redo neither step runs.
Acad::ErrorStatus VLT_CPLFETruss::onHasBeenSplit(const AcDbObjectId& otherElement, const AcGePoint3d& splitPoint) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  vlt::fe::detail::reportStatus(VLT_CPLFELinear::onHasBeenSplit(otherElement, splitPoint));
  return vlt::fe::detail::takeSectionValuesOf(*this, drawing(), otherElement, "pTruss");
}

// The extension is looked up at each draw. Without it the call goes straight to AcDbLine, past
// VLT_CPLFELinear. subViewportDraw must make the same choice, or the two halves of the graphics
// would come from different sources.
Adesk::Boolean VLT_CPLFETruss::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    if (VLT_CPLFELinearARX* ext = getProtocolExtension(); ext != nullptr) return ext->worldDraw(this, draw);
    return AcDbLine::subWorldDraw(draw);
  });
}

void VLT_CPLFETruss::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    if (VLT_CPLFELinearARX* ext = getProtocolExtension(); ext != nullptr) {
      ext->viewportDraw(this, draw);
    } else {
      AcDbLine::subViewportDraw(draw);
    }
  });
}

// The record, version 1 (16-bit version word; a 90 group in DXF, read by
// position), after the line element's whole record: cross-section index
// and prestress force (binary records of version 0 hold neither), the
// reserved chunk.
void VLT_CPLFETruss::describe(vlt::kit::Record<VLT_CPLFETruss>& r) {
  using vlt::kit::Item;
  using T = VLT_CPLFETruss;
  // Listing the base puts the line element's record ahead of the truss's own values, so a change
  // to that record also shifts what a truss reads.
  vlt::fe::detail::feRecordHead(r, kDXFNAME, kCurrentVersion)
      .listsBase<VLT_CPLFELinear>();
  // DXF is read by position, so the order of these members is part of the file format and cannot
  // be swapped without breaking stored drawings.
  vlt::fe::detail::describeSectionValues(r, &T::m_crossSectionIndex, &T::m_prestressForce, &T::m_reserved);
}

VLT_KIT_DEFINE_FILERS(VLT_CPLFETruss, VLT_CPLFELinear);
