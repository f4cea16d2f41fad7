// The steel weights of list meshes and their bar groups, the weights per
// metre of bar diameters, and the groups' exchange text blocks.
#include "vltrebar/listmesh.h"

#include "db/dbapserv.h"
#include "vltbase/docdata.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/stlitab.h"
#include "constants.h"

#include <cmath>
#include <set>

namespace {

// In millimetres, as the diameters given to diam2Weight are.
constexpr double kDiameterTol = 0.0011920928955078125;
// Steel, kg/m3.
constexpr double kDensity = 7860.0;
using vlt::rebar::constants::kPi;

// Per drawing: the diameters the editor application was told the steel
// list lacks.
VLT_CDocData<std::set<double>>& reportedDiameters() {
  static VLT_CDocData<std::set<double>> reported;
  return reported;
}

}  // namespace

// Takes millimetres and returns kilograms per metre. The first steel-list entry that matches
// decides; without a match the weight is calculated, for example about 0.617 for a diameter of 10.
double diam2Weight(double d, AcDbDatabase* db) {
  if (const VLT_CStliTab* table = VLT_CStliTab::instance()) {
    for (int i = 0; i < table->numBarInfos(); ++i) {
      const double n = table->getNominalDiameter(i);
      const double off = std::fabs(n - d);
      // The second test is relative and reaches further than the fixed tolerance only above 100
      // mm: at 200 it allows about 0.0024.
      if (off <= kDiameterTol || (n != 0.0 && d != 0.0 && off <= std::fabs(n) * kDiameterTol * 0.01))
        return table->getWeightPerMetre(i);
    }
  }
  // A solid round steel bar: kilograms per metre of a diameter in metres.
  const double metres = d / 1000.0;
  const double weight = kDensity * kPi / 4.0 * metres * metres;
  // The drawing is the key under which reported diameters are kept, so a null pointer is replaced
  // by the working database first.
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  // insert succeeds once per drawing and diameter, so repeated weight calculations do not repeat
  // the notice. The diameter is noted even when no application is there to be told.
  if (reportedDiameters().get(db).insert(d).second)
    if (VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt()) app->notifyDiameterNotInStli(d, weight);
  return weight;
}

double VLT_CBMStab::Gewicht() const {
  Assert();
  if (IsValid() == 0) return 0.0;
  // The diameter goes from metres to millimetres, and the bars number one more than the intervals.
  return diam2Weight(m_Durchmesser * 1000.0) * m_Laenge * (m_Intervalle + 1);
}

double VLT_CBMLaengsStab::Gewicht(bool& shortNext) const {
  Assert();
  if (IsValid() == 0) return 0.0;
  const int n = m_Intervalle + 1;
  const double full = m_Laenge;
  const double shortBar = m_Laenge - m_AbstandKurzerStabAnfang - m_AbstandKurzerStabEnde;
  // In an alternating row of n bars the first kind takes the larger half. Five bars starting with
  // a full one have h = 3 full and k = 2 short.
  const int h = (n + 1) / 2;
  const int k = n - h;
  // Bars of the start's kind: h, of the other kind: k.
  const int shorts = shortNext ? h : k;
  const int fulls = n - shorts;
  double total = 0.0;
  // With dz each position holds one full and one short bar, so the alternation plays no part in
  // the sum.
  if (m_DoppelStab != 0 && m_Staffelung != 0 && m_dz != 0) {
    total = n * shortBar + n * full;
  } else if (m_DoppelStab != 0 && m_Staffelung != 0) {
    total = 2 * shorts * shortBar + 2 * fulls * full;
  } else if (m_DoppelStab != 0) {
    total = 2 * n * full;
  } else if (m_Staffelung != 0) {
    total = shorts * shortBar + fulls * full;
  } else {
    total = n * full;
  }
  // An odd number of bars ends on the kind it began with, so the next group starts with the other;
  // an even number leaves the state alone. An invalid group returns earlier and does not change
  // it.
  if (n % 2 == 1) shortNext = !shortNext;
  return diam2Weight(m_Durchmesser * 1000.0) * total;
}

double VLT_CBMListenMatte::Gewicht() const {
  bool shortNext = false;
  double weight = 0.0;
  // The longitudinal groups must be added in order, because shortNext passes from each to the
  // next.
  for (int i = 0; i < 3; ++i) weight += m_LaengsStab[i].Gewicht(shortNext) + m_QuerStab[i].Gewicht();
  return weight;
}

namespace {

constexpr int kExchangeAnswer = 5100;

// The arguments go through a variable argument list, so a format needs exactly five floating-point
// fields and then one integer.
CString block(const wchar_t* format, double d, double x, double y, double length, double spacing, int count) {
  CString text;
  text.Format(format, d, x, y, length, spacing, count);
  return text;
}

}  // namespace

// Replaces the text instead of appending, and leaves it untouched for an invalid group; the return
// value is the same in both cases. Lengths are written in millimetres, and the last number counts
// intervals: 20 bars of 6 mm, 2.3 m long, from y 0.125 at 0.25 give Xd6.0@x0@y125@l2300@e250,19@.
int VLT_CBMStab::strAdd(CString& text) const {
  if (IsValid() == 0) return kExchangeAnswer;
  text = block(L"Xd%.1f@x%.0f@y%.0f@l%.0f@e%.0f,%d@", m_Durchmesser * 1000.0, m_Start[0] * 1000.0,
               m_Start[1] * 1000.0, m_Laenge * 1000.0, m_Abstand * 1000.0, static_cast<int>(m_Intervalle));
  return kExchangeAnswer;
}

int VLT_CBMLaengsStab::strAdd(CString& text) const {
  if (IsValid() == 0) return kExchangeAnswer;
  const double d = m_Durchmesser * 1000.0;
  const double x = m_Start[0] * 1000.0;
  const double y = m_Start[1] * 1000.0;
  const double length = m_Laenge * 1000.0;
  const double s = m_Abstand * 1000.0;
  const double kA = m_AbstandKurzerStabAnfang * 1000.0;
  const double kE = m_AbstandKurzerStabEnde * 1000.0;
  const int i = m_Intervalle;
  const int n = i + 1;
  const wchar_t* single = L"Yd%.1f@x%.0f@y%.0f@l%.0f@e%.0f,%d@";
  const wchar_t* twin = L"Yd%.1fd@x%.0f@y%.0f@l%.0f@e%.0f,%d@";
  // A double bar differs in the text only by a d after the diameter.
  const wchar_t* format = m_DoppelStab != 0 ? twin : single;
  if (m_Staffelung == 0) {
    text = block(format, d, x, y, length, s, i);
  } else if (m_DoppelStab != 0 && m_dz != 0) {
    text.Format(L"Yd%.1fd@x%.0f;%.0f@y%.0f;%.0f@l%.0f;%.0f@e%.0f,%d@", d, x, x, y, y + kE, length, length - kA - kE, s,
                i);
  } else {
    // Full bars, then the short bars between them.
    text = block(format, d, x, y, length, 2 * s, n / 2);
    text += block(format, d, x + s, y + kE, length - kA - kE, 2 * s, i / 2);
  }
  return kExchangeAnswer;
}
