// The per-drawing object lists, their sequence numbers and invalidation,
// with and without the editor application, and the module's texts.
#include "fixture.h"

namespace vlt::slabparts::test {
namespace {

TEST(ObjectCache, StoresListsByExactNameAndCountsEveryStore) {
  VLT_CConstrCompObjectCache cache;
  EXPECT_EQ(cache.sequenceNumber(), 0u);
  EXPECT_FALSE(cache.hasList(L"ROLMAT"));
  EXPECT_TRUE(cache.listOfObjects(L"ROLMAT").empty());
  cache.setListOfObject(L"ROLMAT", {AcDbObjectId()});
  cache.setListOfObject(L"rolmat", {});
  EXPECT_TRUE(cache.hasList(L"ROLMAT"));
  EXPECT_TRUE(cache.hasList(L"rolmat"));
  EXPECT_EQ(cache.listOfObjects(L"ROLMAT").size(), 1u);
  EXPECT_EQ(cache.sequenceNumber(), 2u);
  EXPECT_TRUE(cache.hasChanged(1));
  EXPECT_FALSE(cache.hasChanged(2));

  // Copies and assignments never carry lists.
  VLT_CConstrCompObjectCache copy(cache);
  EXPECT_FALSE(copy.hasList(L"ROLMAT"));
  EXPECT_EQ(copy.sequenceNumber(), 0u);
  VLT_CConstrCompObjectCache assigned;
  assigned.setListOfObject(L"A", {});
  assigned = cache;
  EXPECT_FALSE(assigned.hasList(L"A"));
  EXPECT_FALSE(assigned.hasList(L"ROLMAT"));
  EXPECT_EQ(assigned.sequenceNumber(), 0u);

  cache.clear();
  EXPECT_FALSE(cache.hasList(L"ROLMAT"));
  EXPECT_EQ(cache.sequenceNumber(), 2u);
}

TEST_F(SlabPartsTest, ListsComeFromTheApplicationOnceUntilTheyAreInvalidated) {
  const AcDbObjectId hole = append(new VLT_CHoleObject(square(0, 0, 1), 0.0));
  TestApplication app;
  app.lists[L"ROLMAT"] = {hole};
  Adesk::UInt32 number = 0;
  std::vector<AcDbObjectId> ids;
  EXPECT_TRUE(VLT_CHoleObject::getChangeStatus(L"ROLMAT", ids, number));
  EXPECT_EQ(ids, std::vector<AcDbObjectId>{hole});
  const Adesk::UInt32 first = number;
  EXPECT_FALSE(VLT_CHoleObject::getChangeStatus(L"ROLMAT", ids, number));
  EXPECT_EQ(VLT_CHoleObject::getHoles(L"ROLMAT"), std::vector<AcDbObjectId>{hole});
  EXPECT_EQ(number, first);
  EXPECT_EQ(app.collected, 1);
  EXPECT_EQ(app.lastClass, VLT_CHoleObject::desc());
  EXPECT_EQ(app.lastDatabase, db);
  // Another case is another list.
  EXPECT_TRUE(VLT_CHoleObject::getHoles(L"rolmat").empty());
  EXPECT_EQ(app.collected, 2);

  // Opening a hole for write empties the lists of its drawing: the next
  // request asks again and the number moves on.
  {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, hole, AcDb::kForWrite), Acad::eOk);
    object->close();
  }
  EXPECT_TRUE(VLT_CHoleObject::getChangeStatus(L"ROLMAT", ids, number));
  EXPECT_EQ(number, first + 2);
  EXPECT_EQ(app.collected, 3);
  // Reading does not.
  {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, hole, AcDb::kForRead), Acad::eOk);
    object->close();
  }
  EXPECT_FALSE(VLT_CHoleObject::getChangeStatus(L"ROLMAT", ids, number));
  // Nor do the edge modifiers' lists share the holes'.
  const AcDbObjectId edge = append(new VLT_CEdgeModifier(polyline({{0, 0, 0}, {1, 0, 0}}, false)));
  EXPECT_FALSE(VLT_CHoleObject::getChangeStatus(L"ROLMAT", ids, number));
  app.lists[L"ROLMAT"] = {edge};
  EXPECT_EQ(VLT_CEdgeModifier::getEdgeModifiers(L"ROLMAT"), std::vector<AcDbObjectId>{edge});
  EXPECT_EQ(app.lastClass, VLT_CEdgeModifier::desc());
}

TEST_F(SlabPartsTest, WithoutTheApplicationListsStayEmptyAndNothingChanges) {
  append(new VLT_CHoleObject(square(0, 0, 1), 0.0));
  Adesk::UInt32 number = 0;
  std::vector<AcDbObjectId> ids{AcDbObjectId()};
  EXPECT_FALSE(VLT_CHoleObject::getChangeStatus(L"ROLMAT", ids, number));
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(number, 0u);
  EXPECT_FALSE(VLT_CHoleObject::m_objCache.get(db).hasList(L"ROLMAT"));
  append(new VLT_CEdgeModifier(polyline({{0, 0, 0}, {1, 0, 0}}, false)));
  EXPECT_FALSE(VLT_CEdgeModifier::getChangeStatus(L"ROLMAT", ids, number));
  EXPECT_EQ(number, 0u);
}

// Building, opening for write and a change of owner empty the lists; an
// object opened in another drawing empties that drawing's lists only.
TEST_F(SlabPartsTest, TheDrawingOfTheObjectLosesItsLists) {
  TestApplication app;
  AcDbDatabase other(true, true);
  const AcDbObjectId elsewhere = append(new VLT_CEdgeModifier(polyline({{0, 0, 0}, {1, 0, 0}}, false)), &other);
  Adesk::UInt32 here = 0, there = 0;
  std::vector<AcDbObjectId> ids;
  VLT_CEdgeModifier::getChangeStatus(L"ROLMAT", ids, here);
  VLT_CEdgeModifier::getChangeStatus(L"ROLMAT", ids, there, &other);
  {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, elsewhere, AcDb::kForWrite), Acad::eOk);
    object->close();
  }
  EXPECT_FALSE(VLT_CEdgeModifier::getChangeStatus(L"ROLMAT", ids, here));
  EXPECT_TRUE(VLT_CEdgeModifier::getChangeStatus(L"ROLMAT", ids, there, &other));
  // A new edge modifier empties the working drawing's lists.
  VLT_CEdgeModifier fresh;
  EXPECT_TRUE(VLT_CEdgeModifier::getChangeStatus(L"ROLMAT", ids, here));
  EXPECT_FALSE(VLT_CEdgeModifier::getChangeStatus(L"ROLMAT", ids, there, &other));
}

TEST(ComponentInterface, TextsComeFromTheApplicationOrAreEmpty) {
  loadModule();
  EXPECT_EQ(VLT_CSE_ARX_Interface::instance(), nullptr);
  for (int id : {0, 1, 20, 1149, 1193}) EXPECT_STREQ(VLT_CSE_ARX_Interface::getStringFromResource(id).GetString(), L"");
  {
    TestApplication app;
    EXPECT_EQ(VLT_CSE_ARX_Interface::instance(), &app);
    EXPECT_STREQ(VLT_CSE_ARX_Interface::getStringFromResource(7).GetString(), L"text 7");
  }
  EXPECT_EQ(VLT_CSE_ARX_Interface::instance(), nullptr);
}

}  // namespace
}  // namespace vlt::slabparts::test
