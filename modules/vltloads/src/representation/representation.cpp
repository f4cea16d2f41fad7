// The load representation of the FE element loads: arrow vectors in the
// axes of the analysis system or of the element, keywords and unit texts.
#include "vltloads/loadrepresentation.h"

#include "acad/resbuf.h"
#include "core/textcodec.h"
#include "db/dbentity.h"
#include "entry/strings.h"
#include "report.h"
#include "utilities/symbols.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/loadvalues.h"
#include "vltdocument/usesystem.h"
#include "vltloads/freeload.h"

#include <memory>

namespace {

// The first string of the load-type keywords: 200 + type modulo 100.
constexpr int kFirstLoadTypeText = 200;

void reportNoSystem() { VLT_REPORT("sys"); }

AcGeVector3d drawingAxis(const vlt::System& system, const AcGeVector3d& adb) {
  AcGeVector3d v = adb;
  return v.transformBy(system.converter().getAdb2Wcs()).normal();
}

}  // namespace

const AcDbEntity* VLT_CLoadRepresentation::entity() const { return dynamic_cast<const AcDbEntity*>(this); }

void VLT_CLoadRepresentation::copyPropertiesFrom(const VLT_CPLLoadBase* other) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  if (const auto* load = dynamic_cast<const VLT_CLoadRepresentation*>(other)) m_iLoadType = load->m_iLoadType;
}

AcGeVector3d VLT_CLoadRepresentation::calcDirVec(double value) const {
  vlt::UseSystem system(entity());
  if (!system) {
    reportNoSystem();
    return AcGeVector3d();
  }
  const double shown = vlt::elem::scaleLoadValueForDisplay(system.get(), m_iLoadType, value);
  AcGeVector3d direction;
  calcArrowDirVec(direction, shown);
  return direction;
}

AcGeVector3d VLT_CLoadRepresentation::calcDirVecForLineLoad(double value) const { return calcDirVec(value); }

void VLT_CLoadRepresentation::calcArrowDirVec(AcGeVector3d& direction, double value) const {
  AcGeVector3d gx = AcGeVector3d::kXAxis, gy = AcGeVector3d::kYAxis, gz = AcGeVector3d::kZAxis;
  getDbKSVecs(gx, gy, gz);
  gx.normalize();
  gy.normalize();
  gz.normalize();
  AcGePoint3d origin;
  AcGeVector3d lx = AcGeVector3d::kXAxis, ly = AcGeVector3d::kYAxis, lz = AcGeVector3d::kZAxis;
  getLocalElementCS(origin, lx, ly, lz);
  const AcGeVector3d* axis = nullptr;
  switch (m_iLoadType % 100) {
    case 10: {
      AcGeVector3d gravity = direction;
      getOrientationOfGravity(gravity, value);
      // Without a system the gravity direction stays unknown and so does
      // the arrow.
      if (vlt::UseSystem(entity())) direction = -gravity;
      return;
    }
    case 11: case 21: case 30: case 31: case 37: case 41: case 47: case 55: case 60: case 71: case 81:
      axis = &lx;
      break;
    case 12: case 22: case 32: case 42: case 48: case 52: case 62: case 75:
      axis = &ly;
      break;
    case 13: case 23: case 33: case 43: case 49: case 53: case 56: case 63: case 76:
      axis = &lz;
      break;
    case 14: case 17: case 24:
      axis = &gx;
      break;
    case 15: case 18: case 25:
      axis = &gy;
      break;
    case 16: case 19: case 26:
      axis = &gz;
      break;
    default:
      return;
  }
  direction = *axis * -value;
}

void VLT_CLoadRepresentation::getOrientationOfGravity(AcGeVector3d& direction, double value) const {
  vlt::UseSystem system(entity());
  if (!system) {
    reportNoSystem();
    return;
  }
  direction = (system.get().gravityDirectionVectorWcs() * value).normal();
}

void VLT_CLoadRepresentation::getDbKSVecs(AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const {
  vlt::UseSystem system(entity());
  if (!system) {
    reportNoSystem();
    return;
  }
  x = drawingAxis(system.get(), x);
  y = drawingAxis(system.get(), y);
  z = drawingAxis(system.get(), z);
}

CString VLT_CLoadRepresentation::getLoadTypeText() const {
  const int type = m_iLoadType % 100;  // the remainder keeps the code's sign
  const CString text = vlt::loads::moduleText(static_cast<unsigned>(kFirstLoadTypeText + type));
  if (text.IsEmpty()) return CString(L"Unknown");
  const int dash = text.Find(L" - ");
  return dash < 0 ? text : text.Left(dash);
}

CString VLT_CLoadRepresentation::getUnitString(int valueKind, int subKind, int variant) const {
  const char* unit = "";
  if (variant == 0) {
    switch (valueKind) {
      case 1: unit = "kN"; break;
      case 2: unit = "kNm"; break;
      case 3: unit = "m"; break;
      case 4: unit = "mRad"; break;
      default: break;
    }
  } else {
    switch (valueKind) {
      case 1: case 8: unit = "kN"; break;
      case 2: unit = "kNm"; break;
      case 3: unit = "%"; break;
      case 4: unit = "1/km"; break;
      case 5:
        if (subKind == 1) unit = "mrad";
        if (subKind == 2 || subKind == 3 || subKind == 5 || subKind == 6) unit = "mm";
        break;
      case 6: unit = "\xB0" "C"; break;
      case 7:
        if (subKind == 1) unit = "kN";
        if (subKind == 5 || subKind == 7) unit = "kNm";
        break;
      default: break;
    }
  }
  return CString(vlt::host::ansiToWide(unit).c_str());
}

void VLT_CLoadRepresentation::vltg_arrowHead(const AcGePoint3d& tip, const AcGeVector3d& u, const AcGeVector3d& v,
                                             const AcGeVector3d& w, AcGiWorldDraw* draw, double size) const {
  // The buffer goes back to the host also when drawing throws.
  const std::unique_ptr<ACHAR, void (*)(ACHAR*)> name(layer(), [](ACHAR* p) { acutDelBuffer(p); });
  ::vltg_arrowHead(tip, u, v, w, draw, CString(name ? name.get() : L""), size);
}

double VLT_CLoadRepresentation::get_vis_text_size() const {
  vlt::UseSystem system(entity());
  if (!system) {
    reportNoSystem();
    return 0.0;
  }
  return system.get().visSettings().getSize(4);
}

void VLT_CLoadRepresentation::drawLoadTypeText(AcGiWorldDraw*, double, AcGePoint3d) const {
  VLT_LOADS_DEACTIVATED();
}

AcDbObjectId VLT_CLoadRepresentation::getTextStyle() const {
  return vlt::loads::textStyleId(vlt::loads::databaseOf(entity()), L"Standard");
}
