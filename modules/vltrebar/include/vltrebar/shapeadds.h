#pragma once
// The additions of a bending shape that a bar mark files inside its record:
// the hook values, the geometry additions (diameter, hooks, shape form) and
// the dimension additions; and the extract additions of a mesh field. The
// geometry and dimension additions are filed in a provisional form until
// the bending-shape code gives their layouts.
#include "core/acad_status.h"
#include "vltrebar/enums.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class VLT_CRcBMView;

// Hook types of the start and end (0 butt end, 1 standard hook, 2 angled
// hook, 3 parallel hook, 4 180-degree hook), a flag for each end and two
// lengths (the first is the hook length).
struct VLT_CHookValues {
  int m_StartType = 0;
  int m_EndType = 0;
  int m_StartFlag = 0;
  int m_EndFlag = 0;
  double m_HookLength = 0.0;
  double m_Value2 = 0.0;

  bool operator==(const VLT_CHookValues& other) const {
    return m_StartType == other.m_StartType && m_EndType == other.m_EndType && m_StartFlag == other.m_StartFlag &&
           m_EndFlag == other.m_EndFlag && m_HookLength == other.m_HookLength && m_Value2 == other.m_Value2;
  }
};

class VLT_CExGeoAdds {
 public:
  VLT_CExGeoAdds() = default;
  VLT_CExGeoAdds(double diameter, VLT_CNBEnums::ShapeForm shape) : m_Diameter(diameter), m_Shape(shape) {}

  // Millimetres.
  double getDiameter() const { return m_Diameter; }
  void setDiameter(double diameter) { m_Diameter = diameter; }
  const VLT_CHookValues& getHookValues() const { return m_HookValues; }
  VLT_CHookValues& getHookValuesNc() { return m_HookValues; }
  void setHookValues(const VLT_CHookValues& values) { m_HookValues = values; }
  VLT_CNBEnums::ShapeForm getShape() const { return m_Shape; }
  void setShape(VLT_CNBEnums::ShapeForm shape) { m_Shape = shape; }

  // Non-zero when the two additions are equal.
  int operator==(const VLT_CExGeoAdds& other) const;
  int operator!=(const VLT_CExGeoAdds& other) const { return operator==(other) == 0 ? 1 : 0; }

  // Diameter, shape form, the two hook types and flags, the two lengths.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, const long& version);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, const long& version);

 private:
  double m_Diameter = 0.0;
  VLT_CHookValues m_HookValues;
  VLT_CNBEnums::ShapeForm m_Shape = VLT_CNBEnums::kB1;
};

class VLT_CExDimAdds {
 public:
  // Nothing is filed yet: the dimension additions' layout comes with the
  // bending-shape code.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, const long& version);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, const long& version);

  // The sum of the leg lengths of the shape in metres, the parts rounded
  // with `step` when one is given.
  double calcSumLength(const VLT_CRcBMView* view, VLT_CNBEnums::ShapeForm form, double bendingRadius,
                       double realDiameter, double diameter, const double* step, const double* other) const;
};

class VLT_CExtractAdds {
 public:
  int getMirrorFlag() const { return MirrorFlag; }
  void setMirrorFlag(int flag) { MirrorFlag = flag; }
  // Whether the extract is shown in the formwork.
  int getShowExtrFW() const { return m_ShowExtrFW; }
  void setShowExtrFW(int value) { m_ShowExtrFW = value; }

 private:
  int MirrorFlag = 0;
  int m_ShowExtrFW = 0;
};
