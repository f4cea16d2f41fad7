// The loader's folder and the demand-load registration.
#include "vltmodulekit/demandload.h"

#include "win/shlobj.h"

#include <boost/algorithm/string/replace.hpp>

#include <exception>
#include <string>
#include <system_error>

std::filesystem::path vlt_getDodazovaVirazuDir() {
  try {
    wchar_t folder[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathW(nullptr, folder, CSIDL_PROGRAM_FILES_COMMON, FALSE)) return {};
    return std::filesystem::path(folder) / L"Dodazova Virazu";
  } catch (const std::exception&) {
    return {};
  }
}

std::filesystem::path vlt_getDodazovaVirazuFolder() { return vlt_getDodazovaVirazuDir(); }

namespace vlt::kit {

bool writeDemandLoadRegistration(const wchar_t* appName) {
  try {
    const std::filesystem::path folder = vlt_getDodazovaVirazuDir();
    // A folder the shell cannot name would leave a bare file name, tested
    // against whatever the current folder is: no registration then.
    if (folder.empty() || !folder.is_absolute()) return false;
    const std::filesystem::path loader = folder / kLoaderFileName;
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(loader, ec);
    if (ec || !std::filesystem::exists(status)) return false;
    std::wstring name = loader.wstring();
    boost::algorithm::replace_all(name, L"/", L"\\");
    AcadAppInfo info;
    info.setAppName(appName);
    info.setLoadReason(static_cast<AcadApp::LoadReasons>(AcadApp::kOnProxyDetection | AcadApp::kOnLoadRequest));
    info.setModuleName(name.c_str());
    info.writeToRegistry(true, false);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vlt::kit
