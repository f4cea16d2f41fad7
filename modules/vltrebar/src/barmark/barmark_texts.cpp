// The bar mark's texts: winding, lap, pitch, bending roll, shape code, SM
// type, the split of bar numbers over the layings, and the add numbers.
#include "vltrebar/barmark.h"

#include "db/dbunits.h"
#include "ge/matrix3d.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gl.h"
#include "vltbase/sscale.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/additions.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/bmview.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/shapes.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "vltrebar/soclist.h"
#include "vltrebar/spiraldata.h"

#include <map>
#include <stdexcept>

namespace {

// Null both for a mark without a main view and for a main view without a style, so the text
// methods below need one test for the two.
const VLT_CRcStyle* mainStyle(const VLT_CBarMark& mark) {
  const VLT_CRcBMView* main = mark.getBMOrig();
  return main != nullptr ? main->getRcStyle() : nullptr;
}

}  // namespace

// Adds the mark's own number, those of its kSoC_BM views and that of the variable-length table. If
// the views can't be opened, the exception ends the loop, and the sum goes on with what was
// gathered so far.
long VLT_CBarMark::getAllAddNumber() const {
  long sum = m_AddNumber;
  if (!m_ViewIdList.isEmpty()) {
    try {
      VLT_DOZTransactionManager manager(database());
      for (const AcDbObjectId& id : m_ViewIdList) {
        const auto* view = vltGetObject<VLT_CRcBMView>(manager, id, AcDb::kForRead, true);
        if (view != nullptr && view->getViewType() == VLT_CViewObject::kSoC_BM) sum += view->getSoCAddNumber();
      }
    } catch (const std::runtime_error&) {
    }
  }
  if (const VLT_CRcBMStVar* table = getStVar()) sum += table->getAllAddNumber();
  return sum;
}

// Writes how a total is made up from the layings, smallest number first: bar numbers 5, 8 and 5
// become "2*5+8=". A negative stage takes in all layings, any other just those of that stage. New
// terms are appended to what the text already holds.
void VLT_CBarMark::getSumDemerge(CString& text, int stage) const {
  std::multiset<int> numbers;
  const VLT_CSoCList* stages = VLT_CRcParam::instance(database())->getSoCList();
  for (int i = 0; i < m_ChildIdList.length(); ++i) {
    const VLT_CRcSLView* laying = getChildNr(i);
    if (laying == nullptr || laying->getDrawNrOfBars() == 0) continue;
    if (stage >= 0 && laying->getSoCId() != stage) continue;
    const int n = static_cast<int>(laying->getRealNumberOfBars(0, 0, CString(), 0));
    if (laying->getNrOfChildren() == 0) continue;
    const VLT_CViewObject* first = laying->getChildNrView(0);
    AcGePoint3d p = first != nullptr ? first->getPtInsert() : AcGePoint3d::kOrigin;
    ads_point in = {p.x, p.y, p.z};
    ads_point out = {p.x, p.y, p.z};
    // The insertion point goes from world to user coordinates before the drawing scale is applied.
    // If the conversion fails, the world point is kept.
    if (acdbWcs2Ucs(in, out, false)) p.set(out[0], out[1], out[2]);
    p.transformBy(VLT_CDrawScaler::getScaleMatrix());
    const double at[3] = {p.x, p.y, p.z};
    const long m = laying->getMultiplier() * PvmuChkEnt(at, this) *
                   (stages != nullptr ? stages->getMultiplier(laying->getSoCId()) : 1);
    // A laying counts as often as the product of its multipliers says, and a product of 0 or less
    // leaves it out. The limit of 100000 keeps a huge multiplier from filling the set endlessly.
    if (m > 0 && laying->getDrawTextBlock() != 0)
      for (long k = 0; k < m && k < 100000; ++k) numbers.insert(n);
  }
  // The set is sorted, so upper_bound jumps over all equal numbers to the next different one and
  // each value yields one term.
  for (auto it = numbers.begin(); it != numbers.end(); it = numbers.upper_bound(*it)) {
    const int value = *it;
    const auto count = static_cast<int>(numbers.count(value));
    if (value == 0) continue;
    CString term;
    if (count < 2)
      term.Format(L"%d", value);
    else
      term.Format(L"%d*%d", count, value);
    if (!text.IsEmpty()) text += L"+";
    text += term;
  }
  // A single plain number is no split worth showing: without a "+" or "*" the text is emptied, and
  // the "=" is left off too.
  if (text.Find(L'+') < 0 && text.Find(L'*') < 0) text.Empty();
  if (!text.IsEmpty()) text += L"=";
}

