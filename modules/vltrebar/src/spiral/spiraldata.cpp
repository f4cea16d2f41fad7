// The spiral data of a spiral bar: windings, lengths, drawn points and its
// part of the bar mark's record.
#include "vltrebar/spiraldata.h"

#include "db/dbunits.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dxfrules.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltbase/utilities.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barmark.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/rcparam.h"
#include "constants.h"

#include <cfloat>
#include <cmath>

namespace {

using vlt::rebar::constants::kPi;
using vlt::rebar::constants::kUnsetLength;

// Whether a value is the marker of a section not defined yet.
using vlt::rebar::constants::isUnset;

// One section of the spiral: appends its extreme points and adds the
// length of its windings to `total`. Answers the point the section ends on;
// `w` takes the section's pitch vector, `side` toggles after a half winding.
AcGePoint3d runSection(const AcGePoint3d& c1, const AcGePoint3d& c0, const AcGeVector3d& axial, double pitch,
                       double diameter, AcGePoint3dArray& points, double& total, AcGeVector3d& w, bool& side) {
  // Zero-length sections and pitches that are zero or negative, including the -FLT_MAX that
  // check() accepts for an undefined pitch, add nothing. points, total, w and side stay untouched,
  // and calcTotalSpiral relies on that to recognise a skipped section.
  const double length = axial.length();
  if (length < GL_EPS || pitch < GL_EPS) return c0;
  const double n = length / pitch;
  // The number of windings goes up to the next half. Length 950 at pitch 300 gives n = 3.17; if
  // the rounding lands on 3.0, the next line lifts it to 3.5.
  double m = vlt_round1(n, 0.5);
  if (!EQUAL(m, n, GL_EPS) && m < n) m += 0.5;
  if (m > VLT_CSpiralData::kMaxWindings) {
    VLT_ASSERT(m <= VLT_CSpiralData::kMaxWindings)(m).warning("a spiral section has more windings than any bar");
    // The cap bounds the loop below. The section still fills its length, because the pitch is then
    // stretched to length / m.
    m = VLT_CSpiralData::kMaxWindings;
  }
  // The pitch is fitted so that m windings end exactly at the section's end: 950 / 3.5 gives 271.4
  // instead of 300. It is a by-value parameter, so the stored m_Pitch keeps the value that was
  // entered.
  if (!EQUAL(m, n, GL_EPS)) pitch = length / m;
  w = axial.normal() * pitch;
  long k = 1;
  // Winding k spans k - 1 to k pitches and touches the c1 side at its first quarter and the c0
  // side at its third. With a pitch of 100 the points lie at 25, 75, 125, 175 and so on.
  for (; static_cast<double>(k) <= m; ++k) {
    points.append(c1 + w * (static_cast<double>(k) - 0.75));
    points.append(c0 + w * (static_cast<double>(k) - 0.25));
  }
  // After the loop k is one past the last whole winding, so this tests the fraction of m. For m =
  // 3.5, k is 4 and 0.5 remains: one more point at 3.25 pitches, and the section ends on the c1
  // side.
  if (m - static_cast<double>(k) + 1.0 >= 0.5) {
    points.append(c1 + w * (static_cast<double>(k) - 0.75));
    side = !side;
  }
  // One winding unrolled is the hypotenuse of circumference and pitch. Diameter 300 and pitch 100
  // give sqrt(942.48² + 100²) = 947.77, so 3.5 windings are about 3317.
  total += m * std::sqrt((kPi * diameter) * (kPi * diameter) + pitch * pitch);
  return points.last();
}

// One flag shared by the checks of all spiral data objects; check() hands it to its CheckScope and
// returns early if the scope says not to run.
bool g_spiraldataCheckRunning = false;

}  // namespace

// The outer sections start empty and the middle one undefined, so a new object draws no windings
// until its sections are set. Without a parameter object m_MaxBarLen is not assigned here.
VLT_CSpiralData::VLT_CSpiralData(VLT_CBarMark* pOwner) : m_pOwnerBarMark(pOwner) {
  m_Dist[0] = 0.0;
  m_Dist[1] = kUnsetLength;
  m_Dist[2] = 0.0;
  m_Pitch[0] = 0.0;
  m_Pitch[1] = kUnsetLength;
  m_Pitch[2] = 0.0;
  if (const VLT_CRcParam* params = VLT_CRcParam::instance(nullptr)) m_MaxBarLen = params->getMaxBarLength();
}

VLT_CSpiralData::VLT_CSpiralData(const VLT_CSpiralData& other) { *this = other; }

