// Adds the carpet module's drawing-wide data to a drawing: its carpet
// settings and the address records of a carpet order, beside what the
// drawing holds, and its objects: a slab with the carpet plug-in, a
// partition edge, a reinforcement area object and an area display entity
// with a carpet over its area, shown on the paper-space layout in its
// laying, production and check plan beside its legend and steel list;
// and saves it in place with proxy graphics. It also registers the module for
// its application, so that a host that opens the drawing loads the module.
// Given a second file, it writes there the FE exchange file of the
// drawing's carpet through the carpet's own export.
//
//   vltcarpet_sample DRAWING.vdwg [EXCHANGE.txt]
#include "carpet_objects.h"
#include "sample_application.h"
#include "db/dbdatabase.h"
#include "vltbase/setupaccess.h"
#include "vltcarpet/adresseinfo.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/feamirvantoexport.h"
#include "vltcarpet/properties.h"
#include "vltcarpet/vltcarpet.h"
#include "vltmodulekit/sample/sample.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace sample = vlt::kit::sample;

VLT_CROLMAT_AdresseInfo::DataSet address(const wchar_t* name, const wchar_t* street, const wchar_t* place) {
  VLT_CROLMAT_AdresseInfo::DataSet record;
  record.Name1 = name;
  record.Street = street;
  record.ZIP_Place = place;
  record.Country = L"AT";
  return record;
}

// The settings from the settings file's defaults with a few of a job's
// own, and the order's addresses.
void addCarpetData(AcDbDatabase& db) {
  VLT_CROLMAT_Properties& settings = VLT_CROLMAT_Properties::instance(&db);
  settings.offsetFromBoundary(0.12);
  settings.lastUsedElementName(L"Decke EG");
  settings.setProductionPlanTemplateName(L"Fertigungsplan.dwt");
  settings.barColorForDiameter(10.0);
  VLT_CROLMAT_AdresseInfo& addresses = VLT_CROLMAT_AdresseInfo::instance(&db);
  addresses.setDataSet(VLT_CROLMAT_AdresseInfo::Producer, address(L"Matten Werk", L"Werkstra\u00dfe 4", L"4020 Linz"));
  addresses.setDataSet(VLT_CROLMAT_AdresseInfo::BuildingSite, address(L"Wohnbau Nord", L"Feldweg 2", L"4040 Linz"));
  addresses.setDataSet(VLT_CROLMAT_AdresseInfo::Customer, address(L"Planung & Statik", L"Ring 1", L"1010 Wien"));
}

// The exchange file of the sample carpet through its own export, its
// plane lying in the world's XY plane.
bool writeExchangeFile(const std::string& path) {
  const std::unique_ptr<VLT_CROLMAT_Carpet> carpet = makeSampleCarpet(AcDbObjectId(), AcGeMatrix3d());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  {
    VLT_CROLMAT_FEA_Mirvanto_Export sink(file, carpet->steelMaterial(), carpet->getArea().concreteMaterial(),
                                         !carpet->onLowerLayer(), carpet->getDefinition().definitionDirection(),
                                         carpet->getCoordSystem());
    sink.writeHeader();
    carpet->exportFEA(sink);
  }
  return std::fclose(file) == 0;
}

// The carpet data and objects, and the drawing's setup, which the objects'
// proxy graphics ask for, made now rather than while the drawing is written.
Acad::ErrorStatus addAll(AcDbDatabase& db) {
  addCarpetData(db);
  Acad::ErrorStatus es = addCarpetObjects(db);
  if (es == Acad::eOk) es = addCarpetPlans(db);
  vlt_setupDictId(&db);
  return es;
}

}  // namespace

int main(int argc, char** argv) {
  // The carpet application weighs the bars of the steel list and legend.
  SampleCarpetApplication application;
  // The drawing is the working one while it is read, as in a host: the
  // reinforcement views it holds ask the working drawing for its viewport.
  return sample::run(
      argc, argv,
      {.program = "vltcarpet_sample",
       .modules = {"vltcarpet"},
       .applications = {{vlt::carpet::kAppName, "vltcarpet", L"VLT carpet module"}},
       .add = addAll,
       .added = "the carpet settings, the carpet order's addresses, a slab with its carpet plug-in, a partition edge, "
                "a reinforcement area object, an area display entity with a carpet and, on the paper-space layout, the "
                "carpet's plans, legend and steel list",
       .extraUsage = "[EXCHANGE.txt]",
       .afterSave = [](const std::vector<std::string>& extra) -> std::string {
         if (extra.empty()) return {};
         if (!writeExchangeFile(extra[0])) return "cannot write \"" + extra[0] + "\"";
         std::cout << "vltcarpet_sample: wrote the FE exchange file of the sample carpet to " << extra[0] << "\n";
         return {};
       }});
}
