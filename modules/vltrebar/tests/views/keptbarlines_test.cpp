// The lines that stand for bars where cut lines cross them, and the
// outlines additions take their points from, are kept per bar view and made
// again after every way the bar view, or what they are made from, changes.
#include "views/viewfixture.h"

#include "classes/leafcast.h"
#include "views/keptbarlines.h"
#include "views/keptviewvalues.h"
#include "vltbase/drawscaler.h"
#include "vltbase/polygeom.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/sobview.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace vlt::rebar::testing {
namespace {

using vlt::rebar::viewdraw::barStandInLine;
using vlt::rebar::viewdraw::barStandInLinesMade;

// The line made afresh, as a set of bars crossing the bar first made it.
std::unique_ptr<AcDbPolyline> freshLine(const VLT_CViewObject& view, VLT_CNBEnums::ExtractDisplay display) {
  auto line = std::make_unique<AcDbPolyline>();
  const auto* bar = vlt::rebar::leafCast<VLT_CRcBMView>(&view);
  if (bar != nullptr && display == VLT_CNBEnums::kOutline) {
    AcDbPolyline outline, start, end;
    bool withoutBarEnds = false;
    EXPECT_EQ(bar->getOutLinePoly(outline, start, false, end, &withoutBarEnds, false), Acad::eOk);
    vlt_copyPoly(outline, *line);
  } else {
    vlt_copyPoly(view, *line);
  }
  return line;
}

::testing::AssertionResult sameLine(const AcDbPolyline& got, const AcDbPolyline& want) {
  if (got.numVerts() != want.numVerts() || got.isClosed() != want.isClosed())
    return ::testing::AssertionFailure() << got.numVerts() << " vertices, not " << want.numVerts();
  for (unsigned int i = 0; i < got.numVerts(); ++i) {
    AcGePoint3d p, q;
    double a = 0.0, b = 0.0;
    got.getPointAt(i, p);
    want.getPointAt(i, q);
    got.getBulgeAt(i, a);
    want.getBulgeAt(i, b);
    if (p != q || a != b)
      return ::testing::AssertionFailure() << "vertex " << i << ": (" << p.x << ", " << p.y << ") bulge " << a
                                           << ", not (" << q.x << ", " << q.y << ") bulge " << b;
  }
  return ::testing::AssertionSuccess();
}

class KeptBarLines : public ViewTest {
 protected:
  // Moves the view of `id` a quarter up.
  static void moveBar(const AcDbObjectId& id) {
    Open<VLT_CViewObject> bar(id, AcDb::kForWrite);
    for (unsigned int i = 0; i < bar->numVerts(); ++i) {
      AcGePoint2d p;
      bar->getPointAt(i, p);
      bar->setPointAt(i, p + AcGeVector2d(0.0, 0.25));
    }
  }
  // Moves the bar in an undo step, looks (the kept value made afresh, both
  // answers true), and undoes the move.
  template <class Look>
  void movedAndUndone(const AcDbObjectId& bar, const Look& look) {
    db->beginUndoStep();
    moveBar(bar);
    db->endUndoStep();
    EXPECT_EQ(look(bar), std::make_pair(true, true));
    EXPECT_EQ(db->undo(), Acad::eOk);
  }
  // A bar-mark view bent once at (2, 0), with a 12 mm bar mark.
  AcDbObjectId bentBar() {
    auto* v = new VLT_CRcBMView(nullptr, VLT_CViewObject::kOrig_BM);
    v->reset(Adesk::kFalse, 0);
    v->addVertexAt(0, AcGePoint2d(0, 0));
    v->addVertexAt(1, AcGePoint2d(2, 0));
    v->addVertexAt(2, AcGePoint2d(2, 2));
    const AcDbObjectId id = add(v);
    markOf[id] = addMark({id}, L"1", VLT_CNBEnums::kB2, 12.0);
    Open<VLT_CRcBMView>(id, AcDb::kForWrite)->setBarMarkId(markOf[id]);
    Open<VLT_CBarMark>(markOf[id], AcDb::kForWrite)->setBendingRadius(0.1);
    return id;
  }
  // Whether the kept line of the closed view (and for a bar-mark view the
  // copy of its outline an addition takes) is the one made afresh, and
  // whether the line was made for this look.
  std::pair<bool, bool> look(const AcDbObjectId& id, VLT_CNBEnums::ExtractDisplay display) {
    Open<VLT_CViewObject> view(id);
    const std::size_t before = barStandInLinesMade();
    const std::unique_ptr<AcDbPolyline> fresh = freshLine(*view, display);
    bool same = sameLine(barStandInLine(*view, display), *fresh);
    if (const auto* bar = vlt::rebar::leafCast<VLT_CRcBMView>(view.ptr)) {
      AcDbPolyline copy, outline, start, end;
      EXPECT_TRUE(vlt::rebar::viewdraw::copyBarOutline(*bar, copy));
      EXPECT_EQ(bar->getOutLinePoly(outline, start, false, end, nullptr, false), Acad::eOk);
      same = same && sameLine(copy, outline);
    }
    return {same, barStandInLinesMade() != before};
  }
  // Whether the crossings of the cut line at x = cutAt with the bar, as the
  // set of bars finds them, are the ones made afresh, and whether they were
  // made for this look.
  std::pair<bool, bool> lookAtCrossings(const AcDbObjectId& set, const AcDbObjectId& bar, double cutAt) {
    AcDbPolyline cut;
    cut.addVertexAt(0, AcGePoint2d(cutAt, -1));
    cut.addVertexAt(1, AcGePoint2d(cutAt, 3));
    Open<VLT_CRcSoBView> laying(set);
    Open<VLT_CViewObject> view(bar);
    const std::size_t before = VLT_CRcSoBView::cutCrossingsMade();
    AcGePoint3dArray kept;
    laying->findIntersectionsInOriginPlane(cut, view.ptr, VLT_CNBEnums::kOutline, AcDb::kOnBothOperands, kept);
    const bool made = VLT_CRcSoBView::cutCrossingsMade() != before;
    AcGePoint3dArray fresh;
    {
      const vlt::rebar::viewdraw::KeepNothing afresh;
      laying->findIntersectionsInOriginPlane(cut, view.ptr, VLT_CNBEnums::kOutline, AcDb::kOnBothOperands, fresh);
    }
    bool same = !kept.isEmpty() && kept.length() == fresh.length();
    for (int i = 0; same && i < kept.length(); ++i)
      same = std::bit_cast<std::uint64_t>(kept[i].x) == std::bit_cast<std::uint64_t>(fresh[i].x) &&
             std::bit_cast<std::uint64_t>(kept[i].y) == std::bit_cast<std::uint64_t>(fresh[i].y) &&
             std::bit_cast<std::uint64_t>(kept[i].z) == std::bit_cast<std::uint64_t>(fresh[i].z);
    return std::make_pair(same, made);
  }
  std::map<AcDbObjectId, AcDbObjectId> markOf;
};

// Each way of change is made after a first look (which makes the line) and
// a second (which takes the kept one); the line looked at then is the one
// made afresh from the changed drawing.
TEST_F(KeptBarLines, AKeptLineFollowsEveryWayOfChange) {
  const auto moveBar = [](VLT_CViewObject& bar) {
    for (unsigned int i = 0; i < bar.numVerts(); ++i) {
      AcGePoint2d p;
      bar.getPointAt(i, p);
      bar.setPointAt(i, p + AcGeVector2d(0.5, 0.25));
    }
  };
  const struct {
    const char* way;
    bool bentBar;  // else a single bar
    VLT_CNBEnums::ExtractDisplay display;
    std::function<void(const AcDbObjectId&)> change;
  } ways[] = {
      {"the single bar moved, looked at while open for write", false, VLT_CNBEnums::kNoOutline,
       [&](const AcDbObjectId& id) {
         Open<VLT_CViewObject> bar(id, AcDb::kForWrite);
         moveBar(*bar);
         const std::size_t before = barStandInLinesMade();
         EXPECT_TRUE(sameLine(barStandInLine(*bar, VLT_CNBEnums::kNoOutline),
                              *freshLine(*bar, VLT_CNBEnums::kNoOutline)));
         EXPECT_EQ(barStandInLinesMade() - before, 1u);
       }},
      {"the single bar moved and closed", false, VLT_CNBEnums::kNoOutline,
       [&](const AcDbObjectId& id) { moveBar(*Open<VLT_CViewObject>(id, AcDb::kForWrite)); }},
      {"the single bar moved, undone", false, VLT_CNBEnums::kNoOutline,
       [&](const AcDbObjectId& id) {
         db->beginUndoStep();
         moveBar(*Open<VLT_CViewObject>(id, AcDb::kForWrite));
         db->endUndoStep();
         EXPECT_EQ(look(id, VLT_CNBEnums::kNoOutline), std::make_pair(true, true));
         EXPECT_EQ(db->undo(), Acad::eOk);
       }},
      {"the outline's bar moved", true, VLT_CNBEnums::kOutline,
       [&](const AcDbObjectId& id) { moveBar(*Open<VLT_CViewObject>(id, AcDb::kForWrite)); }},
      {"the outline's bar mark bends tighter (a setter without a write check)", true, VLT_CNBEnums::kOutline,
       [&](const AcDbObjectId& id) {
         Open<VLT_CBarMark>(markOf[id], AcDb::kForWrite)->setBendingRadius(0.05);
       }},
      {"the outline's bar mark's edit undone", true, VLT_CNBEnums::kOutline,
       [&](const AcDbObjectId& id) {
         db->beginUndoStep();
         Open<VLT_CBarMark>(markOf[id], AcDb::kForWrite)->setBendingRadius(0.3);
         db->endUndoStep();
         EXPECT_EQ(look(id, VLT_CNBEnums::kOutline), std::make_pair(true, true));
         EXPECT_EQ(db->undo(), Acad::eOk);
       }},
      {"the reinforcement parameters handed out for a change", true, VLT_CNBEnums::kOutline,
       [&](const AcDbObjectId&) {
         VLT_CRcParam* params = VLT_CRcParam::instanceNc(db.get());
         params->setHookAngle(params->getHookAngle() + 0.5);
       }},
      {"a like bar in another drawing, changed there", true, VLT_CNBEnums::kOutline,
       [&](const AcDbObjectId& id) {
         auto other = std::make_unique<AcDbDatabase>(true, true);
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         const AcDbObjectId there = bentBar();
         EXPECT_EQ(look(there, VLT_CNBEnums::kOutline), std::make_pair(true, true));
         Open<VLT_CBarMark>(markOf[there], AcDb::kForWrite)->setBendingRadius(0.05);
         EXPECT_EQ(look(there, VLT_CNBEnums::kOutline), std::make_pair(true, true)) << "its own, changed";
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         // (Its parameters, made for the other drawing, are a change too.)
         EXPECT_TRUE(look(id, VLT_CNBEnums::kOutline).first) << "this drawing's";
         moveBar(*Open<VLT_CViewObject>(id, AcDb::kForWrite));
       }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    const AcDbObjectId id = w.bentBar ? bentBar() : addSingleBar();
    if (!w.bentBar) {
      Open<VLT_CViewObject> bar(id, AcDb::kForWrite);
      bar->addVertexAt(0, AcGePoint2d(0, -1));
      bar->addVertexAt(1, AcGePoint2d(0, 1));
    }
    EXPECT_EQ(look(id, w.display), std::make_pair(true, true)) << "made";
    EXPECT_EQ(look(id, w.display), std::make_pair(true, false)) << "kept";
    w.change(id);
    EXPECT_EQ(look(id, w.display), std::make_pair(true, true)) << "made again";
    EXPECT_EQ(look(id, w.display), std::make_pair(true, false)) << "kept again";
  }
}

// A set of bars crossing the same bar with cut lines of its own: the bar's
// outline is built once for all of them, and the crossings are those of
// the line at the time.
TEST_F(KeptBarLines, SetsOfBarsCrossingOneBarBuildItsOutlineOnce) {
  const AcDbObjectId bar = bentBar();
  VLT_CRcSoBView set;
  const auto crossing = [&](double x) {
    AcDbPolyline cut;
    cut.addVertexAt(0, AcGePoint2d(x, -1));
    cut.addVertexAt(1, AcGePoint2d(x, 1));
    Open<VLT_CViewObject> view(bar);
    AcGePoint3dArray out;
    set.findIntersectionsInOriginPlane(cut, view.ptr, VLT_CNBEnums::kOutline, AcDb::kOnBothOperands, out);
    return out.isEmpty() ? AcGePoint3d(-99, -99, -99) : out[0];
  };
  // The first outline of a bar of its diameter adds the diameter to the
  // drawing's steel list, a change of the parameters: it is made again.
  EXPECT_NEAR(crossing(1.0).x, 1.0, 1e-12);
  const std::size_t built = VLT_CRcBMView::outlineFacesBuilt();
  EXPECT_NEAR(crossing(1.0).x, 1.0, 1e-12);
  EXPECT_NEAR(crossing(0.5).x, 0.5, 1e-12);
  EXPECT_NEAR(crossing(1.5).x, 1.5, 1e-12);
  EXPECT_EQ(VLT_CRcBMView::outlineFacesBuilt() - built, 1u);
  {
    Open<VLT_CViewObject> view(bar, AcDb::kForWrite);
    for (unsigned int i = 0; i < view->numVerts(); ++i) {
      AcGePoint2d p;
      view->getPointAt(i, p);
      view->setPointAt(i, AcGePoint2d(p.x, p.y + 0.5));
    }
  }
  EXPECT_NEAR(crossing(1.0).y, 0.5, 0.02) << "the moved bar";
  EXPECT_EQ(VLT_CRcBMView::outlineFacesBuilt() - built, 2u);
}

// A set of bars of the drawing keeps where its cut line crosses each bar,
// per bar and as long as its cut line stays; each way of change is made
// after a first look (which makes the crossings) and a second (which takes
// the kept ones), and the crossings looked at then are the ones made
// afresh.
TEST_F(KeptBarLines, ASetOfBarsKeepsItsCrossingsWithEachBarWhileNothingChanges) {
  const AcDbObjectId set = addSetOfBars();
  double cutAt = 1.0;
  const auto look = [&](const AcDbObjectId& bar) { return lookAtCrossings(set, bar, cutAt); };
  const AcDbObjectId other = bentBar();
  const struct {
    const char* way;
    std::function<void(const AcDbObjectId&)> change;
  } ways[] = {
      {"another cut line", [&](const AcDbObjectId&) { cutAt = 0.5; }},
      {"the bar moved", [&](const AcDbObjectId& bar) { moveBar(bar); }},
      {"the bar moved, undone", [&](const AcDbObjectId& bar) { movedAndUndone(bar, look); }},
      {"the bar's bar mark bends tighter",
       [&](const AcDbObjectId& bar) { Open<VLT_CBarMark>(markOf[bar], AcDb::kForWrite)->setBendingRadius(0.05); }},
      {"the set of bars changed", [&](const AcDbObjectId&) { moveBar(set); }},
      {"the reinforcement parameters handed out for a change",
       [&](const AcDbObjectId&) {
         VLT_CRcParam* params = VLT_CRcParam::instanceNc(db.get());
         params->setHookAngle(params->getHookAngle() + 0.5);
       }},
      {"another bar crossed meanwhile",
       [&](const AcDbObjectId&) {
         EXPECT_EQ(look(other), std::make_pair(true, true));
         EXPECT_EQ(look(other), std::make_pair(true, false));
       }},
  };
  // The first outline of a bar of its diameter adds the diameter to the
  // drawing's steel list, a change of the parameters.
  look(bentBar());
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    cutAt = 1.0;
    const AcDbObjectId bar = bentBar();
    EXPECT_EQ(look(bar), std::make_pair(true, true)) << "made";
    EXPECT_EQ(look(bar), std::make_pair(true, false)) << "kept";
    w.change(bar);
    const bool kept = std::string(w.way) == "another bar crossed meanwhile";
    EXPECT_EQ(look(bar), std::make_pair(true, !kept)) << (kept ? "still kept" : "made again");
    EXPECT_EQ(look(bar), std::make_pair(true, false)) << "kept again";
  }
}

// The crossings come from the bar and the cut line alone: a set of bars
// cutting a bar along a line another set cut it along takes the crossings
// that one made; a set along another line makes its own, and both stay kept.
TEST_F(KeptBarLines, SetsOfBarsCuttingOneBarAlongOneLineShareItsCrossings) {
  const AcDbObjectId bar = bentBar();
  lookAtCrossings(addSetOfBars(), bentBar(), 1.0);  // the diameter's first outline, a change
  const AcDbObjectId first = addSetOfBars();
  const AcDbObjectId second = addSetOfBars();
  const AcDbObjectId third = addSetOfBars();
  const struct {
    const char* look;
    AcDbObjectId set;
    double cutAt;
    bool made;
  } looks[] = {
      {"the first set", first, 1.0, true},
      {"the second set along the same line", second, 1.0, false},
      {"the third set along another line", third, 0.5, true},
      {"the first set along the other line", first, 0.5, false},
      {"the third set along the first line", third, 1.0, false},
  };
  for (const auto& l : looks) {
    SCOPED_TRACE(l.look);
    EXPECT_EQ(lookAtCrossings(l.set, bar, l.cutAt), std::make_pair(true, l.made));
  }
}

// The directions of a cut mark are kept for the bar and everything handed
// in; each way of change is made after a first look (which works them
// out) and a second (which takes them kept), and the directions looked at
// then are the ones worked out afresh. The cut line x = 1 crosses the bent
// bar's first leg at (1, 0).
TEST_F(KeptBarLines, KeptCutMarkDirectionsFollowEveryWayOfChange) {
  using vlt::rebar::viewdraw::CutMarkDirs;
  using vlt::rebar::viewdraw::cutMarkDirs;
  struct Look {
    AcGePoint3d point{1, 0, 0};
    double cutAt = 1.0;
    bool bisector = true, turn = false, atParam = true;
  };
  Look asked;
  // How a look hands in what the directions take from the cut line and the
  // draw: read in the call, read ahead for the cut line as a draw reads it
  // for all crossings of the line (from the line, or from the line's bits
  // the draw made for its crossings), or read ahead for one fixed line
  // aside (which must stand for no line but itself).
  enum class Along { InTheCall, ForTheLine, FromTheLineBits, ForAnotherLine };
  Along along = Along::InTheCall;
  const auto bits = [](const AcGeVector3d& v) {
    return std::make_tuple(std::bit_cast<std::uint64_t>(v.x), std::bit_cast<std::uint64_t>(v.y),
                           std::bit_cast<std::uint64_t>(v.z));
  };
  const auto same = [&](const CutMarkDirs& a, const CutMarkDirs& b) {
    return a.answer == b.answer && a.inUcs == b.inUcs && bits(a.dir) == bits(b.dir) &&
           bits(a.dirUcs) == bits(b.dirUcs) && bits(a.turned) == bits(b.turned);
  };
  // Whether the directions are the ones worked out afresh, and whether
  // they were worked out for this look.
  const auto look = [&](const AcDbObjectId& id) {
    AcDbPolyline cut;
    cut.addVertexAt(0, AcGePoint2d(asked.cutAt, -1));
    cut.addVertexAt(1, AcGePoint2d(asked.cutAt, 3));
    Open<VLT_CViewObject> bar(id);
    VLT_CBarDerivAtPoint at;
    at.paramAsked = asked.atParam;
    at.paramFound = asked.atParam && bar->getParamAtPoint(asked.point, at.param) == Acad::eOk;
    const AcGeVector3d normal = AcGeVector3d::kZAxis;
    AcDbPolyline aside;
    aside.addVertexAt(0, AcGePoint2d(5, -1));
    aside.addVertexAt(1, AcGePoint2d(5, 3));
    std::optional<vlt::rebar::viewdraw::CutLineDirsKey> key;
    std::vector<std::uint64_t> lineBits;
    vlt::rebar::viewdraw::addCutLineBits(lineBits, cut);
    if (along == Along::FromTheLineBits)
      key.emplace(cut, lineBits);
    else if (along != Along::InTheCall)
      key.emplace(along == Along::ForTheLine ? cut : aside);
    const std::size_t before = vlt::rebar::viewdraw::cutMarkDirsMade();
    const CutMarkDirs kept = cutMarkDirs(asked.point, cut, *bar, normal, asked.bisector, asked.turn, at,
                                         AcGeVector3d(0, 0, 0), key ? &*key : nullptr);
    const bool made = vlt::rebar::viewdraw::cutMarkDirsMade() != before;
    const vlt::rebar::viewdraw::KeepNothing afresh;
    const CutMarkDirs fresh =
        cutMarkDirs(asked.point, cut, *bar, normal, asked.bisector, asked.turn, at, AcGeVector3d(0, 0, 0));
    return std::make_pair(same(kept, fresh), made);
  };
  const struct {
    const char* way;
    std::function<void(const AcDbObjectId&)> change;
  } ways[] = {
      {"another point", [&](const AcDbObjectId&) { asked.point = AcGePoint3d(0.5, 0, 0); }},
      {"another cut line", [&](const AcDbObjectId&) { asked.cutAt = 0.5; }},
      {"no bisector asked, a turn", [&](const AcDbObjectId&) { asked.bisector = false, asked.turn = true; }},
      {"the bar moved", [&](const AcDbObjectId& bar) { moveBar(bar); }},
      {"the bar moved, undone", [&](const AcDbObjectId& bar) { movedAndUndone(bar, look); }},
      {"another coordinate system",
       [&](const AcDbObjectId&) {
         const double h = std::sqrt(0.5);
         EXPECT_EQ(db->setUcs(AcGePoint3d(3, 0, 0), AcGeVector3d(h, -h, 0), AcGeVector3d(h, h, 0)), Acad::eOk);
       }},
      {"another draw scale, off the bar where the scaled point is on it",
       [&](const AcDbObjectId&) {
         VLT_CDrawScaler::ms_ScaleFactor.get() = 2.0;
         VLT_CDrawScaler::ms_ScaleMatrix.get() = AcGeMatrix3d::scaling(2.0, AcGePoint3d::kOrigin);
       }},
      {"a like bar in another drawing",
       [&](const AcDbObjectId&) {
         // Its bar mark enters the other drawing's steel list, a change of
         // the reinforcement parameters: this bar's are worked out again too.
         auto other = std::make_unique<AcDbDatabase>(true, true);
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         const AcDbObjectId there = bentBar();
         EXPECT_EQ(look(there), std::make_pair(true, true));
         EXPECT_EQ(look(there), std::make_pair(true, false));
         // Its ids go with the other drawing: none stays to be compared.
         markOf.erase(there);
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
       }},
  };
  for (const Along form : {Along::InTheCall, Along::ForTheLine, Along::FromTheLineBits, Along::ForAnotherLine}) {
    for (const auto& w : ways) {
      SCOPED_TRACE(w.way);
      SCOPED_TRACE(static_cast<int>(form));
      along = form;
      asked = Look();
      if (std::string(w.way).starts_with("another draw scale")) {
        asked.point = AcGePoint3d(1, 0.5, 0);
        asked.cutAt = 1.0;
        asked.atParam = false;
      }
      const AcDbObjectId bar = bentBar();
      EXPECT_EQ(look(bar), std::make_pair(true, true)) << "worked out";
      EXPECT_EQ(look(bar), std::make_pair(true, false)) << "kept";
      w.change(bar);
      EXPECT_EQ(look(bar), std::make_pair(true, true)) << "worked out again";
      EXPECT_EQ(look(bar), std::make_pair(true, false)) << "kept again";
      VLT_CDrawScaler::ms_ScaleFactor.get() = 1.0;
      VLT_CDrawScaler::ms_ScaleMatrix.get() = AcGeMatrix3d::kIdentity;
      EXPECT_EQ(db->setUcs(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis), Acad::eOk);
    }
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
