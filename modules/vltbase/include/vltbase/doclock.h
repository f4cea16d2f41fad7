#pragma once
// Scoped document locks (taken through the editor application's extensions;
// a host without editor application needs none and gets none), the latch of
// the maximized-viewport state, scoped suspension of undo recording, and the
// placement of entities: the owning block's name, model space or not, and
// appending a new entity to a block.
#include "db/dbid.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbRegion;
class AcGePoint3d;

// The editor application's document extension, registered through
// VLT_CProtExtBase::setProtExt.
class VLT_CSimpleDocLock2ARX {
 public:
  virtual ~VLT_CSimpleDocLock2ARX() = default;
  // Locks the document of db (the current document when null).
  virtual void lockDocument(AcDbDatabase* db) = 0;
  virtual void unlockDocument() = 0;
  // Non-zero while a viewport is maximized.
  virtual int getVpMaximizedState(int a, int b) = 0;
  // Drawing units per metre for a drawing without units.
  virtual double unitsPerMeter() = 0;
  // 1 when the point lies inside the region.
  virtual int isPointInsideRegion(const AcDbRegion* region, const AcGePoint3d& point) = 0;
};

// Locks the document of a database through the document extension.
class VLT_CSimpleDocLockDBXBase {
 public:
  VLT_CSimpleDocLockDBXBase();
  explicit VLT_CSimpleDocLockDBXBase(AcDbDatabase* db);
  ~VLT_CSimpleDocLockDBXBase();
  VLT_CSimpleDocLockDBXBase(const VLT_CSimpleDocLockDBXBase&) = delete;
  VLT_CSimpleDocLockDBXBase& operator=(const VLT_CSimpleDocLockDBXBase&) = delete;
};

// Locks the current document, or the document of a database, through the
// region extension.
class VLT_CSimpleDocLockDBX {
 public:
  VLT_CSimpleDocLockDBX();
  explicit VLT_CSimpleDocLockDBX(AcDbDatabase* pDatabase);
  ~VLT_CSimpleDocLockDBX();
  VLT_CSimpleDocLockDBX(const VLT_CSimpleDocLockDBX&) = delete;
  VLT_CSimpleDocLockDBX& operator=(const VLT_CSimpleDocLockDBX&) = delete;
};

// Sets `maximized` from the document extension and keeps `latch`: the first
// query while a viewport is maximized reads as not maximized and sets the
// latch; later queries read maximized until the viewport is restored, which
// clears the latch.
class VLT_CVpMaximizedState {
 public:
  VLT_CVpMaximizedState(int& maximized, int& latch);
};

// Suspends (disable true) or resumes undo recording of the working database
// for its scope; the end puts the recording state back on the same database.
class VLT_CDisableUndoRecording {
 public:
  explicit VLT_CDisableUndoRecording(bool disable = true);
  ~VLT_CDisableUndoRecording();
  VLT_CDisableUndoRecording(const VLT_CDisableUndoRecording&) = delete;
  VLT_CDisableUndoRecording& operator=(const VLT_CDisableUndoRecording&) = delete;

 private:
  AcDbDatabase* m_db;
  bool m_bWasRecording;
};

// The name of the block that owns the entity; null when it has none. The
// text stays valid until the next call.
const wchar_t* vlt_BlockTable(const AcDbEntity* pEntity);
// 1 when the object's owner is the model space block, else 0.
int vltInModelSpace(AcDbObjectId objId);
int vltInModelSpace(const AcDbEntity* pEntity);
// Appends the entity to the block and closes it: 1. Otherwise the user is
// told, the entity stays with the caller, and 0.
int vlt_AddToDatabaseDbx(AcDbEntity* pEntity, AcDbObjectId& newId, AcDbObjectId blockId);
