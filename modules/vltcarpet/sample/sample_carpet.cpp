// The sample drawing's carpet over the area display entity's area: 12 mm
// bars every 15 cm in the slots, shorter beside the opening, on the belts
// the settings place, each bar in its position with its label, named
// "Decke EG" number 1; in the drawing's millimetres as the area is.
#include "carpet_objects.h"

#include "db/binarydwgfiler.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbpl.h"
#include "db/dbsymtb.h"
#include "ge/matrix2d.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetname.h"
#include "vltcarpet/steelbar.h"

#include <memory>

namespace {

// The definition takes its name from a record, as when it is read.
void name(VLT_CROLMAT_Carpet& carpet) {
  auto* rolmat = new VLT_CROLMAT_CarpetNameRolmat(L"Decke EG");
  rolmat->setCarpetNumber(1);
  const VLT_CROLMAT_CarpetDefinition named(VLT_CROLMAT_Area(), rolmat, AcGeVector2d(0, 1));
  vlt::host::BinaryDwgFiler out;
  named.dwgOutFields(&out);
  vlt::host::BinaryDwgFiler in(out.data(), out.references());
  carpet.getDefinition().dwgInFields(&in, VLT_CROLMAT_Carpet::versionNumber());
}

// The area of the display entity, linked to it.
VLT_CROLMAT_Area areaOf(const AcDbObjectId& spec) {
  VLT_CROLMAT_Area area(L"C30/37", spec);
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(2.4, 0), AcGePoint2d(2.4, 1.8), AcGePoint2d(0, 1.8)})
    area.appendVertexToBasicArea(p, 0.0, 0.0);
  AcDbPolyline opening;
  const AcGePoint2d corners[] = {AcGePoint2d(1.95, 1.0), AcGePoint2d(2.25, 1.0), AcGePoint2d(2.25, 1.3),
                                 AcGePoint2d(1.95, 1.3)};
  for (unsigned i = 0; i < 4; ++i) opening.addVertexAt(i, corners[i]);
  opening.setClosed(true);
  area.addHole(&opening, AcGeMatrix2d());
  return area;
}

// A bar of the basic layer with its realised bar in slot `slot`.
void lay(VLT_CROLMAT_Carpet& carpet, int slot, double from, double to) {
  VLT_CROLMAT_CarpetRealisation& realisation = carpet.getRealisation();
  // Slot k lies k grids from the definition line.
  const double y = carpet.getDefinition().startPoint().y + slot * realisation.grid();
  const AcGePoint2d start(from, y);
  const AcGePoint2d end(to, y);
  const std::uint32_t index = realisation.appendBar(VLT_CROLMAT_SteelbarRealisation(12.0, start, end));
  VLT_CROLMAT_BasicReinforcement& basic = carpet.getBasicReinforcement();
  VLT_CROLMAT_Steelbar* bar = VLT_CROLMAT_Steelbar::createBarType(0);
  *bar = VLT_CROLMAT_Steelbar(&carpet, start, end, false, false, 12.0, &basic);
  bar->descriptor(index);
  basic.addBar(bar);
  realisation.reconnectBar(index, VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>(bar));
  auto layout = realisation.getRawLayout();
  if (layout.size() <= static_cast<std::size_t>(slot)) layout.resize(static_cast<std::size_t>(slot) + 1);
  layout[static_cast<std::size_t>(slot)].push_back(index);
  realisation.setRawLayout(layout);
}

}  // namespace

std::unique_ptr<VLT_CROLMAT_Carpet> makeSampleCarpet(const AcDbObjectId& spec, const AcGeMatrix3d& toWorld) {
  auto carpet = std::make_unique<VLT_CROLMAT_Carpet>();
  name(*carpet);
  VLT_CROLMAT_Carpet::DiameterList diameters;
  for (double d : {8.0, 10.0, 12.0, 14.0}) diameters.emplace_back(d, true);
  carpet->setDiameterLists(diameters, diameters);
  carpet->setSteelMaterial(L"B550B");
  carpet->setBSteelMaterial(L"B550B");
  carpet->setOnLowerLayer(false);
  carpet->setInXsiDirection(true);
  carpet->setCoordSystem(toWorld);
  VLT_CROLMAT_CarpetDefinition& definition = carpet->getDefinition();
  definition.setArea(areaOf(spec));
  definition.setRollDirection(AcGeVector2d(0, 1));
  definition.setParameters(AcGeLineSeg2d(AcGePoint2d(0, 0.05), AcGePoint2d(2.4, 0.05)), AcGePoint2d(0, 0.05),
                           AcGeVector2d(1, 0), 0.05, 2.35);
  definition.calculateInterconnects(toWorld);
  VLT_CROLMAT_CarpetRealisation& realisation = carpet->getRealisation();
  realisation.setGrid(0.15);
  // Bars every 15 cm from 5 cm in; beside the opening they end before it.
  for (int slot = 0; slot < 12; ++slot) {
    const double y = 0.05 + slot * 0.15;
    const bool besideOpening = y > 0.95 && y < 1.35;
    lay(*carpet, slot, 0.05, besideOpening ? 1.9 : 2.35);
  }
  for (std::uint32_t d = 0; d < realisation.numberOfBars(); ++d) realisation.reinsertBar(d);

  return carpet;
}

Acad::ErrorStatus addSampleCarpet(AcDbDatabase& db, const AcDbObjectId& spec, const AcGeMatrix3d& toWorld) {
  std::unique_ptr<VLT_CROLMAT_Carpet> carpet = makeSampleCarpet(spec, toWorld);
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  carpet->setDatabaseDefaults(&db);
  carpet->setColorIndex(1);
  AcDbObjectId id;
  es = space->appendAcDbEntity(id, carpet.get());
  space->close();
  if (es != Acad::eOk) return es;
  carpet.release()->close();
  return Acad::eOk;
}
