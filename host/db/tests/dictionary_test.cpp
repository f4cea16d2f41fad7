/*
 * Checks how dictionaries, xrecords, extended data and extension dictionaries keep, own and file
 * their contents. Most tests work in the fixture's database: an object made with new is handed
 * over through setAt, closed, and from then on reached by its id. Erasing runs down ownership, so
 * the tests look at ids after an owner is gone. The merge style tests need no resident objects and
 * work on loose ones, one of them by patching filed bytes. Resbuf chains that are built or
 * returned here are released by the test that holds them.
 */
#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "dbfixture.h"

#include <memory>
#include "ge/matrix3d.h"

#include <cmath>

#include <string>
#include <vector>

namespace vlt::db::test {
namespace {

using DictionaryTest = DbTest;

TEST_F(DictionaryTest, EntriesAreSortedFoundWithoutCaseAndOwned) {
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* dict = new AcDbDictionary();
  AcDbObjectId dictId;
  // The new dictionary now belongs to the database but stays open for write, so entries can be
  // added to it until it is closed near the end.
  ASSERT_EQ(nod->setAt(L"VELTCAD", dict, dictId), Acad::eOk);
  nod->close();
  std::vector<AcDbObjectId> ids;
  // The keys go in out of order and in mixed case, so the order seen by the iterator is the
  // dictionary's own and not that of insertion.
  for (const ACHAR* key : {L"zeta", L"Alpha", L"mid"}) {
    auto* rec = new AcDbXrecord();
    AcDbObjectId id;
    ASSERT_EQ(dict->setAt(key, rec, id), Acad::eOk);
    EXPECT_EQ(rec->ownerId(), dictId);
    rec->close();
    ids.push_back(id);
  }
  std::vector<std::wstring> names;
  AcDbDictionaryIterator* it = dict->newIterator();
  for (; !it->done(); it->next()) names.push_back(it->name());
  // The iterator belongs to the caller, while the dictionary stays open.
  delete it;
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Alpha", L"mid", L"zeta"}));
  AcDbObjectId found;
  EXPECT_EQ(dict->getAt(L"ALPHA", found), Acad::eOk);
  // The ids follow insertion order, not sorted order: 0 is zeta, 1 is Alpha and 2 is mid.
  EXPECT_EQ(found, ids[1]);
  EXPECT_EQ(dict->getAt(L"missing", found), Acad::eKeyNotFound);
  AcDbObject* obj = nullptr;
  EXPECT_EQ(dict->getAt(L"missing", obj, AcDb::kForRead), Acad::eKeyNotFound);
  std::wstring name;
  EXPECT_EQ(dict->nameAt(ids[0], name), Acad::eOk);
  EXPECT_EQ(name, L"zeta");
  // Removing an entry keeps its object, ownerless.
  ASSERT_EQ(dict->remove(L"mid"), Acad::eOk);
  EXPECT_FALSE(dict->has(L"mid"));
  EXPECT_FALSE(ids[2].isErased());
  EXPECT_EQ(dict->numEntries(), 2u);
  // Erasing the dictionary erases what it owns.
  ASSERT_EQ(dict->erase(), Acad::eOk);
  // An erased object that is still open has to be closed like another one.
  dict->close();
  EXPECT_TRUE(ids[0].isErased());
  EXPECT_TRUE(ids[1].isErased());
  // This record left the dictionary before the erase, so the erase no longer reaches it.
  EXPECT_FALSE(ids[2].isErased());
  ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(nod->getAt(L"VELTCAD", found), Acad::eKeyNotFound);
  nod->close();
}

// The two keys differ only in case and so name one entry. The second xrecord takes the place of
// the first, which is erased and not left without an owner, unlike an entry taken out with remove.
TEST_F(DictionaryTest, ReplacingAnEntryErasesTheOldObject) {
  const AcDbObjectId first = addXrecord(L"KEY", 1);
  const AcDbObjectId second = addXrecord(L"key", 2);
  EXPECT_TRUE(first.isErased());
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(nod), Acad::eOk);
  AcDbObjectId found;
  EXPECT_EQ(nod->getAt(L"KEY", found), Acad::eOk);
  EXPECT_EQ(found, second);
  nod->close();
}

TEST_F(DictionaryTest, XrecordsAndExtendedDataKeepTheirItems) {
  const AcDbObjectId id = addXrecord(L"DATA", 65537);
  AcDbXrecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, id, AcDb::kForWrite), Acad::eOk);
  resbuf* chain = nullptr;
  ASSERT_EQ(rec->rbChain(&chain), Acad::eOk);
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->restype, 90);
  EXPECT_EQ(chain->resval.rlong, 65537);
  // 65537 is 0x10001, and rint shares its storage with rlong, so the 16-bit member sees 0x0001.
  EXPECT_EQ(chain->resval.rint, 1);  // the low half, as readers take it
  acutRelRb(chain);

  // Extended data needs a registered application.
  resbuf* xd = acutBuildList(1001, L"VELT_NM", 1070, 3, 1000, L"text", 0);
  // The refused chain is still the caller's and unchanged; the same one is accepted below once its
  // application name is in the table.
  EXPECT_EQ(rec->setXData(xd), Acad::eInvalidInput);
  AcDbRegAppTable* apps = nullptr;
  ASSERT_EQ(db->getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
  auto* app = new AcDbRegAppTableRecord();
  // The name is set before the record is added, as the table files its records by name.
  app->setName(L"VELT_NM");
  ASSERT_EQ(apps->add(app), Acad::eOk);
  app->close();
  apps->close();
  ASSERT_EQ(rec->setXData(xd), Acad::eOk);
  acutRelRb(xd);
  rec->close();

  ASSERT_EQ(acdbOpenObject(rec, id, AcDb::kForRead), Acad::eOk);
  // The application is found without regard to case. The chain begins with its 1001 item, followed
  // by the values in the order they were given.
  resbuf* back = rec->xData(L"velt_nm");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->restype, 1001);
  ASSERT_NE(back->rbnext, nullptr);
  EXPECT_EQ(back->rbnext->resval.rint, 3);
  EXPECT_STREQ(back->rbnext->rbnext->resval.rstring, L"text");
  acutRelRb(back);
  // An application with no data on the object gives null, not an empty chain.
  EXPECT_EQ(rec->xData(L"OTHER"), nullptr);
  rec->close();
}

