// The drawing of what bar ends collect: hook-length dimensions (value,
// text entry by view type or the mesh style's, the side the text stands
// on), coupler texts with their leader towards the target, grip points, and
// coupler symbols drawn from their block on the recording display.
#include "rebarfixture.h"

#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbsymtb.h"
#include "db/dbtext.h"
#include "display/display.h"
#include "gi/gidraw.h"
#include "vltbase/commondraw.h"
#include "vltbase/setupaccess.h"
#include "vltrebar/barendadddraw.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/styleentries.h"

#include <functional>
#include <memory>
#include <vector>

namespace vlt::rebar::testing {
namespace {

constexpr double kPi = 3.141592653589793;

// A mesh style whose dimension text has a size of its own.
class SizedMeshStyle : public VLT_CMeshStyle {
 public:
  // Notes which entry was asked for; the list is mutable because the method is const. The
  // reference returned is to a member, so it stays valid as long as the mesh style does.
  const AcGiTextStyle& set_Textstyle(AcGiCommonDraw*, int entry, double) const override {
    entries.push_back(entry);
    return style;
  }
  AcGiTextStyle style;
  mutable std::vector<int> entries;
};

// Fixture for the collector, which works in two steps: the create calls only collect dimensions,
// coupler markings and symbols, and the draw calls put them on the display. The tests read the
// recorded primitives back from the scene.
class BarEndAddDraw : public RebarTest {
 protected:
  void SetUp() override {
    RebarTest::SetUp();
    // Text entries 5, 9 and 17 of distinct heights; line entries 5 to 8 in
    // colours 15 to 18.
    const struct {
      int entry;
      double height;
    } heights[] = {{5, 2.0}, {9, 3.0}, {17, 4.0}};
    // The entry is fetched, changed in one value and set again, so its other values stay as they
    // were. Distinct heights and colours show from the output alone which entry was used.
    for (const auto& h : heights) {
      VLT_CStyleText text = style.getRcText(h.entry);
      text.m_Height = h.height;
      style.setRcText(h.entry, text);
    }
    for (int entry : {5, 6, 7, 8}) {
      VLT_CStyleLine line = style.getRcLine(entry);
      line.m_Color = static_cast<Adesk::Int16>(entry + 10);
      style.setRcLine(entry, line);
    }
    // Pinned so that the expected label texts do not hang on the parameters' defaults.
    params().setSubLen(1.0);
    params().setHookLenRoundUp(0);
    params().setPartLenRoundDown(0);
    params().setDimPreSuffix(L"");
  }
  // Empty texts are left out, so the number of results is the number of labels that can be seen.
  std::vector<vlt::display::Primitive> texts() const {
    std::vector<vlt::display::Primitive> out;
    for (const auto& p : display.scene().primitives())
      if (p.kind == vlt::display::Kind::kText && !p.text().empty()) out.push_back(p);
    return out;
  }
  std::vector<vlt::display::Primitive> ofKind(vlt::display::Kind kind) const {
    std::vector<vlt::display::Primitive> out;
    for (const auto& p : display.scene().primitives())
      if (p.kind == kind) out.push_back(p);
    return out;
  }
  // The text style the collector draws entry `entry` with.
  AcGiTextStyle styleOf(int entry) {
    // Asks the style itself for the text style, so the expected sizes include whatever the style
    // makes of the entry's height.
    return style.set_RcText(&display.worldDraw(), static_cast<VLT_CRcEnums::TextName>(entry), 1.0);
  }
  static void expectNear(const AcGePoint3d& a, const AcGePoint3d& b) {
    EXPECT_NEAR(a.distanceTo(b), 0.0, 1e-9) << "(" << a.x << ", " << a.y << ", " << a.z << ") against (" << b.x
                                             << ", " << b.y << ", " << b.z << ")";
  }

