// The basic layer's record after the layer's: slot count, provided steel
// area, no-bars flag, layout rule, segment lengths, blocking tolerance and
// segment overlap, each from the version that holds it.
#include "vltcarpet/basicreinforcement.h"

#include "vltmodulekit/filing.h"

void VLT_CROLMAT_BasicReinforcement::describe(vlt::kit::Fields<VLT_CROLMAT_BasicReinforcement>& f) {
  using vlt::kit::Item;
  using T = VLT_CROLMAT_BasicReinforcement;
  f.field(L"slots", &T::m_slots, Item::Int32, 90);
  f.field(L"provided steel area", &T::m_vorhAs, Item::Double, 140)
      .sinceDerived(1, [](const T& layer) { return layer.erfAs(); });
  f.field(L"no bars", &T::m_noBars, Item::Bool, {290, Item::Boolean}).since(24, false);
  f.field(L"layout rule", &T::m_layoutRule, Item::UInt32, 90).since(31, LayoutRule{0});
  f.field(L"longest segment", &T::m_maxSegmentedBarLen, Item::Double, 140).since(33, 0.0);
  f.field(L"shortest segment", &T::m_minSegmentedBarLen, Item::Double, 140).since(33, 0.0);
  f.field(L"blocking tolerance", &T::m_blockingTolerance, Item::Double, 140).since(33, 0.0);
  f.field(L"segment overlap", &T::m_segmentOverlap, Item::Double, 140).since(34, 0.5);
}

Acad::ErrorStatus VLT_CROLMAT_BasicReinforcement::dwgInFields(AcDbDwgFiler* filer, int version) {
  VLT_CROLMAT_Reinforcement::dwgInFields(filer, version);
  return vlt::kit::readPartDwg(*this, *filer, version);
}

Acad::ErrorStatus VLT_CROLMAT_BasicReinforcement::dxfInFields(AcDbDxfFiler* filer, int version) {
  VLT_CROLMAT_Reinforcement::dxfInFields(filer, version);
  return vlt::kit::readPartDxf(*this, *filer, version);
}

Acad::ErrorStatus VLT_CROLMAT_BasicReinforcement::dwgOutFields(AcDbDwgFiler* filer) const {
  VLT_CROLMAT_Reinforcement::dwgOutFields(filer);
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CROLMAT_BasicReinforcement::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_CROLMAT_Reinforcement::dxfOutFields(filer);
  return vlt::kit::writePartDxf(*this, *filer);
}
