#include "vltmodulekit/sample/sample.h"

#include "core/textcodec.h"
#include "db/dbdatabase.h"
#include "db/drawingfile.h"
#include "display/proxygraphics.h"
#include "gi/proxygraphicshook.h"
#include "rx/appinfo.h"
#include "rx/rx.h"

#include <iostream>

namespace fs = std::filesystem;

namespace vlt::kit::sample {

int fail(const char* program, const std::string& what) {
  std::cerr << program << ": " << what << "\n";
  return 1;
}

fs::path moduleFile(const char* name) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path().parent_path() / "modules" / (std::string(name) + ".so");
}

std::string loadModule(const fs::path& module) {
  if (!fs::exists(module)) return "no module at " + module.string();
  if (!acrxDynamicLinker->loadModule(module.wstring().c_str(), false))
    return "the module did not load: " + vlt::host::wideToUtf8(vlt::host::lastModuleError());
  return {};
}

bool registerApplication(const wchar_t* app, const fs::path& module, const wchar_t* description) {
  AcadAppInfo info;
  info.setAppName(app);
  info.setModuleName(module.wstring().c_str());
  if (description != nullptr) info.setAppDesc(description);
  info.setLoadReason(AcadApp::kOnProxyDetection | AcadApp::kOnLoadRequest);
  return info.writeToRegistry(true, false) == AcadApp::eOk;
}

void recordProxyGraphics() {
  vlt::gi::setProxyGraphicsHandlers(&vlt::display::makeProxyGraphics, &vlt::display::drawProxyGraphics);
}

std::string readDrawing(AcDbDatabase& db, const std::string& path) {
  const std::wstring file = vlt::host::utf8ToWide(path);
  if (db.readDwgFile(file.c_str()) == Acad::eOk) return {};
  return "cannot open \"" + path + "\": " + vlt::host::wideToUtf8(vlt::host::lastDrawingFileResult().message);
}

std::string saveFailure(const std::string& path) {
  return "cannot save \"" + path + "\": " + vlt::host::wideToUtf8(vlt::host::lastDrawingFileResult().message);
}

}  // namespace vlt::kit::sample
