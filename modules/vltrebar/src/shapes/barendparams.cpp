// The bar-end parameters of a bar mark.
#include "vltrebar/barendparams.h"

#include "db/dbapserv.h"
#include "vltrebar/barmark.h"
#include "vltrebar/rcparam.h"

namespace {

// The parameters of the bar mark's drawing, else of the working one.
const VLT_CRcParam& barendparamsParamsOf(const VLT_CBarMark* mark) {
  // The pointer is dereferenced unchecked, so instance() has to yield an object for a null
  // database too, which is what a missing mark leads to.
  return *VLT_CRcParam::instance(mark != nullptr ? mark->database() : nullptr);
}

}  // namespace

double VLT_CBarEndParametersAcad::angleStandardHook() const { return barendparamsParamsOf(m_pBarMark).getHookAngle(); }

double VLT_CBarEndParametersAcad::hookBendingDiameter(double diameter) const {
  // The mark's hook radius is doubled to a diameter. Without a mark the result is five bar
  // diameters divided by 1000: a diameter of 12 gives 0.06.
  return m_pBarMark != nullptr ? 2.0 * m_pBarMark->getDBRHook() : 5.0 * diameter / 1000.0;
}

bool VLT_CBarEndParametersAcad::hookLenIsAdditional() const {
  return barendparamsParamsOf(m_pBarMark).getHookLenInputExtension() == 0;
}

VLT_CBarEndParameters::HookLenCalcType VLT_CBarEndParametersAcad::hookLenCalcType() const {
  return barendparamsParamsOf(m_pBarMark).getHookLenCalcType();
}

double VLT_CBarEndParametersAcad::minimalDisplayHookLength() const {
  return barendparamsParamsOf(m_pBarMark).getMinimumDisplayHookLength();
}

double VLT_CBarEndParametersAcad::stirrupLockDistStandard() const {
  // A hook radius of 0.02 and a real diameter of 10 give 0.02 + 0.02 = 0.04.
  return m_pBarMark != nullptr ? m_pBarMark->getDBRHook() + 2.0 * m_pBarMark->getRealDiameter() / 1000.0 : 0.05;
}

double VLT_CBarEndParametersAcad::stirrupLockDistAngle() const {
  return m_pBarMark != nullptr ? 2.0 * m_pBarMark->getRealDiameter() / 1000.0 : 0.05;
}

bool VLT_CBarEndParametersAcad::makeLockVisible() const {
  return barendparamsParamsOf(m_pBarMark).getB2LockVisible() == 1;
}

AcDbDatabase* VLT_CBarEndParametersAcad::getDatabase() const {
  // A mark that belongs to no database falls through to the working one, just as a null mark does.
  if (m_pBarMark != nullptr && m_pBarMark->database() != nullptr) return m_pBarMark->database();
  return acdbHostApplicationServices()->workingDatabase();
}
