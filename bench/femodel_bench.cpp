// Saving and opening a drawing of FE nodes, each with two connected
// element ids, or of bricks (eight corners with their node numbers), beside
// a drawing of as many host lines, in the binary format. Counters: objects per second and bytes per object on file.
#include <benchmark/benchmark.h>

#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "db/binarydwgfiler.h"
#include "db/drawingfile.h"
#include "rx/rxdynlinker.h"
#include "vltfemodel/bric.h"
#include "vltfemodel/node.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The node's class comes with its module's entry, as in a host.
bool modulesLoaded() {
  static const bool loaded = [] {
    for (const wchar_t* module : {L"vltbase.dbx", L"vltloads.dbx", L"vltfemodel.dbx"})
      if (!acrxDynamicLinker->loadModule(module, false)) return false;
    return true;
  }();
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

void counters(benchmark::State& state, std::size_t bytes, int objects) {
  state.counters["objects/s"] = benchmark::Counter(double(objects) * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["bytes/object"] = double(bytes) / double(objects);
}

void Save(benchmark::State& state, Kind kind) {
  if (!modulesLoaded()) return state.SkipWithError("the FE module did not load");
  const int n = static_cast<int>(state.range(0));
  auto db = makeDrawing(n, kind);
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    vlt::host::writeDrawing(*db, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  counters(state, bytes.size(), n);
}

void Open(benchmark::State& state, Kind kind) {
  if (!modulesLoaded()) return state.SkipWithError("the FE module did not load");
  const int n = static_cast<int>(state.range(0));
  auto source = makeDrawing(n, kind);
  std::vector<std::uint8_t> bytes;
  vlt::host::writeDrawing(*source, bytes);
  for (auto _ : state) {
    AcDbDatabase db(false, true);
    if (!vlt::host::readDrawing(db, bytes).ok()) state.SkipWithError("the drawing did not read");
  }
  counters(state, bytes.size(), n);
}

// One object's binary record read again and again (the record's own cost,
// without the drawing around it).
void ReadRecord(benchmark::State& state, Kind kind) {
  if (!modulesLoaded()) return state.SkipWithError("the FE module did not load");
  auto db = makeDrawing(1, kind);
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead);
  AcDbObjectId last;
  for (const AcDbObjectId& id : space->entityIds()) last = id;
  space->close();
  AcDbEntity* entity = nullptr;
  acdbOpenObject(entity, last, AcDb::kForWrite);
  vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, db.get());
  entity->dwgOutFields(&out);
  vlt::host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db.get());
  for (auto _ : state) {
    in.rewind();
    benchmark::DoNotOptimize(entity->dwgInFields(&in));
  }
  entity->close();
  state.counters["bytes/object"] = double(out.data().size());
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
