// The dictionary object that files the drawing's reinforcement parameters:
// its record is the parameters' own behind its subclass marker.
#include "vltrebar/dictrcparam.h"

#include "vltmodulekit/olderdxfformat.h"
#include "filing/dxfrules.h"
#include "filing/paramkeeper.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/rcparam.h"

VLT_CDictRcParam::VLT_CDictRcParam() = default;
VLT_CDictRcParam::~VLT_CDictRcParam() = default;

// The writers and the field listing below take their parameters from here, so what is listed is
// what would be filed. The result is used without a null test.
const VLT_CRcParam* VLT_CDictRcParam::writeSource() const { return vlt::rebar::keeper::writeSource(*this, m_scratch); }

// The parameters of the keeper's drawing, filed and listed in its place.
struct VLT_CDictRcParam::Parameters {
  // The step returns nothing, so the status of the parameters' own filer is only asserted here.
  void dwgOut(const VLT_CDictRcParam& k, AcDbDwgFiler& filer) const {
    VLT_ASSERT_STATUS(k.writeSource()->dwgOutFields(&filer));
  }
  // The read is announced before readTarget picks the object to fill, and both work from the
  // filer's database. The last argument, the version, stays unnamed because this record has none
  // of its own.
  void dwgIn(VLT_CDictRcParam& k, AcDbDwgFiler& filer, int) const {
    vlt::rebar::keeper::announceRead<VLT_CRcParam>(vlt::rebar::keeper::readDrawing(k, filer.database()));
    vlt::rebar::keeper::readTarget(k, k.m_scratch, filer.database())->dwgInFields(&filer);
  }
  void dxfOut(const VLT_CDictRcParam& k, AcDbDxfFiler& filer) const {
    VLT_ASSERT_STATUS(k.writeSource()->dxfOutFields(&filer));
  }
  // A newer record keeps the keeper a proxy, as in the binary drawing.
  bool dxfIn(VLT_CDictRcParam& k, AcDbDxfFiler& filer, int) const {
    vlt::rebar::keeper::announceRead<VLT_CRcParam>(vlt::rebar::keeper::readDrawing(k, filer.database()));
    // The returned status is dropped; the filer's own status, asked on the next line, decides the
    // outcome.
    vlt::rebar::keeper::readTarget(k, k.m_scratch, filer.database())->dxfInFields(&filer);
    // False tells the kit that the step failed, which the binary counterpart has no return value
    // for.
    return filer.filerStatus() == Acad::eOk;
  }
  std::vector<vlt::kit::ListedField> listed(const VLT_CDictRcParam& k) const {
    return vlt::kit::partOf<VLT_CRcParam>().listFields(*k.writeSource());
  }
};

// The whole record is a subclass marker followed by one custom step, so a change to the
// parameters' layout belongs in their own description and not here.
void VLT_CDictRcParam::describe(vlt::kit::Record<VLT_CDictRcParam>& r) {
  // The parameters' record holds the version.
  r.subclass(L"VLT_CDictRcParam").versionAt(vlt::kit::VersionAt::None).caughtDwgReadStatus(Acad::eDwgReadFailed);
  r.custom(L"parameters", Parameters{});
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
  // A true answer ends the call with success before the base object's fields or the parameters are
  // written.
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbObject::dxfOutFields(filer); });
}
