// The multiplier of a variable-length table's rows, kept between asks: it
// follows every change of the bar mark's layings, of what their region
// lookups read and of the drawing asked; so do the texts a drawing keeps.
#include "views/viewfixture.h"

#include "display/display.h"
#include "stvar/kepttexts.h"
#include "views/keptviewvalues.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/rcstyle.h"

#include "vltbase/drawscaler.h"
#include "vltbase/regionprotext.h"
#include "vltbase/secscale.h"
#include "vltbase/sscale.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlt::rebar::testing {
namespace {

// The list of areas and the draw scale are reached through a free function and a static member,
// not through a drawing, so a change to them outlasts the test that made it. That is why TearDown
// puts both back.
class StVarRowMultiplier : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    VLT_CRegion::rxInit();
    VLT_CMultiplArea::rxInit();
    // The hierarchy is built after the rxInit calls, because ObjectARX links newly registered
    // classes into its runtime class tree at this point.
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    // Emptied before the base fixture is taken down, so that no id of this test's drawing stays in
    // the list, even when an ASSERT ended the test early.
    get_MultiplList().setLogicalLength(0);
    VLT_CDrawScaler::ms_ScaleMatrix.get() = AcGeMatrix3d::kIdentity;
    ViewTest::TearDown();
  }
  // A square with two corners on the diagonal: area(-5, 5, 2) covers (3, 0), where the sets of
  // laying() stand, but not (6, 0). The tests enter an area in the list themselves.
  AcDbObjectId area(double from, double to, int multiplier) {
    return add(new VLT_CMultiplArea(AcGePoint2d(from, from), AcGePoint2d(to, to), multiplier, 0));
  }
  // A set list of the multiplier over a set of three bars standing at (3, 0).
  AcDbObjectId laying(long multiplier) {
    const AcDbObjectId set = add(new VLT_CRcSoBView(VLT_CViewObject::kUndefined, AcGePoint3d(3, 0, 0), 0.0, 0.0,
                                                    nullptr, 0, 0, 0, 1, nullptr, VLT_CNBEnums::kNoBlock, 1.0, 0.1,
                                                    0.0));
    for (int i = 0; i < 3; ++i) link(set, addSingleBar());
    return addSetList(VLT_CRcEnums::kLT_BV1, {set}, multiplier);
  }
  // Sets the link from both ends, the mark's child and the list's parent. Each Open is a temporary
  // that ends with its statement, so the two objects are not held open together.
  void join(const AcDbObjectId& mark, const AcDbObjectId& list) {
    Open<VLT_CBarMark>(mark, AcDb::kForWrite)->getChildIdsNc().append(list);
    Open<VLT_CRcSLView>(list, AcDb::kForWrite)->setParentIdDBX(mark);
  }
  // A bar mark with the set lists as its layings, and a table of it.
  AcDbObjectId table(std::initializer_list<AcDbObjectId> lists) {
    const AcDbObjectId mark = addMark({addView(VLT_CViewObject::kOrig_BM)});
    for (const AcDbObjectId& list : lists) join(mark, list);
    auto* stvar = new VLT_CRcBMStVar();
    stvar->setBarMarkId(mark);
    return add(stvar);
  }
  static int multiplier(const AcDbObjectId& table, int stage = -1) {
    return Open<VLT_CRcBMStVar>(table)->getWdMulti(stage);
  }
};

