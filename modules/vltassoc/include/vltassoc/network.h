#pragma once
// The network: an action that holds actions, in insertion order. Evaluating
// it evaluates each member in list order; the order across dependencies is
// the Manager's business.
#include "vltassoc/action.h"

namespace vlt::assoc {

class Network : public Action {
 public:
  using Actions = std::list<ActionPtr>;

  Network() = default;
  ~Network() override;

  void evaluate(EvalContext& ctx) override;
  const std::string& isA() const override { return desc(); }
  static const std::string& desc();
  static Action* create();

  // No check for duplicates.
  void add(Action* action);
  void add(ActionPtr action);
  Actions& actions() { return m_actions; }
  const Actions& actions() const { return m_actions; }
  bool empty() const { return m_actions.empty(); }

  Actions m_actions;
};

}  // namespace vlt::assoc
