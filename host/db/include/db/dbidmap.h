#pragma once
// The id mapping of a clone operation: for every object looked at, its id
// in the source (key) and the id of its clone (value).
#include "db/dbenums.h"
#include "db/dbid.h"
#include "rx/rxclass.h"

#include <map>
#include <memory>

class AcDbDatabase;

class AcDbIdPair {
 public:
  AcDbIdPair() = default;
  AcDbIdPair(AcDbObjectId key, AcDbObjectId value, bool isCloned, bool isPrimary = false,
             bool isOwnerXlated = true)
      : mKey(key), mValue(value), mCloned(isCloned), mPrimary(isPrimary), mOwnerXlated(isOwnerXlated) {}

  AcDbObjectId key() const { return mKey; }
  AcDbObjectId value() const { return mValue; }
  bool isCloned() const { return mCloned; }
  bool isPrimary() const { return mPrimary; }
  bool isOwnerXlated() const { return mOwnerXlated; }
  void setKey(AcDbObjectId key) { mKey = key; }
  void setValue(AcDbObjectId value) { mValue = value; }
  void setIsCloned(bool cloned) { mCloned = cloned; }
  void setIsPrimary(bool primary) { mPrimary = primary; }
  void setIsOwnerXlated(bool xlated) { mOwnerXlated = xlated; }

 private:
  AcDbObjectId mKey;
  AcDbObjectId mValue;
  bool mCloned = false;
  bool mPrimary = false;
  bool mOwnerXlated = true;
};

class AcDbIdMapping : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbIdMapping);
  AcDbIdMapping();
  ~AcDbIdMapping() override;
  AcDbIdMapping(const AcDbIdMapping&) = delete;
  AcDbIdMapping& operator=(const AcDbIdMapping&) = delete;

  // Adds the pair or replaces the pair of the same key.
  Acad::ErrorStatus assign(const AcDbIdPair& pair);
  // Fills the pair of pair.key(); false (value null) when there is none.
  bool compute(AcDbIdPair& pair) const;
  Acad::ErrorStatus del(AcDbObjectId key);

  Acad::ErrorStatus destDb(AcDbDatabase*& db) const;
  Acad::ErrorStatus setDestDb(AcDbDatabase* db);
  Acad::ErrorStatus origDb(AcDbDatabase*& db) const;
  void setOrigDb(AcDbDatabase* db) { mOrigDb = db; }
  AcDb::DeepCloneType deepCloneContext() const { return mContext; }
  void setDeepCloneContext(AcDb::DeepCloneType context) { mContext = context; }
  AcDb::DuplicateRecordCloning duplicateRecordCloning() const { return mDrc; }
  void setDuplicateRecordCloning(AcDb::DuplicateRecordCloning drc) { mDrc = drc; }

  int numPairs() const { return int(mPairs.size()); }
  const std::map<AcDbObjectId, AcDbIdPair>& pairs() const { return mPairs; }

 private:
  std::map<AcDbObjectId, AcDbIdPair> mPairs;
  AcDbDatabase* mOrigDb = nullptr;
  AcDbDatabase* mDestDb = nullptr;
  AcDb::DeepCloneType mContext = AcDb::kDcCopy;
  AcDb::DuplicateRecordCloning mDrc = AcDb::kDrcIgnore;
};

// Walks the pairs of a mapping in key order.
class AcDbIdMappingIter : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbIdMappingIter);
  explicit AcDbIdMappingIter(const AcDbIdMapping& map);
  Acad::ErrorStatus iterateOn(const AcDbIdMapping& map);
  void start();
  bool getMap(AcDbIdMapping*& map);
  bool done();
  bool next();
  bool getPair(AcDbIdPair& pair);

 private:
  const AcDbIdMapping* mMap;
  std::map<AcDbObjectId, AcDbIdPair>::const_iterator mIt;
};
