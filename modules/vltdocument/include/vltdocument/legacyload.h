#pragma once
// vlt::elem::legacy::VLT_Load ("VLT_Load", DXF "VLT_LOAD"): the load entity
// of drawings of an earlier generation of the structural modules. An
// element (LoadBase) that carries the load data and may carry load
// plug-ins. It draws nothing; with a free-load plug-in it has grips,
// stretch and snap points at its vertices; a free load follows
// transformations, a load bound to an element does not.
//
// DWG record, version 3: the entity fields; UInt32 version; the element
// record (its own block is LoadBase's record); soft pointer element (2+);
// per load plug-in (3+): Bool has own curve, [the curve's class name and
// its DWG fields]; UInt32 0xAFFE6325. A newer record answers 301 before
// the element record (the drawing keeps it as a proxy).
//
// DXF form, after the entity groups: marker "VLT_Load", 90 version, the
// element record's DXF form, 330 element, per load plug-in 290 has own
// curve [1 class name, the curve's DXF form]. DXF without the marker reads
// as an empty load.
#include "vltdocument/genericload.h"
#include "vltdocument/loadbase.h"

#include "db/dbentity.h"

namespace vlt::elem::legacy {

// The editor application's extension of legacy loads; the entity uses its
// audit only.
class LoadPE {
 public:
  virtual ~LoadPE() = default;
  virtual Acad::ErrorStatus audit(AcDbEntity* entity, AcDbAuditInfo* info) = 0;
};

class VLT_Load : public AcDbEntity, public LoadBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_Load);
  static constexpr LoadVertex::PosSource PS_PARAM = LoadVertex::PS_PARAM;
  static constexpr LoadVertex::PosSource PS_POINT = LoadVertex::PS_POINT;

  static constexpr Adesk::UInt32 kVersion = 3;
  static constexpr Adesk::UInt32 kMagic = 0xAFFE6325u;

  VLT_Load();
  ~VLT_Load() override;

  static LoadPE* getProtExt() { return ms_protExt; }
  static void setProtExt(LoadPE* ext) { ms_protExt = ext; }

  void acdb_assertWriteEnabled() override { assertWriteEnabled(true, true); }
  void acdb_assertReadEnabled() const override { assertReadEnabled(); }
  AcRxClass* acdb_isA() const override { return isA(); }
  Adesk::Boolean acdb_isNewObject() const override { return isNewObject(); }
  AcDbObjectId acdb_id() const override { return objectId(); }

  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  // The host's overrides (public, as the host's own).
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  // Proxy graphics keep what is drawn per viewport too, seen from above.
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType) override { saveWithViewportDraw(mode); }
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subGetClassID(GUID* id) const override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double viewSize, int gripSize,
                                     const AcGeVector3d& viewDir, int flags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
                                        int flags) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker gsMarker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  // The first attached free-load plug-in, or null.
  FreeLoadBase* freeLoad() const;
  // Tells the free-load plug-in that the vertices moved.
  void geometryMoved();
  void moveGrip(unsigned index, const AcGeVector3d& offset);

  static LoadPE* ms_protExt;
};

}  // namespace vlt::elem::legacy
