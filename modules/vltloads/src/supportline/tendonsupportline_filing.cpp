// The support line's record in DWG (versions 1 and 2) and DXF, and its
// picture: the curve in colour 6 and the two values at its ends.
#include "curveentity/dxfform.h"
#include "filing/loadfiling.h"
#include "report.h"
#include "segments/statuscheck.h"
#include "supportline/distributions.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltloads/tendonsupportline.h"
#include "vltloads/utilities.h"
#include "vltmodulekit/guard.h"

#include "db/dbents.h"
#include "db/dbspline.h"
#include "gi/gidraw.h"

#include <cstdio>

namespace vlt {

using vlt::loads::kNewerRecord;

Acad::ErrorStatus VLT_TendonSupportLine::writeOwnRecord(AcDbDwgFiler& filer) const {
  VLT_SEG_CHECK(filer.writeInt32(m_pointType));
  VLT_SEG_CHECK(filer.writeInt32(m_distributionType));
  VLT_ASSERT(m_distDistribution);
  if (m_distDistribution) VLT_SEG_CHECK(m_distDistribution->dwgOutFields(&filer));
  VLT_SEG_CHECK(filer.writeInt32(m_curve ? 1 : 0));
  if (m_curve) {
    VLT_SEG_CHECK(filer.writeInt32(m_curveType));
    VLT_SEG_CHECK(m_curve->dwgOutFields(&filer));
  }
  VLT_SEG_CHECK(filer.writeInt32(m_alignment));
  VLT_SEG_CHECK(vlt_dwgOutBinaryChunk(reserved_, &filer));
  VLT_SEG_CHECK(filer.writeInt32(kMagic));
  return Acad::eOk;
}

Acad::ErrorStatus VLT_TendonSupportLine::readOwnRecord(AcDbDwgFiler& filer, Adesk::Int32 version) {
  Adesk::Int32 pointType = 0, distribution = 0;
  VLT_SEG_READ(filer, readInt32(&pointType));
  m_pointType = static_cast<PointType>(pointType);
  VLT_SEG_READ(filer, readInt32(&distribution));
  setDistribution(static_cast<DistanceDistributionType>(distribution));
  VLT_ASSERT(m_distDistribution);
  if (m_distDistribution) {
    if (const Acad::ErrorStatus es = m_distDistribution->dwgInFields(&filer); es != Acad::eOk) return es;
  }
  Adesk::Int32 hasCurve = 0;
  VLT_SEG_READ(filer, readInt32(&hasCurve));
  if (hasCurve != 0) {
    Adesk::Int32 type = 0;
    VLT_SEG_READ(filer, readInt32(&type));
    VLT_ASSERT_MSG(type < CT_LAST, "unsupported type")(type);
    std::shared_ptr<AcDbCurve> curve;
    if (type == CT_LINE) curve = std::make_shared<AcDbLine>();
    else if (type == CT_SPLINE) curve = std::make_shared<AcDbSpline>();
    else return kNewerRecord;
    m_curveType = static_cast<CurveType>(type);
    m_curve = curve;
    if (const Acad::ErrorStatus es = curve->dwgInFields(&filer); es != Acad::eOk) return es;
  }
  if (version >= 2) {
    Adesk::Int32 alignment = 0;
    VLT_SEG_READ(filer, readInt32(&alignment));
    m_alignment = static_cast<PointAlignment>(alignment);
  } else {
    m_alignment = static_cast<PointAlignment>(1);
  }
  VLT_SEG_CHECK(vlt_dwgInBinaryChunk(reserved_, &filer));
  Adesk::Int32 magicNo = 0;
  VLT_SEG_READ(filer, readInt32(&magicNo));
  VLT_ASSERT_MSG(magicNo == kMagic, "filing error")(kVersion)(version)(kMagic)(magicNo);
  return Acad::eOk;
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

Acad::ErrorStatus VLT_TendonSupportLine::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    VLT_ASSERT(filer);
    if (filer == nullptr) return Acad::eNullFilerPointer;
    assertReadEnabled();
    VLT_SEG_CHECK(filer->writeInt32(kVersion));
    VLT_SEG_CHECK(AcDbCurve::dwgOutFields(filer));
    return writeOwnRecord(*filer);
  });
}

