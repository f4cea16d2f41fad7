#pragma once
// vlt::be::BEPlugin_ElasticLink ("vlt.se.element_to_element.1"): an
// element-to-element link that connects its source and target by springs
// (vlt::SPT::SpringConnection, in order). A point-to-point link draws its
// springs along its own line, a line-to-line link a row of springs between
// the referenced lines (or from a line to a point); each group's springs on
// its spring layer, with switch 120.
//
// Archive record: UInt32 version (5), the element-to-element link's part
// (from 4), soft pointer source and target (up to 4), the older spring
// record (up to 2), UInt32 count and the springs (from 2), UInt32 0x2de4ff54
// (from 4; 0x5fe7ab81 before; another is reported and the read goes on).
// Up to version 3 the references stood outside the connected set: they join
// it on reading. A newer record is refused after the version notice. The
// key/value form is written only: every spring under "elastic_link_spt_spt/"
// (point to point) or "elastic_link_sln_sln/" (line to line).
#include "vltstructelem/plugins/elementtoelementlink.h"
#include "vltstructelem/supports/spring.h"

#include <deque>
#include <optional>
#include <string>

namespace vlt::be {

class BEPlugin_ElasticLink final : public BEPlugin_ElementToElementLink {
 public:
  static constexpr unsigned int kVersion = 5;
  static constexpr unsigned int kMagic = 0x2DE4FF54u;
  using const_iterator = std::deque<SPT::SpringConnection>::const_iterator;

  BEPlugin_ElasticLink();
  ~BEPlugin_ElasticLink() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  // The springs. An index not below size() is reported ("idx < size()",
  // "out of bounds"): `at` then throws std::out_of_range, `setAt` and
  // `removeAt` change nothing.
  unsigned int size() const;
  const_iterator begin() const;
  const_iterator end() const;
  const SPT::SpringConnection& at(unsigned int idx) const;
  void setAt(unsigned int idx, const SPT::SpringConnection& spring);
  void push_back(const SPT::SpringConnection& spring);
  // The springs after it move up one.
  void removeAt(unsigned int idx);
  void clear();

  // Its record: the version, the link's part (from 4), the references as
  // they stood alone (below 5), an older spring (below 3), the springs (from
  // 2) and the end word (the link part's below 4), only reported when it
  // differs. A newer record is refused after the version notice.
  static void describe(vlt::kit::PluginRecord<BEPlugin_ElasticLink>& r);

 protected:
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) override;
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  void onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) override;
  void onAppendElementInfo(vlt::ElementInfoContext& context) const override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;

 private:
  bool checkIndex(unsigned int idx) const;
  void drawPointToPoint(vlt::AcadWorldDraw& wd, vlt::System& system);
  void drawLineToLine(vlt::AcadWorldDraw& wd, vlt::System& system);

  std::deque<SPT::SpringConnection> m_springs;
  // An older record's spring, while the record is read: it stands for the
  // springs when the record holds none.
  std::optional<SPT::Spring> m_olderSpring;
};

}  // namespace vlt::be
