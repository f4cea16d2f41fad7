// Saving and opening drawings of xrecords and dictionaries in the binary
// format and in DXF. Counters: objects per second and bytes per object.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbxrecord.h"
#include "db/drawingfile.h"
#include "acad/resbuf.h"

namespace {

// A drawing of about `count` objects: dictionaries of 100 xrecords each
// under the named-object dictionary.
std::unique_ptr<AcDbDatabase> makeDrawing(int count) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  AcDbDictionary* root = nullptr;
  db->getNamedObjectsDictionary(root, AcDb::kForWrite);
  int made = 0;
  for (int d = 0; made < count; ++d) {
    auto* dict = new AcDbDictionary();
    AcDbObjectId dictId;
    root->setAt((L"D" + std::to_wstring(d)).c_str(), dict, dictId);
    ++made;
    for (int i = 0; i < 99 && made < count; ++i, ++made) {
      auto* xrec = new AcDbXrecord();
      static const double kPoint[3] = {1, 2, 3};
      resbuf* data = acutBuildList(1, L"reinforcement", 40, 1.5 * i, 90, i, 10, kPoint, 0);
      xrec->setFromRbChain(*data);
      acutRelRb(data);
      AcDbObjectId id;
      dict->setAt((L"X" + std::to_wstring(i)).c_str(), xrec, id);
      xrec->close();
    }
    dict->close();
  }
  root->close();
  return db;
}

void counters(benchmark::State& state, std::size_t bytes, int objects) {
  state.counters["objects/s"] = benchmark::Counter(double(objects) * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["bytes/object"] = double(bytes) / double(objects);
}

void SaveBinary(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto db = makeDrawing(n);
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    vlt::host::writeDrawing(*db, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  counters(state, bytes.size(), db->approxNumObjects());
}

void OpenBinary(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto source = makeDrawing(n);
  std::vector<std::uint8_t> bytes;
  vlt::host::writeDrawing(*source, bytes);
  for (auto _ : state) {
    AcDbDatabase db(false, true);
    const auto result = vlt::host::readDrawing(db, bytes);
    if (!result.ok()) state.SkipWithError("the drawing did not read");
  }
  counters(state, bytes.size(), source->approxNumObjects());
}

void SaveDxf(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto db = makeDrawing(n);
  std::string text;
  for (auto _ : state) {
    vlt::host::writeDxf(*db, text);
    benchmark::DoNotOptimize(text.data());
  }
  counters(state, text.size(), db->approxNumObjects());
}

void OpenDxf(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto source = makeDrawing(n);
  std::string text;
  vlt::host::writeDxf(*source, text);
  for (auto _ : state) {
    AcDbDatabase db(false, true);
    const auto result = vlt::host::readDxf(db, text);
    if (!result.ok()) state.SkipWithError("the DXF did not read");
  }
  counters(state, text.size(), source->approxNumObjects());
}

}  // namespace

// Every size is measured after a warm-up, so that the figures compare the
// steady state: otherwise the smaller drawings run many iterations in
// memory the allocator already holds, while the largest runs once, paying
// for fresh pages.
BENCHMARK(SaveBinary)->Arg(1000)->Arg(10000)->Arg(100000)->MinWarmUpTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenBinary)->Arg(1000)->Arg(10000)->Arg(100000)->MinWarmUpTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveDxf)->Arg(1000)->Arg(10000)->Arg(100000)->MinWarmUpTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenDxf)->Arg(1000)->Arg(10000)->Arg(100000)->MinWarmUpTime(1.0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