// The owner is taken over too, so the copy refers to the same bar mark as its source until it is
// given another one.
VLT_CSpiralData& VLT_CSpiralData::operator=(const VLT_CSpiralData& other) {
  if (this == &other) return *this;
  m_ShowSummaryDim = other.m_ShowSummaryDim;
  m_ShowSingleDims = other.m_ShowSingleDims;
  for (int i = 0; i < 3; ++i) {
    m_Dist[i] = other.m_Dist[i];
    m_Pitch[i] = other.m_Pitch[i];
  }
  m_Layout = other.m_Layout;
  m_MaxBarLen = other.m_MaxBarLen;
  m_pOwnerBarMark = other.m_pOwnerBarMark;
  return *this;
}

// Compares what shapes the display: switches, sections and layout. The maximum bar length and the
// owner are left out, so equal objects may belong to different bar marks.
bool VLT_CSpiralData::operator==(const VLT_CSpiralData& other) const {
  if (m_ShowSummaryDim != other.m_ShowSummaryDim || m_ShowSingleDims != other.m_ShowSingleDims) return false;
  for (int i = 0; i < 3; ++i)
    if (!EQUAL(m_Dist[i], other.m_Dist[i], GL_EPS)) return false;
  for (int i = 0; i < 3; ++i)
    if (!EQUAL(m_Pitch[i], other.m_Pitch[i], GL_EPS)) return false;
  return m_Layout == other.m_Layout;
}

// An undefined middle section counts as 0; added as it stands, the marker would swamp the sum.
// Distances 50, undefined and 50 give 100.
double VLT_CSpiralData::getSumLength() const {
  const double middle = isUnset(m_Dist[1]) ? 0.0 : m_Dist[1];
  return middle + m_Dist[0] + m_Dist[2];
}

// Counts whole windings, each section rounded up on its own, whereas runSection draws halves.
// Distances 100, 1000, 100 at pitches 50, 300, 50 give 2 + 4 + 2 = 8, though the middle section is
// drawn with 3.5.
int VLT_CSpiralData::getNrOfWindings() const {
  double sum = 0.0;
  for (int i = 0; i < 3; ++i)
    if (m_Pitch[i] > GL_EPS) sum += std::ceil(m_Dist[i] / m_Pitch[i]);
  // Written as a negation so that a NaN sum is caught as well and capped before the conversion to
  // int.
  if (!(sum <= kMaxWindings)) {
    VLT_ASSERT(sum <= kMaxWindings)(sum).warning("a spiral has more windings than any bar");
    sum = kMaxWindings;
  }
  const int windings = static_cast<int>(vlt_round(sum, 0));
  // A spiral without any defined section still counts as one winding.
  return windings > 0 ? windings : 1;
}

// Appends the zigzag of extreme points and answers the developed length. Pass an empty array: the
// loop at the end converts all points in it, so entries already there would be converted as well.
double VLT_CSpiralData::calcTotalSpiral(const AcGePoint3d& ptStart, double dAngle, const AcGeVector3d& vecNormal,
                                        double dDiameter, AcGePoint3dArray& points, double dScale) const {
  double total = 0.0;
  const AcGeVector3d x = vlt_GetArbitraryXAxis(vecNormal);
  const AcGeVector3d axis = AcGeVector3d(x).rotateBy(dAngle + kPi / 2.0, vecNormal);
  const AcGeVector3d d = AcGeVector3d(x).rotateBy(dAngle, vecNormal) * (dDiameter * dScale);
  // c0 and c1 are opposite edges of the spiral, one drawn diameter d apart. The point list itself
  // starts midway between them, on the axis.
  AcGePoint3d c0 = ptStart;
  AcGePoint3d c1 = ptStart + d;
  points.append(ptStart + d / 2.0);
  bool side = false;
  AcGeVector3d shift(0.0, 0.0, 0.0);
  for (int i = 0; i < 3; ++i) {
    const AcGeVector3d axial = axis.normal() * (m_Dist[i] * dScale);
    const double pitch = m_Pitch[i] * dScale;
    AcGeVector3d w(0.0, 0.0, 0.0);
    const int before = points.length();
    const double totalBefore = total;
    const AcGePoint3d end = runSection(c1, c0, axial, pitch, dDiameter, points, total, w, side);
    c0 = end;
    // c0 becomes the edge the section ended on and c1 the one across from it, so after a half
    // winding the two swap sides and d has to be subtracted.
    c1 = side ? end - d : end + d;
    if (!EQUAL(total, totalBefore, GL_EPS)) shift = w;
    // The last extreme point lies a quarter pitch before the section's end, at 2.75 of 3 windings
    // or 3.25 of 3.5. This step closes the gap, so the next section starts on the boundary.
    c0 += shift / 4.0;
    c1 += shift / 4.0;
    // Each drawn section finishes on the axis, half a diameter back from c1; the sign follows the
    // side c1 is on.
    if (points.length() != before) points.append(side ? c1 + d / 2.0 : c1 - d / 2.0);
  }
  for (int i = 0; i < points.length(); ++i) {
    // The last argument false marks the values as points, not displacements, so the origin of the
    // user coordinate system counts. A point that fails to convert keeps its coordinates.
    ads_point in = {points[i].x, points[i].y, points[i].z};
    ads_point out = {0.0, 0.0, 0.0};
    if (acdbUcs2Wcs(in, out, false)) points[i].set(out[0], out[1], out[2]);
  }
  return total;
}

