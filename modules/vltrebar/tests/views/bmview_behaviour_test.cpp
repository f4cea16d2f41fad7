// The bar-mark view's behaviour: accessors and flags, bar ends, the 3D bar
// and its curve queries, scaling and reference points, the shape
// corrections, the check, the layer change and the outline decision (its
// drawing and editing: bmview_display_test).
#include "views/viewfixture.h"

#include "db/dbsymtb.h"
#include "ge/arc3d.h"
#include "ge/plane.h"
#include "ge/polyline3d.h"
#include "vltrebar/barend.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/rcstyle.h"
#include "vltbase/polygeom.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace vlt::rebar::testing {
namespace {

// Most tests keep their views in the drawing and reach them by id, opening view and bar mark in
// short scopes, so that a change to one is finished before the other is read. Views that need no
// bar mark are plain local objects.
class BMView : public ViewTest {
 protected:
  // A view of the type along the points, in the drawing, with a bar mark
  // of the shape (none for kNoCode).
  AcDbObjectId view(VLT_CViewObject::ViewType type, std::initializer_list<AcGePoint2d> points,
                    VLT_CNBEnums::ShapeForm shape = VLT_CNBEnums::kNoCode) {
    auto* v = withVertices(new VLT_CRcBMView(nullptr, type), points);
    const AcDbObjectId id = add(v);
    if (shape != VLT_CNBEnums::kNoCode) {
      // View and mark refer to each other. The mark needs the view's id, so the view is added
      // first; it is then opened again to receive the mark's id. Without the second step the view
      // would answer as one without a bar mark.
      const AcDbObjectId mark = addMark({id}, L"1", shape, 10.0);
      Open<VLT_CRcBMView> open(id, AcDb::kForWrite);
      open->setBarMarkId(mark);
      // Holds the mark of the latest view made with a shape. A view made with kNoCode leaves it as
      // it was.
      markId = mark;
    }
    return id;
  }
  // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a failed
  // read the origin is returned and the test goes on.
  static AcGePoint3d vertex(const AcDbPolyline& poly, unsigned int i) {
    AcGePoint3d p;
    EXPECT_EQ(poly.getPointAt(i, p), Acad::eOk);
    return p;
  }
  static double bulge(const AcDbPolyline& poly, unsigned int i) {
    double b = 0.0;
    EXPECT_EQ(poly.getBulgeAt(i, b), Acad::eOk);
    return b;
  }
  // The division by 1000 brings the mark's diameter to the unit of the vertices, so tests can add
  // it to coordinates. A view with a shape must have been made before, since markId is opened
  // here.
  double realDiameter() {
    Open<VLT_CBarMark> mark(markId);
    return mark->getRealDiameter() / 1000.0;
  }
  AcDbObjectId markId;
};

TEST_F(BMView, AccessorsAndFlagsByViewType) {
  // One row gives the expected answers of one view type; the values set are the same for each row.
  // Types that ignore a setter show the neutral value instead, such as scale 1.0 for a formwork
  // view although 2.0 was set.
  struct Case {
    VLT_CViewObject::ViewType type;
    double scale;        // of m_rScaleFactor 2
    int showAddition;    // with m_bShowAddition 0
    bool notFormwork;
    short addNumber;     // 5 set
    int stage;           // stage 3 set
  };
  using V = VLT_CViewObject;
  for (const Case& c : {Case{V::kOrig_BM, 2.0, 1, true, 0, -1}, Case{V::kFormwork_BM, 1.0, 0, false, 0, -1},
                        Case{V::kCopy_BM, 2.0, 0, true, 0, -1}, Case{V::kVE_BM, 1.0, 0, true, 0, -1},
                        Case{V::kUndefined, 1.0, 0, false, 0, -1}, Case{V::kSoC_BM, 2.0, 1, true, 5, 3}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    VLT_CRcBMView v(nullptr, V::kSoC_BM);
    // The view begins as a stage view, so that stage 3 is really held and the change of type has
    // something to clear. The second setSoCId tries again under the final type, where only kSoC_BM
    // may take it.
    v.setSoCId(3);
    v.setViewType(c.type);
    v.setScaleFactor(2.0);
    v.setSoCAddNumber(5);
    v.setSoCId(3);
    EXPECT_EQ(v.getScaleFactor(), c.scale);
    EXPECT_EQ(v.getShowAddition(), c.showAddition);
    EXPECT_EQ(v.queryTypeNotFormwork(), c.notFormwork);
    EXPECT_EQ(v.getSoCAddNumber(), c.addNumber);
    EXPECT_EQ(v.getSoCId(), c.type == V::kVE_BM ? -1 : c.stage) << "a VE view has its bar mark's stage";
    // A block kind of kStdBlock overrides the view type: a formwork view that answered 0 above now
    // answers 1.
    v.setKindOfBlock(VLT_CNBEnums::kStdBlock);
    EXPECT_EQ(v.getShowAddition(), 1) << "inside a block definition";
  }
  // A stage view turned into a copy leaves its stage.
  VLT_CRcBMView stage(nullptr, V::kSoC_BM);
  stage.setSoCId(2);
  stage.setViewType(V::kCopy_BM);
  EXPECT_EQ(stage.getSoCId(), -1);

  // Without bar mark or style: neutral answers.
  VLT_CRcBMView alone(nullptr, V::kCopy_BM);
  EXPECT_EQ(alone.getViewIndex(), -1);
  EXPECT_EQ(alone.getViewIndexSoB(), -1);
  EXPECT_TRUE(alone.getLabel().IsEmpty() && alone.getAddLabelText().IsEmpty());
  EXPECT_EQ(alone.getDiameter(), 0.0);
  // The start value 9.0 shows that the call writes zeros and does not just leave its arguments
  // alone.
  double first = 9.0, second = 9.0;
  alone.getStyleCapValues(first, second);
  EXPECT_EQ(first, 0.0);
  EXPECT_EQ(second, 0.0);
  // The recorder is emptied first so that the count belongs to this call alone. An end other than
  // 0 or 1 raises the assertion, yet the call still returns kNoSymbol.
  asserts.clear();
  EXPECT_EQ(alone.getBendingSymbol(2), V::kNoSymbol);
  EXPECT_EQ(asserts.count("end == 0 || end == 1"), 1u);
  EXPECT_EQ(alone.getRcEnumLabel(), 19);
  EXPECT_EQ(alone.getRcEnumText(), 20);
  EXPECT_EQ(alone.getRcEnumMult(), 13);

  // The next-draw switches, and their reset.
  alone.nextWdNoDim();
  alone.nextWdOutLine();
  // The sum checks two switches at once: 2 with both set, 0 after the reset.
  EXPECT_EQ(alone.getWdNoDim() + alone.getWdOutLine(), 2);
  alone.nextWdReset();
  EXPECT_EQ(alone.getWdNoDim() + alone.getWdOutLine(), 0);
}

TEST_F(BMView, TheViewInItsBarMarkAndTheTextNames) {
  const AcDbObjectId a = view(VLT_CViewObject::kOrig_BM, {{0, 0}, {1, 0}}, VLT_CNBEnums::kE3);
  Open<VLT_CRcBMView> v(a);
  EXPECT_EQ(v->getViewIndex(), 0);
  EXPECT_EQ(v->getLabel(), CString(L"1"));
  EXPECT_EQ(v->getDiameter(), 10.0);
  EXPECT_EQ(v->getNumVerts(), 2) << "the bar mark's vertex count";
  // The text numbers depend on the view: the copy without a bar mark gave 19 for its label, this
  // original gives 0.
  EXPECT_EQ(v->getRcEnumLabel(), 0);
  EXPECT_EQ(v->getRcEnumDist(), 2);
  EXPECT_EQ(v->getRcEnumNrDiam(), 1);
  EXPECT_EQ(v->getRcEnumText(), 11) << "an E3 shape";
}

// Covers the two sources of bar ends: with re-establish 1 the view reads and writes those of its
// bar mark, with 0 a formwork view works on a copy of its own.
TEST_F(BMView, ReestablishingAndHooks) {
  const AcDbObjectId follows = view(VLT_CViewObject::kOrig_BM, {{0, 0}, {1, 0}, {1, 1}}, VLT_CNBEnums::kB2);
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    // Only the end gets a hook. The start stays without one, so the later addHook at the start can
    // be told apart from it.
    mark->barEndDef().setEnd(std::make_unique<VLT_CStandardHookBarEnd>(VLT_CBarEnd::kHookCounterClockwise, 0.1));
  }
  {
    Open<VLT_CRcBMView> v(follows, AcDb::kForWrite);
    v->setExInFwReestablish(0);
    EXPECT_EQ(v->getExInFwReestablish(), 1) << "0 is taken by formwork views only";
    EXPECT_TRUE(v->hasHook(false)) << "the bar mark's bar ends";
    // The bool picks the end of the bar: true is the start, false the end. As this view follows
    // its mark, the hook lands in the mark.
    v->addHook(true, VLT_CBarEnd::kStandardHook);
  }
  {
    Open<VLT_CBarMark> mark(markId);
    EXPECT_TRUE(mark->barEndDef().getStart().isHook()) << "the bar mark's bar ends changed";
  }
  // This makes a second bar mark and moves markId to it, so the hooks set above play no part from
  // here on.
  const AcDbObjectId own = view(VLT_CViewObject::kFormwork_BM, {{0, 0}, {1, 0}, {1, 1}}, VLT_CNBEnums::kB2);
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    // The hook must be in the mark before re-establish is set to 0, because the view's copy is
    // expected to contain it.
    mark->barEndDef().setEnd(std::make_unique<VLT_CStandardHookBarEnd>(VLT_CBarEnd::kHookCounterClockwise, 0.1));
  }
  Open<VLT_CRcBMView> v(own, AcDb::kForWrite);
  v->setExInFwReestablish(0);
  EXPECT_EQ(v->getExInFwReestablish(), 0);
  EXPECT_EQ(v->getCreateVersion(), 1200);
  // A fatal check, since the next line dereferences the pointer.
  ASSERT_NE(v->barEndDefOwned(), nullptr);
  EXPECT_TRUE(v->barEndDefOwned()->getEnd().isHook()) << "the bar mark's bar ends copied";
  // Both offsets are made non-zero, otherwise a reset of the start alone could not be seen. A new
  // hook changes the shape at its end only, and only that end's dimension goes back to its default
  // place.
  v->barEndDimSpec().dimSpecStart().move(AcGeVector2d(1, 1));
  v->barEndDimSpec().dimSpecEnd().move(AcGeVector2d(1, 1));
  v->addHook(true, VLT_CBarEnd::kStandardHook);
  EXPECT_TRUE(v->hasHook(true));
  EXPECT_TRUE(v->barEndDimSpec().dimSpecStart().offset().isZeroLength()) << "the start's offset reset";
  EXPECT_FALSE(v->barEndDimSpec().dimSpecEnd().offset().isZeroLength()) << "the end's kept";
  v->removeHook(true);
  EXPECT_FALSE(v->hasHook(true));
  Open<VLT_CBarMark> mark(markId);
  EXPECT_FALSE(mark->barEndDef().getStart().isHook()) << "the bar mark is left alone";
}

