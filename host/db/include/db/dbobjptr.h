#pragma once
// Smart pointers that open an object by id and close it when they go.
#include "db/dbmain.h"

class AcDbEntity;

template <class T>
class AcDbObjectPointer {
 public:
  AcDbObjectPointer() = default;
  AcDbObjectPointer(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
    open(id, mode, openErased);
  }
  // Takes an object that is open already (or not in a database).
  explicit AcDbObjectPointer(T* object) : mObject(object) {}
  AcDbObjectPointer(const AcDbObjectPointer&) = delete;
  AcDbObjectPointer& operator=(const AcDbObjectPointer&) = delete;
  ~AcDbObjectPointer() { closeObject(); }

  Acad::ErrorStatus open(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
    closeObject();
    AcDbObject* object = nullptr;
    mStatus = acdbOpenObject(object, id, mode, openErased, false, T::desc());
    if (mStatus == Acad::eOk) mObject = static_cast<T*>(object);
    return mStatus;
  }
  Acad::ErrorStatus openStatus() const { return mStatus; }
  Acad::ErrorStatus close() {
    if (mObject == nullptr) return Acad::eNullObjectId;
    const Acad::ErrorStatus es = closeObject();
    return es;
  }
  // Takes over a new object (outside the database) and owns it.
  Acad::ErrorStatus create() {
    closeObject();
    mObject = new T();
    mStatus = Acad::eOk;
    return Acad::eOk;
  }
  Acad::ErrorStatus acquire(T*& object) {
    closeObject();
    mObject = object;
    object = nullptr;
    return Acad::eOk;
  }
  Acad::ErrorStatus release(T*& object) {
    object = mObject;
    mObject = nullptr;
    return Acad::eOk;
  }

  T* object() const { return mObject; }
  T* operator->() const { return mObject; }
  operator T*() const { return mObject; }  // NOLINT

 private:
  Acad::ErrorStatus closeObject() {
    Acad::ErrorStatus es = Acad::eOk;
    if (mObject != nullptr) {
      if (mObject->objectId().isNull()) {
        delete mObject;
      } else {
        es = mObject->close();
      }
      mObject = nullptr;
    }
    return es;
  }

  T* mObject = nullptr;
  Acad::ErrorStatus mStatus = Acad::eNullObjectId;
};

using AcDbEntityPointer = AcDbObjectPointer<AcDbEntity>;
