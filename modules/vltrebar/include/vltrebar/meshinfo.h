#pragma once
// The steel-list entry of one reinforcement mesh type: name, sizes and
// weight, the bars of its two directions (0 the longitudinal bars along the
// length, 1 the cross bars), its edge bars, the distances of its short bars
// and the kind of mesh. Records are values; they file themselves (without a
// version of their own) inside the catalogue of list meshes.
#include "core/acad_status.h"
#include "mfc/cstring.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
namespace vlt::kit {
template <class T>
class Fields;
}

struct VLT_MeshInfo {
  enum KindOfMesh : int { kStandardMesh = 0, kListMesh = 1, kDrawingMesh = 2 };

  // A blank record: empty name, all numbers zero, a standard mesh.
  VLT_MeshInfo() = default;
  // From values; a null pointer gives 0 for both values of its pair, a
  // non-null one points to two values.
  VLT_MeshInfo(const CString& type, double maxLength, double maxWidth, double weight, double as0, double as1,
               double lapLength0, double lapLength1, bool onlyAsFullMesh, double diameter0, double diameter1,
               bool doubleBars, const double* distance, const int* edgeBar, double edgeBarDia,
               const double* shortBarDistance, const double* overhang, KindOfMesh kind);
  VLT_MeshInfo(const VLT_MeshInfo&) = default;
  VLT_MeshInfo& operator=(const VLT_MeshInfo&) = default;
  virtual ~VLT_MeshInfo() = default;

  bool operator==(const VLT_MeshInfo& other) const;

  // The 23 items, ending with the marker 6434566. The version the readers
  // are given (of the record around them) does not change the form.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long version);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long version);
  static void describe(vlt::kit::Fields<VLT_MeshInfo>& fields);

  CString m_Type;
  double m_MaxLength = 0.0;
  double m_MaxWidth = 0.0;
  double m_Weight = 0.0;
  double m_As[2] = {0.0, 0.0};
  double m_LapLength[2] = {0.0, 0.0};
  bool m_OnlyAsFullMesh = false;
  double m_Diameter[2] = {0.0, 0.0};
  bool m_DoubleBars = false;
  double m_Distance[2] = {0.0, 0.0};
  int m_EdgeBar[2] = {0, 0};
  double m_EdgeBarDia = 0.0;
  double m_ShortBarDistance[2] = {0.0, 0.0};
  double m_Overhang[2] = {0.0, 0.0};
  KindOfMesh m_KindOfMesh = kStandardMesh;
};
