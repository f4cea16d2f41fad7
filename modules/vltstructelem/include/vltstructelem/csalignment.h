#pragma once
// The local x axis of a structural area turned towards another element:
// the area keeps the element in property 20110 and a further turn about its
// normal in property 20111 (radians).
//
// updateBEAreaCoordinateSystem recomputes the axis: towards the centre of
// the element's extents projected onto the area's plane through its centre,
// then turned. A missing or unopenable element, one without extents, or one
// whose centre projects onto the area's centre leaves the axes as they are;
// the area's graphics are marked modified in every case.
//
// CoordinateSystemAlignmentAssocAction ("CoordinateSystemAlignmentAssocAction")
// is the action type of this alignment in the associativity network; the
// module enters its creator in the action factory while it is loaded. Its
// evaluation is the one registered for its name.
#include "vltassoc/action.h"

#include <string>

namespace vlt::be {

class VLT_BEArea;

class CoordinateSystemAlignmentAssocAction final : public vlt::assoc::Action {
 public:
  ~CoordinateSystemAlignmentAssocAction() override;

  static const std::string& desc();
  const std::string& isA() const override;
  // A new action, or null when memory runs out.
  static vlt::assoc::Action* create();
};

// The area open for write.
void updateBEAreaCoordinateSystem(VLT_BEArea& area);

}  // namespace vlt::be
