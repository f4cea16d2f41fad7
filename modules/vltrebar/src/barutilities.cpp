// The reinforcement parameters of a drawing, arcs of a polyline, names
// of laying types, the unit label and the viewport factor.
#include "db/dbpl.h"
#include "vltbase/drawscaler.h"
#include "vltbase/viewportscale.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/rcparam.h"

#include <cmath>

// Answers small questions for the rest of the module: the reinforcement parameters of a drawing,
// the arcs of a polyline, the text of a laying type and the unit label. The parameter getters pass
// null on when no object is given.
const VLT_CRcParam* vltGetRcParam() { return VLT_CRcParam::instance(nullptr); }

VLT_CRcParam* vltGetRcParamNc() { return VLT_CRcParam::instanceNc(nullptr); }

const VLT_CRcParam* vltGetRcParam(const AcDbObject* object) {
  return VLT_CRcParam::instance(object != nullptr ? object->database() : nullptr);
}

int getNrOfArcsInPoly(const AcDbPolyline* poly) {
  // The bulge test spares straight polylines the walk over their segments; a null polyline counts
  // as having no arcs.
  if (poly == nullptr || !poly->hasBulges()) return 0;
  int arcs = 0;
  for (unsigned int i = 0; i < poly->numVerts(); ++i)
    if (poly->segType(i) == AcDbPolyline::kArc) ++arcs;
  return arcs;
}

CString layingTypeAsStr(VLT_CRcEnums::LayingType type) {
  struct Name {
    int id;
    const wchar_t* fallback;
  };
  Name name{-1, nullptr};
  switch (type) {
    case VLT_CRcEnums::kLT_BV1:
      name = {1437, L"Pfeil"};
      break;
    case VLT_CRcEnums::kLT_BV2:
      name = {51294, L"Schr\u00e4gstrich"};
      break;
    case VLT_CRcEnums::kLT_BV3:
      name = {23568, L"Zeiger"};
      break;
    case VLT_CRcEnums::kLT_Harp:
      name = {23488, L"Harfe"};
      break;
    case VLT_CRcEnums::kLT_S1:
      name = {51289, L"Schnitt"};
      break;
    case VLT_CRcEnums::kLT_S1S:
      name = {51290, L"Schnitt Schema"};
      break;
    case VLT_CRcEnums::kLT_VE:
      // This text comes straight from the code, without a resource lookup; an unlisted type gives
      // an empty string.
      return L"VE";
    case VLT_CRcEnums::kCutLin:
      name = {23755, L"Schnitt linear"};
      break;
    default:
      return CString();
  }
  return vlt_loadResString(name.id, name.fallback);
}

CString getUnitStr() {
  const double factor = VLT_CDrawScaler::getScaleFactor();
  // The factor is compared within a tiny tolerance because it is a double: 100 gives [cm], 1000
  // gives [mm], and everything else, such as 1 or 10, gives [m].
  if (std::fabs(100.0 - factor) <= 2.220446049250313e-10) return L"[cm]";
  if (std::fabs(1000.0 - factor) <= 2.220446049250313e-9) return L"[mm]";
  return L"[m]";
}

double getViewportScaleFactor() { return vlt_GetViewPortTBCorrection(nullptr); }
