// The grip manager as the host and the entities drive it: creation scopes,
// toggle and point grips, the filter, moves, grip status, hover, hot grip,
// tool tips, the right-click menu and the drop of a destroyed drawing.
#include "db/dbents.h"
#include "geometry_fixture.h"
#include "vltgeometry/gripmanager.h"
#include "win/winuser.h"

#include <vector>

namespace vlt::geom::test {
namespace {

using vlt::GripManager;

class GripManagerTest : public GeometryTest {
 protected:
  void SetUp() override {
    GeometryTest::SetUp();
    entity = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    other = append(new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0)));
  }
  void TearDown() override {
    manager().clearFilter();
    manager().setBeginHoverFn({});
    manager().setEndHoverFn({});
    for (const AcDbObjectId& id : {entity, other}) manager().onGripStatus(id, AcDb::kGripsToBeDeleted);
    for (AcDbGripData* grip : grips) delete grip;  // the host frees grip data
    GeometryTest::TearDown();
  }
  static GripManager& manager() { return GripManager::instance(); }

  AcDbGripData* toggle(const AcGePoint3d& p, const GripManager::ClickFn& click = {}, const std::wstring& tip = L"") {
    GripManager::ScopedCreator scope(entity, grips);
    return scope.createToggleGrip(p, click, {}, tip, {}, {});
  }
  AcDbGripData* point(const AcDbObjectId& id, const AcGePoint3d& p, const GripManager::MoveFn& move = {},
                      const GripManager::HoverFn& beginHover = {}, const GripManager::HoverFn& endHover = {}) {
    GripManager::ScopedCreator scope(id, grips);
    return scope.createPointGrip(p, move, {}, L"tip", beginHover, endHover);
  }

  AcDbObjectId entity, other;
  AcDbGripDataPtrArray grips;
};

TEST_F(GripManagerTest, ToggleGripsAreNumberedAndShareTheirBase) {
  AcDbGripData* first = toggle({1, 2, 0});
  AcDbGripData* second = toggle({5, 5, 0}, {}, L"Flip");
  // A later grip query of the same entity goes on counting.
  AcDbGripData* third = toggle({7, 7, 0});
  ASSERT_TRUE(first && second && third);
  const GripManager::GripInfo* infos[] = {GripManager::getGripInfo(first), GripManager::getGripInfo(second),
                                          GripManager::getGripInfo(third)};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(infos[i], nullptr);
    EXPECT_EQ(infos[i]->kind, 0);
    EXPECT_EQ(infos[i]->orientation, 1);
    EXPECT_EQ(infos[i]->toggleIndex, i);
    EXPECT_TRUE(near(infos[i]->toggleBase, {1, 2, 0}));
    EXPECT_EQ(infos[i]->flags, GripManager::kDefaultIcon);
  }
  // The host's grip data: callbacks, flag word, tool tip.
  EXPECT_EQ(first->gripFlags(), 0x1u | 0x10u);
  EXPECT_EQ(first->rtClk(), nullptr);
  EXPECT_NE(first->hotGripFunc(), nullptr);
  EXPECT_NE(first->hoverFunc(), nullptr);
  EXPECT_NE(first->worldDraw(), nullptr);
  EXPECT_NE(first->viewportDraw(), nullptr);
  EXPECT_NE(first->gripOpStatFunc(), nullptr);
  EXPECT_EQ(first->toolTipFunc(), nullptr) << "no tip given";
  ASSERT_NE(second->toolTipFunc(), nullptr);
  EXPECT_EQ(std::wstring(second->toolTipFunc()(second)), L"Click: Flip");
  EXPECT_EQ(manager().getGripsMap().at(entity).toggleCount, 3);
}

TEST_F(GripManagerTest, PointGripsAndTheFilter) {
  AcDbGripData* grip = point(entity, {3, 0, 0});
  ASSERT_NE(grip, nullptr);
  const GripManager::GripInfo* info = GripManager::getGripInfo(grip);
  EXPECT_EQ(info->kind, 1);
  EXPECT_EQ(info->orientation, 0);
  EXPECT_EQ(grip->gripFlags(), 0x80u);
  EXPECT_NE(grip->rtClk(), nullptr);
  EXPECT_EQ(std::wstring(grip->toolTipFunc()(grip)), L"tip");

  // A point the filter refuses gives no grip and leaves everything as it was.
  manager().setFilter([](const AcGePoint3d& p) { return p.x < 10; });
  const std::size_t filed = manager().getGripsMap().at(entity).grips.size();
  const int length = grips.length();
  {
    GripManager::ScopedCreator scope(entity, grips);
    EXPECT_EQ(scope.createPointGrip({20, 0, 0}, {}, {}, L"", {}, {}), nullptr);
    EXPECT_EQ(scope.getRecentGripsMarker(), 0u);
    EXPECT_NE(scope.createPointGrip({2, 0, 0}, {}, {}, L"", {}, {}), nullptr);
    EXPECT_EQ(scope.getRecentGripsMarker(), 1u);
  }
  EXPECT_EQ(grips.length(), length + 1);
  EXPECT_EQ(manager().getGripsMap().at(entity).grips.size(), filed + 1);
  manager().clearFilter();
  EXPECT_NE(point(entity, {20, 0, 0}), nullptr);
}

