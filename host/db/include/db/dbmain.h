#pragma once
// Database objects: the base class of everything a drawing holds, its open
// and close protocol, reactors, extended data, filing and cloning hooks.
#include "acad/resbuf.h"
#include "core/acad_status.h"
#include "core/adesk.h"
#include "db/dbenums.h"
#include "db/dbid.h"
#include "db/dwgfiler.h"
#include "gi/gidrawable.h"
#include "rx/rxclass.h"

#include <memory>
#include <vector>

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbIdMapping;
class AcDbAuditInfo;
class AcDbObjectReactor;
class AcDbDictionary;
class AcDbEntity;

struct GUID;

namespace vlt::db {
struct ObjectAccess;
struct XData;
}  // namespace vlt::db

// Every database object is a drawable: worldDraw, viewportDraw,
// setAttributes, isPersistent and id come from AcGiDrawable.
class AcDbObject : public AcGiDrawable {
 public:
  ACRX_DECLARE_MEMBERS(AcDbObject);

  AcDbObject();
  AcDbObject(const AcDbObject&) = delete;
  AcDbObject& operator=(const AcDbObject&) = delete;
  ~AcDbObject() override;

  // Identity and place.
  AcDbObjectId objectId() const;
  AcDbObjectId ownerId() const;
  virtual Acad::ErrorStatus setOwnerId(AcDbObjectId owner);
  AcDbDatabase* database() const;
  AcDbDatabase* databaseToUse() const;
  AcDbDatabase* intendedDatabase() const { return database(); }
  Acad::ErrorStatus setIntendedDatabase(AcDbDatabase*) { return Acad::eNotApplicable; }
  void getAcDbHandle(AcDbHandle& handle) const;
  AcDbHandle handle() const;