TEST_F(BMView, FlagsOfTheBarMarkShape) {
  const AcDbObjectId b1 = view(VLT_CViewObject::kOrig_BM, {{0, 0}, {1, 0}}, VLT_CNBEnums::kB1);
  Open<VLT_CRcBMView> v(b1, AcDb::kForWrite);
  v->setE1ViewToggled(1);
  // The hook dimension needs the third dimension value: with 2 entries it is off despite the
  // toggled view, with 3 it is on.
  v->getVecDimValuesNc().resize(2);
  EXPECT_EQ(v->isB1HookDimOn(), 0) << "two dimension values";
  v->getVecDimValuesNc().resize(3);
  EXPECT_EQ(v->isB1HookDimOn(), 1);
  // Leg position and switch both get values other than their reset state, to show that resetDims
  // clears the first and spares the second.
  v->getVecDimValuesNc()[0].m_PosLegDim = AcGeVector3d(1, 2, 0);
  v->getVecDimValuesNc()[0].m_ShowDim = 0;
  v->resetDims();
  EXPECT_TRUE(v->getVecDimValues()[0].m_PosLegDim.isZeroLength());
  EXPECT_EQ(v->getVecDimValues()[0].m_ShowDim, 0) << "the switches stay";
  EXPECT_FALSE(v->isE1ViewSwitchable()) << "not an E1 shape";
  EXPECT_EQ(v->isASideCapped(), 0);
  // One capped side out of two is enough for the answer 1.
  v->setCapped(1, 0.5);
  EXPECT_EQ(v->isASideCapped(), 1);
}

