// What the geometry links share: the base part of their records, the grip
// filter on their owner and the erase step that takes the owner out of the
// followed point's connected elements.
#include "plugins/linkaccess.h"
#include "vltstructelem/plugins/geometrylinks.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"

namespace vlt::be {

GeometryLinkTargetBase::~GeometryLinkTargetBase() {
  if (m_gripGate) *m_gripGate = nullptr;
}

void GeometryLinkTargetBase::describe(vlt::kit::PluginRecord<GeometryLinkTargetBase>& r) {
  r.version(kVersion).endWord(kMagic, vlt::kit::Item::UInt32, vlt::kit::EndCheck::Report).appName(L"VOZODUR.AVA");
}

boost::optional<AcDbObjectId> GeometryLinkTargetBase::linkedId() const {
  return getProperties().getValueNotThrow<AcDbObjectId>(kLinkedElementProp);
}

void GeometryLinkTargetBase::onAttached() {
  if (owner() == nullptr) return;
  if (m_gripGate) *m_gripGate = nullptr;
  m_gripGate = std::make_shared<const GeometryLinkTargetBase*>(this);
  const std::weak_ptr<const GeometryLinkTargetBase*> gate = m_gripGate;
  owner()->addGripFilter([gate](const AcGePoint3d& p) {
    const auto link = gate.lock();
    return !link || *link == nullptr || (*link)->filterGrip(p);
  });
}

void GeometryLinkTargetBase::onDetached(vlt::elem::ElementBase*) {
  if (m_gripGate) *m_gripGate = nullptr;
  m_gripGate.reset();
}

void GeometryLinkTargetBase::onErase(bool erasing) {
  assertWriteEnabled();
  if (!erasing || owner() == nullptr) return;
  const boost::optional<AcDbObjectId> linked = linkedId();
  if (!linked || !linked->isValid() || linked->isErased()) return;
  // The followed point lists the linking elements: this owner leaves it.
  const AcDbObjectId self = owner()->owner().objectId();
  VLT_DOZTransactionManager tm(owner()->owner().database(), false);
  vlt::elem::ElementBase* point = links::openElement(tm, *linked, AcDb::kForWrite);
  if (point == nullptr) return;
  for (const auto& plugin : point->getConstPluginIterator()) {
    if (auto* connected = dynamic_cast<vlt::elem::Plugin_ConnectedElements*>(plugin.get())) connected->remove(self);
  }
}

}  // namespace vlt::be

template class vlt::elem::DescribedPlugin<vlt::be::GeometryLinkTargetBase>;
