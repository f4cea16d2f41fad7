// Adds grid axes to a drawing, below what it holds: a straight axis "D"
// with bubbles at both ends, a vertical one "5", an arc axis "6" with
// bubbles at both ends, and an axis raster of three along axes (A to C) and
// four cross axes (1 to 4); and saves the drawing in place with proxy
// graphics. It registers the module, beside the base module whose setup
// object the axes read their scale from, for their application, so that a
// host that opens the drawing loads both and the axes draw themselves.
//
//   vltgridaxis_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "vltbase/setupaccess.h"
#include "vltgridaxis/axisraster.h"
#include "vltmodulekit/sample/sample.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

namespace sample = vlt::kit::sample;

// The label settings of the sample's axes: texts 0.4 drawing units high.
void label(VLT_CAxis& axis, const wchar_t* text, double textHmm, Adesk::UInt16 colour) {
  axis.setDatabaseDefaults();
  axis.setPosNumber(text);
  axis.setDTHmm(textHmm);
  axis.setColorIndex(colour);
  axis.setTextColorIndex(colour);
}

VLT_CAxis* member(VLT_CAxisRaster& raster, int family, const AcGePoint3d& from, const AcGePoint3d& to,
                  const wchar_t* text, double textHmm) {
  auto* axis = new VLT_CAxis(from, to);
  axis->setAxisRaster(&raster);
  label(*axis, text, textHmm, family == VLT_CAxisRaster::kAlong ? 1 : 5);
  raster.vecAxisNc(family).push_back(axis);
  return axis;
}

Acad::ErrorStatus addAxes(AcDbDatabase& db) {
  // The sample's plan is a few millimetres wide: it is drawn at 5:1, so
  // that labels 2 mm high on paper are 0.4 drawing units.
  Acad::ErrorStatus es = vlt_setDwgScaleToSetup(0.2, &db);
  if (es != Acad::eOk) return es;
  const double mm = vlt_getScaleFacFromSetup(&db) / 1000.0 * vlt_getDwgScaleFromSetup(&db);
  const double textHmm = mm > 0.0 ? 0.4 / mm : 2.0;

  // Below the reinforcement's detail frame, clear of the other modules' samples in the plan.
  const auto at = [](double x, double y) { return AcGePoint3d(x + 42, y - 28, 0); };
  auto straight = std::make_unique<VLT_CAxis>(at(2.5, -13.5), at(11.5, -13.5));
  label(*straight, L"D", textHmm, 30);
  straight->setCaptionEnd(1);
  // Drawn from top to bottom: its label at the top.
  auto vertical = std::make_unique<VLT_CAxis>(at(0.5, -6), at(0.5, -14));
  label(*vertical, L"5", textHmm, 30);
  auto arc = std::make_unique<VLT_CAxis>(at(6.5, -12), 4.0, 25 * kPi / 180, 155 * kPi / 180, AcGeVector3d::kZAxis);
  label(*arc, L"6", textHmm, 3);
  arc->setCaptionEnd(1);

  auto raster = std::make_unique<VLT_CAxisRaster>(at(15, -12), at(27, -12));
  raster->setDatabaseDefaults();
  raster->setDTHmm(textHmm);
  raster->setDTHmmCross(textHmm);
  raster->setPosNumberCross(L"1");
  raster->setPosNumber(L"A");
  const wchar_t* along[] = {L"A", L"B", L"C"};
  for (int i = 0; i < 3; ++i) {
    member(*raster, VLT_CAxisRaster::kAlong, at(15, -12 + 2.5 * i), at(27, -12 + 2.5 * i), along[i], textHmm);
  }
  const wchar_t* cross[] = {L"1", L"2", L"3", L"4"};
  for (int i = 0; i < 4; ++i) {
    member(*raster, VLT_CAxisRaster::kCross, at(16 + 3.5 * i, -13), at(16 + 3.5 * i, -6), cross[i], textHmm);
  }
  raster->setCaptionCross(1, 1);
  raster->axisArrayNc(VLT_CAxisRaster::kAlong) = {{2, 2.5}};
  raster->axisArrayNc(VLT_CAxisRaster::kCross) = {{3, 3.5}};

  AcDbBlockTableRecord* space = nullptr;
  es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  std::vector<std::unique_ptr<AcDbEntity>> entities;
  entities.push_back(std::move(straight));
  entities.push_back(std::move(vertical));
  entities.push_back(std::move(arc));
  entities.push_back(std::move(raster));
  for (std::unique_ptr<AcDbEntity>& entity : entities) {
    if (es != Acad::eOk) break;
    AcDbObjectId id;
    es = space->appendAcDbEntity(id, entity.get());
    if (es == Acad::eOk) entity.release()->close();
  }
  space->close();
  return es;
}

}  // namespace

int main(int argc, char** argv) {
  // The base module first: its setup object gives the axes their scale.
  return sample::run(argc, argv,
                     {.program = "vltgridaxis_sample",
                      .modules = {"vltbase", "vltgridaxis"},
                      .applications = {{L"VLT_OE_LOADER_191", "vltbase", L"VLT grid axes"},
                                       {L"VLT_OE_LOADER_191", "vltgridaxis", L"VLT grid axes"}},
                      .add = addAxes,
                      .added = "straight and arc grid axes and an axis raster"});
}
