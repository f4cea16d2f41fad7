// The behaviour shared by every DWG and DXF filer.
#include <cstdarg>
#include <cwchar>
#include <vector>

#include "db/dwgfiler.h"
#include "db/dxffiler.h"

// Holds the state and the defaults that concrete DWG and DXF filers inherit. Both bases keep a
// status that stays as set until it is set again or reset; the DXF base adds an error message and
// a precision. Making a filer of either kind registers both classes. The setError overloads build
// their text through formatMessage and differ in what they do to the status. The other members are
// plain defaults for a derived filer to replace: current version, no database.
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDwgFiler, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDxfFiler, AcRxObject)

namespace {

// The filer classes join the class tree with the first filer made.
void registerFilerClasses() {
  // A local static is initialised once, even when several threads make their first filers
  // together, so rxInit runs once per class here.
  static const bool registered = [] {
    AcDbDwgFiler::rxInit();
    AcDbDxfFiler::rxInit();
    return true;
  }();
  (void)registered;
}

}  // namespace

AcDbDwgFiler::AcDbDwgFiler() { registerFilerClasses(); }

AcDbDxfFiler::AcDbDxfFiler() { registerFilerClasses(); }

Acad::ErrorStatus AcDbDwgFiler::filerStatus() const { return status_; }

void AcDbDwgFiler::setFilerStatus(Acad::ErrorStatus status) { status_ = status; }

void AcDbDwgFiler::resetFilerStatus() { status_ = Acad::eOk; }

Acad::ErrorStatus AcDbDwgFiler::dwgVersion(AcDb::AcDbDwgVersion& version,
                                           AcDb::MaintenanceReleaseVersion& maintenance) const {
  version = AcDb::kDHL_CURRENT;
  maintenance = AcDb::kMReleaseCurrent;
  return Acad::eOk;
}

bool AcDbDwgFiler::usesReferences() const { return false; }

AcDbAuditInfo* AcDbDwgFiler::getAuditInfo() const { return nullptr; }

AcDbDatabase* AcDbDwgFiler::database() const { return nullptr; }

Acad::ErrorStatus AcDbDxfFiler::filerStatus() const { return status_; }

void AcDbDxfFiler::setFilerStatus(Acad::ErrorStatus status) { status_ = status; }

void AcDbDxfFiler::resetFilerStatus() {
  status_ = Acad::eOk;
  message_.clear();
}

namespace {

std::wstring formatMessage(const ACHAR* format, va_list args) {
  if (format == nullptr) return {};
  std::vector<wchar_t> buffer(256);
  for (;;) {
    // vswprintf uses up the list it is given, so each try needs a fresh copy.
    va_list copy;
    va_copy(copy, args);
    int n = std::vswprintf(buffer.data(), buffer.size(), format, copy);
    va_end(copy);
    if (n >= 0) return std::wstring(buffer.data(), static_cast<size_t>(n));
    // A negative result does not tell the size needed, so the buffer grows 256, 1024, 4096, 16384,
    // 65536. If the last size fails too, the raw format is returned, which also ends the loop for
    // text that cannot be converted.
    if (buffer.size() >= 65536) return std::wstring(format);
    buffer.resize(buffer.size() * 4);
  }
}

}  // namespace

Acad::ErrorStatus AcDbDxfFiler::setError(Acad::ErrorStatus status, const ACHAR* format, ...) {
  va_list args;
  va_start(args, format);
  message_ = formatMessage(format, args);
  va_end(args);
  status_ = status;
  return status;
}

Acad::ErrorStatus AcDbDxfFiler::setError(const ACHAR* format, ...) {
  va_list args;
  va_start(args, format);
  message_ = formatMessage(format, args);
  va_end(args);
  // An earlier failure keeps its status; only the message is replaced.
  if (status_ == Acad::eOk) status_ = Acad::eInvalidInput;
  return status_;
}

const ACHAR* AcDbDxfFiler::errorMessage() const { return message_.c_str(); }

Acad::ErrorStatus AcDbDxfFiler::dwgVersion(AcDb::AcDbDwgVersion& version,
                                           AcDb::MaintenanceReleaseVersion& maintenance) const {
  version = AcDb::kDHL_CURRENT;
  maintenance = AcDb::kMReleaseCurrent;
  return Acad::eOk;
}

int AcDbDxfFiler::precision() const { return precision_; }

void AcDbDxfFiler::setPrecision(int digits) { precision_ = digits; }

AcDbDatabase* AcDbDxfFiler::database() const { return nullptr; }

bool AcDbDxfFiler::includesDefaultValues() const { return false; }
