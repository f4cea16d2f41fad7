#pragma once
// Block references ("INSERT"): a block table record placed at a point with
// scale factors, a rotation and a normal.
#include "db/dbentity.h"
#include "ge/point3d.h"
#include "ge/scale.h"
#include "ge/vector3d.h"

#include <vector>

class AcDbAttribute;
class AcDbObjectIterator;

class AcDbBlockReference : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbBlockReference);
  AcDbBlockReference();
  AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);
  ~AcDbBlockReference() override;

  AcDbObjectId blockTableRecord() const;
  Acad::ErrorStatus setBlockTableRecord(AcDbObjectId id);
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);
  AcGeScale3d scaleFactors() const;
  // eInvalidInput for a zero factor.
  Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);
  double rotation() const;  // radians
  Acad::ErrorStatus setRotation(double angle);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  // Block coordinates to world coordinates: scale, rotation about the
  // normal, the normal's coordinate system, then the position.
  AcGeMatrix3d blockTransform() const;
  // Position, normal, rotation and scale factors such that blockTransform()
  // is the matrix; eInvalidInput for a matrix that shears or flattens.
  Acad::ErrorStatus setBlockTransform(const AcGeMatrix3d& xform);

  // Geometry: the insertion point is the grip and the insertion snap;
  // transforming moves the attributes along; explode gives copies of the
  // block's entities placed by the block transform (one level).
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // Explodes the reference into the block that holds it: the block's
  // entities are deep-cloned there (context kDcExplode, with the clone
  // events) and placed by the block transform. The reference stays.
  Acad::ErrorStatus explodeToOwnerSpace() const;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;

  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;

  // Attributes: owned by the reference, in the order appended. The
  // reference must be in a database; the attribute (outside any database)
  // joins it and stays open for write until the caller closes it.
  Acad::ErrorStatus appendAttribute(AcDbAttribute* attribute);
  Acad::ErrorStatus appendAttribute(AcDbObjectId& attributeId, AcDbAttribute* attribute);
  // A new iterator over the attributes, the caller's to delete.
  AcDbObjectIterator* attributeIterator() const;
  Acad::ErrorStatus openAttribute(AcDbAttribute*& attribute, AcDbObjectId id, AcDb::OpenMode mode,
                                  bool openErased = false);
  // The attribute ids in order (host helper; also how drawing files join
  // read attributes to their reference).
  std::vector<AcDbObjectId> attributeIds() const;
  void vltSetAttributeIds(const std::vector<AcDbObjectId>& ids);

 protected:
  // Erasing a reference erases its attributes.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

 public:

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  // Whether the point, scale, angle and normal read from a file are numbers.
  bool finitePlacement() const;

  AcDbObjectId mBlock;
  AcGePoint3d mPosition;
  AcGeScale3d mScale = AcGeScale3d(1.0, 1.0, 1.0);
  double mRotation = 0.0;
  AcGeVector3d mNormal = AcGeVector3d(0.0, 0.0, 1.0);
  std::vector<AcDbObjectId> mAttributes;
};
