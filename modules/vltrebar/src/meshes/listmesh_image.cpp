// List meshes drawn bar by bar into an image (a list of drawn bars or an
// editor image) and handed out group by group as line segments.
#include "vltrebar/listmesh.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/gl.h"
#include "vltbase/utilities.h"
#include "vltrebar/meshfield.h"
#include "constants.h"

#include <cmath>

namespace {

using vlt::rebar::constants::kHalfPi;
using vlt::rebar::constants::kTolerance;

// Moves in the xy plane by an angle in radians and keeps z.
AcGePoint3d moved(const AcGePoint3d& p, double distance, double angle) {
  return AcGePoint3d(p.x + distance * std::cos(angle), p.y + distance * std::sin(angle), p.z);
}

}  // namespace

// The image.

VLT_CImage::VLT_CImage(std::vector<VLT_CElemDiam>* list) : m_pLimaBarsDiam(list) { Init(); }

VLT_CImage::~VLT_CImage() {
  // Only an editor image has to be closed through the application; an image that merely fills a
  // list has nothing to end.
  if (m_IsImage == 0) return;
  if (VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt()) app->endImage(this);
}

void VLT_CImage::Init() { vlt_get_nvec(m_Normal); }

void VLT_CImage::SetPtMin(double x, double y, double z) {
  m_PtMin[0] = x;
  m_PtMin[1] = y;
  m_PtMin[2] = z;
}

void VLT_CImage::DrawLine(const AcGePoint3d& start, double angle, double length, short colour, AcGePoint3d& end,
                          double diameter, int doubleBar) {
  // The end is written before the start is copied below, so a caller must not pass the same point
  // for both.
  end = moved(start, length, angle);
  VLT_CElemDiam bar;
  bar.m_Elem.el_type = kElemLine;
  const double from[3] = {start.x, start.y, start.z};
  const double to[3] = {end.x, end.y, end.z};
  for (int i = 0; i < 3; ++i) {
    bar.m_Elem.el_start[i] = from[i];
    bar.m_Elem.el_normal[i] = m_Normal[i];
  }
  gl_line(&bar.m_Elem.el_line, from, to);
  bar.m_Durchmesser = diameter;
  // The mark travels with the element, so whoever reads the list can tell a double bar even when
  // its twin was not drawn.
  bar.m_DoppelStab = doubleBar;
  DrawElem(colour, &bar);
}

void VLT_CImage::DrawElem(short colour, const VLT_CElemDiam* element) {
  if (element == nullptr) return;
  // A list takes precedence over an editor image. It receives a copy of the element without the
  // colour, and with neither target the element is dropped.
  if (m_pLimaBarsDiam != nullptr) {
    m_pLimaBarsDiam->push_back(*element);
  } else if (m_IsImage != 0) {
    if (VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt()) app->drawImageElem(this, colour, element);
  }
}

// Transverse groups.

void VLT_CBMStab::Draw(VLT_CImage& image, short colour, double limit) const {
  Assert();
  AcGePoint3d p(m_Start[0], m_Start[1], m_Start[2]);
  AcGePoint3d end;
  // Bars run along x and the group climbs in y, stopping at the first bar outside the range. From
  // 0.1 at spacing 0.25 with limit 0.99, the bars at 0.1, 0.35, 0.6 and 0.85 are drawn and 1.1
  // ends the loop. A group starting below the tolerance draws nothing.
  for (Adesk::Int32 i = 0; i <= m_Intervalle && p.y >= kTolerance && p.y <= limit; ++i) {
    image.DrawLine(p, 0.0, m_Laenge, colour, end, m_Durchmesser, 0);
    p = moved(p, m_Abstand, kHalfPi);
  }
}

void VLT_CBMStab::GetLineSegs(std::vector<AcGeLineSeg3d>& segments) const {
  Assert();
  // Unlike Draw, this takes no limit but hands out nothing for a group without intervals.
  // Otherwise it appends one segment more than there are intervals and keeps what the vector
  // already holds.
  if (m_Intervalle <= 0) return;
  AcGePoint3d p(m_Start[0], m_Start[1], m_Start[2]);
  for (Adesk::Int32 i = 0; i <= m_Intervalle; ++i) {
    segments.emplace_back(p, moved(p, m_Laenge, 0.0));
    p = moved(p, m_Abstand, kHalfPi);
  }
}

// Longitudinal groups.

void VLT_CBMLaengsStab::bars(const AcGePoint3d& at, int shortNext, double factor, int drawDoubleBars, Bar& first,
                             Bar& second, bool& hasSecond) const {
  const double kA = m_AbstandKurzerStabAnfang;
  const double kE = m_AbstandKurzerStabEnde;
  first.start = at;
  first.length = m_Laenge;
  // Without dz, staggering shortens every second bar: a 6 m bar with 0.5 m gaps becomes 5 m long
  // and starts 0.5 m higher. With dz the first bar keeps its full length, and the shortening falls
  // to its twin below.
  if (shortNext != 0 && m_Staffelung != 0 && Laengsdz() == 0) {
    first.start = moved(at, kA, kHalfPi);
    first.length = m_Laenge - (kE + kA);
  }
  hasSecond = m_DoppelStab != 0 && drawDoubleBars != 0;
  if (!hasSecond) return;
  // The twin starts as a copy, so in a staggered group without dz it is short or full together
  // with its partner.
  second = first;
  if (Laengsdz() == 1) {
    second.length -= kE + kA;
    second.start = moved(second.start, kA, kHalfPi);
  }
  // The twin is set aside along x by a multiple of the diameter: factor 3 with an 8 mm bar gives
  // 24 mm, factor 1 gives 8 mm.
  second.start = moved(second.start, factor * m_Durchmesser, 0.0);
}

