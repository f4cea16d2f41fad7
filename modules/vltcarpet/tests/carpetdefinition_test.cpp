// The carpet definition: relative positions, parameters and edges, belt
// positions and belts, turning and mirroring, grips, drawing, audit and
// listing, and the name it forwards to.
#include "carpetparts.h"
#include "entitysettings.h"
#include "fixture.h"

#include "acad/commandline.h"
#include "db/dbaudit.h"
#include "db/dbextents.h"
#include "display/display.h"
#include "ge/matrix3d.h"
#include "gi/gitraits.h"
#include "vltcarpet/carpetdefinition.h"

#include <cmath>
#include <limits>

namespace vlt::carpet::test {
namespace {

using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;

// The size check is an ASSERT, so a mismatch leaves this helper before the loop can index past the
// shorter vector. It ends the helper only; the calling test runs on.
void expectPositions(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << i;
}

class Definition : public CarpetTest {
 protected:
  // A carpet over the rectangle (0, 0) to (10, 5): bars along x from the
  // base line y = 0, rolled out in y, edges 0 and 10.
  void layOut(double left = 0.0, double right = 10.0) {
    TestArea area;
    area.setOutline(rectangle(0, 0, 10, 5));
    t.setArea(area);
    definition().setRollDirection(AcGeVector2d(0, 1));
    // The direction (2, 0) is deliberately not of unit length: the definition hands it back as (1,
    // 0). The area has to be set first, because the arrow point is taken from its depth: 5 deep
    // gives y = 2.5.
    definition().setParameters(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(10, 0)), AcGePoint2d(0, 0),
                               AcGeVector2d(2, 0), left, right);
  }
  VLT_CROLMAT_CarpetDefinition& definition() { return t.carpet().getDefinition(); }
  TestCarpet t;
};

TEST_F(Definition, ADefaultDefinitionHasNoFrameBeltsOrName) {
  const VLT_CROLMAT_CarpetDefinition plain;
  EXPECT_EQ(plain.rollDirection(), AcGeVector2d(0, 0));
  EXPECT_EQ(plain.definitionDirection(), AcGeVector2d(0, 0));
  // The default base line has length 1 although both directions are zero, so code that measures
  // the line has no zero length to deal with.
  EXPECT_EQ(plain.baseLine().startPoint(), AcGePoint2d(0, 0));
  EXPECT_EQ(plain.baseLine().endPoint(), AcGePoint2d(1, 0));
  EXPECT_EQ(plain.numberOfInterconnects(), 0);
  EXPECT_EQ(plain.leftEdge(), 0.0);
  EXPECT_EQ(plain.rightEdge(), 0.0);
  EXPECT_EQ(plain.carpetLength(), 0.0);
  EXPECT_EQ(plain.startOfInterconnects(), 0.0);
  // Without a name the forwarding members answer nothing.
  VLT_CROLMAT_CarpetDefinition unnamed;
  EXPECT_EQ(unnamed.getCarpetName(), nullptr);
  EXPECT_EQ(unnamed.carpetNumber(), 0u);
  EXPECT_TRUE(unnamed.elementName().IsEmpty());
  // The number lives in the name, so without a name the setter drops the 4 and the getter goes on
  // answering 0.
  unnamed.setCarpetNumber(4);
  EXPECT_EQ(unnamed.carpetNumber(), 0u);
  host::CommandLineCapture printed;
  unnamed.list(AcGeMatrix3d());
  EXPECT_NE(printed.text().find(L"Name of carpet: \n"), std::wstring::npos);
  EXPECT_EQ(VLT_CROLMAT_CarpetDefinition::nonPlottableLayer(), CString(L"VLT_ROLMAT_NP"));
}

TEST_F(Definition, RelativePositionsAndTheCarpetRectangle) {
  VLT_CROLMAT_CarpetDefinition& d = definition();
  // With the line starting at (1, 1) along x, a relative position is x - 1 and y plays no part:
  // (-1, 3) gives -2 and (3.5, -7) gives 2.5. The way back lands on the line itself, hence y = 1
  // for 2.5.
  d.setDefinitionLine(AcGePoint2d(1, 1), AcGeVector2d(1, 0));
  EXPECT_EQ(d.pointToRelPos(AcGePoint2d(1, 4)), 0.0);
  // EXPECT_EQ takes -0.0 for equal to 0.0, so the sign bit needs a check of its own.
  EXPECT_FALSE(std::signbit(d.pointToRelPos(AcGePoint2d(1, 4))));
  EXPECT_DOUBLE_EQ(d.pointToRelPos(AcGePoint2d(-1, 3)), -2.0);
  EXPECT_DOUBLE_EQ(d.pointToRelPos(AcGePoint2d(3.5, -7)), 2.5);
  EXPECT_EQ(d.relPosToPoint(2.5), AcGePoint2d(3.5, 1));
  // Edges in either order, within the tolerance.
  layOut(4.0, 1.0);
  // The edges are passed as 4 and 1, so the test has to sort them itself. A position 1e-10 outside
  // still counts as in the carpet, one 1e-9 outside does not.
  EXPECT_TRUE(d.relPosInCarpet(1.0 - 1e-10));
  EXPECT_FALSE(d.relPosInCarpet(1.0 - 1e-9));
  EXPECT_TRUE(d.relPosInCarpet(4.0 + 1e-10));
  EXPECT_FALSE(d.relPosInCarpet(4.0 + 1e-9));
  // The width is the distance of the edges whatever their order, |1 - 4| = 3. The length comes
  // from the area, 5 along the roll direction.
  EXPECT_DOUBLE_EQ(d.carpetWidth(), 3.0);
  EXPECT_DOUBLE_EQ(d.carpetLength(), 5.0);
  // The far side at y = 5 still belongs to the rectangle. The point (5, 2) lies within the area
  // but beyond the edge at 4, so the edges limit the rectangle as well as the area does.
  EXPECT_TRUE(d.isInsideCarpetRect(AcGePoint2d(2, 5)));
  EXPECT_FALSE(d.isInsideCarpetRect(AcGePoint2d(2, 5.001)));
  EXPECT_FALSE(d.isInsideCarpetRect(AcGePoint2d(2, -0.001)));
  EXPECT_FALSE(d.isInsideCarpetRect(AcGePoint2d(5, 2)));
  layOut(0.0, 10.0);
  // The flag true gives the axis in roll direction through the middle between the edges, false the
  // one along the bars at half the carpet's length.
  const AcGeLineSeg2d across = d.getCentralAxis(true);
  EXPECT_EQ(across.startPoint(), AcGePoint2d(5, 0));
  EXPECT_EQ(across.endPoint(), AcGePoint2d(5, 5));
  const AcGeLineSeg2d along = d.getCentralAxis(false);
  EXPECT_EQ(along.startPoint(), AcGePoint2d(0, 2.5));
  EXPECT_EQ(along.endPoint(), AcGePoint2d(10, 2.5));
}

TEST_F(Definition, SettingTheParametersCentresTheArrowAndStartsTheBeltsAtTheStandardPosition) {
  // The answers are the belt distance, the standard start of the belts and the nearness limit, in
  // that order. They must be in force before layOut, since setParameters takes the start from
  // them.
  SettingsDrawing settings(beltAnswers(2.0, 1.0, 0.05));
  layOut();
  VLT_CROLMAT_CarpetDefinition& d = definition();
  EXPECT_EQ(d.definitionDirection(), AcGeVector2d(1, 0));
  EXPECT_EQ(d.arrowPoint(), AcGePoint2d(5, 2.5));
  EXPECT_DOUBLE_EQ(d.relPosOfArrow(), 5.0);
  EXPECT_EQ(d.rollSymbolPosition(), 1.0);
  EXPECT_EQ(d.startOfInterconnects(), 1.0);
  EXPECT_EQ(d.numberOfInterconnects(), 0) << "the belts wait for calculateInterconnects";
  // A moved start drops the slots it passed.
  t.realisation().setGrid(0.1);
  // Ten slots of 0.1 start at y = 0. The new start at 0.26 lies 2.6 grid steps further on, which
  // costs three slots and leaves seven.
  t.realisation().setRawLayout(std::vector<std::vector<std::uint32_t>>(10));
  d.setParameters(d.baseLine(), AcGePoint2d(0, 0.26), AcGeVector2d(1, 0), 0, 10);
  EXPECT_EQ(t.realisation().getRawLayout().size(), 7u);
}

TEST_F(Definition, BeltPositionsRunFromTheStartBelowTheRightEdge) {
  struct Case {
    double d, left, start, right;
    std::vector<double> positions;
  };
  // Positions are left + start + k * distance as long as they stay below the right edge: 0.25 and
  // 1.25 are in, 2.25 on the edge is out. With left = -1 the start 0.3 gives -0.7, 0.3 and 1.3. A
  // distance of zero or less gives no belts instead of a loop without end.
  for (const Case& c : {Case{1, 0, 0.25, 2.25, {0.25, 1.25}}, Case{1, 0, 2.25, 2.25, {}}, Case{1, 0, 3, 2, {}},
                        Case{1, -1, 0.3, 1.4, {-0.7, 0.3, 1.3}}, Case{0, 0, 0.25, 2.25, {}},
                        Case{-1, 0, 0.25, 2.25, {}}}) {
    // A start of 2.25 from the settings is used unreduced. Brought below the distance of 1 it
    // would be 0.25 and give two belts, where this table expects none.
    SettingsDrawing settings(beltAnswers(c.d, c.start, 0.05));
    layOut(c.left, c.right);
    expectPositions(definition().positionOfInterconnects(), c.positions);
  }
}

TEST_F(Definition, TheBeltStartIsReducedByTheBeltDistance) {
  struct Case {
    double d, given, stored;
  };
  // The setter brings the start into the range from 0 to below the distance: -0.3 + 1 = 0.7, and
  // 2.6 - 2 = 0.6. A distance of 0 or -1 cannot serve as a divisor, so the given value is stored
  // as it is.
  for (const Case& c : {Case{1, -0.3, 0.7}, Case{1, 2.6, 0.6}, Case{1, 0.4, 0.4}, Case{0, 2.6, 2.6},
                        Case{-1, -0.3, -0.3}}) {
    SettingsDrawing settings(beltAnswers(c.d, 0, 0.05));
    definition().setStartOfInterconnects(c.given);
    EXPECT_NEAR(definition().startOfInterconnects(), c.stored, 1e-12) << c.d << " " << c.given;
  }
}

TEST_F(Definition, NewEdgesKeepTheBeltsWhereTheyLie) {
  SettingsDrawing settings(beltAnswers(1.0, 0.3, 0.05));
  layOut(0.0, 2.0);
  // The start is measured from the left edge, so moving that edge must change it the other way.
  // From 0 to -1 it becomes 0.3 + 1 = 1.3, reduced by the distance to 0.3. The old belts stay and
  // -0.7 joins them.
  definition().setEdges(-1.0, 2.0);
  EXPECT_NEAR(definition().startOfInterconnects(), 0.3, 1e-12);
  expectPositions(definition().positionOfInterconnects(), {-0.7, 0.3, 1.3});
  layOut(0.0, 2.0);
  // Here the start becomes 0.3 - 0.5 = -0.2. Kept negative, it still puts the first position at
  // 0.5 - 0.2 = 0.3, left of the new edge. The layOut before it is needed to bring back the
  // standard start of 0.3.
  definition().setEdges(0.5, 2.0);
  EXPECT_NEAR(definition().startOfInterconnects(), -0.2, 1e-12) << "the remainder keeps its sign";
  expectPositions(definition().positionOfInterconnects(), {0.3, 1.3});
}

TEST_F(Definition, UpdatingTheParametersMovesAStandardStartOffTheBars) {
  SettingsDrawing settings(beltAnswers(10.0, 1.0, 0.05));
  TestArea area;
  area.setOutline(rectangle(0, 0, 1, 5));
  t.setArea(area);
  VLT_CROLMAT_CarpetDefinition& d = definition();
  d.setRollDirection(AcGeVector2d(0, 1));
  const AcGeLineSeg2d base(AcGePoint2d(0, 0), AcGePoint2d(1, 0));
  // |(0 + 1 - 1) / 10| = 0 lies below 0.05.
  d.updateParameters(base, AcGePoint2d(0, 0), AcGeVector2d(1, 0), 0, 1, false);
  // The standard start of 1.0 would put the belt on the right edge at 1, where the bars end, so it
  // is moved on to 1.1.
  EXPECT_NEAR(d.startOfInterconnects(), 1.1, 1e-12);
  EXPECT_EQ(d.rollSymbolPosition(), 0.0) << "not touched";
  d.setStartOfInterconnects(0.4);
  // The last argument true keeps the start that was set, here 0.4, where false goes back to the
  // standard start of the settings.
  d.updateParameters(base, AcGePoint2d(0, 0), AcGeVector2d(1, 0), 0, 1, true);
  EXPECT_NEAR(d.startOfInterconnects(), 0.4, 1e-12);
  // Kept as it stands: the test compares with the quotient, not its place.
  SettingsDrawing far(beltAnswers(10.0, 1.0, 0.0));
  // The new settings take over from the first ones while they live. Their limit is 0 and the
  // comparison is strict, so a quotient of 0 is not below it and the start stays at 1.0.
  d.updateParameters(base, AcGePoint2d(0, 0), AcGeVector2d(1, 0), 0, 1, false);
  EXPECT_NEAR(d.startOfInterconnects(), 1.0, 1e-12);
}

TEST_F(Definition, BeltsSpanTheCarpetAtTheirPositionsAndHoldTheBars) {
  SettingsDrawing settings(beltAnswers(2.0, 1.0, 0.1));
  layOut();
  VLT_CROLMAT_CarpetDefinition& d = definition();
  // With distance 2 and start 1 the belts lie at 1, 3, 5, 7 and 9; the next at 11 is past the
  // right edge. Each one runs from the base line at y = 0 to the far side of the area at y = 5.
  d.calculateInterconnects(AcGeMatrix3d());
  ASSERT_EQ(d.numberOfInterconnects(), 5);
  for (std::size_t i = 0; i < 5; ++i) {
    AcGePoint2d a;
    AcGePoint2d b;
    d.interconnects()[i].getPoints(a, b);
    EXPECT_NEAR(a.distanceTo(AcGePoint2d(1.0 + 2.0 * i, 0)), 0.0, 1e-9) << i;
    EXPECT_NEAR(b.distanceTo(AcGePoint2d(1.0 + 2.0 * i, 5)), 0.0, 1e-9) << i;
    EXPECT_EQ(d.interconnects()[i].getCarpet(), &t.carpet());
  }
  for (double length : d.interconnectsLengths()) EXPECT_NEAR(length, 5.0, 1e-9);

  struct Bar {
    double from, to;
    bool connected, tooNear;
  };
  // A bar is connected once it meets two belts: 0.5 to 3.5 crosses those at 1 and 3, while 0.5 to
  // 2.0 meets only the one at 1. Belts exactly at the ends count, in either direction and with
  // 1e-11 of slack. It is too near when an end lies less than 0.1 from a belt: 1.09 is, 1.1 is
  // not.
  for (const Bar& b : {Bar{0.5, 3.5, true, false}, Bar{0.5, 2.0, false, false}, Bar{3.0, 1.0, true, true},
                       Bar{1.1, 2.5, false, false}, Bar{1.09, 2.5, false, true}, Bar{3.0 + 1e-11, 5.0, true, true}}) {
    const AcGePoint2d a(b.from, 1);
    const AcGePoint2d e(b.to, 1);
    EXPECT_EQ(d.barConnected(a, e), b.connected) << b.from << "-" << b.to;
    EXPECT_EQ(d.barToNearToBelt(a, e), b.tooNear) << b.from << "-" << b.to;
  }
  // A position whose line misses the area gets no belt.
  d.setEdges(-12.0, 10.0);
  // The start becomes 1 + 12 = 13, reduced by 2 to 1, so the positions now run from -11 to 9. The
  // six below 0 miss the area, which begins at x = 0, and the five old ones remain.
  EXPECT_EQ(d.numberOfInterconnects(), 5);
}

TEST_F(Definition, TurningTwiceGivesTheFrameBack) {
  SettingsDrawing settings(beltAnswers(2.0, 1.0, 0.1));
  layOut(1.0, 9.0);
  VLT_CROLMAT_CarpetDefinition& d = definition();
  d.leftOverlapLength(0.3);
  d.rightOverlapLength(0.7);
  t.realisation().setGrid(0.5);
  // Eleven slots enclose ten steps of 0.5, so the real length is one step less than the slot count
  // suggests.
  t.realisation().setRawLayout(std::vector<std::vector<std::uint32_t>>(11));  // real length 5
  // Turning moves the start point by the real length along the roll direction, from (0, 0) to (0,
  // 5), and reverses both directions. As positions now count the other way, the edges 1 and 9
  // become -9 and -1, and the overlaps change sides. The base line again begins at the left edge:
  // (0, 5) - 9 * (-1, 0) = (9, 5).
  d.swapRollDirection();
  EXPECT_EQ(d.startPoint(), AcGePoint2d(0, 5));
  EXPECT_EQ(d.rollDirection(), AcGeVector2d(0, -1));
  EXPECT_EQ(d.definitionDirection(), AcGeVector2d(-1, 0));
  EXPECT_EQ(d.leftEdge(), -9.0);
  EXPECT_EQ(d.rightEdge(), -1.0);
  EXPECT_EQ(d.leftOverlapLength(), 0.7);
  EXPECT_EQ(d.baseLine().startPoint(), AcGePoint2d(9, 5));
  EXPECT_EQ(d.baseLine().endPoint(), AcGePoint2d(1, 5));
  d.swapRollDirection();
  // The comparisons are exact on purpose, so a second turn may leave no rounding behind.
  EXPECT_EQ(d.startPoint(), AcGePoint2d(0, 0));
  EXPECT_EQ(d.rollDirection(), AcGeVector2d(0, 1));
  EXPECT_EQ(d.definitionDirection(), AcGeVector2d(1, 0));
  EXPECT_EQ(d.leftEdge(), 1.0);
  EXPECT_EQ(d.rightEdge(), 9.0);
  EXPECT_EQ(d.leftOverlapLength(), 0.3);
  EXPECT_EQ(d.rightOverlapLength(), 0.7);
}

TEST_F(Definition, MirroringCoversTheMirrorImage) {
  SettingsDrawing settings(beltAnswers(1.0, 0.25, 0.1));
  VLT_CROLMAT_CarpetDefinition& d = definition();
  d.setRollDirection(AcGeVector2d(0, 1));
  d.setDefinitionLine(AcGePoint2d(2, 0), AcGeVector2d(1, 0));
  d.setEdges(0.0, 3.0);
  d.leftOverlapLength(0.2);
  d.rightOverlapLength(0.5);
  // The start is set after the edges, because setEdges shifts it along with the left edge.
  d.setStartOfInterconnects(0.25);
  d.setInterconnects({VLT_CROLMAT_Interconnect(AcGePoint2d(2.25, 0), AcGePoint2d(2.25, 4))});
  // Mirroring negates x but keeps both directions, so the edges 0 and 3 become -3 and 0 from the
  // start point (-2, 0). The belt start is then measured from the other side: 3 - 0.25 = 2.75,
  // reduced by 1 to 0.75. Belts already present are mirrored as well, which takes x = 2.25 to
  // -2.25.
  d.mirrorXDirections();
  EXPECT_EQ(d.rollDirection(), AcGeVector2d(0, 1));
  EXPECT_EQ(d.definitionDirection(), AcGeVector2d(1, 0));
  EXPECT_EQ(d.startPoint(), AcGePoint2d(-2, 0));
  EXPECT_EQ(d.leftEdge(), -3.0);
  EXPECT_EQ(d.rightEdge(), 0.0);
  EXPECT_EQ(d.leftOverlapLength(), -0.5);
  EXPECT_EQ(d.rightOverlapLength(), -0.2);
  EXPECT_NEAR(d.startOfInterconnects(), 0.75, 1e-12);
  EXPECT_EQ(d.baseLine().startPoint(), AcGePoint2d(-5, 0));
  EXPECT_EQ(d.baseLine().endPoint(), AcGePoint2d(-2, 0));
  AcGePoint2d a;
  AcGePoint2d b;
  d.interconnects()[0].getPoints(a, b);
  EXPECT_EQ(a, AcGePoint2d(-2.25, 0));
}

TEST_F(Definition, GripsMoveArrowSymbolAndTextWithARunningCount) {
  SettingsDrawing settings(beltAnswers(2.0, 1.0, 0.1));
  layOut();
  VLT_CROLMAT_CarpetDefinition& d = definition();
  // The shift lifts the grips to z = 2, which shows that the matrix is applied to points the
  // definition keeps in the plane.
  const AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(0, 0, 2));
  AcGePoint3dArray points;
  AcDbIntArray modes;
  AcDbIntArray ids;
  int counter = 4;
  int areaGrips = 0;
  d.getGripPoints(points, modes, ids, shift, 0.02, counter);
  EXPECT_EQ(points.length(), 0) << "no grips without the application";
  {
    FakeApplication app;
    app.gripAnswer = 1;
    d.getGripPoints(points, modes, ids, shift, 0.02, counter);
    ASSERT_GE(points.length(), 3);
    // Arrow, roll symbol and text come first and in this order; the area's grips follow. The
    // symbol shares the arrow's x and sits at its own distance of 1 from the base line.
    EXPECT_EQ(points[0], AcGePoint3d(5, 2.5, 2));
    EXPECT_EQ(points[1], AcGePoint3d(5, 1, 2));
    // The text beside the arrow point until it is placed: 2 h along the bars.
    EXPECT_TRUE(points[2].isEqualTo(AcGePoint3d(4.6, 2.5, 2)));
    EXPECT_GE(counter, 7);
    t.carpet().setAutomaticLaying(true);
    AcGePoint3dArray automatic;
    int none = 0;
    d.getGripPoints(automatic, modes, ids, shift, 0.02, none);
    EXPECT_EQ(automatic.length(), points.length() - 3) << "the area's grips only";
    areaGrips = automatic.length();
    t.carpet().setAutomaticLaying(false);
  }
  // Counting from 10, the arrow has id 10, the symbol 11 and the text 12. Moving must advance the
  // counter just as listing does, by three and the area's grips, or an id would address a
  // different grip in each of the two calls.
  int running = 10;
  d.moveGripPointsAt(AcDbIntArray{10}, AcGeVector3d(1, 1, 0), AcGeMatrix3d(), 0.02, false, running);
  EXPECT_EQ(d.arrowPoint(), AcGePoint2d(6, 3.5));
  EXPECT_EQ(running, 13 + areaGrips);
  // From the symbol where it stands: clamped to the far side and the base line.
  for (const auto& [offset, expected] : {std::pair{10.0, 5.0}, std::pair{-10.0, 0.0}, std::pair{1.5, 1.5}}) {
    // The counter restarts at 0 in each pass, so id 1 is the symbol. The passes build on one
    // another: 1 + 10 is clamped to 5, 5 - 10 to 0, and 0 + 1.5 stays 1.5.
    int at = 0;
    d.moveGripPointsAt(AcDbIntArray{1}, AcGeVector3d(0, offset, 0), AcGeMatrix3d(), 0.02, false, at);
    EXPECT_DOUBLE_EQ(d.rollSymbolPosition(), expected) << offset;
  }
  int at = 0;
  EXPECT_FALSE(d.textPositionSet());
  const AcGePoint2d shown = d.shownTextPosition(0.02);
  EXPECT_TRUE(shown.isEqualTo(AcGePoint2d(5.6, 3.5))) << "following the moved arrow";
  // Dragging the text starts from where it is shown, not from a stored point, as none is set yet.
  // From then on the position is fixed and no longer derived from the arrow.
  d.moveGripPointsAt(AcDbIntArray{2}, AcGeVector3d(0.5, 0, 0), AcGeMatrix3d(), 0.02, false, at);
  EXPECT_TRUE(d.textPosition().isEqualTo(shown + AcGeVector2d(0.5, 0)));
  EXPECT_TRUE(d.textPositionSet());
}