// The world-space values of extended data follow a transformation; the
// others stay as they were.
TEST_F(DictionaryTest, ExtendedDataFollowsATransformation) {
  const AcDbObjectId id = addXrecord(L"DATA", 1);
  AcDbXrecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, id, AcDb::kForWrite), Acad::eOk);
  const double position[3] = {1, 0, 0}, displacement[3] = {1, 0, 0}, direction[3] = {1, 0, 0}, plain[3] = {1, 0, 0};
  // All points start as (1, 0, 0) and all reals as 2, so a difference afterwards comes from the
  // group code alone: 1011 is a position, 1012 a displacement, 1013 a direction, 1041 a distance
  // and 1042 a scale factor, while 1010 and 1040 are plain values.
  resbuf* xd = acutBuildList(1001, L"ACAD", 1010, plain, 1011, position, 1012, displacement, 1013, direction, 1040, 2.0,
                             1041, 2.0, 1042, 2.0, 0);
  ASSERT_EQ(rec->setXData(xd), Acad::eOk);
  acutRelRb(xd);
  // Scale by 3 about the origin, turn a quarter about z, move by (10, 0, 0).
  AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)) *
                   AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis) * AcGeMatrix3d::scaling(3.0);
  ASSERT_EQ(rec->xDataTransformBy(m), Acad::eOk);
  rec->close();

  ASSERT_EQ(acdbOpenObject(rec, id, AcDb::kForRead), Acad::eOk);
  resbuf* back = rec->xData(L"ACAD");
  // Open for read only, the object must refuse the change. The chain fetched before stays usable
  // after the close below, since it is the caller's.
  EXPECT_EQ(rec->xDataTransformBy(m), Acad::eNotOpenForWrite);
  rec->close();
  ASSERT_NE(back, nullptr);
  struct Want {
    int code;
    double x, y, z;
  } want[] = {{1010, 1, 0, 0}, {1011, 10, 3, 0}, {1012, 0, 3, 0}, {1013, 0, 1, 0},
              {1040, 2, 0, 0}, {1041, 6, 0, 0},  {1042, 6, 0, 0}};
  // Skips the 1001 item with the application name.
  const resbuf* rb = back->rbnext;
  for (const Want& w : want) {
    ASSERT_NE(rb, nullptr) << w.code;
    EXPECT_EQ(rb->restype, w.code);
    // Codes from 1040 on hold a real here and the lower ones a point. Both live in one union, so
    // the code decides which member may be read.
    if (w.code >= 1040) {
      EXPECT_NEAR(rb->resval.rreal, w.x, 1e-12) << w.code;
    } else {
      EXPECT_NEAR(rb->resval.rpoint[0], w.x, 1e-12) << w.code;
      EXPECT_NEAR(rb->resval.rpoint[1], w.y, 1e-12) << w.code;
      EXPECT_NEAR(rb->resval.rpoint[2], w.z, 1e-12) << w.code;
    }
    rb = rb->rbnext;
  }
  acutRelRb(back);
}

