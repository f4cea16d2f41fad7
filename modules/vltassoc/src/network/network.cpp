/*
 * Evaluates a network's actions in the order they were added, passing over null entries, and wraps
 * an added raw pointer in an ActionPtr, which goes on holding it.
 */
#include "vltassoc/network.h"

namespace vlt::assoc {

Network::~Network() = default;

void Network::evaluate(EvalContext& ctx) {
  for (const ActionPtr& action : m_actions) {
    if (action) action->evaluate(ctx);
  }
}

const std::string& Network::desc() {
  static const std::string name = "Network";
  return name;
}

Action* Network::create() { return new Network(); }

void Network::add(Action* action) { m_actions.push_back(ActionPtr(action)); }
void Network::add(ActionPtr action) { m_actions.push_back(std::move(action)); }

}  // namespace vlt::assoc
