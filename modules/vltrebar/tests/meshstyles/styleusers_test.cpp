// The users of a mesh style: the bar-mark views of stirrup bar marks drawn
// in it, found through the drawing's mesh-bar positions.
#include "meshstylefixture.h"

#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/posmanager.h"

namespace vlt::rebar::testing {
namespace {

class StyleUsers : public MeshStyleTest {
 protected:
  void SetUp() override {
    MeshStyleTest::SetUp();
    // The views and marks must be registered classes before the tests file them; the hierarchy is
    // built last because it links what the two rxInit calls added.
    VLT_CBarMark::rxInit();
    VLT_CRcBMView::rxInit();
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    // Drops the positions before the base fixture is taken down, so a mark registered by one test
    // is not found by the next.
    VLT_CBarMark::destroyPM();
    MeshStyleTest::TearDown();
  }
  // A view drawn in `style`, in the drawing.
  AcDbObjectId viewIn(const AcDbObjectId& style) {
    auto* view = new VLT_CRcBMView();
    view->reset(Adesk::kFalse, 0);
    view->setViewType(VLT_CViewObject::kOrig_BM);
    view->addVertexAt(0, AcGePoint2d(0, 0));
    view->addVertexAt(1, AcGePoint2d(1, 0));
    view->setRcStyleId(style);
    return vlt::kit::testing::addEntity(*db, view);
  }
  // A stirrup bar mark of those views, registered with the mesh-bar
  // positions.
  void stirrupMark(std::initializer_list<AcDbObjectId> views) {
    auto* mark = new VLT_CBarMark(VLT_CExGeoAdds(10.0, VLT_CNBEnums::kB1), VLT_CExDimAdds(), VLT_CBarEndDefAcad(), 0.0,
                                  L"B500", L"", 0, VLT_CNBEnums::kNoBlock, nullptr, 0.0, 0.0);
    mark->setLabel(L"M1");
    mark->setSMTypeDBX(L"Q188A");
    for (const AcDbObjectId& id : views) mark->getViewIdsNc().append(id);
    const AcDbObjectId id = vlt::kit::testing::addEntity(*db, mark);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    // The position manager is handed the mark as opened from the drawing, after its views and
    // label are set.
    vlt_getPM(db.get()).add(dynamic_cast<VLT_CBarMark*>(object));
    object->close();
  }
  // Returns what isUsed answers, 1 for used and 0 for unused; with a null set only that answer is
  // wanted. The open is checked with EXPECT because ASSERT works only in functions returning void.
  int usersOf(const AcDbObjectId& style, std::set<const AcDbEntity*>* users) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, style, AcDb::kForRead), Acad::eOk);
    const int used = static_cast<VLT_CMeshStyle*>(object)->isUsed(users);
    object->close();
    return used;
  }
};

TEST_F(StyleUsers, BarMarkViewsDrawnInAStyleAreItsUsers) {
  const AcDbObjectId used = addMeshStyle(L"USED", new VLT_CMeshStyle());
  const AcDbObjectId other = addMeshStyle(L"OTHER", new VLT_CMeshStyle());
  const AcDbObjectId first = viewIn(used);
  const AcDbObjectId elsewhere = viewIn(other);
  const AcDbObjectId second = viewIn(used);
  // The view in the other style stands between the two, so the search has to pass over it and go
  // on to the third.
  stirrupMark({first, elsewhere, second});

  EXPECT_EQ(usersOf(used, nullptr), 1);
  std::set<const AcDbEntity*> users;
  EXPECT_EQ(usersOf(used, &users), 1);
  std::set<AcDbObjectId> ids;
  // The set is ordered by pointer, so the users are compared by object id.
  for (const AcDbEntity* user : users) ids.insert(user->objectId());
  EXPECT_EQ(ids, (std::set<AcDbObjectId>{first, second}));

  const AcDbObjectId unused = addMeshStyle(L"UNUSED", new VLT_CMeshStyle());
  std::set<const AcDbEntity*> none;
  EXPECT_EQ(usersOf(unused, nullptr), 0);
  EXPECT_EQ(usersOf(unused, &none), 0);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace vlt::rebar::testing
