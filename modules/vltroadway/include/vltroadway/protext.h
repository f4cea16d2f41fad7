#pragma once
// The road-alignment editor application's extensions of five classes. Each
// class keeps one pointer (setProtExt / getProtExt); only the editor
// application sets it, and the module never creates or frees one. The
// entity comes first, then the host's arguments as the host passed them;
// the result goes back to the host.
#include "core/acad_status.h"
#include "core/acarray.h"
#include "db/dbidar.h"
#include "ge/arrays.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "rx/rxobject.h"

class VLT_CV164CrSect;
class VLT_CV164StCrSect;
class VLT_CVGrad;
class VLT_CVQnb;
class VLT_CVRegion;

class VLT_CV164CrSect_PE_Impl : public AcRxObject {
 public:
  virtual Acad::ErrorStatus explodeCrSect(const VLT_CV164CrSect* crSect, AcDbVoidPtrArray& entitySet) = 0;
  virtual Acad::ErrorStatus getCrSectGripPoints(const VLT_CV164CrSect* crSect, AcGePoint3dArray& gripPoints,
                                                AcDbIntArray& osnapModes, AcDbIntArray& geomIds) = 0;
  virtual Acad::ErrorStatus moveCrSectGripPointsAt(VLT_CV164CrSect* crSect, const AcDbIntArray& indices,
                                                   const AcGeVector3d& offset) = 0;
  virtual Acad::ErrorStatus transformCrSectBy(VLT_CV164CrSect* crSect, const AcGeMatrix3d& xform) = 0;
  virtual Acad::ErrorStatus eraseCrSect(VLT_CV164CrSect* crSect, Adesk::Boolean erasing) = 0;
  virtual void listCrSect(const VLT_CV164CrSect* crSect) = 0;
};

// The standard cross section only keeps its pointer: nothing calls it.
class VLT_CV164StCrSect_PE_Impl : public AcRxObject {
 protected:
  VLT_CV164StCrSect_PE_Impl() = default;
};

class VLT_CVGrad2ARX : public AcRxObject {
 public:
  virtual Acad::ErrorStatus getGradGripPoints(const VLT_CVGrad* grad, AcGePoint3dArray& gripPoints,
                                              AcDbIntArray& osnapModes, AcDbIntArray& geomIds) = 0;
  virtual Acad::ErrorStatus moveGradGripPointsAt(VLT_CVGrad* grad, const AcDbIntArray& indices,
                                                 const AcGeVector3d& offset) = 0;
  virtual void listGrad(const VLT_CVGrad* grad) = 0;
  // After a successful deep clone, once the clone carries its clone flag.
  virtual void onGradCloned() = 0;
  // After the host's erase succeeded; the result is not used.
  virtual Acad::ErrorStatus eraseGrad(VLT_CVGrad* grad, Adesk::Boolean erasing) = 0;
  // While the gradient draws: after the grade line, before the station band.
  virtual void onGradDrawn(const VLT_CVGrad* grad) = 0;
};

class VLT_CVQnb2ARX : public AcRxObject {
 public:
  // After the host's own listing.
  virtual void listQnb(const VLT_CVQnb* qnb) = 0;
  // After the host's erase succeeded; the result is not used.
  virtual Acad::ErrorStatus eraseQnb(VLT_CVQnb* qnb, Adesk::Boolean erasing) = 0;
};

class VLT_CVRegion_PE_Impl : public AcRxObject {
 public:
  virtual Acad::ErrorStatus transformRegionBy(VLT_CVRegion* region, const AcGeMatrix3d& xform) = 0;
  virtual Acad::ErrorStatus eraseRegion(VLT_CVRegion* region, Adesk::Boolean erasing) = 0;
  virtual void listRegion(const VLT_CVRegion* region) = 0;
};
