#pragma once
// The right-click protocol extension: entity classes of other modules hand
// editing, listing and display operations to the editor application that
// implements this class and attaches it to their classes. Every operation of
// the base class gives a neutral answer, so that an entity without an
// attached implementation behaves as if the extension were not there.
//
// The base module never registers the class: an editor application calls
// rxInit() and attaches its implementation. Until then desc() is null (and is
// looked up again on every call), so callers test both the descriptor and the
// queried extension before they use it:
//
//   if (VLT_CRightClickRx::desc() != nullptr)
//     if (auto* rx = VLT_CRightClickRx::cast(entity->queryX(VLT_CRightClickRx::desc())))
//       rx->list(entity);
#include "core/acad_status.h"
#include "db/dbentityenums.h"
#include "db/dbenums.h"
#include "db/dbidar.h"
#include "db/dbmain.h"
#include "db/dwgfiler.h"
#include "ge/arrays.h"
#include "rx/rxclass.h"

class AcDbAuditInfo;
class AcDbEntity;
class AcDbExtents;
class AcDbFullSubentPath;
class AcDbIdMapping;
class AcGeMatrix3d;
class AcGePlane;
class AcGePoint3d;
class AcGeVector3d;
class AcGiWorldDraw;

class VLT_CRightClickRx : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRightClickRx);

  VLT_CRightClickRx() = default;
  VLT_CRightClickRx(const VLT_CRightClickRx& other) : AcRxObject(), m_nFlags(other.m_nFlags) {}
  VLT_CRightClickRx& operator=(const VLT_CRightClickRx& other) {
    m_nFlags = other.m_nFlags;
    return *this;
  }
  ~VLT_CRightClickRx() override = default;

  // The operations in their slot order.
  virtual void infoEdit(AcDbEntity* entity) const;
  virtual Acad::ErrorStatus getStretchPoints(const AcDbEntity* entity, AcGePoint3dArray& points);
  virtual bool infoEditEnabled(const AcDbEntity* entity) const;
  virtual bool veltMachEnabled(const AcDbEntity* entity) const;
  virtual bool veltExplodeEnabled(const AcDbEntity* entity) const;
  virtual void list(const AcDbEntity* entity);
  virtual Acad::ErrorStatus audit(AcDbObject* object, AcDbAuditInfo* info);
  virtual Acad::ErrorStatus decomposeForSave(AcDbObject* object, AcDb::AcDbDwgVersion version,
                                             AcDbObject*& replaceObj, AcDbObjectId& replaceId,
                                             Adesk::Boolean& exchangeXData);
  virtual Acad::ErrorStatus deepClone(const AcDbObject* object, AcDbObject* owner,
                                      AcDbObject*& clone, AcDbIdMapping& idMap,
                                      Adesk::Boolean isPrimary);
  virtual Acad::ErrorStatus subErase(AcDbObject* object, Adesk::Boolean erasing);
  virtual Acad::ErrorStatus wblockClone(const AcDbObject* object, AcRxObject* owner,
                                        const AcDbObject* ownerObject, AcDbObject*& clone,
                                        AcDbIdMapping& idMap, Adesk::Boolean isPrimary);
  virtual void modified(const AcDbObject* object);
  virtual void erased(const AcDbObject* object, Adesk::Boolean erasing);
  virtual Acad::ErrorStatus explode(const AcDbEntity* entity, AcDbVoidPtrArray& entities);
  virtual Acad::ErrorStatus getGripPoints(const AcDbEntity* entity, AcGePoint3dArray& points,
                                          AcDbIntArray& osnapModes, AcDbIntArray& geomIds);
  virtual Acad::ErrorStatus getGsMarkersAtSubentPath(const AcDbEntity* entity,
                                                     const AcDbFullSubentPath& path,
                                                     AcDbIntArray& markers);
  virtual Acad::ErrorStatus getOsnapPoints(const AcDbEntity* entity, AcDb::OsnapMode mode,
                                           int gsSelectionMark, const AcGePoint3d& pickPoint,
                                           const AcGePoint3d& lastPoint,
                                           const AcGeMatrix3d& viewXform,
                                           AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds);
  virtual bool infoEditMultiEnabled(const AcDbEntity* entity,
                                    const AcDbObjectIdArray& selection) const;
  virtual Acad::ErrorStatus getSubentPathsAtGsMarker(const AcDbEntity* entity,
                                                     AcDb::SubentType type, int gsMark,
                                                     const AcGePoint3d& pickPoint,
                                                     const AcGeMatrix3d& viewXform, int& numPaths,
                                                     AcDbFullSubentPath*& subentPaths,
                                                     int numInserts, AcDbObjectId* entAndInsertStack);
  virtual Acad::ErrorStatus getPlane(const AcDbEntity* entity, AcGePlane& plane,
                                     AcDb::Planarity& planarity);
  virtual void veltMach(const AcDbEntity* entity) const;
  virtual Acad::ErrorStatus moveGripPointsAt(AcDbEntity* entity, const AcDbIntArray& indices,
                                             const AcGeVector3d& offset);
  virtual Acad::ErrorStatus moveStretchPointsAt(AcDbEntity* entity, const AcDbIntArray& indices,
                                                const AcGeVector3d& offset);
  virtual void saveAs(AcDbEntity* entity, AcGiWorldDraw* mode, AcDb::SaveType saveType);
  virtual AcDbEntity* subentPtr(const AcDbEntity* entity, const AcDbFullSubentPath& path);
  virtual Acad::ErrorStatus transformBy(AcDbEntity* entity, const AcGeMatrix3d& xform);
  virtual Acad::ErrorStatus getGeomExtents(AcDbEntity* entity, AcDbExtents& extents);

  // Free for the implementing application; 1 after construction.
  Adesk::Int32 flags() const { return m_nFlags; }
  void setFlags(Adesk::Int32 flags) { m_nFlags = flags; }

 private:
  Adesk::Int32 m_nFlags = 1;
};

// The extension attached to the object's class: null while the class is not
// registered or nothing is attached.
inline VLT_CRightClickRx* vltRightClickOf(const AcRxObject& object) {
  AcRxClass* protocol = VLT_CRightClickRx::desc();
  if (protocol == nullptr) return nullptr;
  return VLT_CRightClickRx::cast(object.x(protocol));
}
