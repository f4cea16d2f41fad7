// Layout helpers of mesh drawing.
#include "vltrebar/meshlayout.h"

#include "acad/utilities.h"
#include "vltbase/utilities.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/textdirs.h"
#include "constants.h"

#include <cmath>

namespace {

using vlt::rebar::constants::kTolerance;
// Absolute limit of nearlyEqual(), and at one hundredth also its relative factor.
constexpr double kEqualTol = 0.0011920928955078125;
using vlt::rebar::constants::kHalfPi;
using vlt::rebar::constants::kPi;

// The relative part takes over once a exceeds 100 in size: at a = 10000 the values may differ by
// about 0.119 instead of 0.0012.
bool nearlyEqual(double a, double b) {
  const double off = std::fabs(a - b);
  return off <= kEqualTol || (a != 0.0 && b != 0.0 && off <= kEqualTol * 0.01 * std::fabs(a));
}

}  // namespace

// Divides b into pieces of size a that overlap by c, so each further piece gains a - c. With a =
// 5, b = 12, c = 0.5 the step is 4.5, the count 3 and rest 3: two full pieces and one of 3. The
// first -1 leaves rest unset; the later one has already written it.
int lytkX_Meshes_PassMesh_LapFix(double& rest, double a, double b, double c, int force) {
  if (a - c <= kTolerance) return -1;
  // The tolerance keeps an exact fit from being truncated downwards. For a = 5, b = 9.5, c = 0.5
  // the count must reach 3 here, so that the leftover 0.5 is then dropped; at 2 the rest would
  // come out as 5 instead of 0.
  int count = static_cast<int>(std::trunc((b - c + kTolerance) / (a - c) + 1.0));
  double left = b - (a - c) * (count - 1);
  if (count > 1) {
    // A leftover no longer than the overlap is already covered by the previous piece, so it
    // doesn't count as a piece.
    if (nearlyEqual(left, c) || left < std::fabs(c)) {
      left = 0.0;
      --count;
    }
  } else if (left < std::fabs(c)) {
    left = 0.0;
    --count;
  }
  rest = left;
  // Without force a short last piece is refused: with c = 0.5 a rest of 0.6 is below 0.75 and
  // gives -1.
  if (force == 0 && (a / 2.0 < c || (left > kTolerance && left < 1.5 * std::fabs(c)))) return -1;
  return count;
}

AcGePoint3d getTextBlockPt(const AcGePoint3d pts[2], double along, const AcGeVector3d& normal, double aside, int bent,
                           const AcGePoint3d& centre) {
  AcGePoint3d p;
  vlt_pzzpRX(pts[0], pts[1], along, p);
  if (bent != 0) {
    const AcGeVector3d radial = p - centre;
    // Moves the point from the chord onto the circle around centre through pts[0]: with radius 5,
    // (0, 4) becomes (0, 5). A point on the centre has no direction and stays.
    if (radial.length() > kTolerance) p = centre + radial.normal() * (pts[0] - centre).length();
  }
  AcGeVector3d side = pts[1] - pts[0];
  if (side.length() > kTolerance) side = side.normal();
  // A positive aside goes to the right of the way from pts[0] to pts[1], seen against the normal:
  // for a line along +x and normal +z that is -y.
  side.rotateBy(-kHalfPi, normal);
  return p + side * aside;
}

namespace {

double planAngle(const AcGeVector3d& d) {
  const double origin[3] = {0.0, 0.0, 0.0};
  const double to[3] = {d.x, d.y, d.z};
  return acutAngle(origin, to);
}

}  // namespace

