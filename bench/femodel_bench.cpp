// Saving and opening a drawing of FE nodes, each with two connected
// element ids, or of bricks (eight corners with their node numbers), beside
// a drawing of as many host lines, in the binary format. Counters: objects per second and bytes per object on file.
#include "drawingbench.h"

#include "db/dbents.h"
#include "vltfemodel/bric.h"
#include "vltfemodel/node.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The node's class comes with its module's entry, as in a host.
bool modulesLoaded() {
  static const bool loaded = vlt::bench::loadModules({L"vltbase.dbx", L"vltloads.dbx", L"vltfemodel.dbx"});
  return loaded;
}

enum class Kind { Lines, Nodes, Bricks };

// A brick of unit edges with its corner at `at`.
VLT_CPLBric* brickAt(const AcGePoint3d& at, int number) {
  auto* brick = new VLT_CPLBric();
  const AcGeVector3d corners[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  for (int i = 0; i < VLT_CPLBric::NoOfCorners; ++i) {
    brick->setCp(i, at + corners[i]);
    brick->setCpn(i, 8 * number + i);
  }
  brick->setElnr(number);
  brick->setMatnr(1);
  return brick;
}

// `count` entities of model space: lines, nodes whose connected sets name
// two lines of the drawing, or bricks.
std::unique_ptr<AcDbDatabase> makeDrawing(int count, Kind kind) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId elements[2];
  for (AcDbObjectId& id : elements) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    space->appendAcDbEntity(id, line);
    line->close();
  }
  for (int i = 0; i < count; ++i) {
    AcDbObjectId id;
    const AcGePoint3d at(i % 1000, i / 1000, 0);
    if (kind == Kind::Bricks) {
      VLT_CPLBric* brick = brickAt(at, i);
      space->appendAcDbEntity(id, brick);
      brick->close();
    } else if (kind == Kind::Nodes) {
      auto* node = new VLT_CPLNode();
      node->setKnotPoint(at);
      node->setKnotFix(i % 128);
      node->addConMember(elements[0]);
      node->addConMember(elements[1]);
      space->appendAcDbEntity(id, node);
      node->close();
    } else {
      auto* line = new AcDbLine(at, at + AcGeVector3d(1, 0, 0));
      space->appendAcDbEntity(id, line);
      line->close();
    }
  }
  space->close();
  return db;
}

void Save(benchmark::State& state, Kind kind) {
  if (!modulesLoaded()) return state.SkipWithError("the FE module did not load");
  vlt::bench::saveDrawing(state, [kind](int n) { return makeDrawing(n, kind); });
}

void Open(benchmark::State& state, Kind kind) {
  if (!modulesLoaded()) return state.SkipWithError("the FE module did not load");
  vlt::bench::openDrawing(state, [kind](int n) { return makeDrawing(n, kind); });
}

void ReadRecord(benchmark::State& state, Kind kind) {
  if (!modulesLoaded()) return state.SkipWithError("the FE module did not load");
  auto db = makeDrawing(1, kind);
  vlt::bench::readLastRecord(state, *db);
}

void ReadNodeRecord(benchmark::State& state) { ReadRecord(state, Kind::Nodes); }
void ReadBrickRecord(benchmark::State& state) { ReadRecord(state, Kind::Bricks); }
void ReadLineRecord(benchmark::State& state) { ReadRecord(state, Kind::Lines); }
BENCHMARK(ReadNodeRecord);
BENCHMARK(ReadBrickRecord);
BENCHMARK(ReadLineRecord);

void SaveNodes(benchmark::State& state) { Save(state, Kind::Nodes); }
void SaveBricks(benchmark::State& state) { Save(state, Kind::Bricks); }
void SaveLines(benchmark::State& state) { Save(state, Kind::Lines); }
void OpenNodes(benchmark::State& state) { Open(state, Kind::Nodes); }
void OpenBricks(benchmark::State& state) { Open(state, Kind::Bricks); }
void OpenLines(benchmark::State& state) { Open(state, Kind::Lines); }

BENCHMARK(SaveNodes)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveBricks)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLines)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenNodes)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenBricks)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLines)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