TEST_F(BMView, TheBarInSpace) {
  VLT_CRcBMView v(nullptr, VLT_CViewObject::kCopy_BM);
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  EXPECT_EQ(v.get3DBarCoord(origin, x, y, z), 0) << "no 3D bar";
  // Replaces the whole 3D bar of the view, so each group of checks below starts from its own
  // points.
  const auto bar = [&](std::initializer_list<AcGePoint3d> points) {
    AcGePoint3dArray array;
    for (const AcGePoint3d& p : points) array.append(p);
    v.get3DBarDataNc() = AcGePolyline3d(array);
  };
  // The first two points coincide, so the x axis comes from the segment (0,0,0) to (1,0,0). The y
  // axis points against the next leg, which runs along +y, and z is x cross y: (1,0,0) x (0,-1,0)
  // = (0,0,-1).
  bar({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  EXPECT_EQ(v.numVerts(), 4u);
  EXPECT_EQ(v.get3DBarCoord(origin, x, y, z), 1);
  EXPECT_TRUE(x.isEqualTo(AcGeVector3d(1, 0, 0))) << "from the first segment of length";
  EXPECT_TRUE(y.isEqualTo(AcGeVector3d(0, -1, 0)));
  EXPECT_TRUE(z.isEqualTo(AcGeVector3d(0, 0, -1)));
  // Points on one line span no plane. The result is 0 as for a missing bar, but here the axes are
  // filled in all the same.
  bar({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_EQ(v.get3DBarCoord(origin, x, y, z), 0) << "a straight bar";
  EXPECT_TRUE(x.isEqualTo(AcGeVector3d(1, 0, 0))) << "the arbitrary axis of the normal";
  AcGeMatrix3d align, rotX, rotY;
  // Angles as small as 1e-10 count as no turn and give the identity; a quarter turn about x then
  // takes the y axis to z.
  v.get3DBarViewMatrices(align, rotX, rotY, 1e-10, 1e-10);
  EXPECT_EQ(rotX, AcGeMatrix3d::kIdentity);
  EXPECT_EQ(rotY, AcGeMatrix3d::kIdentity);
  v.get3DBarViewMatrices(align, rotX, rotY, std::numbers::pi / 2, 0.0);
  AcGeVector3d turned = AcGeVector3d::kYAxis;
  EXPECT_TRUE(turned.transformBy(rotX).isEqualTo(AcGeVector3d::kZAxis));

  // Curve queries answer from the bar.
  bar({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {3, 4, 2}});
  double dist = 0.0;
  EXPECT_EQ(v.getDistAtParam(0.0, dist), Acad::eOk);
  // The distance at the start is 0.00001 and not 0, so callers must not compare it with zero.
  EXPECT_EQ(dist, 0.00001);
  EXPECT_EQ(v.getDistAtParam(2.0, dist), Acad::eOk);
  EXPECT_DOUBLE_EQ(dist, 7.0);
  AcGePoint3d p;
  EXPECT_EQ(v.getPointAtDist(5.0, p), Acad::eOk);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(3, 2, 0)));
  EXPECT_EQ(v.getEndPoint(p), Acad::eOk);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(3, 4, 2)));
  // Starting from -1 shows that the 0 is written. The status is eOk as well, so a caller cannot
  // tell a point off the bar from the bar's start.
  double param = -1.0;
  EXPECT_EQ(v.getParamAtPoint(AcGePoint3d(9, 9, 9), param), Acad::eOk);
  EXPECT_EQ(param, 0.0) << "a point off the bar";
  AcGeVector3d d;
  EXPECT_EQ(v.getFirstDeriv(AcGePoint3d(3, 2, 0), d), Acad::eOk);
  // Only the direction is compared; the length of the derivative is left open.
  EXPECT_TRUE(d.normal().isEqualTo(AcGeVector3d(0, 1, 0)));
  // The last leg rises in z out of the plane of the first two.
  EXPECT_FALSE(v.isPlanar());
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  EXPECT_EQ(v.getPlane(plane, planarity), Acad::eNonPlanarEntity);
  EXPECT_EQ(planarity, AcDb::kNonPlanar);

  // A copy ignores the bar mark's turns; without the flag only the matrices.
  AcGeMatrix3d m[3];
  // With flag 0 the matrices are filled but the bar keeps its points; with flag 1 further down the
  // bar itself is moved.
  v.rotate3DBarToZero(0, m);
  EXPECT_EQ(m[1], AcGeMatrix3d::kIdentity);
  EXPECT_TRUE(v.get3DBarData().controlPointAt(1).isEqualTo(AcGePoint3d(3, 0, 0)));
  // The start (1,1,1) goes to the origin and the first leg, 2 long in z, comes to lie on the x
  // axis, which puts the second point at (2, 0, 0).
  bar({{1, 1, 1}, {1, 1, 3}, {1, 2, 3}});
  v.rotate3DBarToZero(1, m);
  EXPECT_TRUE(v.get3DBarData().controlPointAt(0).isEqualTo(AcGePoint3d::kOrigin)) << "laid into the world axes";
  EXPECT_TRUE(v.get3DBarData().controlPointAt(1).isEqualTo(AcGePoint3d(2, 0, 0)));
}

