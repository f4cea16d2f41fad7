// The layer base: its bars through counted pointers, erased marks, copies,
// the carpet passed on, and the audit of the bar list.
#include "vltcarpet/reinforcement.h"

#include "db/dbaudit.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetrealisation.h"

#include <algorithm>

namespace {

// A new bar of the same type with every field of `bar`.
VLT_CROLMAT_Steelbar* copyOf(const VLT_CROLMAT_Steelbar& bar) {
  VLT_CROLMAT_Steelbar* copy = VLT_CROLMAT_Steelbar::createBarType(bar.barType());
  *copy = bar;
  if (bar.isSegmented()) {
    static_cast<VLT_CROLMAT_SegmentedSteelbar*>(copy)->setStrategy(
        static_cast<const VLT_CROLMAT_SegmentedSteelbar&>(bar).strategy());
  }
  return copy;
}

}  // namespace

VLT_CROLMAT_Reinforcement::VLT_CROLMAT_Reinforcement(const VLT_CROLMAT_Reinforcement& other)
    : VLT_CSubEntity(),
      m_barDistance(other.m_barDistance),
      m_barDiameter(other.m_barDiameter),
      m_erfAs(other.m_erfAs) {
  for (unsigned i = 0; i < other.m_bars.size(); ++i) {
    if (other.isErased(i) || other.m_bars[i].get() == nullptr) continue;
    m_bars.emplace_back(copyOf(*other.m_bars[i]));
  }
}

VLT_CROLMAT_Reinforcement& VLT_CROLMAT_Reinforcement::operator=(const VLT_CROLMAT_Reinforcement& other) {
  if (this == &other) return *this;
  VLT_CSubEntity::operator=(other);
  m_bars = other.m_bars;
  m_erased = other.m_erased;
  m_barDistance = other.m_barDistance;
  m_barDiameter = other.m_barDiameter;
  m_erfAs = other.m_erfAs;
  return *this;
}

VLT_CROLMAT_Reinforcement::~VLT_CROLMAT_Reinforcement() { eraseAllBars(); }

void VLT_CROLMAT_Reinforcement::release(VLT_CROLMAT_SteelbarPtr& entry) {
  // A bar the realised bars still hold belongs to no layer from now on and
  // is freed when the last of them lets go.
  if (entry.get() != nullptr && entry->owner() == this) entry->ownerGone();
  entry = VLT_CROLMAT_SteelbarPtr();
}

void VLT_CROLMAT_Reinforcement::setCarpet(VLT_CROLMAT_Carpet* carpet) {
  VLT_CSubEntity::setCarpet(carpet);
  for (unsigned i = 0; i < m_bars.size(); ++i) {
    if (isErased(i) || m_bars[i].get() == nullptr) continue;
    m_bars[i]->setCarpet(carpet);
    m_bars[i]->owner(this);
  }
}

double VLT_CROLMAT_Reinforcement::vorhAs() const { return VLT_CROLMAT_Carpet::getAs(m_barDiameter, m_barDistance); }

void VLT_CROLMAT_Reinforcement::setErfAs(double erfAs) {
  m_erfAs = erfAs;
  selectBar(erfAs);
}

std::vector<VLT_CROLMAT_SteelbarPtr> VLT_CROLMAT_Reinforcement::containedBars() const {
  std::vector<VLT_CROLMAT_SteelbarPtr> live;
  for (unsigned i = 0; i < m_bars.size(); ++i) {
    if (!isErased(i)) live.push_back(m_bars[i]);
  }
  return live;
}

void VLT_CROLMAT_Reinforcement::eraseBar(const VLT_CROLMAT_Steelbar* bar) {
  for (unsigned i = 0; i < m_bars.size(); ++i) {
    if (m_bars[i].get() == bar) {
      m_erased.insert(i);
      return;
    }
  }
}

bool VLT_CROLMAT_Reinforcement::holds(const VLT_CROLMAT_Steelbar* bar) const {
  return std::any_of(m_bars.begin(), m_bars.end(), [bar](const VLT_CROLMAT_SteelbarPtr& p) { return p.get() == bar; });
}

void VLT_CROLMAT_Reinforcement::eraseAllBars() {
  // Released one by one: a bar that goes may look at the list.
  for (VLT_CROLMAT_SteelbarPtr& entry : m_bars) release(entry);
  m_bars.clear();
  m_erased.clear();
}

void VLT_CROLMAT_Reinforcement::removeErasedBars() {
  std::vector<VLT_CROLMAT_SteelbarPtr> kept;
  for (unsigned i = 0; i < m_bars.size(); ++i) {
    if (!isErased(i)) kept.push_back(m_bars[i]);
  }
  std::vector<VLT_CROLMAT_SteelbarPtr> gone;
  gone.swap(m_bars);
  m_bars.swap(kept);
  for (unsigned i : m_erased) {
    if (i < gone.size()) release(gone[i]);
  }
  m_erased.clear();
  // The rest of the old list goes now.
}

void VLT_CROLMAT_Reinforcement::reconnectAllBars() {
  if (!isOwned()) return;
  for (unsigned i = 0; i < m_bars.size(); ++i) {
    if (isErased(i) || m_bars[i].get() == nullptr) continue;
    carpetRealisation().reconnectBar(m_bars[i]->descriptor(), m_bars[i]);
  }
}

void VLT_CROLMAT_Reinforcement::checkDescriptors(unsigned) const {}

Acad::ErrorStatus VLT_CROLMAT_Reinforcement::audit(AcDbAuditInfo* info) {
  if (info == nullptr) return Acad::eOk;
  auto fixEntry = [&](unsigned i) {
    if (!info->fixErrors()) return;
    if (VLT_CROLMAT_Carpet* carpet = getCarpet()) carpet->assertWriteEnabled();
    m_erased.insert(i);
    info->errorsFixed(1);
    info->requestRegen();
  };
  for (unsigned i = 0; i < m_bars.size(); ++i) {
    if (isErased(i)) continue;
    const VLT_CROLMAT_Steelbar* bar = m_bars[i].get();
    if (bar == nullptr || bar->count() <= 0) {
      info->errorsFound(1);
      fixEntry(i);
      continue;
    }
    if (bar->owner() != this) info->errorsFound(1);
    if (!isOwned()) continue;
    const VLT_CROLMAT_CarpetRealisation& realisation = carpetRealisation();
    // A descriptor beyond the realised bars is this entry's error alone.
    if (bar->descriptor() >= realisation.numberOfBars()) {
      info->errorsFound(1);
      fixEntry(i);
      continue;
    }
    if (!realisation.getBar(bar->descriptor()).contains(bar)) info->errorsFound(1);
  }
  return Acad::eOk;
}
