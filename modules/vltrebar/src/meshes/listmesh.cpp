// List meshes: bar groups and their getters, the list mesh from catalogue
// or steel-list data and from its dialog record, and that record from a
// list mesh or from catalogue data.
#include "vltrebar/listmesh.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/utilities.h"
#include "vltrebar/allima.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/resources.h"
#include "constants.h"

#include <cmath>
#include <cwchar>

namespace {

using vlt::rebar::constants::kTolerance;
// Added to a quotient before it is truncated, so that a span of 16 spacings that divides to
// 15.9999999999 still counts as 16.
constexpr double kCountTol = 1.1920928955078125e-07;

// The comparison is exact, so a value has to be tested before any arithmetic or rounding touches
// it.
bool undefined(double value) { return value == kVltLimaUndef; }

// Metres to centimetres; an undefined value stays undefined.
double centimetres(double metres) { return undefined(metres) ? metres : metres * 100.0; }

// Rounding to six decimals removes the noise behind catalogue values before they are scaled or
// looked up in the diameter choice list.
double r6(double value) { return vlt_round(value, 6); }

// The bars of the main group between the edge groups.
int mainBars(double span, double spacing, int nA, int nE) {
  // Whole spacings in the span plus one give all bar positions, and the edge bars are taken off. A
  // span of 2.25 at 0.15 has 15 spacings and 16 positions; with two edge bars on each side 12
  // remain. The result drops to zero or below when the edge bars use up the span, which SetStab
  // accepts. The spacing must not be zero.
  return static_cast<int>(std::trunc(span / spacing + kCountTol)) - nE - nA + 1;
}

}  // namespace

// Bar groups.

void VLT_CBMStab::SetStab(double diameter, double length, int n, double spacing, double x, double y, double z) {
  m_Durchmesser = diameter;
  m_Laenge = length;
  // The group stores gaps, not bars: 12 bars become 11 intervals. A count of one, zero or less
  // becomes 0, so the loops over i <= m_Intervalle cannot receive a negative bound from here.
  m_Intervalle = n >= 1 ? n - 1 : 0;
  m_Abstand = spacing;
  m_Start[0] = x;
  m_Start[1] = y;
  m_Start[2] = z;
  Assert();
}

// A usable group needs a diameter, length, spacing and x and y start that are defined, and at
// least two bars. The z start is not tested. The getters below, the weights and the exchange text
// use this answer to pass over a group.
int VLT_CBMStab::IsValid() const {
  if (undefined(m_Durchmesser) || undefined(m_Laenge) || undefined(m_Abstand) || undefined(m_Start[0]) ||
      undefined(m_Start[1]) || m_Intervalle < 1)
    return 0;
  return 1;
}

namespace {

// Gives the coordinate where a bar ends, not its bare length: start 0.1 and length 2.3 give 2.4.
// With either value undefined the length comes back unchanged, so an undefined length stays
// recognisable.
double farEnd(double start, double length) {
  if (!undefined(start) && !undefined(length)) return start + length;
  return length;
}

}  // namespace

// Transverse bars run along x, so the x start is the one added.
double VLT_CBMStab::Laenge() const { return farEnd(m_Start[0], m_Laenge); }

// The last two values are the distances by which a short bar stays back from the start and the end
// of a full bar.
void VLT_CBMLaengsStab::SetLaengsStab(int doubleBars, int staggered, int dz, double shortStart, double shortEnd) {
  m_DoppelStab = doubleBars;
  m_Staffelung = staggered;
  m_dz = dz;
  m_AbstandKurzerStabAnfang = shortStart;
  m_AbstandKurzerStabEnde = shortEnd;
  Assert();
}

// Longitudinal bars run along y, so here the y start is added.
double VLT_CBMLaengsStab::Laenge() const { return farEnd(m_Start[1], m_Laenge); }

// The list mesh's getters.

