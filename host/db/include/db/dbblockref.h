#pragma once
// Block references ("INSERT"): a block table record placed at a point with
// scale factors, a rotation and a normal.
#include "db/dbentity.h"
#include "ge/point3d.h"
#include "ge/scale.h"
#include "ge/vector3d.h"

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

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcDbObjectId mBlock;
  AcGePoint3d mPosition;
  AcGeScale3d mScale = AcGeScale3d(1.0, 1.0, 1.0);
  double mRotation = 0.0;
  AcGeVector3d mNormal = AcGeVector3d(0.0, 0.0, 1.0);
};
