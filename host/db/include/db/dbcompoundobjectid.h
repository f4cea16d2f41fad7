#pragma once
// An object named together with the drawing it is looked at from: the
// associative framework attaches its dependencies to such ids.
#include "db/dbid.h"

class AcDbDatabase;

class AcDbCompoundObjectId {
 public:
  AcDbCompoundObjectId() = default;
  // The object and the drawing that names it (its own drawing when null).
  explicit AcDbCompoundObjectId(const AcDbObjectId& id, AcDbDatabase* hostDatabase = nullptr) {
    set(id, hostDatabase);
  }

  void set(const AcDbObjectId& id, AcDbDatabase* hostDatabase = nullptr);
  void setEmpty() { *this = AcDbCompoundObjectId(); }

  // The object named (there is no nesting here: the top and the leaf are it).
  AcDbObjectId leafId() const { return mId; }
  AcDbObjectId topId() const { return mId; }
  AcDbDatabase* hostDatabase() const { return mHostDatabase; }
  bool isEmpty() const { return mId.isNull(); }
  // Names an object that is there.
  bool isValid() const;

  bool operator==(const AcDbCompoundObjectId& other) const { return mId == other.mId; }
  bool operator!=(const AcDbCompoundObjectId& other) const { return !(*this == other); }

 private:
  AcDbObjectId mId;
  AcDbDatabase* mHostDatabase = nullptr;
};
