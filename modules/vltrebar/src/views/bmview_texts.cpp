// The texts a bar-mark view gives its text block (the lap length and the
// spacing of distribution bars, the stage of construction), the text and
// values of its dimensions, and its listing.
#include "vltrebar/bmview.h"

#include "db/dbunits.h"
#include "gi/gitextstyle.h"
#include "mfc/resources.h"
#include "vltbase/ostream.h"
#include "vltbase/sscale.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barmark.h"
#include "vltrebar/barmark2arx.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/resources.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/soclist.h"
#include "vltrebar/stirrupdims.h"

#include <cmath>
#include <map>
#include <vector>

namespace {

// Taken off a quotient before it is rounded up, so that rounding noise just above a whole number
// adds no extra bar: 2.00000000001 still gives 2.
constexpr double GL_EPS = 2.220446e-10;
constexpr double kInch = 0.0254;

CString text(int id, const wchar_t* fallback) {
  CString out;
  return vlt_loadResString(out, id, fallback);
}

// The working drawing's stages of construction, or null.
const VLT_CSoCList* workingStages() {
  const VLT_CRcParam* params = VLT_CRcParam::instance();
  return params != nullptr ? params->getSoCList() : nullptr;
}

// A length in metres in the style's unit: the factor, the unit text and
// the decimals of its text. Metres and the metre-or-below unit switch to
// centimetres or millimetres below 1 m; the other units are fixed.
struct UnitStep {
  double factor = 1.0;
  const wchar_t* text = L"";
  int decimals = 2;
  bool fixed = false;
};

// The threshold tests the length in metres before conversion: with kM, 0.45 gives factor 100 and
// cm, while exactly 1.0 stays in metres with two decimals. An unlisted unit returns the defaults,
// factor 1 and no unit text.
UnitStep unitStep(int unit, double length) {
  switch (unit) {
    case VLT_CNBEnums::kM:
      return length < 1.0 ? UnitStep{100.0, L"cm", 0} : UnitStep{1.0, L"m", 2};
    case VLT_CNBEnums::kMeter:
      return length < 1.0 ? UnitStep{1000.0, L"mm", 0} : UnitStep{1.0, L"m", 2};
    case VLT_CNBEnums::kMM:
      return {1000.0, L"mm", 0, true};
    case VLT_CNBEnums::kInch:
      return {1.0 / kInch, L"Inch", 1, true};
    case VLT_CNBEnums::kCM:
      return {100.0, L"cm", 0, true};
    default:
      return {};
  }
}

// The sum of the separate lengths, or empty when it is a single length.
CString sumPart(const std::map<double, int>& lengths) {
  // The map hands out the lengths in ascending order, so {0.8: 1, 1.2: 2} gives 0.80+2*1.20. One
  // length counted once gives an empty text, as does an empty map, but one length counted twice
  // gives 2*1.20.
  CString sum;
  bool worth = false;
  bool first = true;
  for (const auto& [length, count] : lengths) {
    if (!first) {
      sum += L"+";
      worth = true;
    }
    first = false;
    CString piece;
    if (count < 2) {
      piece.Format(L"%.2f", length);
    } else {
      piece.Format(L"%d*%.2f", count, length);
      worth = true;
    }
    sum += piece;
  }
  return worth ? sum : CString();
}

}  // namespace

CString VLT_CRcBMView::getStrText4VE() const {
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CRcStyle* style = getRcStyle();
  if (mark == nullptr || style == nullptr) return CString();
  const double length = mark->getVE_LL();
  const UnitStep unit = unitStep(style->getUnit(), length);
  CString result;
  result.Format(L"%s %.*f%s", style->getVELapLText().GetString(), unit.decimals, length * unit.factor, unit.text);
  return result;
}

CString VLT_CRcBMView::getStrDist4VE() const {
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CRcStyle* style = getRcStyle();
  if (mark == nullptr || style == nullptr) return CString();
  int counted = 0;
  std::map<double, int> separate;
  // getVE_CM also fills counted, which decides below between the count form and the multiplier.
  // The map is passed only when the style's getSumDemerge is not 0; otherwise it stays empty and
  // no sum is put in front.
  const double spacing = mark->getVE_CM(&counted, style->getSumDemerge() != 0 ? &separate : nullptr);
  const VLT_CRcParam* params = VLT_CRcParam::instance(database());
  const double maxLength = params != nullptr ? params->getMaxVeBarLength() : 0.0;
  // Without a maximum bar length there is nothing to count by.
  const bool countMode = counted != 0 && params != nullptr && params->getCPRM_VE_UseNr() != 0 && maxLength > 0.0;
  const UnitStep unit = unitStep(style->getUnit(), spacing);
  CString result;
  if (countMode) {
    // Bars of the maximum length: that length converted in the fixed units,
    // else left in metres (with the decimals of the unit).
    const int bars = static_cast<int>(std::ceil(spacing / maxLength - GL_EPS));
    // A spacing of 30 with a maximum length of 12 gives ceil(2.5) = 3, so kCM prints 3x1200cm and
    // kM prints 3x12.00m.
    result.Format(L"%dx%.*f%s", bars, unit.decimals, unit.fixed ? maxLength * unit.factor : maxLength, unit.text);
  } else {
    // The switching units print two decimals here whatever unitStep chose, so 0.15 with kM starts
    // with 15.00, while the fixed kCM gives 15.
    result.Format(L"%.*f %s%s", unit.fixed ? unit.decimals : 2, spacing * unit.factor,
                  style->getVElfdmText().GetString(), unit.text);
    // The parts are converted with the factor picked for the whole spacing, so that both sides of
    // the equals sign share one unit even when a part alone would have switched to a smaller one.
    std::map<double, int> converted;
    for (const auto& [length, count] : separate) converted[length * unit.factor] = count;
    const CString sum = sumPart(converted);
    if (!sum.IsEmpty()) result = sum + L"=" + result;
  }
  // Count mode requires a non-zero counted, so the prefix only goes in front of the spacing form.
  // The PvmuChkEnt result and the stage multiplier are multiplied: 2 and 3 give 6x, and a product
  // of 1 adds nothing.
  if (counted == 0) {
    AcGePoint3d at = acdbWcs2Ucs(m_ptInsert, database());
    const double xyz[3] = {at.x, at.y, at.z};
    const VLT_CSoCList* stages = workingStages();
    const int factor = PvmuChkEnt(xyz, this) * (stages != nullptr ? stages->getMultiplier(getSoCId()) : 1);
    if (factor != 1) {
      CString multiplied;
      // Formatted into a second string because the buffer of result is itself an argument.
      multiplied.Format(L"%dx%s", factor, result.GetString());
      result = multiplied;
    }
  }
  return result;
}