  VLT_CRcStyle style;
  // Built together with the fixture, before SetUp runs, so it takes the drawing that the base's
  // constructor has already made.
  vlt::display::Display display{db.get()};
};

TEST_F(BarEndAddDraw, AHookDimensionStandsBesideItsLegInTheStylesUnit) {
  style.setUnit(VLT_CNBEnums::kMM);
  // View types 12 and 0 take text entry 5 and view type 2 takes entry 17. The second case puts the
  // text below the leg.
  const struct {
    int viewType;
    int entry;
    AcGeVector3d side;
  } cases[] = {{12, 5, AcGeVector3d::kYAxis}, {0, 5, -AcGeVector3d::kYAxis}, {2, 17, AcGeVector3d::kYAxis}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.viewType);
    display.scene().clear();
    VLT_CBarEndAddDraw collector(&display.worldDraw(), &style, nullptr, c.viewType, 1.0);
    // The direction and the normal have lengths 2 and 3 on purpose. The expected position is
    // worked out with unit axes, so a collector that used them unscaled would miss it.
    collector.createDimensioning(AcGePoint3d(10, 5, 0), AcGeVector3d(2, 0, 0), AcGeVector3d(0, 0, 3), c.side, 0.1234);
    collector.createDimensioning(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                                 0.5);
    // Labels are numbered upwards from the marker given, in the order they were collected: 1000,
    // then 1001.
    collector.drawBarEndLabels(1000, nullptr, false);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text(), L"120") << "0.12 m in millimetres";
    EXPECT_EQ(drawn[1].text(), L"500");
    EXPECT_EQ(drawn[0].traits.marker, 1000);
    EXPECT_EQ(drawn[1].traits.marker, 1001);
    const AcGiTextStyle used = styleOf(c.entry);
    const double t = used.textSize();
    EXPECT_NEAR(drawn[0].height(), t, 1e-12);
    const AcGePoint2d box = used.extents(L"120", Adesk::kFalse, -1, Adesk::kFalse);
    // The text is centred along the leg and its middle lies one text size t from it. With t = 2
    // and a box 2 high, a text above the leg at y = 5 starts at 5 + 2 - 1 = 6 and has its middle
    // at 7. Below the leg the sum first gives 4, and the box's height taken off leaves 2, with the
    // middle at 3.
    AcGePoint3d expected = AcGePoint3d(10, 5, 0) - (box.x / 2) * AcGeVector3d::kXAxis + (t - box.y / 2) * c.side;
    if (c.side.y < 0) expected += box.y * c.side;  // below the leg the text hangs from its top
    expectNear(drawn[0].center(), expected);
    EXPECT_TRUE(drawn[0].direction().isEqualTo(AcGeVector3d::kXAxis));

    const std::vector<AcGePoint3d> grips = collector.getGripPoints();
    ASSERT_EQ(grips.size(), 2u);
    // The grip sits at the middle of the text, one text size from the leg on the text's side. The
    // dimensions have grips in all three view types tried here.
    expectNear(grips[0], AcGePoint3d(10, 5, 0) + t * c.side);
  }
}

TEST_F(BarEndAddDraw, TheMeshStylesTextServesWithoutABarMarkStyleAndNeitherDrawsNothing) {
  SizedMeshStyle mesh;
  mesh.style.setTextSize(0.5);
  mesh.setUnit(VLT_CNBEnums::kCM);
  {
    // No bar mark style is passed, so size and unit both come from the mesh style: 0.25 in
    // centimetres reads 25.
    VLT_CBarEndAddDraw collector(&display.worldDraw(), nullptr, &mesh, 0, 1.0);
    collector.createDimensioning(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis,
                                 AcGeVector3d::kYAxis, 0.25);
    collector.drawBarEndLabels(0, nullptr, false);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text(), L"25");
    // The list holds the single value 27: collecting and drawing one dimension asked the mesh
    // style once.
    EXPECT_EQ(mesh.entries, std::vector<int>{27});
    ASSERT_EQ(collector.getGripPoints().size(), 1u);
    // One text size, 0.5, from the dimension's point along the side given.
    expectNear(collector.getGripPoints()[0], AcGePoint3d(0, 0.5, 0));
  }
  display.scene().clear();
  // Exactly on the limit, which still counts as too small to draw.
  mesh.style.setTextSize(0.0001);
  VLT_CBarEndAddDraw tiny(&display.worldDraw(), nullptr, &mesh, 0, 1.0);
  tiny.createDimensioning(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, 0.25);
  tiny.drawBarEndLabels(0, nullptr, false);
  EXPECT_TRUE(texts().empty()) << "a text size of no more than 0.0001";

  // Without either style the collector must take every call and draw nothing, symbols included.
  VLT_CBarEndAddDraw none(&display.worldDraw(), nullptr, nullptr, 0, 1.0);
  none.createDimensioning(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, 0.25);
  AcGePoint3d target(1, 1, 0);
  none.createCouplerMarking(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis,
                            L"M20", target, true, 0.0);
  none.drawBarEndLabels(0, nullptr, false);
  none.drawSymbols(nullptr);
  // The scene was last cleared before the tiny text was drawn, so this also shows that the tiny
  // text left no primitive of another kind.
  EXPECT_TRUE(display.scene().primitives().empty());
  EXPECT_TRUE(none.getGripPoints().empty()) << "no style, no grip";
}

