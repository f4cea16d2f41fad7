#include "supportline/distributions.h"

#include "filing/loadfiling.h"
#include "segments/statuscheck.h"

namespace vlt {
namespace {

// Version 1 (newer ones 301), the values, the end marker (a wrong one is
// reported and the read goes on).
template <class Values>
Acad::ErrorStatus readDistribution(AcDbDwgFiler& filer, Adesk::Int32 kVersion, Adesk::Int32 kMagic,
                                   const Values& readValues) {
  Adesk::Int32 version = 0;
  VLT_SEG_READ(filer, readInt32(&version));
  if (version > kVersion) return vlt::loads::kNewerRecord;
  vlt::loads::warnOnVersion(version, kVersion);
  if (const Acad::ErrorStatus es = readValues(); es != Acad::eOk) return es;
  Adesk::Int32 magicNo = 0;
  VLT_SEG_READ(filer, readInt32(&magicNo));
  VLT_ASSERT_MSG(magicNo == kMagic, "filing error")(kVersion)(version)(kMagic)(magicNo);
  return Acad::eOk;
}

}  // namespace

double VLT_TendonSupportLine::LinearDistanceDistribution::getValueAt(double s) const {
  VLT_ASSERT_MSG(s >= 0. && s <= 1., "out of range")(s);
  if (s <= 0.0) return m_value1;
  if (s >= 1.0) return m_value2;
  return m_value1 + s * (m_value2 - m_value1);
}

Acad::ErrorStatus VLT_TendonSupportLine::ConstantDistanceDistribution::dwgOutFields(AcDbDwgFiler* filer) const {
  VLT_SEG_CHECK(filer->writeInt32(kVersion));
  VLT_SEG_CHECK(filer->writeDouble(m_value));
  VLT_SEG_CHECK(filer->writeInt32(kMagic));
  return Acad::eOk;
}

Acad::ErrorStatus VLT_TendonSupportLine::ConstantDistanceDistribution::dwgInFields(AcDbDwgFiler* filer) {
  return readDistribution(*filer, kVersion, kMagic, [&]() -> Acad::ErrorStatus {
    VLT_SEG_READ(*filer, readDouble(&m_value));
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_TendonSupportLine::LinearDistanceDistribution::dwgOutFields(AcDbDwgFiler* filer) const {
  VLT_SEG_CHECK(filer->writeInt32(kVersion));
  VLT_SEG_CHECK(filer->writeDouble(m_value1));
  VLT_SEG_CHECK(filer->writeDouble(m_value2));
  VLT_SEG_CHECK(filer->writeInt32(kMagic));
  return Acad::eOk;
}

Acad::ErrorStatus VLT_TendonSupportLine::LinearDistanceDistribution::dwgInFields(AcDbDwgFiler* filer) {
  return readDistribution(*filer, kVersion, kMagic, [&]() -> Acad::ErrorStatus {
    VLT_SEG_READ(*filer, readDouble(&m_value1));
    VLT_SEG_READ(*filer, readDouble(&m_value2));
    return Acad::eOk;
  });
}

}  // namespace vlt
