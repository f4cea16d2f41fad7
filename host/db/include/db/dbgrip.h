#pragma once
// Grip data: one grip of an entity with the entity's own word (app data)
// that tells the entity which grip moved, and dimension data shown while a
// grip is dragged.
#include "core/acarray.h"
#include "core/adesk.h"
#include "core/wintypes.h"
#include "db/dbid.h"
#include "db/dbidar.h"
#include "ge/point3d.h"

class AcDbEntity;
class AcGiViewportDraw;
class AcGiWorldDraw;
class AcDbGripData;

namespace AcDbGripOperations {
enum ReturnValue { eOk = 0, eFailure, eNoRedrawGrip, eGripHotToWarm, eGetNewGripPoints };
enum DrawType { kWarmGrip = 0, kHoverGrip, kHotGrip, kDragImageGrip };
enum GripStatus { kGripStart = 0, kGripEnd, kGripAbort, kStretch, kMove, kRotate, kScale, kMirror, kDimFocusChanged, kPopUpMenu };
enum GetGripPointsFlags { kGripPointsOnly = 1, kCyclableGripsOnly = 2, kDynamicDimMode = 4, kNoMultiModesGrip = 8 };
enum MoveGripPointsFlags { kOsnapped = 1, kPolar = 2, kOtrack = 4, kZdir = 8, kKeyboard = 16, kDragging = 32 };
}  // namespace AcDbGripOperations

using AcDbGripDataPtrArray = AcArray<AcDbGripData*>;
using AcDbGripDataArray = AcArray<AcDbGripData>;

// The callbacks the host calls on a grip. Hot grip and hover: the grip was
// clicked or the cursor rests on it (contextFlags as the host passes them);
// the answer tells the host what to do next. World and viewport drawing: the
// grip draws itself (a world draw answering true needs no viewport draw).
// Status: the grip operation began, ended, ... Tool tip: the text shown
// beside the grip (owned by the grip's owner). Right click: the handler
// builds a menu for the grips, hands it and the callback of its commands to
// the host and names the menu.
using GripOperationPtr = AcDbGripOperations::ReturnValue (*)(AcDbGripData* grip, const AcDbObjectId& entId,
                                                             int contextFlags);
using GripWorldDrawPtr = bool (*)(AcDbGripData* grip, AcGiWorldDraw* wd, const AcDbObjectId& entId,
                                  AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
using GripOpStatusPtr = void (*)(AcDbGripData* grip, const AcDbObjectId& entId, AcDbGripOperations::GripStatus stat);
using GripViewportDrawPtr = void (*)(AcDbGripData* grip, AcGiViewportDraw* vd, const AcDbObjectId& entId,
                                     AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, int gripSize);
using GripToolTipPtr = const ACHAR* (*)(AcDbGripData* grip);
using ContextMenuItemIndexPtr = void (*)(unsigned itemIndex);
using GripRtClkHandler = AcDbGripOperations::ReturnValue (*)(AcDbGripDataArray& hotGrips,
                                                             const AcDbObjectIdArray& ents, const ACHAR*& menuName,
                                                             HMENU& menu, ContextMenuItemIndexPtr& cb);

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
  GripOperationPtr hotGripFunc() const { return mHotGrip; }
  void setHotGripFunc(GripOperationPtr f) { mHotGrip = f; }
  GripOperationPtr hoverFunc() const { return mHover; }
  void setHoverFunc(GripOperationPtr f) { mHover = f; }
  GripRtClkHandler rtClk() const { return mRtClk; }
  void setRtClk(GripRtClkHandler f) { mRtClk = f; }
  GripWorldDrawPtr worldDraw() const { return mWorldDraw; }
  void setWorldDraw(GripWorldDrawPtr f) { mWorldDraw = f; }
  GripOpStatusPtr gripOpStatFunc() const { return mOpStat; }
  void setGripOpStatFunc(GripOpStatusPtr f) { mOpStat = f; }
  GripViewportDrawPtr viewportDraw() const { return mViewportDraw; }
  void setViewportDraw(GripViewportDrawPtr f) { mViewportDraw = f; }
  GripToolTipPtr toolTipFunc() const { return mToolTip; }
  void setToolTipFunc(GripToolTipPtr f) { mToolTip = f; }

  // The grip's flag word. Bits the host names: kSkipWhenShared (a grip
  // several entities share is shown once, not moved for this one) and
  // kDisableRubberBandLine; owners may keep further bits in it.
  enum Flags : Adesk::UInt32 { kSkipWhenShared = 0x1, kDisableRubberBandLine = 0x2 };
  Adesk::UInt32 gripFlags() const { return mFlags; }
  void setGripFlags(Adesk::UInt32 flags) { mFlags = flags; }
  bool skipWhenShared() const { return (mFlags & kSkipWhenShared) != 0; }
  void setSkipWhenShared(bool skip) { setFlag(kSkipWhenShared, skip); }
  bool isRubberBandLineDisabled() const { return (mFlags & kDisableRubberBandLine) != 0; }
  void disableRubberBandLine(bool disable) { setFlag(kDisableRubberBandLine, disable); }

 private:
  void setFlag(Adesk::UInt32 bit, bool on) { mFlags = on ? (mFlags | bit) : (mFlags & ~bit); }

  AcGePoint3d mPoint;
  void* mAppData = nullptr;
  AcGePoint3d mAlternate;
  bool mHasAlternate = false;
  GripOperationPtr mHotGrip = nullptr;
  GripOperationPtr mHover = nullptr;
  GripRtClkHandler mRtClk = nullptr;
  GripWorldDrawPtr mWorldDraw = nullptr;
  GripOpStatusPtr mOpStat = nullptr;
  GripViewportDrawPtr mViewportDraw = nullptr;
  GripToolTipPtr mToolTip = nullptr;
  Adesk::UInt32 mFlags = 0;
};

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