CString VLT_CRcBMView::getSoCTextBlkText() const {
  const VLT_CRcStyle* style = getRcStyle();
  // The mark is only tested, not read: a view without one gets no text at all, whereas a missing
  // stage list still leaves the style's text.
  if (getBarMark() == nullptr || style == nullptr) return CString();
  const VLT_CSoCList* stages = workingStages();
  return style->getBM4SoCText() + (stages != nullptr ? stages->getName(m_SoCId) : CString());
}

const AcGiTextStyle& VLT_CRcBMView::calcDimPoints(AcGiCommonDraw* draw, VLT_CExDimAdds& dims) const {
  // Static, because the method returns a reference that must stay valid when the view has neither
  // style.
  static const AcGiTextStyle kNoStyle;
  const AcGiTextStyle* textStyle = &kNoStyle;
  if (const VLT_CRcStyle* style = getRcStyle()) {
    const bool main = getViewType() == kOrig_BM || getViewType() == kSoC_BM;
    textStyle = &style->set_RcText(draw, static_cast<VLT_CRcEnums::TextName>(main ? 5 : 17), m_nmCorrection);
  } else if (const VLT_CMeshStyle* meshStyle = getMeshStyle()) {
    textStyle = &meshStyle->set_Textstyle(draw, 27, m_nmCorrection);
  }
  std::vector<VLT_CDimValues> values;
  if (const VLT_CBarMark* mark = getBarMark()) values = mark->getDimData().getVecDimValues();
  if (!m_VecDimValues.empty()) {
    // Entries pair up by index and the shorter list ends the loop. The view's position is an
    // offset on top of the mark's, while its show flag replaces the mark's; values past the view's
    // list keep both.
    for (std::size_t i = 0; i < values.size() && i < m_VecDimValues.size(); ++i) {
      values[i].m_PosLegDim += m_VecDimValues[i].m_PosLegDim;
      values[i].m_ShowDim = m_VecDimValues[i].m_ShowDim;
    }
  }
  dims.setVecDimValues(values);
  return *textStyle;
}

void VLT_CRcBMView::subList() const {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    CString title;
    switch (getViewType()) {
      case kOrig_BM:
        title = text(10682, L"Stabstahlauszug");
        break;
      case kFormwork_BM:
        title.Format(text(10744, L"%s in der Schalung"), text(10682, L"Stabstahlauszug").GetString());
        break;
      case kCopy_BM:
        title = text(10732, L"Auszugskopie");
        break;
      case kVE_BM:
      case kVE_BMSoC:
        title = text(10646, L"VE") + L"-" + text(10643, L"Verlegung");
        break;
      default:
        break;
    }
    const VLT_CBarMark* mark = getBarMark();
    vltBeep << title << L", " << text(1224, L"Position") << L" " << (mark != nullptr ? mark->getLabel() : CString())
            << L" \n" << text(10659, L"Biegeform") << L" :";
    if (VLT_CBarMark2ARX* barMarkApp = VLT_CBarMark::getProtExt(); barMarkApp != nullptr && mark != nullptr)
      barMarkApp->listBendingShape(mark, 1, 0);
    if (!isVEBar()) {
      const double bars = mark != nullptr ? mark->getRealNumberOfBars(1, 1, -1, 0) : 0.0;
      CString laid;
      {
        vlt::mfc::ResourceOverride resources(vlt::rebar::moduleInstance());
        laid = text(40179, L"verlegte Eisen");
      }
      vltBeep << L"\t" << bars << L" " << laid;
    }
    vltBeep << endl;
    if (VLT_CViewObject2ARX* app = getProtExt()) {
      // The same id is listed either way: when getRcStyle gives null, it is looked up as a mesh
      // style.
      if (getRcStyle() != nullptr)
        vltBeep << text(10728, L"Stabstahlstil") << L" : " << app->getRcStyleName(getRcStyleId()) << endl;
      else
        vltBeep << text(40195, L"Mattenstil") << L" : " << app->getMeshStyleName(getRcStyleId()) << endl;
    }
    vltBeep << text(515, L"Einf\u00fcgepunkt") << L" : " << m_ptInsert << endl;
    // layer() hands back an allocated string that the caller must free, hence the acutDelBuffer
    // once it is printed; a null name is listed as empty and not freed.
    ACHAR* layerName = layer();
    vltBeep << text(1041, L"Layer") << L" : " << (layerName != nullptr ? layerName : L"") << endl;
    if (layerName != nullptr) acutDelBuffer(layerName);
  });
}
