// The mesh field's queries: a new field, type and sizes, corners per view,
// the mesh-position arrows, distance labels, the block it lies in, its
// style and its invariants.
#include "fieldfixture.h"

#include "vltbase/gl.h"
#include "vltrebar/barmark.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/debugcheck.h"

#include <cfloat>
#include <cmath>

namespace vlt::rebar::testing::field_test {
namespace {

using FieldQueries = FieldTest;

constexpr double kPi = 3.141592653589793;

// Points are compared within 1e-9, because a turn by kPi / 2 leaves rounding residue that an exact
// comparison would reject.
bool near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; }

TEST_F(FieldQueries, ANewFieldHoldsItsDefaults) {
  VLT_CAcMeshField field;
  // The field is built with db as the working drawing, so the stage it starts with can be compared
  // below with the current stage in db's own stage list.
  EXPECT_EQ(field.getSize(), 1);
  EXPECT_EQ(field[0].getMeshField(), &field);
  // Two coincident vertices at the origin form the outline of a new field. The check is an ASSERT
  // because the loop below reads both.
  ASSERT_EQ(field.numVerts(), 2u);
  AcGePoint3d p;
  for (unsigned i = 0; i < 2; ++i) {
    EXPECT_EQ(field.getPointAt(i, p), Acad::eOk);
    EXPECT_TRUE(near(p, AcGePoint3d(0, 0, 0)));
  }
  EXPECT_EQ(field.normal(), AcGeVector3d::kZAxis);
  EXPECT_EQ(field.elevation(), 0.0);
  EXPECT_EQ(field.getMFDT(), -1);
  // -FLT_MAX marks a value as not set, here and in the two distance-label memories below. Zero
  // would not do, since it is a usable distance.
  EXPECT_EQ(field.getBSdbr(), -FLT_MAX);
  EXPECT_EQ(field.getLayout(0), VLT_CAcMeshField::kLayoutNotDefined);
  EXPECT_EQ(field.getLayout(1), VLT_CAcMeshField::kLayoutNotDefined);
  EXPECT_EQ(field.getSideView(), VLT_CNBEnums::kShowWidth);
  EXPECT_EQ(field.getRectangular(), 1);
  EXPECT_EQ(field.getDrawFrame(), 1);
  EXPECT_EQ(field.getDrawZMDim(), 0);
  EXPECT_EQ(field.getMultArea(), 1);
  EXPECT_EQ(field.getNmCorrect(), 1.0);
  EXPECT_EQ(field.getActualDistLabel(), 1);
  EXPECT_EQ(field.getMinLapLength(0), field.getMesh()->getLapLength(0));
  EXPECT_EQ(field.getMinLapLength(1), field.getMesh()->getLapLength(1));
  EXPECT_EQ(field.getSoCId(), VLT_CRcParam::instance(db.get())->getSoCList()->getCurrentSoCId());
  EXPECT_EQ(field.getMeshFieldDataId().m_DistLabelMem[0], -FLT_MAX);
  EXPECT_EQ(field.getMeshFieldDataId().m_DistLabelMem[1], -FLT_MAX);
  EXPECT_EQ(field.getOldDistBothSides(), 0.0);
  EXPECT_EQ(field.isLocked(), 0);

  // The stage is looked up while the field is constructed, so the working drawing has to be gone
  // before `loose` is declared. It is put back at the end, so that later code works on db again.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  VLT_CAcMeshField loose;
  EXPECT_EQ(loose.getSoCId(), -1) << "no working drawing, no stage";
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

// A new field is rectangular, so the first call leaves no mesh being edited. The mesh is handed
// over again after the switch to polygonal. The test therefore fixes the result for both states,
// not whether the setter refuses the mesh or the getter hides it.
TEST_F(FieldQueries, OnlyAPolygonalFieldKeepsAMeshBeingEdited) {
  VLT_CAcMeshField field;
  VLT_CMeshPlaced& sheet = field.rowNc(0)[0];
  field.setMesh4Edit(&sheet);
  EXPECT_EQ(field.getMesh4Edit(), nullptr);
  field.setRectangular(0);
  field.setMesh4Edit(&sheet);
  EXPECT_EQ(field.getMesh4Edit(), &sheet);
}

// The ending, -BT or -B, goes only while the stirrup flag is set: Q188-BT becomes Q188 with flag 1
// and stays whole with flag 0. A type that is nothing but the ending leaves an empty string.
TEST_F(FieldQueries, TheNakedTypeDropsAStirrupEnding) {
  struct Case {
    const wchar_t* type;
    int stirrup;
    const wchar_t* naked;
  };
  const Case cases[] = {
      {L"Q188-BT", 1, L"Q188"}, {L"Q188-B", 1, L"Q188"}, {L"Q188", 1, L"Q188"},
      {L"Q188-BT", 0, L"Q188-BT"}, {L"Q188-B", 0, L"Q188-B"}, {L"-B", 1, L""},
  };
  for (const Case& c : cases) {
    VLT_CAcMeshField field;
    field.getMeshNc()->setType(c.type);
    field.setIsAStirrup(c.stirrup);
    EXPECT_EQ(field.getNakedType(), CString(c.naked)) << CString(c.type).GetString() << " " << c.stirrup;
  }
}

// In plan, the first sheet's shown length replaces one of the field's two sizes, and the type's
// ending decides which. With -B it replaces the length and takes over its sign, so -6.0 becomes
// -1.75 while the width stays 2.5. With -BT or an empty type it replaces the width, so 2.5 becomes
// 1.75 and the length stays -6.0. The side view and the positions view keep both sizes.
TEST_F(FieldQueries, AStirrupFieldInPlanIsDrawnAtItsFirstMeshsShownLength) {
  VLT_CAcMeshField field;
  field.setIsAStirrup(1);
  field.setLength(-6.0);
  field.setWidth(2.5);
  field.rowNc(0)[0].setShownLength(1.75);
  struct Case {
    const wchar_t* type;
    int view;
    double length;
    double width;
  };
  const Case cases[] = {
      {L"Z1-B", 0, -1.75, 2.5}, {L"Z1-BT", 1, -6.0, 1.75}, {L"", 0, -6.0, 1.75},
      {L"Z1-B", VLT_CNBEnums::kSideView, -6.0, 2.5}, {L"Z1-B", VLT_CNBEnums::kMPOS, -6.0, 2.5},
  };
  // One field serves all cases. That works because type and view are both set anew in each pass,
  // while the sizes and the shown length stay as prepared above.
  for (const Case& c : cases) {
    field.getMeshNc()->setType(c.type);
    field.setMeshView(c.view);
    double length = 0.0;
    double width = 0.0;
    field.getDrawnSize(length, width);
    EXPECT_EQ(length, c.length) << CString(c.type).GetString() << " view " << c.view;
    EXPECT_EQ(width, c.width) << CString(c.type).GetString() << " view " << c.view;
  }
  field.setIsAStirrup(0);
  double length = 0.0;
  double width = 0.0;
  field.getDrawnSize(length, width);
  EXPECT_EQ(length, -6.0) << "not a stirrup: the field's own size";
}

// The corners come in a fixed order: the insertion point, the end of the width edge, the opposite
// corner and the end of the length edge. The second argument switches scaling on, the third can
// replace the field's correction, and the last selects the saved old geometry.
TEST_F(FieldQueries, CornersFollowTheView) {
  VLT_CAcMeshField field;
  field.setPtInsert(AcGePoint3d(1, 2, 0));
  field.setWidth(3.0);
  field.setLength(5.0);
  field.setNmCorrect(2.0);
  std::vector<AcGePoint3d> pts(4);

  // With scaling off the correction of 2.0 has no effect, so width 3 and length 5 are added to (1,
  // 2) as they are.
  field.getCornerPts(pts, 0, nullptr, 0);
  EXPECT_TRUE(near(pts[0], AcGePoint3d(1, 2, 0)));
  EXPECT_TRUE(near(pts[1], AcGePoint3d(4, 2, 0)));
  EXPECT_TRUE(near(pts[2], AcGePoint3d(4, 7, 0)));
  EXPECT_TRUE(near(pts[3], AcGePoint3d(1, 7, 0)));

  // Turned a quarter and scaled by the correction, or by a factor given.
  field.setAngle(kPi / 2);
  // The width of 3 * 2 = 6 now runs up from (1, 2) to (1, 8), and the length of 5 * 2 = 10 runs
  // left from there to (-9, 8).
  field.getCornerPts(pts, 1, nullptr, 0);
  EXPECT_TRUE(near(pts[1], AcGePoint3d(1, 8, 0)));
  EXPECT_TRUE(near(pts[2], AcGePoint3d(-9, 8, 0)));
  const double half = 0.5;
  // The given factor takes the place of the correction instead of multiplying it: 3 * 0.5 = 1.5 up
  // and 5 * 0.5 = 2.5 to the left give (-1.5, 3.5).
  field.getCornerPts(pts, 1, &half, 0);
  EXPECT_TRUE(near(pts[2], AcGePoint3d(-1.5, 3.5, 0)));
  field.setAngle(0.0);

  // The old geometry.
  field.saveOldGeoValues();
  // Once this flag is set, the second save below no longer overwrites the first. The old corner is
  // then still (1 + 3, 2 + 5) = (4, 7), although the insertion point has moved to (10, 10).
  field.setSizeChanged(1);
  field.setPtInsert(AcGePoint3d(10, 10, 0));
  field.saveOldGeoValues();
  field.getCornerPts(pts, 0, nullptr, 1);
  EXPECT_TRUE(near(pts[2], AcGePoint3d(4, 7, 0))) << "the old values stay once the size changed";

  // The mesh-position symbol: 0.6 by 0.4 around the insertion point, at the
  // viewport's correction, whatever the scale.
  field.setMeshView(VLT_CNBEnums::kMPOS);
  // Half of 0.6 by 0.4, times 2.0, gives 0.6 and 0.4 to either side of (10, 10), hence 9.4 to 10.6
  // in x and 9.6 to 10.4 in y. The field's own correction is also 2.0 here.
  field.setViewportTBCorrection(2.0);
  field.getCornerPts(pts, 1, nullptr, 0);
  EXPECT_TRUE(near(pts[0], AcGePoint3d(9.4, 9.6, 0)));
  EXPECT_TRUE(near(pts[2], AcGePoint3d(10.6, 10.4, 0)));
  // The two values given here are half sizes: corner 1 lies 1.0 * 2 to the right of the insertion
  // point and 0.5 * 2 below it, at (12, 9).
  field.setSizeMBMPOS(1.0, 0.5);
  field.getCornerPts(pts, 1, nullptr, 0);
  EXPECT_TRUE(near(pts[1], AcGePoint3d(12, 9, 0)));

  // Side views: one edge.
  field.setMeshView(VLT_CNBEnums::kSideView);
  // The rectangle collapses to a line, so the corners coincide in pairs: 0 with 3 at the insertion
  // point, and 1 with 2 at the far end of the width. With the length shown, corner 3 moves away by
  // 5 along y instead.
  field.setSideView(VLT_CNBEnums::kShowWidth);
  field.getCornerPts(pts, 0, nullptr, 0);
  EXPECT_TRUE(near(pts[0], AcGePoint3d(10, 10, 0)) && near(pts[3], AcGePoint3d(10, 10, 0)));
  EXPECT_TRUE(near(pts[1], AcGePoint3d(13, 10, 0)) && near(pts[2], AcGePoint3d(13, 10, 0)));
  field.setSideView(VLT_CNBEnums::kShowLength);
  field.getCornerPts(pts, 0, nullptr, 0);
  EXPECT_TRUE(near(pts[3], AcGePoint3d(10, 15, 0)));

  // Single bars: nothing written.
  field.setMeshView(VLT_CNBEnums::kSingleBars);
  // The vector is filled with a point that no calculation here would yield, so a single written
  // corner would show.
  std::vector<AcGePoint3d> kept(4, AcGePoint3d(-1, -1, -1));
  field.getCornerPts(kept, 1, nullptr, 0);
  for (const AcGePoint3d& k : kept) EXPECT_TRUE(near(k, AcGePoint3d(-1, -1, -1)));
}

// An arrow is stored relative to its field: the length without the correction and the angle
// without the field's own turn. The target lies 4 above the insertion point, so the length is 4 /
// 2 = 2 and the angle is 90 - 30 = 60 degrees. The end point is found by undoing both steps, which
// has to lead back to the target.
TEST_F(FieldQueries, ArrowsOfTheMeshPositionSymbolGoBothWays) {
  VLT_CAcMeshField field;
  field.setMeshView(VLT_CNBEnums::kMPOS);
  field.setPtInsert(AcGePoint3d(5, 5, 0));
  field.setAngle(kPi / 6);
  field.setNmCorrect(2.0);
  const AcGePoint3d target(5, 9, 0);
  const VLT_CMPOSArrow arrow = field.getMPOSArrow(target);
  EXPECT_NEAR(arrow.m_Length, 2.0, 1e-12);
  EXPECT_NEAR(arrow.m_Angle, kPi / 2 - kPi / 6, 1e-12);
  field.getArrows4MPOSNc().push_back(arrow);
  EXPECT_TRUE(near(field.getMPOSEndPoint(0), target));
  // Earlier assertions are dropped first, so the count of 1 below belongs to the bad index alone.
  // The call still returns a usable point, the field's insertion point.
  asserts.clear();
  EXPECT_TRUE(near(field.getMPOSEndPoint(3), AcGePoint3d(5, 5, 0))) << "an arrow that is not there";
  EXPECT_EQ(asserts.count(), 1u);
}

// The field remembers which memory it used last and takes the other one next. A new field starts
// at 1, so the first call reads memory 0 and the second reads memory 1. A passed distance of
// -FLT_MAX asks for a value.
TEST_F(FieldQueries, DistanceLabelsAlternateBetweenTheTwoMemories) {
  VLT_CAcMeshField field;
  std::vector<AcGePoint3d> points;
  // This has to be a reference, because the values written through it must reach the field's own
  // memories.
  VLT_CMeshFieldData& memory = field.getMeshFieldDataId();
  memory.m_DistLabelMem[0] = 1.5;
  memory.m_DistLabelMem[1] = 2.5;
  // The editor application is installed before the remembered values are read, so that its counter
  // can prove it was not asked. The setter is static, so the application serves every field until
  // it is replaced.
  VLT_CAcMeshField::setProtExt(&app);
  double first = -FLT_MAX;
  double second = -FLT_MAX;
  EXPECT_EQ(field.getDistLabel(points, first, nullptr), 1);
  EXPECT_EQ(field.getDistLabel(points, second, nullptr), 1);
  EXPECT_EQ(first, 1.5);
  EXPECT_EQ(second, 2.5);
  EXPECT_EQ(app.distAsked, 0) << "remembered values need no editor";
  double given = 9.0;
  field.getDistLabel(points, given, nullptr);
  EXPECT_EQ(given, 9.0) << "a distance already set stays";

  // Memory 1 not set: the editor answers for it.
  memory.m_DistLabelMem[1] = -FLT_MAX;
  // Setting the last used memory to 0 makes the next call turn to memory 1, whatever the calls
  // before it left behind. The results 7 and 4.25 are the fixed answers of FieldApp, passed
  // through unchanged.
  field.setActualDistLabel(0);
  double asked = -FLT_MAX;
  EXPECT_EQ(field.getDistLabel(points, asked, nullptr), 7);
  EXPECT_EQ(asked, 4.25);
  EXPECT_EQ(app.distAsked, 1);
  // Without the editor the unset memory is handed out.
  VLT_CAcMeshField::setProtExt(nullptr);
  field.setActualDistLabel(0);
  double unset = -FLT_MAX;
  EXPECT_EQ(field.getDistLabel(points, unset, nullptr), 1);
  EXPECT_EQ(unset, -FLT_MAX);
}

// Without an argument, or with 0, the field returns the answer it has stored. With 1 it looks at
// the block that owns it and stores the result. A caller that needs the present state must pass 1.
TEST_F(FieldQueries, TheKindOfBlockIsRecomputedOnlyWhenAsked) {
  const AcDbObjectId block = addBlock(*db, L"DETAIL");
  const AcDbObjectId inBlock = vlt::kit::testing::addEntity(*db, new VLT_CAcMeshField(), block);
  const AcDbObjectId inModel = vlt::kit::testing::addEntity(*db, new VLT_CAcMeshField());
  {
    // The inner scopes close the field before the drawing is changed and the same object is opened
    // again.
    Opened<> field(inBlock, AcDb::kForRead);
    EXPECT_EQ(field->kindOfBlock(), VLT_CNBEnums::kNoBlock) << "not recomputed";
    EXPECT_EQ(field->kindOfBlock(1), VLT_CNBEnums::kStdBlock);
    EXPECT_EQ(field->kindOfBlock(0), VLT_CNBEnums::kStdBlock) << "the last answer";
    EXPECT_EQ(field->nrInBlcRefTbl(), 0u);
  }
  for (int i = 0; i < 2; ++i) {
    auto* reference = new AcDbBlockReference(AcGePoint3d(i, 0, 0), block);
    vlt::kit::testing::addEntity(*db, reference);
  }
  {
    Opened<> field(inBlock, AcDb::kForRead);
    EXPECT_EQ(field->nrInBlcRefTbl(), 2u) << "the block's direct references";
  }
  Opened<> field(inModel, AcDb::kForRead);
  EXPECT_EQ(field->kindOfBlock(1), VLT_CNBEnums::kNoBlock);
  EXPECT_EQ(field->nrInBlcRefTbl(), 0u);
  // This field was not added to a drawing, so it has no id to find an owner by, and both queries
  // must cope with that.
  VLT_CAcMeshField loose;
  EXPECT_EQ(loose.kindOfBlock(1), VLT_CNBEnums::kNoBlock) << "no id: the last answer";
  EXPECT_EQ(loose.nrInBlcRefTbl(), 0u);
}

TEST_F(FieldQueries, PlaneAndSidesOfAField) {
  VLT_CAcMeshField field;
  field.setPtInsert(AcGePoint3d(0, 0, 2));
  // The field's plane is z = 2 with the default normal. A distance of 0.001 still counts as on the
  // plane and 0.0012 does not, so the limit lies between them.
  EXPECT_TRUE(field.testPtOnPLane(AcGePoint3d(4, 4, 2.001)));
  EXPECT_FALSE(field.testPtOnPLane(AcGePoint3d(4, 4, 2.0012)));
  EXPECT_FALSE(field.bendedSideView());
  // The sign of the radius does not matter, only that its size exceeds GL_EPS: -0.5 bends the side
  // view and GL_EPS / 2 leaves it straight.
  field.setRadius(-0.5);
  EXPECT_TRUE(field.bendedSideView());
  field.setRadius(GL_EPS / 2);
  EXPECT_FALSE(field.bendedSideView());
  field.setDistBothSides(0.3);
  EXPECT_EQ(field.bothSides(), 0) << "only a side view";
  field.setMeshView(VLT_CNBEnums::kSideView);
  EXPECT_EQ(field.bothSides(), 1);
  std::vector<AcGePoint3d> pts{AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
  field.setNmCorrect(2.0);
  // The shift is 0.3 * 2 = 0.6. It goes towards negative y when the width is shown and towards
  // positive x when the length is shown. The points are changed in place, so the second call
  // starts from the first result and gives (1.6, -0.6).
  field.bothSidesPts(pts);
  EXPECT_TRUE(near(pts[0], AcGePoint3d(0, -0.6, 0))) << "the width edge moves across";
  field.setSideView(VLT_CNBEnums::kShowLength);
  field.bothSidesPts(pts);
  EXPECT_TRUE(near(pts[1], AcGePoint3d(1.6, -0.6, 0)));
}

// The count becomes the length of the frame's layings divided by the bar length. This needs the
// positions view, a stirrup, a frame around the field and a bar mark of usable length. While one
// of them is lacking, the stored number 3 is returned. The test adds them step by step.
TEST_F(FieldQueries, MeshPositionsOfAStirrupInADetailFrameNeedABarLength) {
  VLT_CAcMeshField field;
  field.setNrMPOS(3);
  EXPECT_EQ(field.getNrMPOS4CPRM(), 3.0) << "not the positions view of a stirrup";
  field.setMeshView(VLT_CNBEnums::kMPOS);
  field.setIsAStirrup(1);
  EXPECT_EQ(field.getNrMPOS4CPRM(), 3.0) << "no detail frame";

  // A frame around the field and the stirrup's bar mark under its label.
  VLT_CCPRMFrame frame;
  // The set of frames holds plain pointers, and this frame lives on the stack. It therefore has to
  // be taken out again at the end of the test, as does the bar mark from the position manager.
  VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get().insert(&frame);
  for (const AcGePoint2d corner : {AcGePoint2d(-1, -1), AcGePoint2d(1, -1), AcGePoint2d(1, 1), AcGePoint2d(-1, 1)})
    frame.addVertexAt(frame.numVerts(), corner);
  frame.setClosed(Adesk::kTrue);
  // The label is the link between the two: the field finds its extract in the position manager by
  // the label of its first sheet.
  field.rowNc(0)[0].setLabel(L"7");
  VLT_CBarMark mark;
  mark.setLabel(L"7");
  vlt_getPM().add(&mark);
  ASSERT_EQ(field.getExtract(), &mark);
  struct Case {
    double barLength;
    double count;
  };
  // The expected count uses the frame's own laying length, so it does not depend on how the frame
  // adds up its layings. Bar lengths of 0 and GL_EPS must not be divided by and give the stored 3.
  for (const Case c : {Case{2.0, frame.getLengthOfAllLayings() / 2.0}, Case{0.0, 3.0}, Case{GL_EPS, 3.0}}) {
    mark.setSMLength(c.barLength);
    EXPECT_EQ(field.getNrMPOS4CPRM(), c.count) << "bar length " << c.barLength;
  }
  vlt_getPM().remove(&mark);
  VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get().erase(&frame);
}

TEST_F(FieldQueries, TheStyleIsTheIdsAndTheCurrentOneWithTheEditor) {
  init_MeshStyle(db.get());
  const AcDbObjectId fieldId = vlt::kit::testing::addEntity(*db, new VLT_CAcMeshField());
  {
    // The order of the steps matters. With a null id and no editor there is no style. With the
    // editor the current style is found and its id kept. The id and the editor are then both
    // cleared, so that neither can answer for the wrong id set last.
    Opened<> field(fieldId);
    EXPECT_EQ(field->getMS(), nullptr) << "no id, no editor";
    VLT_CAcMeshField::setProtExt(&app);
    const VLT_CMeshStyle* style = field->getMS();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->getMSObjName(), CString(L"STANDARD"));
    EXPECT_EQ(field->getMeshStyleId(), style->objectId()) << "the current style is kept";
    field->setMeshStyle(AcDbObjectId::kNull);
    VLT_CAcMeshField::setProtExt(nullptr);
    field->setMeshStyle(fieldId);
    EXPECT_EQ(field->getMS(), nullptr) << "an id of another class";
  }
  // The style of another drawing's field is that drawing's.
  auto other = std::make_unique<AcDbDatabase>();
  // The other drawing needs its own styles before the lookup. The working drawing is still db, so
  // a lookup there would return a style whose database differs from the field's.
  init_MeshStyle(other.get());
  const AcDbObjectId foreign = vlt::kit::testing::addEntity(*other, new VLT_CAcMeshField());
  VLT_CAcMeshField::setProtExt(&app);
  // Declared after `other`, this is destroyed first and so closes the field before its database is
  // freed.
  Opened<> field(foreign);
  ASSERT_NE(field->getMS(), nullptr);
  EXPECT_EQ(field->getMS()->database(), other.get());
}

TEST_F(FieldQueries, TheCheckReportsEachBrokenInvariant) {
  // Assertions are counted by their text, so these strings must match the conditions in the
  // field's check character for character. Rewording a condition there means changing it here too.
  const char* const broken[] = {
      "m_nmCorrection > 0.0",
      "m_MFDT == 1 || m_MFDT == 2 || m_MFDT == -1",
      "!m_Arrows4MPOS.size() || m_MeshView == VLT_CNBEnums::kMPOS",
      "m_Layout[1] >= 0 && m_Layout[1] <= kLayoutNotDefined",
  };
  VLT_CAcMeshField field;
  asserts.clear();
  field.check();
  for (const char* expression : broken) EXPECT_EQ(asserts.count(expression), 0u) << expression;
  // Each of these four steps breaks one condition. The arrow does so because the field is not in
  // the positions view, and the layout value 14 lies beyond kLayoutNotDefined.
  field.setNmCorrect(0.0);
  field.setMFDT(3);
  field.getArrows4MPOSNc().push_back(VLT_CMPOSArrow());
  field.setLayout(1, 14);
  asserts.clear();
  field.check();
  for (const char* expression : broken) EXPECT_EQ(asserts.count(expression), 1u) << expression;
  // The switch is global, so it is turned on again below; otherwise checks in later tests would
  // stay silent.
  DebugCheckActive = 0;
  asserts.clear();
  field.check();
  EXPECT_TRUE(asserts.empty()) << "the switch is off";
  DebugCheckActive = 1;
}

TEST_F(FieldQueries, AFieldFreesOnlyTheExtractAdditionsItMade) {
  // These additions live on the stack and must outlive the field they are handed to. Deleting them
  // in the field's destructor would be an error, so setExtractAdds only borrows while
  // adoptExtractAdds takes ownership.
  VLT_CExtractAdds handed;
  {
    VLT_CAcMeshField field;
    field.setExtractAdds(&handed);
    EXPECT_EQ(field.isAStirrup(), 1);
  }
  EXPECT_EQ(handed.getIsLong(), 1) << "still there";
  VLT_CAcMeshField field;
  field.adoptExtractAdds(new VLT_CExtractAdds());
  // The second call replaces additions the field already owns. The expectation shows only that
  // some are held afterwards.
  field.adoptExtractAdds(new VLT_CExtractAdds());
  EXPECT_NE(field.getExtractAdds(), nullptr);
}

}  // namespace
}  // namespace vlt::rebar::testing::field_test
