#pragma once
// The end-marker sub-record of a bar-mark or single-bar view: per end
// (start, end) whether a marker is drawn there, and six vectors of the
// marker's geometry. Filed inside the view block with the view's version
// word.
#include "core/acad_status.h"
#include "ge/vector3d.h"

class AcDbDwgFiler;
class AcDbDxfFiler;

class VLT_CEndMarker {
 public:
  static constexpr int kVectors = 6;

  VLT_CEndMarker() = default;
  VLT_CEndMarker(const VLT_CEndMarker&) = default;
  VLT_CEndMarker& operator=(const VLT_CEndMarker&) = default;

  // End 0 start, 1 end; non-zero: a marker is drawn there.
  int getEntry(int end) const { return end == 0 ? m_Start : m_End; }
  void setEntry(int end, int value) { (end == 0 ? m_Start : m_End) = value; }
  const AcGeVector3d& getVector(int i) const { return m_Vectors[i]; }
  void setVector(int i, const AcGeVector3d& vector) { m_Vectors[i] = vector; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long ownerVersion);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long ownerVersion);
  // Reports the failed invariants.
  void check() const;

  bool operator==(const VLT_CEndMarker& other) const;

 private:
  int m_Start = 0;
  int m_End = 0;
  AcGeVector3d m_Vectors[kVectors];
};
