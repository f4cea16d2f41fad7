#pragma once
// vlt::be::BEPlugin_Beam ("vlt.se.line.beam"): the beam data of a
// structural line. For now the beam type (-1: none) and the cross-section
// numbers at its start and end.
#include "vltstructelem/plugins/datapluginbase.h"

#include <string>

namespace vlt::be {

class BEPlugin_Beam final : public BEDataPlugin_Base {
 public:
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  int getType() const;
  void setType(int type);
  int getStartCrossSection() const;
  int getEndCrossSection() const;
  void setCrossSections(int start, int end);

 private:
  int m_type = -1;
  int m_startCrossSection = 0;
  int m_endCrossSection = 0;
};

}  // namespace vlt::be