TEST_F(BMView, ScalingAboutTheShapesPoint) {
  const AcDbObjectId b1 = view(VLT_CViewObject::kOrig_BM, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}}, VLT_CNBEnums::kB1);
  {
    Open<VLT_CRcBMView> v(b1, AcDb::kForWrite);
    v->setScaleFactor(2.0);
    // For this shape vertex 3 is the fixed point of the scaling. With factor 2 about (0, 1),
    // vertex 0 goes from (0, 0) to (0, 1 - 2) = (0, -1), while vertex 3 stays.
    EXPECT_TRUE(v->getPt4Scaling().isEqualTo(AcGePoint3d(0, 1, 0))) << "vertex 3";
    AcDbPolyline poly;
    // The correction changes the polyline passed in, so it gets a copy and the view keeps its
    // unscaled vertices for the next case.
    vlt_copyPoly(*v.ptr, poly);
    AcGePolyline3d bar;
    v->correct4ScaleFactor(poly, bar);
    EXPECT_TRUE(vertex(poly, 3).isEqualTo(AcGePoint3d(0, 1, 0)));
    EXPECT_TRUE(vertex(poly, 0).isEqualTo(AcGePoint3d(0, -1, 0)));
    EXPECT_TRUE(v->getStartPointScaled().isEqualTo(AcGePoint3d(0, -1, 0)));
    v->setScaleFactor(1.0 + 1e-12);
    AcDbPolyline same;
    vlt_copyPoly(*v.ptr, same);
    v->correct4ScaleFactor(same, bar);
    EXPECT_TRUE(vertex(same, 0).isEqualTo(AcGePoint3d(0, 0, 0))) << "counts as 1";
  }
  // Shape E3: the centre of the first arc stays.
  VLT_CRcBMView hoop(nullptr, VLT_CViewObject::kOrig_BM);
  // Drops any vertices the view came with, so that the ones added below have the right indices and
  // are the whole outline.
  hoop.reset(Adesk::kFalse, 0);
  // A bulge of -1 is a clockwise half circle. From (-1, 0) to (1, 0) its centre is the origin, the
  // point expected below.
  hoop.addVertexAt(0, AcGePoint2d(-1, 0), -1.0);
  hoop.addVertexAt(1, AcGePoint2d(1, 0), -1.0);
  hoop.addVertexAt(2, AcGePoint2d(-1, 0));
  EXPECT_TRUE(hoop.getSpiralPtMid().isEqualTo(AcGePoint3d::kOrigin));
  // A formwork view is drawn as it is.
  VLT_CRcBMView formwork(nullptr, VLT_CViewObject::kFormwork_BM);
  withVertices(&formwork, {{4, 0}, {5, 0}});
  // The factor 3 has no effect, as a formwork view reports a scale of 1.0.
  formwork.setScaleFactor(3.0);
  AcDbPolyline poly;
  vlt_copyPoly(formwork, poly);
  AcGePolyline3d bar;
  formwork.correct4ScaleFactor(poly, bar);
  EXPECT_TRUE(vertex(poly, 1).isEqualTo(AcGePoint3d(5, 0, 0)));
  EXPECT_TRUE(formwork.getStartPointScaled().isEqualTo(AcGePoint3d(4, 0, 0)));
  // A 3D bar scales its bar, not its polyline.
  VLT_CRcBMView spatial(nullptr, VLT_CViewObject::kCopy_BM);
  withVertices(&spatial, {{0, 0}, {1, 0}});
  spatial.setScaleFactor(2.0);
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(0, 0, 1));
  // Once a 3D bar is present the factor goes to it: its second point moves from z = 1 to 2, while
  // the flat copy keeps its vertex at (1, 0).
  spatial.get3DBarDataNc() = AcGePolyline3d(points);
  AcDbPolyline flat;
  vlt_copyPoly(spatial, flat);
  AcGePolyline3d scaled = spatial.get3DBarData();
  spatial.correct4ScaleFactor(flat, scaled);
  EXPECT_TRUE(scaled.controlPointAt(1).isEqualTo(AcGePoint3d(0, 0, 2)));
  EXPECT_TRUE(vertex(flat, 1).isEqualTo(AcGePoint3d(1, 0, 0)));
}