// Empty without spiral data or a style; otherwise the number of windings directly followed by the
// style's text.
CString VLT_CBarMark::getWindingText() const {
  CString text;
  const VLT_CRcStyle* style = mainStyle(*this);
  if (m_pSpiralData == nullptr || style == nullptr) return text;
  text.Format(L"%d%s", m_pSpiralData->getNrOfWindings(), style->getSpiralWinding().GetString());
  return text;
}

CString VLT_CBarMark::getE3LapText() const {
  CString text;
  const VLT_CRcStyle* style = mainStyle(*this);
  if (style == nullptr) return text;
  text.Format(L"%s%.2fm", style->getE3Lap().GetString(), m_VELapLength);
  return text;
}

CString VLT_CBarMark::getPitchText() const {
  const VLT_CRcStyle* style = mainStyle(*this);
  if (m_pSpiralData == nullptr || style == nullptr) return CString();
  CString text = style->getSpiralPitch();
  double pitch[3];
  for (int i = 0; i < 3; ++i) pitch[i] = correctStyleUnit(m_pSpiralData->getPitch(i), style, 0);
  // The first and last pitch appear just when they are above GL_EPS, the middle one in every case.
  // Pitches of 0, 10 and 5 thus give two values with one slash, and 0, 10 and 0 give one value
  // without a slash.
  if (pitch[0] > GL_EPS) text += vlt_GetStr4Block(pitch[0], style, nullptr) + L"/";
  text += vlt_GetStr4Block(pitch[1], style, nullptr);
  if (pitch[2] > GL_EPS) text += L"/" + vlt_GetStr4Block(pitch[2], style, nullptr);
  return text;
}

CString VLT_CBarMark::getBendingDiam() const {
  double factor = 0.0;
  if (!bendingFactor(factor)) return L"-";
  CString text;
  text.Format(L"%g", factor);
  return text;
}

VLT_CNBEnums::ShapeForm VLT_CBarMark::getShapeExactIsoNorm() const {
  const VLT_CNBEnums::ShapeForm form = getShape();
  const VLT_CRcParam* params = VLT_CRcParam::instance(database());
  double factor = 0.0;
  // The form changes when the parameters ask for it and the bar has a bending factor; how large
  // the factor is does not matter. The factor is looked up last, so the other two tests save that
  // work.
  if (params->getNorm4Shape() != 1 || params->getExactIsoNorm() == 0 || !bendingFactor(factor)) return form;
  // With a factor of its own, k11 turns into k12, while k12 and kX3D stay as they are. The
  // remaining forms become k99.
  if (form == VLT_CNBEnums::k11) return VLT_CNBEnums::k12;
  if (form == VLT_CNBEnums::k12 || form == VLT_CNBEnums::kX3D) return form;
  return VLT_CNBEnums::k99;
}

// Uses the replaced form, so the text can differ from what getShape returns for the same mark.
CString VLT_CBarMark::getShapeAsStr() const { return vltGetShapeAsStr(getShapeExactIsoNorm()); }

// The ending depends on m_SMLong: 0 gives "-BT", any other value "-B".
CString VLT_CBarMark::getSMTypeNoNaked() const { return makeNakedSMType(m_SMType) + (m_SMLong != 0 ? L"-B" : L"-BT"); }
