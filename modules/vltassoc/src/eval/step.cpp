// Manager::step: one evaluation step over the dependency graph, and the
// timing report it logs.
#include "vltassoc/manager.h"

#include "eval/depgraph.h"
#include "vltassoc/arxevalcontext.h"

#include "vltbase/transactionmanager.h"
#include "vltdocument/log.h"
#include "report.h"
#include "vlt_assert/smartassert.h"

#include <algorithm>

namespace vlt::assoc {

namespace {

// tested and dirtied count tests, not dependencies: one tested for a changed node and again when
// its action is visited counts twice. erased also takes in actions removed outside their own
// visit.
struct Counters {
  unsigned total = 0;
  unsigned evaluated = 0;
  unsigned erased = 0;
  unsigned skipped = 0;
  unsigned tested = 0;
  unsigned dirtied = 0;
};

double percent(unsigned count, unsigned base) { return count * 100.0 / base; }

// Holds references, so the network, graph and context must outlive it. initialTests(),
// orderedPass() and cleanup() belong in that order. The graph stays as built while the network's
// action list shrinks, and its vertices still hold the removed actions.
class Step {
 public:
  Step(Network& network, DependencyGraph& graph, arx::ArxEvalContext& ctx)
      : m_network(network), m_graph(graph), m_ctx(ctx) {}

  // Walks the same links as initialTests() without testing them, so that the log shows the cost of
  // the walk alone.
  void dryRun(const NodeSet& changed) const {
    forEachReadLink(changed, [](const DependencyPtr&) {});
  }

  void initialTests(const NodeSet& changed) {
    forEachReadLink(changed, [&](const DependencyPtr& dep) { test(*dep); });
  }

  void orderedPass() {
    // Writers come before readers: if A writes n and B reads n, evaluating A puts n among the
    // modified ids before B is visited, so one pass can carry a change down a whole chain.
    for (const DepVertexId v : m_graph.order) {
      const DepVertex& vertex = m_graph.graph[v];
      if (vertex.action) {
        visitAction(vertex.action);
      } else if (!vertex.node.empty()) {
        visitNode(v, vertex.node);
      }
    }
  }

  // Dependencies on a null id were left out of the graph, so they are dropped here instead. An
  // action with no write dependency left, or with none from the start, is erased.
  void cleanup() {
    auto& actions = m_network.actions();
    for (auto it = actions.begin(); it != actions.end();) {
      const ActionPtr action = *it;
      // Moves on before the action is touched; the removal below takes the element behind it,
      // which needs a container whose other iterators survive an erase, as with std::list.
      ++it;
      if (!action) continue;
      action->remove_read_dependency_to(boost::any(AcDbObjectId::kNull));
      action->remove_write_dependency_to(boost::any(AcDbObjectId::kNull));
      if (!action->m_writeDependencies.empty()) continue;
      action->erase(true);
      ++m_counters.erased;
      actions.erase(std::prev(it));
    }
  }

  const Counters& counters() const { return m_counters; }

 private:
  template <class Fn>
  void forEachReadLink(const NodeSet& changed, Fn&& fn) const {
    for (const boost::any& node : changed) {
      const DepVertexId* v = m_graph.vertexOf(node);
      if (v == nullptr) continue;
      for (const auto& e : boost::make_iterator_range(boost::out_edges(*v, m_graph.graph))) {
        const DepEdge& ed = m_graph.graph[e];
        if (!ed.dependency) {
          VLT_ASSERT(ed.dependency);
          continue;
        }
        fn(ed.dependency);
      }
    }
  }

  void test(Dependency& dep) {
    ++m_counters.tested;
    if (!dep.update(m_ctx)) return;
    ++m_counters.dirtied;
    if (const ActionPtr owner = dep.owner()) owner->dirty(true);
  }

  void visitAction(const ActionPtr& action) {
    ++m_counters.total;
    // An action the first tests made dirty goes straight to evaluation. Otherwise a copy of the
    // list is walked, so an update() that changes the action's dependencies does not disturb the
    // loop.
    if (!action->dirty()) {
      // Every read dependency is tested, from the action's own list.
      const Action::Dependencies reads = action->m_readDependencies;
      for (const DependencyPtr& dep : reads) {
        if (dep) test(*dep);
      }
    }
    if (!action->dirty()) {
      ++m_counters.skipped;
      return;
    }
    ++m_counters.evaluated;
    action->evaluate(m_ctx);
    action->dirty(false);
    // An action may be erased by its own evaluation; it then leaves the list, and its written ids
    // are not passed on to readers.
    if (action->erased()) {
      ++m_counters.erased;
      auto& actions = m_network.actions();
      const auto find_a = std::find(actions.begin(), actions.end(), action);
      if (find_a != actions.end()) {
        actions.erase(find_a);
      } else {
        VLT_REPORT("find_a != this->topLevelNetwork.actions().end()");
      }
      return;
    }
    for (const DependencyPtr& dep : action->m_writeDependencies) {
      // This form of any_cast throws on another type, so an evaluated action's write dependencies
      // must hold plain AcDbObjectId values.
      if (dep) m_ctx.m_modifiedIds.insert(boost::any_cast<AcDbObjectId>(dep->m_dependentOn));
    }
  }

