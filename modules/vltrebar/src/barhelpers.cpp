// Helpers of bars shared by the settings and the reinforcement objects.
#include "vltrebar/barhelpers.h"

#include "db/dbmain.h"
#include "db/dxffiler.h"
#include "vltmodulekit/olderdxfformat.h"
#include "filing/dxfrules.h"
#include "vltbase/docdata.h"
#include "vltbase/utilities.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/stlitab.h"
#include "constants.h"

#include <cmath>
#include <iterator>
#include <map>

namespace {

using vlt::rebar::constants::kTolerance;

// What the bar helpers answered, per working drawing, until a negative
// diameter empties it. An answer is given again only while the drawing's
// steel list still holds it: a setting, an undo or a drawing read in that
// changes the list is seen at the next call.
VLT_CDocData<std::map<double, double>>& realDiameters() {
  static VLT_CDocData<std::map<double, double>> cache;
  return cache;
}

VLT_CDocData<std::map<double, CString>>& barNumbers() {
  static VLT_CDocData<std::map<double, CString>> cache;
  return cache;
}

// The steel list to add to: changing it changes the working drawing's
// parameters.
VLT_CSTLIinDWG& steelList() { return VLT_CRcParam::instanceNc(nullptr)->getSTLIinDWG(); }

// The entry of a nominal diameter the working drawing's steel list holds, read
// without announcing a change; null when the list lacks it (looking it up
// then adds it).
const VLT_CSTLIinDWG::Entry* heldSteel(double nominal) {
  const auto& entries = VLT_CRcParam::instance(nullptr)->getSTLIinDWG().entries();
  const auto held = entries.find(nominal);
  return held != entries.end() ? &held->second : nullptr;
}

}  // namespace

int avoidR12DXFOUT(const AcDbObject* obj, AcDbDxfFiler* filer) {
  return vlt::kit::objectOnlyInOlderDxf(*obj, *filer, vlt::rebar::kLastObjectOnlyDxf) ? 1 : 0;
}

CString vlt_GetStr4Block(double value, const VLT_CRcStyle* style, VLT_CNBEnums::Units* unit) {
  int u = 0;
  if (unit != nullptr) {
    u = *unit;
  } else if (style != nullptr) {
    u = style->getUnit();
  }
  const double x = value + kTolerance;
  CString text;
  if (!(std::fabs(x) > kTolerance)) return text;
  double step = 0.0;
  switch (u) {
    case VLT_CNBEnums::kM:
      step = style != nullptr ? style->getLayDistRound() : 0.5;
      break;
    case VLT_CNBEnums::kCM:
      step = style != nullptr ? style->getLayDistRound() : 1.0;
      break;
    case VLT_CNBEnums::kMM:
    case VLT_CNBEnums::kMeter:
      step = 1.0;
      break;
    case VLT_CNBEnums::kInch:
      step = 0.1;
      break;
    default:
      break;
  }
  const double whole = std::floor(x);
  const double fraction = std::fabs(x - whole);
  const double tenth = step / 10.0;
  if (fraction <= tenth || (x != 0.0 && whole != 0.0 && tenth != 0.0 && fraction <= tenth * std::fabs(x) * 0.01)) {
    text.Format(L"%d", static_cast<int>(x));
  } else {
    text.Format(L"%.8g", vlt_round1(x, step));
  }
  return text;
}

double getRealBarDiameter(double nominal) {
  std::map<double, double>& cache = realDiameters().get();
  if (nominal < 0.0) {
    cache.clear();
    return 0.0;
  }
  if (auto hit = cache.find(nominal); hit != cache.end()) {
    const VLT_CSTLIinDWG::Entry* held = heldSteel(nominal);
    if (held != nullptr && held->m_RealDiameter == hit->second) return hit->second;
  }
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
      wchar_t buffer[64];
      if (vlt_ftos(nominal, 0, 2, buffer, std::size(buffer)) != nullptr) text = buffer;
    }
    steelList().addDiameter(nominal, real, text);
  } else if (const VLT_CSTLIinDWG::Entry* held = heldSteel(nominal)) {
    real = held->m_RealDiameter;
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
  if (auto hit = cache.find(nominal); hit != cache.end()) {
    const VLT_CSTLIinDWG::Entry* held = heldSteel(nominal);
    if (held != nullptr && held->m_BarNumber == hit->second) return hit->second;
  }
  CString text;
  if (VLT_CAcMeshField::getProtExt() != nullptr) {
    const VLT_CStliTab* table = VLT_CStliTab::instance();
    const int i = table->findDiameter(nominal);
    text = i >= 0 ? table->getBarNumber(i) : vlt_GetStr4Block(nominal, style, nullptr);
    steelList().addDiameter(nominal, 0.0, text);
  } else if (const VLT_CSTLIinDWG::Entry* held = heldSteel(nominal)) {
    text = held->m_BarNumber;
  } else {
    text = steelList().getBarNumber(nominal);
  }
  cache[nominal] = text;
  return text;
}
