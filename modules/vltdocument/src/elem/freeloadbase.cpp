/*
 * Stores the settings a free load adds to a generic load and saves them in two forms; an element
 * load's id gets an archive record too. The archive onSave and onLoad both go through the layout
 * given once in describe, so writing and reading stay in step. Drawing passes straight on to
 * GenericLoad, and the key/value form writes the generic load's keys before its own.
 */
#include "vltmodulekit/fields/itemlist.h"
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
  // A caller may hand back the very set that getAffectedNos returned; there is nothing to copy
  // then.
  if (&numbers != &m_affectedNos) m_affectedNos = numbers;
}

void FreeLoadBase::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) { GenericLoad::onWorldDraw(wd, system); }

void FreeLoadBase::onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) {
  GenericLoad::onViewportDraw(vd, system);
}

namespace {

// The generic load's record, held by version 4 records inside the free
// load's (earlier ones hold none).
struct GenericRecord {
  void itemOut(const FreeLoadBase& load, vlt::kit::ItemWriter& out) const {
    vlt::kit::pluginRecordOf<GenericLoad>().save(load, out);
  }
  // The outer record's version, the last argument, is ignored: the nested record has a version and
  // end word of its own.
  bool itemIn(FreeLoadBase& load, vlt::kit::ItemReader& in, int) const {
    return vlt::kit::pluginRecordOf<GenericLoad>().load(load, in);
  }
};

}  // namespace

void FreeLoadBase::describe(vlt::kit::PluginRecord<FreeLoadBase>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(vlt::doc::kAppName);
  // The order of these steps is the record's layout, so moving one breaks records already saved. A
  // version 3 record has no nested generic load but holds projection, depth and reference; a
  // version 1 record holds just the free-load type and the affected numbers, and the other three
  // take the defaults given here.
  r.custom(L"generic load", GenericRecord{}, 4);
  r.field(L"free-load type", &FreeLoadBase::m_freeLoadType, Item::UInt32);
  r.field(L"projection", &FreeLoadBase::m_projectionType, Item::UInt32).since(2, FreeLoadProjection::FLP_DEFAULT);
  r.field(L"depth", &FreeLoadBase::m_depth, Item::Double).since(2, 0.0);
  r.field(L"reference", &FreeLoadBase::m_referenceType, Item::UInt32).since(2, FreeLoadReference::FLR_OTHER);
  r.custom(L"affected numbers", vlt::kit::itemList(&FreeLoadBase::m_affectedNos, Item::UInt32));
}

bool FreeLoadBase::onSave(vlt::serialization::IOutArchive& a) const {
  return vlt::kit::savePluginRecord(*this, vlt::serialization::itemsOf(a));
}

// The archive's version number goes unused, as the record keeps its own.
bool FreeLoadBase::onLoad(vlt::serialization::IInArchive& a, unsigned) {
  return vlt::kit::loadPluginRecord(*this, vlt::serialization::itemsOf(a));
}

bool FreeLoadBase::onSave(vlt::KeyValueStorage& storage) const {
  GenericLoad::onSave(storage);
  std::string prefix;
  // GenericLoad::onSave passes m_element.isNull() for this flag, so the two calls agree only while
  // the load has no element.
  LoadBase::createSaveString(m_distribution, true, prefix);
  storage.set(prefix + "reference_type", static_cast<int>(m_referenceType));
  // An empty set writes no size key. The set iterates in ascending order: {7, 3} gives size 2,
  // entry 0 = 3 and entry 1 = 7.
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
  // Version 1 records hold no element and read as null.
  r.field(L"element", &ElementLoad::m_element, Item::SoftPointer).since(2, AcDbObjectId::kNull);
}

VLT_KIT_DEFINE_PLUGIN_FILERS(ElementLoad, GenericLoad);

}  // namespace vlt::elem
