#pragma once
// Layout viewports ("VIEWPORT"): a window in paper space (centre, width,
// height) showing model space seen along the view direction onto the view
// target, the view centre (in display coordinates) in the middle, the view
// height filling the window's height, turned by the twist angle. The first
// viewport of a layout (number 1) is the layout's own view.
#include "db/dbannoscale.h"
#include "db/dbentity.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <string>

class AcDbViewport : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbViewport);
  AcDbViewport();
  ~AcDbViewport() override;

  // The window in paper space.
  AcGePoint3d centerPoint() const;
  Acad::ErrorStatus setCenterPoint(const AcGePoint3d& point);
  double width() const;
  Acad::ErrorStatus setWidth(double width);  // > 0
  double height() const;
  Acad::ErrorStatus setHeight(double height);  // > 0

  // The view of model space.
  AcGePoint2d viewCenter() const;
  Acad::ErrorStatus setViewCenter(const AcGePoint2d& point);
  double viewHeight() const;
  Acad::ErrorStatus setViewHeight(double height);  // > 0
  AcGePoint3d viewTarget() const;
  Acad::ErrorStatus setViewTarget(const AcGePoint3d& point);
  // From the target towards the viewer.
  AcGeVector3d viewDirection() const;
  Acad::ErrorStatus setViewDirection(const AcGeVector3d& direction);
  double twistAngle() const;  // radians, counter-clockwise
  Acad::ErrorStatus setTwistAngle(double angle);
  double lensLength() const;
  Acad::ErrorStatus setLensLength(double length);  // > 0
  bool isPerspectiveOn() const;
  Acad::ErrorStatus setPerspectiveOn();
  Acad::ErrorStatus setPerspectiveOff();
  bool isFrontClipOn() const;
  Acad::ErrorStatus setFrontClipOn();
  Acad::ErrorStatus setFrontClipOff();
  double frontClipDistance() const;
  Acad::ErrorStatus setFrontClipDistance(double distance);
  bool isBackClipOn() const;
  Acad::ErrorStatus setBackClipOn();
  Acad::ErrorStatus setBackClipOff();
  double backClipDistance() const;
  Acad::ErrorStatus setBackClipDistance(double distance);

  // Paper units per model unit: height / view height. Setting it changes
  // the view height.
  double customScale() const;
  Acad::ErrorStatus setCustomScale(double scale);  // > 0
  // The annotation scale (a new copy the caller deletes; null when none).
  AcDbAnnotationScale* annotationScale() const;
  Acad::ErrorStatus setAnnotationScale(const AcDbAnnotationScale* scale);

  bool isOn() const;
  Acad::ErrorStatus setOn();
  Acad::ErrorStatus setOff();
  bool isLocked() const;
  Acad::ErrorStatus setLocked();
  Acad::ErrorStatus setUnlocked();
  // The number a drawing file gives it, else the place among the viewports
  // of its layout (1: the layout's own view); -1 when off or not in a layout.
  int number() const;

  // A clip boundary other than the window: an entity of the same layout.
  bool isNonRectClipOn() const;
  Acad::ErrorStatus setNonRectClipOn();
  Acad::ErrorStatus setNonRectClipOff();
  AcDbObjectId nonRectClipEntityId() const;
  Acad::ErrorStatus setNonRectClipEntityId(AcDbObjectId clipEntityId);

  // Layers frozen in this viewport only.
  Acad::ErrorStatus getFrozenLayerList(AcDbObjectIdArray& ids) const;
  Acad::ErrorStatus freezeLayersInViewport(const AcDbObjectIdArray& layerIds);
  Acad::ErrorStatus thawLayersInViewport(const AcDbObjectIdArray& layerIds);
  Acad::ErrorStatus thawAllLayersInViewport();
  bool isLayerFrozenInViewport(const AcDbObjectId& layerId) const;

  // The viewport's own user coordinate system.
  Acad::ErrorStatus getUcs(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis) const;
  Acad::ErrorStatus setUcs(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis);
  double elevation() const;
  Acad::ErrorStatus setElevation(double elevation);

  // What a renderer needs. Model coordinates to paper coordinates (x and y
  // in the paper plane through the centre point; z the depth along the view
  // direction, scaled alike), a parallel view; and back.
  AcGeMatrix3d modelToPaperTransform() const;
  AcGeMatrix3d paperToModelTransform() const;
  // The model coordinates to display coordinates of the view (x right, y
  // up, z towards the viewer, origin at the view target, twist applied).
  AcGeMatrix3d worldToDisplayTransform() const;
  // The outline the view is clipped to, in paper space: the window's
  // corners, or the clip entity's outline when non-rectangular clipping is on.
  Acad::ErrorStatus getClipBoundary(AcGePoint3dArray& paperPoints) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;

  // The window's frame (not drawn for a non-rectangular clip, whose entity
  // draws itself).
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;
  // The four corners; moving one keeps the opposite corner.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // Moves and scales (uniformly, without turning) in paper space.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

 private:
  void corners(AcGePoint3d out[4]) const;
  // Whether the points, directions and distances read from a file are numbers.
  bool finiteView() const;

  AcGePoint3d mCenter;
  double mWidth = 1.0;
  double mHeight = 1.0;
  AcGePoint2d mViewCenter;
  double mViewHeight = 1.0;
  AcGePoint3d mTarget;
  AcGeVector3d mDirection = AcGeVector3d(0.0, 0.0, 1.0);
  double mTwist = 0.0;
  double mLens = 50.0;
  double mFrontClip = 0.0;
  double mBackClip = 0.0;
  Adesk::UInt32 mFlags = 0;
  bool mOn = true;
  AcDbObjectId mClipEntity;
  AcDbObjectIdArray mFrozenLayers;
  AcGePoint3d mUcsOrigin;
  AcGeVector3d mUcsX = AcGeVector3d(1.0, 0.0, 0.0);
  AcGeVector3d mUcsY = AcGeVector3d(0.0, 1.0, 0.0);
  double mElevation = 0.0;
  bool mHasAnnoScale = false;
  std::wstring mAnnoName;
  double mAnnoPaper = 1.0;
  double mAnnoDrawing = 1.0;
  // The SCALE object a DXF file names for the annotation scale (it is read
  // after the viewport): its values are taken when asked for.
  AcDbObjectId mAnnoScaleRef;
  // The number a file gives the viewport (DXF 69; 0: none, the number is
  // its place among its layout's viewports), its place in the stack of
  // viewports that are on (68; 0: none), its circle zoom (72) and whether
  // it keeps its own UCS (71).
  Adesk::Int16 mIdRead = 0;
  Adesk::Int16 mStackRead = 0;
  Adesk::Int16 mCircleZoom = 1000;
  Adesk::Int16 mUcsPerViewport = 1;
  bool annotationScaleValues(std::wstring& name, double& paper, double& drawing) const;
};
