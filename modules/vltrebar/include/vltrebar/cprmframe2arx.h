#pragma once
// The protocol extensions the editor application registers for detail frames
// (VLT_CCPRMFrame::setProtExt) and for their layings
// (VLT_CCPRMLaying::setProtExt): the entities' editing goes to them. Each
// operation gets the entity first; the entity's override answers its status.
#include "core/acad_status.h"
#include "db/dbenums.h"
#include "db/dbgrip.h"
#include "db/dbid.h"
#include "db/dbidar.h"
#include "ge/matrix3d.h"
#include "ge/vector3d.h"

class AcDbAuditInfo;
class AcDbObject;
class VLT_CCPRMFrame;
class VLT_CCPRMLaying;

template <class Entity>
class VLT_CCPRMEditing2ARX {
 public:
  virtual ~VLT_CCPRMEditing2ARX() = default;
  virtual Acad::ErrorStatus decompose(Entity* entity, AcDb::AcDbDwgVersion version, AcDbObject*& replaceObj,
                                      AcDbObjectId& replaceId, Adesk::Boolean& exchangeXData) = 0;
  virtual Acad::ErrorStatus erase(Entity* entity, Adesk::Boolean erasing) = 0;
  virtual Acad::ErrorStatus explode(Entity* entity, AcDbVoidPtrArray& entitySet) = 0;
  virtual Acad::ErrorStatus transform(Entity* entity, const AcGeMatrix3d& xform) = 0;
  virtual Acad::ErrorStatus getGripPoints(Entity* entity, AcDbGripDataPtrArray& grips, double curViewUnitSize,
                                          int gripSize, const AcGeVector3d& curViewDir, int bitflags) = 0;
  // The grips as the indices the entity's grip data carry.
  virtual Acad::ErrorStatus moveGripPoints(Entity* entity, const AcDbIntArray& indices, const AcGeVector3d& offset,
                                           int bitflags) = 0;
};

class VLT_CCPRMFrame2ARX : public VLT_CCPRMEditing2ARX<VLT_CCPRMFrame> {};

class VLT_CCPRMLaying2ARX : public VLT_CCPRMEditing2ARX<VLT_CCPRMLaying> {
 public:
  virtual Acad::ErrorStatus audit(VLT_CCPRMLaying* laying, AcDbAuditInfo* info) = 0;
};