void VLT_CSpiralData::check() const {
  vlt::rebar::CheckScope scope(g_spiraldataCheckRunning);
  if (!scope.run()) return;
  VLT_ASSERT(m_ShowSummaryDim == Adesk::kTrue || m_ShowSummaryDim == Adesk::kFalse);
  VLT_ASSERT(m_ShowSingleDims == Adesk::kTrue || m_ShowSingleDims == Adesk::kFalse);
  VLT_ASSERT(m_Dist[0] >= 0.);
  // Only the middle section may carry the undefined marker; the outer two need real values, with 0
  // for none.
  VLT_ASSERT(m_Dist[1] >= 0. || EQUAL ( m_Dist [1], -FLT_MAX, GL_EPS ));
  VLT_ASSERT(m_Dist[2] >= 0.);
  VLT_ASSERT(m_Pitch[0] >= 0.);
  VLT_ASSERT(m_Pitch[1] >= 0. || EQUAL ( m_Pitch[1], -FLT_MAX, GL_EPS ));
  VLT_ASSERT(m_Pitch[2] >= 0.);
  VLT_ASSERT(m_Layout == 0);
  VLT_ASSERT(m_MaxBarLen > 0.);
  if (m_pOwnerBarMark != nullptr) {
    VLT_ASSERT(VLT_CBarMark::cast( m_pOwnerBarMark));
  }
}

// This one description drives all four filing methods below. The codes 70 and 40 repeat, so a
// value is known by its position: moving, adding or dropping a field changes the record layout for
// existing drawings.
void VLT_CSpiralData::describe(vlt::kit::Fields<VLT_CSpiralData>& f) {
  using vlt::kit::Item;
  using S = VLT_CSpiralData;
  // The switches are 32-bit words in binary and keep their low 16 bits in
  // DXF; the sections by turns: distance, pitch.
  const vlt::kit::Group integer{70, Item::Int16};
  const vlt::kit::Group real{40, Item::Double};
  f.field(L"show summary dimension", &S::m_ShowSummaryDim, Item::Int32, integer);
  f.field(L"show single dimensions", &S::m_ShowSingleDims, Item::Int32, integer);
  const wchar_t* const names[][2] = {{L"distance 1", L"pitch 1"}, {L"distance 2", L"pitch 2"},
                                     {L"distance 3", L"pitch 3"}};
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value, so each accessor keeps its own section whenever it is
    // called.
    f.field(names[i][0], [i](S& s) -> double& { return s.m_Dist[i]; }, Item::Double, real);
    f.field(names[i][1], [i](S& s) -> double& { return s.m_Pitch[i]; }, Item::Double, real);
  }
  f.field(L"layout", &S::m_Layout, Item::Int16, integer);
  f.field(L"maximum bar length", &S::m_MaxBarLen, Item::Double, real);
  f.field(L"reserved", &S::m_Reserved, Item::BinaryChunk, 310);
}

Acad::ErrorStatus VLT_CSpiralData::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CSpiralData::dwgInFields(AcDbDwgFiler* filer, long nVersion) {
  return vlt::kit::readPartDwg(*this, *filer, static_cast<int>(nVersion));
}

Acad::ErrorStatus VLT_CSpiralData::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

Acad::ErrorStatus VLT_CSpiralData::dxfInFields(AcDbDxfFiler* filer, long nVersion) {
  return vlt::kit::readPartDxf(*this, *filer, static_cast<int>(nVersion), vlt::rebar::kDxfRules);
}
