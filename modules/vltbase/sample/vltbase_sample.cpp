// Adds the base module's own objects to a drawing: a region, a secondary-
// scale region, a multiplied area and the annotative demonstration entity,
// beside what the drawing holds, makes 1:2 its annotation scale, and saves
// it in place. It also registers
// the base module for the applications of those objects, so that a host
// that opens the drawing loads the module and the objects draw themselves.
//
//   vltbase_sample DRAWING.vdwg
#include "core/textcodec.h"
#include "db/dbannoscale.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/drawingfile.h"
#include "rx/rx.h"
#include "vltbase/annodemo.h"
#include "vltbase/region.h"
#include "vltbase/secscale.h"
#include "vltmodulekit/sample/sample.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

namespace sample = vlt::kit::sample;

int fail(const std::string& what) { return sample::fail("vltbase_sample", what); }

Acad::ErrorStatus append(AcDbBlockTableRecord& space, AcDbEntity* entity, Adesk::UInt16 color) {
  std::unique_ptr<AcDbEntity> owned(entity);
  entity->setDatabaseDefaults(space.database());
  entity->setColorIndex(color);
  const Acad::ErrorStatus es = space.appendAcDbEntity(entity);
  if (es != Acad::eOk) return es;
  owned.release()->close();
  return Acad::eOk;
}

Acad::ErrorStatus addObjects(AcDbDatabase& db) {
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;

  // A detail at 1:25 beside the plan.
  auto* detail = new VLT_CSecondaryScale(AcGePoint2d(11, 0), AcGePoint2d(16, 4), 25.0, 0);
  detail->setTextHeight(0.4);
  // Three identical bays above it.
  AcGePoint2dArray bays;
  for (const AcGePoint2d& p : {AcGePoint2d(11, 4.5), AcGePoint2d(16, 4.5), AcGePoint2d(16, 7), AcGePoint2d(13, 7),
                               AcGePoint2d(11, 6)})
    bays.append(p);
  auto* multiplied = new VLT_CMultiplArea(bays, 3, 0);
  multiplied->setTextHeight(0.4);
  // A plain region below.
  auto* region = new VLT_CRegion();
  region->setRect(AcGePoint2d(11, -3.5), AcGePoint2d(16, -0.5), 0);
  region->setText(CString(L"Region"));
  region->setTextWidth(0.8);
  region->setTextHeight(0.4);
  // Its position is not kept in the drawing: it stands at the origin.
  auto* anno = new vlt::acad::annotative::VLT_AnnoDemo();

  const struct {
    AcDbEntity* entity;
    Adesk::UInt16 color;
  } objects[] = {{detail, 3}, {multiplied, 5}, {region, 1}, {anno, 256}};
  for (const auto& o : objects) {
    if (es == Acad::eOk) {
      es = append(*space, o.entity, o.color);
    } else {
      delete o.entity;
    }
  }
  space->close();
  return es;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return fail("usage: vltbase_sample DRAWING.vdwg");
  // The objects' proxy graphics are recorded with the host's display.
  sample::recordProxyGraphics();
  const std::string path = argv[1];
  const fs::path module = sample::moduleFile("vltbase");
  if (const std::string error = sample::loadModule(module); !error.empty()) return fail(error);
  for (const wchar_t* app : {L"VLT_OE_LOADER_191", L"VAVOZEVI_ZAV"}) {
    if (!sample::registerApplication(app, module, L"VLT base module"))
      return fail("cannot register " + vlt::host::wideToUtf8(app));
  }

  auto db = std::make_unique<AcDbDatabase>(false, true);
  const std::wstring file = vlt::host::utf8ToWide(path);
  if (const std::string error = sample::readDrawing(*db, path); !error.empty()) return fail(error);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  // Proxy graphics, so that a host without the module still shows them.
  db->setSaveproxygraphics(1);
  // The drawing's annotation scale 1:2: the demonstration entity's red
  // circle shows at twice the size of its unit circle.
  AcDbAnnotationScale half(L"1:2", 1.0, 2.0);
  Acad::ErrorStatus es = db->setCannoscale(&half);
  if (es == Acad::eOk) es = addObjects(*db);
  if (es == Acad::eOk) es = db->saveAs(file.c_str());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (es != Acad::eOk) return fail(sample::saveFailure(path));
  std::cout << "vltbase_sample: added a region, a secondary scale, a multiplied area and the annotative "
               "demonstration entity to "
            << path << "\n";
  return 0;
}
