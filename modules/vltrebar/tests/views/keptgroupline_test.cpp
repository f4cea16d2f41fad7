// The crossings a set list's group line takes from the view's own drawing
// are kept per set list and made again after every way the set list, or
// what it draws, changes.
#include "views/viewfixture.h"

#include "views/keptviewvalues.h"
#include "display/display.h"
#include "vltrebar/posmanager.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gidraw.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/slview.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vlt::rebar::testing {
namespace {

std::vector<AcGeLineSeg3d> groupLineOf(VLT_CRcSLView& view) {
  VLT_CGiWorldDraw draw;
  const VLT_CDrawScaler scaler(&draw);
  view.drawGroupLine(&draw);
  return draw.myGeometry().getLineSegs();
}

::testing::AssertionResult sameLines(const std::vector<AcGeLineSeg3d>& got, const std::vector<AcGeLineSeg3d>& want) {
  if (got.size() != want.size()) return ::testing::AssertionFailure() << got.size() << " lines, not " << want.size();
  for (std::size_t i = 0; i < got.size(); ++i) {
    const AcGePoint3d a = got[i].startPoint(), b = got[i].endPoint();
    const AcGePoint3d c = want[i].startPoint(), d = want[i].endPoint();
    if (a != c || b != d)
      return ::testing::AssertionFailure() << "line " << i << ": (" << a.x << ", " << a.y << ")-(" << b.x << ", "
                                           << b.y << "), not (" << c.x << ", " << c.y << ")-(" << d.x << ", " << d.y
                                           << ")";
  }
  return ::testing::AssertionSuccess();
}

class KeptGroupLine : public ViewTest {
 protected:
  // A linear set list of two sets of bars from (0, 0) to (4, 0), its text
  // block on the line at (2, 0), in a style of its own.
  AcDbObjectId setList() {
    styleId = addToStyles((L"G" + std::to_wstring(++styles)).c_str(), new VLT_CRcStyle());
    auto* view = new VLT_CRcSLView(VLT_CViewObject::kOrig_SL, AcGePoint3d(2, 0, 0), 0.0, nullptr,
                                   VLT_CNBEnums::kNoBlock, 12.0, 1, L"B500B", L"P1", L"", VLT_CRcEnums::kLT_BV1, 1,
                                   0, VLT_CRcEnums::kETOpenedInverse);
    view->reset(Adesk::kFalse, 0);
    view->addVertexAt(0, AcGePoint2d(0, 0));
    view->addVertexAt(1, AcGePoint2d(4, 0));
    view->setLabel(L"P1");
    view->setDrawTextBlock(1);
    view->setDrawGroupLine(1);
    view->setDrawGroupLineBetween(1);
    view->setRcStyleId(styleId);
    const AcDbObjectId id = add(view);
    for (int i = 0; i < 2; ++i) {
      const AcDbObjectId set = addSetOfBars({addSingleBar()});
      sets.push_back(set);
      link(id, set);
    }
    return id;
  }
  // The group line the set list draws with the crossings kept against the
  // one drawn with them made afresh, and whether they were made for this
  // look.
  std::pair<bool, bool> look(const AcDbObjectId& id) {
    Open<VLT_CRcSLView> view(id);
    const std::size_t before = VLT_CRcSLView::groupLineCrossingsMade();
    const std::vector<AcGeLineSeg3d> kept = groupLineOf(*view);
    const bool made = VLT_CRcSLView::groupLineCrossingsMade() != before;
    std::vector<AcGeLineSeg3d> fresh;
    {
      const vlt::rebar::viewdraw::KeepNothing afresh;
      fresh = groupLineOf(*view);
    }
    EXPECT_TRUE(sameLines(kept, fresh));
    return {sameLines(kept, fresh), made};
  }
  static void shift(VLT_CViewObject& view, const AcGeVector2d& by) {
    for (unsigned int i = 0; i < view.numVerts(); ++i) {
      AcGePoint2d p;
      view.getPointAt(i, p);
      view.setPointAt(i, p + by);
    }
  }

