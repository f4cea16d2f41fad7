#pragma once
// The view protocol extension: the editor application implements it and
// registers one instance for the process (VLT_CViewObject::setProtExt).
// Views hand their editing to it and ask it for the editor's answers
// (styles, steel grade, mandrel diameters, lap lengths); it hears of changes
// to the working drawing's parameters and decides when reinforcement
// objects draw and save proxy graphics. A registered extension means the
// editor is loaded: only then do the module's entities clone.
//
// Every operation has a body giving what the views do without an editor
// (erase 105, explode 159, the polyline's plane, else 0 or nothing), so an
// implementation overrides what it serves.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "db/dbid.h"
#include "db/dbidar.h"
#include "db/dbentity.h"
#include "mfc/cstring.h"

class AcDbAuditInfo;
class AcDbDwgFiler;
class AcDbObject;
class AcGeMatrix3d;
class AcGePlane;
class AcGePoint3d;
class AcGiCommonDraw;
class VLT_CLayingBase;
class VLT_CRcBMView;
class VLT_CRcSBView;
class VLT_CRcSLView;
class VLT_CRcSoBView;
class VLT_CViewObject;

class VLT_CViewObject2ARX {
 public:
  virtual ~VLT_CViewObject2ARX() = default;

  virtual Acad::ErrorStatus decomposeViewForSave(VLT_CViewObject*, AcDb::AcDbDwgVersion, AcDbObject*& replaceObj,
                                                 AcDbObjectId& replaceId, Adesk::Boolean& exchangeXData) {
    replaceObj = nullptr;
    replaceId = AcDbObjectId::kNull;
    exchangeXData = Adesk::kFalse;
    return Acad::eOk;
  }

  // Editing dialogs.
  virtual void infoEditBMView(VLT_CRcBMView*) {}
  virtual void infoEditSBView(VLT_CRcSBView*) {}
  virtual void infoEditSoBView(VLT_CRcSoBView*) {}
  virtual void infoEditSLView(VLT_CRcSLView*) {}
  // Non-zero: allowed.
  virtual int explodeEnabledBMView(const VLT_CRcBMView*) { return 0; }
  virtual int explodeEnabledLaying(const VLT_CLayingBase*) { return 0; }
  virtual int explodeEnabledSLView(const VLT_CRcSLView*) { return 0; }
  virtual int infoEditMultiEnabledBMView(const VLT_CRcBMView*, const AcDbObjectIdArray&) { return 0; }
  virtual int infoEditMultiEnabledLaying(const VLT_CLayingBase*, const AcDbObjectIdArray&) { return 0; }

