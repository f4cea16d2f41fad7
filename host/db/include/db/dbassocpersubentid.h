#pragma once
// Persistent sub-entity ids of the associative framework and the protocol
// extension through which an entity class hands them out. The host's own
// extension class is concrete: an object of it serves an entity class that
// names its sub-entities by their transient ids, and answers the other
// questions with fixed results.
#include "core/acad_status.h"
#include "core/acarray.h"
#include "db/dbsubent.h"
#include "ge/matrix3d.h"
#include "rx/rxclass.h"

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbEntity;

// A sub-entity of an entity that keeps its identity while the entity changes.
// Its binary record: the run-time class name (String), then the class's data
// (a simple id: Int16 kind and Int64 index).
class AcDbAssocPersSubentId : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAssocPersSubentId);
  ~AcDbAssocPersSubentId() override = default;

  // The kind of the sub-entity (the null kind for a base id).
  virtual AcDb::SubentType subentType(const AcDbEntity* entity) const;
  // True when the id names no sub-entity.
  virtual bool isNull() const { return true; }

  // The whole record: the class name, then the class's data (derived
  // classes write the base's part first).
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // The class's data, after the class name (the base has none).
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  // Reads a record: a new object of the named class (the caller deletes it)
  // with its data read. Null, and the filer's status set to eDwgReadFailed,
  // for a name that is no persistent-id class here (the rest of the record
  // cannot be told apart); the failing status of a read otherwise.
  static Acad::ErrorStatus createObjectAndDwgInFields(AcDbDatabase* db, AcDbDwgFiler* filer,
                                                      AcDbAssocPersSubentId*& created);
};

// The persistent id that simply keeps a transient sub-entity id.
class AcDbAssocSimplePersSubentId : public AcDbAssocPersSubentId {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAssocSimplePersSubentId);
  explicit AcDbAssocSimplePersSubentId(const AcDbSubentId& subentId = kNullSubent) : mSubentId(subentId) {}

  AcDbSubentId subentId(const AcDbEntity* entity = nullptr) const;
  void setSubentId(const AcDbSubentId& subentId) { mSubentId = subentId; }
  AcDb::SubentType subentType(const AcDbEntity* entity) const override;
  bool isNull() const override { return mSubentId.type() == AcDb::kNullSubentType; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A kind that is no sub-entity kind fails with eDwgReadFailed.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  AcDbSubentId mSubentId;
};

// The protocol extension an entity class offers for its persistent
// sub-entity ids.
class AcDbAssocPersSubentIdPE : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAssocPersSubentIdPE);
  ~AcDbAssocPersSubentIdPE() override = default;

  // A new persistent id for the sub-entity (the caller deletes it): a simple
  // id holding the transient one.
  virtual AcDbAssocPersSubentId* createNewPersSubent(AcDbEntity* entity, const AcDbSubentId& subentId);
  // The transient ids a persistent id stands for: the one a simple id holds.
  virtual Acad::ErrorStatus getTransientSubentIds(const AcDbEntity* entity, const AcDbAssocPersSubentId* persSubentId,
                                                  AcArray<AcDbSubentId>& subents) const;
  // Every sub-entity of a kind: the array is emptied, eNotImplementedYet.
  virtual Acad::ErrorStatus getAllSubentities(const AcDbEntity* entity, AcDb::SubentType subentType,
                                              AcArray<AcDbSubentId>& allSubentIds);
  // The vertices of an edge: the arrays are emptied, eNotImplementedYet.
  virtual Acad::ErrorStatus getEdgeVertexSubentities(const AcDbEntity* entity, const AcDbSubentId& edgeSubentId,
                                                     AcDbSubentId& startVertexSubentId,
                                                     AcDbSubentId& endVertexSubentId,
                                                     AcArray<AcDbSubentId>& otherVertexSubentIds);
  // The transformation of a sub-entity's coordinates: the identity.
  virtual Acad::ErrorStatus getSubentityTransform(const AcDbEntity* entity, const AcDbSubentId& subentId,
                                                  AcGeMatrix3d& transform);
  // Mirroring keeps the id as it is.
  virtual Acad::ErrorStatus mirrorPersSubent(const AcDbEntity* entity, AcDbAssocPersSubentId*& persSubentId);
  // Geometry of a sub-entity: not known here.
  virtual Acad::ErrorStatus getSubentGeometry(const AcDbEntity* entity, const AcDbSubentId& subentId,
                                              AcRxObject*& geometry);
};
