#pragma once
// Dependencies of the associative framework: an action's link to the drawing
// object it reads or writes, and the geometry dependency that names
// sub-entities (faces, edges, vertices) of that object.
//
// Records. AcDbAssocDependency: the owning action (soft pointer), the object
// (soft pointer), Bool read, Bool write. AcDbAssocGeomDependency: the
// dependency's record, then the count of sub-entities and each as an Int16
// kind (face, edge or vertex) and an Int64 index. DXF: subclass
// "AcDbAssocDependency" with the action (330), the object (331), read (290)
// and write (291); then "AcDbAssocGeomDependency" with the count (90) and
// each sub-entity's kind (70) and index (160).
#include "core/acarray.h"
#include "db/dbcompoundobjectid.h"
#include "db/dbmain.h"
#include "db/dbsubent.h"

#include <vector>

class AcDbAssocDependency : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAssocDependency);
  AcDbAssocDependency();
  ~AcDbAssocDependency() override;

  AcDbObjectId owningAction() const;
  Acad::ErrorStatus setOwningAction(const AcDbObjectId& action, bool alsoSetAsDatabaseOwner);

  // The object the dependency is on; eInvalidInput for an empty id or one
  // whose object is not there.
  virtual Acad::ErrorStatus attachToObject(const AcDbCompoundObjectId& object);
  Acad::ErrorStatus detachFromObject();
  AcDbObjectId dependentOnObject() const;
  bool isAttachedToObject() const { return !dependentOnObject().isNull(); }

  bool isReadDependency() const;
  bool isWriteDependency() const;
  void setIsReadDependency(bool yes);
  void setIsWriteDependency(bool yes);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcDbObjectId mAction;
  AcDbObjectId mObject;
  bool mRead = true;
  bool mWrite = false;
};

class AcDbAssocGeomDependency : public AcDbAssocDependency {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAssocGeomDependency);
  AcDbAssocGeomDependency();
  ~AcDbAssocGeomDependency() override;

  // The sub-entities of the object the dependency names (faces, edges or
  // vertices); eInvalidInput, and nothing kept, for another kind.
  Acad::ErrorStatus setSubentities(const AcArray<AcDbSubentId>& subentIds);
  Acad::ErrorStatus setSubentity(const AcDbSubentId& subentId);
  // The sub-entities named, as the object's transient ids.
  Acad::ErrorStatus getTransientSubentIds(AcArray<AcDbSubentId>& subentIds) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::vector<AcDbSubentId> mSubents;
};