  // Platform operations of the views.
  virtual Acad::ErrorStatus auditBMView(VLT_CRcBMView*, AcDbAuditInfo*) { return Acad::eOk; }
  virtual Acad::ErrorStatus auditSBView(VLT_CRcSBView*, AcDbAuditInfo*) { return Acad::eOk; }
  virtual Acad::ErrorStatus auditSoBView(VLT_CRcSoBView*, AcDbAuditInfo*) { return Acad::eOk; }
  virtual Acad::ErrorStatus auditSLView(VLT_CRcSLView*, AcDbAuditInfo*) { return Acad::eOk; }
  virtual Acad::ErrorStatus explodeBMView(const VLT_CRcBMView*, AcDbVoidPtrArray&) {
    return Acad::eCannotExplodeEntity;
  }
  virtual Acad::ErrorStatus explodeLaying(const VLT_CLayingBase*, AcDbVoidPtrArray&) {
    return Acad::eCannotExplodeEntity;
  }
  virtual Acad::ErrorStatus explodeSLView(const VLT_CRcSLView*, AcDbVoidPtrArray&) {
    return Acad::eCannotExplodeEntity;
  }
  virtual Acad::ErrorStatus getGripPointsBMView(const VLT_CRcBMView*, AcDbGripDataPtrArray&, double, int,
                                                const AcGeVector3d&, int) {
    return Acad::eOk;
  }
  virtual Acad::ErrorStatus getGripPointsSoBView(const VLT_CRcSoBView*, AcDbGripDataPtrArray&, double, int,
                                                 const AcGeVector3d&, int) {
    return Acad::eOk;
  }
  virtual Acad::ErrorStatus getGripPointsSLView(const VLT_CRcSLView*, AcDbGripDataPtrArray&, double, int,
                                                const AcGeVector3d&, int) {
    return Acad::eOk;
  }
  virtual Acad::ErrorStatus getStretchPointsBMView(const VLT_CRcBMView*, AcGePoint3dArray&) { return Acad::eOk; }
  virtual Acad::ErrorStatus getStretchPointsSoBView(const VLT_CRcSoBView*, AcGePoint3dArray&) { return Acad::eOk; }
  virtual Acad::ErrorStatus getStretchPointsSLView(const VLT_CRcSLView*, AcGePoint3dArray&) { return Acad::eOk; }
  // Mode 0 grips, 1 stretch points.
  virtual Acad::ErrorStatus getGripStretchPointsSBView(const VLT_CRcSBView*, AcDbGripDataPtrArray&, double, int,
                                                       const AcGeVector3d&, int, int) {
    return Acad::eOk;
  }
  // A bar-mark view's grips by index (their application data).
  virtual Acad::ErrorStatus moveGripPointsAtBMView(VLT_CRcBMView*, const AcDbIntArray&, const AcGeVector3d&, int) {
    return Acad::eOk;
  }
  virtual Acad::ErrorStatus moveGripPointsAtSoBView(VLT_CRcSoBView*, const AcDbVoidPtrArray&, const AcGeVector3d&,
                                                    int) {
    return Acad::eOk;
  }
  // The set list hands the grips' indices.
  virtual Acad::ErrorStatus moveGripPointsAtSLView(VLT_CRcSLView*, const AcDbIntArray&, const AcGeVector3d&, int) {
    return Acad::eOk;
  }
  virtual Acad::ErrorStatus moveStretchPointsAtBMView(VLT_CRcBMView*, const AcDbIntArray&, const AcGeVector3d&) {
    return Acad::eOk;
  }
  virtual Acad::ErrorStatus moveStretchPointsAtSoBView(VLT_CRcSoBView*, const AcDbIntArray&, const AcGeVector3d&) {
    return Acad::eOk;
  }
  virtual Acad::ErrorStatus moveStretchPointsAtSLView(VLT_CRcSLView*, const AcDbIntArray&, const AcGeVector3d&) {
    return Acad::eOk;
  }
  // Mode 0 grips, 1 stretch points.
  virtual Acad::ErrorStatus moveGripStretchPointsAtSBView(VLT_CRcSBView*, const AcDbIntArray&, const AcGeVector3d&,
                                                          int) {
    return Acad::eOk;
  }
  virtual Acad::ErrorStatus eraseLaying(VLT_CLayingBase*, Adesk::Boolean) { return Acad::eCannotBeErasedByCaller; }
  virtual Acad::ErrorStatus eraseBMView(VLT_CRcBMView*, Adesk::Boolean) { return Acad::eCannotBeErasedByCaller; }
  virtual Acad::ErrorStatus eraseSBView(VLT_CRcSBView*, Adesk::Boolean) { return Acad::eCannotBeErasedByCaller; }
  virtual Acad::ErrorStatus eraseSLView(VLT_CRcSLView*, Adesk::Boolean) { return Acad::eCannotBeErasedByCaller; }
  virtual Acad::ErrorStatus transformByBMView(VLT_CRcBMView*, const AcGeMatrix3d&) { return Acad::eOk; }
  virtual Acad::ErrorStatus transformBySBView(VLT_CRcSBView*, const AcGeMatrix3d&) { return Acad::eOk; }
  virtual Acad::ErrorStatus transformBySoBView(VLT_CRcSoBView*, const AcGeMatrix3d&) { return Acad::eOk; }
  virtual Acad::ErrorStatus transformBySLView(VLT_CRcSLView*, const AcGeMatrix3d&) { return Acad::eOk; }
  virtual Acad::ErrorStatus getOffsetCurvesView(const VLT_CViewObject*, double, AcDbVoidPtrArray&) {
    return Acad::eOk;
  }
  virtual Acad::ErrorStatus getOffsetCurvesBMView(const VLT_CRcBMView*, double, AcDbVoidPtrArray&) {
    return Acad::eOk;
  }
  virtual Acad::ErrorStatus getOffsetCurvesSBView(const VLT_CRcSBView*, double, AcDbVoidPtrArray&) {
    return Acad::eOk;
  }
  // Without an editor the set of bars answers its polyline's plane.
  virtual Acad::ErrorStatus getPlaneSoBView(const VLT_CRcSoBView* view, AcGePlane& plane, AcDb::Planarity& planarity);

