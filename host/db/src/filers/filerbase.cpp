// The behaviour shared by every DWG and DXF filer.
#include <cstdarg>

#include "db/dwgfiler.h"
#include "core/wformat.h"
#include "db/dxffiler.h"

// Supplies the shared state and default answers of the DWG and DXF filers. Making a filer of
// either kind enters both classes in the class tree. Failures are kept as a status, joined on the
// DXF side by a message, which callers look at after a run of calls; they stay until set again or
// reset. The query defaults describe a filer with no database that reports the current version.
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDwgFiler, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDxfFiler, AcRxObject)

namespace {

// The filer classes join the class tree with the first filer made.
void registerFilerClasses() {
  // A local static runs its initialiser once, even when several threads make their first filers
  // together.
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
  return format == nullptr ? std::wstring() : vlt::host::vformatWide(format, args);
}

}  // namespace

Acad::ErrorStatus AcDbDxfFiler::setError(Acad::ErrorStatus status, const ACHAR* format, ...) {
  va_list args;
  va_start(args, format);
  // The new text is built as a separate string before the old one is replaced, so an argument may
  // point into errorMessage().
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
  // An earlier error keeps its status and gets just the new text: eInvalidDxfCode stays, while eOk
  // becomes eInvalidInput.
  if (status_ == Acad::eOk) status_ = Acad::eInvalidInput;
  return status_;
}

// Points into message_, so it lasts only until the next setError or reset.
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
