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

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

namespace {
const vlt::ColourRGBA kContinuousBeamColour(0.4, 0.4, 0.8, 1.0);
constexpr unsigned kLabelHeight = 4;
constexpr unsigned kLabelColour = 52;

// The names the draws ask for, made once.
const std::wstring kLabelStyle = L"Standard";
const std::wstring kReferenceLinetype = L"STRICHLINIE";

// The label place of an element: its middle, moved along it by `offset`.
// The direction is the element's unit vector, its length taken once: none
// for an element of no length (within the vector tolerance), the element
// itself where that length is not finite (what normal() leaves).
AcGePoint3d labelAt(const VLT_CPLFELinear& e, double offset) {
  const AcGePoint3d s = e.getStartPoint();
  const AcGeVector3d d = e.getEndPoint() - s;
  const double length = d.length();
  const double tol = AcGeContext::gTol.equalVector();
  AcGeVector3d u(0, 0, 0);
  if (!(length <= tol)) {
    u = d;
    if (length > tol && std::isfinite(length)) u /= length;
  }
  return s + 0.5 * d + offset * u;
}

// "number-k", each as the signed decimal of its 32 bits (at most eleven
// characters, "-2147483648"), written from `at`; returns its end.
constexpr std::ptrdiff_t kMostDigits = 11;
char* writeLabel(char* at, unsigned number, unsigned k) {
  char* dash = std::to_chars(at, at + kMostDigits, static_cast<int>(number)).ptr;
  *dash = '-';
  return std::to_chars(dash + 1, dash + 1 + kMostDigits, static_cast<int>(k)).ptr;
}

std::wstring label(unsigned number, unsigned k) {
  char digits[2 * kMostDigits + 1];
  return std::wstring(digits, writeLabel(digits, number, k));
}

// The multiline label: the first element's label, then in smaller type
// "CS 1 CE 1" and the count of segments, made in one piece.
std::wstring summary(unsigned number, std::size_t segments) {
  constexpr std::string_view kStage = "\\P\\H0.5x;CS 1 CE 1\\P";
  constexpr std::string_view kSegments = " segments";
  constexpr std::ptrdiff_t kMostCountDigits = 20;  // a 64-bit count
  char text[2 * kMostDigits + 1 + kStage.size() + kMostCountDigits + kSegments.size()];
  char* end = writeLabel(text, number, 1);
  end = std::copy(kStage.begin(), kStage.end(), end);
  end = std::to_chars(end, end + kMostCountDigits, segments).ptr;
  end = std::copy(kSegments.begin(), kSegments.end(), end);
  return std::wstring(text, end);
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
      VLT_ASSERT_STATUS(vltg_getAnyLinetypeIdFromString(kReferenceLinetype, dashed, database()));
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
    vd.textStyle(kLabelStyle);
    vd.color(settings.getColour(kLabelColour));
    const unsigned number = getNumber();
    const AcGePoint3d first = m_beams.empty() ? AcGePoint3d::kOrigin : labelAt(*m_beams.front(), offset);
    const AcGiRegenType regen = draw->regenType();
    if (regen == kAcGiHideOrShadeCommand || regen == kAcGiRenderCommand) {
      vd.text(first, label(number, 1));
    } else {
      vd.mtext(first, summary(number, m_beams.size()));
    }
    for (std::size_t k = 1; k < m_beams.size(); ++k)
      vd.text(labelAt(*m_beams[k], offset), label(number, static_cast<unsigned>(k + 1)));
  });
}