Acad::ErrorStatus VLT_TendonSupportLine::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    VLT_ASSERT(filer);
    if (filer == nullptr) return Acad::eNullFilerPointer;
    assertWriteEnabled();
    m_curve.reset();
    m_curveType = CT_NONE;
    Adesk::Int32 version = 0;
    VLT_SEG_READ(*filer, readInt32(&version));
    if (version > kVersion) return kNewerRecord;
    vlt::loads::warnOnVersion(version, kVersion);
    if (const Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer); es != Acad::eOk) return es;
    return readOwnRecord(*filer, version);
  });
}

Acad::ErrorStatus VLT_TendonSupportLine::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    if (filer == nullptr) return Acad::eNullFilerPointer;
    assertReadEnabled();
    if (const Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer); es != Acad::eOk) return es;
    return vlt::loads::writeDxfForm(*filer, L"VLT_TendonSupportLine", kVersion,
                                    [&](AcDbDwgFiler& f) { return writeOwnRecord(f); });
  });
}

Acad::ErrorStatus VLT_TendonSupportLine::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    if (filer == nullptr) return Acad::eNullFilerPointer;
    assertWriteEnabled();
    if (const Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer); es != Acad::eOk) return es;
    m_curve.reset();
    m_curveType = CT_NONE;
    return vlt::loads::readDxfForm(
        *filer, L"VLT_TendonSupportLine", kVersion,
        [&](AcDbDwgFiler& f, Adesk::Int32 version) { return readOwnRecord(f, version); },
        [&] { becomeEmptyLine(); });
  });
}

// ---- drawing ----

Adesk::Boolean VLT_TendonSupportLine::subWorldDraw(AcGiWorldDraw* wd) {
  return vlt::kit::shielded(Adesk::Boolean(Adesk::kFalse), [&]() -> Adesk::Boolean {
    VLT_ASSERT(wd);
    if (wd == nullptr || !m_curve) return Adesk::kFalse;
    wd->subEntityTraits().setColor(6);
    m_curve->setColorIndex(6);
    m_curve->worldDraw(wd);
    return Adesk::kFalse;
  });
}

void VLT_TendonSupportLine::subViewportDraw(AcGiViewportDraw* vd) {
  vlt::kit::shieldedVoid([&] {
    vlt::UseSystem system(this);
    if (!system) VLT_LOADS_REPORT("system");
    VLT_ASSERT(vd);
    if (vd == nullptr) return;
    if (m_curve) {
      vd->subEntityTraits().setColor(6);
      m_curve->setColorIndex(6);
      m_curve->viewportDraw(vd);
    }
    vd->subEntityTraits().setColor(6);
    AcGePoint3d start, end;
    if (getStartPoint(start) != Acad::eOk) VLT_LOADS_REPORT("es == Acad::eOk");
    if (ms_protocolExtension != nullptr) {
      ms_protocolExtension->drawAnnotation(this, vd);
      return;
    }
    if (!system) {
      VLT_LOADS_REPORT("system");
      return;
    }
    const double s = system->converter().fromAdb(1.0);
    const auto label = [](double value) {
      char text[64];
      std::snprintf(text, sizeof text, "%4.2f", value);
      return std::wstring(text, text + std::char_traits<char>::length(text));
    };
    vltg_text(vd, label(getValue1() * s), start, 0.15 * s, L"Standard", 6);
    if (getEndPoint(end) != Acad::eOk) VLT_LOADS_REPORT("es == Acad::eOk");
    vltg_text(vd, label(getValue2() * s), end, 0.15 * s, L"Standard", 6);
  });
}

}  // namespace vlt
