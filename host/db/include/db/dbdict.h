#pragma once
// Dictionaries: named references to objects, sorted by name. A dictionary
// owns its entries: setAt makes it their owner, erasing it erases them.
#include "db/dbmain.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class AcDbDictionaryIterator;

class AcDbDictionary : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDictionary);
  AcDbDictionary();
  ~AcDbDictionary() override;

  // eKeyNotFound (22) when the name is missing or its entry erased.
  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObject*& entryObj, AcDb::OpenMode mode) const;
  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObjectId& entryId) const;
  // The name of an entry; eKeyNotFound when the id is not an entry. The
  // buffer form hands out a copy the caller frees (delete[] or acutDelBuffer).
  Acad::ErrorStatus nameAt(AcDbObjectId objId, ACHAR*& entryName) const;
  Acad::ErrorStatus nameAt(AcDbObjectId objId, std::wstring& entryName) const;
  bool has(const ACHAR* entryName) const;
  bool has(AcDbObjectId objId) const;
  Adesk::UInt32 numEntries() const;

  // Removes the entry; the object itself stays (ownerless).
  Acad::ErrorStatus remove(const ACHAR* key);
  Acad::ErrorStatus remove(const ACHAR* key, AcDbObjectId& returnId);
  Acad::ErrorStatus remove(AcDbObjectId objId);
  bool setName(const ACHAR* oldName, const ACHAR* newName);
  // Adds or replaces the entry; an object outside the database is added to
  // the dictionary's database. A replaced entry's object is erased.
  Acad::ErrorStatus setAt(const ACHAR* srchKey, AcDbObject* newValue, AcDbObjectId& retObjId);
  Acad::ErrorStatus setAt(const ACHAR* srchKey, AcDbObject* newValue);

  // With hard treatment, the entries are hard-owned for cloning: a wblock
  // clone of the dictionary takes them along.
  bool isTreatElementsAsHard() const;
  void setTreatElementsAsHard(bool doIt);
  AcDb::DuplicateRecordCloning mergeStyle() const;
  // A style there is not leaves the style as it was.
  void setMergeStyle(AcDb::DuplicateRecordCloning style);

  // A new iterator in name order; the caller deletes it.
  AcDbDictionaryIterator* newIterator() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // The entries in name order (erased ones left out).
  std::vector<std::pair<std::wstring, AcDbObjectId>> entries() const;

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;

 private:
  struct NameLess {
    using is_transparent = void;
    // Views, so that a look-up by a C string makes no string of it.
    bool operator()(std::wstring_view a, std::wstring_view b) const;
  };
  std::map<std::wstring, AcDbObjectId, NameLess> mEntries;
  bool mTreatAsHard = false;
  AcDb::DuplicateRecordCloning mMergeStyle = AcDb::kDrcIgnore;
  friend class AcDbDictionaryIterator;
};

class AcDbDictionaryIterator : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDictionaryIterator);
  ~AcDbDictionaryIterator() override = default;

  const ACHAR* name() const;
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDb::OpenMode mode);
  AcDbObjectId objectId() const;
  bool done() const;
  bool next();
  bool setPosition(AcDbObjectId objId);

 private:
  friend class AcDbDictionary;
  explicit AcDbDictionaryIterator(std::vector<std::pair<std::wstring, AcDbObjectId>> entries)
      : mEntries(std::move(entries)) {}
  std::vector<std::pair<std::wstring, AcDbObjectId>> mEntries;
  std::size_t mPos = 0;
};

// Keys of the named-object dictionary that the host fills.
#define ACAD_GROUP L"ACAD_GROUP"
#define ACAD_MLINESTYLE L"ACAD_MLINESTYLE"
#define ACAD_LAYOUT L"ACAD_LAYOUT"
#define ACAD_SCALELIST L"ACAD_SCALELIST"