  // An erased object takes its link out of each writer, and a writer with no other output goes
  // with it: one that writes p and q survives the loss of p but not of both.
  void visitNode(DepVertexId v, const boost::any& node) {
    const auto* id = boost::any_cast<AcDbObjectId>(&node);
    if (id == nullptr || !id->isErased()) return;
    for (const auto& e : boost::make_iterator_range(boost::in_edges(v, m_graph.graph))) {
      const DepEdge& ed = m_graph.graph[e];
      if (!ed.dependency) {
        VLT_ASSERT(ed.dependency);
        continue;
      }
      const Dependency& dep = *ed.dependency;
      VLT_ASSERT(dep.m_dependentOn == *id);
      const ActionPtr action = dep.owner();
      if (!action) {
        VLT_ASSERT(action);
        continue;
      }
      // An action the step erased already counts once.
      if (action->erased()) continue;
      action->remove_write_dependency_to(node);
      if (!action->m_writeDependencies.empty()) continue;
      action->erase(true);
      ++m_counters.erased;
      auto& actions = m_network.actions();
      const auto it = std::find(actions.begin(), actions.end(), action);
      if (it != actions.end()) actions.erase(it);
    }
  }

  Network& m_network;
  DependencyGraph& m_graph;
  arx::ArxEvalContext& m_ctx;
  Counters m_counters;
};

}  // namespace

void Manager::step(AcDbDatabase* db, const NodeSet& changed) {
  vlt::LogStream log("assoc", vlt::LogLevel::DEBUG);
  const double start = stepClockNow();
  if (topLevelNetwork.actions().empty()) return;

  VLT_DOZTransactionManager tm(db, false);
  DependencyGraph graph;
  graph.build(topLevelNetwork, true);
  arx::ArxEvalContext ctx(tm);
  // The modified ids start as the changed nodes and grow as actions are evaluated.
  for (const boost::any& node : changed) ctx.m_modifiedIds.insert(boost::any_cast<AcDbObjectId>(node));

  Step step(topLevelNetwork, graph, ctx);
  double t = stepClockNow();
  step.dryRun(changed);
  log << "for each read dependency... dry-run: " << stepClockNow() - t << "\n";

  t = stepClockNow();
  step.initialTests(changed);
  const double testsTime = stepClockNow() - t;

  t = stepClockNow();
  if (!graph.order.empty()) step.orderedPass();
  const double orderTime = stepClockNow() - t;

  step.cleanup();
  const double totalTime = stepClockNow() - start;

  const Counters& c = step.counters();
  log << "step done in " << totalTime << " seconds.\n";
  log << "  deps tested " << c.tested << " in " << testsTime << " seconds\n";
  log << "  * dirtied   " << c.dirtied << " ( " << percent(c.dirtied, c.tested) << "% )\n";
  log << "  total actions " << c.total << " in " << orderTime << " seconds\n";
  log << "  * evaluated " << c.evaluated << " ( " << percent(c.evaluated, c.total) << "% )\n";
  log << "  * skipped   " << c.skipped << " ( " << percent(c.skipped, c.total) << "% )\n";
  log << "  * erased    " << c.erased << " ( " << percent(c.erased, c.total) << "% )\n";
}

// Evaluates the action whatever the tests answer, with no graph, no ordering and no changed ids
// put in the context first. The network's action list is not touched here, even if the evaluation
// erases the action.
void Manager::step_single_action(AcDbDatabase* db, Action& a) {
  VLT_DOZTransactionManager tm(db, false);
  arx::ArxEvalContext ctx(tm);
  const Action::Dependencies reads = a.m_readDependencies;
  for (const DependencyPtr& dep : reads) {
    if (!dep || !dep->update(ctx)) continue;
    if (const ActionPtr owner = dep->owner()) owner->dirty(true);
  }
  a.evaluate(ctx);
  a.dirty(false);
}

}  // namespace vlt::assoc