TEST_F(BMView, FirstLegAndPolylineAngle) {
  // Vertices 2 and 3 are the same point (1, 1). The leg is therefore taken on to vertex 4: (3, 1)
  // - (1, 1) = (2, 0).
  const AcDbObjectId b2 = view(VLT_CViewObject::kOrig_BM, {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {3, 1}}, VLT_CNBEnums::kB2);
  Open<VLT_CRcBMView> v(b2, AcDb::kForWrite);
  EXPECT_TRUE(v->get1stVec().isEqualTo(AcGeVector3d(2, 0, 0))) << "from vertex 2, the duplicate skipped";
  VLT_CRcBMView back(nullptr, VLT_CViewObject::kCopy_BM);
  withVertices(&back, {{0, 0}, {-1, 0}});
  AcGeVector3d leg;
  // The angle is computed from the vertices by this call and then read with getAnglePoly, so it is
  // called again after a vertex moves. The pointer is optional and receives the leg.
  back.setAnglePoly(&leg);
  EXPECT_DOUBLE_EQ(back.getAnglePoly(), std::numbers::pi);
  EXPECT_TRUE(leg.isEqualTo(AcGeVector3d(-1, 0, 0)));
  back.setPointAt(1, AcGePoint2d(2, 0));
  back.setAnglePoly();
  EXPECT_EQ(back.getAnglePoly(), 0.0);

  AcDbPolyline arc;
  // Bulge 1 gives a counter-clockwise half circle over (0, 1). Its usual tangent there is (-1, 0);
  // this function returns the opposite direction.
  arc.addVertexAt(0, AcGePoint2d(1, 0), 1.0);
  arc.addVertexAt(1, AcGePoint2d(-1, 0));
  AcGeVector3d deriv;
  vltGetFirstDeriv(arc, AcGePoint3d(0, 1, 0), 0, deriv);
  EXPECT_TRUE(deriv.normal().isEqualTo(AcGeVector3d(1, 0, 0))) << "against the counter-clockwise tangent";
}

TEST_F(BMView, TheB2LockAndTheIso33Correction) {
  const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM,
                               {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4}}, VLT_CNBEnums::k33);
  const double d = realDiameter();
  Open<VLT_CRcBMView> v(id);
  // The first two and the last two vertices form the lock, with vertices 1 and 5 on the same
  // point. The three between are far off, so that an unwanted shift of them would show.
  AcDbPolyline lock;
  for (const AcGePoint2d& p : {AcGePoint2d(1, 0), AcGePoint2d(0, 0), AcGePoint2d(5, 5), AcGePoint2d(6, 6),
                               AcGePoint2d(7, 7), AcGePoint2d(0, 0), AcGePoint2d(0, 1)})
    lock.addVertexAt(lock.numVerts(), p);
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    AcDbPolyline poly;
    vlt_copyPoly(lock, poly);
    v->makeB2LockVisible(poly, mode);
    // The mode decides only the shift in y of vertices 0 and 1: up by two diameters in mode 0,
    // down by four in mode 1. Vertices 5 and 6 go two diameters along x in both.
    const double a = mode == 0 ? 2 * d : -4 * d;
    EXPECT_TRUE(vertex(poly, 0).isEqualTo(AcGePoint3d(1, a, 0)));
    EXPECT_TRUE(vertex(poly, 1).isEqualTo(AcGePoint3d(0, a, 0)));
    EXPECT_TRUE(vertex(poly, 5).isEqualTo(AcGePoint3d(2 * d, 0, 0)));
    EXPECT_TRUE(vertex(poly, 6).isEqualTo(AcGePoint3d(2 * d, 1, 0)));
    EXPECT_TRUE(vertex(poly, 3).isEqualTo(AcGePoint3d(6, 6, 0))) << "the others stay";
  }
  AcDbPolyline six;
  for (int i = 0; i < 6; ++i) six.addVertexAt(i, AcGePoint2d(i, 0));
  v->makeB2LockVisible(six, 0);
  EXPECT_TRUE(vertex(six, 0).isEqualTo(AcGePoint3d(0, 0, 0))) << "only a lock of seven vertices";

  AcDbPolyline iso;
  // The result is written to the polyline passed in, whose address is returned. It need not be
  // filled beforehand: the eight vertices come from the view.
  ASSERT_EQ(v->calcISO_33Correction(iso), &iso);
  ASSERT_EQ(iso.numVerts(), 8u) << "the view's own polyline";
  for (unsigned int i = 0; i < 8; ++i) {
    const AcGePoint3d own = vertex(*v.ptr, i);
    // The first two and the last two vertices shift by one diameter against x, such as (0, 0) to
    // (-d, 0); the four in the middle stay.
    const bool moved = i == 0 || i == 1 || i == 6 || i == 7;
    EXPECT_TRUE(vertex(iso, i).isEqualTo(moved ? own - AcGeVector3d(d, 0, 0) : own)) << i;
  }
}

