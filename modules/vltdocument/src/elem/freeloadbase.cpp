#include "elem/loads/loadfiling.h"
#include "vltdocument/genericload.h"
#include "vltdocument/loadbase.h"
#include "common/appname.h"
#include "vltmodulekit/pluginfilers.h"

namespace vlt::elem {

FreeLoadBase::FreeLoadBase() = default;
FreeLoadBase::~FreeLoadBase() = default;

FreeLoadReference::Type FreeLoadBase::getReferenceType() const {
  assertReadEnabled();
  return m_referenceType;
}

void FreeLoadBase::setReferenceType(FreeLoadReference::Type type) {
  assertWriteEnabled();
  m_referenceType = type;
}

FreeLoadProjection::Type FreeLoadBase::getProjectionType() const {
  assertReadEnabled();
  return m_projectionType;
}

void FreeLoadBase::setProjectionType(FreeLoadProjection::Type type) {
  assertWriteEnabled();
  m_refreshGraphics = true;
  m_projectionType = type;
}

LoadNature FreeLoadBase::getFreeLoadType() const {
  assertReadEnabled();
  return m_freeLoadType;
}

void FreeLoadBase::setFreeLoadType(LoadNature type) {
  assertWriteEnabled();
  m_refreshGraphics = true;
  m_freeLoadType = type;
}

double FreeLoadBase::getDepth() const {
  assertReadEnabled();
  return m_depth;
}

void FreeLoadBase::setDepth(double depth) {
  assertWriteEnabled();
  m_depth = depth;
}

const std::set<unsigned int>& FreeLoadBase::getAffectedNos() const {
  assertReadEnabled();
  return m_affectedNos;
}

void FreeLoadBase::setAffectedNos(const std::set<unsigned int>& numbers) {
  assertWriteEnabled();
  if (&numbers != &m_affectedNos) m_affectedNos = numbers;
}

void FreeLoadBase::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) { GenericLoad::onWorldDraw(wd, system); }

void FreeLoadBase::onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) {
  GenericLoad::onViewportDraw(vd, system);
}

bool FreeLoadBase::onSave(vlt::serialization::IOutArchive& a) const {
  a & kVersion;
  if (!GenericLoad::onSave(a)) return false;
  a & static_cast<unsigned int>(m_freeLoadType) & static_cast<unsigned int>(m_projectionType) & m_depth &
      static_cast<unsigned int>(m_referenceType);
  loads::writeNumbers(a, m_affectedNos);
  a & kMagic;
  return true;
}

bool FreeLoadBase::onLoad(vlt::serialization::IInArchive& a, unsigned version) {
  unsigned int v = 0;
  if (!loads::versionGate(a, kVersion, v)) return false;
  if (v == 4 && !GenericLoad::onLoad(a, version)) return false;
  unsigned int word = 0;
  a & word;
  m_freeLoadType = static_cast<LoadNature>(word);
  if (v == 1) {
    m_referenceType = FreeLoadReference::FLR_OTHER;
    m_depth = 0.0;
    m_projectionType = FreeLoadProjection::FLP_DEFAULT;
  } else {
    a & word;
    m_projectionType = static_cast<FreeLoadProjection::Type>(word);
    a & m_depth;
    a & word;
    m_referenceType = static_cast<FreeLoadReference::Type>(word);
  }
  loads::readNumbers(a, m_affectedNos);
  return loads::endCheck(a, kMagic);
}

bool FreeLoadBase::onSave(vlt::KeyValueStorage& storage) const {
  GenericLoad::onSave(storage);
  std::string prefix;
  LoadBase::createSaveString(m_distribution, true, prefix);
  storage.set(prefix + "reference_type", static_cast<int>(m_referenceType));
  if (!m_affectedNos.empty()) {
    storage.set(prefix + "referenced_numbers/size", static_cast<int>(m_affectedNos.size()));
    int i = 0;
    for (unsigned int n : m_affectedNos) storage.set(prefix + "referenced_numbers/" + std::to_string(i++), static_cast<int>(n));
  }
  storage.set(prefix + "projection_direction", static_cast<int>(m_projectionType));
  storage.set(prefix + "depth", m_depth);
  return true;
}

ElementLoad::ElementLoad() = default;
ElementLoad::~ElementLoad() = default;

AcDbObjectId ElementLoad::getElement() const {
  assertReadEnabled();
  return m_element;
}

void ElementLoad::setElement(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_element = id;
}

void ElementLoad::describe(vlt::kit::PluginRecord<ElementLoad>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(vlt::doc::kAppName);
  r.field(L"element", &ElementLoad::m_element, Item::SoftPointer).since(2, AcDbObjectId::kNull);
}

VLT_KIT_DEFINE_PLUGIN_FILERS(ElementLoad, GenericLoad);

}  // namespace vlt::elem
