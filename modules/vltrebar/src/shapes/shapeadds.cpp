// The geometry and dimension additions of a bending shape and their
// provisional records.
#include "vltrebar/shapeadds.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/status_check.h"
#include "vltrebar/interim.h"

int VLT_CExGeoAdds::operator==(const VLT_CExGeoAdds& other) const {
  return m_Diameter == other.m_Diameter && m_HookValues == other.m_HookValues && m_Shape == other.m_Shape ? 1 : 0;
}

Acad::ErrorStatus VLT_CExGeoAdds::dwgOutFields(AcDbDwgFiler* filer) const {
  using namespace vlt::rebar::dwg;
  writeDouble(filer, m_Diameter);
  writeInt16(filer, m_Shape);
  for (int value : {m_HookValues.m_StartType, m_HookValues.m_EndType, m_HookValues.m_StartFlag,
                    m_HookValues.m_EndFlag})
    writeInt16(filer, value);
  writeDouble(filer, m_HookValues.m_HookLength);
  writeDouble(filer, m_HookValues.m_Value2);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CExGeoAdds::dwgInFields(AcDbDwgFiler* filer, const long&) {
  using namespace vlt::rebar::dwg;
  readDouble(filer, m_Diameter);
  readInt16Into(filer, m_Shape);
  for (int* value : {&m_HookValues.m_StartType, &m_HookValues.m_EndType, &m_HookValues.m_StartFlag,
                     &m_HookValues.m_EndFlag})
    readInt16Into(filer, *value);
  readDouble(filer, m_HookValues.m_HookLength);
  readDouble(filer, m_HookValues.m_Value2);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CExGeoAdds::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Diameter));
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_Shape)));
  for (int value : {m_HookValues.m_StartType, m_HookValues.m_EndType, m_HookValues.m_StartFlag,
                    m_HookValues.m_EndFlag})
    VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(value)));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_HookValues.m_HookLength));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_HookValues.m_Value2));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CExGeoAdds::dxfInFields(AcDbDxfFiler* filer, const long&) {
  vlt::rebar::DxfPositionalReader in(filer);
  in.real(m_Diameter);
  in.int16Into(m_Shape);
  for (int* value : {&m_HookValues.m_StartType, &m_HookValues.m_EndType, &m_HookValues.m_StartFlag,
                     &m_HookValues.m_EndFlag})
    in.int16Into(*value);
  in.real(m_HookValues.m_HookLength);
  in.real(m_HookValues.m_Value2);
  return in.status();
}

Acad::ErrorStatus VLT_CExDimAdds::dwgOutFields(AcDbDwgFiler* filer) const { return filer->filerStatus(); }
Acad::ErrorStatus VLT_CExDimAdds::dwgInFields(AcDbDwgFiler* filer, const long&) { return filer->filerStatus(); }
Acad::ErrorStatus VLT_CExDimAdds::dxfOutFields(AcDbDxfFiler* filer) const { return filer->filerStatus(); }
Acad::ErrorStatus VLT_CExDimAdds::dxfInFields(AcDbDxfFiler* filer, const long&) { return filer->filerStatus(); }

double VLT_CExDimAdds::calcSumLength(const VLT_CRcBMView* view, VLT_CNBEnums::ShapeForm form, double bendingRadius,
                                     double realDiameter, double diameter, const double* step, const double*) const {
  if (const auto& service = vlt::rebar::interim::services().sumLength)
    return service(*this, view, form, bendingRadius, realDiameter, diameter, step);
  vlt::rebar::interim::reportMissing("sum lengths of bending shapes");
  return 0.0;
}
