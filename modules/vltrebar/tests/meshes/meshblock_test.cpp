// The label block of meshes: the type text with count, multiplier and
// grade, the parts it keeps as drawn or reports as anchors, the frame, and
// a stirrup-mesh view without its bar mark.
#include "meshfixture.h"
#include "sheetfield.h"

#include "vltrebar/bmview.h"
#include "vltrebar/meshblock.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/textblockvecs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vlt::rebar::testing::meshblock_test {
namespace {

// Draws the block of a placed mesh at (1, 1, 0) along x into a fresh display, so each result holds
// one draw. The null argument after the mesh is the stirrup view, which the last test passes
// instead. The layout works both ways: its offsets move the parts, and the draw leaves in it which
// parts are needed. Anchors, if given, need room for six points.
Drawn draw(VLT_CMeshPlaced& placed, double count, VLT_CTextBlockVecs& layout, AcGePoint3d* anchors = nullptr,
           VLT_CNBEnums::MBView mbView = VLT_CNBEnums::kPosTypeSize) {
  vlt::display::Display display;
  drawMeshBlock(&display.worldDraw(), AcGeVector3d::kXAxis, AcGePoint3d(1, 1, 0), &placed, nullptr, count, mbView,
                0.0, layout, anchors, 0);
  return Drawn(display);
}

using MeshBlock = MeshTest;

// The count is left out at 1, shown without sign, as a whole number when it is one within rounding
// (2.99999999999 gives 3) and with two decimals otherwise. A count of 0 is shown as 0, here in
// view 2.
TEST_F(MeshBlock, TheTypeTextCarriesCountMultiplierAndGrade) {
  struct Case {
    int view;
    double count;
    long multiplier;
    int multiAtNum;
    const wchar_t* grade;
    const wchar_t* type;
  };
  for (const Case& c : {Case{0, 1.0, 1, 0, L"", L" Q188A"}, Case{0, 3.0, 1, 0, L"", L" 3 Q188A"},
                        Case{0, 2.5, 1, 0, L"", L" 2.50 Q188A"}, Case{0, 2.99999999999, 1, 0, L"", L" 3 Q188A"},
                        Case{0, -3.0, 1, 0, L"", L" 3 Q188A"}, Case{2, 0.0, 1, 0, L"", L" 0 Q188A"},
                        Case{2, 1.0, 1, 0, L"", L" Q188A"}, Case{0, 3.0, 2, 1, L"", L" 2*3 Q188A"},
                        Case{0, 1.0, 1, 0, L"B500A", L" Q188A B500A"}}) {
    SheetField f(1, c.view);
    // The grade belongs to the mesh, so a copy is changed and handed back to the field.
    VLT_CMesh mesh = *f.field.getMesh();
    mesh.setMaterial(c.grade);
    f.field.initMesh(mesh);
    f.sheet().setMulti(c.multiplier);
    f.style.setMultiAtNum(c.multiAtNum);
    VLT_CTextBlockVecs layout;
    const Drawn d = draw(f.sheet(), c.count, layout);
    EXPECT_TRUE(d.holds(c.type)) << "count " << c.count << " view " << c.view;
    EXPECT_TRUE(d.holds(L"M1"));
    EXPECT_EQ(layout.getNeeded(0), 1);
    // The multiplier has a text of its own only if it is not at the number. The row with
    // multiplier 2 has it there, and its " 2*3 Q188A" must not count as a match for "2*".
    EXPECT_EQ(d.holds(L"2*"), c.multiplier == 2 && c.multiAtNum == 0);
  }
}

// One layout serves all three draws, so each draw must also clear the flags of parts it no longer
// shows: part 3, the multiplier, goes from 1 back to 0.
TEST_F(MeshBlock, TheMultiplierPartAndTheSizes) {
  SheetField f;
  f.sheet().setMulti(2);
  VLT_CTextBlockVecs layout;
  Drawn d = draw(f.sheet(), 1.0, layout);
  EXPECT_TRUE(d.holds(L"2*")) << "shown beside the label without the multiplier at the number";
  EXPECT_EQ(layout.getNeeded(3), 1);
  EXPECT_EQ(layout.getNeeded(1), 1) << "the sizes";
  EXPECT_EQ(layout.getNeeded(2), 0) << "no free text";
  // Only a multiplier of 1 is left out; 0 must stay visible.
  f.sheet().setMulti(0);
  d = draw(f.sheet(), 1.0, layout);
  EXPECT_TRUE(d.holds(L"0*")) << "multiplier 0 on screen";
  f.sheet().setMulti(1);
  f.sheet().setText(L"oben");
  d = draw(f.sheet(), 1.0, layout, nullptr, VLT_CNBEnums::kPosType);
  EXPECT_EQ(layout.getNeeded(1), 0) << "no sizes without kPosTypeSize";
  EXPECT_EQ(layout.getNeeded(3), 0);
  EXPECT_TRUE(d.holds(L"oben"));
  EXPECT_EQ(layout.getNeeded(2), 1);
}

TEST_F(MeshBlock, AnchorsAreReportedInPlaceOfThePartsTexts) {
  SheetField f;
  f.sheet().setText(L"oben");
  VLT_CTextBlockVecs layout;
  // Drawn without anchors first, as the measure for the frame's line count below.
  const Drawn drawn = draw(f.sheet(), 3.0, layout);
  AcGePoint3d anchors[6];
  // A value no part can reach here, so that an anchor left unset can be told from one reported.
  for (AcGePoint3d& p : anchors) p.set(-99, -99, -99);
  const Drawn reported = draw(f.sheet(), 3.0, layout, anchors);
  EXPECT_TRUE(reported.holds(L"M1")) << "the label is drawn";
  EXPECT_FALSE(reported.holds(L" 3 Q188A"));
  EXPECT_FALSE(reported.holds(L"oben"));
  EXPECT_EQ(reported.lines.size(), drawn.lines.size()) << "the frame as before";
  for (int i : {0, 1, 2}) {
    EXPECT_EQ(layout.getNeeded(i), 1) << i;
    EXPECT_FALSE(anchors[i].isEqualTo(AcGePoint3d(-99, -99, -99))) << i;
  }
  EXPECT_TRUE(anchors[4].isEqualTo(AcGePoint3d(-99, -99, -99))) << "no spacing text in a plan view";
  // The type text stands right of the free text, along the reading direction.
  EXPECT_GT(anchors[0].x, anchors[2].x);
  // A moved part moves by its offset.
  layout.setVector(0, AcGeVector3d(0.5, 0.25, 0));
  AcGePoint3d moved[6];
  draw(f.sheet(), 3.0, layout, moved);
  EXPECT_TRUE((moved[0] - anchors[0]).isEqualTo(AcGeVector3d(0.5, 0.25, 0)));
}

TEST_F(MeshBlock, TheFrameIsDrawnAgainOverTheTextsExceptInFormFive) {
  SheetField f;
  VLT_CTextBlockVecs layout;
  // Each form gets a new display; otherwise the counts would add up from call to call.
  const auto graphics = [&](int form) {
    f.style.setFrameForm(static_cast<VLT_CMSEnums::FrameForm>(form));
    vlt::display::Display display;
    drawMeshBlock(&display.worldDraw(), AcGeVector3d::kXAxis, AcGePoint3d(1, 1, 0), &f.sheet(), nullptr, 1.0,
                  VLT_CNBEnums::kPosTypeSize, 0.0, layout, nullptr, 0);
    return Drawn(display).graphics;
  };
  // Forms 3 and 5 have the same outline (two edges, two arcs): 5 draws it
  // once, 3 before and after the texts, as the rectangle of form 0.
  EXPECT_EQ(graphics(5), 4);
  EXPECT_EQ(graphics(3), 8);
  EXPECT_EQ(graphics(0), 8);
}

TEST_F(MeshBlock, AStirrupViewWithoutItsBarMarkDrawsLabelAndFrameOnly) {
  VLT_CRcBMView view;
  VLT_CTextBlockVecs layout;
  // Every flag starts at 1, so a 0 afterwards shows that the draw cleared it and not that it was
  // never set.
  for (int i = 0; i < VLT_CTextBlockVecs::kParts; ++i) layout.setNeeded(i, 1);
  vlt::display::Display display;
  // The placed mesh is null here and the view takes its place, the reverse of the helper above.
  drawMeshBlock(&display.worldDraw(), AcGeVector3d::kXAxis, AcGePoint3d::kOrigin, nullptr, &view, 1.0,
                VLT_CNBEnums::kPosTypeSize, 0.0, layout, nullptr, 0);
  for (int i = 0; i < VLT_CTextBlockVecs::kParts; ++i) EXPECT_EQ(layout.getNeeded(i), 0) << i;
}

}  // namespace
}  // namespace vlt::rebar::testing::meshblock_test
