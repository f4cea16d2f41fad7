// An object's bookkeeping is made at its first need: an entity read from a
// record nested in another's, that holds nothing a new object lacks, has
// none; every value a record or a caller gives it is kept as before, and
// placing it in a drawing makes one.
#include <functional>
#include <string>
#include <vector>

#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/dbents.h"
#include "database/dbinternal.h"
#include "dbfixture.h"
#include "objects/dbobjectstate.h"

namespace vlt::db::test {
namespace {

class ObjectStateTest : public DbTest {};

// A record as an entity nested in a module's record files it: the line's
// own fields after the object's, read back into a line made for it.
struct Nested {
  vlt::host::BinaryDwgFiler written{AcDb::kFileFiler};
  AcDbLine read;
  Acad::ErrorStatus es = Acad::eOk;
  Nested(const AcDbLine& source, AcDbDatabase* db) {
    source.dwgOutFields(&written);
    vlt::host::BinaryDwgFiler filer(written.data(), written.references(), AcDb::kFileFiler, db);
    es = read.dwgInFields(&filer);
  }
};

TEST_F(ObjectStateTest, ANestedRecordMakesABookkeepingOnlyForWhatANewObjectLacks) {
  const AcDbObjectId other = addEntity(1);
  const AcDbObjectId dictionary = addXrecord(L"KEY", 2);
  struct Way {
    std::string name;
    std::function<void(AcDbLine&)> give;
    std::function<void(const AcDbLine&)> check;
    bool made;
  };
  const std::vector<Way> ways = {
      {"nothing but the line", [](AcDbLine&) {}, [](const AcDbLine&) {}, false},
      {"an owner", [&](AcDbLine& l) { l.setOwnerId(other); },
       [&](const AcDbLine& l) { EXPECT_EQ(l.ownerId(), other); }, true},
      {"a persistent reactor", [&](AcDbLine& l) { l.addPersistentReactor(other); },
       [&](const AcDbLine& l) { EXPECT_TRUE(l.hasPersistentReactor(other)); }, true},
      {"an extension dictionary",
       [&](AcDbLine& l) { ObjectAccess::own(&l).setExtDict(dictionary); },
       [&](const AcDbLine& l) { EXPECT_EQ(l.extensionDictionary(), dictionary); }, true},
      {"extended data",
       [](AcDbLine& l) {
         resbuf* list = acutBuildList(1001, L"APP", 1070, 7, 0);
         EXPECT_EQ(l.setXData(list), Acad::eOk);
         acutRelRb(list);
       },
       [](const AcDbLine& l) {
         resbuf* list = l.xData(L"APP");
         ASSERT_NE(list, nullptr);
         ASSERT_NE(list->rbnext, nullptr);
         EXPECT_EQ(list->rbnext->resval.rint, 7);
         acutRelRb(list);
       },
       true},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    AcDbLine source(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
    source.setColorIndex(3);
    way.give(source);
    Nested nested(source, db.get());
    ASSERT_EQ(nested.es, Acad::eOk);
    EXPECT_EQ(ObjectAccess::held(&nested.read) != nullptr, way.made);
    EXPECT_EQ(nested.read.startPoint(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(nested.read.endPoint(), AcGePoint3d(4, 5, 6));
    EXPECT_EQ(nested.read.colorIndex(), 3);
    way.check(nested.read);
    // What was not given reads as a new object's.
    if (!way.made) {
      EXPECT_TRUE(nested.read.ownerId().isNull());
      EXPECT_TRUE(nested.read.persistentReactors().empty());
      EXPECT_TRUE(nested.read.extensionDictionary().isNull());
      EXPECT_EQ(nested.read.xData(), nullptr);
      EXPECT_FALSE(nested.read.isNewObject());
      EXPECT_TRUE(nested.read.isWriteEnabled());
      EXPECT_EQ(nested.read.close(), Acad::eOk);
      EXPECT_EQ(nested.read.erase(), Acad::eNoDatabase);
    }
  }
}

TEST_F(ObjectStateTest, AnObjectWithoutBookkeepingTakesOneWhenPlacedOrGivenAReactor) {
  struct Closed : AcDbObjectReactor {
    int closes = 0;
    void objectClosed(const AcDbObjectId) override { ++closes; }
  } reactor;
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  ASSERT_EQ(ObjectAccess::held(line), nullptr);
  const AcDbLine* seen = line;
  seen->addReactor(&reactor);
  ASSERT_NE(ObjectAccess::held(line), nullptr);
  seen->removeReactor(&reactor);

  auto* placed = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
  ASSERT_EQ(ObjectAccess::held(placed), nullptr);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  ASSERT_EQ(space->appendAcDbEntity(id, placed), Acad::eOk);
  space->close();
  ASSERT_NE(ObjectAccess::held(placed), nullptr);
  EXPECT_TRUE(placed->isNewObject());
  EXPECT_EQ(placed->ownerId(), db->currentSpaceId());
  placed->addReactor(&reactor);
  EXPECT_EQ(placed->close(), Acad::eOk);
  EXPECT_EQ(reactor.closes, 1);
  AcDbEntity* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForWrite), Acad::eOk);
  opened->removeReactor(&reactor);
  EXPECT_EQ(opened->erase(), Acad::eOk);
  EXPECT_EQ(opened->close(), Acad::eOk);
  delete line;
}

}  // namespace
}  // namespace vlt::db::test