TEST_F(BMView, TheE3Upbending) {
  for (int mirrored : {0, 1}) {
    SCOPED_TRACE(mirrored);
    VLT_CRcBMView hoop(nullptr, VLT_CViewObject::kOrig_BM, AcGePoint3d::kOrigin, 0.0, AcGeVector3d(0, 0, 0),
                       mirrored);
    hoop.reset(Adesk::kFalse, 0);
    // Two clockwise half circles make a closed ring of radius 1 about the origin, followed by a
    // tail from (-1, 0) to (0, 1).
    hoop.addVertexAt(0, AcGePoint2d(-1, 0), -1.0);
    hoop.addVertexAt(1, AcGePoint2d(1, 0), -1.0);
    hoop.addVertexAt(2, AcGePoint2d(-1, 0), -0.25);
    hoop.addVertexAt(3, AcGePoint2d(0, 1));
    AcDbPolyline poly;
    ASSERT_EQ(hoop.calcE3Upbending(poly), &poly);
    ASSERT_EQ(poly.numVerts(), 5u);
    // The start moves along the ring by about 15 degrees, whose sine is near 0.2588; mirroring
    // changes the sign. Unmirrored, 165 degrees of the first half circle remain, and tan(165/4)
    // gives the bulge of about 0.877.
    const double y = mirrored == 0 ? 0.258813 : -0.258813;
    EXPECT_TRUE(vertex(poly, 0).isEqualTo(AcGePoint3d(-0.965928, y, 0), AcGeTol(1e-6, 1e-6)));
    EXPECT_NEAR(bulge(poly, 0), -0.876979, 1e-6) << "the sign of the first bulge kept";
    // One vertex is inserted, which makes five out of four. A straight piece leads from the end of
    // the ring to the tail, and the whole tail is shifted by y with its own bulge of -0.25 kept.
    EXPECT_TRUE(vertex(poly, 3).isEqualTo(AcGePoint3d(-1, y, 0), AcGeTol(1e-6, 1e-6)));
    EXPECT_EQ(bulge(poly, 2), 0.0);
    EXPECT_EQ(bulge(poly, 3), -0.25);
    EXPECT_TRUE(vertex(poly, 4).isEqualTo(AcGePoint3d(0, 1 + y, 0), AcGeTol(1e-6, 1e-6)));
  }
}

TEST_F(BMView, RemovingAnEndVertex) {
  const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM, {{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}}, VLT_CNBEnums::kB2);
  {
    Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
    v->getVecDimValuesNc().resize(3);
    v->getVecDimValuesNc()[0].m_PosLegDim = AcGeVector3d(7, 7, 0);
    v->getBMViewDataIdNc(AcDbObjectId::kNull).setVecToBlock(AcGeVector3d(5, 5, 0));
    // This overload takes a vertex index, unlike removeHook(true) with its choice of start or end.
    v->removeHook(0, 1);
    // The qualified call counts the polyline's vertices. The view's own numVerts() can answer from
    // the 3D bar, as in TheBarInSpace.
    EXPECT_EQ(v->AcDbPolyline::numVerts(), 4u);
    ASSERT_EQ(v->getVecDimValues().size(), 2u);
    EXPECT_TRUE(v->getVecDimValues()[0].m_PosLegDim.isZeroLength()) << "the first entry went";
    EXPECT_TRUE(v->getPtInsert().isEqualTo(AcGePoint3d(2, 0, 0))) << "to the former vertex 1";
    // The block stays where it is: the insertion point went 2 along x, so the vector to the block
    // loses the same amount. (0,0) + (5,5) and (2,0) + (3,5) are both (5, 5).
    EXPECT_TRUE(v->getBMViewDataId(AcDbObjectId::kNull).getVecToBlock().isEqualTo(AcGeVector3d(3, 5, 0)));
    // Four vertices are left, so index 3 is now the last one. The insertion point hangs on the
    // first vertex and is not touched.
    v->removeHook(3, 1);
    EXPECT_EQ(v->AcDbPolyline::numVerts(), 3u);
    EXPECT_EQ(v->getVecDimValues().size(), 1u);
    EXPECT_TRUE(v->getPtInsert().isEqualTo(AcGePoint3d(2, 0, 0))) << "nothing else moves";
  }
  VLT_CRcBMView own(nullptr, VLT_CViewObject::kFormwork_BM);
  withVertices(&own, {{0, 0}, {1, 0}});
  // From here the view has its own bar ends, so vertices and dimension values must both survive
  // the call.
  own.setExInFwReestablish(0);
  own.getVecDimValuesNc().resize(1);
  own.removeHook(0, 1);
  EXPECT_EQ(own.AcDbPolyline::numVerts(), 2u) << "a view with its own bar ends keeps its vertices";
  EXPECT_EQ(own.getVecDimValues().size(), 1u);
}

