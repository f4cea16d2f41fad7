// The bar mark's radii, lengths, dimension values and texts, with the
// bending-shape and bar-end code answered by fakes.
#include "barmarkfixture.h"
#include "eraseapp.h"
#include "framelayings.h"

#include "barmark/keptlengths.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/shapes.h"
#include "vltrebar/spiraldata.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace vlt::rebar::testing {
namespace {

constexpr double kPi = 3.141592653589793;

// A hook whose allowance is its length, as if it had been drawn.
class DrawnHook : public VLT_CStandardHookBarEnd {
 public:
  using VLT_CStandardHookBarEnd::VLT_CStandardHookBarEnd;
  // Without its own clone a copied bar-end definition would hold a plain standard hook, and the
  // allowance fixed below would be lost in the copy.
  std::unique_ptr<VLT_CBarEnd> clone() const override { return std::make_unique<DrawnHook>(*this); }
  // Makes the expected lengths plain sums: a hook of 0.12 adds exactly 0.12 m.
  double totalHookLength() const override { return userHookLength(); }
};

class BarMarkLengths : public BarMarkTest {
 protected:
  void SetUp() override {
    BarMarkTest::SetUp();
  }
  // A bending symbol of the factor on a new main view of the bar mark.
  AcDbObjectId viewWithBending(double factor) {
    // The bending goes into the drawing first, because the view refers to its additions by id.
    auto* bending = new VLT_CRcBending();
    bending->setFactor(factor);
    const AcDbObjectId bendingId = vlt::kit::testing::addEntity(*db, bending);
    auto* view = withVertices(new VLT_CRcBMView(), {{0, 0}, {1, 0}});
    view->addAdditionId(bendingId);
    return vlt::kit::testing::addEntity(*db, view);
  }
  // The style is found again by the name CM. Its texts stand around the numbers: "s=" and "ü=" in
  // front, " W" behind.
  AcDbObjectId styleInCm() {
    auto* style = new VLT_CRcStyle();
    style->setUnit(VLT_CNBEnums::kCM);
    style->setSpiralPitch(L"s=");
    style->setSpiralWinding(L" W");
    style->setE3Lap(L"\u00fc=");
    return addToStyles(L"CM", style);
  }
};

TEST_F(BarMarkLengths, BendingRadiiComeFromTheSymbolTheFieldOrTheApplication) {
  Open<VLT_CBarMark> bent(addMark({viewWithBending(4.0)}, L"1", VLT_CNBEnums::kB2, 12.0), AcDb::kForWrite);
  bent->setBendingRadius(0.5);
  // 12 mm times 4 is the bending diameter, 48 mm. Dividing by 2000 halves it and turns millimetres
  // into metres: 0.024, not the 0.5 of the field.
  EXPECT_DOUBLE_EQ(bent->getDBR(), 12.0 * 4.0 / 2000.0) << "whatever the field holds";
  EXPECT_EQ(bent->getBendingDiam(), CString(L"4"));
  EXPECT_DOUBLE_EQ(bent->getDBRHook(), bent->getDBR()) << "shape 1 hooks bend as the bar";

  Open<VLT_CBarMark> plain(addMark({addView(VLT_CViewObject::kOrig_BM)}, L"2", VLT_CNBEnums::kC1), AcDb::kForWrite);
  plain->deleteBendingRadius();
  plain->setBendingRadiusHook(-1.0);
  // The two getters treat a negative radius differently: the one for the bar gives 0, the one for
  // the hook hands the -1 through.
  EXPECT_EQ(plain->getDBR(), 0.0) << "without the application a negative radius stays and counts as 0";
  EXPECT_EQ(plain->getDBRHook(), -1.0);
  EXPECT_EQ(plain->getBendingDiam(), CString(L"-"));
  VLT_CViewObject::setProtExt(&viewApp);
  // The answer of the application, taken because the radius is negative. Asking changes the bar
  // mark: the next line finds the 0.03 in the field that was negative before.
  EXPECT_DOUBLE_EQ(plain->getDBR(), 0.03);
  EXPECT_DOUBLE_EQ(plain->getBendingRadius(), 0.03) << "the answer is kept";
  EXPECT_DOUBLE_EQ(plain->getDBRHook(), 0.02);
}

// A view's bending symbol is the first bending among its additions that
// opens: null ids, other additions and erased bendings are passed over, for
// a view in the drawing and for one outside any drawing alike.
TEST_F(BarMarkLengths, AViewsBendingIsTheFirstBendingAmongItsAdditionsThatOpens) {
  const auto addBending = [&](double factor) {
    auto* bending = new VLT_CRcBending();
    bending->setFactor(factor);
    return vlt::kit::testing::addEntity(*db, bending);
  };
  const AcDbObjectId erased = addBending(3.0);
  EraseApp eraseApp;
  // Erasing an addition is put to the application, so one is set for this erase and taken away
  // again afterwards.
  VLT_CAdditions::setProtExt(&eraseApp);
  {
    Open<VLT_CRcBending> gone(erased, AcDb::kForWrite);
    ASSERT_EQ(gone->erase(), Acad::eOk);
  }
  VLT_CAdditions::setProtExt(nullptr);
  const AcDbObjectId nut = vlt::kit::testing::addEntity(*db, new VLT_CRcNut());
  const AcDbObjectId first = addBending(5.0);
  const AcDbObjectId second = addBending(7.0);
  const auto withAdditions = [&](std::initializer_list<AcDbObjectId> ids) {
    // The caller takes over the new view: the drawing in the two calls with addEntity, a
    // unique_ptr for the view that stays outside.
    auto* view = withVertices(new VLT_CRcBMView(), {{0, 0}, {1, 0}});
    for (const AcDbObjectId& id : ids) view->addAdditionId(id);
    return view;
  };
  // Everything that has to be passed over stands in front, and two bendings that open stand
  // behind, so that the choice between them is tested too.
  const AcDbObjectId inDrawing =
      vlt::kit::testing::addEntity(*db, withAdditions({AcDbObjectId::kNull, erased, nut, first, second}));
  const AcDbObjectId without = vlt::kit::testing::addEntity(*db, withAdditions({erased, nut}));
  {
    Open<VLT_CRcBMView> view(inDrawing);
    ASSERT_NE(view->getAdditionBendSym(), nullptr);
    EXPECT_EQ(view->getAdditionBendSym()->objectId(), first);
    Open<VLT_CRcBMView> none(without);
    EXPECT_EQ(none->getAdditionBendSym(), nullptr);
  }
  // The bendings stand in the reverse order here. The answer changes with it, so the place in the
  // list decides and not the order in which they were made.
  const std::unique_ptr<VLT_CRcBMView> outside(withAdditions({nut, second, first}));
  ASSERT_NE(outside->getAdditionBendSym(), nullptr);
  EXPECT_EQ(outside->getAdditionBendSym()->objectId(), second);
}

TEST_F(BarMarkLengths, TheBarLengthPerShapeFamily) {
  // The rounding step for this shape in centimetres; spirals and the straight bars further down
  // have other rules or another parameter.
  params().setSumLenRest(5.0);
  // Legs of 1 m and 1.013 m.
  Open<VLT_CBarMark> mark(addMark({addView(VLT_CViewObject::kOrig_BM, {{0, 0}, {1, 0}, {1, 1.013}})}, L"1",
                                  VLT_CNBEnums::kC1),
                          AcDb::kForWrite);
  mark->barEndDef().setStart(std::make_unique<DrawnHook>(VLT_CBarEnd::kHookCounterClockwise, 0.12));
  // The legs and the start hook without rounding: 1 + 1.013 + 0.12. The third flag leaves out the
  // hook.
  EXPECT_NEAR(mark->getLengthInM(false, false, false), 2.133, 1e-8);
  EXPECT_NEAR(mark->getLengthInM(false, false, true), 2.013, 1e-8) << "without bar ends";
  // The second flag chooses between the ways to round: 2.133 becomes 2.15 as a whole.
  EXPECT_NEAR(mark->getLengthInM(true, true, false), 2.15, 1e-12) << "only the sum rounded (5 cm)";
  // Rounded one by one, 1.013 becomes 1.0 and 0.12 becomes 0.1, which with the leg of 1.0 makes
  // 2.1. The order of rounding and adding thus costs 5 cm here.
  EXPECT_NEAR(mark->getLengthInM(true, false, false), 2.1, 1e-12) << "parts and allowances rounded first";
  CString unit;
  const AcDbObjectId cm = styleInCm();
  const VLT_CRcStyle* style = get_RcStyleObj(L"CM", db.get());
  ASSERT_NE(style, nullptr);
  (void)cm;
  EXPECT_NEAR(mark->getLengthInUnit(style, unit, nullptr, false, false), 213.3, 1e-6);
  EXPECT_EQ(unit, CString(L"cm"));

  // Axis lengths: the outline's half length less the real diameter; the
  // outline of a straight bar 2 long runs 2 + d + 2 + d.
  params().setUseAxisLength(1);
  const AcDbObjectId straight = addView(VLT_CViewObject::kOrig_BM, {{0, 0}, {2, 0}});
  const AcDbObjectId b1Id = addMark({straight}, L"2", VLT_CNBEnums::kB1);
  {
    // The view has to know its bar mark for the outline, and the block closes it again because the
    // mark opens it for the length.
    Open<VLT_CRcBMView> v(straight, AcDb::kForWrite);
    v->setBarMarkId(b1Id);
  }
  Open<VLT_CBarMark> b1(b1Id);  // read: the view opens it too
  EXPECT_NEAR(b1->getLengthInM(false, false, false), 2.0, 1e-9);
  params().setUseAxisLength(0);

  // No views, or erased: no length.
  Open<VLT_CBarMark> bare(addMark({}), AcDb::kForWrite);
  EXPECT_EQ(bare->getLengthInM(true, false, false), 0.0);
}

// The length of a bar mark, asked by each of its views at every draw, is
// kept while nothing it is made from changes; each way of change is made
// after a first ask (which makes it) and a second (which takes the kept
// one), and the length asked then is the changed drawing's.
TEST_F(BarMarkLengths, AKeptLengthFollowsEveryWayOfChange) {
  // A straight bar 2 long, its length rounded to 10 cm.
  struct Bar {
    AcDbObjectId view, mark;
  };
  const auto bar = [&]() {
    // Set anew for each bar, so that the step of 30 cm from one of the ways below does not reach
    // the next one.
    params().setSumLenB1B3D1(10.0);
    Bar b;
    b.view = addView(VLT_CViewObject::kOrig_BM, {{0, 0}, {2, 0}});
    b.mark = addMark({b.view}, L"1", VLT_CNBEnums::kB1);
    // The temporary closes the view at the end of the statement, before anything asks for the
    // length.
    Open<VLT_CRcBMView>(b.view, AcDb::kForWrite)->setBarMarkId(b.mark);
    return b;
  };
  // The length asked (the bar mark open for read), and whether it was made.
  const auto asked = [&](const Bar& b) {
    Open<VLT_CBarMark> mark(b.mark);
    // A running counter of lengths computed. If it has moved after the question, the length was
    // made; if not, the kept one was taken.
    const std::size_t before = vlt::rebar::barLengthsMade();
    const double length = mark->getLengthInM(true, false, false);
    return std::pair(length, vlt::rebar::barLengthsMade() != before);
  };
  const auto stretch = [](VLT_CRcBMView& view) { view.setPointAt(1, AcGePoint2d(3, 0)); };
  const struct {
    const char* way;
    std::function<void(const Bar&)> change;
    double length;
  } ways[] = {
      {"a setter on the open bar mark, asked before and after",
       [&](const Bar& b) {
         // The mark stays open from the first question to the last, so closing it can't be what
         // drops the kept length. The hook of 0.32 is rounded to 0.3 and added to 2.0.
         Open<VLT_CBarMark> mark(b.mark, AcDb::kForWrite);
         EXPECT_NEAR(mark->getLengthInM(true, false, false), 2.0, 1e-12);
         mark->barEndDef().setStart(std::make_unique<DrawnHook>(VLT_CBarEnd::kHookCounterClockwise, 0.32));
         EXPECT_NEAR(mark->getLengthInM(true, false, false), 2.3, 1e-12);
       },
       2.3},
      {"the main view stretched and closed", [&](const Bar& b) { stretch(*Open<VLT_CRcBMView>(b.view, AcDb::kForWrite)); },
       3.0},
      {"the stretch undone",
       [&](const Bar& b) {
         db->beginUndoStep();
         stretch(*Open<VLT_CRcBMView>(b.view, AcDb::kForWrite));
         db->endUndoStep();
         // Asked between the stretch and the undo on purpose: the kept length is now 3.0, and the
         // undo has to make that one void, not the first.
         EXPECT_EQ(asked(b), std::pair(3.0, true));
         EXPECT_EQ(db->undo(), Acad::eOk);
       },
       2.0},
      {"a hook set on the open bar mark (a setter without a write check)",
       [&](const Bar& b) {
         // The mark is open only for this one statement, and the question comes after it has
         // closed, unlike in the first way.
         Open<VLT_CBarMark>(b.mark, AcDb::kForWrite)
             ->barEndDef()
             .setStart(std::make_unique<DrawnHook>(VLT_CBarEnd::kHookCounterClockwise, 0.32));
       },
       2.3},
      {"the parameters' rounding step (six steps of 30 cm)", [&](const Bar&) { params().setSumLenB1B3D1(30.0); },
       1.8},
      {"a like bar mark in another drawing, changed there",
       [&](const Bar& b) {
         auto other = std::make_unique<AcDbDatabase>(true, true);
         // The helpers build in the drawing held by db, so the drawings change places. The working
         // database has to follow, and both are put back before this drawing's bar is asked again.
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         const Bar there = bar();
         EXPECT_EQ(asked(there), std::pair(2.0, true));
         stretch(*Open<VLT_CRcBMView>(there.view, AcDb::kForWrite));
         EXPECT_EQ(asked(there), std::pair(3.0, true));
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         // The other mark is 3.0 long by now. A length kept without regard to the drawing would
         // turn up here.
         EXPECT_EQ(asked(b).first, 2.0) << "this drawing's";
         params().setSumLenB1B3D1(10.0);
       },
       2.0},
  };
  // The first length of a bar of a diameter adds the diameter to the
  // drawing's steel list, a change of the parameters that keeps nothing.
  asked(bar());
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    // A new bar for each way, so no length kept by an earlier one can satisfy the first question,
    // which must be answered by making it.
    const Bar b = bar();
    EXPECT_EQ(asked(b), std::pair(2.0, true)) << "made";
    EXPECT_EQ(asked(b), std::pair(2.0, false)) << "kept";
    w.change(b);
    EXPECT_NEAR(asked(b).first, w.length, 1e-12) << "made again";
    // The change may void the length once but must not stop it from being kept afterwards.
    EXPECT_EQ(asked(b).second, false) << "kept again";
  }
}

