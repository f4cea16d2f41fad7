#pragma once
// vlt::pt::AccessJsonData: picks the typed records out of one data tree of
// the prestressing editor application, by the "_type" text of its direct
// children ("Spline" the duct's course, "FitPoint" a fit point, "Tendon" a
// tendon). It keeps a reference: the tree must outlive it.
#include "vltbase/property_tree.h"

namespace vlt::pt {

class AccessJsonData {
 public:
  using Tree = vlt::property_tree::ptree;

  explicit AccessJsonData(const Tree& data);
  ~AccessJsonData();

  // The last "Spline" child; empty without one.
  Tree getDuct() const;
  // The "FitPoint" / "Tendon" children, in order, each under the empty key.
  Tree getFitPoints() const;
  Tree getTendons() const;

 private:
  const Tree& m_data;
};

}  // namespace vlt::pt
