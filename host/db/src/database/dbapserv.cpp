#include "db/dbapserv.h"

#include "core/settings.h"
#include "core/textcodec.h"
#include "db/dbdatabase.h"
#include "db/dblayout.h"
#include "database/dbinternal.h"

#include <cwchar>
#include <filesystem>

namespace {
AcDbHostApplicationServices& hostServices() {
  static AcDbHostApplicationServices services;
  return services;
}
AcDbHostApplicationServices* gServices = nullptr;

std::wstring wide(const std::string& text) {
  std::wstring out;
  for (unsigned char c : text) out.push_back(wchar_t(c));
  return out;
}
}  // namespace

AcDbHostApplicationServices* acdbHostApplicationServices() {
  return gServices != nullptr ? gServices : &hostServices();
}

Acad::ErrorStatus acdbSetHostApplicationServices(AcDbHostApplicationServices* services) {
  gServices = services;
  return Acad::eOk;
}

AcDbDatabase* acdbCurDwg() { return acdbHostApplicationServices()->workingDatabase(); }

AcDbDatabase* AcDbHostApplicationServices::workingDatabase() const { return mWorking; }
void AcDbHostApplicationServices::setWorkingDatabase(AcDbDatabase* db) { mWorking = db; }

const ACHAR* AcDbHostApplicationServices::product() const {
  const auto value = vlt::host::setting("PRODUCT");
  mProduct = value ? wide(*value) : std::wstring(L"VeltCAD");
  return mProduct.c_str();
}

AcDbHostApplicationServices::ProductIdCode AcDbHostApplicationServices::prodcode() const {
  const auto value = vlt::host::setting("PRODUCT_CODE");
  return value && *value == "4" ? kObjectEnablerProduct : kFullHostProduct;
}

const ACHAR* AcDbHostApplicationServices::companyName() const {
  const auto value = vlt::host::setting("COMPANY_NAME");
  // The text outlives the call, as the platform's does (the setting is read anew each time).
  static thread_local std::wstring company;
  company = value ? wide(*value) : std::wstring(L"Veltrane");
  return company.c_str();
}
const ACHAR* AcDbHostApplicationServices::getRegistryProductRootKey() const { return L"Software\\Veltrane\\VeltCAD"; }

int AcDbHostApplicationServices::releaseMajorVersion() const {
  const auto value = vlt::host::setting("RELEASE");
  return value ? std::atoi(value->c_str()) : 19;
}

int AcDbHostApplicationServices::releaseMinorVersion() const {
  const auto value = vlt::host::setting("RELEASE");
  if (!value) return 1;
  const auto dot = value->find('.');
  return dot == std::string::npos ? 0 : std::atoi(value->c_str() + dot + 1);
}

Acad::ErrorStatus AcDbHostApplicationServices::findFile(std::wstring& found, const ACHAR* fileName, AcDbDatabase* db) {
  namespace fs = std::filesystem;
  found.clear();
  if (fileName == nullptr || *fileName == 0) return Acad::eInvalidInput;
  std::error_code ec;
  const fs::path name(fileName);
  if (fs::is_regular_file(name, ec)) {
    found = fs::absolute(name, ec).wstring();
    return Acad::eOk;
  }
  if (name.is_absolute()) return vlt::db::status::kFileNotFound;
  std::vector<fs::path> folders;
  if (const auto path = vlt::host::setting("SUPPORT_PATH")) {
    std::string part;
    for (char c : *path + ";") {
      if (c == ';' || c == ':') {
        if (!part.empty()) folders.emplace_back(part);
        part.clear();
      } else {
        part.push_back(c);
      }
    }
  }
  AcDbDatabase* drawing = db != nullptr ? db : workingDatabase();
  if (drawing != nullptr) {
    const ACHAR* file = nullptr;
    drawing->getFilename(file);
    if (file != nullptr && *file != 0) folders.push_back(fs::path(file).parent_path());
  }
  for (const fs::path& folder : folders) {
    const fs::path candidate = folder / name;
    if (fs::is_regular_file(candidate, ec)) {
      found = candidate.wstring();
      return Acad::eOk;
    }
  }
  return vlt::db::status::kFileNotFound;
}

Acad::ErrorStatus AcDbHostApplicationServices::findFile(ACHAR* fileOut, int nBufferLength, const ACHAR* fileName,
                                                        AcDbDatabase* db, FindFileHint) {
  if (fileOut == nullptr || nBufferLength <= 0) return Acad::eInvalidInput;
  fileOut[0] = 0;
  std::wstring found;
  const Acad::ErrorStatus es = findFile(found, fileName, db);
  if (es != Acad::eOk) return es;
  if (found.size() + 1 > std::size_t(nBufferLength)) return Acad::eInvalidInput;
  std::wcscpy(fileOut, found.c_str());
  return Acad::eOk;
}

AcDbObjectId AcDbHostApplicationServices::activeLayoutBlockTableRecordId() const {
  AcDbDatabase* db = workingDatabase();
  return db == nullptr ? AcDbObjectId::kNull : db->currentSpaceId();
}

AcDbLayoutManager* AcDbHostApplicationServices::layoutManager() const {
  static AcDbLayoutManager manager;
  return &manager;
}
