// The section polygon's display: the outline without the analysis system,
// the vertex discs and their radii, the labels, the edge texts on the side
// the orientation and the kind give, the materials of shaded displays and
// the proxy graphics.
#include "display/display.h"
#include "fixture.h"
#include "samplestore.h"
#include "sectioneditor.h"
#include "vltsection/sectionpolygon.h"

namespace vlt::ck::test {
namespace {

using P = AcGePoint3d;
using vlt::display::Display;
using vlt::display::Kind;

// The square (0,0) (4,0) (4,4) (0,4), or reversed (0,0) (0,4) (4,4) (4,0),
// its vertices named V0 .. V3 with the edge texts given.
VLT_CKsectionPolygon* square(const CString& type, bool reversed, std::vector<std::string> texts = {}) {
  AcGePoint2dArray points;
  std::vector<AcGePoint2d> corners{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  if (reversed) corners = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
  for (const AcGePoint2d& c : corners) points.append(c);
  VLT_CKsectionPolygon::VertexList vertices(4);
  for (std::size_t i = 0; i < 4; ++i) {
    vertices[i].externalName.Format(L"V%d", static_cast<int>(i));
    if (i < texts.size()) vertices[i].edgeText = texts[i];
  }
  // A mark of 0 makes its point a corner, so all four edges are lines.
  std::vector<double> marks(4, 0.0);
  auto* p = new VLT_CKsectionPolygon(points, vertices, marks, 0, 0, 1);
  p->setElemType(type);
  p->setSectionMaterial(5);
  return p;
}

// A test that wants discs and labels calls sectionDrawing first, then sets the switches, and only
// then draws. Each drawing opens the polygon anew into its own display, so changes made between
// two drawings are seen.
class SectionPolygonDraw : public SectionTest {
 protected:
  // The registration is static and would go on pointing at the editor member after the fixture is
  // gone.
  void TearDown() override { VLT_CKDbxArxProtExt::setProtExt(nullptr); }
  // The analysis system, the editor application and a current main frame
  // whose drawing scale is 2.
  void sectionDrawing() {
    settings();
    editor.current = add(frameSpanning40());
    VLT_CKDbxArxProtExt::setProtExt(&editor);
  }
  // Switch 202 governs the discs and 203 the labels. A failing ASSERT leaves only this helper, not
  // the calling test.
  void setSwitches(bool discs, bool labels) {
    ASSERT_TRUE(vlt::doc::sample::changeVisSettings(*db, [&](vlt::settings::Settings& s) {
      s.setSwitch(202, discs);
      s.setSwitch(203, labels);
    }));
  }
  std::unique_ptr<Display> drawn(AcDbObjectId id, int regen = kAcGiStandardDisplay) {
    auto d = std::make_unique<Display>(db);
    d->setRegenType(regen);
    d->draw(open<VLT_CKsectionPolygon>(id).object());
    return d;
  }
  static std::vector<std::wstring> texts(const Display& d) {
    std::vector<std::wstring> out;
    for (const auto* t : ofKind(d, Kind::kText)) out.push_back(t->text());
    return out;
  }
  // Whether a two-point line from a to b was drawn.
  static bool hasLine(const Display& d, const P& a, const P& b) {
    // The direction counts: a line drawn from b to a does not match.
    for (const auto* l : ofKind(d, Kind::kPolyline))
      if (l->points.size() == 2 && l->points[0].distanceTo(a) < 1e-9 && l->points[1].distanceTo(b) < 1e-9) return true;
    return false;
  }

  FakeSectionEditor editor;
};

// The polygon gets a marked vertex and an edge text on purpose, so that a disc and a text would
// have something to show. Without settings() the editor hears of the world drawing but not of the
// viewport drawing.
TEST_F(SectionPolygonDraw, WithoutTheAnalysisSystemOnlyTheOutlineShows) {
  const AcDbObjectId id = add(square(L"", false, {"oben"}));
  open<VLT_CKsectionPolygon>(id, AcDb::kForWrite)->m_markedVertices = {1};
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  Display d(db);
  EXPECT_TRUE(open<VLT_CKsectionPolygon>(id)->worldDraw(&d.worldDraw()));
  EXPECT_EQ(ofKind(d, Kind::kPolyline).size(), 4u);
  EXPECT_TRUE(ofKind(d, Kind::kCircle).empty());
  open<VLT_CKsectionPolygon>(id)->viewportDraw(&d.viewportDraw());
  EXPECT_TRUE(ofKind(d, Kind::kText).empty());
  EXPECT_EQ(editor.worldDraws, 1);
  EXPECT_EQ(editor.viewportDraws, 0);
}

// A marked vertex has its disc even with the switch off, hence the one circle of the second case.
// With the switch on all four vertices have one, and marking vertex 2, the corner (4,4), changes
// only its radius from 0.1 to 0.2.
TEST_F(SectionPolygonDraw, DiscsShowWithTheirSwitchAndMarkedVerticesTwiceTheirSize) {
  sectionDrawing();
  const AcDbObjectId id = add(square(L"", false));
  struct Case {
    bool discs;
    std::set<unsigned> marked;
    std::size_t count;
  };
  for (const Case& c : {Case{false, {}, 0}, Case{false, {2}, 1}, Case{true, {2}, 4}, Case{true, {}, 4}}) {
    SCOPED_TRACE(c.count);
    setSwitches(c.discs, false);
    open<VLT_CKsectionPolygon>(id, AcDb::kForWrite)->m_markedVertices = c.marked;
    auto d = drawn(id);
    const auto circles = ofKind(*d, Kind::kCircle);
    ASSERT_EQ(circles.size(), c.count);
    for (const auto* circle : circles) {
      const bool atMarked = circle->center() == P(4, 4, 0) && !c.marked.empty();
      EXPECT_DOUBLE_EQ(circle->radius(), atMarked ? 0.2 : 0.1);
      EXPECT_EQ(circle->traits.fillType, kAcGiFillAlways);
    }
  }
}

TEST_F(SectionPolygonDraw, LabelsNameTheVertexAndTheMaterial) {
  sectionDrawing();
  const AcDbObjectId id = add(square(L"", false));
  setSwitches(true, false);
  EXPECT_TRUE(texts(*drawn(id)).empty());
  // Marking overrides the label switch as it does for discs: labels are still off, yet this one
  // vertex is named.
  open<VLT_CKsectionPolygon>(id, AcDb::kForWrite)->m_markedVertices = {3};
  EXPECT_EQ(texts(*drawn(id)), std::vector<std::wstring>{L"V3 (5)"});
  setSwitches(true, true);
  auto d = drawn(id);
  EXPECT_EQ(texts(*d), (std::vector<std::wstring>{L"V0 (5)", L"V1 (5)", L"V2 (5)", L"V3 (5)"}));
  const auto labels = ofKind(*d, Kind::kText);
  EXPECT_EQ(labels[1]->center(), P(4, 0, 0));
  EXPECT_DOUBLE_EQ(labels[1]->height(), 0.5);
  EXPECT_GT(editor.viewportDraws, 0);

  // The material as a signed number, whatever its digits.
  const struct {
    // The material is held unsigned but printed as a signed 32-bit number. So 4294967295 appears
    // as -1, and 2147483648, one past the largest positive value, as -2147483648.
    Adesk::UInt32 material;
    const wchar_t* label;
  } materials[] = {{0, L"V0 (0)"},
                   {7, L"V0 (7)"},
                   {1234567890, L"V0 (1234567890)"},
                   {4294967295u, L"V0 (-1)"},
                   {2147483648u, L"V0 (-2147483648)"}};
  for (const auto& m : materials) {
    open<VLT_CKsectionPolygon>(id, AcDb::kForWrite)->setSectionMaterial(m.material);
    EXPECT_EQ(texts(*drawn(id)).front(), m.label);
  }

  // Only vertices with a segment are labelled.
  VLT_CKsectionPolygon::VertexList more = open<VLT_CKsectionPolygon>(id)->getVertices();
  // Six vertices now stand against four segments, so the two added ones must get no label.
  more.resize(6);
  open<VLT_CKsectionPolygon>(id, AcDb::kForWrite)->setVertices(more);
  EXPECT_EQ(texts(*drawn(id)).size(), 4u);
}

// The side is measured along e, the edge direction crossed with +z. On the plain square the first
// edge runs along x and e is (0,-1,0), so side -1 puts the line at y = 0.125, inside. On the
// reversed square e is (1,0,0), and side 1 gives x = 0.125, inside as well. An Umfahrung thus has
// its text inside in both orientations.
TEST_F(SectionPolygonDraw, EdgeTextsStandOnTheSideTheOrientationAndTheKindGive) {
  sectionDrawing();
  setSwitches(false, true);
  // The kernel's orientation: a loop is defined clockwise about n when the
  // normal of its segments points along n (the square (0,0) (4,0) (4,4)
  // (0,4) about +z).
  struct Case {
    const wchar_t* type;
    bool definedClockwise;
    double side;  // along e = d x n
  };
  // An Aussparung has the opposite signs and stands outside in both orientations. The empty kind
  // and Kern both get side 1 although their loops run in different directions, which is inside for
  // the first and outside for the second.
  const Case cases[] = {{L"Umfahrung", true, -1},  {L"Aussparung", false, -1}, {L"Umfahrung", false, 1},
                        {L"Aussparung", true, 1},  {L"", false, 1},           {L"Kern", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(vlt::host::wideToUtf8(c.type) + (c.definedClockwise ? " clockwise" : ""));
    const AcDbObjectId id = add(square(c.type, !c.definedClockwise, {"  Kante \t"}));
    // Ties the table to the kernel: if the square's orientation were not the one the case assumes,
    // the expected side would mean nothing.
    ASSERT_EQ(open<VLT_CKsectionPolygon>(id)->isDefinedClockwise(AcGeVector3d::kZAxis), c.definedClockwise);
    auto d = drawn(id);
    // The first edge: from (0,0) to (4,0), or to (0,4) in the reversed square.
    const P a(0, 0, 0);
    const P b = c.definedClockwise ? P(4, 0, 0) : P(0, 4, 0);
    const AcGeVector3d dir = (b - a).normal();
    const AcGeVector3d e = dir.crossProduct(AcGeVector3d::kZAxis);
    const double t = 0.5;  // the text height, a quarter of the scale
    EXPECT_TRUE(hasLine(*d, a + e * (t * 0.25 * c.side), b + e * (t * 0.25 * c.side))) << "the dashed line";
    const auto labels = ofKind(*d, Kind::kText);
    ASSERT_EQ(labels.size(), 5u);
    // The edge text follows the label of the vertex its edge starts from: V0, Kante, V1, V2, V3.
    const auto* edge = labels[1];
    EXPECT_EQ(edge->text(), L"Kante") << "trimmed";
    EXPECT_NEAR(edge->center().distanceTo(a + dir * 2 + e * (t * 0.35 * c.side)), 0.0, 1e-9);
  }
}

TEST_F(SectionPolygonDraw, ABlankEdgeTextDrawsNeitherLineNorText) {
  sectionDrawing();
  setSwitches(false, true);
  // The literal is split after the second escape because the e that follows is a hexadecimal digit
  // and would be read into it.
  const AcDbObjectId id = add(square(L"", false, {" \t ", "", "\xe4u\xdf" "ere"}));
  auto d = drawn(id);
  EXPECT_EQ(ofKind(*d, Kind::kPolyline).size(), 5u) << "the outline and one dashed line";
  const std::vector<std::wstring> all = texts(*d);
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[3], L"\x00e4u\x00df" L"ere") << "converted from the ANSI code page";
}

// The kind picks the material: an Aussparung takes the first of the two added, the other kinds the
// second. sectionDrawing is not called, so the fill must work without the analysis system.
TEST_F(SectionPolygonDraw, ShadedDisplaysFillTheOutlineWithThePartsMaterial) {
  const std::vector<AcDbObjectId> materials = addMaterials(*db, {L"Global", L"Veltrane_StructuralArea"});
  for (const wchar_t* type : {L"Aussparung", L"Umfahrung", L""}) {
    SCOPED_TRACE(vlt::host::wideToUtf8(type));
    const AcDbObjectId id = add(square(type, false));
    for (int regen : {kAcGiHideOrShadeCommand, kAcGiRenderCommand}) {
      auto d = drawn(id, regen);
      // With no primitives the loop below would pass without having compared anything.
      ASSERT_FALSE(d->scene().primitives().empty());
      for (const auto& p : d->scene().primitives())
        EXPECT_EQ(p.traits.materialId, std::wstring(type) == L"Aussparung" ? materials[0] : materials[1]);
    }
    auto plain = drawn(id);
    for (const auto& p : plain->scene().primitives()) EXPECT_TRUE(p.traits.materialId.isNull());
  }
}

TEST_F(SectionPolygonDraw, TheProxyGraphicsHoldTheDiscsAndLabelsWithoutTheNotices) {
  sectionDrawing();
  setSwitches(true, true);
  const AcDbObjectId id = add(square(L"", false, {"oben"}));
  // Taken just before the save drawing, because the check is that the count does not grow.
  const int notices = editor.viewportDraws;
  Display d(db);
  d.drawSaveAs(open<VLT_CKsectionPolygon>(id).object(), AcDb::kR13Save);
  EXPECT_EQ(ofKind(d, Kind::kCircle).size(), 4u);
  EXPECT_EQ(texts(d).size(), 5u);
  EXPECT_EQ(editor.viewportDraws, notices);
}

}  // namespace
}  // namespace vlt::ck::test
