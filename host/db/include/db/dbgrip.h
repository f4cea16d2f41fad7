#pragma once
// Grip data: one grip of an entity with the entity's own word (app data)
// that tells the entity which grip moved, and dimension data shown while a
// grip is dragged.
#include "core/acarray.h"
#include "core/adesk.h"
#include "db/dbid.h"
#include "ge/point3d.h"

class AcDbEntity;
class AcGiViewportDraw;
class AcDbGripData;

namespace AcDbGripOperations {
enum ReturnValue { eOk = 0, eFailure, eNoRedrawGrip, eGripHotToWarm, eGetNewGripPoints };
enum DrawType { kWarmGrip = 0, kHoverGrip, kHotGrip, kDragImageGrip };
enum GripStatus { kGripStart = 0, kGripEnd, kGripAbort, kStretch, kMove, kRotate, kScale, kMirror, kDimFocusChanged, kPopUpMenu };
enum GetGripPointsFlags { kGripPointsOnly = 1, kCyclableGripsOnly = 2, kDynamicDimMode = 4, kNoMultiModesGrip = 8 };
enum MoveGripPointsFlags { kOsnapped = 1, kPolar = 2, kOtrack = 4, kZdir = 8, kKeyboard = 16, kDragging = 32 };
}  // namespace AcDbGripOperations

using GripOpStatusPtr = void (*)(AcDbGripData* grip, const AcDbObjectId& entId, AcDbGripOperations::GripStatus stat);
using GripViewportDrawPtr = void (*)(AcDbGripData* grip, AcGiViewportDraw* vd, const AcDbObjectId& entId,
                                     AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, int gripSize);

class AcDbGripData {
 public:
  AcDbGripData() = default;
  AcDbGripData(const AcGePoint3d& point, void* appData) : mPoint(point), mAppData(appData) {}
  virtual ~AcDbGripData() = default;

  AcGePoint3d gripPoint() const { return mPoint; }
  void setGripPoint(const AcGePoint3d& point) { mPoint = point; }
  void* appData() const { return mAppData; }
  void setAppData(void* appData) { mAppData = appData; }
  const AcGePoint3d* alternateBasePoint() const { return mHasAlternate ? &mAlternate : nullptr; }
  void setAlternateBasePoint(const AcGePoint3d* point) {
    mHasAlternate = point != nullptr;
    if (point != nullptr) mAlternate = *point;
  }
  GripOpStatusPtr gripOpStatFunc() const { return mOpStat; }
  void setGripOpStatFunc(GripOpStatusPtr f) { mOpStat = f; }
  GripViewportDrawPtr viewportDraw() const { return mViewportDraw; }
  void setViewportDraw(GripViewportDrawPtr f) { mViewportDraw = f; }
  bool skipWhenShared() const { return mSkipWhenShared; }
  void setSkipWhenShared(bool skip) { mSkipWhenShared = skip; }
  bool isRubberBandLineDisabled() const { return mNoRubberBand; }
  void disableRubberBandLine(bool disable) { mNoRubberBand = disable; }

 private:
  AcGePoint3d mPoint;
  void* mAppData = nullptr;
  AcGePoint3d mAlternate;
  bool mHasAlternate = false;
  GripOpStatusPtr mOpStat = nullptr;
  GripViewportDrawPtr mViewportDraw = nullptr;
  bool mSkipWhenShared = false;
  bool mNoRubberBand = false;
};

using AcDbGripDataPtrArray = AcArray<AcDbGripData*>;
using AcDbGripDataArray = AcArray<AcDbGripData>;

// A dimension an entity shows while one of its grips is dragged.
class AcDbDimData {
 public:
  AcDbDimData() = default;
  AcDbDimData(AcDbEntity* dimension, void* appData = nullptr) : mDim(dimension), mAppData(appData) {}
  AcDbEntity* dimension() const { return mDim; }
  void setDimension(AcDbEntity* dimension) { mDim = dimension; }
  AcDbObjectId ownerId() const { return mOwner; }
  void setOwnerId(const AcDbObjectId& id) { mOwner = id; }
  void* appData() const { return mAppData; }
  void setAppData(void* appData) { mAppData = appData; }
  bool isEditable() const { return mEditable; }
  void setEditable(bool editable) { mEditable = editable; }

 private:
  AcDbEntity* mDim = nullptr;
  AcDbObjectId mOwner;
  void* mAppData = nullptr;
  bool mEditable = true;
};

using AcDbDimDataPtrArray = AcArray<AcDbDimData*>;