TEST_F(BMView, ATangentArcAtACorner) {
  // A left turn of 90 degrees at (4, 0) between two legs of length 4.
  const auto corner = [](AcDbPolyline& p) {
    p.addVertexAt(0, AcGePoint2d(0, 0));
    p.addVertexAt(1, AcGePoint2d(4, 0));
    p.addVertexAt(2, AcGePoint2d(4, 4));
  };
  AcDbPolyline p;
  corner(p);
  // At a right angle the tangent length equals the radius, so radius 1 cuts 1 off each leg: (3, 0)
  // and (4, 1). The bulge is the tangent of a quarter of the 90 degrees, tan(pi/8).
  EXPECT_EQ(vltAddAdditionalArc(&p, 1, 1.0), 1);
  ASSERT_EQ(p.numVerts(), 4u);
  EXPECT_TRUE(vertex(p, 1).isEqualTo(AcGePoint3d(3, 0, 0)));
  EXPECT_TRUE(vertex(p, 2).isEqualTo(AcGePoint3d(4, 1, 0)));
  EXPECT_NEAR(bulge(p, 1), std::tan(std::numbers::pi / 8), 1e-12) << "a left turn";
  EXPECT_EQ(bulge(p, 2), 0.0);

  AcDbPolyline tooShort;
  corner(tooShort);
  // Radius 10 would need 10 of each leg, but only 4 are there. The result is still 1 with nothing
  // inserted, so it does not tell whether an arc was added; the vertex count does.
  EXPECT_EQ(vltAddAdditionalArc(&tooShort, 1, 10.0), 1) << "the caller steps on";
  EXPECT_EQ(tooShort.numVerts(), 3u);
  AcDbPolyline first;
  corner(first);
  // The three cases that return 0: a vertex with no leg before it, a corner without a turn, and a
  // leg that is already an arc.
  EXPECT_EQ(vltAddAdditionalArc(&first, 0, 1.0), 0);
  AcDbPolyline straight;
  for (int i = 0; i < 3; ++i) straight.addVertexAt(i, AcGePoint2d(i, 0));
  EXPECT_EQ(vltAddAdditionalArc(&straight, 1, 1.0), 0);
  AcDbPolyline arc;
  corner(arc);
  arc.setBulgeAt(0, 0.5);
  EXPECT_EQ(vltAddAdditionalArc(&arc, 1, 1.0), 0);
  EXPECT_EQ(arc.numVerts(), 3u);
}

TEST_F(BMView, TheCheckTellsWhatFails) {
  VLT_CRcBMView bad(nullptr, VLT_CViewObject::kCopy_BM);
  bad.setViewType(VLT_CViewObject::kOrig_SL);
  bad.setMirrorFlag(2);
  bad.setScaleFactor(-1.0);
  // Both lengths must be negative, since the condition holds as soon as one of them is not.
  bad.setCapped(0, -1.0);
  bad.setCapped(1, -1.0);
  asserts.clear();
  bad.check();
  // Assertions are found by the text of their condition, so rewording one in check() calls for the
  // same change here.
  EXPECT_EQ(asserts.count("m_ViewType == kUndefined || m_ViewType == kOrig_BM || m_ViewType == kCopy_BM || "
                          "m_ViewType == kFormwork_BM || m_ViewType == kVE_BM || m_ViewType == kSoC_BM || "
                          "m_ViewType == kVE_BMSoC"),
            1u);
  EXPECT_EQ(asserts.count("m_IsMirrored==Adesk::kTrue || m_IsMirrored==Adesk::kFalse"), 1u);
  EXPECT_EQ(asserts.count("m_rScaleFactor > -GL_EPS"), 1u);
  EXPECT_EQ(asserts.count("m_Capped[0] >= 0. || m_Capped[1] >= 0."), 1u);
  DebugCheckActive = 0;
  asserts.clear();
  bad.check();
  EXPECT_EQ(asserts.count(), 0u) << "switched off";
  // The switch is global and outlives the test, so it is turned on again for the checks that
  // follow.
  DebugCheckActive = 1;

  VLT_CRcBMView formwork(nullptr, VLT_CViewObject::kFormwork_BM);

  formwork.reset(Adesk::kFalse, 0);
  asserts.clear();
  formwork.check();
  EXPECT_EQ(asserts.count(), 0u) << "a formwork view is a bar-mark view";

  // A D3 bar of seven vertices passes while new; in the drawing it is too
  // long for its hooks.
  auto* d3 = withVertices(new VLT_CRcBMView(nullptr, VLT_CViewObject::kOrig_BM),
                          {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 0}, {5, 0}, {6, 0}});
  asserts.clear();
  // Not yet in the drawing and without a bar mark, the view is not held to the vertex limit of a
  // shape.
  d3->check();
  EXPECT_EQ(asserts.count(), 0u);
  const AcDbObjectId id = add(d3);
  const AcDbObjectId mark = addMark({id}, L"1", VLT_CNBEnums::kD3);
  Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
  v->setBarMarkId(mark);
  asserts.clear();
  v->check();
  // The limit is 6 plus the number of hooks; without hooks, seven vertices are one too many.
  EXPECT_EQ(asserts.count("num <= 6+getNrOfHooks()"), 1u);
}