// Each way starts from a laying of 1 times an area of 2, has the resulting 2 kept, makes its
// change and compares the next answer. A stale value would show up as 2, so most ways expect some
// other number.
TEST_F(StVarRowMultiplier, AKeptMultiplierFollowsEveryWayOfChange) {
  struct Drawing {
    AcDbObjectId list, mark, table, area, other;  // other: an area of multiplier 5, in no list
  };
  const struct {
    const char* way;
    std::function<int(const Drawing&)> change;  // the multiplier after
    int multiplier;
  } ways[] = {
      {"nothing", [&](const Drawing& d) { return multiplier(d.table); }, 2},
      {"the laying's multiplier",
       [&](const Drawing& d) {
         // 3 of the laying times 2 of the area.
         Open<VLT_CRcSLView>(d.list, AcDb::kForWrite)->setMultiplier(3);
         return multiplier(d.table);
       },
       6},
      {"the laying's count text turned off",
       [&](const Drawing& d) {
         Open<VLT_CRcSLView>(d.list, AcDb::kForWrite)->setDrawTextBlock(0);
         return multiplier(d.table);
       },
       0},
      {"a bar of the laying's set gone",
       [&](const Drawing& d) {
         AcDbObjectId set;
         {
           Open<VLT_CRcSLView> list(d.list);
           set = list->getChildIds()[0];
         }
         // The id was read in a scope of its own, so the list is closed before the set is written.
         // All three bars are unlinked here, and the change lies below the list: neither table,
         // mark nor list is written.
         Open<VLT_CRcSoBView>(set, AcDb::kForWrite)->getChildIdsNc().setLogicalLength(0);
         return multiplier(d.table);
       },
       0},
      {"another laying joins the bar mark",
       [&](const Drawing& d) {
         // The layings add up and the area applies to both: (1 + 4) * 2 = 10.
         join(d.mark, laying(4));
         return multiplier(d.table);
       },
       10},
      {"the area's multiplier",
       [&](const Drawing& d) {
         Open<VLT_CMultiplArea>(d.area, AcDb::kForWrite)->setMultiplier(3);
         return multiplier(d.table);
       },
       3},
      {"the area's multiplier set, undone",
       [&](const Drawing& d) {
         db->beginUndoStep();
         Open<VLT_CMultiplArea>(d.area, AcDb::kForWrite)->setMultiplier(3);
         db->endUndoStep();
         // Asking between the change and the undo makes 3 the latest answer. Without this ask, the
         // 2 kept from before the change could pass for a right answer after the undo.
         EXPECT_EQ(multiplier(d.table), 3);
         EXPECT_EQ(db->undo(), Acad::eOk);
         return multiplier(d.table);
       },
       2},
      {"the table given another bar mark",
       [&](const Drawing& d) {
         const AcDbObjectId lone = table({laying(7)});
         AcDbObjectId mark;
         {
           Open<VLT_CRcBMStVar> other(lone);
           mark = other->getBarMarkId();
         }
         // 7 * 2 = 14, as the other mark's set also stands at (3, 0), inside the area.
         Open<VLT_CRcBMStVar>(d.table, AcDb::kForWrite)->setBarMarkId(mark);
         return multiplier(d.table);
       },
       14},
      {"a table of another bar mark asked, no object changed",
       [&](const Drawing& d) {
         const AcDbObjectId lone = table({laying(7)});
         // The first table is asked right before the second, so a value kept without regard to its
         // table would come back as 2 instead of 14.
         EXPECT_EQ(multiplier(d.table), 2);
         return multiplier(lone);
       },
       14},
      {"another stage asked", [&](const Drawing& d) { return multiplier(d.table, 4); }, 0},
      {"the list of areas emptied, no object changed",
       [&](const Drawing& d) {
         get_MultiplList().setLogicalLength(0);
         return multiplier(d.table);
       },
       1},
      {"another area entered in the list, no object changed",
       [&](const Drawing& d) {
         // Both areas now cover the set and the answer is 5, neither 2 * 5 nor 2 + 5, so
         // overlapping areas are not combined.
         get_MultiplList().append(d.other);
         return multiplier(d.table);
       },
       5},
      {"the draw scale, then the coordinate system",
       [&](const Drawing& d) {
         // Scaled by 2 about the origin the set stands at (6, 0), outside;
         // with the origin of the coordinate system at (3, 0) it stays put.
         VLT_CDrawScaler::ms_ScaleMatrix.get() = AcGeMatrix3d::scaling(2.0, AcGePoint3d::kOrigin);
         EXPECT_EQ(multiplier(d.table), 1);
         EXPECT_EQ(db->setUcs(AcGePoint3d(3, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis), Acad::eOk);
         return multiplier(d.table);
       },
       2},
      {"a like table in another drawing",
       [&](const Drawing& d) {
         auto other = std::make_unique<AcDbDatabase>(true, true);
         // The fixture's helpers work on db, so swapping it makes them build in the second
         // drawing. The list still holds the first drawing's area, yet the answer is 3 and not 6.
         // Both db and the working database are put back before the second drawing is destroyed at
         // the end of the lambda.
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         const int there = multiplier(table({laying(3)}));
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         EXPECT_EQ(multiplier(d.table), 2) << "this drawing's table";
         return there;
       },
       3},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    Drawing d;
    d.list = laying(1);
    d.table = table({d.list});
    d.mark = Open<VLT_CRcBMStVar>(d.table)->getBarMarkId();
    d.area = area(-5, 5, 2);
    d.other = area(-5, 5, 5);
    // Emptied after both areas exist and then given the one, so that areas of earlier ways, which
    // stay in the drawing, do not count.
    get_MultiplList().setLogicalLength(0);
    get_MultiplList().append(d.area);
    ASSERT_EQ(multiplier(d.table), 2);
    // Read after the first ask: the second ask must leave the count as it is, which shows that its
    // 2 was kept and not worked out again.
    const std::size_t counts = VLT_CRcBMStVar::rowMultiplierCountsForTests();
    EXPECT_EQ(multiplier(d.table), 2);
    EXPECT_EQ(VLT_CRcBMStVar::rowMultiplierCountsForTests(), counts) << "kept";
    EXPECT_EQ(w.change(d), w.multiplier);
    // The next way runs in the same drawing and needs its set back at (3, 0), unscaled.
    VLT_CDrawScaler::ms_ScaleMatrix.get() = AcGeMatrix3d::kIdentity;
    EXPECT_EQ(db->setUcs(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis), Acad::eOk);
  }
}

// The texts a table's drawing keeps follow its rows' multiplier, also when
// the multiplier changes with no object of the drawing changed.
TEST_F(StVarRowMultiplier, KeptTableTextsFollowTheMultiplier) {
  using Texts = std::vector<std::wstring>;
  // Each call draws into a Display of its own, so equal results cannot come from primitives left
  // over in a scene.
  const auto texts = [&](const AcDbObjectId& id) {
    vlt::display::Display display(db.get());
    Open<VLT_CRcBMStVar> t(id);
    display.draw(t.ptr, id);
    Texts out;
    for (const auto& p : display.scene().primitives())
      if (p.kind == vlt::display::Kind::kText && !p.text().empty()) out.push_back(p.text());
    return out;
  };
  struct Drawing {
    AcDbObjectId table, area, other;  // other: an area of multiplier 5, in no list
  };
  const struct {
    const char* way;
    std::function<void(const Drawing&)> change;
  } ways[] = {
      {"the list of areas emptied", [](const Drawing&) { get_MultiplList().setLogicalLength(0); }},
      {"another area entered in the list", [](const Drawing& d) { get_MultiplList().append(d.other); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    Drawing d;
    d.table = table({laying(1)});
    {
      // Drawn: in a style, with one row of one column.
      auto* style = new VLT_CRcStyle();
      style->setUnit(VLT_CNBEnums::kM);
      const AcDbObjectId styleId = addToStyles(L"M", style);
      Open<VLT_CRcBMStVar> t(d.table, AcDb::kForWrite);
      Open<VLT_CRcBMView>(t->getBarMark()->getBMOrig()->objectId(), AcDb::kForWrite)->setRcStyleId(styleId);
      t->setPtInsert(AcGePoint3d(10, 0, 0));
      t->setNumber(1);
      VLT_CStVarLeg column(1, 0.0, 0.0);
      column.setLegLength(1);
      column.setLeg(0, 1.5);
      t->getColumnsNc().push_back(column);
    }
    // Areas over all a drawing's scale may move the set to.
    d.area = area(-1e6, 1e6, 2);
    d.other = area(-1e6, 1e6, 5);
    get_MultiplList().setLogicalLength(0);
    get_MultiplList().append(d.area);
    const Texts first = texts(d.table);
    ASSERT_FALSE(first.empty());
    // Counted after the first drawing, so a second drawing that makes its texts again would raise
    // it.
    const std::size_t made = stvarTextsMadeForTests();
    EXPECT_EQ(texts(d.table), first);
    EXPECT_EQ(stvarTextsMadeForTests(), made) << "kept";
    w.change(d);
    const Texts after = texts(d.table);
    {
      // Draws once more with keeping switched off for this scope, which gives the texts as they
      // should be now. The drawing before it went through the keeping and must agree.
      const viewdraw::KeepNothing nothingKept;
      EXPECT_EQ(after, texts(d.table));
    }
    // Guards the comparison above: if the multiplier did not show in the texts, stale ones would
    // match too. Here it goes from 2 to 1 or to 5.
    EXPECT_NE(after, first) << "a way that shows";
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