// Dictionaries and xrecords read only the merge styles there are from a
// binary record (the record fails otherwise, and a drawing keeps it as it
// stands).
TEST_F(DictionaryTest, RecordsWithAnImpossibleMergeStyleFailToRead) {
  AcDbDictionary dict;
  dict.setMergeStyle(AcDb::kDrcMangleName);
  AcDbXrecord xrec;
  xrec.setMergeStyle(AcDb::kDrcMangleName);
  // The style follows the base part and a flag.
  vlt::host::BinaryDwgFiler base(AcDb::kFileFiler, db.get());
  ASSERT_EQ(xrec.AcDbObject::dwgOutFields(&base), Acad::eOk);
  base.writeBool(false);
  // The offset of the style, measured by filing just what comes before it. Both classes share that
  // layout, so one offset serves both.
  const std::size_t at = base.data().size();
  for (AcDbObject* obj : {static_cast<AcDbObject*>(&dict), static_cast<AcDbObject*>(&xrec)}) {
    vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, db.get());
    ASSERT_EQ(obj->dwgOutFields(&out), Acad::eOk);
    std::vector<std::uint8_t> bytes = out.data();
    // Makes sure the offset really hits the style before the bytes are patched.
    ASSERT_EQ(bytes.at(at), AcDb::kDrcMangleName) << obj->isA()->name();
    for (const auto& [style, reads] : {std::pair(0, true), std::pair(5, true), std::pair(6, false),
                                       std::pair(70, false), std::pair(-1, false)}) {
      // The style is filed as two bytes, low byte first: 5 gives 05 00 and -1 gives FF FF. The
      // accepted range is 0 to 5, so 5 and 6 test its upper edge.
      bytes[at] = std::uint8_t(style & 0xFF);
      bytes[at + 1] = std::uint8_t((style >> 8) & 0xFF);
      vlt::host::BinaryDwgFiler in(bytes, out.references(), AcDb::kFileFiler, db.get());
      // The new object is in no database, so the test owns and deletes it.
      std::unique_ptr<AcDbObject> back(AcDbObject::cast(obj->isA()->create()));
      EXPECT_EQ(back->dwgInFields(&in) == Acad::eOk, reads) << obj->isA()->name() << " " << style;
    }
  }
}

// Dictionaries and xrecords take only the merge styles they can be read
// back with: another value leaves the style as it was.
TEST_F(DictionaryTest, RecordsTakeOnlyMergeStylesThereAre) {
  for (const auto& [style, taken] : {std::pair(0, true), std::pair(5, true), std::pair(6, false), std::pair(-1, false)}) {
    AcDbDictionary dict;
    // Sets a known style first, so a refused value shows as this style still standing.
    dict.setMergeStyle(AcDb::kDrcMangleName);
    dict.setMergeStyle(AcDb::DuplicateRecordCloning(style));
    EXPECT_EQ(int(dict.mergeStyle()), taken ? style : int(AcDb::kDrcMangleName)) << "dictionary " << style;
    AcDbXrecord xrec;
    xrec.setMergeStyle(AcDb::kDrcMangleName);
    xrec.setMergeStyle(AcDb::DuplicateRecordCloning(style));
    EXPECT_EQ(int(xrec.mergeStyle()), taken ? style : int(AcDb::kDrcMangleName)) << "xrecord " << style;
  }
}

TEST_F(DictionaryTest, ExtensionDictionariesBelongToTheirObject) {
  const AcDbObjectId id = addEntity(1);
  TestEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(ent->createExtensionDictionary(), Acad::eOk);
  const AcDbObjectId ext = ent->extensionDictionary();
  // An object has at most one extension dictionary, so a second request fails.
  EXPECT_NE(ent->createExtensionDictionary(), Acad::eOk);
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, ext, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(dict->ownerId(), id);
  auto* rec = new AcDbXrecord();
  ASSERT_EQ(dict->setAt(L"NOTE", rec), Acad::eOk);
  const AcDbObjectId recId = rec->objectId();
  rec->close();
  // The record and the dictionary are closed before the entity is erased, because an object open
  // for write can't be opened again by the erase that runs down to them.
  dict->close();
  // A dictionary with entries stays; erasing the object takes it along.
  EXPECT_EQ(ent->releaseExtensionDictionary(), Acad::eNotApplicable);
  ASSERT_EQ(ent->erase(), Acad::eOk);
  ent->close();
  EXPECT_TRUE(ext.isErased());
  EXPECT_TRUE(recId.isErased());
  EXPECT_TRUE(recId.isEffectivelyErased());
}

}  // namespace
}  // namespace vlt::db::test
