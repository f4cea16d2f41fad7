// The support line's record, described once: the version before the host
// curve's part, the point type, the distribution (its type, then its own
// record), the wrapped curve (a flag, its type and the host curve's record),
// the alignment (from version 2), the reserved byte and the end marker (a
// wrong one reported and read all the same); DXF holds the binary record
// after the version. The distributions' records (their own version, the
// values, an end marker reported when wrong).
#include "supportline/distributions.h"
#include "filing/loadrecord.h"
#include "vltloads/freeload.h"
#include "vltloads/tendonsupportline.h"
#include "vltmodulekit/filing.h"

#include "db/dbents.h"
#include "db/dbspline.h"

namespace vlt {

namespace {

// A status the host's filer of the wrapped curve answered without leaving it in the filer.
template <class Filer>
void keepFailure(Filer& filer, Acad::ErrorStatus es) {
  if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
}

}  // namespace

// The distribution's type, handed to setDistribution, then the record of
// the distribution it leaves.
struct VLT_TendonSupportLine::DistributionRecord {
  void dwgOut(const VLT_TendonSupportLine& l, AcDbDwgFiler& f) const {
    f.writeInt32(l.m_distributionType);
    VLT_ASSERT(l.m_distDistribution);
    if (l.m_distDistribution) keepFailure(f, l.m_distDistribution->dwgOutFields(&f));
  }
  void dwgIn(VLT_TendonSupportLine& l, AcDbDwgFiler& f, int) const {
    Adesk::Int32 type = 0;
    f.readInt32(&type);
    if (f.filerStatus() != Acad::eOk) return;
    l.setDistribution(static_cast<DistanceDistributionType>(type));
    VLT_ASSERT(l.m_distDistribution);
    if (l.m_distDistribution) keepFailure(f, l.m_distDistribution->dwgInFields(&f));
  }
  // The DXF form holds the binary record: nothing of its own.
  void dxfOut(const VLT_TendonSupportLine&, AcDbDxfFiler&) const {}
  bool dxfIn(VLT_TendonSupportLine&, AcDbDxfFiler&, int) const { return true; }
  std::wstring text(const VLT_TendonSupportLine& l) const {
    return (l.m_distributionType == DDT_Linear ? std::wstring(L"linear ") : std::wstring(L"constant ")) +
           vlt::kit::listingReal(l.getValue1()) + L" " + vlt::kit::listingReal(l.getValue2());
  }
};

// Int32 1 with a curve, its type and the host curve's record; 0 without.
struct VLT_TendonSupportLine::CurveRecord {
  void dwgOut(const VLT_TendonSupportLine& l, AcDbDwgFiler& f) const {
    f.writeInt32(l.m_curve ? 1 : 0);
    if (!l.m_curve) return;
    f.writeInt32(l.m_curveType);
    keepFailure(f, l.m_curve->dwgOutFields(&f));
  }
  void dwgIn(VLT_TendonSupportLine& l, AcDbDwgFiler& f, int) const {
    Adesk::Int32 hasCurve = 0;
    f.readInt32(&hasCurve);
    if (f.filerStatus() != Acad::eOk || hasCurve == 0) return;
    Adesk::Int32 type = 0;
    f.readInt32(&type);
    if (f.filerStatus() != Acad::eOk) return;
    VLT_ASSERT_MSG(type < CT_LAST, "unsupported type")(type);
    std::shared_ptr<AcDbCurve> curve;
    if (type == CT_LINE) curve = std::make_shared<AcDbLine>();
    else if (type == CT_SPLINE) curve = std::make_shared<AcDbSpline>();
    if (!curve) {
      f.setFilerStatus(vlt::kit::kNewerRecord);
      return;
    }
    l.m_curveType = static_cast<CurveType>(type);
    l.m_curve = curve;
    keepFailure(f, curve->dwgInFields(&f));
  }
  void dxfOut(const VLT_TendonSupportLine&, AcDbDxfFiler&) const {}
  bool dxfIn(VLT_TendonSupportLine&, AcDbDxfFiler&, int) const { return true; }
  std::wstring text(const VLT_TendonSupportLine& l) const {
    return l.m_curve ? std::wstring(l.m_curve->isA()->name()) : std::wstring(L"none");
  }
};

void VLT_TendonSupportLine::describe(vlt::kit::Record<VLT_TendonSupportLine>& r) {
  using vlt::kit::Item;
  using L = VLT_TendonSupportLine;
  vlt::loads::tendonRecord<L>(r, L"VLT_TendonSupportLine", kVersion, [](L& l) { l.becomeEmptyLine(); });
  r.beforeRead([](L& l) {
    l.m_curve.reset();
    l.m_curveType = CT_NONE;
  });
  r.field(L"point type", &L::m_pointType, Item::Int32, 90);
  r.custom(L"distribution", DistributionRecord{});
  r.custom(L"curve", CurveRecord{});
  r.field(L"alignment", &L::m_alignment, Item::Int32, 90).since(2, static_cast<PointAlignment>(1));
  r.field(L"reserve", &L::reserved_, Item::BinaryChunk, 310);
  r.endWord({static_cast<std::uint32_t>(kMagic), Item::Int32, vlt::kit::EndCheck::Report});
}

void VLT_TendonSupportLine::ConstantDistanceDistribution::describe(vlt::kit::Fields<ConstantDistanceDistribution>& f) {
  using vlt::kit::Item;
  f.version(Item::Int32, kVersion, {90, Item::Int32}, VLT_CFreeLoad::kAppName);
  f.field(L"value", &ConstantDistanceDistribution::m_value, Item::Double, 40);
  f.word(L"end marker", {static_cast<std::uint32_t>(kMagic), Item::Int32, vlt::kit::EndCheck::Report});
}

void VLT_TendonSupportLine::LinearDistanceDistribution::describe(vlt::kit::Fields<LinearDistanceDistribution>& f) {
  using vlt::kit::Item;
  f.version(Item::Int32, kVersion, {90, Item::Int32}, VLT_CFreeLoad::kAppName);
  f.field(L"first value", &LinearDistanceDistribution::m_value1, Item::Double, 40);
  f.field(L"second value", &LinearDistanceDistribution::m_value2, Item::Double, 41);
  f.word(L"end marker", {static_cast<std::uint32_t>(kMagic), Item::Int32, vlt::kit::EndCheck::Report});
}

Acad::ErrorStatus VLT_TendonSupportLine::ConstantDistanceDistribution::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePart(*this, *filer);
}
Acad::ErrorStatus VLT_TendonSupportLine::ConstantDistanceDistribution::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readPart(*this, *filer);
}
Acad::ErrorStatus VLT_TendonSupportLine::LinearDistanceDistribution::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePart(*this, *filer);
}
Acad::ErrorStatus VLT_TendonSupportLine::LinearDistanceDistribution::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readPart(*this, *filer);
}

void VLT_TendonSupportLine::becomeEmptyLine() {
  m_curve.reset();
  m_curveType = CT_NONE;
  m_pointType = VLT_TendonGeometry::PT_HP;
  m_alignment = static_cast<PointAlignment>(1);
  m_distDistribution.reset();
  setDistribution(DDT_Constant);
  setValue1(0.1);
  setValue2(0.1);
}

VLT_KIT_DEFINE_FILERS(VLT_TendonSupportLine, AcDbCurve);

}  // namespace vlt