  // Open state. An object outside any database counts as open for write.
  Acad::ErrorStatus close();
  Acad::ErrorStatus cancel();
  Acad::ErrorStatus upgradeOpen();
  Acad::ErrorStatus downgradeOpen();
  Acad::ErrorStatus upgradeFromNotify(Adesk::Boolean& wasWritable);
  Acad::ErrorStatus downgradeToNotify(Adesk::Boolean wasWritable);
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  bool isNotifyEnabled() const;
  bool isModified() const;
  bool isNewObject() const;
  bool isNotifying() const;
  bool isUndoing() const;
  bool isCancelling() const { return false; }
  bool isTransactionResident() const;
  bool isReallyClosing() const;
  // The read check; a failed check is counted (see vlt::db::openStateViolations).
  void assertReadEnabled() const;
  // The write check. With autoUndo the first call in an undo step records
  // the object's state for undo; with recordModified it marks the object
  // modified so that closing notifies its reactors.
  void assertWriteEnabled(Adesk::Boolean autoUndo = true, Adesk::Boolean recordModified = true);
  void assertNotifyEnabled() const;
  void disableUndoRecording(Adesk::Boolean disable);
  // Partial undo: an object that records its own changes (after
  // assertWriteEnabled(false)) writes its class (writeAddress(desc())) and
  // what it needs to take the change back into this filer; each call opens
  // a new record of the undo step. Undo hands the records, newest first, to
  // applyPartialUndo with the class read back; what the object records
  // while it applies one is what redo hands it. Null when nothing is
  // recorded (undo off, the object outside a database or not open for write).
  AcDbDwgFiler* undoFiler();
  // Reads one partial record this object's class wrote (see undoFiler) and
  // takes the change back. A class that did not write the record passes it
  // to its base class; the base refuses it with eNotThatKindOfClass.
  virtual Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj);

  // Erasing, through subErase.
  Acad::ErrorStatus erase(Adesk::Boolean erasing = true);
  bool isErased() const;
  bool isEraseStatusToggled() const;

  // Proxies.
  virtual bool isAProxy() const { return false; }

  // A drawable of a database: persistent once it has an id.
  Adesk::Boolean isPersistent() const override;
  AcDbObjectId id() const override;

  // Extension dictionary.
  AcDbObjectId extensionDictionary() const;
  Acad::ErrorStatus createExtensionDictionary();
  Acad::ErrorStatus releaseExtensionDictionary();

  // Extended data: a result-buffer list of one or all registered
  // applications (1001 groups start each application's part). The caller
  // releases the list with acutRelRb.
  virtual resbuf* xData(const ACHAR* regappName = nullptr) const;
  virtual Acad::ErrorStatus setXData(const resbuf* xdata);
  Acad::ErrorStatus xDataTransformBy(const class AcGeMatrix3d& xform);

  // Reactors. Persistent reactors are objects of the database, notified
  // through their own notification members; transient reactors are
  // AcDbObjectReactor instances the caller keeps alive.
  void addReactor(AcDbObjectReactor* reactor) const;
  void removeReactor(AcDbObjectReactor* reactor) const;
  virtual void addPersistentReactor(AcDbObjectId reactorId);
  virtual Acad::ErrorStatus removePersistentReactor(AcDbObjectId reactorId);
  bool hasPersistentReactor(AcDbObjectId reactorId) const;
  // The persistent reactor ids (an AcDbVoidPtrArray of AcDbStub* in the
  // platform; here the ids themselves).
  std::vector<AcDbObjectId> persistentReactors() const;
  std::vector<AcDbObjectReactor*> transientReactors() const;

  // Notifications this object receives as a persistent reactor of another.
  virtual void cancelled(const AcDbObject* object);
  virtual void copied(const AcDbObject* object, const AcDbObject* newObject);
  virtual void erased(const AcDbObject* object, Adesk::Boolean erasing = true);
  virtual void goodbye(const AcDbObject* object);
  virtual void openedForModify(const AcDbObject* object);
  virtual void modified(const AcDbObject* object);
  virtual void subObjModified(const AcDbObject* object, const AcDbObject* subObject);
  virtual void modifyUndone(const AcDbObject* object);
  virtual void modifiedXData(const AcDbObject* object);
  virtual void unappended(const AcDbObject* object);
  virtual void reappended(const AcDbObject* object);
  virtual void objectClosed(const AcDbObjectId objectId);
  virtual void modifiedGraphics(const AcDbEntity* entity);

  // Sends `modified` to the reactors now, not at close.
  Acad::ErrorStatus recordGraphicsModified(Adesk::Boolean set = true);
  void xmitPropagateModify() const;
  virtual void recvPropagateModify(const AcDbObject* subObject);

  // Filing. dwgOut/dwgIn run the fields through a filer the caller made;
  // the base part (owner, reactors, extension dictionary, extended data) is
  // filed first by AcDbObject::dwgOutFields, which every override calls.
  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
  Acad::ErrorStatus dxfOut(AcDbDxfFiler* filer, Adesk::Boolean allXdFlag, unsigned char* regAppTable) const;
  Acad::ErrorStatus dxfIn(AcDbDxfFiler* filer);
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
  virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  virtual Acad::ErrorStatus decomposeForSave(AcDb::AcDbDwgVersion version, AcDbObject*& replaceObj,
                                             AcDbObjectId& replaceId, Adesk::Boolean& exchangeXData);

  // Copies. clone() gives a new object outside any database with every
  // filed value (through a copy filer); copyFrom takes them from another
  // object of the same class.
  AcRxObject* clone() const override;
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // A clone whose references still name the source's objects: set by the
  // code that made it outside the host's own cloning, until the host's
  // translation of the mapping's references has run over it.
  void setAcDbObjectIdsInFlux();
  bool isAcDbObjectIdsInFlux() const;

  // Cloning into a database (see AcDbDatabase::deepCloneObjects).
  Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                              Adesk::Boolean isPrimary = true) const;
  Acad::ErrorStatus wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                Adesk::Boolean isPrimary = true) const;

  // Hand-over and id swap.
  Acad::ErrorStatus handOverTo(AcDbObject* newObject, Adesk::Boolean keepXData = true,
                               Adesk::Boolean keepExtDict = true);
  Acad::ErrorStatus swapIdWith(AcDbObjectId otherId, Adesk::Boolean swapXdata = false,
                               Adesk::Boolean swapExtDict = false);

  virtual Acad::ErrorStatus audit(AcDbAuditInfo* info);

  // The automation class of the object; the host's own class id unless a
  // class gives its own.
  Acad::ErrorStatus getClassID(GUID* pClsid) const;

  // Change stamps for the drawing files.
  bool hasSaveVersionOverride() { return false; }

 protected:
  virtual Acad::ErrorStatus subGetClassID(GUID* pClsid) const;
  virtual Acad::ErrorStatus subOpen(AcDb::OpenMode mode);
  virtual Acad::ErrorStatus subClose();
  virtual Acad::ErrorStatus subCancel();
  virtual Acad::ErrorStatus subErase(Adesk::Boolean erasing);
  virtual Acad::ErrorStatus subHandOverTo(AcDbObject* newObject);
  virtual Acad::ErrorStatus subSwapIdWith(AcDbObjectId otherId, Adesk::Boolean swapXdata = false,
                                          Adesk::Boolean swapExtDict = false);
  virtual Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                         Adesk::Boolean isPrimary = true) const;
  virtual Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           Adesk::Boolean isPrimary = true) const;

 public:
  struct State;  // the host's bookkeeping (open state, reactors, extended data)

 private:
  friend struct vlt::db::ObjectAccess;
  std::unique_ptr<State> mState;
};

