#pragma once
// A scoped object an entity builds at the start of its drawing: while the
// outermost scaler of a drawing lives, what the entity draws is scaled by
// the drawing units per metre about the world origin, so that geometry given
// in metres shows in the drawing's units. Nested scalers only count. The
// factor and its matrices stay published per drawing between scalers.
#include "ge/matrix3d.h"
#include "vltbase/docdata.h"

class AcGiCommonDraw;
class AcGiWorldDraw;
class AcGiViewportDraw;

class VLT_CDrawScaler {
 public:
  // draw: a world draw, a viewport draw or null (then it only counts).
  explicit VLT_CDrawScaler(AcGiCommonDraw* draw);
  ~VLT_CDrawScaler();
  VLT_CDrawScaler(const VLT_CDrawScaler&) = delete;
  VLT_CDrawScaler& operator=(const VLT_CDrawScaler&) = delete;

  // Of the working drawing.
  static double getScaleFactor();
  static const AcGeMatrix3d& getScaleMatrix();
  static const AcGeMatrix3d& getScaleMatrixInverse();
  // m itself in a metre drawing; else m expressed for geometry drawn scaled
  // (inverse scale matrix * m * scale matrix).
  AcGeMatrix3d getTransformByMatrix(const AcGeMatrix3d& m) const;

  static VLT_CDocData<int> ms_InstanceCounter;
  static VLT_CDocData<double> ms_ScaleFactor;
  static VLT_CDocData<AcGeMatrix3d> ms_ScaleMatrix;
  static VLT_CDocData<AcGeMatrix3d> ms_ScaleMatrixInverse;
  static VLT_CDocData<AcGiWorldDraw*> ms_pWorldDraw;
  static VLT_CDocData<AcGiViewportDraw*> ms_pViewportDraw;
};