// A bar mark takes its values from the parameters of its own drawing, also
// while another drawing with other parameters is the working one.
TEST_F(BarMarkLengths, ValuesComeFromTheParametersOfTheMarksOwnDrawing) {
  params().setSumLenRest(5.0);
  params().setCPRMAddition(30.0);
  params().setHookLenInputExtension(1);
  params().setHookLenCalcType(VLT_CBarEndParameters::kHookLenCalc1);
  params().setNewPosOnEqual(0);
  const AcDbObjectId firstId =
      addMark({addView(VLT_CViewObject::kOrig_BM, {{0, 0}, {1, 0}, {1, 1.013}})}, L"1", VLT_CNBEnums::kC1);
  const AcDbObjectId secondId =
      addMark({addView(VLT_CViewObject::kOrig_BM, {{0, 0}, {1, 0}, {1, 1.013}})}, L"2", VLT_CNBEnums::kC1);
  auto other = std::make_unique<AcDbDatabase>(true, true);
  // The foreign parameters differ in the rounding step, the addition, the way hook lengths are
  // computed and the treatment of equal marks. The input extension is 1 in both drawings.
  VLT_CRcParam& foreign = params(other.get());
  foreign.setSumLenRest(1.0);
  foreign.setCPRMAddition(20.0);
  foreign.setHookLenInputExtension(1);
  foreign.setHookLenCalcType(VLT_CBarEndParameters::kHookLenCalc2);
  foreign.setNewPosOnEqual(1);

  struct Case {
    const char* name;
    std::function<double(const VLT_CBarMark&, const VLT_CBarMark&)> value;
  };
  // Each case turns its question into one number, so that a length, a percentage and a comparison
  // can go through the same loop.
  const Case cases[] = {
      {"rounded length", [](const VLT_CBarMark& m, const VLT_CBarMark&) { return m.getLengthInM(true, true, false); }},
      {"distribution-bar addition", [](const VLT_CBarMark& m, const VLT_CBarMark&) { return m.getVECPRMAddition(); }},
      {"hook length kept through a change of type",
       [](const VLT_CBarMark& m, const VLT_CBarMark&) {
         // The definition is a local one that belongs to no drawing, so the parameters can only be
         // found through the mark handed over. The length comes back through the last argument of
         // hookParameters.
         VLT_CBarEndDef def;
         def.setStart(std::make_unique<VLT_CStandardHookBarEnd>(VLT_CBarEnd::kHookCounterClockwise, 30.0));
         VLT_CBarEndDefAcad::changeHookType(def, true, VLT_CBarEnd::kAngleHook, m);
         VLT_CBarEnd::HookDir direction = VLT_CBarEnd::kHookClockwise;
         double length = 0.0;
         def.getStart().hookParameters(direction, length);
         return length;
       }},
      {"equal marks", [](const VLT_CBarMark& m, const VLT_CBarMark& n) { return m == n ? 1.0 : 0.0; }},
  };
  Open<VLT_CBarMark> first(firstId);
  Open<VLT_CBarMark> second(secondId);
  for (const Case& c : cases) {
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    // Taken while the mark's own drawing is the working one. No fixed number is expected, only
    // that the same question gives the same answer under the foreign drawing.
    const double own = c.value(*first, *second);
    acdbHostApplicationServices()->setWorkingDatabase(other.get());
    EXPECT_EQ(c.value(*first, *second), own) << c.name;
  }
  // The other drawing ends with this test, so it must not stay the working database.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

TEST_F(BarMarkLengths, SpiralsRingsAnd3DBars) {
  // A spiral of one section 1 m long with pitch 0.4 on a view whose first
  // segment is a half circle of diameter 0.3.
  auto* view = new VLT_CRcBMView();
  view->reset(Adesk::kFalse, 0);
  view->setViewType(VLT_CViewObject::kOrig_BM);
  // A bulge of 1 is a half circle, which makes the distance of 0.3 to the next vertex the
  // diameter.
  view->addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  view->addVertexAt(1, AcGePoint2d(0.3, 0));
  const AcDbObjectId viewId = vlt::kit::testing::addEntity(*db, view);
  Open<VLT_CBarMark> spiral(addMark({viewId}, L"1", VLT_CNBEnums::kE1, 10.0), AcDb::kForWrite);
  VLT_CSpiralData data;
  data.setDist(1, 1.0);
  data.setPitch(1, 0.4);
  spiral->setSpiralData(&data);
  EXPECT_NEAR(spiral->getSpiralDiameter(nullptr), 0.3, 1e-12);
  // One metre at a pitch of 0.4 gives 2.5 turns. Unrolled, a turn is the long side of a right
  // triangle with the circumference pi * 0.3 and the pitch 0.4 (squared 0.16) as its other sides:
  // about 1.024 each, 2.56 together.
  EXPECT_NEAR(spiral->getTotalSpiralLength(nullptr), 2.5 * std::sqrt(std::pow(kPi * 0.3, 2) + 0.16), 1e-9);
  EXPECT_EQ(spiral->getLengthInM(false, false, false), spiral->getTotalSpiralLength(nullptr));
  // Null takes the spiral data away. The view still has its half circle, but the length is 0 and
  // is not computed from the outline instead.
  spiral->setSpiralData(nullptr);
  EXPECT_EQ(spiral->getLengthInM(false, false, false), 0.0) << "a spiral without spiral data";
  EXPECT_EQ(spiral->getWindingText(), CString());

  // An E3 ring of four vertices: its diameter times pi and the lap.
  auto* ring = new VLT_CRcBMView();
  ring->reset(Adesk::kFalse, 0);
  ring->setViewType(VLT_CViewObject::kOrig_BM);
  ring->addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  ring->addVertexAt(1, AcGePoint2d(0.2, 0));
  ring->addVertexAt(2, AcGePoint2d(0.2, 0.1));
  ring->addVertexAt(3, AcGePoint2d(0, 0.1));
  Open<VLT_CBarMark> e3(addMark({vlt::kit::testing::addEntity(*db, ring)}, L"2", VLT_CNBEnums::kE3), AcDb::kForWrite);
  e3->setVE_LL(0.25);
  // The diameter 0.2 comes from the first arc, and the lap is added once: about 0.628 + 0.25 =
  // 0.878.
  EXPECT_NEAR(e3->getE3Length(nullptr, true), 0.2 * kPi + 0.25, 1e-12);

  // A 3D bar: the length along its control points.
  auto* bar = new VLT_CRcBMView();
  bar->reset(Adesk::kFalse, 0);
  bar->setViewType(VLT_CViewObject::kOrig_BM);
  AcGePoint3dArray points;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0), AcGePoint3d(3, 4, 0)}) points.append(p);
  bar->set3DBarData(AcGePolyline3d(points));
  bar->setNmCorrect(2.0);
  Open<VLT_CBarMark> x3d(addMark({vlt::kit::testing::addEntity(*db, bar)}, L"3", VLT_CNBEnums::kX3D), AcDb::kForWrite);
  // The control points run 3 along x and then 4 along y; with the correction of 2 the 7 become
  // 3.5.
  EXPECT_NEAR(x3d->get3DLength(nullptr), 3.5, 1e-12) << "7 divided by the scale correction";
}

