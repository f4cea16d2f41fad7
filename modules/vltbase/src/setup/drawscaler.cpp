// Scaling of what entities draw by the drawing units per metre.
#include "vltbase/drawscaler.h"

#include "gi/gidraw.h"
#include "vltbase/objsetup.h"
#include "vltbase/setupaccess.h"

// Static, so all scalers work on the same counter, matrices and draw pointers.
VLT_CDocData<int> VLT_CDrawScaler::ms_InstanceCounter(0);
VLT_CDocData<double> VLT_CDrawScaler::ms_ScaleFactor(1.0);
VLT_CDocData<AcGeMatrix3d> VLT_CDrawScaler::ms_ScaleMatrix{AcGeMatrix3d()};
VLT_CDocData<AcGeMatrix3d> VLT_CDrawScaler::ms_ScaleMatrixInverse{AcGeMatrix3d()};
VLT_CDocData<AcGiWorldDraw*> VLT_CDrawScaler::ms_pWorldDraw(nullptr);
VLT_CDocData<AcGiViewportDraw*> VLT_CDrawScaler::ms_pViewportDraw(nullptr);

namespace {
constexpr double kTolerance = 2.220446049250313e-10;
}

// Only the outermost scaler pushes the scale; nested ones just count. At a factor of 1000, a
// second push would scale by 1000000.
VLT_CDrawScaler::VLT_CDrawScaler(AcGiCommonDraw* draw) {
  int& counter = ms_InstanceCounter.get();
  ++counter;
  const double factor = vlt_getScaleFacFromSetup(nullptr);
  AcGiWorldDraw* world = draw != nullptr && draw->isKindOf(AcGiWorldDraw::desc()) ? static_cast<AcGiWorldDraw*>(draw) : nullptr;
  AcGiViewportDraw* viewport =
      draw != nullptr && draw->isKindOf(AcGiViewportDraw::desc()) ? static_cast<AcGiViewportDraw*>(draw) : nullptr;

  double& stored = ms_ScaleFactor.get();
  // The matrix and its inverse are rebuilt together with the stored factor, so the three agree.
  if (!vlt_setupEqual(stored, factor, kTolerance)) {
    stored = factor;
    AcGeMatrix3d scale;
    scale.setToScaling(factor, AcGePoint3d::kOrigin);
    ms_ScaleMatrix.get() = scale;
    ms_ScaleMatrixInverse.get() = scale.inverse();
  }
  if (counter != 1) return;
  // The pointer records which draw took the push. With a draw of neither kind both stay null, and
  // nothing is popped later.
  if (viewport != nullptr && ms_pViewportDraw.get() == nullptr) {
    viewport->geometry().pushModelTransform(ms_ScaleMatrix.get());
    ms_pViewportDraw.get() = viewport;
    return;
  }
  if (world != nullptr && ms_pWorldDraw.get() == nullptr) {
    world->geometry().pushModelTransform(ms_ScaleMatrix.get());
    ms_pWorldDraw.get() = world;
  }
}

// The last scaler to go pops the transform. The remembered draw is used here, so it must still be
// alive.
VLT_CDrawScaler::~VLT_CDrawScaler() {
  int& counter = ms_InstanceCounter.get();
  --counter;
  if (counter != 0) return;
  AcGiViewportDraw*& viewport = ms_pViewportDraw.get();
  if (viewport != nullptr && viewport->isKindOf(AcGiViewportDraw::desc())) {
    viewport->geometry().popModelTransform();
    viewport = nullptr;
    return;
  }
  AcGiWorldDraw*& world = ms_pWorldDraw.get();
  if (world != nullptr && world->isKindOf(AcGiWorldDraw::desc())) {
    world->geometry().popModelTransform();
    world = nullptr;
  }
}

double VLT_CDrawScaler::getScaleFactor() { return ms_ScaleFactor.get(); }
const AcGeMatrix3d& VLT_CDrawScaler::getScaleMatrix() { return ms_ScaleMatrix.get(); }
const AcGeMatrix3d& VLT_CDrawScaler::getScaleMatrixInverse() { return ms_ScaleMatrixInverse.get(); }

AcGeMatrix3d VLT_CDrawScaler::getTransformByMatrix(const AcGeMatrix3d& m) const {
  if (vlt_setupEqual(ms_ScaleFactor.get(), 1.0, kTolerance)) return m;
  // Expresses `m` in unscaled coordinates. At a factor of 1000, a move by 5000 becomes a move by
  // 5, while a rotation about the origin stays the same.
  return ms_ScaleMatrixInverse.get() * m * ms_ScaleMatrix.get();
}