double VLT_CBMListenMatte::QuerMaxLaenge() const {
  // An edge group with fewer than two bars is not valid, so the main group answers instead. The
  // other getters of this kind choose in the same way.
  return m_QuerStab[0].IsValid() != 0 ? m_QuerStab[0].Laenge() : m_QuerStab[1].Laenge();
}
double VLT_CBMListenMatte::QuerAbstand() const {
  return m_QuerStab[0].IsValid() != 0 ? m_QuerStab[0].Abstand() : m_QuerStab[1].Abstand();
}
// The directions cross here: the offset measured across the mesh is the x at which the first
// longitudinal group starts. SetLaengs writes it there from m_QuerAbstandAnfang.
double VLT_CBMListenMatte::QuerAbstandAnfang() const {
  return m_LaengsStab[0].IsValid() != 0 ? m_LaengsStab[0].XStart() : m_LaengsStab[1].XStart();
}
double VLT_CBMListenMatte::QuerRandDurchmesser() const {
  // The start edge group is asked first, then the end edge group. A mesh with neither reports the
  // main diameter as its edge diameter.
  if (m_QuerStab[0].IsValid() != 0) return m_QuerStab[0].Durchmesser();
  if (m_QuerStab[2].IsValid() != 0) return m_QuerStab[2].Durchmesser();
  return m_QuerStab[1].Durchmesser();
}
double VLT_CBMListenMatte::LaengsMaxLaenge() const {
  return m_LaengsStab[0].IsValid() != 0 ? m_LaengsStab[0].Laenge() : m_LaengsStab[1].Laenge();
}
double VLT_CBMListenMatte::LaengsAbstand() const {
  return m_LaengsStab[0].IsValid() != 0 ? m_LaengsStab[0].Abstand() : m_LaengsStab[1].Abstand();
}
double VLT_CBMListenMatte::LaengsAbstandAnfang() const {
  return m_QuerStab[0].IsValid() != 0 ? m_QuerStab[0].YStart() : m_QuerStab[1].YStart();
}
double VLT_CBMListenMatte::LaengsRandDurchmesser() const {
  if (m_LaengsStab[0].IsValid() != 0) return m_LaengsStab[0].Durchmesser();
  if (m_LaengsStab[2].IsValid() != 0) return m_LaengsStab[2].Durchmesser();
  return m_LaengsStab[1].Durchmesser();
}

// The list mesh from its dialog record.

void VLT_CBMListenMatte::SetLaengs(const VLT_CListenMatte_DCL& r) {
  // Overall lengths are divided by m_Scale, while spacings and edge distances are in centimetres
  // and divided by 100. Longitudinal bars are spread along x, so the mesh width and the transverse
  // edge distances set their positions.
  const double L = r.m_LaengsLaenge / m_Scale;
  const double W = r.m_QuerLaenge / m_Scale;
  const double s = r.m_LaengsAbstand / 100.0;
  const double a = r.m_QuerAbstandAnfang / 100.0;
  const double e = r.m_QuerAbstandEnde / 100.0;
  const int nA = r.m_LaengsAnzahlAnfang;
  const int nE = r.m_LaengsAnzahlEnde;
  const double d = r.Popup2Durchmesser(r.m_LaengsDurchmesserPopup);
  const double dR = r.Popup2Durchmesser(r.m_LaengsRandDurchmesserPopup);
  m_LaengsStab[0].SetStab(dR, L, nA, s, a, 0.0, 0.0);
  // The three groups continue one another at the same spacing. With width 2.30, edge distances
  // 0.025, spacing 0.15 and two bars per edge, group 0 starts at 0.025, the 12 main bars at 0.325
  // and group 2 at 2.125. Its second bar lies at 2.275, which is the width less the end distance.
  const double x1 = nA * s + a;
  const int n = mainBars(W - a - e, s, nA, nE);
  m_LaengsStab[1].SetStab(d, L, n, s, x1, 0.0, 0.0);
  m_LaengsStab[2].SetStab(dR, L, nE, s, n * s + x1, 0.0, 0.0);
  const double kA = r.m_LaengsAbstandKurzerStabAnfang / 100.0;
  // The record holds the short bar's length, the group the gap behind it. For a 6 m bar with a 50
  // cm start gap and a 500 cm short bar, 0.5 m is left at the end.
  const double kE = L - (kA + r.m_LaengsLaengeKurzerStab / 100.0);
  // Double bars belong to the main group alone, whereas all three groups share the staggering and
  // the short bar's gaps, because the alternation runs on across group borders.
  for (int i = 0; i < 3; ++i)
    m_LaengsStab[i].SetLaengsStab(i == 1 ? r.m_LaengsDoppelStab : 0, r.m_LaengsStaffelung, r.m_Laengsdz, kA, kE);
}