TEST_F(BarMarkLengths, DimensionValuesAnglesAndDistributionBars) {
  // Shapes without their own computation: each leg over the scale
  // correction, E3 legs also over pi.
  Open<VLT_CBarMark> other(addMark({addView(VLT_CViewObject::kOrig_BM, {{0, 0}, {2, 0}, {2, 1}})}, L"1",
                                   VLT_CNBEnums::kA2),
                           AcDb::kForWrite);
  AcArray<double> values;
  // The result is the number of values, here one for each of the two legs.
  EXPECT_EQ(other->calcDimArray(values), 2);
  EXPECT_EQ(values, (AcArray<double>{2.0, 1.0}));
  // A shape with its own computation: shape 26 has the values of a C2.
  Open<VLT_CBarMark> c2(addMark({addView(VLT_CViewObject::kOrig_BM, {{0, 0}, {2, 0}, {3, -3}, {7, -3}})}, L"2",
                                VLT_CNBEnums::k26),
                        AcDb::kForWrite);
  EXPECT_EQ(c2->calcDimArray(values), 4);
  // The slanting leg from (2, 0) to (3, -3) gives two values, its run 1 and its drop 3 without the
  // sign, so three legs make four values.
  EXPECT_EQ(values, (AcArray<double>{2.0, 1.0, 3.0, 4.0}));
  Open<VLT_CBarMark> viewless(addMark({}, L"3", VLT_CNBEnums::kA2), AcDb::kForWrite);
  // The array still holds four values from the shape before and must come back empty. Without a
  // view this path gives -1, while a shape with its own computation gives 0, so callers have to
  // allow for both.
  EXPECT_EQ(viewless->calcDimArray(values), -1);
  EXPECT_TRUE(values.isEmpty());
  Open<VLT_CBarMark> ownWithoutView(addMark({}, L"4", VLT_CNBEnums::kC2), AcDb::kForWrite);
  EXPECT_EQ(ownWithoutView->calcDimArray(values), 0) << "no main view: nothing to compute from";

  // D3 angles: a right angle between the legs gives 0, 3 pi / 4 gives pi / 2.
  Open<VLT_CBarMark> right(addMark({addView(VLT_CViewObject::kOrig_BM, {{1, 0}, {0, 0}, {0, 1}})}, L"5",
                                   VLT_CNBEnums::kD3),
                           AcDb::kForWrite);
  EXPECT_NEAR(right->getD3Angle(), 0.0, 1e-12);
  Open<VLT_CBarMark> wide(addMark({addView(VLT_CViewObject::kOrig_BM, {{1, 0}, {0, 0}, {-1, 1}})}, L"6",
                                  VLT_CNBEnums::kD3),
                          AcDb::kForWrite);
  // The second leg points to (-1, 1), 135 degrees from the first. Both results agree with twice
  // the excess over a right angle: 0 for 90 degrees, 90 for 135.
  EXPECT_NEAR(wide->getD3Angle(), kPi / 2.0, 1e-12);

  // Distribution bars in detail frames: whole maximum bar lengths.
  const AcDbObjectId veId = addMark({addView(VLT_CViewObject::kVE_BM)}, L"7");
  {
    Open<VLT_CBarMark> ve(veId, AcDb::kForWrite);
    ve->setVECurrentMeter(4.0);
    ve->setVECPRMAddition(0.0);
    EXPECT_EQ(ve->getVE_CM(nullptr, nullptr), 4.0) << "no detail frames: the running metre";
    // The whole length is counted as leg 0, and a further leg has none.
    EXPECT_EQ(ve->getLegLength(0, 1, nullptr), 4.0);
    EXPECT_EQ(ve->getLegLength(1, 1, nullptr), 0.0);
  }
  // A laying whose set of bars lies in a detail frame of 7.3, then of 7.5.
  double framesAt = 0.0;
  const auto veLength = [&](double length) {
    {
      // Takes the laying of the call before out of the mark, so that only the new one counts. The
      // mark is closed again before the new laying is added to it.
      Open<VLT_CBarMark> ve(veId, AcDb::kForWrite);
      ve->getChildIdsNc().setLogicalLength(0);
    }
    // The frames of earlier calls still stand in the static list, so each new laying gets a place
    // of its own, 2 further along x.
    framesAt += 2.0;
    addVELaying(*db, veId, AcGePoint2d(framesAt, 40.0), length);
    Open<VLT_CBarMark> ve(veId);
    return ve->getVE_CM(nullptr, nullptr);
  };
  params().setMaxBarLength(2.5);
  // 7.3 holds 2.92 bars of 2.5, which is raised to 3 whole bars.
  EXPECT_NEAR(veLength(7.3), 7.5, 1e-12);
  // Exactly 3 bars. An error in the last digit of the division must not raise this to 4 bars and
  // 10.0.
  EXPECT_NEAR(veLength(7.5), 7.5, 1e-12) << "an exact multiple stays";
  params().setMaxBarLength(0.0);
  EXPECT_NEAR(veLength(7.5), 7.5, 1e-12) << "no maximum length: no rounding, no division";
  {
    Open<VLT_CBarMark> ve(veId, AcDb::kForWrite);
    ve->setVECPRMAddition(20.0);
  }
  // 7.5 and 20 percent of it are 9.0. The maximum length is still 0, so no rounding hides the
  // addition.
  EXPECT_NEAR(veLength(7.5), 9.0, 1e-12) << "the addition in percent";
  // The list is static and would carry this test's frames into later ones.
  VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get().clear();
}

