// Cost of one evaluation step of the action network and of a query
// snapshot: a chain of actions, each reading the line the one before it
// writes, on the lines of a drawing; the first line changed, every action
// runs.
#include <benchmark/benchmark.h>

#include "db/dbents.h"
#include "db/testing/drawings.h"
#include "vltassoc/manager.h"
#include "vltassoc/querysnapshot.h"

#include <memory>
#include <vector>

namespace {

using namespace vlt::assoc;

class PassOn : public Action {
 public:
  const std::string& isA() const override {
    static const std::string type = "BenchPassOn";
    return type;
  }
  void evaluateBody(EvalContext&) override {}
};

struct Chain {
  explicit Chain(int n) {
    for (int i = 0; i <= n; ++i) {
      lines.push_back(vlt::host::testing::addEntity(drawing.db(), new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0))));
    }
    for (int i = 0; i < n; ++i) {
      auto a = std::make_shared<PassOn>();
      a->add_read_dependency(arx::DependsOnModifedObject::create(a, boost::any(lines[i])));
      a->add_write_dependency(WriteDependency::create(a, boost::any(lines[i + 1])));
      mgr.topLevelNetwork.add(a);
    }
  }
  vlt::host::testing::TestDrawing drawing;
  std::vector<AcDbObjectId> lines;
  Manager mgr;
};

void BM_StepThroughAChain(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Chain chain(n);
  const NodeSet changed{boost::any(chain.lines.front())};
  for (auto _ : state) chain.mgr.step(&chain.drawing.db(), changed);
  state.SetComplexityN(n);
}
BENCHMARK(BM_StepThroughAChain)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

void BM_QuerySnapshotOfAChain(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Chain chain(n);
  for (auto _ : state) {
    QuerySnapshot snapshot(chain.mgr);
    benchmark::DoNotOptimize(snapshot.find_action_by_uid("none"));
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_QuerySnapshotOfAChain)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
