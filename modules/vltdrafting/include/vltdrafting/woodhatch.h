#pragma once
// The wood hatch: a host hatch that shows a wood grain instead of its
// pattern, concentric arcs 0.14 pattern-scale units apart, centred beyond
// the upper right corner of the first loop's box and cut to the loops. The
// record, loops and associativity are the host hatch's.
#include "core/acarray.h"
#include "db/dbhatch.h"
#include "ge/arc2d.h"
#include "ge/arrays.h"

class AcGiWorldDraw;

class VLT_CWoodHatch : public AcDbHatch {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CWoodHatch);

  // At most this many rings are made in one call (more are reported once).
  static constexpr int kMaxRings = 10000;

  VLT_CWoodHatch();
  ~VLT_CWoodHatch() override;

  // A factor kept for the editor application (not filed).
  Acad::ErrorStatus m_Faktor(double& factor) const;
  Acad::ErrorStatus setm_Faktor(double factor);

  // The grain: drawn through `worldDraw`, or without one appended to
  // `entitySet` as new arcs (the caller's). eOk.
  Acad::ErrorStatus ExplodeOrWorldDraw(AcArray<void*>& entitySet, AcGiWorldDraw* worldDraw) const;
  // Appends the points where `circle` crosses the loop; the status of
  // reading the loop.
  Acad::ErrorStatus getIntPkt(int loopIndex, AcGeCircArc2d circle, AcArray<AcGePoint2d>& points) const;
  // How many times a ring was crossed with a straight edge so far (the
  // grain leaves out the edges a ring cannot reach), for tests that count
  // the work.
  static unsigned long lineCrossingsTried();

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  Acad::ErrorStatus setOwnerId(AcDbObjectId owner) override;
  void modifiedGraphics(const AcDbEntity* entity) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

 private:
  double m_dFaktor = 0.0;
};