TEST_F(BarMarkLengths, TextsOfSpiralsRingsShapesAndStirrups) {
  const AcDbObjectId cm = styleInCm();
  auto* view = withVertices(new VLT_CRcBMView(), {{0, 0}, {1, 0}});
  // The texts take their unit and their prefixes from the style of the bar mark's view.
  view->setRcStyleId(cm);
  Open<VLT_CBarMark> spiral(addMark({vlt::kit::testing::addEntity(*db, view)}, L"1", VLT_CNBEnums::kE1),
                           AcDb::kForWrite);
  VLT_CSpiralData data;
  // The section 0 has no length and leaves no trace in the pitch text. Section 1 gives a pitch of
  // 0.1 m as 10 cm and 1.0 / 0.1 = 10 turns.
  data.setDist(0, 0.0);
  data.setDist(1, 1.0);
  data.setPitch(0, 0.0);
  data.setPitch(1, 0.1);
  spiral->setSpiralData(&data);
  EXPECT_EQ(spiral->getPitchText(), CString(L"s=10"));
  EXPECT_EQ(spiral->getWindingText(), CString(L"10 W"));
  data.setDist(0, 0.2);
  data.setPitch(0, 0.05);
  data.setDist(2, 0.2);
  data.setPitch(2, 0.05);
  spiral->setSpiralData(&data);
  // With length in all three sections their pitches are listed in order, separated by slashes.
  EXPECT_EQ(spiral->getPitchText(), CString(L"s=5/10/5"));
  spiral->setVE_LL(0.5);
  // The prefix comes from the style, but the lap is shown in metres with two decimals although the
  // unit of the style is cm.
  EXPECT_EQ(spiral->getE3LapText(), CString(L"\u00fc=0.50m"));

  // Shapes as displayed under the exact ISO norm with a bending symbol.
  Open<VLT_CBarMark> iso(addMark({viewWithBending(4.0)}, L"2", VLT_CNBEnums::k11), AcDb::kForWrite);
  // Asked before the parameters change: the bending symbol alone does not turn 11 into 12. The
  // mark without a symbol further down shows that the parameters alone do not either.
  EXPECT_EQ(iso->getShapeExactIsoNorm(), VLT_CNBEnums::k11);
  params().setNorm4Shape(static_cast<VLT_CParamEnums::Norm4Shape>(1));
  params().setExactIsoNorm(1);
  EXPECT_EQ(iso->getShapeExactIsoNorm(), VLT_CNBEnums::k12);
  EXPECT_EQ(iso->getShapeAsStr(), CString(L"12"));
  Open<VLT_CBarMark> isoPlain(addMark({addView(VLT_CViewObject::kOrig_BM)}, L"3", VLT_CNBEnums::k11), AcDb::kForWrite);
  EXPECT_EQ(isoPlain->getShapeExactIsoNorm(), VLT_CNBEnums::k11) << "no bending symbol";

  // Stirrup types and hook values.
  iso->setSMTypeDBX(L"Q188A-BT");
  iso->setSMLongDBX(1);
  // Two depths of shortening: the first drops only the final T, the second the whole suffix from
  // the hyphen on.
  EXPECT_EQ(iso->getSMTypeNoNaked(), CString(L"Q188A-B"));
  EXPECT_EQ(iso->getNakedType(), CString(L"Q188A"));
  VLT_CHookValues hooks;
  // The type numbers choose the class of the bar end: 7 makes the start free, 3 makes the end a
  // parallel hook. The end flag of 1 turns that hook clockwise.
  hooks.m_StartType = 7;
  hooks.m_EndType = 3;
  hooks.m_EndFlag = 1;
  hooks.m_HookLength = 0.2;
  iso->setHookValues(hooks);
  EXPECT_TRUE(iso->barEndDef().getStart().isFree());
  EXPECT_EQ(iso->barEndDef().getEnd().hookType(), VLT_CBarEnd::kParallelHook);
  // Starts as the opposite direction, so that the clockwise one expected below must have been
  // written by the call.
  VLT_CBarEnd::HookDir dir = VLT_CBarEnd::kHookCounterClockwise;
  double hookLength = 0.0;
  iso->barEndDef().getEnd().hookParameters(dir, hookLength);
  EXPECT_EQ(dir, VLT_CBarEnd::kHookClockwise);
  EXPECT_EQ(dynamic_cast<const VLT_CParallelHookBarEnd&>(iso->barEndDef().getEnd()).segmentIndex(), 1u);
  // The free start does not count as a hook, only the end does.
  EXPECT_EQ(iso->getNrOfHooks(), 1);
}

