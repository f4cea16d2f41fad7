// The drawing of a drawing mesh: its bars with their markers and double
// bars, the collected bars, the diameter and distance dimensions with their
// texts and edge distances, and the position records kept in the owner.
#include "meshfixture.h"

#include "display/display.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/meshstyle.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

namespace vlt::rebar::testing::drawingmesh_display_test {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

// A list-mesh field 0.45 wide and 5 long with one sheet that draws its
// bars and a style whose dimension texts are 0.1 high.
struct ShownField {
  // The field is given the address of the style beside it, and later changes to that style show in
  // the drawing. A copied ShownField would still point at the style of the original, so the tests
  // use each one in place.
  VLT_CAcMeshField field;
  VLT_CMeshStyle style;
  explicit ShownField(double width = 0.45, VLT_MeshInfo::KindOfMesh kind = VLT_MeshInfo::kListMesh) {
    VLT_CMesh type;
    type.setType(L"LM1");
    type.setKindOfMesh(kind);
    // The length comes first here and the width second, the reverse of the order in which they are
    // set on the field below.
    type.setMaxSize(5.0, width);
    field.initMesh(type);
    field.setWidth(width);
    field.setLength(5.0);
    // Drawing the bars is a switch of the sheet, and this sets it on the first sheet of row 0.
    // Without it an unforced commonDraw shows no bars.
    field.rowNc(0)[0].setDrawBars(1);
    VLT_CStyleText text;
    text.m_Height = 0.1;
    style.setMSText(7, text);
    field.setMS(&style);
    // Dimensions have a switch of their own on the field. Tests that count only bar lines turn it
    // off again.
    field.setDrawZMDim(1);
  }
};

// Y bars at x 0.05, 0.20 and 0.35 (the last a double bar), X bars at y
// 0.25 and 0.40.
VLT_CDrawingMesh threeByTwo(const VLT_CAcMeshField* owner) {
  // The first bar is vertical, so the Y bars form group 0 and the X bars group 1. In a field of
  // 0.45 by 5 the gaps are 0.05, 0.15, 0.15 and 0.10 across, and 0.25, 0.15 and 4.60 along, which
  // are the figures the dimension tests expect.
  VLT_CDrawingMesh mesh(owner);
  mesh.addBar(bar(0.05, 0, 0.05, 5));
  mesh.addBar(bar(0.20, 0, 0.20, 5));
  mesh.addBar(bar(0.35, 0, 0.35, 5, 0.008, 1));
  mesh.addBar(bar(0, 0.25, 0.45, 0.25));
  mesh.addBar(bar(0, 0.40, 0.45, 0.40));
  return mesh;
}

// The texts come in the order they were drawn, so tests that compare by index also check the
// drawing order.
std::vector<std::wstring> texts(const vlt::display::Scene& scene) {
  std::vector<std::wstring> out;
  for (const Primitive& p : scene.primitives())
    if (p.kind == Kind::kText) out.push_back(p.text());
  return out;
}

// The results point into the scene, so they hold only while the display lives and its scene is not
// drawn into again.
std::vector<const Primitive*> textsNamed(const vlt::display::Scene& scene, const std::wstring& text) {
  std::vector<const Primitive*> out;
  for (const Primitive& p : scene.primitives())
    if (p.kind == Kind::kText && p.text() == text) out.push_back(&p);
  return out;
}

using DrawingMeshDisplay = MeshTest;

// With a collect list commonDraw hands the bars back in drawing coordinates and leaves out the
// dimensions, whether or not there is something to draw on.
TEST_F(DrawingMeshDisplay, CollectedBarsComeInDrawingCoordinatesWithoutDimensions) {
  ShownField shown;
  shown.field.setNmCorrect(2.0);
  const VLT_CDrawingMesh mesh = threeByTwo(&shown.field);
  std::vector<VLT_CPtsDiam> bars;
  EXPECT_EQ(mesh.commonDraw(nullptr, &bars, nullptr, 1, nullptr), 1);
  ASSERT_EQ(bars.size(), 5u);
  // The correction of 2 takes the end (0.05, 5) of the first Y bar to (0.1, 10), and the start of
  // the first X bar from y 0.25 to 0.5. That X bar has index 3 because the three Y bars of group 0
  // come before it.
  EXPECT_TRUE(bars[0].m_Pts[1].isEqualTo(AcGePoint3d(0.1, 10, 0))) << "scaled by the correction";
  EXPECT_TRUE(bars[3].m_Pts[0].isEqualTo(AcGePoint3d(0, 0.5, 0))) << "group 0 first";
  EXPECT_EQ(bars[2].m_DoppelStab, 1);
  EXPECT_TRUE(shown.field.getVecPosZMDim().empty()) << "no dimension with a collect list";

  vlt::display::Display display(db.get());
  std::vector<VLT_CPtsDiam> drawn;
  mesh.commonDraw(&display.worldDraw(), &drawn, nullptr, 1, nullptr);
  EXPECT_EQ(drawn.size(), 5u);
  EXPECT_TRUE(texts(display.scene()).empty());
}

TEST_F(DrawingMeshDisplay, BarsCarryRunningMarkersAndADoubleBarItsCompanion) {
  ShownField shown;
  // Dimension lines are polylines too and would mix with the bars in the marker list, so they are
  // switched off.
  shown.field.setDrawZMDim(0);
  const VLT_CDrawingMesh mesh = threeByTwo(&shown.field);
  vlt::display::Display display(db.get());
  mesh.commonDraw(&display.worldDraw(), nullptr, nullptr, 0, nullptr);
  std::vector<Adesk::LongPtr> markers;
  for (const Primitive& p : display.scene().primitives())
    if (p.kind == Kind::kPolyline) markers.push_back(p.traits.marker);
  // Markers run on through both groups. The companion line shares marker 2 with its double bar, so
  // five bars give six lines and the numbering does not shift.
  EXPECT_EQ(markers, (std::vector<Adesk::LongPtr>{0, 1, 2, 2, 3, 4}));
  const auto companions = display.scene().withMarker(2);
  ASSERT_EQ(companions.size(), 2u);
  // The companion lies one diameter towards smaller x, at 0.342.
  EXPECT_NEAR(companions[1]->points[0].x, 0.35 - 0.008, 1e-12) << "beside the bar by its diameter";

  vlt::display::Display dragging(db.get());
  dragging.setDragging(true);
  mesh.commonDraw(&dragging.worldDraw(), nullptr, nullptr, 0, nullptr);
  EXPECT_TRUE(dragging.scene().primitives().empty()) << "no bars while dragging";

  shown.field.rowNc(0)[0].setDrawBars(0);
  vlt::display::Display hidden(db.get());
  mesh.commonDraw(&hidden.worldDraw(), nullptr, nullptr, 0, nullptr);
  EXPECT_TRUE(hidden.scene().primitives().empty()) << "a sheet that shows no bars";
  // The fourth argument of 1 overrides the sheet's switch. The display is used again, but its
  // scene was still empty, so the six lines are all from this call: five bars and the companion.
  mesh.commonDraw(&hidden.worldDraw(), nullptr, nullptr, 1, nullptr);
  EXPECT_EQ(hidden.scene().primitives().size(), 6u) << "forced";
}

TEST_F(DrawingMeshDisplay, DistanceAndDiameterTextsOfBothGroups) {
  ShownField shown;
  const VLT_CDrawingMesh mesh = threeByTwo(&shown.field);
  vlt::display::Display display(db.get());
  mesh.commonDraw(&display.worldDraw(), nullptr, nullptr, 0, nullptr);
  const std::vector<std::wstring> all = texts(display.scene());
  ASSERT_EQ(all.size(), 9u);
  // Each run of like bars has one diameter text. The two plain bars share the first, and the
  // double bar ends the run and shows its length twice.
  EXPECT_EQ(all[0], L"\u00D88 l=5.00m ");
  EXPECT_EQ(all[1], L"\u00D88 l=5.00/5.00m ") << "the double bar starts a run of its own";
  // Distances are in centimetres from edge to edge, and equal neighbouring gaps are joined: 5 +
  // 2*15 + 10 makes the width of 45. Along the field, 25 + 15 + 460 makes 500.
  EXPECT_EQ(all[2], L"5");
  EXPECT_EQ(all[3], L"2*15");
  EXPECT_EQ(all[4], L"10");
  EXPECT_EQ(all[5], L"\u00D88 l=0.45m ");
  EXPECT_EQ(all[6], L"25");
  EXPECT_EQ(all[7], L"15") << "a run of two bars has no repeat count";
  EXPECT_EQ(all[8], L"460");

  std::vector<Adesk::Int32> kinds;
  for (const VLT_CPosZMDim& record : shown.field.getVecPosZMDim()) kinds.push_back(record.m_Kind);
  // Kinds 0 and 1 are the diameter dimensions of groups 0 and 1, kinds 2 and 3 their distances.
  // Within a group the diameters come first, so records 0 and 1 belong to the two diameter texts
  // of the Y bars.
  EXPECT_EQ(kinds, (std::vector<Adesk::Int32>{0, 0, 2, 2, 2, 1, 3, 3, 3}));
}

// Line entry 5's size gives the markers of the dimension lines (a hundredth
// of it long); a style that leaves the size unset draws the lines alone,
// never a marker as long as the unset value.
TEST_F(DrawingMeshDisplay, DimensionMarkersTakeTheLineSizeAndAnUnsetSizeDrawsNone) {
  struct Case {
    double size;
    std::size_t lines;    // five bars and a companion, then per dimension
    std::size_t markers;  // lines a hundredth of the size long
  };
  // There are three diameter and six distance dimensions. Unset, each is a single line: 6 + 3 + 6
  // = 15. With size 7 a diameter dimension has 3 lines and a distance one 5, two of them markers
  // in both cases, so 6 + 9 + 30 = 45 lines with 6 + 12 = 18 markers.
  for (const Case& c : {Case{-FLT_MAX, 6 + 3 + 6, 0}, Case{7.0, 6 + 3 * 3 + 6 * 5, 3 * 2 + 6 * 2}}) {
    ShownField shown;
    // The entry is a local copy, so the new size has no effect until setMSLine puts it back into
    // the style.
    VLT_CStyleLine entry = shown.style.getMSLine(5);
    entry.m_Size = c.size;
    shown.style.setMSLine(5, entry);
    const VLT_CDrawingMesh mesh = threeByTwo(&shown.field);
    vlt::display::Display display(db.get());
    mesh.commonDraw(&display.worldDraw(), nullptr, nullptr, 0, nullptr);
    std::size_t lines = 0;
    std::size_t markers = 0;
    for (const Primitive& p : display.scene().primitives()) {
      if (p.kind != Kind::kPolyline) continue;
      ++lines;
      // A marker is told from other lines by its length alone: two points 0.07 apart, a hundredth
      // of the size 7.
      if (p.points.size() == 2 && std::fabs(p.points[0].distanceTo(p.points[1]) - 0.07) < 1e-9) ++markers;
    }
    EXPECT_EQ(lines, c.lines) << c.size;
    EXPECT_EQ(markers, c.markers) << c.size;
    AcGePoint3d min;
    AcGePoint3d max;
    // Counting cannot catch a marker of the wrong length, but the extents can: a hundredth of the
    // unset value would reach far beyond these limits.
    ASSERT_TRUE(display.scene().extents(min, max));
    EXPECT_TRUE(min.x > -1.0 && min.y > -1.0 && max.x < 2.0 && max.y < 7.0)
        << "beside the 0.45 by 5 field, size " << c.size << ": " << min.x << "," << min.y << " to " << max.x << ","
        << max.y;
  }
}

TEST_F(DrawingMeshDisplay, TheEdgeDistancesInMillimetresWithoutBars) {
  ShownField shown;
  const VLT_CDrawingMesh mesh = threeByTwo(&shown.field);
  // The fill of -1 cannot be a real edge distance, so it shows whether commonDraw wrote to a slot.
  double edges[4] = {-1, -1, -1, -1};
  vlt::display::Display display(db.get());
  mesh.commonDraw(&display.worldDraw(), nullptr, edges, 1, nullptr);
  // The first two slots hold the distances at the start, across and then along, and the last two
  // those at the end: 0.05, 0.25, 0.45 - 0.35 = 0.10 and 5 - 0.40 = 4.60, each times 1000.
  EXPECT_NEAR(edges[0], 50.0, 1e-9);
  EXPECT_NEAR(edges[1], 250.0, 1e-9);
  EXPECT_NEAR(edges[2], 100.0, 1e-9);
  EXPECT_NEAR(edges[3], 4600.0, 1e-9);
  EXPECT_EQ(texts(display.scene()).size(), 9u) << "the dimensions are drawn";

  shown.field.setDrawZMDim(0);
  double untouched[4] = {-1, -1, -1, -1};
  mesh.commonDraw(nullptr, nullptr, untouched, 1, nullptr);
  EXPECT_EQ(untouched[0], -1.0) << "without dimensions the array is left alone";
}

TEST_F(DrawingMeshDisplay, ASpacingWithTenthsShowsTheDigitRaised) {
  // The width is chosen so that the raised digit is the only text "5". The gaps are 4, 15.5 and 10
  // centimetres, whereas the usual bars have an edge distance of 5 that would be found as well.
  ShownField shown(0.295);
  VLT_CDrawingMesh mesh(&shown.field);
  mesh.addBar(bar(0.04, 0, 0.04, 5));
  mesh.addBar(bar(0.195, 0, 0.195, 5));
  vlt::display::Display display(db.get());
  mesh.commonDraw(&display.worldDraw(), nullptr, nullptr, 0, nullptr);
  const auto main = textsNamed(display.scene(), L"15");
  const auto digit = textsNamed(display.scene(), L"5");
  ASSERT_EQ(main.size(), 1u);
  ASSERT_EQ(digit.size(), 1u) << "the tenths of 15.5";
  EXPECT_EQ(textsNamed(display.scene(), L"4").size(), 1u);
  EXPECT_EQ(textsNamed(display.scene(), L"10").size(), 1u);
  const AcGeVector3d up = digit[0]->center() - main[0]->center();
  EXPECT_GT(up.x, 0.0) << "after the main text";
}

TEST_F(DrawingMeshDisplay, CollidingDiameterTextsMoveAndTheirRecordKeepsTheMove) {
  ShownField shown;
  VLT_CDrawingMesh mesh(&shown.field);
  mesh.addBar(bar(0.20, 0, 0.20, 5, 0.008));
  // Both bars lie at x 0.20 but differ in diameter, so they form two runs whose texts want the
  // same place, and the second has to give way.
  mesh.addBar(bar(0.20, 0, 0.20, 5, 0.010));
  mesh.addBar(bar(0, 0.25, 0.45, 0.25));
  vlt::display::Display display(db.get());
  mesh.commonDraw(&display.worldDraw(), nullptr, nullptr, 0, nullptr);
  const auto first = textsNamed(display.scene(), L"\u00D88 l=5.00m ");
  const auto second = textsNamed(display.scene(), L"\u00D810 l=5.00m ");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  // Index 1 is the second diameter dimension of group 0, as diameters are recorded before
  // distances.
  const AcGeVector3d offset = shown.field.getVecPosZMDim()[1].m_TextOffset;
  EXPECT_GT(offset.y, 0.0) << "along the text direction, away from the mesh";
  EXPECT_NEAR(offset.x, 0.0, 1e-12);

  // The second drawing starts from the stored offset, where the texts no longer meet. If the move
  // were worked out afresh on top of it, the text would drift further with each display.
  vlt::display::Display again(db.get());
  mesh.commonDraw(&again.worldDraw(), nullptr, nullptr, 0, nullptr);
  EXPECT_TRUE(shown.field.getVecPosZMDim()[1].m_TextOffset.isEqualTo(offset)) << "no collision the next time";
}

TEST_F(DrawingMeshDisplay, SurplusRecordsAreCutAfterAStandardDisplay) {
  ShownField shown;
  const VLT_CDrawingMesh mesh = threeByTwo(&shown.field);
  shown.field.getVecPosZMDimNc().resize(11);
  // The records belong to the field, so drawing a const mesh still changes them. A call with
  // nothing to draw on counts as a standard display and lays out the dimensions too.
  mesh.commonDraw(nullptr, nullptr, nullptr, 0, nullptr);
  EXPECT_EQ(shown.field.getVecPosZMDim().size(), 9u) << "nine dimensions";
  shown.field.getVecPosZMDimNc().resize(10);
  mesh.commonDraw(nullptr, nullptr, nullptr, 0, nullptr);
  // A single record too many is tolerated: 10 against 9 stays, while 11 is cut to 9 above.
  EXPECT_EQ(shown.field.getVecPosZMDim().size(), 10u) << "one surplus record stays";
  shown.field.getVecPosZMDimNc().resize(3);
  mesh.commonDraw(nullptr, nullptr, nullptr, 0, nullptr);
  EXPECT_EQ(shown.field.getVecPosZMDim().size(), 9u) << "missing records are appended";
  shown.field.getVecPosZMDimNc().resize(12);
  vlt::display::Display hidden(db.get());
  // Another kind of regeneration leaves the list alone, so the three surplus records survive.
  hidden.setRegenType(kAcGiHideOrShadeCommand);
  mesh.commonDraw(&hidden.worldDraw(), nullptr, nullptr, 0, nullptr);
  EXPECT_EQ(shown.field.getVecPosZMDim().size(), 12u) << "only the standard display cuts";
}

TEST_F(DrawingMeshDisplay, AFieldWithItsOwnDrawingMeshAndAMeshWithoutSheetShowNoDimensions) {
  ShownField shown;
  const VLT_CDrawingMesh mesh = threeByTwo(&shown.field);
  // Once the field holds a drawing mesh of its own, the dimensions are left out even when another
  // mesh with the same owner is drawn, as here. The bars do not depend on this.
  shown.field.setDrawingMesh(new VLT_CDrawingMesh(threeByTwo(&shown.field)));
  vlt::display::Display display(db.get());
  mesh.commonDraw(&display.worldDraw(), nullptr, nullptr, 0, nullptr);
  EXPECT_TRUE(texts(display.scene()).empty());
  EXPECT_EQ(display.scene().primitives().size(), 6u) << "the bars are drawn";

  const VLT_CDrawingMesh alone = threeByTwo(nullptr);
  vlt::display::Display nothing(db.get());
  // The result of 1 does not mean that something was drawn. Without an owner there is no sheet to
  // ask and no field to place the bars in, and even the forced call shows nothing.
  EXPECT_EQ(alone.commonDraw(&nothing.worldDraw(), nullptr, nullptr, 1, nullptr), 1);
  EXPECT_TRUE(nothing.scene().primitives().empty()) << "no owner";
  // A field that was never given a mesh has no sheets, and forcing does not help here either. The
  // display can be shared because the call before left its scene empty.
  VLT_CAcMeshField empty;
  const VLT_CDrawingMesh noSheet = threeByTwo(&empty);
  EXPECT_EQ(noSheet.commonDraw(&nothing.worldDraw(), nullptr, nullptr, 1, nullptr), 1);
  EXPECT_TRUE(nothing.scene().primitives().empty()) << "an owner without sheets";
}

}  // namespace
}  // namespace vlt::rebar::testing::drawingmesh_display_test
