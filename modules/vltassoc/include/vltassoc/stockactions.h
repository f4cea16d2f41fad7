#pragma once
// The stock actions of the module:
// - EraseDependentObject erases the objects it writes and then itself;
// - Action_ExtractSubCurve keeps the curves it writes equal to the part of
//   its first read object between "p_start" and "p_end";
// - Action_RelativeXform keeps the entities it writes at the transform its
//   first read dependency leaves under "cached".
#include "vltassoc/action.h"

namespace vlt::assoc::arx {

class EraseDependentObject : public Action {
 public:
  EraseDependentObject() = default;
  void evaluateBody(EvalContext& ctx) override;
  const std::string& isA() const override { return desc(); }
  static const std::string& desc();
  static Action* create();
};

class Action_ExtractSubCurve : public Action {
 public:
  Action_ExtractSubCurve() = default;
  void evaluateBody(EvalContext& ctx) override;
  const std::string& isA() const override { return desc(); }
  static const std::string& desc();
  static Action* create();

  void setStartParameter(double p);
  void setEndParameter(double p);
};

class Action_RelativeXform : public Action {
 public:
  Action_RelativeXform() = default;
  void evaluateBody(EvalContext& ctx) override;
  const std::string& isA() const override { return desc(); }
  static const std::string& desc();
  static Action* create();
};

}  // namespace vlt::assoc::arx
