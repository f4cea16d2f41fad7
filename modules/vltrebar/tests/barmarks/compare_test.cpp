// Equality and likeness of bar marks and placed meshes, the tolerances per
// leg and the shape comparisons.
#include "barmarkfixture.h"

#include "ge/polyline3d.h"
#include "vltbase/gl.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/spiraldata.h"

namespace vlt::rebar::testing {
namespace {

// Each test builds marks that differ in one known respect and compares them through the drawing,
// so the comparison reads shapes from views that are really stored there.
class Compare : public BarMarkTest {
 protected:
  // A bar mark of a 2D shape; the edit changes it before it joins the
  // drawing.
  AcDbObjectId mark(std::initializer_list<AcGePoint2d> shape, const std::function<void(VLT_CBarMark&)>& edit = {},
                    VLT_CNBEnums::ShapeForm form = VLT_CNBEnums::kC1) {
    // The view joins the drawing first because the mark refers to it by id alone.
    auto* view = withVertices(new VLT_CRcBMView(), shape);
    const AcDbObjectId viewId = vlt::kit::testing::addEntity(*db, view);
    auto* bar = new VLT_CBarMark(VLT_CExGeoAdds(12.0, form), VLT_CExDimAdds(), VLT_CBarEndDefAcad(), 0.0, L"B500", L"",
                                 0, VLT_CNBEnums::kNoBlock, nullptr, 0.0, 0.0);
    bar->setLabel(L"1");
    bar->getViewIdsNc().append(viewId);
    // Runs after the label and the view id are set, so an edit can override any of the defaults
    // and can use getViewIds()[0]. An empty function, which is what nullptr in a table of cases
    // becomes, is skipped.
    if (edit) edit(*bar);
    return vlt::kit::testing::addEntity(*db, bar);
  }
  // Both marks are open for read at the same time, so the same id may be passed twice. The
  // operator then gets one object on both sides, which the tests use to check identity.
  bool equal(AcDbObjectId a, AcDbObjectId b) {
    Open<VLT_CBarMark> first(a);
    Open<VLT_CBarMark> second(b);
    return *first == *second;
  }
};

TEST_F(Compare, EqualityOfBarMarksStepByStep) {
  // A U with legs of 1, 2 and 1. Read from its other end it has the same legs, so the backwards
  // case below can match without any exchange of unequal legs.
  const std::initializer_list<AcGePoint2d> u = {{0, 0}, {0, 1}, {2, 1}, {2, 0}};
  const AcDbObjectId base = mark(u);
  // Each row changes one property against the base bar. The table row borrows the id of the mark's
  // own view, since any id that is not null is enough to make the two marks differ.
  const struct {
    const char* what;
    std::function<void(VLT_CBarMark&)> edit;
    std::initializer_list<AcGePoint2d> shape;
    bool equal;
  } cases[] = {
      {"the same bar", nullptr, u, true},
      {"a diameter within the tolerance", [](VLT_CBarMark& m) { m.getGeoDataNc().setDiameter(12.0 + 1e-10); }, u, true},
      {"half a millimetre thicker", [](VLT_CBarMark& m) { m.getGeoDataNc().setDiameter(12.5); }, u, false},
      {"a longer leg", nullptr, {{0, 0}, {0, 1}, {3, 1}, {3, 0}}, false},
      {"the shape run backwards with the same ends", nullptr, {{2, 0}, {2, 1}, {0, 1}, {0, 0}}, true},
      {"a hook at the start", [](VLT_CBarMark& m) { m.barEndDef().setStart(std::make_unique<VLT_CStandardHookBarEnd>(VLT_CBarEnd::kHookCounterClockwise, 0.1)); }, u, false},
      {"another SM type", [](VLT_CBarMark& m) { m.setSMTypeDBX(L"Q188"); }, u, false},
      {"a table", [](VLT_CBarMark& m) { m.setStVarId(m.getViewIds()[0]); }, u, false},
      {"a 3D bar against a 2D one", [](VLT_CBarMark& m) { m.getGeoDataNc().setShape(VLT_CNBEnums::kX3D); }, u, false},
  };
  for (const auto& c : cases) EXPECT_EQ(equal(base, mark(c.shape, c.edit)), c.equal) << c.what;
  EXPECT_TRUE(equal(base, base));
  // This setting makes any two separate marks unequal, even with identical data. Identity has to
  // win over it, or a mark would no longer equal itself.
  params().setNewPosOnEqual(1);
  EXPECT_FALSE(equal(base, mark(u))) << "every two bar marks get their own positions";
  EXPECT_TRUE(equal(base, base)) << "a bar mark is still equal to itself";
}

TEST_F(Compare, BackwardsShapesNeedTheirEndsExchanged) {
  const auto hook = [](VLT_CBarMark& m, bool start, bool end) {
    if (start) m.barEndDef().setStart(std::make_unique<VLT_CStandardHookBarEnd>(VLT_CBarEnd::kHookCounterClockwise, 0.1));
    if (end) m.barEndDef().setEnd(std::make_unique<VLT_CStandardHookBarEnd>(VLT_CBarEnd::kHookCounterClockwise, 0.1));
  };
  // Legs of 1 and 3, unlike the symmetric U above: read backwards they are 3 and 1. The shapes can
  // therefore match in the reversed direction only, which is what brings the exchange of the bar
  // ends into play.
  const std::initializer_list<AcGePoint2d> forwardsShape = {{0, 0}, {0, 1}, {3, 1}};
  const std::initializer_list<AcGePoint2d> backwardsShape = {{3, 1}, {0, 1}, {0, 0}};
  const AcDbObjectId forwards = mark(forwardsShape, [&](VLT_CBarMark& m) { hook(m, true, false); });
  EXPECT_FALSE(equal(forwards, mark(backwardsShape, [&](VLT_CBarMark& m) { hook(m, true, false); })))
      << "the ends are not exchanged";
  EXPECT_FALSE(equal(forwards, mark(backwardsShape, [&](VLT_CBarMark& m) { hook(m, false, true); })))
      << "exchanged, but the bar ends differ as they stand";
  const AcDbObjectId both = mark(forwardsShape, [&](VLT_CBarMark& m) { hook(m, true, true); });
  EXPECT_FALSE(equal(both, mark(backwardsShape, [&](VLT_CBarMark& m) { hook(m, true, true); })))
      << "laid the other way, a hook turns to the other side";
  // The sides that the two counterclockwise hooks take when the bar is read from its other end.
  // They agree once exchanged, but clockwise against counterclockwise still differs as they stand.
  const auto clockwise = [](VLT_CBarMark& m) {
    m.barEndDef().setStart(std::make_unique<VLT_CStandardHookBarEnd>(VLT_CBarEnd::kHookClockwise, 0.1));
    m.barEndDef().setEnd(std::make_unique<VLT_CStandardHookBarEnd>(VLT_CBarEnd::kHookClockwise, 0.1));
  };
  EXPECT_FALSE(equal(both, mark(backwardsShape, clockwise)))
      << "the ends must match exchanged and as they stand: hooks, whose sides swap, never do both";
  EXPECT_TRUE(equal(mark(forwardsShape), mark(backwardsShape))) << "butt ends do";
}

TEST_F(Compare, SpiralsCompareTheirDataAndDiameters) {
  VLT_CSpiralData data;
  data.setDist(1, 1.0);
  data.setPitch(1, 0.1);
  // The spiral data are the same for every mark made here, so the diameter is the one thing that
  // can make two of them differ.
  const auto spiral = [&](double diameter) {
    return mark({{0, 0}, {diameter, 0}},
                [&](VLT_CBarMark& m) { m.setSpiralData(&data); }, VLT_CNBEnums::kE1);
  };
  // Half circles as the first segments give the diameters.
  const auto bulged = [&](AcDbObjectId id) {
    Open<VLT_CBarMark> m(id);
    Open<VLT_CRcBMView> view(m->getViewIds()[0], AcDb::kForWrite);
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle and its
    // chord is the diameter. The segment from x = 0 to x = 0.5 therefore stands for a diameter of
    // 0.5.
    view->setBulgeAt(0, 1.0);
    return id;
  };
  const AcDbObjectId a = bulged(spiral(0.5));
  EXPECT_TRUE(equal(a, bulged(spiral(0.5 + 1e-12))));
  EXPECT_FALSE(equal(a, bulged(spiral(0.6))));
}

TEST_F(Compare, TolerancesPerLeg) {
  // The settings are divided by 100 before GL_EPS is added: 2.0 gives 0.02. With 1 as the second
  // argument of setTolerances4Compare the equality settings apply, with 0 those for likeness.
  // First and last legs take the end value, the legs between them the mid value.
  params().setEqualEnd(2.0);
  params().setEqualMid(1.0);
  params().setSimEnd(4.0);
  params().setSimMid(3.0);
  Open<VLT_CBarMark> c1(mark({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  AcArray<double> tolerances;
  c1->setTolerances4Compare(tolerances, 1);
  ASSERT_EQ(tolerances.length(), 3);
  EXPECT_DOUBLE_EQ(tolerances[0], 0.02 + GL_EPS);
  EXPECT_DOUBLE_EQ(tolerances[1], 0.01 + GL_EPS);
  EXPECT_DOUBLE_EQ(tolerances[2], 0.02 + GL_EPS);
  // The single leg is first and last at once, yet it gets 0.01 from the mid setting and not 0.02
  // from the end setting.
  Open<VLT_CBarMark> b1(mark({{0, 0}, {1, 0}}, {}, VLT_CNBEnums::kB1));
  b1->setTolerances4Compare(tolerances, 1);
  EXPECT_EQ(tolerances, (AcArray<double>{0.01 + GL_EPS})) << "a B1 leg takes the mid tolerance";
  Open<VLT_CBarMark> e3(mark({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {}, VLT_CNBEnums::kE3));
  e3->setTolerances4Compare(tolerances, 0);
  EXPECT_DOUBLE_EQ(tolerances[1], (0.03 + GL_EPS) * 3.0) << "likeness of E3 triples leg 1";

  // 3D polylines: segment by segment; a segment without a tolerance is no
  // match.
  AcGePoint3dArray points;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 1)}) points.append(p);
  AcGePoint3dArray moved = points;
  // Just the last point moves, by 0.005, so the first segment still matches exactly. The second
  // passes with a tolerance of 0.01 and fails with 0.001.
  moved[2].z += 0.005;
  bool flag = false;
  EXPECT_EQ(compare3DPoly(AcGePolyline3d(points), AcGePolyline3d(moved), AcArray<double>{0.01, 0.01}, flag), 1);
  EXPECT_EQ(compare3DPoly(AcGePolyline3d(points), AcGePolyline3d(moved), AcArray<double>{0.01, 0.001}, flag), 0);
  EXPECT_EQ(compare3DPoly(AcGePolyline3d(points), AcGePolyline3d(points), AcArray<double>{0.01}, flag), 0);
}

TEST_F(Compare, PlacedMeshesAndLikeness) {
  // A stirrup-mesh field and a plain one.
  auto* stirrups = new VLT_CAcMeshField();
  stirrups->setIsAStirrup(1);
  const AcDbObjectId fieldId = vlt::kit::testing::addEntity(*db, stirrups);
  const AcDbObjectId flatId = vlt::kit::testing::addEntity(*db, new VLT_CAcMeshField());
  VLT_CMeshRow row;
  VLT_CMeshRow flatRow;
  {
    Open<VLT_CAcMeshField> inDrawing(fieldId);
    row.setMeshField(inDrawing.ptr);
    Open<VLT_CAcMeshField> flatField(flatId);
    flatRow.setMeshField(flatField.ptr);
  }
  VLT_CMeshPlaced placed(&row, L"Q188A-B", 6.0, 2.3);
  VLT_CMeshPlaced flat(&flatRow, L"Q188A", 6.0, 2.3);
  // The cross setting of 2.0 allows 0.02. An SM length of 2.29 reaches 2.3 - 0.02 = 2.28 and
  // matches, while the 2.2 set further down falls short. The bar's own leg of 6 equals the mesh
  // length of 6.0.
  VLT_CMeshParam::instanceNc(nullptr)->setTolEqLong(1.0);
  VLT_CMeshParam::instanceNc(nullptr)->setTolEqCross(2.0);
  Open<VLT_CBarMark> sm(mark({{0, 0}, {6, 0}}, [](VLT_CBarMark& m) {
    m.setSMTypeDBX(L"Q188A");
    m.setSMLongDBX(1);
    m.setSMLength(2.29);
  }));
  EXPECT_TRUE(*sm == placed) << "without the application a stirrup mesh matches";
  EXPECT_FALSE(*sm == flat);
  VLT_CBarMark::setProtExt(&barMarkApp);
  EXPECT_TRUE(*sm == placed) << "6 m along, at least 2.3 - 0.02 across";
  sm->setSMLength(2.2);
  EXPECT_FALSE(*sm == placed);
  EXPECT_FALSE(*sm == flat) << "no stirrup mesh";

  EXPECT_FALSE(sm->like(placed, true));
  // From here the application answers yes. The plain mesh is still refused, so the stirrup
  // condition is checked apart from the application's answer.
  barMarkApp.likeAnswer = 1;
  EXPECT_TRUE(sm->like(placed, true));
  EXPECT_FALSE(sm->like(flat, true)) << "likeness needs a stirrup mesh";
  VLT_CBarMark::setProtExt(nullptr);
  EXPECT_FALSE(sm->like(*sm, true)) << "no likeness without the application";
}

TEST_F(Compare, MakingABarMarkLikeAnother) {
  Open<VLT_CBarMark> model(mark({{0, 0}, {0, 2}, {4, 2}}));
  model->upgradeOpen();
  model->setLabel(L"M");
  // Starts at (10, 10) and points up, as the model's first leg does. The model's shape is thus
  // merely shifted: its end (4, 2) lands on (14, 12), and the copy's view grows from two vertices
  // to three.
  Open<VLT_CBarMark> copy(mark({{10, 10}, {10, 11}}), AcDb::kForWrite);
  copy->makeLike(*model.ptr);
  EXPECT_EQ(copy->getLabel(), CString(L"M"));
  Open<VLT_CRcBMView> view(copy->getViewIds()[0]);
  ASSERT_EQ(view->numVerts(), 3u);
  AcGePoint3d end;
  view->getEndPoint(end);
  EXPECT_TRUE(end.isEqualTo(AcGePoint3d(14, 12, 0))) << "the model's shape laid onto the copy's view";
}

}  // namespace
}  // namespace vlt::rebar::testing
