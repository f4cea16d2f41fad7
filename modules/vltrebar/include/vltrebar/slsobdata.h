#pragma once
// The per-viewport record of set-list and set-of-bars views: the angle of
// the text block relative to the view.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"

struct VLT_CSLSoBData {
  double m_Angle4Block = 0.0;

  double getAngle4Block() const { return m_Angle4Block; }
  void setAngle4Block(double angle) { m_Angle4Block = angle; }
  // Reports an angle outside [0, 2 pi].
  void check() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // The angle is reduced into [0, 2 pi).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long version);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  // The angle as stored.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long version);
};
