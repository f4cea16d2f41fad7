// The carpet definition's record inside the carpet's: the frame, the area's
// and the name's records, the placement of arrow, symbol and text, the
// belts. DXF items are taken in order whatever their codes; the two ids
// the binary record keeps follow the belts in DXF.
#include "classes/recordsteps.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltmodulekit/filing.h"

#include <memory>
#include <string>

// The name's record: a stored kind other than the present name's replaces
// it; an unknown kind fails the filer and ends the read.
struct VLT_CROLMAT_CarpetDefinition::NameStep {
  using T = VLT_CROLMAT_CarpetDefinition;
  template <class Filer>
  static bool take(T& d, Filer& f) {
    std::unique_ptr<VLT_CROLMAT_CarpetName> stored(VLT_CROLMAT_CarpetName::createFromFiler(&f));
    if (!stored) {
      if (f.filerStatus() == Acad::eOk) f.setFilerStatus(Acad::eInvalidInput);
      return false;
    }
    if (!d.m_carpetName || d.m_carpetName->typenameOfClass() != stored->typenameOfClass()) {
      d.m_carpetName = std::move(stored);
    }
    d.m_carpetName->setCarpet(d.getCarpet());
    return true;
  }
  // Without a name an empty one of the Rolmat kind keeps the record whole.
  static const VLT_CROLMAT_CarpetName& filed(const T& d) {
    static const VLT_CROLMAT_CarpetNameRolmat empty;
    if (d.m_carpetName) return *d.m_carpetName;
    return empty;
  }
  void dwgOut(const T& d, AcDbDwgFiler& f) const { filed(d).dwgOutFields(&f); }
  bool dwgIn(T& d, AcDbDwgFiler& f, int version) const {
    if (!take(d, f)) return false;
    d.m_carpetName->dwgInFields(&f, version);
    return true;
  }
  void dxfOut(const T& d, AcDbDxfFiler& f) const { filed(d).dxfOutFields(&f); }
  bool dxfIn(T& d, AcDbDxfFiler& f, int version) const {
    return take(d, f) && d.m_carpetName->dxfInFields(&f, version) == Acad::eOk;
  }
  std::wstring text(const T& d) const { return d.getCarpetNameText().GetString(); }
};

void VLT_CROLMAT_CarpetDefinition::describe(vlt::kit::Fields<VLT_CROLMAT_CarpetDefinition>& f) {
  using vlt::kit::Item;
  using vlt::carpet::geometryValue;
  using T = VLT_CROLMAT_CarpetDefinition;
  const auto point = [](const AcGePoint2d& p) { return vlt::kit::listingTextOf(p); };
  const auto vector = [](const AcGeVector2d& v) { return vlt::kit::listingTextOf(AcGePoint2d(v.x, v.y)); };
  const auto segment = [point](const AcGeLineSeg2d& s) { return point(s.startPoint()) + L" " + point(s.endPoint()); };
  f.custom(L"roll direction", geometryValue<T, AcGeVector2d>(&T::m_rollDirection, vector));
  f.custom(L"start point", geometryValue<T, AcGePoint2d>(&T::m_startPoint, point));
  f.custom(L"definition direction", geometryValue<T, AcGeVector2d>(&T::m_definitionDirection, vector));
  f.field(L"left edge", &T::m_leftEdge, Item::Double, 140);
  f.field(L"right edge", &T::m_rightEdge, Item::Double, 140);
  f.field(L"left overlap", &T::m_leftOverlapLength, Item::Double, 140);
  f.field(L"right overlap", &T::m_rightOverlapLength, Item::Double, 140);
  f.custom(L"base line", geometryValue<T, AcGeLineSeg2d>(&T::m_baseLine, segment));
  f.custom(L"area", vlt::carpet::embeddedArea<T>(&T::m_area));
  f.custom(L"name", NameStep{});
  f.field(L"visual bar offset", &T::m_visualBarOffset, Item::Double, 140);
  f.field(L"roll symbol block", &T::m_rollSymbolBlockId, Item::HardPointer, 340).binaryOnly();
  f.field(L"definition linetype", &T::m_definitionLinetypeId, Item::HardPointer, 340).binaryOnly();
  f.custom(L"arrow point", geometryValue<T, AcGePoint2d>(&T::m_arrowPoint, point));
  f.field(L"carpet length", &T::m_carpetLength, Item::Double, 140);
  f.field(L"roll symbol position", &T::m_rollSymbolPosition, Item::Double, 140);
  f.custom(L"text position", geometryValue<T, AcGePoint2d>(&T::m_textPosition, point));
  f.field(L"text position set", &T::m_textPositionSet, Item::Bool, 290);
  f.field(L"start of belts", &T::m_startOfInterconnects, Item::Double, 140);
  f.list(L"belts", &T::m_interconnects, {Item::Int32, {90, Item::Int32}});
  // Written after the belts in DXF; a record without them keeps the
  // constructor's block and the linetype of the next drawing.
  f.field(L"roll symbol block", &T::m_rollSymbolBlockId, Item::HardPointer, 340)
      .dxfOnly().since(50).optional();
  f.field(L"definition linetype", &T::m_definitionLinetypeId, Item::HardPointer, 340)
      .dxfOnly().since(50).optional();
}

Acad::ErrorStatus VLT_CROLMAT_CarpetDefinition::dwgInFields(AcDbDwgFiler* filer, int version) {
  vlt::kit::readPartDwg(*this, *filer, version);
  for (VLT_CROLMAT_Interconnect& belt : m_interconnects) belt.setCarpet(getCarpet());
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_CarpetDefinition::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CROLMAT_CarpetDefinition::dxfInFields(AcDbDxfFiler* filer, int version) {
  vlt::kit::readPartDxf(*this, *filer, version, vlt::kit::DxfForm::ByPosition);
  for (VLT_CROLMAT_Interconnect& belt : m_interconnects) belt.setCarpet(getCarpet());
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_CarpetDefinition::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}