// Works like SetLaengs with the axes exchanged: the bars are as long as the mesh is wide, start at
// x 0 and are spread along y. There is no staggering or doubling in this direction.
void VLT_CBMListenMatte::SetQuer(const VLT_CListenMatte_DCL& r) {
  const double L = r.m_LaengsLaenge / m_Scale;
  const double W = r.m_QuerLaenge / m_Scale;
  const double s = r.m_QuerAbstand / 100.0;
  const double a = r.m_LaengsAbstandAnfang / 100.0;
  const double e = r.m_LaengsAbstandEnde / 100.0;
  const int nA = r.m_QuerAnzahlAnfang;
  const int nE = r.m_QuerAnzahlEnde;
  const double d = r.Popup2Durchmesser(r.m_QuerDurchmesserPopup);
  const double dR = r.Popup2Durchmesser(r.m_QuerRandDurchmesserPopup);
  m_QuerStab[0].SetStab(dR, W, nA, s, 0.0, a, 0.0);
  const double y1 = nA * s + a;
  const int n = mainBars(L - a - e, s, nA, nE);
  m_QuerStab[1].SetStab(d, W, n, s, 0.0, y1, 0.0);
  m_QuerStab[2].SetStab(dR, W, nE, s, 0.0, n * s + y1, 0.0);
}

VLT_CBMListenMatte& VLT_CBMListenMatte::operator=(const VLT_CListenMatte_DCL& record) {
  m_strName = record.m_Name != nullptr ? CString(record.m_Name) : CString();
  // A spacing at or below the tolerance leaves that direction's groups as they were and keeps
  // mainBars from dividing by zero.
  if (record.m_LaengsAbstand > kTolerance) SetLaengs(record);
  if (record.m_QuerAbstand > kTolerance) SetQuer(record);
  // The end distances cannot be read off a single group, so they are stored in metres on the mesh,
  // where Draw uses them.
  m_LaengsAbstandEnde = record.m_LaengsAbstandEnde / 100.0;
  m_QuerAbstandEnde = record.m_QuerAbstandEnde / 100.0;
  Assert();
  return *this;
}

VLT_CBMListenMatte::VLT_CBMListenMatte(const MATTEN& mesh, double scale, AcDbDatabase* db)
    : m_strName(mesh.m_Name), m_IsValid(0), m_Scale(scale) {
  if (vlt_bmbuma(m_strName) != 0) {
    // The cut is made at the last dash, so a name with two dashes keeps its first.
    const int dash = m_strName.ReverseFind(L'-');
    if (dash >= 0) m_strName = m_strName.Left(dash);
  }
  VLT_CLimaData data;
  VLT_CMeshParam* params = VLT_CMeshParam::instanceNc(db);
  // The drawing's own list is asked first, and the standard meshes only when it has no entry under
  // the name.
  const bool known = (params != nullptr && params->getAllLimaNc().getLimaData(m_strName, data) != 0) ||
                     vlt_limaDataFromStdMesh(data, m_strName) != 0;
  // An unknown name leaves m_IsValid at 0 and the groups unset.
  if (!known) return;
  VLT_CListenMatte_DCL record(*this);
  record = data;
  // The placed mesh's own length and width replace the catalogue's. This must follow the
  // assignment from data, which writes both fields, and precede the assignment to the mesh, which
  // computes bar counts from them.
  record.m_LaengsLaenge = mesh.m_Laenge;
  record.m_QuerLaenge = mesh.m_Breite;
  *this = record;
  // Assigning the record has just set the diameters through the choice list; the edge groups now
  // take the exact catalogue value, so these calls have to come afterwards.
  m_LaengsStab[0].SetDiam(data.m_LaengsRandDurchmesser);
  m_LaengsStab[2].SetDiam(data.m_LaengsRandDurchmesser);
  // Without the editor application there is no diameter choice list: the
  // other groups take the catalogue's diameters too, so that a host without
  // it draws the mesh with its diameters, as its proxy graphics show it.
  if (VLT_CAcMeshField::getProtExt() == nullptr) {
    m_LaengsStab[1].SetDiam(data.m_LaengsDurchmesser);
    for (int i = 0; i < 3; ++i) m_QuerStab[i].SetDiam(i == 1 ? data.m_QuerDurchmesser : data.m_QuerRandDurchmesser);
  }
  m_IsValid = 1;
}

