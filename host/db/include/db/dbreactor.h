/*
 * Three base classes of callbacks: one for a single object, one that extends it for entities, and
 * one for a whole database. Every callback has an empty body, so a derived class overrides just
 * the ones it needs. They return void, so an override cannot refuse a change through its result.
 */
#pragma once
// Transient reactors: objects outside the database that are told about
// changes of objects and databases. The caller keeps them alive while they
// are attached.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "db/dbid.h"
#include "rx/rxclass.h"

// Declarations suffice here, since the callbacks take these types by pointer alone.
class AcDbObject;
class AcDbEntity;
class AcDbDatabase;

class AcDbObjectReactor : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbObjectReactor);
  ~AcDbObjectReactor() override = default;

  virtual void cancelled(const AcDbObject*) {}
  virtual void copied(const AcDbObject*, const AcDbObject*) {}
  // The default argument follows the static type of the call, so an override that gives another
  // default would act differently through a base pointer.
  virtual void erased(const AcDbObject*, Adesk::Boolean = true) {}
  virtual void goodbye(const AcDbObject*) {}
  virtual void openedForModify(const AcDbObject*) {}
  virtual void modified(const AcDbObject*) {}
  virtual void subObjModified(const AcDbObject*, const AcDbObject*) {}
  virtual void modifyUndone(const AcDbObject*) {}
  virtual void modifiedXData(const AcDbObject*) {}
  virtual void unappended(const AcDbObject*) {}
  virtual void reappended(const AcDbObject*) {}
  // Passes an id, not a pointer as the other callbacks do; the const on this by-value parameter is
  // not part of the signature an override must match.
  virtual void objectClosed(const AcDbObjectId) {}
};

// Being an object reactor too, it can stand wherever an AcDbObjectReactor pointer is taken.
class AcDbEntityReactor : public AcDbObjectReactor {
 public:
  ACRX_DECLARE_MEMBERS(AcDbEntityReactor);
  virtual void modifiedGraphics(const AcDbEntity*) {}
  virtual void dragCloneToBeDeleted(const AcDbEntity*, const AcDbEntity*) {}
};

class AcDbDatabaseReactor : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDatabaseReactor);
  ~AcDbDatabaseReactor() override = default;

  virtual void objectAppended(const AcDbDatabase*, const AcDbObject*) {}
  virtual void objectUnAppended(const AcDbDatabase*, const AcDbObject*) {}
  virtual void objectReAppended(const AcDbDatabase*, const AcDbObject*) {}
  virtual void objectOpenedForModify(const AcDbDatabase*, const AcDbObject*) {}
  virtual void objectModified(const AcDbDatabase*, const AcDbObject*) {}
  virtual void objectErased(const AcDbDatabase*, const AcDbObject*, Adesk::Boolean = true) {}
  virtual void headerSysVarWillChange(const AcDbDatabase*, const ACHAR*) {}
  virtual void headerSysVarChanged(const AcDbDatabase*, const ACHAR*, Adesk::Boolean) {}
  virtual void goodbye(const AcDbDatabase*) {}
};