TEST_F(BarMarkLengths, AddNumbersAndTheSplitOfBarsOverLayings) {
  auto* stageView = withVertices(new VLT_CRcBMView(), {{0, 0}, {1, 0}});
  stageView->setViewType(VLT_CViewObject::kSoC_BM);
  stageView->setSoCAddNumber(4);
  Open<VLT_CBarMark> mark(addMark({addView(VLT_CViewObject::kOrig_BM), vlt::kit::testing::addEntity(*db, stageView)}),
                          AcDb::kForWrite);
  EXPECT_EQ(mark->getAllAddNumber(), 4) << "its own 0 and the stage view's 4";
  // A laying of `bars` dummy bars.
  const auto laying = [&](int bars, long multiplier) {
    auto* view = new VLT_CRcSLView();
    view->setMultiplier(multiplier);
    view->setDrawNrOfBars(1);
    view->setDrawTextBlock(1);
    for (int i = 0; i < bars; ++i) view->getChildIdsNc().append(AcDbObjectId::kNull);
    mark->getChildIdsNc().append(vlt::kit::testing::addEntity(*db, view));
  };
  laying(5, 4);
  laying(7, 1);
  CString text;
  mark->getSumDemerge(text, -1);
  // Each laying gives its multiplier times its bars, and a multiplier of 1 is left out: 4*5 and
  // then a plain 7.
  EXPECT_EQ(text, CString(L"4*5+7="));
  // One laying with seven bars and no multiplier set would give a sum of one number, so the text
  // stays empty.
  Open<VLT_CBarMark> single(addMark({addView(VLT_CViewObject::kOrig_BM)}), AcDb::kForWrite);
  auto* view = new VLT_CRcSLView();
  view->setDrawNrOfBars(1);
  view->setDrawTextBlock(1);
  for (int i = 0; i < 7; ++i) view->getChildIdsNc().append(AcDbObjectId::kNull);
  single->getChildIdsNc().append(vlt::kit::testing::addEntity(*db, view));
  CString alone;
  single->getSumDemerge(alone, -1);
  EXPECT_TRUE(alone.IsEmpty()) << "a single number is not shown";
}

