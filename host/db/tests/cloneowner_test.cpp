// A wblock clone of objects that stand in dictionaries: a record that names
// its owner by a hard pointer, and an object a clone takes along, land in
// the copy of their dictionary path; dictionaries of the same name that the
// destination holds take them in.
#include <initializer_list>
#include <string>

#include "db/dbidmap.h"
#include "dbfixture.h"

namespace vlt::db::test {
namespace {

// A record that, in a wblock clone, names its owner by a hard pointer and
// takes `pointee` along by another.
class PathRecord : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(PathRecord);
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    if (const Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
    filer->writeHardPointerId(AcDbHardPointerId(pointee));
    // The owner goes out after pointee and for a wblock clone alone. dwgInFields has to keep the
    // same order and the same filer test, or it would ask for a pointer that was not written.
    if (filer->filerType() == AcDb::kWblockCloneFiler) filer->writeHardPointerId(AcDbHardPointerId(ownerId()));
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    if (const Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
    AcDbHardPointerId id;
    filer->readHardPointerId(&id);
    pointee = id;
    // The owner is read just to keep step with dwgOutFields and is then dropped. pointee was taken
    // from id before this line, so the second read cannot overwrite it.
    if (filer->filerType() == AcDb::kWblockCloneFiler) filer->readHardPointerId(&id);
    return filer->filerStatus();
  }
  AcDbObjectId pointee;
};

ACRX_DXF_DEFINE_MEMBERS(PathRecord, AcDbObject, 31, 7, 0, L"VLT_TESTPATHRECORD", L"VLT_TEST")

class CloneOwnerTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // The class is registered before the hierarchy is rebuilt, because acrxBuildClassHierarchy can
    // link in just the classes that are already announced.
    PathRecord::rxInit();
    acrxBuildClassHierarchy();
  }

  // The dictionary at `path` below the named-object dictionary, made where missing.
  static AcDbObjectId dictionaryAt(AcDbDatabase& d, std::initializer_list<const ACHAR*> path) {
    // id walks down the path: it starts at the named-object dictionary and after each name holds
    // that entry's id. {L"OUTER", L"INNER"} thus ends on INNER, and an empty path gives the
    // named-object dictionary itself.
    AcDbObjectId id = d.namedObjectsDictionaryId();
    for (const ACHAR* name : path) {
      AcDbDictionary* dict = nullptr;
      EXPECT_EQ(acdbOpenObject(dict, id, AcDb::kForWrite), Acad::eOk);
      // Found or not, id moves on to the entry: getAt fills it in when the name exists, otherwise
      // setAt does so for the new dictionary.
      if (dict->getAt(name, id) != Acad::eOk) {
        auto* sub = new AcDbDictionary();
        EXPECT_EQ(dict->setAt(name, sub, id), Acad::eOk);
        // The new dictionary is still open after setAt and has to be closed, as the next turn may
        // open it again for writing.
        sub->close();
      }
      dict->close();
    }
    return id;
  }

  // Hands obj to the database through the dictionary and closes it, so the caller sets its fields
  // beforehand and afterwards works with the returned id, not the pointer.
  static AcDbObjectId add(AcDbObjectId dictId, const ACHAR* name, AcDbObject* obj) {
    AcDbDictionary* dict = nullptr;
    EXPECT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(dict->setAt(name, obj, id), Acad::eOk);
    obj->close();
    dict->close();
    return id;
  }

