#pragma once
// The text-block placement of a bar-mark view in one viewport, and the
// order of points by their distance from a reference point.
#include "core/acad_status.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcDbDwgFiler;
class AcDbDxfFiler;

struct VLT_CBMViewData {
  // Offset of the text block from the view's insertion point.
  AcGeVector3d m_VecToBlock{0.0, 0.0, 0.0};
  // Turn of the text block, added to the view's own angle.
  double m_Angle4Block = 0.0;

  const AcGeVector3d& getVecToBlock() const { return m_VecToBlock; }
  AcGeVector3d& getVecToBlockNc() { return m_VecToBlock; }
  void setVecToBlock(const AcGeVector3d& vector) { m_VecToBlock = vector; }
  double getAngle4Block() const { return m_Angle4Block; }
  void setAngle4Block(double angle) { m_Angle4Block = angle; }

  // Vector, then angle; the readers take their view's version (unused).
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long ownerVersion);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long ownerVersion);
  void check() const;
};

// Points ordered by their distance from ms_RefPt; points equal within the
// global tolerance, or at exactly the same distance, are one. A user sets
// the reference point, fills, walks and drops its set before anything sets
// the point again.
struct VLT_CPtDistLess {
  bool operator()(const AcGePoint3d& a, const AcGePoint3d& b) const;
  static AcGePoint3d ms_RefPt;
};