// Opening objects by id. `openErased` allows erased objects; without it an
// erased object gives status 81. An object already open for write gives 83,
// and an entity on a locked layer opened for write gives 87 unless
// `openOnLockedLayer`. With a class, an object of another class gives 46.
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false, const AcRxClass* pClass = nullptr);
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false, bool openOnLockedLayer = false,
                                 const AcRxClass* pClass = nullptr);

template <class T>
Acad::ErrorStatus acdbOpenObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
  AcDbObject* object = nullptr;
  obj = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(object, id, mode, openErased, false, T::desc());
  if (es == Acad::eOk) obj = static_cast<T*>(object);
  return es;
}

// True when the object of `id` belongs to a class that is not one of the
// host's own (a class registered by a module, or a proxy of one).
bool acdbIsCustomObject(const AcDbObjectId& id);

// Marks a record (a block, a layer...) as referenced by the drawing's
// objects. The host purges nothing, so the mark changes nothing: eOk for an
// object of a database, eNullObjectId for a null id, the open's status for
// an id that does not open.
Acad::ErrorStatus acdbSetReferenced(AcDbObjectId objId);

// Queues entities to be drawn anew at the next regeneration of their
// drawing: each id of the `count` at `ids` that names an object of a
// drawing is queued once (in the order first queued) until the drawing's
// next regeneration takes the queue (vlt::db::takeRegenQueue). Null ids are
// passed over; eOk, or eInvalidInput for a null array with a count above 0
// or a negative count.
Acad::ErrorStatus acdbQueueForRegen(const AcDbObjectId* ids, int count);
namespace vlt::db {
// The entities queued for regeneration in `db`, in order; the queue is then
// empty.
std::vector<AcDbObjectId> takeRegenQueue(AcDbDatabase& db);
}  // namespace vlt::db

// An entity name (the two-word form of result buffers) to and from an id.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);
Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id);

namespace vlt::db {
// The number of failed open-state checks (assertReadEnabled or
// assertWriteEnabled on an object not open in that mode) so far.
int& openStateViolations();
}  // namespace vlt::db

// Persistent reactor entries of AcDbObject::persistentReactors().
bool acdbIsPersistentReactor(const AcDbObjectId& id);
