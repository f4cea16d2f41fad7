// The label block of meshes: the type text with count, multiplier and
// grade, the parts it keeps as drawn or reports as anchors, the frame, and
// a stirrup-mesh view without its bar mark.
#include "meshfixture.h"

#include "display/display.h"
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

namespace vlt::rebar::testing {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

// A field of one sheet "M1" of the mesh type Q188A in `view`.
struct BlockField {
  VLT_CAcMeshField field;
  VLT_CMeshStyle style;
  explicit BlockField(int view = 0) {
    VLT_CMesh mesh;
    mesh.setType(L"Q188A");
    field.initMesh(mesh);
    field.setMeshView(view);
    field.setWidth(2.0);
    field.setLength(5.0);
    VLT_CMeshRow& row = field.rowNc(0);
    row.resize(1);
    const double length = 5.0, width = 2.0;
    row[0].initGeoPL(nullptr, &length, &width);
    row[0].setLabel(L"M1");
    field.setMS(&style);
  }
  VLT_CMeshPlaced& sheet() { return field.rowNc(0)[0]; }
};

struct Drawn {
  std::vector<std::wstring> texts;
  int polylines = 0;
};

Drawn draw(VLT_CMeshPlaced& placed, double count, VLT_CTextBlockVecs& layout, AcGePoint3d* anchors = nullptr,
           VLT_CNBEnums::MBView mbView = VLT_CNBEnums::kPosTypeSize) {
  vlt::display::Display display;
  drawMeshBlock(&display.worldDraw(), AcGeVector3d::kXAxis, AcGePoint3d(1, 1, 0), &placed, nullptr, count, mbView,
                0.0, layout, anchors, 0);
  Drawn out;
  for (const Primitive& p : display.scene().primitives()) {
    if (p.kind == Kind::kText && !p.text().empty()) out.texts.push_back(p.text());
    if (p.kind == Kind::kPolyline || p.kind == Kind::kPolygon) ++out.polylines;
  }
  return out;
}

bool holds(const Drawn& d, const std::wstring& text) {
  return std::find(d.texts.begin(), d.texts.end(), text) != d.texts.end();
}

using MeshBlock = MeshTest;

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
    BlockField f(c.view);
    VLT_CMesh mesh = *f.field.getMesh();
    mesh.setMaterial(c.grade);
    f.field.initMesh(mesh);
    f.sheet().setMulti(c.multiplier);
    f.style.setMultiAtNum(c.multiAtNum);
    VLT_CTextBlockVecs layout;
    const Drawn d = draw(f.sheet(), c.count, layout);
    EXPECT_TRUE(holds(d, c.type)) << "count " << c.count << " view " << c.view;
    EXPECT_TRUE(holds(d, L"M1"));
    EXPECT_EQ(layout.getNeeded(0), 1);
    EXPECT_EQ(holds(d, L"2*"), c.multiplier == 2 && c.multiAtNum == 0);
  }
}

TEST_F(MeshBlock, TheMultiplierPartAndTheSizes) {
  BlockField f;
  f.sheet().setMulti(2);
  VLT_CTextBlockVecs layout;
  Drawn d = draw(f.sheet(), 1.0, layout);
  EXPECT_TRUE(holds(d, L"2*")) << "shown beside the label without the multiplier at the number";
  EXPECT_EQ(layout.getNeeded(3), 1);
  EXPECT_EQ(layout.getNeeded(1), 1) << "the sizes";
  EXPECT_EQ(layout.getNeeded(2), 0) << "no free text";
  f.sheet().setMulti(0);
  d = draw(f.sheet(), 1.0, layout);
  EXPECT_TRUE(holds(d, L"0*")) << "multiplier 0 on screen";
  f.sheet().setMulti(1);
  f.sheet().setText(L"oben");
  d = draw(f.sheet(), 1.0, layout, nullptr, VLT_CNBEnums::kPosType);
  EXPECT_EQ(layout.getNeeded(1), 0) << "no sizes without kPosTypeSize";
  EXPECT_EQ(layout.getNeeded(3), 0);
  EXPECT_TRUE(holds(d, L"oben"));
  EXPECT_EQ(layout.getNeeded(2), 1);
}

TEST_F(MeshBlock, AnchorsAreReportedInPlaceOfThePartsTexts) {
  BlockField f;
  f.sheet().setText(L"oben");
  VLT_CTextBlockVecs layout;
  const Drawn drawn = draw(f.sheet(), 3.0, layout);
  AcGePoint3d anchors[6];
  for (AcGePoint3d& p : anchors) p.set(-99, -99, -99);
  const Drawn reported = draw(f.sheet(), 3.0, layout, anchors);
  EXPECT_TRUE(holds(reported, L"M1")) << "the label is drawn";
  EXPECT_FALSE(holds(reported, L" 3 Q188A"));
  EXPECT_FALSE(holds(reported, L"oben"));
  EXPECT_EQ(reported.polylines, drawn.polylines) << "the frame as before";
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
  BlockField f;
  VLT_CTextBlockVecs layout;
  const auto graphics = [&](int form) {
    f.style.setFrameForm(static_cast<VLT_CMSEnums::FrameForm>(form));
    vlt::display::Display display;
    drawMeshBlock(&display.worldDraw(), AcGeVector3d::kXAxis, AcGePoint3d(1, 1, 0), &f.sheet(), nullptr, 1.0,
                  VLT_CNBEnums::kPosTypeSize, 0.0, layout, nullptr, 0);
    return static_cast<int>(std::count_if(display.scene().primitives().begin(), display.scene().primitives().end(),
                                          [](const Primitive& p) { return p.kind != Kind::kText; }));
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
  for (int i = 0; i < VLT_CTextBlockVecs::kParts; ++i) layout.setNeeded(i, 1);
  vlt::display::Display display;
  drawMeshBlock(&display.worldDraw(), AcGeVector3d::kXAxis, AcGePoint3d::kOrigin, nullptr, &view, 1.0,
                VLT_CNBEnums::kPosTypeSize, 0.0, layout, nullptr, 0);
  for (int i = 0; i < VLT_CTextBlockVecs::kParts; ++i) EXPECT_EQ(layout.getNeeded(i), 0) << i;
}

}  // namespace
}  // namespace vlt::rebar::testing