// Without a style neither direction nor out is written, so the caller must preset them.
void getDiagonalPts(const AcGePoint3d pts[4], AcGeVector3d& direction, AcGePoint3d out[2], int meshView,
                    const VLT_CMeshStyle* style, double turn, AcGiCommonDraw* draw) {
  if (style == nullptr) return;
  const double tilt = style->getTiltAngle();
  const AcGeVector3d d1 = pts[2] - pts[0];
  const AcGeVector3d d2 = pts[3] - pts[1];
  const double a1 = planAngle(d1);
  const double a2 = planAngle(d2);
  // For a tilt between 0 and pi, f is false only in the bands just past 90 and 270 degrees, each
  // as wide as the tilt. With tilt 0.2 and a1 = 1.7 no part holds, as 1.771 is not below 1.7.
  const bool f = a1 <= kHalfPi || (tilt + kHalfPi < a1 && a1 < 3.0 * kHalfPi) || a1 > tilt + 3.0 * kHalfPi;
  const bool second = meshView == 0 ? !f : f;
  if (second) {
    out[0] = pts[1];
    out[1] = pts[3];
    // Only direction is reversed for readable text; the order of the points in out stays.
    // direction keeps the length of the diagonal.
    direction = turnTextDir(vlt_wmod(a2 + turn), draw) == 1 ? -d2 : d2;
  } else {
    out[0] = pts[0];
    out[1] = pts[2];
    direction = turnTextDir(vlt_wmod(a1 + turn), draw) == 1 ? -d1 : d1;
  }
}

// For x = 100 and a text of 20 by 10, right is 40 and left is -60, so kind 0 gives (40, 2). turned
// matters only for kinds 1 and 2 of a field that isn't rectangular.
AcGePoint3d getLapTextOffset(double x, const AcGePoint2d& extents, VLT_CNBEnums::CornerPT kind, int rectangular,
                             int turned) {
  const double w = extents.x;
  const double h = extents.y;
  const double right = x / 2.0 - w / 2.0;
  const double left = -x / 2.0 - w / 2.0;
  switch (static_cast<int>(kind)) {
    case 0:
      return AcGePoint3d(right, 0.2 * h, 0.0);
    case 1:
      if (rectangular != 0) return AcGePoint3d(right, -1.2 * h, 0.0);
      return turned != 0 ? AcGePoint3d(right, -2.0 * h, 0.0) : AcGePoint3d(left, -1.2 * h, 0.0);
    case 2:
      if (rectangular != 0) return AcGePoint3d(left, 0.2 * h, 0.0);
      return turned != 0 ? AcGePoint3d(right, 0.2 * h, 0.0) : AcGePoint3d(left, 1.2 * h, 0.0);
    case 3:
      return AcGePoint3d(left, -1.2 * h, 0.0);
    case 4:
    case 5:
      return AcGePoint3d(right, -0.5 * h, 0.0);
    case 6:
      return AcGePoint3d(left, -0.5 * h, 0.0);
    case 7:
      return AcGePoint3d(x / 2.0 + w / 2.0, -0.5 * h, 0.0);
    default:
      return AcGePoint3d(0.0, 0.0, 0.0);
  }
}

void mirrorLapKind(VLT_CNBEnums::CornerPT& kind) {
  // The table is its own inverse, so mirroring twice restores the kind. Values outside 0 to 7 pass
  // unchanged.
  static constexpr int kMirror[8] = {3, 2, 1, 0, 6, 7, 4, 5};
  const int k = static_cast<int>(kind);
  if (k >= 0 && k < 8) kind = static_cast<VLT_CNBEnums::CornerPT>(kMirror[k]);
}

AcGeVector3d* getHalfAngleDir(const AcGeVector3d& w, const AcGeVector3d& reference, AcGeVector3d* out,
                              const AcGeVector3d& v) {
  if (out == nullptr) return out;
  double a = v.angleTo(w, reference);
  if (a > kPi) a -= kPi;
  *out = v;
  // Gives the bisector of the obtuse angle between the two lines: at 120 degrees the turn from v
  // is 60, at 60 degrees it is 30 + 90 = 120. The result keeps the length of v.
  out->rotateBy(a > kHalfPi ? a / 2.0 : a / 2.0 + kHalfPi, reference);
  return out;
}

const VLT_CMeshParam* vlt_getMeshParam() { return VLT_CMeshParam::instance(nullptr); }
VLT_CMeshParam* vlt_getMeshParamNc() { return VLT_CMeshParam::instanceNc(nullptr); }
