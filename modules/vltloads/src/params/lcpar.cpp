// The load-case parameters: access, checks and the record, version 4 (the
// title cut to a fixed width, older records deriving the 32-bit code from
// the 16-bit one).
#include "vltloads/lcpar.h"

#include "filing/loadrecord.h"
#include "report.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/handrecord.h"

#include <algorithm>
#include <cwchar>

ACRX_DEFINE_MEMBERS_EX(VLT_CLcPar, L"VLT_CLcPar", L"AcDbObject", 21, 126, 0, vlt::host::pseudoConstructorOf<VLT_CLcPar>,
                       L"VLT_CLCPAr", L"VLT_OE_LOADER_191")

using namespace vlt::loads;

namespace {

constexpr const wchar_t* kLcParSubclass = L"VLT_CLCPAr";

// The title as the readers keep it: more than 32 characters keep their
// first 31. The writers carry at most the 38 of the field (terminated).
void takeTitle(LC& record, const CString& title) { VLT_CLcPar::setTitle(record, title); }

std::size_t titleLength(const LC& record) {
  return wcsnlen(record.wszTitle, std::size(record.wszTitle));
}

CString titleOf(const LC& record) { return CString(record.wszTitle, static_cast<int>(titleLength(record))); }

struct Range {
  double LC::* field;
  double low;
  double high;
  const char* text;
};

const Range kRanges[] = {
    {&LC::dPsi0, 0, 10000, "m_lcPar.dPsi0 >= 0. && m_lcPar.dPsi0 <= 10000."},
    {&LC::dPsi1, 0, 10000, "m_lcPar.dPsi1 >= 0. && m_lcPar.dPsi1 <= 10000."},
    {&LC::dPsi2, 0, 10000, "m_lcPar.dPsi2 >= 0. && m_lcPar.dPsi2 <= 10000."},
    {&LC::dXFac, -10000, 10000, "m_lcPar.dXFac >= -10000. && m_lcPar.dXFac <= 10000."},
    {&LC::dYFac, -10000, 10000, "m_lcPar.dYFac >= -10000. && m_lcPar.dYFac <= 10000."},
    {&LC::dZFac, -10000, 10000, "m_lcPar.dZFac >= -10000. && m_lcPar.dZFac <= 10000."},
    {&LC::dFavourFac, 0, 10000, "m_lcPar.dFavourFac >= 0. && m_lcPar.dFavourFac <= 10000."},
    {&LC::dUnfavourFac, 0, 10000, "m_lcPar.dUnfavourFac >= 0. && m_lcPar.dUnfavourFac <= 10000."},
    {&LC::dPsi12, 0, 10000, "m_lcPar.dPsi12 >= 0. && m_lcPar.dPsi12 <= 10000."},
};

// The reals of the record in the order both records hold them.
constexpr double LC::* kFactors[] = {&LC::dPsi0, &LC::dPsi1, &LC::dPsi2, &LC::dXFac,
                                     &LC::dYFac, &LC::dZFac, &LC::dFavourFac, &LC::dUnfavourFac};

// Older records know only the 16-bit code.
void deriveCodes(LC& record) {
  record.iCode = record.sCode;
  record.iCode2 = 0;
}

}  // namespace

void VLT_CLcPar::setTitle(LC& record, const wchar_t* title) {
  std::fill(std::begin(record.wszTitle), std::end(record.wszTitle), L'\0');
  if (title == nullptr) return;
  std::size_t n = wcslen(title);
  if (n > static_cast<std::size_t>(kMaxTitle)) n = kCutTitle;
  std::copy_n(title, n, record.wszTitle);
}

void VLT_CLcPar::getData(LF& out) const {
  assertReadEnabled();
  static_cast<LC&>(out) = m_lcPar;
}

void VLT_CLcPar::setData(const LF& in) {
  assertWriteEnabled();
  m_lcPar = in;
}

void VLT_CLcPar::check() const {
  if (!(m_lcPar.iNb >= 0 && m_lcPar.iNb <= 10000)) {
    VLT_REPORT("m_lcPar.iNb >= 0 && m_lcPar.iNb <= 10000").addValue(m_lcPar.iNb, "iNb");
  }
  for (const Range& r : kRanges) {
    const double v = m_lcPar.*r.field;
    if (!(v >= r.low && v <= r.high)) VLT_REPORT(r.text).addValue(v, "value");
  }
}

void VLT_CLcPar::describe(vlt::kit::Record<VLT_CLcPar>& r) {
  using vlt::kit::Item;
  using P = VLT_CLcPar;
  loadRecord(r, kLcParSubclass, kCurrentVersion);
  r.field(L"number", [](P& p) -> decltype(LC::iNb)& { return p.m_lcPar.iNb; }, Item::Int32, 90);
  // The title, cut to its width when it is taken.
  r.property<CString>(
      L"title", [](const P& p) { return CString(titleOf(p.m_lcPar)); },
      [](P& p, const CString& text) { takeTitle(p.m_lcPar, text); }, Item::String, 1);
  r.field(L"code", [](P& p) -> Adesk::Int16& { return p.m_lcPar.sCode; }, Item::Int16, 90);
  int n = 0;
  for (double LC::*factor : kFactors) {
    const std::wstring name = L"factor " + std::to_wstring(++n);
    r.field(name.c_str(), [factor](P& p) -> double& { return p.m_lcPar.*factor; }, Item::Double, 40);
  }
  r.field(L"flag", [](P& p) -> decltype(LC::bFlag)& { return p.m_lcPar.bFlag; }, Item::Boolean, {290, Item::Bool});
  r.field(L"coefficient", [](P& p) -> double& { return p.m_lcPar.dCoeff; }, Item::Double, 40)
      .since(2);
  r.field(L"psi12", [](P& p) -> double& { return p.m_lcPar.dPsi12; }, Item::Double, 40).since(3);
  r.field(L"code 32", [](P& p) -> decltype(LC::iCode)& { return p.m_lcPar.iCode; }, Item::Int32, 90)
      .since(4);
  r.field(L"code 2", [](P& p) -> decltype(LC::iCode2)& { return p.m_lcPar.iCode2; }, Item::Int32, 90)
      .since(4);
  r.endWord({static_cast<std::uint32_t>(kEndMarker), Item::Int32});
  r.older(4, [](P& p, int) { deriveCodes(p.m_lcPar); });
}

VLT_KIT_DEFINE_FILERS(VLT_CLcPar, AcDbObject);
