// Drawing the model space of drawings again and again through the display,
// as a host regenerates it: the first draw of each drawing and the draws
// after it (what the reinforcement views keep between draws is made in
// the first and taken in the others while the drawing stays as it is).
//
//   VLT_BENCH_DRAWINGS=a.vdwg:b.vdwg bin/rebarviews_bench
//
// Each drawing is opened once (the modules it names loaded as vltdbx loads
// them, VLT_MODULE_PATH and VLT_HOME as for vltdbx). Counters: primitives
// per draw and per second.
#include <benchmark/benchmark.h>

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "display/display.h"
#include "rx/rxdynlinker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

bool modulesLoaded() {
  static const bool loaded = acrxDynamicLinker->loadModule(L"vltbase.dbx", false) &&
                             acrxDynamicLinker->loadModule(L"vltrebar.dbx", false);
  return loaded;
}

std::unique_ptr<AcDbDatabase> open(const std::string& path) {
  auto db = std::make_unique<AcDbDatabase>(false, true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  const std::wstring wide(path.begin(), path.end());
  if (db->readDwgFile(wide.c_str()) != Acad::eOk) return nullptr;
  // Nothing drawn here is undone (a view filing a change while drawn).
  db->disableUndoRecording(true);
  return db;
}

// Draws model space once; the primitives drawn.
std::size_t drawModel(AcDbDatabase& db) {
  vlt::display::Display display(&db);
  std::size_t primitives = 0;
  display.handPrimitivesTo([&](std::vector<vlt::display::Primitive>& drawn) { primitives += drawn.size(); });
  display.drawBlock(db.modelSpaceId());
  return primitives;
}

void counters(benchmark::State& state, std::size_t primitives) {
  state.counters["primitives"] = static_cast<double>(primitives);
  state.counters["primitives/s"] =
      benchmark::Counter(static_cast<double>(primitives) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

// The first draw after the open: the drawing opened afresh each time.
void firstDraw(benchmark::State& state, const std::string& path) {
  std::size_t primitives = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto db = open(path);
    state.ResumeTiming();
    if (!db) {
      state.SkipWithError("the drawing cannot be opened");
      return;
    }
    primitives = drawModel(*db);
    state.PauseTiming();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    state.ResumeTiming();
  }
  counters(state, primitives);
}

// The draws after the first one of an unchanged drawing.
void drawAgain(benchmark::State& state, const std::string& path) {
  auto db = open(path);
  if (!db) {
    state.SkipWithError("the drawing cannot be opened");
    return;
  }
  std::size_t primitives = drawModel(*db);
  for (auto _ : state) primitives = drawModel(*db);
  counters(state, primitives);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!modulesLoaded()) {
    std::fprintf(stderr, "the reinforcement module did not load (VLT_MODULE_PATH)\n");
    return 1;
  }
  const char* list = std::getenv("VLT_BENCH_DRAWINGS");
  std::string paths = list != nullptr ? list : "";
  std::vector<std::string> drawings;
  for (std::size_t at = 0; at <= paths.size();) {
    const std::size_t end = std::min(paths.find(':', at), paths.size());
    if (end > at) drawings.push_back(paths.substr(at, end - at));
    at = end + 1;
  }
  if (drawings.empty()) {
    std::fprintf(stderr, "VLT_BENCH_DRAWINGS names no drawing\n");
    return 1;
  }
  for (const std::string& path : drawings) {
    const std::string name = std::filesystem::path(path).stem().string();
    benchmark::RegisterBenchmark(("FirstDraw/" + name).c_str(), firstDraw, path)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("DrawAgain/" + name).c_str(), drawAgain, path)->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
