// Saving and opening a drawing whose carpets hold 100 000 realised bars in
// all (100 carpets of 1 000 bars, each bar of the basic layer in a slot of
// its own and in one of 100 positions with its label) beside a drawing of as many
// host lines, in the binary format. Counters: realised bars (or lines) per
// second and bytes per realised bar on file; one carpet record read alone.
#include "drawingbench.h"

#include "db/binarydwgfiler.h"
#include "db/dbapserv.h"
#include "db/dbents.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetname.h"
#include "vltcarpet/steelbar.h"

namespace {

using vlt::bench::DrawingKind;

constexpr int kBarsPerCarpet = 1000;

bool modulesLoaded() {
  static const bool loaded = vlt::bench::loadModules({L"vltbase.dbx", L"vltcarpet.dbx"});
  return loaded;
}

// Carpet `number`: 1 000 bars of 12 mm, 15 cm apart, of 100 lengths from
// 5.01 m to 6 m (100 positions of 10 bars, one label each), named by a
// definition record as when it is read.
VLT_CROLMAT_Carpet* carpet(int number) {
  auto* c = new VLT_CROLMAT_Carpet();
  auto* name = new VLT_CROLMAT_CarpetNameRolmat(L"Bench");
  name->setCarpetNumber(static_cast<std::uint32_t>(number));
  const VLT_CROLMAT_CarpetDefinition named(VLT_CROLMAT_Area(), name, AcGeVector2d(0, 1));
  vlt::host::BinaryDwgFiler record;
  named.dwgOutFields(&record);
  vlt::host::BinaryDwgFiler in(record.data(), record.references());
  c->getDefinition().dwgInFields(&in, VLT_CROLMAT_Carpet::versionNumber());
  c->setDiameterLists({{12.0, true}}, {{12.0, true}});
  c->setCoordSystem(AcGeMatrix3d::translation(AcGeVector3d(0, number * 200.0, 0)));
  VLT_CROLMAT_CarpetRealisation& r = c->getRealisation();
  r.setGrid(0.15);
  std::vector<std::vector<std::uint32_t>> slots(kBarsPerCarpet);
  VLT_CROLMAT_BasicReinforcement& basic = c->getBasicReinforcement();
  for (int k = 0; k < kBarsPerCarpet; ++k) {
    const AcGePoint2d from(0.0, k * 0.15);
    const AcGePoint2d to(6.0 - (k % 100) * 0.01, k * 0.15);
    const std::uint32_t d = r.appendBar(VLT_CROLMAT_SteelbarRealisation(12.0, from, to));
    auto* bar = new VLT_CROLMAT_Steelbar(c, from, to, false, false, 12.0, &basic);
    bar->descriptor(d);
    basic.addBar(bar);
    r.reconnectBar(d, VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>(bar));
    slots[static_cast<std::size_t>(k)].push_back(d);
  }
  r.setRawLayout(slots);
  for (std::uint32_t d = 0; d < r.numberOfBars(); ++d) r.reinsertBar(d);
  return c;
}

// `count` realised bars in carpets of 1 000, or `count` lines.
std::unique_ptr<AcDbDatabase> makeDrawing(int count, bool lines) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
  const int entities = lines ? count : count / kBarsPerCarpet;
  for (int i = 0; i < entities; ++i) {
    AcDbEntity* entity = nullptr;
    if (lines) {
      const AcGePoint3d at(i % 1000, i / 1000, 0);
      entity = new AcDbLine(at, at + AcGeVector3d(6, 0, 0));
    } else {
      entity = carpet(i);
    }
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
  }
  space->close();
  return db;
}

// Carpets of 1 000 bars in all beside as many lines; the record read alone
// is one carpet's (bytes/object: the record's size).
[[maybe_unused]] const bool registered = vlt::bench::registerDrawingBenchmarks(
    &modulesLoaded, "the carpet module did not load",
    {{"CarpetBars", [](int n) { return makeDrawing(n, false); }, "Carpet", kBarsPerCarpet},
     {"Lines", [](int n) { return makeDrawing(n, true); }}});

}  // namespace

BENCHMARK_MAIN();
