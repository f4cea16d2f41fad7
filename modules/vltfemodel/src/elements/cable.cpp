// The cable element: its two values, their copying, its display settings,
// its drawing through the editor application and its record.
#include "vltfemodel/cable.h"

#include "bridgedefinitions.h"
#include "report.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/guard.h"
#include "vltmodulekit/record.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFECable, VLT_CPLFELinear, 31, 7, 0, L"VLT_CPLFECABLE", L"VLT_OE_LOADER_191");
VLT_FE_DEFINE_CLASS_EXTENSION(VLT_CPLFECable, VLT_CPLFECableARX)

namespace {
bool undoOrRedo() { return VLT_DOZTransactionManager::getUndoRedoActive(); }
void reportStatus(Acad::ErrorStatus es) {
  if (es != Acad::eOk) VLT_FE_REPORT("acadErrorStatusText(es)").addValue(static_cast<long>(es), "es");
}
}  // namespace

VLT_CPLFECable::VLT_CPLFECable() = default;
VLT_CPLFECable::~VLT_CPLFECable() = default;

Adesk::UInt32 VLT_CPLFECable::getCrossSectionIndex() const {
  assertReadEnabled();
  return m_crossSectionIndex;
}
void VLT_CPLFECable::setCrossSectionIndex(Adesk::UInt32 index) {
  if (undoOrRedo()) return;
  assertWriteEnabled();
  m_crossSectionIndex = index;
}
double VLT_CPLFECable::getPrestressForce() const {
  assertReadEnabled();
  return m_prestressForce;
}
void VLT_CPLFECable::setPrestressForce(double force) {
  if (undoOrRedo()) return;
  assertWriteEnabled();
  m_prestressForce = force;
}

bool VLT_CPLFECable::getVis_text_on() const {
  vlt::UseSystem system(this);
  return system ? system->visSettings().isOn(45) : true;
}

vlt::ColourRGBA VLT_CPLFECable::getVis_text_color() const {
  vlt::UseSystem system(this);
  return system ? system->visSettings().getColour(54) : vlt::Colours::Yellow;
}

CString VLT_CPLFECable::sectionText() const {
  CString text;
  text.Format(L"%u", static_cast<unsigned>(m_crossSectionIndex));
  return text;
}

Acad::ErrorStatus VLT_CPLFECable::copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags) {
  if (undoOrRedo()) return Acad::eOk;
  reportStatus(VLT_CPLFELinear::copyPropertiesFrom(other, flags));
  const auto* cable = dynamic_cast<const VLT_CPLFECable*>(&other);
  if (cable == nullptr) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_crossSectionIndex = cable->getCrossSectionIndex();
  m_prestressForce = cable->getPrestressForce();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFECable::onHasBeenSplit(const AcDbObjectId& otherElement, const AcGePoint3d& splitPoint) {
  if (undoOrRedo()) return Acad::eOk;
  assertWriteEnabled();
  reportStatus(VLT_CPLFELinear::onHasBeenSplit(otherElement, splitPoint));
  return vlt::kit::shielded(Acad::eOk, [&] {
    VLT_DOZTransactionManager tm(drawing());
    const auto* source = vltGetObject<VLT_CPLFECable>(tm, otherElement, AcDb::kForRead);
    if (source == nullptr) {
      VLT_FE_REPORT("pCable");
      return Acad::eInvalidInput;
    }
    m_crossSectionIndex = source->m_crossSectionIndex;
    m_prestressForce = source->m_prestressForce;
    return Acad::eOk;
  });
}

Adesk::Boolean VLT_CPLFECable::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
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
  r.subclass(kDXFNAME)
      .version(Item::UInt16, kCurrentVersion, {90, Item::Int32})
      .warnAs(L"VLTPLFE.ARX")
      .dxfForm(vlt::kit::DxfForm::ByPosition)
      .lenient()
      .missingSubclass(Acad::eBadDxfSequence)
      .listsBase<VLT_CPLFELinear>();
  r.field(L"cross section", &C::m_crossSectionIndex, Item::UInt32, {90, Item::Int32})
      .olderDwg(1, [](C&, AcDbDwgFiler&, int) {});
  r.field(L"prestress force", &C::m_prestressForce, Item::Double, {40, Item::Double})
      .olderDwg(1, [](C&, AcDbDwgFiler&, int) {});
  r.field(L"chunk", &C::m_reserved, Item::BinaryChunk, {310, Item::BinaryChunk});
}

Acad::ErrorStatus VLT_CPLFECable::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return VLT_CPLFELinear::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CPLFECable::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return VLT_CPLFELinear::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CPLFECable::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [&] { return VLT_CPLFELinear::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_CPLFECable::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return VLT_CPLFELinear::dxfInFields(filer); });
}