TEST_F(BarEndAddDraw, ACouplerTextsLeaderRunsFromTheTargetToTheNearerEndOfTheText) {
  const AcGiTextStyle used = styleOf(9);
  const double t = used.textSize();
  const double w = used.extents(L"M20", Adesk::kFalse, -1, Adesk::kFalse).x;
  const double h = used.extents(L"M20", Adesk::kFalse, -1, Adesk::kFalse).y;
  // The leader goes to the end of the text on the target's side. A target straight below the
  // middle, x = 0, counts as left. The last two cases have no leader, once because the marking
  // does not ask for one and once because the draw call suppresses it.
  const struct {
    AcGePoint3d target;
    bool leader, noLeader;
    double sign;  // which end of the text the leader ends at; 0: none
  } cases[] = {{AcGePoint3d(5, -2, 0), true, false, 1.0},
               {AcGePoint3d(-5, -2, 0), true, false, -1.0},
               {AcGePoint3d(0, -2, 0), true, false, -1.0},
               {AcGePoint3d(5, -2, 0), false, false, 0.0},
               {AcGePoint3d(5, -2, 0), true, true, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.x);
    display.scene().clear();
    VLT_CBarEndAddDraw collector(&display.worldDraw(), &style, nullptr, 0, 1.0);
    // A copy of its own, since the table is const and the checks below still compare with the
    // table's point.
    AcGePoint3d target = c.target;
    collector.createCouplerMarking(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis, AcGeVector3d::kXAxis,
                                   AcGeVector3d::kYAxis, L"M20", target, c.leader, 0.0);
    collector.drawBarEndLabels(7, nullptr, c.noLeader);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 1u);
    // The same rule as for a dimension, from the origin: half the width back, and the middle of
    // the text one text size up.
    expectNear(drawn[0].center(), AcGePoint3d(-w / 2, t - h / 2, 0));
    EXPECT_TRUE(drawn[0].direction().isEqualTo(AcGeVector3d::kXAxis)) << "the record's direction is not used";
    const auto lines = ofKind(vlt::display::Kind::kPolyline);
    if (c.sign == 0.0) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].points.size(), 3u);
    expectNear(lines[0].points[0], c.target);
    // The leader bends 0.2 beyond the text's end at the height of its middle and then runs level
    // to 0.05 from it. For a text 4 wide and a target on the right that is x = 2.2 and then x =
    // 2.05; on the left the signs turn.
    expectNear(lines[0].points[1], AcGePoint3d(c.sign * (w / 2 + 0.2), t, 0));
    expectNear(lines[0].points[2], AcGePoint3d(c.sign * (w / 2 + 0.05), t, 0));
    EXPECT_EQ(lines[0].traits.colorIndex, 18) << "line entry 8";
  }

  display.scene().clear();
  // View type 3 is the one that uses the angle: a quarter turn makes the text read upwards
  // although the direction passed is the X axis.
  VLT_CBarEndAddDraw turned(&display.worldDraw(), &style, nullptr, 3, 1.0);
  AcGePoint3d target(0, 5, 0);
  turned.createCouplerMarking(AcGePoint3d(1, 1, 0), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, -AcGeVector3d::kXAxis,
                              L"M20", target, false, kPi / 2);
  turned.drawBarEndLabels(0, nullptr, false);
  const auto drawn = texts();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_TRUE(drawn[0].direction().isEqualTo(AcGeVector3d::kYAxis, AcGeTol()));
  // The side is -X, so the middle of the text lies at x = 1 - t. Read upwards, the text has its
  // top towards -X, which puts its start half its height to the right of that, and half its width
  // below y = 1.
  expectNear(drawn[0].center(), AcGePoint3d(1 - t + h / 2, 1 - w / 2, 0));
  EXPECT_TRUE(turned.getGripPoints().empty()) << "only texts of the original view have grips";
  // Grips need no drawing context: the collector and the expected text size both do with a null
  // one.
  VLT_CBarEndAddDraw original(nullptr, &style, nullptr, 0, 1.0);
  original.createCouplerMarking(AcGePoint3d(1, 1, 0), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis,
                                -AcGeVector3d::kXAxis, L"M20", target, false, 0.0);
  ASSERT_EQ(original.getGripPoints().size(), 1u);
  expectNear(original.getGripPoints()[0], AcGePoint3d(1 - style.set_RcText(nullptr, static_cast<VLT_CRcEnums::TextName>(9), 1.0).textSize(), 1, 0));
}