TEST_F(Definition, DrawsBaseLineArrowAndBelts) {
  SettingsDrawing settings(beltAnswers(4.0, 1.0, 0.1));
  layOut();
  VLT_CROLMAT_CarpetDefinition& d = definition();
  d.visualBarOffset(0.05);
  d.calculateInterconnects(AcGeMatrix3d());
  vlt::display::Display display;
  display.setResolveTraits(false);
  AcGiViewportDraw& draw = display.viewportDraw();
  // The base line is drawn with a linetype of its own, so the earlier one has to be put back or
  // whatever is drawn next would inherit it.
  const AcDbObjectId before = draw.subEntityTraits().lineTypeId();
  EXPECT_FALSE(d.drawBaseLine(&draw));
  EXPECT_EQ(draw.subEntityTraits().lineTypeId(), before);
  EXPECT_FALSE(d.drawArrow(&draw, AcGePoint2d(5, 0), AcGePoint2d(5, 2)));
  EXPECT_FALSE(d.drawInterconnects(&draw, 0.02, Def(), 0.02));
  const auto drawn = display.scene().primitives();
  // Distance 4 and start 1 give belts at 1, 5 and 9, hence three of the seven primitives.
  ASSERT_EQ(drawn.size(), 7u);  // base line, shaft, head, cross bar, three belts
  EXPECT_EQ(drawn[0].points[1], AcGePoint3d(10, 0, 0));
  EXPECT_EQ(drawn[0].traits.linetypeId, d.definitionLinetypeId());
  ASSERT_EQ(drawn[2].points.size(), 3u);
  // For an arrow pointing to (5, 2) the head reaches back 0.4 from the tip and 0.3 to either side,
  // and the cross bar begins 0.45 beside the tip.
  EXPECT_NEAR(drawn[2].points[1].distanceTo(AcGePoint3d(4.7, 1.6, 0)), 0.0, 1e-12);
  EXPECT_NEAR(drawn[2].points[2].distanceTo(AcGePoint3d(5.3, 1.6, 0)), 0.0, 1e-12);
  EXPECT_NEAR(drawn[3].points[0].distanceTo(AcGePoint3d(5.45, 2, 0)), 0.0, 1e-12);
  // The bar offset of 0.05 shifts the drawn belt only along the roll direction: it starts at (1,
  // 0.05) instead of (1, 0).
  EXPECT_NEAR(drawn[4].points[0].distanceTo(AcGePoint3d(1, 0.05, 0)), 0.0, 1e-9);
  EXPECT_EQ(draw.subEntityTraits().fillType(), display.viewportDraw().subEntityTraits().fillType());

  AcDbExtents extents;
  // Both calls extend the same box. The base line spans x from 0 to 10 at y = 0, and the arrow
  // stretches it to y = 5.
  d.baseLineGeomExt(extents, AcGeMatrix3d());
  d.arrowGeomExt(extents, AcGeMatrix3d());
  EXPECT_EQ(extents.minPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(10, 5, 0));
}

