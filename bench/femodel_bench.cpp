// Saving and opening a drawing of FE nodes, each with two connected
// element ids, beside a drawing of as many host lines, in the binary
// format. Counters: objects per second and bytes per object on file.
#include <benchmark/benchmark.h>

#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "db/binarydwgfiler.h"
#include "db/drawingfile.h"
#include "rx/rxdynlinker.h"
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

// `count` entities of model space: lines, or nodes whose connected sets
// name two lines of the drawing.
std::unique_ptr<AcDbDatabase> makeDrawing(int count, bool nodes) {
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
    if (nodes) {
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

void Save(benchmark::State& state, bool nodes) {
  if (!modulesLoaded()) return state.SkipWithError("the FE module did not load");
  const int n = static_cast<int>(state.range(0));
  auto db = makeDrawing(n, nodes);
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    vlt::host::writeDrawing(*db, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  counters(state, bytes.size(), n);
}

void Open(benchmark::State& state, bool nodes) {
  if (!modulesLoaded()) return state.SkipWithError("the FE module did not load");
  const int n = static_cast<int>(state.range(0));
  auto source = makeDrawing(n, nodes);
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
void ReadRecord(benchmark::State& state, bool node) {
  if (!modulesLoaded()) return state.SkipWithError("the FE module did not load");
  auto db = makeDrawing(1, node);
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

void ReadNodeRecord(benchmark::State& state) { ReadRecord(state, true); }
void ReadLineRecord(benchmark::State& state) { ReadRecord(state, false); }
BENCHMARK(ReadNodeRecord);
BENCHMARK(ReadLineRecord);

void SaveNodes(benchmark::State& state) { Save(state, true); }
void SaveLines(benchmark::State& state) { Save(state, false); }
void OpenNodes(benchmark::State& state) { Open(state, true); }
void OpenLines(benchmark::State& state) { Open(state, false); }

BENCHMARK(SaveNodes)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLines)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenNodes)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLines)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
