// Helpers of bars shared by the settings and the reinforcement objects.
#include "vltrebar/barhelpers.h"

#include "db/dbmain.h"
#include "db/dxffiler.h"
#include "vlt_assert/status_check.h"
#include "vltbase/docdata.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/stlitab.h"

#include <cmath>
#include <map>

namespace {

constexpr double kTolerance = 2.220446049250313e-10;

bool within(double value, double reference, double tolerance) {
  const double difference = std::fabs(value - reference);
  return difference <= tolerance ||
         (value != 0.0 && reference != 0.0 && difference <= std::fabs(value) * tolerance * 0.01);
}

VLT_CDocData<std::map<double, double>>& realDiameters() {
  static VLT_CDocData<std::map<double, double>> cache;
  return cache;
}

VLT_CDocData<std::map<double, CString>>& barNumbers() {
  static VLT_CDocData<std::map<double, CString>> cache;
  return cache;
}

VLT_CSTLIinDWG& steelList() { return VLT_CRcParam::instanceNc(nullptr)->getSTLIinDWG(); }

}  // namespace

int avoidR12DXFOUT(const AcDbObject* obj, AcDbDxfFiler* filer) {
  AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT;
  AcDb::MaintenanceReleaseVersion maintenance = AcDb::kMReleaseCurrent;
  VLT_ASSERT_STATUS(filer->dwgVersion(version, maintenance));
  if (version > AcDb::kDHL_1012) return 0;
  VLT_ASSERT_STATUS(obj->AcDbObject::dxfOutFields(filer));
  return 1;
}

CString vlt_GetStr4Block(double value, const VLT_CRcStyle* style, VLT_CNBEnums::Units*) {
  const double v = value + kTolerance;
  CString text;
  if (!(std::fabs(v) > kTolerance)) return text;
  double step = style != nullptr ? style->getLayDistRound() : 0.5;
  if (!(step > kTolerance)) step = 0.5;
  const double whole = std::floor(v);
  if (within(v, whole, step / 10.0)) {
    text.Format(L"%d", static_cast<int>(whole));
  } else {
    text.Format(L"%.8g", std::floor(v / step + 0.5) * step);
  }
  return text;
}

double getRealBarDiameter(double nominal) {
  std::map<double, double>& cache = realDiameters().get();
  if (nominal < 0.0) {
    cache.clear();
    return 0.0;
  }
  if (auto hit = cache.find(nominal); hit != cache.end()) return hit->second;
  double real = 0.0;
  if (VLT_CAcMeshField::getProtExt() != nullptr) {
    const VLT_CStliTab* table = VLT_CStliTab::instance();
    const int i = table->findDiameter(nominal);
    CString text;
    if (i >= 0) {
      real = table->getRealDiameter(i);
      text = table->getBarNumber(i);
    } else {
      real = nominal;
      text.Format(L"%.2f", nominal);
    }
    steelList().addDiameter(nominal, real, text);
  } else {
    real = steelList().getRealDiameter(nominal);
  }
  cache[nominal] = real;
  return real;
}

CString getBarNumber(double nominal, const VLT_CRcStyle* style) {
  std::map<double, CString>& cache = barNumbers().get();
  if (nominal < 0.0) {
    cache.clear();
    return CString();
  }
  if (auto hit = cache.find(nominal); hit != cache.end()) return hit->second;
  CString text;
  if (VLT_CAcMeshField::getProtExt() != nullptr) {
    const VLT_CStliTab* table = VLT_CStliTab::instance();
    const int i = table->findDiameter(nominal);
    text = i >= 0 ? table->getBarNumber(i) : vlt_GetStr4Block(nominal, style, nullptr);
    steelList().addDiameter(nominal, 0.0, text);
  } else {
    text = steelList().getBarNumber(nominal);
  }
  cache[nominal] = text;
  return text;
}
