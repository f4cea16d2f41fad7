#pragma once
// vlt::be::BEDataPlugin_Base: the base of the element plug-ins whose data
// the user can switch off without deleting it (beam data, supports, point
// data, column heads, interface elements, the old constraint list).
//
// Archive record, at the head of each derived plug-in's data (inside the
// plug-in frame), described once (describe): UInt 1, Bool enabled, UInt
// 0x647af36a. A derived plug-in writes it through the base's onSave before
// its own record and reads it through the base's onLoad before reading its
// own. onLoad reads the three values whatever they hold, so that a derived
// reader that goes on stands at its own record; it answers false for an end
// word other than 0x647af36a and for a record of a newer version (reported,
// the version notice given). The key/value forms are the derived plug-ins'
// (their flag under a key ending in "/enabled").
#include "vltbase/archive.h"
#include "vltdocument/describedplugin.h"
#include "vltdocument/elementbase.h"
#include "vltmodulekit/plugin.h"

namespace vlt::be {

class BEDataPlugin_Base : public vlt::elem::ElementBase::IPlugin {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0x647af36au;

  ~BEDataPlugin_Base() override;

  void setEnabled(bool enabled);
  bool isEnabled() const;

  static const vlt::kit::PluginRecord<BEDataPlugin_Base>& record();
  static void describe(vlt::kit::PluginRecord<BEDataPlugin_Base>& record);

 protected:
  BEDataPlugin_Base();

  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned int packageVersion) override;

  // For a derived plug-in P described by P::describe: the base record, then
  // P's. On reading, the base's answer does not count (P's record follows
  // it); P's decides.
  template <class P>
  bool saveRecord(const P& self, vlt::serialization::IOutArchive& archive) const {
    if (!BEDataPlugin_Base::onSave(archive)) return false;
    vlt::kit::ItemWriter* items = vlt::serialization::itemsOf(archive);
    if (items == nullptr) return false;
    vlt::kit::pluginRecordOf<P>().save(self, *items);
    return true;
  }
  template <class P>
  bool loadRecord(P& self, vlt::serialization::IInArchive& archive, unsigned int packageVersion) {
    BEDataPlugin_Base::onLoad(archive, packageVersion);
    vlt::kit::ItemReader* items = vlt::serialization::itemsOf(archive);
    return items != nullptr && vlt::kit::pluginRecordOf<P>().load(self, *items);
  }
  // P's key/value form.
  template <class P>
  static bool saveKeys(const P& self, vlt::KeyValueStorage& storage) {
    vlt::elem::StorageKeyWriter keys(storage);
    vlt::kit::pluginRecordOf<P>().saveKeys(self, keys);
    return true;
  }
  template <class P>
  static bool loadKeys(P& self, const vlt::KeyValueStorage& storage) {
    vlt::elem::StorageKeyReader keys(storage);
    vlt::kit::pluginRecordOf<P>().loadKeys(self, keys);
    return true;
  }

 private:
  bool m_enabled = true;
  // The version of the base record read last.
  int m_storedVersion = static_cast<int>(kVersion);
};

}  // namespace vlt::be
