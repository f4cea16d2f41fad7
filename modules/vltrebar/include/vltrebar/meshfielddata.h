#pragma once
// What a mesh field keeps per viewport (the remembered values of its two
// distance labels) and one arrow of its mesh-position symbol.
#include "core/acad_status.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
namespace vlt::kit {
template <class T>
class Fields;
}

struct VLT_CMeshFieldData {
  static constexpr double kUnset = -3.4028234663852886e+38;

  // The remembered distance of the label on either side; kUnset: none yet.
  double m_DistLabelMem[2] = {kUnset, kUnset};

  // The two values; the readers take the owner's version (unused). A DXF
  // item that does not read as a real keeps the value and fails the record.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long version);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long version);
  // Both values finite (the unset value is).
  void check() const;
};

// An arrow of the mesh-position symbol: its length over the field's scale
// correction, and its direction about the normal from the field's local X
// edge, in [0, 2 pi).
struct VLT_CMPOSArrow {
  double m_Length = 0.0;
  double m_Angle = 0.0;

  static void describe(vlt::kit::Fields<VLT_CMPOSArrow>& fields);
};
