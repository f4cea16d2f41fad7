/*
 * Classifies the raw arguments of a length request into small codes and computes the length from
 * such codes. The two steps meet only in VLT_DIN1045Input, which the dialog or a settings text can
 * fill as well, so the length function checks the codes it uses as table indexes again. Grades are
 * matched by exact comparison with the same strings that the name functions return, so a returned
 * name classifies back to its code.
 */
#include "vltrcstd_din1045/din1045.h"

#include "vltrcstd/plugin.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr const wchar_t* kSteel500 = L"BST 500 (DIN 1045)";
constexpr const wchar_t* kSteel420 = L"BST 420 (DIN 1045)";
constexpr const wchar_t* kConcrete[] = {L"B 15 (DIN 1045)", L"B 25 (DIN 1045)",
                                        L"B 35 (DIN 1045)", L"B 45 (DIN 1045)",
                                        L"B 55 (DIN 1045)"};

}  // namespace

std::variant<VLT_DIN1045Input, VLT_DIN1045Rejection> classifyDin1045Input(
    bool lowerLayer, double diameterMM, std::wstring_view concreteGrade,
    std::wstring_view steelGrade, double slabWidthM, double /*bendUpAngle*/,
    double overlapPercentage, double barDistanceM, double neededAs, double resultingAs) {
  VLT_DIN1045Input in;
  if (steelGrade == kSteel420)
    in.steel = 2;
  else if (steelGrade == kSteel500 || steelGrade.empty())
    in.steel = 1;
  else
    return VLT_DIN1045Rejection{E_FAIL, vlt::rcstd::IDS_UNKNOWN_STEEL};

  in.bondZone = (!lowerLayer && slabWidthM > 0.25) ? 2 : 1;

  // 0 means not found yet: an empty name becomes B 25, a match ends the loop, and a remaining 0 is
  // rejected.
  in.concrete = 0;
  if (concreteGrade.empty()) in.concrete = 2;
  for (int i = 0; i < 5 && in.concrete == 0; ++i)
    if (concreteGrade == kConcrete[i]) in.concrete = i + 1;
  if (in.concrete == 0) return VLT_DIN1045Rejection{E_FAIL, vlt::rcstd::IDS_UNKNOWN_CONCRETE};

  // The bend angle is not evaluated, so 0.7 enters a record only through the dialog or a settings
  // text.
  in.alpha1 = 1;

  // About 2.2e-10, so that a share computed a hair above 0.2 or 0.5 still falls into the lower
  // class.
  const double eps = 1e6 * DBL_EPSILON;
  if (overlapPercentage - 0.2 < eps)
    in.lapShare = 1;
  else if (overlapPercentage - 0.5 < eps)
    in.lapShare = 2;
  else
    in.lapShare = 3;

  in.wideSpacing = diameterMM / 1000 * 10 < barDistanceM ? 1 : 0;

  // A ratio that is no number (both areas 0), infinite (no provided area) or
  // negative is no valid request.
  const double ratio = neededAs / resultingAs;
  if (!std::isfinite(ratio) || ratio < 0) return VLT_DIN1045Rejection{E_INVALIDARG, 0};
  in.asRatio = ratio > 1 ? 1 : ratio;
  return in;
}

double din1045LengthFromTable(double ds, const VLT_DIN1045Input& in) {
  static const double kTauZoneI[] = {1.4, 1.8, 2.2, 2.6, 3.0};
  if (in.concrete < 1 || in.concrete > 5 || in.bondZone < 1 || in.bondZone > 2 || in.steel < 1 ||
      in.steel > 2 || in.alpha1 < 1 || in.alpha1 > 2)
    return std::nan("");
  const double tau = kTauZoneI[in.concrete - 1] / (in.bondZone == 2 ? 2 : 1);
  const double alpha1 = in.alpha1 == 1 ? 1.0 : 0.7;
  const double fy = in.steel == 1 ? 500 : 420;

  double e = 1;
  if (in.kind == 2 && in.lapShare >= 1 && in.lapShare <= 3) {
    static const double kAlphaSmall[] = {1.2, 1.4, 1.6};
    static const double kAlphaLarge[] = {1.4, 1.8, 2.2};
    e = ds < 0.016 ? kAlphaSmall[in.lapShare - 1] : kAlphaLarge[in.lapShare - 1];
    if (in.bondZone == 2) e *= 0.75;
    if (in.wideSpacing) e *= 0.7;
    // A 12 mm bar with more than 50 % lapped, bond zone II and wide spacing gives 1.6 * 0.75 * 0.7
    // = 0.84; raising it to 1 keeps a lap from being shorter than the anchorage.
    if (e < 1) e = 1;
  }

  // Example: a 12 mm bar, B 25, bond zone II, BSt 500, anchorage, ratio 1: 0.012 * 500 / 7 / 0.9 =
  // 0.9524 m, or 95.24 cm, which is rounded up to 96 cm and returned as 0.96.
  const double length = ds * e * alpha1 * in.asRatio * fy / 7 / tau;
  const double cm = length * 100;
  double n = std::trunc(cm);
  if (cm != n) n += 1;
  return n / 100;
}

std::wstring din1045SteelName(int steel) {
  switch (steel) {
    case 1: return kSteel500;
    case 2: return kSteel420;
    default: return {};
  }
}

std::wstring din1045ConcreteName(int concrete) {
  return concrete >= 1 && concrete <= 5 ? kConcrete[concrete - 1] : L"";
}