  // Drawing.
  // True: reinforcement objects draw nothing now.
  virtual bool isDrawSuppressed() { return false; }
  // 1 and 5: no proxy graphics are written.
  virtual int getProxySaveMode() { return 0; }
  // 1 in "WBLOCK": no text block of cut layings.
  virtual int getWblockMode() { return 0; }
  // The parent laying of a set of bars whose distance to the first bar is
  // not yet computed, opened for write.
  virtual void updateDistTo1stBar(VLT_CRcSLView*) {}
  // Arrows of layings while dragging.
  virtual void drawArrowsLaying(const VLT_CLayingBase*, AcGiCommonDraw*, AcGePoint3d*) {}
  // Non-zero: the extension drew the single bar's pointer line.
  virtual int drawArrow4S1(const VLT_CLayingBase*, AcGiCommonDraw*, AcGePoint3d*) { return 0; }
  // The references a purge must keep.
  virtual void dwgOutPurgeRefs(const VLT_CViewObject*, AcDbDwgFiler*) {}

  // Data.
  virtual AcDbObjectId getDefaultRcStyle() { return AcDbObjectId::kNull; }
  virtual AcDbObjectId getDefaultMeshStyleId() { return AcDbObjectId::kNull; }
  virtual AcDbObjectId getInitialRcStyle() { return AcDbObjectId::kNull; }
  virtual AcDbObjectId getInitialMeshStyle() { return AcDbObjectId::kNull; }
  // The display name of a bar-mark / mesh style.
  virtual CString getRcStyleName(const AcDbObjectId&) { return CString(); }
  virtual CString getMeshStyleName(const AcDbObjectId&) { return CString(); }
  virtual void initRcStyles(AcDbDatabase*) {}
  virtual void onRcStyleChanged(const AcDbObjectId&) {}
  virtual CString getDefaultSteelGrade() { return CString(); }
  // The bending radius (metres) of a bar (hook flag 0) or its hooks (1);
  // the last argument 0 asks for the mandrel diameter.
  virtual double calcDBR(double diameterMM, const CString& material, int hookFlag, int flag) {
    (void)diameterMM;
    (void)material;
    (void)hookFlag;
    (void)flag;
    return 0.0;
  }
  virtual double calcLapLength(const VLT_CLayingBase*, double diameterMM, const CString& material) {
    (void)diameterMM;
    (void)material;
    return 0.0;
  }
  virtual void requestSetListUpdate(const AcDbObjectId&) {}
  virtual void createFirstSpiralChild(VLT_CRcSLView*) {}
  // "VLTCMDACTIVE": the editor runs one of its commands.
  virtual int getCommandState(const CString&) { return 0; }
  // The working drawing's parameters are about to change.
  virtual void prepareRcParamAccess() {}
  // The parameters' string list was read.
  virtual void onRcParamStringsRead() {}
  // Brings the parameters' string list up to date before it is written.
  virtual void onRcParamStringsWrite() {}
};
