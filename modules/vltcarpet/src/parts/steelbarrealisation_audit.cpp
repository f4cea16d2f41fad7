// The realised bar's audit and its one-line defect report.
#include "acad/commandline.h"
#include "db/dbaudit.h"
#include "vltbase/gl.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/properties.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// "%.1f" without a trailing ".0".
CString oneDecimal(double value) {
  CString text;
  text.Format(L"%.1f", value);
  std::wstring s = text.GetString();
  // 16.0 becomes 16, while 12.5 stays as it is.
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, L".0") == 0) s.erase(s.size() - 2);
  return CString(s.c_str());
}

// Decimals of a length in a unit of that factor: 3 for metres, 1 for
// centimetres, 0 for millimetres.
int decimalsFor(double factor) {
  // The logarithm is rounded up to the next whole power of ten, and the added 0.5 keeps the cast
  // from dropping one. A factor of 39.37 gives 1.6, rounded up to 2, and so one decimal. The
  // factor must be positive.
  const int n = 3 - static_cast<int>(std::ceil(std::log10(factor)) + 0.5);
  return n < 0 ? 0 : n;
}

// A diameter (mm) in the diameter unit.
double inUnit(double diameter, const VLT_CROLMAT_Properties::InputUnit& unit) {
  // A diameter of 16 with a factor of 100 gives 1.6.
  return diameter / 1000.0 * unit.factor;
}

}  // namespace

// Errors are counted in any case, but repaired only if the audit asks for it. Without an audit
// info nothing is checked.
Acad::ErrorStatus VLT_CROLMAT_SteelbarRealisation::audit(AcDbAuditInfo* info) {
  if (info == nullptr) return Acad::eOk;
  const auto repaired = [info] {
    info->errorsFixed(1);
    info->requestRegen();
  };
  // 1. Points that are no numbers: the bar goes; nothing of it is left to check.
  for (const AcGePoint2d* p : {&m_realisation1, &m_realisation2, &m_pure1, &m_pure2}) {
    if (std::isfinite(p->x) && std::isfinite(p->y)) continue;
    info->errorsFound(1);
    if (info->fixErrors()) {
      // This object may be gone after the call, so nothing but the captured info is used before
      // returning.
      deleteBar();
      repaired();
      return Acad::eOk;
    }
    // One error per bar is enough, however many of its points are bad.
    break;
  }
  // 2. Both pairs along the carpet's bars.
  if (isOwned()) {
    const AcGeVector2d u = (m_pure1 - m_pure2).normal();
    const AcGeVector2d w = (m_realisation1 - m_realisation2).normal();
    const AcGeVector2d b = carpetDefinition().definitionDirection();
    // Either direction counts as parallel. The realised pair is compared with the pure one and
    // that with the carpet, which covers both.
    if (!u.isParallelTo(w) || !u.isParallelTo(b)) {
      info->errorsFound(1);
      if (info->fixErrors()) {
        moveBarToSlot();
        repaired();
      }
    }
  }
  // 3. Joined bars that name another realised bar, or are joined twice.
  for (std::size_t i = 0; i < m_containedBars.size(); ++i) {
    const VLT_CROLMAT_Steelbar* bar = m_containedBars[i].get();
    if (bar == nullptr) continue;
    // This step only reports. A bar listed three times counts as three errors, one for each pair;
    // empty entries are skipped.
    if (bar->descriptor() != m_descriptor) info->errorsFound(1);
    for (std::size_t j = i + 1; j < m_containedBars.size(); ++j) {
      if (m_containedBars[j].get() == bar) info->errorsFound(1);
    }
  }
  return Acad::eOk;
}

void VLT_CROLMAT_SteelbarRealisation::describeDefect() const {
  VLT_CROLMAT_Properties& settings = getProperties();
  const VLT_CROLMAT_Properties::InputUnit diameterUnit = settings.inputUnitForDiameters();
  const VLT_CROLMAT_Properties::InputUnit lengthUnit = settings.inputUnitForLengths();
  CString format;
  // Builds the format for the length at run time: three decimals give "%.3f".
  format.Format(L"%%.%df", decimalsFor(lengthUnit.factor));
  CString length;
  length.Format(format.GetString(), realisationAsSegment().length() * lengthUnit.factor);
  CString line;
  line.Format(VLT_CROLMAT_ARX_Interface::getStringFromResource(1192).GetString(),
              oneDecimal(inUnit(diameter(), diameterUnit)), diameterUnit.unit, length, lengthUnit.unit);
  CString text = L"\n" + line;
  bool defect = false;
  const auto add = [&text](int id) {
    text += L" ";
    text += VLT_CROLMAT_ARX_Interface::getStringFromResource(id);
  };
  // A negative diameter marks one that does not exist, as in drawing; the message names its
  // absolute value.
  if (m_diameter < 0.0) {
    CString needed;
    needed.Format(VLT_CROLMAT_ARX_Interface::getStringFromResource(1197).GetString(),
                  oneDecimal(inUnit(std::fabs(m_diameter), diameterUnit)), diameterUnit.unit);
    text += L" " + needed;
    defect = true;
  }
  // A bar without a carpet counts as not automatic here, but the checks that need the definition
  // are skipped for it below.
  const bool automatic = isOwned() && getCarpet()->isAutomaticLaying();
  if (lengthRealisation() - settings.maxSteelbarLength(automatic) > GL_EPS) {
    add(1187);
    defect = true;
  }
  if (!automatic && isOwned()) {
    const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
    if (!definition.barConnected(m_realisation1, m_realisation2)) {
      add(1188);
      defect = true;
    }
    if (definition.barToNearToBelt(m_realisation1, m_realisation2)) {
      add(1189);
      defect = true;
    }
    // The gap comes last, so its message need not set the flag. Message 1185 appears only if
    // nothing was reported before it.
    if (!carpetRealisation().isGapBetweenBarsOk(m_descriptor)) {
      add(1205);
    } else if (!defect) {
      add(1185);
    }
  } else if (!defect) {
    add(1185);
  }
  acutPrintf(L"%s", text);
}
