// The store of values views keep between draws, at its bound: views drawn
// in turn past it keep taking the values kept, and values no look can take
// any more make room for new ones.
#include "views/viewfixture.h"

#include "views/keptviewvalues.h"

#include <memory>
#include <vector>

namespace vlt::rebar::testing {
namespace {

using vlt::rebar::viewdraw::KeptViewValues;

class KeptViewValuesBound : public ViewTest {
 protected:
  // A single bar from (x, 0) to (x, 1).
  AcDbObjectId bar(double x) {
    const AcDbObjectId id = addSingleBar();
    Open<VLT_CViewObject> view(id, AcDb::kForWrite);
    view->addVertexAt(0, AcGePoint2d(x, 0));
    view->addVertexAt(1, AcGePoint2d(x, 1));
    return id;
  }
  // Looks at each view in turn: how many values were made, each checked
  // against the view's start as the value is made from it.
  int round(KeptViewValues<double>& kept, const std::vector<AcDbObjectId>& views) {
    int made = 0;
    for (const AcDbObjectId& id : views) {
      Open<VLT_CViewObject> view(id);
      AcGePoint3d start;
      EXPECT_EQ(view->getStartPoint(start), Acad::eOk);
      const double value = kept.get(*view, 0, 0, [&](double& v) {
        ++made;
        v = start.x;
      });
      EXPECT_EQ(value, start.x);
    }
    return made;
  }
  static void move(const AcDbObjectId& id, double dx) {
    Open<VLT_CViewObject> view(id, AcDb::kForWrite);
    for (unsigned int i = 0; i < view->numVerts(); ++i) {
      AcGePoint2d p;
      view->getPointAt(i, p);
      view->setPointAt(i, p + AcGeVector2d(dx, 0));
    }
  }
};

// Three views drawn in turn against room for two: the two kept are taken
// at every round after the first, the third made each time (a store that
// emptied itself when full took none of them).
TEST_F(KeptViewValuesBound, ViewsDrawnInTurnPastTheBoundTakeThoseKept) {
  KeptViewValues<double> kept(2);
  const std::vector<AcDbObjectId> views{bar(1), bar(2), bar(3)};
  EXPECT_EQ(round(kept, views), 3);
  for (int again = 0; again < 3; ++again) {
    SCOPED_TRACE(again);
    EXPECT_EQ(round(kept, views), 1);
    EXPECT_EQ(kept.size(), 2u);
  }
}

// Every way the full store's values go out of date makes room: a change
// of the drawing (the values made before it can never be taken), and
// views of another drawing (the first drawing's values go for them).
TEST_F(KeptViewValuesBound, ValuesOutOfDateMakeRoomAtTheBound) {
  KeptViewValues<double> kept(2);
  const std::vector<AcDbObjectId> views{bar(1), bar(2), bar(3)};
  EXPECT_EQ(round(kept, views), 3);
  EXPECT_EQ(round(kept, views), 1);

  move(views[0], 0.5);
  EXPECT_EQ(round(kept, {views[2]}), 1);
  EXPECT_EQ(round(kept, {views[2]}), 0) << "the view there was no room for, kept after the change";
  EXPECT_EQ(round(kept, views), 2) << "the first made again, the second found no room";
  EXPECT_EQ(round(kept, views), 1);

  auto other = std::make_unique<AcDbDatabase>(true, true);
  std::swap(db, other);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  const std::vector<AcDbObjectId> there{bar(10), bar(20)};
  EXPECT_EQ(round(kept, there), 2);
  EXPECT_EQ(round(kept, there), 0) << "the other drawing's views kept in the room of the first's";
  std::swap(db, other);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  EXPECT_EQ(round(kept, views), 3);
  EXPECT_EQ(round(kept, views), 1);
}

}  // namespace
}  // namespace vlt::rebar::testing
