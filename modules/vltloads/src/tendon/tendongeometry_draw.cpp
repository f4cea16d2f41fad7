// The tendon geometry's picture on its drawing's analysis system: the curve
// in green, a symbol at each position (bow-ties, diamonds for free points)
// under its own selection marker, and an arrow with the tendon number at
// the start.
#include "tendon/tendondraw.h"
#include "vltloads/tendongeometry.h"

#include "gi/gidraw.h"
#include "report.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/acaddraw.h"
#include "vltmodulekit/guard.h"

#include <cmath>
#include <string>

namespace vlt {
namespace {

constexpr double kDrawEps = VLT_TendonGeometry::kDistanceEps;

// Sets the fill type for its scope and puts the previous one back.
class ScopedFill {
 public:
  ScopedFill(AcGiSubEntityTraits& traits, AcGiFillType fill) : m_traits(traits), m_previous(traits.fillType()) {
    traits.setFillType(fill);
  }
  ~ScopedFill() { m_traits.setFillType(m_previous); }
  ScopedFill(const ScopedFill&) = delete;
  ScopedFill& operator=(const ScopedFill&) = delete;

 private:
  AcGiSubEntityTraits& m_traits;
  AcGiFillType m_previous;
};

void triangle(AcadWorldDraw& draw, const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  const AcGePoint3d points[3] = {a, b, c};
  draw.geometry().polygon(3, points);
}

// The symbol of one position: nothing for a hidden one or where the curve
// has no point or direction.
void wdDraw(const VLT_TendonGeometry& tendon, const VLT_TendonGeometry::PointOnGeometry& position,
            const AcGeVector3d& n, double s, AcadWorldDraw& draw) {
  if ((position.m_flags & VLT_TendonGeometry::PF_HIDDEN) != 0) return;
  const auto [hasPoint, P] = tendon.getPointForDist(position.m_position);
  const auto [hasDeriv, deriv] = tendon.getFirstDerivForDist(position.m_position);
  if (!hasPoint || !hasDeriv) return;
  const AcGeVector3d t = deriv.normal(AcGeContext::gTol);
  const AcGeVector3d side = n.crossProduct(t).normal();
  ScopedFill fill(draw.subEntityTraits(), kAcGiFillAlways);
  if (position.m_type == VLT_TendonGeometry::PT_FREE) {
    triangle(draw, P + 0.15 * s * t, P - 0.15 * s * t, P + 0.2 * s * side);
    triangle(draw, P - 0.15 * s * t, P + 0.15 * s * t, P - 0.2 * s * side);
  } else {
    triangle(draw, P, P + s * (0.15 * t + 0.2 * side), P + s * (0.2 * side - 0.15 * t));
    triangle(draw, P, P - s * (0.15 * t + 0.2 * side), P + s * (0.15 * t - 0.2 * side));
  }
}

}  // namespace

void drawTendon(const VLT_TendonGeometry& tendon, vlt::AcadWorldDraw& draw, const vlt::System& system) {
  using PointOnGeometry = VLT_TendonGeometry::PointOnGeometry;
  AcGiSubEntityTraits& traits = draw.subEntityTraits();
  traits.setSelectionMarker(0);
  traits.setTrueColor(AcCmEntityColor(0, 200, 100));
  for (const auto& seg : tendon.curve().segments()) seg->worldDraw(draw.wd());

  const double s = system.converter().fromAdb(1.0);
  const AcGeVector3d n = tendon.normal();
  const double L = tendon.curve().length();
  Adesk::LongPtr marker = 2;
  traits.setSelectionMarker(marker);
  wdDraw(tendon, PointOnGeometry{}, n, s, draw);
  for (const PointOnGeometry& p : tendon.positions()) {
    if (p.m_position >= kDrawEps && std::fabs(L - p.m_position) >= kDrawEps) {
      traits.setSelectionMarker(++marker);
      wdDraw(tendon, p, n, s, draw);
    }
    ++marker;
  }
  PointOnGeometry end;
  end.m_position = L;
  traits.setSelectionMarker(++marker);
  wdDraw(tendon, end, n, s, draw);

  // The arrow along the start and the tendon number beside it.
  traits.setSelectionMarker(marker + 1);
  const auto [has, deriv] = tendon.curve().getFirstDerivForDist(0.0);
  if (!has) return;
  const AcGeVector3d t = deriv.normal();
  const AcGeVector3d f = n.crossProduct(t).normal();
  const AcGePoint3d A = tendon.startPoint() + 0.15 * s * t;
  const AcGePoint3d B = A - 0.06 * s * f;
  const AcGePoint3d C = B + 0.35 * s * t;
  draw.line(B, C);
  {
    ScopedFill fill(traits, kAcGiFillAlways);
    triangle(draw, C + 0.05 * s * f, C - 0.05 * s * f, C + 0.075 * s * t);
  }
  draw.textSize(system.visSettings().getSize(4));
  draw.text(A + 0.06 * s * f + 0.05 * s * t, std::to_wstring(tendon.getNumber()), t, n);
}

Adesk::Boolean VLT_TendonGeometry::subWorldDraw(AcGiWorldDraw* wd) {
  return vlt::kit::shielded(Adesk::Boolean(Adesk::kTrue), [&]() -> Adesk::Boolean {
    VLT_ASSERT(wd);
    if (wd == nullptr) return Adesk::kFalse;
    vlt::UseSystem system(this);
    // Without the drawing's analysis system there is no scale to draw at.
    if (!system) return Adesk::kFalse;
    vlt::AcadWorldDraw draw(*wd, *this);
    drawTendon(*this, draw, *system);
    return Adesk::kFalse;
  });
}

void VLT_TendonGeometry::subViewportDraw(AcGiViewportDraw* vd) { VLT_ASSERT(vd); }

}  // namespace vlt
