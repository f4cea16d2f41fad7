// The test fixture's definitions (built with the tests).
#include "dbfixture.h"

#include "acad/resbuf.h"
#include "db/dwgfiler.h"

namespace vlt::db::test {

// Defines the entity and the helpers of the shared database fixture. SetUp registers TestEntity
// before it makes a new database the working one. The add helpers put an object into the given
// database, or the fixture's own, and return its id with everything closed, so that a test can
// open it again.
ACRX_DXF_DEFINE_MEMBERS(TestEntity, AcDbEntity, 31, 7, 0, L"VLT_TESTENTITY", L"VLT_TEST")

Acad::ErrorStatus TestEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // dwgInFields reads in this same order, base class first; a change to one needs the same change
  // in the other.
  filer->writeInt32(mValue);
  filer->writeSoftPointerId(mRef);
  return filer->filerStatus();
}

Acad::ErrorStatus TestEntity::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Counted after the base class has read its part, so a read that fails there leaves no trace
  // here.
  ++reads;
  readFilerDatabases.push_back(filer->database());
  Adesk::Int32 v = 0;
  filer->readInt32(&v);
  mValue = v;
  AcDbSoftPointerId ref;
  filer->readSoftPointerId(&ref);
  mRef = ref;
  return filer->filerStatus();
}

void DbTest::SetUp() {
  TestEntity::rxInit();
  acrxBuildClassHierarchy();
  db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

void DbTest::TearDown() { db.reset(); }

AcDbObjectId DbTest::addEntity(int value, AcDbDatabase* where) {
  AcDbDatabase* d = where != nullptr ? where : db.get();
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, d->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* ent = new TestEntity();
  ent->setValue(value);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, ent), Acad::eOk);
  ent->close();
  space->close();
  return id;
}

AcDbObjectId DbTest::addXrecord(const ACHAR* key, int value, AcDbDatabase* where) {
  AcDbDatabase* d = where != nullptr ? where : db.get();
  AcDbDictionary* nod = nullptr;
  EXPECT_EQ(d->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* rec = new AcDbXrecord();
  // The closing 0 ends the variable argument list.
  resbuf* list = acutBuildList(90, value, 0);
  rec->setFromRbChain(*list);
  acutRelRb(list);
  AcDbObjectId id;
  EXPECT_EQ(nod->setAt(key, rec, id), Acad::eOk);
  rec->close();
  nod->close();
  return id;
}

int DbTest::valueOf(AcDbObjectId id) {
  TestEntity* ent = nullptr;
  // The last argument opens erased entities too. An id that does not open as a TestEntity gives
  // -1, which cannot be told from a stored -1.
  if (acdbOpenObject(ent, id, AcDb::kForRead, true) != Acad::eOk) return -1;
  const int v = ent->value();
  ent->close();
  return v;
}

}  // namespace vlt::db::test