TEST_F(BarMarkLengths, ShapeCodesBothWays) {
  // A code must come back unchanged from the way through the enumeration, with a small letter
  // behind it (D3a) or leading zero (00) as well.
  for (const wchar_t* code : {L"A1", L"B1", L"D3a", L"E3", L"00", L"12", L"99"})
    EXPECT_EQ(vltGetShapeAsStr(vltGetStrAsShape(code)), CString(code)) << code;
  // An empty code is a value of its own, kVE, and is kept apart from a code that is not known.
  EXPECT_EQ(vltGetStrAsShape(L""), VLT_CNBEnums::kVE);
  EXPECT_EQ(vltGetStrAsShape(L"Q"), VLT_CNBEnums::kNoCode);
  EXPECT_EQ(vltGetShapeAsStr(VLT_CNBEnums::kX3D), CString(L"X3D"));
  // The norm changes the text of a shape but not its value, so the round trip above has to run
  // before this line: B1 would come back as 31.
  params().setNorm4Shape(static_cast<VLT_CParamEnums::Norm4Shape>(1));
  EXPECT_EQ(vltGetShapeAsStr(VLT_CNBEnums::kB1), CString(L"31"));
  EXPECT_EQ(vltGetShapeAsStr(VLT_CNBEnums::kX3D), CString(L"99-3D"));
  EXPECT_EQ(vltGetShapeAsStr(VLT_CNBEnums::kNoCode), CString(L"Never to reach!"));
  // One assert in all, from the text asked for kNoCode. Reading the unknown code "Q" above raised
  // none.
  EXPECT_EQ(asserts.count(), 1);
  // The suffix goes from the hyphen on, with or without the T, and a type without a suffix stays
  // as it is.
  EXPECT_EQ(makeNakedSMType(L"Q188-BT"), CString(L"Q188"));
  EXPECT_EQ(makeNakedSMType(L"Q188-B"), CString(L"Q188"));
  EXPECT_EQ(makeNakedSMType(L"Q188"), CString(L"Q188"));
}

}  // namespace
}  // namespace vlt::rebar::testing
