// The realised bar's record inside the carpet's: descriptor, the ends as
// laid, both diameters (the calculated one from version 1 on), the pure
// ends. The joined bars come back as the layers reconnect them; the
// staggering is not filed. DXF items are taken in the order written.
#include "vltcarpet/carpetrealisation.h"

#include "classes/recordsteps.h"
#include "vltmodulekit/filing.h"

#include <cmath>

void VLT_CROLMAT_SteelbarRealisation::describe(vlt::kit::Fields<VLT_CROLMAT_SteelbarRealisation>& f) {
  using vlt::kit::Item;
  using T = VLT_CROLMAT_SteelbarRealisation;
  auto point = [](const AcGePoint2d& p) { return vlt::kit::listingTextOf(p); };
  f.field(L"descriptor", &T::m_descriptor, Item::UInt32, 90);
  f.custom(L"realisation 1", vlt::carpet::geometryValue<T, AcGePoint2d>(&T::m_realisation1, point));
  f.custom(L"realisation 2", vlt::carpet::geometryValue<T, AcGePoint2d>(&T::m_realisation2, point));
  f.field(L"diameter", &T::m_diameter, Item::Double, 140);
  f.field(L"calculated diameter", &T::m_calculatedDiameter, Item::Double, 140)
      .sinceDerived(1, [](const T& bar) { return std::fabs(bar.m_diameter); });
  f.custom(L"pure 1", vlt::carpet::geometryValue<T, AcGePoint2d>(&T::m_pure1, point));
  f.custom(L"pure 2", vlt::carpet::geometryValue<T, AcGePoint2d>(&T::m_pure2, point));
}

Acad::ErrorStatus VLT_CROLMAT_SteelbarRealisation::dwgInFields(AcDbDwgFiler* filer, int version) {
  return vlt::kit::readPartDwg(*this, *filer, version);
}

Acad::ErrorStatus VLT_CROLMAT_SteelbarRealisation::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CROLMAT_SteelbarRealisation::dxfInFields(AcDbDxfFiler* filer, int version) {
  return vlt::kit::readPartDxf(*this, *filer, version, vlt::kit::DxfForm::ByPosition);
}

Acad::ErrorStatus VLT_CROLMAT_SteelbarRealisation::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}
