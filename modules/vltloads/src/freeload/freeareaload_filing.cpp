// The area load's record, version 2, after the free-load base's.
#include "filing/loadrecord.h"
#include "freeload/pointlist_filing.h"
#include "vltloads/freeareaload.h"
#include "vltmodulekit/filing.h"

void VLT_CFreeAreaLoad::describe(vlt::kit::Record<VLT_CFreeAreaLoad>& r) {
  using vlt::kit::Item;
  using A = VLT_CFreeAreaLoad;
  vlt::loads::loadRecord(r, L"VLT_CFreeAreaLoad", kCurrentVersion);
  vlt::loads::pointList(r, &A::m_iLoadPntNb, &A::m_vecLoadPnt);
  r.field(L"fixed value", &A::m_iFixLoadValue, Item::Int32, {90, Item::Int32});
  r.field(L"uniform", &A::m_bIsUDL, Item::Boolean, {290, Item::Bool});
  r.field(L"polygon", &A::m_bLoadIsPolygon, Item::Boolean, {290, Item::Bool});
  r.field(L"hatch distance", &A::m_dLineDist4Hatch, Item::Double, {40, Item::Double}).since(2);
  vlt::loads::kindTail(r, &A::m_reserve);
  r.older(kCurrentVersion + 1, [](A& a, int version) { a.onPostReadIn(version <= 2); });
}

Acad::ErrorStatus VLT_CFreeAreaLoad::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return VLT_CFreeLoad::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CFreeAreaLoad::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return VLT_CFreeLoad::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CFreeAreaLoad::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [&] { return VLT_CFreeLoad::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_CFreeAreaLoad::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return VLT_CFreeLoad::dxfInFields(filer); });
}