  AcDbObjectId styleId;
  std::vector<AcDbObjectId> sets;
  int styles = 0;
  std::function<void()> putBack;  // what a way of change puts back after its looks
};

// Each way of change is made after a first look (which makes the
// crossings) and a second (which takes the kept ones); the group line
// looked at then is the one made afresh from the changed drawing.
TEST_F(KeptGroupLine, KeptCrossingsFollowEveryWayOfChange) {
  const struct {
    const char* way;
    std::function<void(const AcDbObjectId&)> change;
  } ways[] = {
      {"the set list moved, looked at while open for write",
       [&](const AcDbObjectId& id) {
         Open<VLT_CRcSLView> view(id, AcDb::kForWrite);
         shift(*view, AcGeVector2d(-0.5, 0.0));
         const std::size_t before = VLT_CRcSLView::groupLineCrossingsMade();
         groupLineOf(*view);
         groupLineOf(*view);
         EXPECT_EQ(VLT_CRcSLView::groupLineCrossingsMade() - before, 2u) << "nothing kept while open for write";
       }},
      {"the set list moved and closed",
       [&](const AcDbObjectId& id) {
         shift(*Open<VLT_CRcSLView>(id, AcDb::kForWrite), AcGeVector2d(-0.5, 0.0));
       }},
      {"the set list moved, undone",
       [&](const AcDbObjectId& id) {
         db->beginUndoStep();
         shift(*Open<VLT_CRcSLView>(id, AcDb::kForWrite), AcGeVector2d(-0.5, 0.0));
         db->endUndoStep();
         EXPECT_EQ(look(id), std::make_pair(true, true));
         EXPECT_EQ(db->undo(), Acad::eOk);
       }},
      {"a set of bars of it changed",
       [&](const AcDbObjectId&) {
         shift(*Open<VLT_CRcSoBView>(sets[0], AcDb::kForWrite), AcGeVector2d(0.0, 0.25));
       }},
      {"its style's frame changed (a setter without a write check)",
       [&](const AcDbObjectId&) {
         Open<VLT_CRcStyle>(styleId, AcDb::kForWrite)->setFrameForm(VLT_CMSEnums::FrameForm(1));
       }},
      {"the reinforcement parameters handed out for a change",
       [&](const AcDbObjectId&) {
         VLT_CRcParam* params = VLT_CRcParam::instanceNc(db.get());
         params->setHookAngle(params->getHookAngle() + 0.5);
       }},
      {"the module's loading of the drawing's reinforcement complete (put back after the looks)",
       [&](const AcDbObjectId&) {
         const int loaded = VLT_CAcMeshField::getLoadComplete();
         VLT_CAcMeshField::setLoadComplete(loaded != 0 ? 0 : 1);
         putBack = [loaded] { VLT_CAcMeshField::setLoadComplete(loaded); };
       }},
      {"a like set list in another drawing, changed there",
       [&](const AcDbObjectId& id) {
         auto other = std::make_unique<AcDbDatabase>(true, true);
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         const std::vector<AcDbObjectId> setsHere = sets;
         const AcDbObjectId styleHere = styleId;
         sets.clear();
         const AcDbObjectId there = setList();
         EXPECT_EQ(look(there), std::make_pair(true, true));
         shift(*Open<VLT_CRcSLView>(there, AcDb::kForWrite), AcGeVector2d(-0.5, 0.0));
         EXPECT_EQ(look(there), std::make_pair(true, true)) << "its own, changed";
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         sets = setsHere;
         styleId = styleHere;
         EXPECT_TRUE(look(id).first) << "this drawing's";
         shift(*Open<VLT_CRcSLView>(id, AcDb::kForWrite), AcGeVector2d(-0.5, 0.0));
       }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    sets.clear();
    const AcDbObjectId id = setList();
    EXPECT_EQ(look(id), std::make_pair(true, true)) << "made";
    EXPECT_EQ(look(id), std::make_pair(true, false)) << "kept";
    w.change(id);
    EXPECT_EQ(look(id), std::make_pair(true, true)) << "made again";
    EXPECT_EQ(look(id), std::make_pair(true, false)) << "kept again";
    if (putBack) putBack();
    putBack = nullptr;
  }
}

// Whether `part` shows in `whole` as one run of lines, to the bit.
bool drawnWithin(const std::vector<AcGeLineSeg3d>& part, const std::vector<AcGeLineSeg3d>& whole) {
  if (part.empty() || part.size() > whole.size()) return false;
  for (std::size_t at = 0; at + part.size() <= whole.size(); ++at) {
    bool same = true;
    for (std::size_t i = 0; i < part.size() && same; ++i)
      same = part[i].startPoint() == whole[at + i].startPoint() && part[i].endPoint() == whole[at + i].endPoint();
    if (same) return true;
  }
  return false;
}

// The lines between the sets of a set list are worked out once for both
// draws of one drawing of it (its own and the one its group line's
// crossings make), never kept from one drawing to the next: after each way
// a set of bars changes, the set list draws the lines the sets give now.
TEST_F(KeptGroupLine, LinesBetweenTheSetsFollowTheSetsFromDrawingToDrawing) {
  const auto drawn = [&](const AcDbObjectId& id, bool whole) {
    Open<VLT_CRcSLView> view(id);
    VLT_CGiWorldDraw draw;
    const VLT_CDrawScaler scaler(&draw);
    if (whole)
      view->commonDraw(&draw);
    else
      view->commonDrawSpacing(&draw);
    return draw.myGeometry().getLineSegs();
  };
  const auto set = [&](std::size_t i) { return Open<VLT_CRcSoBView>(sets[i], AcDb::kForWrite); };
  const struct {
    const char* way;
    std::function<void()> change;
  } ways[] = {
      {"the first set made longer", [&] { set(0)->setLengthTMP(2.5); }},
      {"the first set made shorter", [&] { set(0)->setLengthTMP(0.75); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    sets.clear();
    const AcDbObjectId id = setList();
    // Straight sets of bars of a length.
    for (std::size_t i = 0; i < sets.size(); ++i) {
      set(i)->setLayingType(VLT_CRcEnums::kLT_BV1);
      set(i)->setDrawBaseLine(1);
      set(i)->setLengthTMP(1.5);
    }
    const std::vector<AcGeLineSeg3d> before = drawn(id, false);
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(drawnWithin(before, drawn(id, true))) << "drawn in the set list's drawing";
    w.change();
    const std::vector<AcGeLineSeg3d> after = drawn(id, false);
    EXPECT_FALSE(sameLines(after, before)) << "the change moves the lines";
    EXPECT_TRUE(drawnWithin(after, drawn(id, true))) << "drawn as the sets give them now";
  }
}

// The set list's own draw brings its kind of block and its place in the
// drawing's list of set lists up to date, except while it is dragged; the
// draw its group line's crossings make within leaves that to the outer
// draw, but not to a dragged one. Each row starts from a stale kind of
// block and a set list missing from the list.
TEST_F(KeptGroupLine, EveryDrawWithTheGroupLineBringsTheOwnersBlockUpToDate) {
  const struct {
    const char* draw;
    bool dragging;
    bool viewport;
  } draws[] = {
      {"a draw", false, false},
      {"a dragged draw", true, false},
      {"a viewport draw", false, true},
      {"a dragged viewport draw", true, true},
  };
  for (const auto& d : draws) {
    SCOPED_TRACE(d.draw);
    sets.clear();
    const AcDbObjectId id = setList();
    Open<VLT_CRcSLView> view(id);
    view->setKindOfBlock(VLT_CNBEnums::kStdBlock);
    vlt_getNSPM(db.get()).forget(view.ptr);
    ASSERT_EQ(vlt_getNSPM(db.get()).contains(view.ptr), 0);
    vlt::display::Display display(db.get());
    display.setDragging(d.dragging);
    const std::size_t before = VLT_CRcSLView::groupLineCrossingsMade();
    {
      const vlt::rebar::viewdraw::KeepNothing afresh;
      if (d.viewport)
        view->subViewportDraw(&display.viewportDraw());
      else
        view->commonDraw(&display.worldDraw());
    }
    EXPECT_EQ(VLT_CRcSLView::groupLineCrossingsMade() - before, 1u) << "the crossings drawn within";
    EXPECT_EQ(view->kindOfBlock(), VLT_CNBEnums::kNoBlock);
    EXPECT_EQ(vlt_getNSPM(db.get()).contains(view.ptr), 1);
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
