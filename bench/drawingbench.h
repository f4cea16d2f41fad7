#pragma once
// What the benchmarks of module objects in drawings share: the modules
// loaded through their entries (as in a host), drawings of objects on a grid,
// saving and opening a drawing made to order, one object's binary record read again and again, and the
// counters (objects per second, bytes per object).
#include <benchmark/benchmark.h>

#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbsymtb.h"
#include "db/drawingfile.h"
#include "rx/rxdynlinker.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace vlt::bench {

// Loads the modules in order; false when one does not load.
inline bool loadModules(std::initializer_list<const wchar_t*> modules) {
  for (const wchar_t* module : modules)
    if (!acrxDynamicLinker->loadModule(module, false)) return false;
  return true;
}

// Appends `count` entities to `space`, each made by make(i, at) at its
// place of a grid of 1000 columns of unit spacing, and closes each.
template <class Make>
void appendGrid(AcDbBlockTableRecord& space, int count, Make&& make) {
  for (int i = 0; i < count; ++i) {
    AcDbEntity* entity = make(i, AcGePoint3d(i % 1000, i / 1000, 0));
    AcDbObjectId id;
    space.appendAcDbEntity(id, entity);
    entity->close();
  }
}

// A new drawing whose model space holds `count` entities made by
// make(i, at) on the grid of appendGrid.
template <class Make>
std::unique_ptr<AcDbDatabase> gridDrawing(int count, Make&& make) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
  appendGrid(*space, count, std::forward<Make>(make));
  space->close();
  return db;
}

// A drawing of `count` objects.
using DrawingOf = std::function<std::unique_ptr<AcDbDatabase>(int count)>;

inline void counters(benchmark::State& state, std::size_t bytes, int objects) {
  state.counters["objects/s"] = benchmark::Counter(double(objects) * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["bytes/object"] = double(bytes) / double(objects);
}

// Saves the drawing of state.range(0) objects in the binary format.
inline void saveDrawing(benchmark::State& state, const DrawingOf& make) {
  const int n = static_cast<int>(state.range(0));
  auto db = make(n);
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    vlt::host::writeDrawing(*db, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  counters(state, bytes.size(), n);
}

// Opens the saved drawing of state.range(0) objects.
inline void openDrawing(benchmark::State& state, const DrawingOf& make) {
  const int n = static_cast<int>(state.range(0));
  auto source = make(n);
  std::vector<std::uint8_t> bytes;
  vlt::host::writeDrawing(*source, bytes);
  for (auto _ : state) {
    AcDbDatabase db(false, true);
    if (!vlt::host::readDrawing(db, bytes).ok()) state.SkipWithError("the drawing did not read");
  }
  counters(state, bytes.size(), n);
}

// The binary record of the last entity of model space read again and again
// (the record's own cost, without the drawing around it).
inline void readLastRecord(benchmark::State& state, AcDbDatabase& db) {
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead);
  AcDbObjectId last;
  for (const AcDbObjectId& id : space->entityIds()) last = id;
  space->close();
  AcDbEntity* entity = nullptr;
  acdbOpenObject(entity, last, AcDb::kForWrite);
  vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, &db);
  entity->dwgOutFields(&out);
  vlt::host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, &db);
  for (auto _ : state) {
    in.rewind();
    benchmark::DoNotOptimize(entity->dwgInFields(&in));
  }
  entity->close();
  state.counters["bytes/object"] = double(out.data().size());
}

// One kind of object measured: Save<name> and Open<name> of drawings of
// `count` objects, and, with a record name, Read<record>Record of the last
// object of a drawing of `recordCount` objects.
struct DrawingKind {
  const char* name;
  DrawingOf make;
  const char* record = nullptr;
  int recordCount = 1;
};

// The kind `name` of drawings made by make(count, kind), with the record
// benchmark of that name when `record` is given.
template <class Kind>
DrawingKind kindOf(const char* name, std::unique_ptr<AcDbDatabase> (*make)(int, Kind), Kind kind,
                   const char* record) {
  return {name, [make, kind](int n) { return make(n, kind); }, record};
}

// Registers the benchmarks of each kind; each is skipped with `notLoaded`
// when `loaded` answers false.
inline bool registerDrawingBenchmarks(bool (*loaded)(), const char* notLoaded, const std::vector<DrawingKind>& kinds,
                                      int count = 100000) {
  for (const DrawingKind& kind : kinds) {
    const std::string name = kind.name;
    benchmark::RegisterBenchmark(("Save" + name).c_str(), [=](benchmark::State& state) {
      if (!loaded()) return state.SkipWithError(notLoaded);
      saveDrawing(state, kind.make);
    })->Arg(count)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Open" + name).c_str(), [=](benchmark::State& state) {
      if (!loaded()) return state.SkipWithError(notLoaded);
      openDrawing(state, kind.make);
    })->Arg(count)->Unit(benchmark::kMillisecond);
    if (kind.record == nullptr) continue;
    benchmark::RegisterBenchmark(("Read" + std::string(kind.record) + "Record").c_str(),
                                 [=](benchmark::State& state) {
                                   if (!loaded()) return state.SkipWithError(notLoaded);
                                   auto db = kind.make(kind.recordCount);
                                   readLastRecord(state, *db);
                                 });
  }
  return true;
}

}  // namespace vlt::bench