TEST_F(BarEndAddDraw, ASymbolsBlockDrawsItsCurvesScaledAndPlacedOnTheEntitysLayer) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(L"VLT_COUPLER_TEST");
  AcDbObjectId blockId;
  ASSERT_EQ(table->add(blockId, block), Acad::eOk);
  table->close();
  // A line, an arc, a circle and a text. The arc runs from 1.5 pi to 0.5 pi, so its end angle is
  // smaller than its start and the plain difference is -pi; one turn more gives the half turn
  // expected below. The text is there to be passed over.
  for (AcDbEntity* member : std::initializer_list<AcDbEntity*>{
           new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)),
           new AcDbArc(AcGePoint3d(0, 0, 0), 1.0, 1.5 * kPi, 0.5 * kPi),
           new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 0.5),
           new AcDbText(AcGePoint3d(0, 0, 0), L"skipped", AcDbObjectId::kNull, 1.0, 0.0)}) {
    AcDbObjectId id;
    ASSERT_EQ(block->appendAcDbEntity(id, member), Acad::eOk);
    // Once appended, a member belongs to the drawing and is only closed here, never deleted. The
    // block itself stays open until all are in.
    member->close();
  }
  block->close();

  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord();
  layer->setName(L"BARS");
  AcDbObjectId layerId;
  ASSERT_EQ(layers->add(layerId, layer), Acad::eOk);
  layer->close();
  layers->close();
  AcDbLine drawnEntity;
  // The defaults come first, as they set the layer too and would undo the layer chosen next.
  drawnEntity.setDatabaseDefaults(db.get());
  drawnEntity.setLayer(layerId);

  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(10, 0, 0));
  VLT_CBarEndAddDraw collector(&display.worldDraw(), &style, nullptr, 0, 1.0);
  // The class name picks the line entry: for this one it is entry 6, whose colour is 16.
  collector.createSymbolFromABlock(blockId, move, "VLT_CThreadBarEnd");
  // A null block id collects nothing, so only one symbol is counted.
  collector.createSymbolFromABlock(AcDbObjectId::kNull, move, "VLT_CThreadBarEnd");
  ASSERT_EQ(collector.symbols().size(), 1u);
  display.setResolveTraits(false);
  collector.drawSymbols(&drawnEntity);

  // Members are scaled about the block's origin first and moved afterwards, so the move is not
  // scaled. With a scale of 2 the line would run from 10 to 12, not from 20 to 22.
  const double s = vlt_getDwgScaleFromSetup(db.get());
  const auto lines = ofKind(vlt::display::Kind::kPolyline);
  ASSERT_EQ(lines.size(), 1u);
  expectNear(lines[0].points[0], AcGePoint3d(10, 0, 0));
  expectNear(lines[0].points[1], AcGePoint3d(10 + s, 0, 0));
  EXPECT_EQ(lines[0].traits.layerId, layerId);
  EXPECT_EQ(lines[0].traits.colorIndex, 16) << "the thread's line entry";
  const auto arcs = ofKind(vlt::display::Kind::kArc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].radius(), s, 1e-9);
  EXPECT_NEAR(arcs[0].sweep(), kPi, 1e-9) << "the arc over the zero angle keeps its half turn";
  // The start vector is measured from the arc's centre, so the move by 10 does not show in it. The
  // angle 1.5 pi points along -Y.
  expectNear(AcGePoint3d::kOrigin + arcs[0].startVector(), AcGePoint3d(0, -s, 0));
  const auto circles = ofKind(vlt::display::Kind::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(circles[0].radius(), 0.5 * s, 1e-9);
  expectNear(circles[0].center(), AcGePoint3d(10, 0, 0));
  EXPECT_TRUE(texts().empty()) << "texts of the block are not drawn";

  display.scene().clear();
  // An entity with a layer is not enough: without a style there is no line entry to draw with, and
  // the symbol is left out.
  VLT_CBarEndAddDraw withoutStyle(&display.worldDraw(), nullptr, nullptr, 0, 1.0);
  withoutStyle.createSymbolFromABlock(blockId, move, "VLT_CThreadBarEnd");
  withoutStyle.drawSymbols(&drawnEntity);
  EXPECT_TRUE(display.scene().primitives().empty());
}