TEST_F(GripManagerTest, ScopesNestUnderOneOuterScope) {
  {
    GripManager::ScopedCreator outer(entity, grips);
    outer.createPointGrip({0, 0, 0}, {}, {}, L"", {}, {});
    {
      // A part of the entity (a segment in no drawing) files under the outer id.
      AcDbGripDataPtrArray partGrips;
      GripManager::ScopedCreator inner(AcDbObjectId(), partGrips);
      AcDbGripData* made = inner.createPointGrip({1, 0, 0}, {}, {}, L"", {}, {});
      ASSERT_EQ(partGrips.length(), 1);
      grips.append(made);
      EXPECT_EQ(manager().getGripsMap().at(entity).grips.count(made), 1u);
    }
    EXPECT_EQ(outer.getRecentGripsMarker(), 2u) << "the inner scope's end changes nothing";
    AcDbGripDataPtrArray recent;
    EXPECT_EQ(outer.getRecentGrips(recent), 2u);
    EXPECT_TRUE(asserts.empty());
    {
      GripManager::ScopedCreator second(other, grips);
      EXPECT_EQ(asserts.count("s_id.isNull()"), 1u);
    }
  }
  GripManager::ScopedCreator after(entity, grips);
  EXPECT_EQ(after.getRecentGripsMarker(), 0u);
}

TEST_F(GripManagerTest, AnInnerScopeWithoutAnOuterOneIsReported) {
  AcDbGripDataPtrArray none;
  GripManager::ScopedCreator inner(AcDbObjectId(), none);
  EXPECT_EQ(asserts.count("!s_id.isNull()"), 1u);
}

TEST_F(GripManagerTest, MovesCallTheGripsOwnCallbacks) {
  std::vector<std::pair<AcDbObjectId, AcGeVector3d>> moved;
  int afterMoves = 0;
  auto recordMove = [&](AcDbEntity*, const AcDbObjectId& id, void*, const AcGeVector3d& offset) {
    moved.emplace_back(id, offset);
  };
  AcDbGripData* a = point(entity, {0, 0, 0}, recordMove);
  AcDbGripData* b = point(entity, {1, 0, 0});  // no move callback
  AcDbLine line;
  AcDbVoidPtrArray appData;
  appData.append(a->appData());
  appData.append(b->appData());
  manager().onMove(&line, appData, AcGeVector3d(0, 2, 0), [&] { ++afterMoves; });
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].first, entity);
  EXPECT_TRUE(near(moved[0].second, {0, 2, 0}));
  EXPECT_EQ(afterMoves, 1);

  // Application data the manager does not know moves nothing.
  int foreign = 42;
  AcDbVoidPtrArray unknown;
  unknown.append(&foreign);
  manager().onMove(&line, unknown, AcGeVector3d(1, 0, 0), [&] { ++afterMoves; });
  EXPECT_EQ(moved.size(), 1u);
  EXPECT_EQ(afterMoves, 1);
  manager().onMove(nullptr, appData, AcGeVector3d(1, 0, 0), {});
  EXPECT_EQ(asserts.count("elem"), 1u);

  // Split into the manager's and the rest, a pointer given twice twice.
  AcDbVoidPtrArray mixed, mine, others;
  mixed.append(a->appData());
  mixed.append(&foreign);
  mixed.append(a->appData());
  manager().filterMyAppData(db.get(), mixed, mine, others);
  ASSERT_EQ(mine.length(), 2);
  EXPECT_EQ(mine[0], a->appData());
  ASSERT_EQ(others.length(), 1);
  EXPECT_EQ(others[0], &foreign);

  // Done keeps the entry; to-be-deleted drops it, and the old data moves nothing.
  manager().onGripStatus(entity, AcDb::kGripsDone);
  EXPECT_EQ(manager().getGripsMap().count(entity), 1u);
  manager().onGripStatus(entity, AcDb::kGripsToBeDeleted);
  EXPECT_EQ(manager().getGripsMap().count(entity), 0u);
  AcDbVoidPtrArray stale;
  stale.append(a->appData());
  manager().onMove(&line, stale, AcGeVector3d(1, 0, 0), {});
  EXPECT_EQ(moved.size(), 1u);
}

