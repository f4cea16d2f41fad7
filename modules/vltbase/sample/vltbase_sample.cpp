// Adds the base module's own objects to a drawing: a region, a secondary-
// scale region, a multiplied area and the annotative demonstration entity,
// beside what the drawing holds, makes 1:2 its annotation scale, and saves
// it in place. It also registers
// the base module for the applications of those objects, so that a host
// that opens the drawing loads the module and the objects draw themselves.
//
//   vltbase_sample DRAWING.vdwg
#include "db/dbannoscale.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "vltbase/annodemo.h"
#include "vltbase/region.h"
#include "vltbase/secscale.h"
#include "vltmodulekit/sample/sample.h"

#include <memory>
#include <string>

namespace {

namespace sample = vlt::kit::sample;

using sample::append;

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

// The drawing's annotation scale 1:2 (the demonstration entity's red circle
// shows at twice the size of its unit circle), then the objects.
Acad::ErrorStatus addAtHalfScale(AcDbDatabase& db) {
  AcDbAnnotationScale half(L"1:2", 1.0, 2.0);
  const Acad::ErrorStatus es = db.setCannoscale(&half);
  return es == Acad::eOk ? addObjects(db) : es;
}

}  // namespace

int main(int argc, char** argv) {
  const wchar_t* description = L"VLT base module";
  return sample::run(argc, argv,
                     {.program = "vltbase_sample",
                      .modules = {"vltbase"},
                      .applications = {{L"VLT_OE_LOADER_191", "vltbase", description},
                                       {L"VAVOZEVI_ZAV", "vltbase", description}},
                      .add = addAtHalfScale,
                      .added = "a region, a secondary scale, a multiplied area and the annotative demonstration entity"});
}
