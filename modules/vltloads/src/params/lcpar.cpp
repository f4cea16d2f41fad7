// The load-case parameters: access, checks and the records, version 4.
// Hand filers: the title is cut to a fixed width, older records derive the
// 32-bit code from the 16-bit one, and the DXF items are read by position.
#include "vltloads/lcpar.h"

#include "filing/loadfiling.h"
#include "report.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/guard.h"

#include <algorithm>
#include <cwchar>

ACRX_DEFINE_MEMBERS_EX(VLT_CLcPar, L"VLT_CLcPar", L"AcDbObject", 21, 126, 0, vlt::host::pseudoConstructorOf<VLT_CLcPar>,
                       L"VLT_CLCPAr", L"VLT_OE_LOADER_191")

using namespace vlt::loads;

namespace {

constexpr const wchar_t* kSubclass = L"VLT_CLCPAr";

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
void deriveCodes(LC& record, Adesk::Int32 version) {
  if (version >= 4) return;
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
    VLT_LOADS_REPORT("m_lcPar.iNb >= 0 && m_lcPar.iNb <= 10000").addValue(m_lcPar.iNb, "iNb");
  }
  for (const Range& r : kRanges) {
    const double v = m_lcPar.*r.field;
    if (!(v >= r.low && v <= r.high)) VLT_LOADS_REPORT(r.text).addValue(v, "value");
  }
}

Acad::ErrorStatus VLT_CLcPar::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    VLT_ASSERT_STATUS(filer->writeInt32(kCurrentVersion));
    VLT_ASSERT_STATUS(filer->writeInt32(m_lcPar.iNb));
    writeString(*filer, titleOf(m_lcPar));
    VLT_ASSERT_STATUS(filer->writeInt16(m_lcPar.sCode));
    for (double LC::* f : kFactors) VLT_ASSERT_STATUS(filer->writeDouble(m_lcPar.*f));
    VLT_ASSERT_STATUS(filer->writeBoolean(m_lcPar.bFlag));
    VLT_ASSERT_STATUS(filer->writeDouble(m_lcPar.dCoeff));
    VLT_ASSERT_STATUS(filer->writeDouble(m_lcPar.dPsi12));
    VLT_ASSERT_STATUS(filer->writeInt32(m_lcPar.iCode));
    VLT_ASSERT_STATUS(filer->writeInt32(m_lcPar.iCode2));
    VLT_ASSERT_STATUS(filer->writeInt32(kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CLcPar::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    AcDbObject::dwgInFields(filer);
    Adesk::Int32 version = 0;
    readInt32(*filer, version);
    if (version > kCurrentVersion) return kNewerRecord;
    warnOnVersion(version, kCurrentVersion);
    readInt32(*filer, m_lcPar.iNb);
    CString title = titleOf(m_lcPar);
    readString(*filer, title);
    takeTitle(m_lcPar, title);
    readInt16(*filer, m_lcPar.sCode);
    for (double LC::* f : kFactors) readDouble(*filer, m_lcPar.*f);
    readFlag(*filer, m_lcPar.bFlag);
    if (version >= 2) readDouble(*filer, m_lcPar.dCoeff);
    if (version >= 3) readDouble(*filer, m_lcPar.dPsi12);
    if (version >= 4) {
      readInt32(*filer, m_lcPar.iCode);
      readInt32(*filer, m_lcPar.iCode2);
    }
    deriveCodes(m_lcPar, version);
    Adesk::Int32 marker = 0;
    readInt32(*filer, marker);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CLcPar::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
    VLT_ASSERT_STATUS(filer->writeInt32(90, kCurrentVersion));
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_lcPar.iNb));
    VLT_ASSERT_STATUS(filer->writeString(1, static_cast<const wchar_t*>(titleOf(m_lcPar))));
    VLT_ASSERT_STATUS(filer->writeInt16(90, m_lcPar.sCode));
    for (double LC::* f : kFactors) VLT_ASSERT_STATUS(filer->writeDouble(40, m_lcPar.*f));
    VLT_ASSERT_STATUS(filer->writeBool(290, m_lcPar.bFlag != 0));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_lcPar.dCoeff));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_lcPar.dPsi12));
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_lcPar.iCode));
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_lcPar.iCode2));
    VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CLcPar::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    AcDbObject::dxfInFields(filer);
    if (!filer->atSubclassData(kSubclass)) return kNoSubclass;
    DxfItems items(*filer);
    Adesk::Int32 version = 0;
    if (!items.int32(version)) return items.status();
    if (version < 0 || version > kCurrentVersion) return kNewerRecord;
    warnOnVersion(version, kCurrentVersion);
    items.int32(m_lcPar.iNb);
    CString title;
    if (items.text(title)) takeTitle(m_lcPar, title);
    items.int16(m_lcPar.sCode);
    for (double LC::* f : kFactors) items.real(m_lcPar.*f);
    items.flag(m_lcPar.bFlag);
    if (version >= 2) items.real(m_lcPar.dCoeff);
    if (version >= 3) items.real(m_lcPar.dPsi12);
    if (version >= 4) {
      items.int32(m_lcPar.iCode);
      items.int32(m_lcPar.iCode2);
    }
    if (items.ok()) deriveCodes(m_lcPar, version);
    items.skip();
    return items.status();
  });
}
