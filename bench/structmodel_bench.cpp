// Saving and opening a drawing of structural points beside a drawing of as
// many host lines, in the binary format: plain points, and points with both
// column supports, elastic supports and both analysis records. Counters:
// objects per second and bytes per object on file; one record of each read
// alone.
#include "drawingbench.h"

#include "db/dbents.h"
#include "vltstructmodel/structpoint.h"

namespace {

bool modulesLoaded() {
  static const bool loaded =
      vlt::bench::loadModules({L"vltbase.dbx", L"vltloads.dbx", L"vltfemodel.dbx", L"vltstructmodel.dbx"});
  return loaded;
}

enum class Kind { Lines, Points, FullPoints };

VLT_CStructPoint* pointAt(const AcGePoint3d& at, int number, bool full) {
  auto* point = new VLT_CStructPoint(at, 0.0, AcGeVector3d::kZAxis);
  point->SetNr(number);
  if (!full) return point;
  point->SetName(L"Column");
  point->setBX(0.4);
  point->setBY(0.4);
  VLT_CColumnSup column(true);
  column.setWidthX(0.4);
  column.setWidthY(0.4);
  column.setLength(3.0);
  column.setPresent(1);
  point->setOben(column);
  point->setUnten(column);
  VLT_CElasticSupport spring(VLT_CElasticSupport::kZ);
  spring.setValue(0, 1000.0);
  point->setElasticZ(spring);
  point->setHasSpecialConstraint(1);
  point->setHasHalfSpacePiles(1);
  return point;
}

std::unique_ptr<AcDbDatabase> makeDrawing(int count, Kind kind) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < count; ++i) {
    AcDbObjectId id;
    const AcGePoint3d at(i % 1000, i / 1000, 0);
    AcDbEntity* entity = kind == Kind::Lines ? static_cast<AcDbEntity*>(new AcDbLine(at, at + AcGeVector3d(1, 0, 0)))
                                             : pointAt(at, i, kind == Kind::FullPoints);
    space->appendAcDbEntity(id, entity);
    entity->close();
  }
  space->close();
  return db;
}

void Save(benchmark::State& state, Kind kind) {
  if (!modulesLoaded()) return state.SkipWithError("the structural-model module did not load");
  vlt::bench::saveDrawing(state, [kind](int n) { return makeDrawing(n, kind); });
}

void Open(benchmark::State& state, Kind kind) {
  if (!modulesLoaded()) return state.SkipWithError("the structural-model module did not load");
  vlt::bench::openDrawing(state, [kind](int n) { return makeDrawing(n, kind); });
}

void ReadRecord(benchmark::State& state, Kind kind) {
  if (!modulesLoaded()) return state.SkipWithError("the structural-model module did not load");
  auto db = makeDrawing(1, kind);
  vlt::bench::readLastRecord(state, *db);
}

void ReadPointRecord(benchmark::State& state) { ReadRecord(state, Kind::Points); }
void ReadFullPointRecord(benchmark::State& state) { ReadRecord(state, Kind::FullPoints); }
void ReadLineRecord(benchmark::State& state) { ReadRecord(state, Kind::Lines); }
BENCHMARK(ReadPointRecord);
BENCHMARK(ReadFullPointRecord);
BENCHMARK(ReadLineRecord);

void SavePoints(benchmark::State& state) { Save(state, Kind::Points); }
void SaveFullPoints(benchmark::State& state) { Save(state, Kind::FullPoints); }
void SaveLines(benchmark::State& state) { Save(state, Kind::Lines); }
void OpenPoints(benchmark::State& state) { Open(state, Kind::Points); }
void OpenFullPoints(benchmark::State& state) { Open(state, Kind::FullPoints); }
void OpenLines(benchmark::State& state) { Open(state, Kind::Lines); }

BENCHMARK(SavePoints)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveFullPoints)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLines)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPoints)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFullPoints)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLines)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