// Each member is placed without cloning it: drawn to the bit as its clone,
// scaled and moved, draws (a turned, mirrored and shifted placement, and
// curves away from the drawing's plane).
TEST_F(BarEndAddDraw, ASymbolsMembersAreDrawnToTheBitAsTheirPlacedClones) {
  // The three bulges give an arc, a straight segment and an arc of more than a half circle. The
  // last one, -1.2, belongs to the closing segment, so it is drawn only when the polyline is
  // closed. The first segment also has a width that changes along it.
  auto polyline = [](bool closed, double elevation, const AcGeVector3d& normal) {
    auto* p = new AcDbPolyline();
    p->setNormal(normal);
    p->setElevation(elevation);
    p->addVertexAt(0, AcGePoint2d(0.1, 0.2), 0.4, 0.05, 0.1);
    p->addVertexAt(1, AcGePoint2d(1.3, -0.7), 0.0, 0.0, 0.0);
    p->addVertexAt(2, AcGePoint2d(2.9, 0.6), -1.2, 0.0, 0.0);
    p->setClosed(closed);
    return p;
  };
  const AcGeVector3d tilted = AcGeVector3d(0.3, -0.2, 0.9).normal();
  // Functions instead of ready objects, because each block takes over the entity that is made for
  // it.
  const struct {
    const char* name;
    std::function<AcDbEntity*()> make;
  } members[] = {
      {"line", [] { return new AcDbLine(AcGePoint3d(0.1, 0.3, 0.7), AcGePoint3d(1.7, -0.9, 0.2)); }},
      {"arc over the zero angle", [] { return new AcDbArc(AcGePoint3d(0.3, 0.1, 0), 1.3, 1.7 * kPi, 0.3 * kPi); }},
      {"tilted arc", [&] { return new AcDbArc(AcGePoint3d(0.3, 0.1, 0.2), tilted, 0.7, 0.1, 2.5); }},
      {"tilted circle", [&] { return new AcDbCircle(AcGePoint3d(-0.4, 0.2, 0.1), tilted, 0.45); }},
      {"open polyline with arcs", [&] { return polyline(false, 0.0, AcGeVector3d::kZAxis); }},
      {"closed tilted polyline", [&] { return polyline(true, 0.35, tilted); }},
  };
  AcGeMatrix3d turn, mirror, shift;
  turn.setToRotation(0.7, AcGeVector3d::kZAxis);
  mirror.setToMirroring(AcGeLine3d(AcGePoint3d::kOrigin, AcGeVector3d(1, 2, 0)));
  shift.setToTranslation(AcGeVector3d(12.5, -3.25, 0.5));
  // The rightmost matrix acts first: turn, then mirror, then shift. The mirroring turns the sense
  // of arcs round, which a placement of turns and shifts alone would not try.
  const AcGeMatrix3d placement = shift * mirror * turn;
  AcGeMatrix3d scaling;
  scaling.setToScaling(vlt_getDwgScaleFromSetup(db.get()), AcGePoint3d::kOrigin);

  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  int k = 0;
  for (const auto& member : members) {
    SCOPED_TRACE(member.name);
    auto* block = new AcDbBlockTableRecord();
    block->setName((L"VLT_SYMBOL_" + std::to_wstring(k++)).c_str());
    AcDbObjectId blockId;
    ASSERT_EQ(table->add(blockId, block), Acad::eOk);
    AcDbEntity* entity = member.make();
    AcDbObjectId id;
    ASSERT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
    // The clone is taken while the member is still open and never joins the drawing, so the
    // pointer owns it. It is scaled first and placed second, in two steps, as the reference for
    // the comparison.
    std::unique_ptr<AcDbEntity> placed(AcDbEntity::cast(entity->clone()));
    ASSERT_NE(placed, nullptr);
    ASSERT_EQ(placed->transformBy(scaling), Acad::eOk);
    ASSERT_EQ(placed->transformBy(placement), Acad::eOk);
    // Both are closed before the collector has to open them by id; an object still open for
    // writing cannot be opened for reading.
    entity->close();
    block->close();

    display.scene().clear();
    VLT_CBarEndAddDraw collector(&display.worldDraw(), &style, nullptr, 0, 1.0);
    collector.createSymbolFromABlock(blockId, placement, "VLT_CThreadBarEnd");
    collector.drawSymbols(nullptr);
    // A copy, because the scene is cleared next to take the reference drawing.
    const std::vector<vlt::display::Primitive> drawn = display.scene().primitives();

    display.scene().clear();
    AcGiWorldDraw* draw = &display.worldDraw();
    // Draws the placed clone directly with the calls its kind needs, a line as a polyline of two
    // points, so that both scenes hold the same kinds of primitives.
    if (const auto* line = AcDbLine::cast(placed.get())) {
      const AcGePoint3d points[2] = {line->startPoint(), line->endPoint()};
      draw->geometry().polyline(2, points);
    } else if (const auto* arc = AcDbArc::cast(placed.get())) {
      AcGePoint3d start;
      ASSERT_EQ(arc->getStartPoint(start), Acad::eOk);
      double sweep = arc->endAngle() - arc->startAngle();
      // From 1.7 pi to 0.3 pi the difference is -1.4 pi; with a full turn added it is the 0.6 pi
      // the arc really covers.
      if (sweep < 0.0) sweep += 2 * kPi;
      draw->geometry().circularArc(arc->center(), arc->radius(), arc->normal(), start - arc->center(), sweep,
                                   kAcGiArcSimple);
    } else if (const auto* circle = AcDbCircle::cast(placed.get())) {
      vlt_CommonDrawCircle(draw, circle->center(), circle->radius(), circle->normal());
    } else {
      vlt_CommonDrawPline(draw, *AcDbPolyline::cast(placed.get()), -1, false, 0.0);
    }
    const std::vector<vlt::display::Primitive>& expected = display.scene().primitives();
    ASSERT_EQ(drawn.size(), expected.size());
    // Two empty scenes would agree as well, so at least one primitive is demanded.
    ASSERT_FALSE(drawn.empty());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_EQ(drawn[i].kind, expected[i].kind);
      ASSERT_EQ(drawn[i].points.size(), expected[i].points.size());
      for (std::size_t j = 0; j < drawn[i].points.size(); ++j) {
        // Compared without a tolerance. Doing the same sums in another order, such as multiplying
        // the two matrices together first, could change the last bits and fail here.
        EXPECT_EQ(drawn[i].points[j].x, expected[i].points[j].x);
        EXPECT_EQ(drawn[i].points[j].y, expected[i].points[j].y);
        EXPECT_EQ(drawn[i].points[j].z, expected[i].points[j].z);
      }
      ASSERT_EQ(drawn[i].hasCurve(), expected[i].hasCurve());
      // Primitives without curve data are settled by their points; curve() is read only where both
      // sides have one.
      if (!drawn[i].hasCurve()) continue;
      const vlt::display::Curve& a = drawn[i].curve();
      const vlt::display::Curve& b = expected[i].curve();
      EXPECT_TRUE(a.center.x == b.center.x && a.center.y == b.center.y && a.center.z == b.center.z);
      EXPECT_TRUE(a.normal.x == b.normal.x && a.normal.y == b.normal.y && a.normal.z == b.normal.z);
      EXPECT_TRUE(a.startVector.x == b.startVector.x && a.startVector.y == b.startVector.y &&
                  a.startVector.z == b.startVector.z);
      EXPECT_EQ(a.radius, b.radius);
      EXPECT_EQ(a.sweep, b.sweep);
    }
  }
  // The table stays open for writing through the whole loop, since each round adds a block to it.
  table->close();
}

}  // namespace
}  // namespace vlt::rebar::testing
