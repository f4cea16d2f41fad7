// Cost of the base module's spatial and plane geometry helpers: octree
// insertion and queries, matrix inversion, line-circle intersection and the
// shape comparison of polylines.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "vltbase/gl.h"
#include "vltbase/octree.h"
#include "vltbase/polycompare.h"

namespace {

// Gives the octree just enough of a subclass to be measured: the tree supplies nodes that count
// their items, and a query adds up the counts of the nodes its iterator visits. A box travels as
// four doubles, a size and then a position, packed into one flat vector. The other benchmarks call
// a helper repeatedly on fixed input built before the timed loop.
struct CountingNode : OctNodeBase {
  explicit CountingNode(double* key) : OctNodeBase(key) {}
  void add() { ++m_itemCount; }
};

class CountingTree : public OctreeBase {
 public:
  CountingTree() : OctreeBase(2, 12, 16) {
    double key[4] = {64, 0, 0, 0};
    // The base constructor has finished by now, so this virtual call reaches the override below
    // and the root is a CountingNode too.
    m_root = newNode(key);
  }
  void insert(double* key) {
    // The downcast relies on newNode making only CountingNode objects. When find returns null, the
    // box is left uncounted.
    if (auto* node = static_cast<CountingNode*>(find(key, true))) node->add();
  }

 protected:
  OctNodeBase* newNode(double* key) override { return new CountingNode(key); }
};

class Query : public OctreeIteratorBase {
 public:
  explicit Query(const OctreeBase& tree) : OctreeIteratorBase(tree) {}
  long items(const double* key) {
    init(key);
    if (!current()) return 0;
    long n = current()->itemCount();
    while (nextChild()) n += current()->itemCount();
    return n;
  }
};

// Returns 4 * n values with box i starting at index 4 * i, so box 2 takes 8 to 11. The fixed seed
// repeats the same boxes from run to run.
std::vector<double> randomBoxes(int n) {
  std::mt19937 random(42);
  std::uniform_real_distribution<double> position(-500, 500), size(0.01, 2);
  std::vector<double> keys;
  for (int i = 0; i < n; ++i) {
    keys.push_back(size(random));
    for (int k = 0; k < 3; ++k) keys.push_back(position(random));
  }
  return keys;
}

void BM_OctreeInsert(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<double> keys = randomBoxes(n);
  for (auto _ : state) {
    // A fresh tree each time stops a pass from finding the nodes of the one before; building and
    // destroying it is timed as well.
    CountingTree tree;
    for (int i = 0; i < n; ++i) tree.insert(&keys[4 * i]);
    benchmark::DoNotOptimize(tree.depth());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_OctreeInsert)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_OctreeQuery(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<double> keys = randomBoxes(n);
  CountingTree tree;
  for (int i = 0; i < n; ++i) tree.insert(&keys[4 * i]);
  Query query(tree);
  const double box[4] = {20, 100, -50, 30};
  for (auto _ : state) benchmark::DoNotOptimize(query.items(box));
}
BENCHMARK(BM_OctreeQuery)->Arg(1000)->Arg(100000);

void BM_MatrixInverse(benchmark::State& state) {
  double m[4][4], rx[4][4], out[4][4];
  gl_mat_rotz(m, 0.4);
  gl_mat_rotx(rx, 0.9);
  m[0][3] = 3;
  m[1][2] += rx[1][2];
  for (auto _ : state) {
    benchmark::DoNotOptimize(gl_mat_inv(out, m));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MatrixInverse);

void BM_LineCircleIntersection(benchmark::State& state) {
  circ c{};
  c.c_radius = 5;
  c.c_centre[0] = 1;
  linfo l{};
  l.l_a = 0.3;
  l.l_b = 1;
  l.l_c = -2;
  double out[6];
  for (auto _ : state) benchmark::DoNotOptimize(gl_intlc_pln(out, &l, &c));
}
BENCHMARK(BM_LineCircleIntersection);

void BM_ComparePolylines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  AcDbPolyline a, b;
  for (int i = 0; i < n; ++i) {
    a.addVertexAt(i, AcGePoint2d(i, (i % 2) ? 3.0 : 0.0), (i % 3) ? 0.0 : 0.2);
    // Same shape as a, moved 40 along x: vertex 3 is (3, 3) in a and (43, 3) in b, both with bulge
    // 0.2.
    b.addVertexAt(i, AcGePoint2d(i + 40, (i % 2) ? 3.0 : 0.0), (i % 3) ? 0.0 : 0.2);
  }
  const bool yes = true;
  for (auto _ : state) benchmark::DoNotOptimize(vlt_comparePoly(a, b, nullptr, nullptr, &yes, &yes));
}
BENCHMARK(BM_ComparePolylines)->Arg(8)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