  // The entry at `path`, or null.
  static AcDbObjectId entryAt(AcDbDatabase& d, std::initializer_list<const ACHAR*> path) {
    AcDbObjectId id = d.namedObjectsDictionaryId();
    for (const ACHAR* name : path) {
      AcDbDictionary* dict = nullptr;
      if (acdbOpenObject(dict, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
      const bool found = dict->getAt(name, id) == Acad::eOk;
      dict->close();
      if (!found) return AcDbObjectId::kNull;
    }
    return id;
  }

  static AcDbObjectId ownerOf(AcDbObjectId id) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
    const AcDbObjectId owner = obj->ownerId();
    obj->close();
    return owner;
  }

  // An id that does not open as a dictionary counts as 0 entries, so an expected count above zero
  // also shows that the dictionary is there.
  static Adesk::UInt32 entriesOf(AcDbObjectId id) {
    AcDbDictionary* dict = nullptr;
    if (acdbOpenObject(dict, id, AcDb::kForRead) != Acad::eOk) return 0;
    const Adesk::UInt32 n = dict->numEntries();
    dict->close();
    return n;
  }

  // compute looks the pair up by its source id and fills in the value. A source without a pair
  // gives null, which the tests read as "not cloned".
  static AcDbObjectId cloneOf(const AcDbIdMapping& map, AcDbObjectId source) {
    AcDbIdPair pair(source, AcDbObjectId::kNull, false);
    return map.compute(pair) ? pair.value() : AcDbObjectId::kNull;
  }
};

TEST_F(CloneOwnerTest, ARecordNamingItsOwnerLandsInTheCopyOfItsDictionaryPath) {
  const AcDbObjectId inner = dictionaryAt(*db, {L"OUTER", L"INNER"});
  const AcDbObjectId rec = add(inner, L"REC", new PathRecord());
  add(inner, L"OTHER", new AcDbXrecord());
  add(dictionaryAt(*db, {L"OUTER"}), L"SIBLING", new AcDbXrecord());
  struct Case {
    const char* what;
    bool destHasOuter;  // with an entry of its own
  };
  for (const Case& c : {Case{"a new drawing", false}, Case{"a drawing with the outer dictionary", true}}) {
    SCOPED_TRACE(c.what);
    AcDbDatabase dest;
    AcDbObjectId destOuter;
    if (c.destHasOuter) {
      destOuter = dictionaryAt(dest, {L"OUTER"});
      // KEEP lets the count below tell a merge from a replacement: a merged OUTER holds KEEP and
      // INNER, which makes 2, while a replaced one would hold INNER alone.
      add(destOuter, L"KEEP", new AcDbXrecord());
    }
    AcDbIdMapping map;
    AcDbObjectIdArray ids;
    ids.append(rec);
    // The owner passed in is the destination's named-object dictionary, so a record left with it
    // would stand beside OUTER instead of inside OUTER and INNER.
    ASSERT_EQ(db->wblockCloneObjects(ids, dest.namedObjectsDictionaryId(), map, AcDb::kDrcIgnore), Acad::eOk);
    const AcDbObjectId copy = cloneOf(map, rec);
    ASSERT_FALSE(copy.isNull());
    EXPECT_EQ(entryAt(dest, {L"OUTER", L"INNER", L"REC"}), copy);
    const AcDbObjectId copyInner = entryAt(dest, {L"OUTER", L"INNER"});
    EXPECT_EQ(ownerOf(copy), copyInner) << "not the owner given";
    EXPECT_EQ(entriesOf(copyInner), 1u) << "the entries that were not cloned stay behind";
    const AcDbObjectId outer = entryAt(dest, {L"OUTER"});
    EXPECT_EQ(ownerOf(copyInner), outer);
    EXPECT_EQ(ownerOf(outer), dest.namedObjectsDictionaryId());
    if (c.destHasOuter) {
      EXPECT_EQ(outer, destOuter) << "the destination's dictionary takes the copy in";
      EXPECT_EQ(entriesOf(outer), 2u);
      EXPECT_FALSE(entryAt(dest, {L"OUTER", L"KEEP"}).isNull());
    } else {
      EXPECT_EQ(entriesOf(outer), 1u);
    }
    EXPECT_TRUE(entryAt(dest, {L"OUTER", L"SIBLING"}).isNull());
  }
}

TEST_F(CloneOwnerTest, AnObjectTakenAlongLandsInTheCopyOfItsDictionaryPath) {
  // The target is not put into ids below; the clone reaches it through the record's pointee.
  const AcDbObjectId target = add(dictionaryAt(*db, {L"STYLES", L"BARS"}), L"STYLE", new AcDbXrecord());
  auto* pointer = new PathRecord();
  pointer->pointee = target;
  const AcDbObjectId rec = add(db->namedObjectsDictionaryId(), L"POINTER", pointer);
  AcDbDatabase dest;
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(rec);
  ASSERT_EQ(db->wblockCloneObjects(ids, dest.namedObjectsDictionaryId(), map, AcDb::kDrcIgnore), Acad::eOk);
  const AcDbObjectId copy = cloneOf(map, target);
  ASSERT_FALSE(copy.isNull());
  EXPECT_EQ(entryAt(dest, {L"STYLES", L"BARS", L"STYLE"}), copy);
  EXPECT_EQ(ownerOf(copy), entryAt(dest, {L"STYLES", L"BARS"}));
  PathRecord* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, entryAt(dest, {L"POINTER"}), AcDb::kForRead), Acad::eOk);
  // The pointer must have been translated: the source drawing's id of STYLE has become the id of
  // its copy in dest.
  EXPECT_EQ(read->pointee, copy);
  read->close();
}

TEST_F(CloneOwnerTest, AnOwnerChainThatReachesNoCopyLeavesTheGivenOwner) {
  // The record stands in the extension dictionary of an entity that stays behind.
  const AcDbObjectId entity = addEntity(1);
  TestEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, entity, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(ent->createExtensionDictionary(), Acad::eOk);
  const AcDbObjectId xdict = ent->extensionDictionary();
  ent->close();
  // The owner chain runs from the record through the extension dictionary to the entity, and
  // neither of those is cloned. With no copied dictionary to land in, the record falls back to the
  // owner passed to wblockCloneObjects.
  const AcDbObjectId rec = add(xdict, L"REC", new PathRecord());
  AcDbDatabase dest;
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(rec);
  ASSERT_EQ(db->wblockCloneObjects(ids, dest.namedObjectsDictionaryId(), map, AcDb::kDrcIgnore), Acad::eOk);
  const AcDbObjectId copy = cloneOf(map, rec);
  ASSERT_FALSE(copy.isNull());
  EXPECT_EQ(ownerOf(copy), dest.namedObjectsDictionaryId());
  EXPECT_TRUE(cloneOf(map, xdict).isNull());
}

}  // namespace
}  // namespace vlt::db::test
