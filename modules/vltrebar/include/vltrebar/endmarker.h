#pragma once
// The end-marker sub-record of a bar-mark or single-bar view: per end
// (0 start, 1 end) whether a marker is drawn there and two vectors (the
// marker vector in natural size before it turns with the bar, and a second
// vector kept with it), and the label shift the last display draw of the
// end computed (used while plotting or saving; not filed). Filed inside the
// view block with the view's version word.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "ge/vector3d.h"

class AcDbDwgFiler;
class AcDbDxfFiler;

class VLT_CEndMarker {
 public:
  VLT_CEndMarker() = default;
  VLT_CEndMarker(const VLT_CEndMarker&) = default;
  VLT_CEndMarker& operator=(const VLT_CEndMarker&) = default;

  // Non-zero: the end has a marker (TRUE or FALSE are valid).
  int getEntry(int end) const { return m_bEndMarkerExist[index(end)]; }
  void setEntry(int end, int value) { m_bEndMarkerExist[index(end)] = value; }
  // Vector k (0 the marker, 1 the second) of an end as stored.
  const AcGeVector3d& getVector(int end, int k) const { return m_VecEndMarker[index(end)][index(k)]; }
  void setVector(int end, int k, const AcGeVector3d& vector) { m_VecEndMarker[index(end)][index(k)] = vector; }
  const AcGeVector3d& getLabelShift(int end) const { return m_VecLabelShift[index(end)]; }
  void setLabelShift(int end, const AcGeVector3d& shift) { m_VecLabelShift[index(end)] = shift; }

  // Per end its flag, and its two vectors when the flag is set. The
  // readers take the owner's version (unused); the DXF reader takes the
  // groups by their place.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long ownerVersion);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long ownerVersion);
  // Reports the failed invariants.
  void check() const;

  // The filed members: the flags, and the vectors of the ends with a
  // marker (the label shift is not compared).
  bool operator==(const VLT_CEndMarker& other) const;

 private:
  static int index(int i) { return i == 0 ? 0 : 1; }

  Adesk::Int32 m_bEndMarkerExist[2] = {0, 0};
  AcGeVector3d m_VecEndMarker[2][2];
  AcGeVector3d m_VecLabelShift[2];
};