// The dialog record.

void VLT_CListenMatte_DCL::setName(const CString& name) {
  // The buffer is allocated once and reused for later names. If the allocation fails, the name
  // stays null, which the mesh's assignment reads as an empty name.
  if (m_Name == nullptr) m_Name = new (std::nothrow) wchar_t[kNameLength + 1];
  VLT_ASSERT(m_Name);
  if (m_Name == nullptr) return;
  std::wcsncpy(m_Name, name.GetString(), kNameLength);
  // wcsncpy writes no terminator when the name fills all kNameLength characters, so the extra last
  // element is set by hand.
  m_Name[kNameLength] = L'\0';
}

int VLT_CListenMatte_DCL::Durchmesser2Popup(double diameter) {
  // The choice list belongs to the editor application. Without it the index is -1, and the way
  // back in Popup2Durchmesser yields the undefined diameter, which makes a group invalid until
  // SetDiam is called.
  VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt();
  return app != nullptr ? app->Durchmesser2Popup(*this, diameter) : -1;
}

double VLT_CListenMatte_DCL::Popup2Durchmesser(int index) const {
  VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt();
  return app != nullptr ? app->Popup2Durchmesser(const_cast<VLT_CListenMatte_DCL&>(*this), index) : kVltLimaUndef;
}

VLT_CListenMatte_DCL::VLT_CListenMatte_DCL(VLT_CBMListenMatte& mesh) {
  setName(mesh.getName());
  // Doubling is read from the main group because SetLaengs sets it nowhere else.
  const VLT_CBMLaengsStab& main = mesh.laengs(1);
  m_LaengsLaenge = mesh.LaengsMaxLaenge();
  m_LaengsReserve = kVltLimaUndef;
  m_LaengsAbstand = centimetres(mesh.LaengsAbstand());
  m_LaengsDurchmesserPopup = Durchmesser2Popup(mesh.LaengsDurchmesser());
  m_LaengsAbstandAnfang = centimetres(mesh.LaengsAbstandAnfang());
  m_LaengsAbstandEnde = centimetres(mesh.LaengsAbstandEnde());
  m_LaengsRandDurchmesserPopup = Durchmesser2Popup(mesh.LaengsRandDurchmesser());
  m_LaengsAnzahlAnfang = mesh.LaengsAnzahlAnfang();
  m_LaengsAnzahlEnde = mesh.LaengsAnzahlEnde();
  m_LaengsDoppelStab = main.DoppelStab();
  m_LaengsStaffelung = main.Staffelung();
  m_Laengsdz = main.dz();
  m_LaengsAbstandKurzerStabAnfang = main.AbstandKurzerStabAnfang() * 100.0;
  // Reverses the step in SetLaengs: 6 m less gaps of 0.5 m at each end gives 500 cm.
  m_LaengsLaengeKurzerStab =
      (mesh.LaengsMaxLaenge() - (main.AbstandKurzerStabAnfang() + main.AbstandKurzerStabEnde())) * 100.0;
  m_QuerLaenge = mesh.QuerMaxLaenge();
  m_QuerReserve = kVltLimaUndef;
  m_QuerAbstand = centimetres(mesh.QuerAbstand());
  m_QuerDurchmesserPopup = Durchmesser2Popup(mesh.QuerDurchmesser());
  m_QuerAbstandAnfang = centimetres(mesh.QuerAbstandAnfang());
  m_QuerAbstandEnde = centimetres(mesh.QuerAbstandEnde());
  m_QuerRandDurchmesserPopup = Durchmesser2Popup(mesh.QuerRandDurchmesser());
  m_QuerAnzahlAnfang = mesh.QuerAnzahlAnfang();
  m_QuerAnzahlEnde = mesh.QuerAnzahlEnde();
  m_Gewicht = mesh.Gewicht();
  m_Status = 0;
}

