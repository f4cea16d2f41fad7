#pragma once
// Small pieces the module's sources share: the tolerance of heights and
// angles, scoped access to a drawing and typed opens through it.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbmain.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"

#include <cmath>
#include <optional>

// A host call's failing status goes to the smart assertion with its text;
// the caller goes on.
#define VLT_DRAFTING_CHECK(stat) ::vlt::drafting::checkStatus((stat), __FILE__, __LINE__)

namespace vlt::drafting {

inline void checkStatus(Acad::ErrorStatus status, const char* file, int line) {
  if (status == Acad::eOk) return;
  const ACHAR* text = acadErrorStatusText(status);
  ::vlt::smartassert::SmartAssert("acadErrorStatusText(stat)")
      .setFileContext(file, line)
      .addValue(std::wstring(text != nullptr ? text : L"?"), "acadErrorStatusText(stat)")
      .addValue(static_cast<int>(status), "stat");
}

inline constexpr double kTol = 2.220446049250313e-10;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;

// Two values are equal within kTol, or (both not 0) within kTol * 0.01 of
// the first.
inline bool nearlyEqual(double a, double b) {
  const double d = std::fabs(a - b);
  if (d <= kTol) return true;
  return a != 0.0 && b != 0.0 && d <= std::fabs(a) * kTol * 0.01;
}

// Whether a reference read from a filer names an object: while a file is
// read, a reference to a record read later names no object yet, so any
// set reference counts; other filers need the object.
inline bool usableId(const AcDbObjectId& id, AcDb::FilerType type) {
  return type == AcDb::kFileFiler ? !id.isNull() : id.isValid();
}

// Whether an open failed because the object is erased.
inline bool erasedStatus(Acad::ErrorStatus es) { return es == Acad::eWasErased || es == Acad::ePermanentlyErased; }

inline AcDbDatabase* workingDatabase() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services != nullptr ? services->workingDatabase() : nullptr;
}

// The object's drawing, else the working drawing.
inline AcDbDatabase* drawingOf(const AcDbObject& object) {
  return object.database() != nullptr ? object.database() : workingDatabase();
}

// A transaction scope on a drawing; none without a drawing.
class Scope {
 public:
  explicit Scope(AcDbDatabase* db) {
    if (db != nullptr) manager_.emplace(db);
  }
  bool active() const { return manager_.has_value(); }
  // Opens through the scope: null (the status reported unless quiet) when
  // it fails or the object is not a T.
  template <class T>
  T* open(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false, bool quiet = false,
          Acad::ErrorStatus* status = nullptr) {
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = manager_ ? manager_->getObject(object, id, mode, openErased)
                                          : Acad::eNoDatabase;
    if (status != nullptr) *status = es;
    if (!quiet) VLT_DRAFTING_CHECK(es);
    return es == Acad::eOk ? T::cast(object) : nullptr;
  }

 private:
  std::optional<VLT_DOZTransactionManager> manager_;
};

}  // namespace vlt::drafting