TEST_F(Definition, TheAuditMendsSymbolAndBaseLineAndReportsALineMissingTheArea) {
  SettingsDrawing settings(beltAnswers(2.0, 1.0, 0.1));
  TestArea area;
  // The area is only 0.5 deep, while setParameters puts the roll symbol at 1.0, so the audit finds
  // it outside the carpet.
  area.setOutline(rectangle(0, 0, 10, 0.5));
  t.setArea(area);
  VLT_CROLMAT_CarpetDefinition& d = definition();
  d.setRollDirection(AcGeVector2d(0, 1));
  d.setParameters(AcGeLineSeg2d(AcGePoint2d(0, 0.2), AcGePoint2d(10, 0.2)), AcGePoint2d(0, 0.2), AcGeVector2d(1, 0),
                  0, 10);
  {
    // Audit info made without an argument counts errors but allows no repair, so the symbol has to
    // be at 1.0 still. Only the second run may set it to 0 and ask for a regeneration.
    AcDbAuditInfo reportOnly;
    EXPECT_EQ(d.audit(&reportOnly), Acad::eOk);
    EXPECT_EQ(reportOnly.numErrors(), 1) << "the roll symbol lies beyond a carpet shorter than 1";
    EXPECT_EQ(d.rollSymbolPosition(), 1.0);
    AcDbAuditInfo fixing(true);
    d.audit(&fixing);
    EXPECT_EQ(fixing.numFixes(), 1);
    EXPECT_TRUE(fixing.regenRequested());
    EXPECT_EQ(d.rollSymbolPosition(), 0.0);
  }
  // A base line of no length becomes the line between the edges.
  d.setParameters(AcGeLineSeg2d(AcGePoint2d(3, 0.2), AcGePoint2d(3, 0.2)), AcGePoint2d(0, 0.2), AcGeVector2d(1, 0),
                  0, 10);
  {
    // The count is a lower bound because setParameters has also put the symbol back to 1.0, beyond
    // the carpet. The new line comes from the start point (0, 0.2) and the edges 0 and 10.
    AcDbAuditInfo fixing(true);
    d.audit(&fixing);
    EXPECT_GE(fixing.numFixes(), 1);
    EXPECT_EQ(d.baseLine().startPoint(), AcGePoint2d(0, 0.2));
    EXPECT_EQ(d.baseLine().endPoint(), AcGePoint2d(10, 0.2));
  }
  // A base line beside the area is reported, not mended.
  d.setParameters(AcGeLineSeg2d(AcGePoint2d(0, 7), AcGePoint2d(10, 7)), AcGePoint2d(0, 7), AcGeVector2d(1, 0), 0,
                  10);
  d.setStartOfInterconnects(0);
  // The %s in the element name must appear unchanged in the printed message, so the name may be
  // passed as an argument but never become part of a format string.
  VLT_CROLMAT_CarpetNameRolmat* name = new VLT_CROLMAT_CarpetNameRolmat(L"D%s");
  VLT_CROLMAT_CarpetDefinition named(area, name, AcGeVector2d(0, 2));
  named.setCarpet(&t.carpet());
  named.setParameters(AcGeLineSeg2d(AcGePoint2d(0, 7), AcGePoint2d(10, 7)), AcGePoint2d(0, 7), AcGeVector2d(1, 0), 0,
                      10);
  t.carpet().setInXsiDirection(false);
  host::CommandLineCapture printed;
  AcDbAuditInfo info;
  named.audit(&info);
  EXPECT_EQ(info.numErrors(), 2);  // the symbol and the line
  const std::wstring text = printed.text();
  EXPECT_NE(text.find(L"Carpet 'O D%s.0 ETA' is damaged and can only be recovered by 'Recreate'."),
            std::wstring::npos)
      << std::string(text.begin(), text.end());
}