void VLT_CBMLaengsStab::Draw(VLT_CImage& image, short colour, int& shortNext, double factor, int drawDoubleBars,
                             double limit) const {
  Assert();
  AcGePoint3d p(m_Start[0], m_Start[1], m_Start[2]);
  AcGePoint3d end;
  // The same stop rule as for transverse bars, applied to x because these bars are spread across
  // the width.
  for (Adesk::Int32 i = 0; i <= m_Intervalle && p.x >= kTolerance && p.x <= limit; ++i) {
    Bar first;
    Bar second;
    bool hasSecond = false;
    bars(p, shortNext, factor, drawDoubleBars, first, second, hasSecond);
    // The first bar carries the double mark even when drawDoubleBars suppresses the twin; the twin
    // itself passes 0, so a pair is marked once.
    image.DrawLine(first.start, kHalfPi, first.length, colour, end, m_Durchmesser, m_DoppelStab);
    if (hasSecond) image.DrawLine(second.start, kHalfPi, second.length, colour, end, m_Durchmesser, 0);
    p = moved(p, m_Abstand, 0.0);
    // The state belongs to the caller and flips once per position, not per drawn line, so a pair
    // counts as one step. The next group then goes on with the right kind of bar.
    shortNext = shortNext != 0 ? 0 : 1;
  }
}

void VLT_CBMLaengsStab::GetLineSegs(int drawDoubleBars, int& shortNext, double factor,
                                    std::vector<AcGeLineSeg3d>& segments) const {
  Assert();
  // An empty group returns before touching shortNext. To keep the alternation unbroken, callers
  // pass the same variable through the groups in the order 0, 1, 2.
  if (m_Intervalle <= 0) return;
  AcGePoint3d p(m_Start[0], m_Start[1], m_Start[2]);
  for (Adesk::Int32 i = 0; i <= m_Intervalle; ++i) {
    Bar first;
    Bar second;
    bool hasSecond = false;
    bars(p, shortNext, factor, drawDoubleBars, first, second, hasSecond);
    segments.emplace_back(first.start, moved(first.start, first.length, kHalfPi));
    if (hasSecond) segments.emplace_back(second.start, moved(second.start, second.length, kHalfPi));
    p = moved(p, m_Abstand, 0.0);
    shortNext = shortNext != 0 ? 0 : 1;
  }
}

// The list mesh.

void VLT_CBMListenMatte::GetQuerLineSegs(int stabNr, std::vector<AcGeLineSeg3d>& segments) const {
  VLT_ASSERT(stabNr >=0 && stabNr <=2);
  // An index out of range leaves the segments as they are after the assertion.
  if (stabNr < 0 || stabNr > 2) return;
  m_QuerStab[stabNr].GetLineSegs(segments);
}

void VLT_CBMListenMatte::GetLaengsLineSegs(int stabNr, int drawDoubleBars, int& shortNext, double factor,
                                           std::vector<AcGeLineSeg3d>& segments) const {
  VLT_ASSERT(stabNr >=0 && stabNr <=2);
  if (stabNr < 0 || stabNr > 2) return;
  m_LaengsStab[stabNr].GetLineSegs(drawDoubleBars, shortNext, factor, segments);
}

void VLT_CBMListenMatte::Draw(VLT_CImage& image, int drawDoubleBars, double xLimit, double yLimit) const {
  Assert();
  // An editor image gets its own colour for edge bars and a twin offset of three diameters. A list
  // gets one colour throughout and an offset of one diameter.
  const short edge = image.IsImage() != 0 ? 1 : 2;
  const double factor = image.IsImage() != 0 ? 3.0 : 1.0;
  // Lowering the limits by the tolerance keeps out a bar that lies exactly on the mesh's border.
  const double xL = xLimit - kTolerance;
  const double yL = yLimit - kTolerance;
  const VLT_CBMStab* quer = m_QuerStab;
  // Draw's loop runs once even with zero intervals, so a group without bars must be held back
  // here. With no edge bars SetQuer gives groups 0 and 1 the same start, and drawing both would
  // double the first main bar. With one edge bar at 0.1 and spacing 0.25 the starts are 0.1 and
  // 0.35, and the group is drawn.
  if (quer[0].StabAnzahl() > 0 || quer[0].YStart() != quer[1].YStart()) quer[0].Draw(image, edge, yL);
  quer[1].Draw(image, 2, yL);
  if (quer[2].StabAnzahl() > 0 || quer[2].YStart() < yL - m_LaengsAbstandEnde) quer[2].Draw(image, edge, yL);
  // The first bar is a full one. One variable serves all three groups, so the staggering does not
  // begin anew at a group border.
  int shortNext = 0;
  const VLT_CBMLaengsStab* laengs = m_LaengsStab;
  if (laengs[0].StabAnzahl() > 0 || laengs[0].XStart() != laengs[1].XStart())
    laengs[0].Draw(image, edge, shortNext, factor, drawDoubleBars, xL);
  laengs[1].Draw(image, 2, shortNext, factor, drawDoubleBars, xL);
  if (laengs[2].StabAnzahl() > 0 || laengs[2].XStart() < xL - m_QuerAbstandEnde)
    laengs[2].Draw(image, edge, shortNext, factor, drawDoubleBars, xL);
}
