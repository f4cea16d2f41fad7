// Adds the carpet module's drawing-wide data to a drawing: its carpet
// settings and the address records of a carpet order, beside what the
// drawing holds, and saves it in place. It also registers the module for
// its application, so that a host that opens the drawing loads the module.
//
//   vltcarpet_sample DRAWING.vdwg
#include "core/textcodec.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/drawingfile.h"
#include "rx/appinfo.h"
#include "rx/rx.h"
#include "vltcarpet/adresseinfo.h"
#include "vltcarpet/properties.h"
#include "vltcarpet/vltcarpet.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

int fail(const std::string& what) {
  std::cerr << "vltcarpet_sample: " << what << "\n";
  return 1;
}

// The module beside this program: <build>/modules/vltcarpet.so.
fs::path carpetModule() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path().parent_path() / "modules" / "vltcarpet.so";
}

bool registerApplication(const fs::path& module) {
  AcadAppInfo info;
  info.setAppName(vlt::carpet::kAppName);
  info.setModuleName(module.wstring().c_str());
  info.setAppDesc(L"VLT carpet module");
  info.setLoadReason(AcadApp::kOnProxyDetection | AcadApp::kOnLoadRequest);
  return info.writeToRegistry(true, false) == AcadApp::eOk;
}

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return fail("usage: vltcarpet_sample DRAWING.vdwg");
  const std::string path = argv[1];
  const fs::path module = carpetModule();
  if (!fs::exists(module)) return fail("no carpet module at " + module.string());
  if (!acrxDynamicLinker->loadModule(module.wstring().c_str(), false)) {
    return fail("the carpet module did not load: " + vlt::host::wideToUtf8(vlt::host::lastModuleError()));
  }
  if (!registerApplication(module)) return fail("cannot register the carpet module");

  auto db = std::make_unique<AcDbDatabase>(false, true);
  const std::wstring file = vlt::host::utf8ToWide(path);
  if (db->readDwgFile(file.c_str()) != Acad::eOk) {
    return fail("cannot open \"" + path + "\": " + vlt::host::wideToUtf8(vlt::host::lastDrawingFileResult().message));
  }
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  addCarpetData(*db);
  const Acad::ErrorStatus es = db->saveAs(file.c_str());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (es != Acad::eOk) {
    return fail("cannot save \"" + path + "\": " + vlt::host::wideToUtf8(vlt::host::lastDrawingFileResult().message));
  }
  std::cout << "vltcarpet_sample: added the carpet settings and the carpet order's addresses to " << path << "\n";
  return 0;
}