TEST_F(Definition, CopiesCloneTheNameAndWaitForTheirCarpet) {
  TestArea area;
  area.setOutline(rectangle(0, 0, 2, 2));
  auto* name = new VLT_CROLMAT_CarpetNameNumbered(L"D1", L"01", true);
  VLT_CROLMAT_CarpetDefinition source(area, name, AcGeVector2d(0, 3));
  source.setCarpet(&t.carpet());
  source.setCarpetNumber(5);
  // The roll direction given as (0, 3) is stored with unit length.
  EXPECT_EQ(source.rollDirection(), AcGeVector2d(0, 1));
  EXPECT_EQ(source.carpetNumber(), 5u);
  EXPECT_EQ(source.elementName(), CString(L"D1"));
  const VLT_CROLMAT_CarpetDefinition copy(source);
  EXPECT_EQ(copy.getCarpet(), nullptr);
  EXPECT_EQ(copy.getArea().getCarpet(), nullptr);
  ASSERT_NE(copy.getCarpetName(), nullptr);
  // Copies must not share the name object, as renaming or deleting one would then reach the other.
  // The clone still carries its number: start 1 and carpet 5 give 1 + 5 - 1 = 5, padded to two
  // digits after D1.
  EXPECT_NE(copy.getCarpetName(), source.getCarpetName());
  EXPECT_EQ(copy.getCarpetName()->name(), CString(L"D105"));
  EXPECT_EQ(copy.rollDirection(), source.rollDirection());
}

}  // namespace
}  // namespace vlt::carpet::test
