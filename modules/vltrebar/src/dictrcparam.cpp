// The dictionary object that files the drawing's reinforcement parameters.
#include "vltrebar/dictrcparam.h"

#include "filing/paramkeeper.h"
#include "vltrebar/rcparam.h"

namespace {

struct Keeping {
  using Param = VLT_CRcParam;
  using DwgReadScope = vlt::rebar::NoReadScope;
  static constexpr const wchar_t* kSubclass = L"VLT_CDictRcParam";
  static constexpr Acad::ErrorStatus kDwgInCaught = Acad::eDwgReadFailed;
  static constexpr bool kChecksDxfAccess = false;
  static Acad::ErrorStatus readDwg(Param& param, AcDbDwgFiler* filer, AcDbDatabase*) {
    return param.dwgInFields(filer);
  }
};
using Filers = vlt::rebar::VLT_CParamKeeperFilers<Keeping>;

}  // namespace

VLT_CDictRcParam::VLT_CDictRcParam() = default;
VLT_CDictRcParam::~VLT_CDictRcParam() = default;

const VLT_CRcParam* VLT_CDictRcParam::writeSource() const { return Filers::writeSource(*this, m_scratch); }

Acad::ErrorStatus VLT_CDictRcParam::dwgInFields(AcDbDwgFiler* filer) {
  return Filers::dwgIn(*this, m_scratch, filer);
}

Acad::ErrorStatus VLT_CDictRcParam::dwgOutFields(AcDbDwgFiler* filer) const {
  return Filers::dwgOut(*this, m_scratch, filer);
}

Acad::ErrorStatus VLT_CDictRcParam::dxfInFields(AcDbDxfFiler* filer) {
  return Filers::dxfIn(*this, m_scratch, filer);
}

Acad::ErrorStatus VLT_CDictRcParam::dxfOutFields(AcDbDxfFiler* filer) const {
  return Filers::dxfOut(*this, m_scratch, filer);
}
