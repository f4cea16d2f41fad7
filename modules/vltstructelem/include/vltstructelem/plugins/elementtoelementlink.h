#pragma once
// vlt::be::BEPlugin_ElementToElementLink ("vlt.se.element_to_element.0"): the base of the link plug-ins
// that join two elements (elastic and constraint links), a
// connected-elements plug-in of hard pointers and no behaviour, with the
// link type (1: line to line). For now it holds only the type; its record
// and the link ids come with the links.
#include "vltdocument/plugin_connectedelements.h"

#include <string>

namespace vlt::be {

class BEPlugin_ElementToElementLink : public vlt::elem::Plugin_ConnectedElements {
 public:
  // The link types.
  enum Type : int { kPointToPoint = 0, kLineToLine = 1 };

  BEPlugin_ElementToElementLink();
  ~BEPlugin_ElementToElementLink() override;

  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  int getType() const;
  void setType(int type);

 private:
  int m_type = kPointToPoint;
};

}  // namespace vlt::be
