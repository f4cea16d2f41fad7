#pragma once
// vlt::be::BEPlugin_SupportPoint ("vlt.se.point.support"): the support of a
// structural point: the support-condition mask (texts/supportconditions.h)
// and the springs (vlt::SPT::SpringConnection) in order.
//
// Archive record, after the data plug-in base's: UInt32 version (10), UInt32
// mask, UInt32 count and the springs in their item form, UInt32 0x4b57aa23.
// Older records: version 2 has a UInt16 after the mask; versions 4 to 9 hold
// the older spring records (before the count a Bool up to version 8; from
// version 8 Spring's own form, before it the code, ten Floats and from
// version 6 a soft pointer; version 4 codes count directions from 0, versions
// below 7 swap the limit sentinels), each turned into a connection. A newer
// record is refused after the version notice; a spring that refuses fails
// the record. Key/value export only: "spt/support/springs/size", each
// spring under "spt/support/springs/<i>/", the mask bits under
// "spt/support/global/<0..5>" and "spt/support/local/<0..6>". Drawn while
// enabled: the support symbol of the mask and a spring symbol per spring
// along its direction, each on the layer of its group.
#include "vltmodulekit/plugin.h"
#include "vltstructelem/plugins/datapluginbase.h"
#include "vltstructelem/supports/spring.h"

#include <deque>
#include <string>

namespace vlt::be {

class BEPlugin_SupportPoint final : public BEDataPlugin_Base {
 public:
  static constexpr unsigned int kVersion = 10;
  static constexpr unsigned int kMagic = 0x4B57AA23u;

  BEPlugin_SupportPoint();
  ~BEPlugin_SupportPoint() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  unsigned int getSupports() const;
  void setSupports(unsigned int mask);

  unsigned int size() const;
  // An index not below size() is reported ("idx < m_springs.size()", "out
  // of range") and throws std::out_of_range.
  const SPT::SpringConnection& at(unsigned int idx) const;
  void setAt(unsigned int idx, const SPT::SpringConnection& spring);
  void add(const SPT::SpringConnection& spring);
  // Moves the last spring into the slot and drops the last one.
  void removeAt(unsigned int idx);
  void clear();

  static void describe(vlt::kit::PluginRecord<BEPlugin_SupportPoint>& record);

 protected:
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) override;
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;

 private:
  friend struct SupportPointRecord;

  void checkIndex(unsigned int idx) const;

  unsigned int m_supports = 0;
  std::deque<SPT::SpringConnection> m_springs;
};

}  // namespace vlt::be