TEST_F(BMView, TheBarMarkTakesTheLayerToo) {
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord();
  layer->setName(L"BARS");
  AcDbObjectId layerId;
  ASSERT_EQ(table->add(layerId, layer), Acad::eOk);
  // After add() the database owns the record, so it is closed and not deleted. Record and table
  // are both closed before the views use the layer.
  layer->close();
  table->close();
  const AcDbObjectId withMark = view(VLT_CViewObject::kOrig_BM, {{0, 0}, {1, 0}}, VLT_CNBEnums::kB1);
  // Made without a shape, so markId still names the mark of the view above.
  const AcDbObjectId alone = view(VLT_CViewObject::kCopy_BM, {{0, 0}, {1, 0}});
  {
    Open<VLT_CRcBMView> v(withMark, AcDb::kForWrite);
    EXPECT_EQ(v->setLayer(L"BARS"), Acad::eOk);
  }
  {
    Open<VLT_CBarMark> mark(markId);
    EXPECT_EQ(mark->layerId(), layerId);
  }
  Open<VLT_CRcBMView> v(alone, AcDb::kForWrite);
  // The overload with an id, after the one with a name above; both are to work.
  EXPECT_EQ(v->setLayer(layerId), Acad::eOk) << "without a bar mark only the view changes";
  EXPECT_EQ(v->layerId(), layerId);
}

TEST_F(BMView, WhetherTheBarShowsItsThickness) {
  auto* style = new VLT_CRcStyle();
  style->setFromScale(50.0);
  style->setAlways(0);
  style->setSimpleReal(0);
  const AcDbObjectId styleId = addToStyles(L"OUTLINE", style);
  const AcDbObjectId id = view(VLT_CViewObject::kCopy_BM, {{0, 0}, {1, 0}}, VLT_CNBEnums::kB1);
  double drawingScale = 0.0;
  getScale(nullptr, drawingScale);
  // A drawing scale of 0 would make the correction below 0 for each case, and the cases would no
  // longer differ.
  ASSERT_GT(drawingScale, 0.0);
  const auto decide = [&](double shownScale, int simpleReal, int always) {
    {
      Open<VLT_CRcStyle> s(styleId, AcDb::kForWrite);
      s->setSimpleReal(simpleReal);
      s->setAlways(always);
    }
    Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
    v->setRcStyleId(styleId);
    // The view's scale is the drawing scale divided by this correction, so the quotient makes it
    // come out as shownScale whatever scale the drawing has.
    v->setNmCorrect(drawingScale / shownScale);
    return v->isToDrawOutline(nullptr, 0);
  };
  struct Case {
    double scale;
    int simpleReal, always;
    VLT_CNBEnums::ExtractDisplay result;
  };
  // The style is for scale 50. A deviation of 0.002 still counts as equal, 51 does not, and always
  // shows the outline even at 500. Where the scale fits, simpleReal selects the simple polyline
  // instead of the outline.
  for (const Case& c : {Case{50.0, 0, 0, VLT_CNBEnums::kOutline}, Case{50.001, 0, 0, VLT_CNBEnums::kOutline},
                        Case{50.002, 1, 0, VLT_CNBEnums::kSimpleRealPoly}, Case{51.0, 0, 0, VLT_CNBEnums::kNoOutline},
                        Case{500.0, 0, 1, VLT_CNBEnums::kOutline}}) {
    SCOPED_TRACE(c.scale);
    EXPECT_EQ(decide(c.scale, c.simpleReal, c.always), c.result);
  }
  Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
  // The last case left the style at always, so an outline would be drawn here but for this switch.
  // It has to be reset before the next check, which would otherwise pass because of it.
  v->nextWdNoOutLine();
  EXPECT_EQ(v->isToDrawOutline(nullptr, 0), VLT_CNBEnums::kNoOutline) << "switched off for the next drawing";
  v->nextWdReset();
  // The id is that of a style, which is enough here: the view counts as one of a set of bars once
  // an id is set.
  v->setSetOfBarId(styleId);
  EXPECT_EQ(v->isToDrawOutline(nullptr, 0), VLT_CNBEnums::kNoOutline) << "a view of a set of bars";
  VLT_CRcBMView alone(nullptr, VLT_CViewObject::kCopy_BM);
  EXPECT_EQ(alone.isToDrawOutline(nullptr, 0), VLT_CNBEnums::kNoOutline) << "no bar mark";
}

}  // namespace
}  // namespace vlt::rebar::testing
