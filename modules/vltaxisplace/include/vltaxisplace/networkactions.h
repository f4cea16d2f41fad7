#pragma once
// The placement actions of the action network, filed with the network's
// record (their parameters in their property trees).
// - Action_ForwardPoint: the point (or transform) its one read dependency
//   caches goes to the endpoint "endpointId" (and the transform to
//   "xformId") of the entity of its one write dependency.
// - Action_UpdatePlacementXform: the placement of its one write dependency
//   recomputes its work plane.
// - Action_ExtractSubCurveFromAxis: a type name only; its evaluation is the
//   function registered for it (without one the base reports the missing
//   implementation).
#include "vltassoc/action.h"

#include <boost/noncopyable.hpp>

#include <string>

namespace vlt::assoc::arx {

class Action_ExtractSubCurveFromAxis : public Action, private boost::noncopyable {
 public:
  Action_ExtractSubCurveFromAxis() = default;
  ~Action_ExtractSubCurveFromAxis() override;
  const std::string& isA() const override { return desc(); }
  static const std::string& desc();
  static Action_ExtractSubCurveFromAxis* create();
};

class Action_ForwardPoint : public Action, private boost::noncopyable {
 public:
  Action_ForwardPoint() = default;
  ~Action_ForwardPoint() override;
  void evaluateBody(EvalContext& ctx) override;
  const std::string& isA() const override { return desc(); }
  static const std::string& desc();
  static Action_ForwardPoint* create();

  void setEndpointId(const std::string& id);
  void setXformId(const std::string& id);
};

class Action_UpdatePlacementXform : public Action, private boost::noncopyable {
 public:
  Action_UpdatePlacementXform() = default;
  ~Action_UpdatePlacementXform() override;
  void evaluateBody(EvalContext& ctx) override;
  const std::string& isA() const override { return desc(); }
  static const std::string& desc();
  static Action_UpdatePlacementXform* create();
};

}  // namespace vlt::assoc::arx
