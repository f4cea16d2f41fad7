#pragma once
// The viewport a viewport draw draws into: its transforms, camera, device
// corners, clipping and linetype settings.
#include "db/dbid.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "rx/rxclass.h"

class AcGiViewport : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcGiViewport);

  virtual void getModelToEyeTransform(AcGeMatrix3d& matrix) const = 0;
  virtual void getEyeToModelTransform(AcGeMatrix3d& matrix) const = 0;
  virtual void getWorldToEyeTransform(AcGeMatrix3d& matrix) const = 0;
  virtual void getEyeToWorldTransform(AcGeMatrix3d& matrix) const = 0;

  virtual Adesk::Boolean isPerspective() const = 0;
  virtual Adesk::Boolean doPerspective(AcGePoint3d& point) const = 0;
  virtual Adesk::Boolean doInversePerspective(AcGePoint3d& point) const = 0;

  // The pixels one drawing unit covers at a point, in x and y.
  virtual void getNumPixelsInUnitSquare(const AcGePoint3d& givenWorldPoint, AcGePoint2d& pixelArea,
                                        bool includePerspective = true) const = 0;

  virtual void getCameraLocation(AcGePoint3d& location) const = 0;
  virtual void getCameraTarget(AcGePoint3d& target) const = 0;
  virtual void getCameraUpVector(AcGeVector3d& upVector) const = 0;

  // The viewport's id as a number (the old id of its object), 0 for none.
  virtual Adesk::ULongPtr viewportId() const = 0;
  virtual Adesk::Int16 acadWindowId() const = 0;
  virtual void getViewportDcCorners(AcGePoint2d& lowerLeft, AcGePoint2d& upperRight) const = 0;
  virtual Adesk::Boolean getFrontAndBackClipValues(Adesk::Boolean& clipFront,
                                                   Adesk::Boolean& clipBack, double& front,
                                                   double& back) const = 0;
  virtual double linetypeScaleMultiplier() const = 0;
  virtual double linetypeGenerationCriteria() const = 0;
  virtual Adesk::Boolean layerVisible(const AcDbObjectId& layerId) const = 0;

  // The direction from the target to the camera (the default computes it
  // from the camera location and target).
  virtual AcGeVector3d viewDir() const;
};
