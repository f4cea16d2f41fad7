// Adds the reinforcement module's drawing-wide data to a drawing: its
// reinforcement parameters and two bar-mark styles, beside what the drawing
// holds, and saves it in place. It also registers the module for its
// application, so that a host that opens the drawing loads the module.
//
//   vltrebar_sample DRAWING.vdwg
#include "core/textcodec.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/drawingfile.h"
#include "rx/appinfo.h"
#include "rx/rx.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/stylekeys.h"
#include "vltrebar/vltrebar.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

int fail(const std::string& what) {
  std::cerr << "vltrebar_sample: " << what << "\n";
  return 1;
}

// The module beside this program: <build>/modules/vltrebar.so.
fs::path rebarModule() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path().parent_path() / "modules" / "vltrebar.so";
}

bool registerApplication(const fs::path& module) {
  AcadAppInfo info;
  info.setAppName(vlt::rebar::kAppName);
  info.setModuleName(module.wstring().c_str());
  info.setAppDesc(L"VLT reinforcement module");
  info.setLoadReason(AcadApp::kOnProxyDetection | AcadApp::kOnLoadRequest);
  return info.writeToRegistry(true, false) == AcadApp::eOk;
}

// The drawing's style dictionary, made when missing.
Acad::ErrorStatus styleDictionary(AcDbDatabase& db, AcDbObjectId& id) {
  AcDbDictionary* nod = nullptr;
  Acad::ErrorStatus es = db.getNamedObjectsDictionary(nod, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  if (nod->getAt(vlt::rebar::kStyleDictionary, id) != Acad::eOk) {
    auto* dict = new AcDbDictionary();
    es = nod->setAt(vlt::rebar::kStyleDictionary, dict, id);
    if (es == Acad::eOk) {
      dict->close();
    } else {
      delete dict;
    }
  }
  nod->close();
  return es;
}

Acad::ErrorStatus addStyle(AcDbObjectId dictId, const wchar_t* name, VLT_CRcStyle* style) {
  std::unique_ptr<VLT_CRcStyle> owned(style);
  AcDbDictionary* dict = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(dict, dictId, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  es = dict->setAt(name, style);
  if (es == Acad::eOk) owned.release()->close();
  dict->close();
  return es;
}

Acad::ErrorStatus addSettings(AcDbDatabase& db) {
  VLT_CRcParam* params = VLT_CRcParam::instanceNc(&db);
  params->init(&db);
  params->setPrefix(L"P");
  params->getSoCListNc()->add(L"Bauteil 1", 2);
  CString barNumber;
  params->getSTLIinDWG().addDiameter(12.0, 0.0, barNumber);

  AcDbObjectId dictId;
  Acad::ErrorStatus es = styleDictionary(db, dictId);
  if (es != Acad::eOk) return es;
  auto* standard = new VLT_CRcStyle();
  es = addStyle(dictId, GetDefaultRcName().GetString(), standard);
  if (es != Acad::eOk) return es;
  // A style for drawings in centimetres with framed labels.
  auto* centimetres = new VLT_CRcStyle();
  centimetres->setUnit(VLT_CNBEnums::kCM);
  centimetres->setFrameForm(static_cast<VLT_CMSEnums::FrameForm>(1));
  centimetres->setLayer(L"BEWEHRUNG");
  return addStyle(dictId, L"CM", centimetres);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return fail("usage: vltrebar_sample DRAWING.vdwg");
  const std::string path = argv[1];
  const fs::path module = rebarModule();
  if (!fs::exists(module)) return fail("no reinforcement module at " + module.string());
  if (!acrxDynamicLinker->loadModule(module.wstring().c_str(), false)) {
    return fail("the reinforcement module did not load: " + vlt::host::wideToUtf8(vlt::host::lastModuleError()));
  }
  if (!registerApplication(module)) return fail("cannot register the reinforcement module");

  auto db = std::make_unique<AcDbDatabase>(false, true);
  const std::wstring file = vlt::host::utf8ToWide(path);
  if (db->readDwgFile(file.c_str()) != Acad::eOk) {
    return fail("cannot open \"" + path + "\": " + vlt::host::wideToUtf8(vlt::host::lastDrawingFileResult().message));
  }
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  Acad::ErrorStatus es = addSettings(*db);
  if (es == Acad::eOk) es = db->saveAs(file.c_str());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (es != Acad::eOk) {
    return fail("cannot save \"" + path + "\": " + vlt::host::wideToUtf8(vlt::host::lastDrawingFileResult().message));
  }
  std::cout << "vltrebar_sample: added the reinforcement parameters and the bar-mark styles STANDARD and CM to "
            << path << "\n";
  return 0;
}
