/*
 * Holds the enabled flag that data plug-ins share and files it as a record of its own, which
 * derived plug-ins load before their items. Reading and changing the flag first assert the
 * matching access. Saving and loading both go through the one description in describe(), so the
 * two directions cannot drift apart, and the stored version noted while loading decides whether
 * the record is accepted.
 */
#include "vltstructelem/plugins/datapluginbase.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/archive.h"

namespace vlt::be {

BEDataPlugin_Base::BEDataPlugin_Base() = default;

BEDataPlugin_Base::~BEDataPlugin_Base() = default;

void BEDataPlugin_Base::setEnabled(bool enabled) {
  assertWriteEnabled();
  m_enabled = enabled;
}

bool BEDataPlugin_Base::isEnabled() const {
  assertReadEnabled();
  return m_enabled;
}

const vlt::kit::PluginRecord<BEDataPlugin_Base>& BEDataPlugin_Base::record() {
  return vlt::kit::pluginRecordOf<BEDataPlugin_Base>();
}

// A newer record is reported ("version <= kVersion") and read whole with
// this layout, then refused by onLoad; an older one (there is none) is
// reported as another version.
void BEDataPlugin_Base::describe(vlt::kit::PluginRecord<BEDataPlugin_Base>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA").newer(vlt::kit::NewerRecord::ReadOn);
  r.afterVersion([](BEDataPlugin_Base& p, int stored) { p.m_storedVersion = stored; });
  r.reportsOlder([](unsigned int version) { VLT_ASSERT(version == kVersion)(version)(kVersion); });
  r.field(L"enabled", &BEDataPlugin_Base::m_enabled, Item::Bool);
}

bool BEDataPlugin_Base::onSave(vlt::serialization::IOutArchive& archive) const {
  vlt::kit::ItemWriter* items = vlt::serialization::itemsOf(archive);
  // An archive that offers no item stream cannot take the record, so the save fails without
  // writing.
  if (items == nullptr) return false;
  record().save(*this, *items);
  return true;
}

bool BEDataPlugin_Base::onLoad(vlt::serialization::IInArchive& archive, unsigned int) {
  vlt::kit::ItemReader* items = vlt::serialization::itemsOf(archive);
  if (items == nullptr) return false;
  // Loading must come before the comparison, because m_storedVersion is set by the callback that
  // runs during it.
  const bool read = record().load(*this, *items);
  return read && m_storedVersion <= static_cast<int>(kVersion);
}

}  // namespace vlt::be