// The record owns the name buffer; deleting a null pointer is allowed.
VLT_CListenMatte_DCL::~VLT_CListenMatte_DCL() { delete[] m_Name; }

VLT_CListenMatte_DCL& VLT_CListenMatte_DCL::operator=(const VLT_CLimaData& data) {
  setName(data.m_Name);
  m_LaengsLaenge = r6(data.m_LaengsLaenge);
  m_LaengsReserve = kVltLimaUndef;
  m_LaengsAbstand = r6(data.m_LaengsAbstand) * 100.0;
  m_LaengsDurchmesserPopup = Durchmesser2Popup(r6(data.m_LaengsDurchmesser));
  m_LaengsAbstandAnfang = r6(data.m_LaengsAbstandAnfang) * 100.0;
  m_LaengsAbstandEnde = r6(data.m_LaengsAbstandEnde) * 100.0;
  m_LaengsRandDurchmesserPopup = Durchmesser2Popup(r6(data.m_LaengsRandDurchmesser));
  m_LaengsAnzahlAnfang = data.m_LaengsAnzahlAnfang;
  m_LaengsAnzahlEnde = data.m_LaengsAnzahlEnde;
  // The flags are a sum of 4 for m_Laengsdz, 2 for double bars and 1 for staggering, peeled off
  // from the largest down. 5 gives dz and staggering, 6 gives dz and double bars. The order of the
  // steps matters, since each test relies on the larger part being gone.
  Adesk::Int32 flags = data.m_LaengsFlags;
  m_Laengsdz = flags >= 4 ? 1 : 0;
  if (flags >= 4) flags -= 4;
  m_LaengsDoppelStab = flags >= 2 ? 1 : 0;
  if (flags >= 2) flags -= 2;
  m_LaengsStaffelung = flags >= 1 ? 1 : 0;
  m_LaengsAbstandKurzerStabAnfang = r6(data.m_AbstandKurzerStabAnfang) * 100.0;
  m_LaengsLaengeKurzerStab =
      r6(data.m_LaengsLaenge - (data.m_AbstandKurzerStabAnfang + data.m_AbstandKurzerStabEnde)) * 100.0;
  m_QuerLaenge = r6(data.m_QuerLaenge);
  m_QuerReserve = kVltLimaUndef;
  m_QuerAbstand = r6(data.m_QuerAbstand) * 100.0;
  m_QuerAbstandAnfang = r6(data.m_QuerAbstandAnfang) * 100.0;
  m_QuerAbstandEnde = r6(data.m_QuerAbstandEnde) * 100.0;
  m_QuerDurchmesserPopup = Durchmesser2Popup(r6(data.m_QuerDurchmesser));
  m_QuerRandDurchmesserPopup = Durchmesser2Popup(r6(data.m_QuerRandDurchmesser));
  m_QuerAnzahlAnfang = data.m_QuerAnzahlAnfang;
  m_QuerAnzahlEnde = data.m_QuerAnzahlEnde;
  m_Gewicht = 0.0;
  m_Status = 0;
  return *this;
}
