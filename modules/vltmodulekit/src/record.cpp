// The DXF group checks and listing texts of described records, and the
// module's hooks and critical-error flags.
#include "vltmodulekit/guard.h"
#include "vltmodulekit/record.h"

#include <cwchar>

#include <set>
#include <string>
#include <utility>

namespace vlt::kit {

namespace {
Hooks& hooks() {
  static Hooks h;
  return h;
}
}  // namespace

const Hooks& moduleHooks() { return hooks(); }
void setModuleHooks(const Hooks& h) { hooks() = h; }

bool firstTimeAt(const std::source_location& where) {
  static std::set<std::pair<std::string, unsigned>> told;
  return told.emplace(where.file_name(), where.line()).second;
}

void reportCriticalError(const std::source_location& where) {
  if (firstTimeAt(where) && moduleHooks().criticalError != nullptr) moduleHooks().criticalError();
}

bool expectGroup(AcDbDxfFiler& filer, resbuf& item, int code, bool isVersion) {
  item = resbuf{};
  if (filer.readResBuf(&item) == Acad::eOk && item.restype == code) return true;
  filer.pushBackItem();
  filer.setError(Acad::eInvalidDxfCode,
                 isVersion ? L"nError: expected object version group code %d" : L"nError: expected group code %d", code);
  return false;
}

void refuseGroup(AcDbDxfFiler& filer, int code) {
  filer.setError(Acad::eInvalidInput, L"nError: group code %d holds no value of its kind", code);
}

std::wstring listingText(std::int64_t value) { return std::to_wstring(value); }

std::wstring listingReal(double value) {
  wchar_t text[64] = {};
  std::swprintf(text, 64, L"%.12g", value);
  return text;
}

std::wstring listingPoint(const double* xyz, int dimensions) {
  std::wstring text;
  for (int i = 0; i < dimensions; ++i) {
    if (i > 0) text += L",";
    text += listingReal(xyz[i]);
  }
  return text;
}

std::wstring listingId(const AcDbObjectId& id) {
  if (id.isNull()) return L"-";
  wchar_t text[32] = {};
  std::swprintf(text, 32, L"%llX", static_cast<unsigned long long>(id.handle().value()));
  return text;
}

}  // namespace vlt::kit
