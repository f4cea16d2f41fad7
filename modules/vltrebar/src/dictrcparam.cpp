// The dictionary object that files the drawing's reinforcement parameters:
// its record is the parameters' own behind its subclass marker.
#include "vltrebar/dictrcparam.h"

#include "filing/paramkeeper.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/rcparam.h"

VLT_CDictRcParam::VLT_CDictRcParam() = default;
VLT_CDictRcParam::~VLT_CDictRcParam() = default;

const VLT_CRcParam* VLT_CDictRcParam::writeSource() const {
  return vlt::rebar::keeper::writeSource(*this, m_scratch);
}

void VLT_CDictRcParam::describe(vlt::kit::Record<VLT_CDictRcParam>& r) {
  using K = VLT_CDictRcParam;
  namespace keeper = vlt::rebar::keeper;
  // The parameters' record holds the version.
  r.subclass(L"VLT_CDictRcParam").versionAt(vlt::kit::VersionAt::None).caughtDwgReadStatus(Acad::eDwgReadFailed);
  vlt::kit::Step<K> parameters;
  parameters.dwgOut = [](const K& k, AcDbDwgFiler& filer) { VLT_ASSERT_STATUS(k.writeSource()->dwgOutFields(&filer)); };
  parameters.dwgIn = [](K& k, AcDbDwgFiler& filer, int) {
    keeper::announceRead<VLT_CRcParam>(keeper::readDrawing(k, filer.database()));
    keeper::readTarget(k, k.m_scratch, filer.database())->dwgInFields(&filer);
  };
  parameters.dxfOut = [](const K& k, AcDbDxfFiler& filer) { VLT_ASSERT_STATUS(k.writeSource()->dxfOutFields(&filer)); };
  parameters.dxfIn = [](K& k, AcDbDxfFiler& filer, int) {
    keeper::announceRead<VLT_CRcParam>(keeper::readDrawing(k, filer.database()));
    // A newer record keeps the keeper a proxy, as in the binary drawing.
    keeper::readTarget(k, k.m_scratch, filer.database())->dxfInFields(&filer);
    return filer.filerStatus() == Acad::eOk;
  };
  r.custom(L"parameters", parameters);
}

Acad::ErrorStatus VLT_CDictRcParam::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbObject::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CDictRcParam::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbObject::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CDictRcParam::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbObject::dxfInFields(filer); });
}

Acad::ErrorStatus VLT_CDictRcParam::dxfOutFields(AcDbDxfFiler* filer) const {
  if (filer != nullptr && avoidR12DXFOUT(this, filer)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbObject::dxfOutFields(filer); });
}