TEST_F(GripManagerTest, HoverHotGripAndStatus) {
  int begun = 0, ended = 0, managerBegun = 0, managerEnded = 0, clicks = 0;
  manager().setBeginHoverFn([&](const GripManager::GripInfo& info) {
    EXPECT_EQ(info.kind, 1);
    ++managerBegun;
  });
  manager().setEndHoverFn([&] { ++managerEnded; });
  AcDbGripData* p = point(entity, {0, 0, 0}, {}, [&] { ++begun; }, [&] { ++ended; });
  EXPECT_EQ(GripManager::hoverFunc(p, entity, 0), AcDbGripOperations::eOk);
  EXPECT_EQ(GripManager::hoverFunc(p, entity, 0), AcDbGripOperations::eOk);
  EXPECT_EQ(begun, 2) << "each report of the host";
  EXPECT_EQ(managerBegun, 2);
  // A hot point grip ends the hover and lets the host stretch.
  EXPECT_EQ(GripManager::hotGripOperation(p, entity, 0), AcDbGripOperations::eOk);
  EXPECT_EQ(ended, 1) << "hovered once, ended once";
  EXPECT_EQ(managerEnded, 1);

  // A toggle grip asks for new grips, with or without a click callback.
  AcDbGripData* withClick = toggle({1, 0, 0}, [&](const AcDbObjectId& id, AcDbGripData*) {
    EXPECT_EQ(id, entity);
    ++clicks;
  });
  AcDbGripData* without = toggle({2, 0, 0});
  EXPECT_EQ(GripManager::hotGripOperation(withClick, entity, 0), AcDbGripOperations::eGetNewGripPoints);
  EXPECT_EQ(GripManager::hotGripOperation(without, entity, 0), AcDbGripOperations::eGetNewGripPoints);
  EXPECT_EQ(clicks, 1);

  // Grip operation status: the record's callbacks, the end one at kGripEnd.
  GripManager::GripInfo* info = GripManager::getGripInfo(p);
  std::vector<AcDbGripOperations::GripStatus> statuses;
  int ends = 0;
  info->statusFn = [&](AcDbGripOperations::GripStatus s) { statuses.push_back(s); };
  info->endFn = [&] { ++ends; };
  GripManager::gripOpStatus(p, entity, AcDbGripOperations::kGripStart);
  GripManager::gripOpStatus(p, entity, AcDbGripOperations::kGripEnd);
  EXPECT_EQ(statuses.size(), 2u);
  EXPECT_EQ(ends, 1);
}

TEST_F(GripManagerTest, HoveredGripsOfADroppedEntryAreNotTouched) {
  // A grip of another drawing hovers when that drawing is destroyed: its
  // entry goes, and the host frees its grips, without a hover end.
  auto gone = std::make_unique<AcDbDatabase>(true, true);
  const AcDbObjectId elsewhere = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), gone.get());
  int ended = 0;
  AcDbGripData* q = point(elsewhere, {0, 0, 0}, {}, {}, [&] { ++ended; });
  GripManager::hoverFunc(q, elsewhere, 0);
  // The record is kept alive here, so that a look-up through the freed grip
  // would show as a call rather than go unnoticed.
  const auto keep = manager().getGripsMap().at(elsewhere).infos;
  gone.reset();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  EXPECT_EQ(manager().getGripsMap().count(elsewhere), 0u) << "a destroyed drawing's grips go";
  // Ending the hover now (another entity's grips are done) leaves them be.
  manager().onGripStatus(other, AcDb::kGripsDone);
  EXPECT_EQ(ended, 0);
}

TEST_F(GripManagerTest, LookUpsToolTipsAndTheMenu) {
  EXPECT_EQ(GripManager::getGripInfo(nullptr), nullptr);
  EXPECT_EQ(asserts.count("grip"), 1u);
  AcDbGripData bare;
  EXPECT_EQ(GripManager::getGripInfo(&bare), nullptr);
  // Data that is no record of the manager is not read (a grip index here).
  AcDbGripData indexed(AcGePoint3d::kOrigin, reinterpret_cast<void*>(static_cast<Adesk::IntPtr>(1)));
  EXPECT_EQ(GripManager::getGripInfo(&indexed), nullptr);
  asserts.clear();
  GripManager::GripInfo forged(1);
  forged.magic = 7;
  AcDbGripData wrong(AcGePoint3d::kOrigin, &forged);
  EXPECT_EQ(GripManager::getGripInfo(&wrong), nullptr);
  EXPECT_EQ(asserts.count("info->magic == 0x12344321"), 1u);
  EXPECT_EQ(GripManager::gripToolTip(&wrong), nullptr);
  EXPECT_EQ(GripManager::hoverFunc(&wrong, entity, 0), AcDbGripOperations::eOk);
  EXPECT_EQ(GripManager::hotGripOperation(&wrong, entity, 0), AcDbGripOperations::eOk);

  AcDbGripDataArray hot;
  AcDbObjectIdArray ids;
  const ACHAR* title = nullptr;
  HMENU menu = nullptr;
  ContextMenuItemIndexPtr command = nullptr;
  EXPECT_EQ(GripManager::gripRtClkHandler(hot, ids, title, menu, command), AcDbGripOperations::eOk);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(GetMenuItemCount(menu), 2);
  wchar_t text[64] = {};
  GetMenuStringW(menu, 1, text, 64, MF_BYCOMMAND);
  EXPECT_STREQ(text, L"Print Center Coordinate for the entity");
  GetMenuStringW(menu, 2, text, 64, MF_BYCOMMAND);
  EXPECT_STREQ(text, L"Normal Coordinate for the entity");
  ASSERT_NE(command, nullptr);
  command(1);  // changes nothing
  DestroyMenu(menu);
}

}  // namespace
}  // namespace vlt::geom::test
