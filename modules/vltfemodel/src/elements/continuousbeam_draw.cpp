// The continuous beam's transformation and drawing: the elements as lines
// and the reference curve dashed in world drawing, the element labels in
// viewport drawing. The beam draws itself without the editor application.
#include "vlt_assert/report.h"
#include "gi/gidraw.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/continuousbeam.h"
#include "vltfemodel/linear.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/drawhelpers.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/guard.h"

#include <charconv>
#include <cstddef>

namespace {
const vlt::ColourRGBA kContinuousBeamColour(0.4, 0.4, 0.8, 1.0);
constexpr unsigned kLabelHeight = 4;
constexpr unsigned kLabelColour = 52;

// The label place of an element: its middle, moved along it by `offset`.
AcGePoint3d labelAt(const VLT_CPLFELinear& e, double offset) {
  const AcGePoint3d s = e.getStartPoint();
  const AcGeVector3d d = e.getEndPoint() - s;
  const AcGeVector3d u = d.isZeroLength() ? AcGeVector3d(0, 0, 0) : d.normal();
  return s + 0.5 * d + offset * u;
}

// "number-k", each as the signed decimal of its 32 bits (at most eleven
// characters, "-2147483648").
std::wstring label(unsigned number, unsigned k) {
  constexpr std::ptrdiff_t kMostDigits = 11;
  char digits[2 * kMostDigits + 1];
  char* dash = std::to_chars(digits, digits + kMostDigits, static_cast<int>(number)).ptr;
  *dash = '-';
  char* end = std::to_chars(dash + 1, dash + 1 + kMostDigits, static_cast<int>(k)).ptr;
  return std::wstring(digits, end);
}
}  // namespace

Acad::ErrorStatus VLT_CPLFEContinuousBeam::subTransformBy(const AcGeMatrix3d& xform) {
  vlt::UseSystem system(this);
  // Nothing to do is no success.
  if (!system || !system->editable()) return Acad::eNotApplicable;
  if (VLT_DOZTransactionManager::getUndoRedoActive()) {
    VLT_REPORT("!VLT_DOZTransactionManager::getUndoRedoActive()");
    return Acad::eNotApplicable;
  }
  assertWriteEnabled();
  if (m_refGeometry != nullptr) m_refGeometry->transformBy(xform);
  // The host line's own transformation (the element's is the editor
  // application's).
  for (const auto& e : m_beams) {
    AcGePoint3d start = e->getStartPoint(), end = e->getEndPoint();
    AcGeVector3d normal = e->normal();
    start.transformBy(xform);
    end.transformBy(xform);
    normal.transformBy(xform);
    e->setStartPoint(start);
    e->setEndPoint(end);
    if (!normal.isZeroLength()) e->setNormal(normal.normal());
  }
  for (Vertex& v : m_nodes) v.transformBy(xform);
  if (!objectId().isNull()) addMovedElement(objectId());
  return Acad::eOk;
}

Adesk::Boolean VLT_CPLFEContinuousBeam::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    if (draw == nullptr) {
      VLT_REPORT("wd");
      return Adesk::kTrue;
    }
    vlt::UseSystem system(this);
    if (!system) return Adesk::kTrue;
    vlt::AcadWorldDraw wd(*draw, *this);
    if (m_refGeometry != nullptr) {
      const AcDbObjectId before = draw->subEntityTraits().lineTypeId();
      AcDbObjectId dashed;
      VLT_ASSERT_STATUS(vltg_getAnyLinetypeIdFromString(L"STRICHLINIE", dashed, database()));
      draw->subEntityTraits().setLineType(dashed);
      wd.color(kContinuousBeamColour);
      m_refGeometry->subWorldDraw(draw);
      draw->subEntityTraits().setLineType(before);
    }
    wd.color(kContinuousBeamColour);
    // Each element as the host line draws it.
    for (const auto& e : m_beams) wd.line(e->getStartPoint(), e->getEndPoint());
    return Adesk::kFalse;
  });
}

void VLT_CPLFEContinuousBeam::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    vlt::UseSystem system(this);
    if (!system || (m_beams.empty() && m_nodes.empty())) return;
    if (draw == nullptr) {
      VLT_REPORT("vd");
      return;
    }
    const vlt::settings::Settings& settings = system->visSettings();
    // 0.2 analysis units in drawing units.
    const double offset = system->converter().fromAdb(0.2);
    vlt::AcadViewportDraw vd(*draw, *this);
    vd.textSize(settings.getSize(kLabelHeight));
    vd.textStyle(L"Standard");
    vd.color(settings.getColour(kLabelColour));
    const unsigned number = getNumber();
    const AcGePoint3d first = m_beams.empty() ? AcGePoint3d::kOrigin : labelAt(*m_beams.front(), offset);
    const AcGiRegenType regen = draw->regenType();
    if (regen == kAcGiHideOrShadeCommand || regen == kAcGiRenderCommand) {
      vd.text(first, label(number, 1));
    } else {
      vd.mtext(first, label(number, 1) + L"\\P\\H0.5x;CS 1 CE 1\\P" + std::to_wstring(m_beams.size()) + L" segments");
    }
    for (std::size_t k = 1; k < m_beams.size(); ++k)
      vd.text(labelAt(*m_beams[k], offset), label(number, static_cast<unsigned>(k + 1)));
  });
}
