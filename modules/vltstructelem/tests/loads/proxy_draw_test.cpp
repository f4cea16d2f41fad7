// The proxy graphics of elements carrying loads: what the element and its
// load draw per viewport (value texts, arrow heads) is kept once, beside
// the world drawing, so that a drawing shown without the module looks as
// it does with it.
#include "loads/loads_fixture.h"

#include "display/proxygraphics.h"
#include "vltstructelem/loads/freeareaload.h"
#include "vltstructelem/loads/freelineload.h"
#include "vltstructelem/loads/freepointload.h"
#include "vltstructelem/plugins/general.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace vlt::be::test {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;
using vlt::elem::FreeAreaLoad;
using vlt::elem::FreeLineLoad;
using vlt::elem::FreePointLoad;
using vlt::elem::GenericLoad;

// Fixture that draws an element twice, live and from its stored proxy graphics, and offers counts
// by text, kind and fill with which the two lists of primitives are compared.
class LoadProxyTest : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    settings().setSwitch(151, 0);
    settings().setSize(2, 0.5);
    settings().setSize(4, 0.25);
    settings().setSize(7, 0.1);
  }

  std::vector<Primitive> proxyOf(const AcDbObjectId& id) {
    // The bytes are declared outside the block so that they outlive the opened entity: it is
    // closed before decoding, which then works from the bytes and the drawing.
    std::vector<std::uint8_t> bytes;
    {
      auto entity = open<AcDbEntity>(id);
      bytes = vlt::display::makeProxyGraphics(entity.object(), db);
    }
    vlt::display::Scene scene;
    EXPECT_TRUE(vlt::display::decodeProxyGraphics(bytes, scene, db));
    // The scene is local, so the primitives are returned by value and stay valid for the caller.
    return scene.primitives();
  }

  // The element with the load as the editor application places it.
  AcDbObjectId place(vlt::elem::ElementBase* element, AcDbEntity* entity, const std::shared_ptr<GenericLoad>& load,
                     int type, std::initializer_list<std::pair<double, const wchar_t*>> values) {
    // `element` and `entity` are the same object seen through two base classes. The load goes in
    // through the first, the drawing takes the second.
    element->addPlugin(load);
    load->setType(type);
    GenericLoad::VertexList list(values.size());
    std::size_t i = 0;
    // The list was created with one vertex per value, and `i` keeps step with the values, so each
    // vertex gets its own value and text.
    for (const auto& [value, text] : values) {
      list[i].value = value;
      list[i].text = text;
      ++i;
    }
    load->setVertices(list);
    const AcDbObjectId id = add(entity);
    auto open = this->open<AcDbEntity>(id, AcDb::kForWrite);
    // The cast goes sideways from the entity to the element base of the same object. The load is
    // found through its base type GenericLoad, so one function serves point, line and area loads.
    EXPECT_TRUE(dynamic_cast<vlt::elem::ElementBase*>(open.object())->findPlugin<GenericLoad>()->onUpdateVisualisationGeometry());
    return id;
  }

  // A multiset ignores the drawing order but keeps duplicates, so a label stored twice in the
  // proxy graphics makes the comparison fail.
  static std::multiset<std::wstring> textSet(const std::vector<Primitive>& all) {
    const std::vector<std::wstring> list = texts(all);
    return {list.begin(), list.end()};
  }
  static std::map<Kind, int> kinds(const std::vector<Primitive>& all) {
    std::map<Kind, int> out;
    for (const Primitive& p : all) ++out[p.kind];
    return out;
  }
  static std::size_t filledCircles(const std::vector<Primitive>& all) {
    // Takes solid discs alone; circles drawn as outlines are left out.
    return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [](const Primitive& p) {
      return p.kind == Kind::kCircle && p.traits.fillType == kAcGiFillAlways;
    }));
  }
  static int filledPolygons(const std::vector<Primitive>& all) {
    // The tests take solid polygons as arrow heads, which separates them from unfilled outlines.
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const Primitive& p) {
      return p.kind == Kind::kPolygon && p.traits.fillType == kAcGiFillAlways;
    }));
  }
};

TEST_F(LoadProxyTest, ThePointLineAndAreaLoadsKeepTheirTextsAndHeadsOnce) {
  auto* point = new VLT_BEPoint(AcGePoint3d(0, 7, 0));
  useSystem(*point);
  const AcDbObjectId pointLoad = place(point, point, std::make_shared<FreePointLoad>(), 15, {{10.0, L"10 kN"}});

  auto* line = curveThrough({{2, 7, 0}, {8, 7, 0}}, false);
  useSystem(*line);
  auto lineLoad = std::make_shared<FreeLineLoad>();
  lineLoad->setLineLoadDistribution(FreeLineLoad::LLD_LINEAR);
  const AcDbObjectId lineId = place(line, line, lineLoad, 15, {{5.0, L"5 kN/m"}, {15.0, L"15 kN/m"}});
  {
    auto open = this->open<VLT_BECurve>(lineId, AcDb::kForWrite);
    auto* load = open->findPlugin<FreeLineLoad>();
    // The vertices are copied, changed and handed back as a whole. place() has already updated the
    // geometry once, with the old position source, so it must be updated again after this change.
    GenericLoad::VertexList vertices = load->getVertices();
    vertices[0].posSource = vertices[1].posSource = vlt::elem::LoadVertex::PS_PARAM;
    // Puts the second vertex at the far end of the line, 1.0 being its full length.
    vertices[1].param.s = 1.0;
    load->setVertices(vertices);
    EXPECT_TRUE(load->onUpdateVisualisationGeometry());
  }

  auto* outline = curveThrough({{11, 6, 0}, {14, 6, 0}, {14, 9, 0}, {11, 9, 0}}, true);
  useSystem(*outline);
  auto areaLoad = std::make_shared<FreeAreaLoad>();
  areaLoad->setDistribution(vlt::elem::LD_AREA);
  // The four corners carry the same text, but the expected set holds it once: an evenly loaded
  // area shows a single label.
  const AcDbObjectId areaId = place(outline, outline, areaLoad, 16,
                                    {{4.0, L"4 kN/m2"}, {4.0, L"4 kN/m2"}, {4.0, L"4 kN/m2"}, {4.0, L"4 kN/m2"}});

  const struct {
    const char* name;
    AcDbObjectId id;
    std::multiset<std::wstring> texts;
  } cases[] = {{"point load", pointLoad, {L"10 kN"}},
               {"line load", lineId, {L"5 kN/m", L"15 kN/m"}},
               {"area load", areaId, {L"4 kN/m2"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Primitive> live = drawn(c.id);
    const std::vector<Primitive> proxy = proxyOf(c.id);
    // The live drawing is checked against fixed texts first. Comparing it with the proxy alone
    // would pass if a label were missing from both.
    EXPECT_EQ(textSet(live), c.texts);
    // Every text and arrow head once: what the module draws, primitive for
    // primitive, nothing drawn twice.
    EXPECT_EQ(textSet(proxy), c.texts);
    EXPECT_EQ(filledPolygons(proxy), filledPolygons(live));
    EXPECT_EQ(kinds(proxy), kinds(live));
    EXPECT_EQ(proxy.size(), live.size());
  }
  // The loop compares the numbers of arrow heads and would also be content with zero on both
  // sides, so these checks make sure that some are drawn.
  EXPECT_GT(filledPolygons(drawn(pointLoad)), 0) << "the point load's arrow head";
  EXPECT_GT(filledPolygons(drawn(lineId)), 0) << "the line load's arrow heads";
}

// An element without loads keeps its discs drawn per viewport too; what
// the proxy graphics kept before stays (the world drawing comes first).
TEST_F(LoadProxyTest, ThePointsDiscAndTheLinesEndDiscsAreKeptAfterTheWorldDrawing) {
  settings().setSwitch(7, 1);
  auto* point = new VLT_BEPoint(AcGePoint3d(1, 2, 0));
  useSystem(*point);
  point->addPlugin(std::make_shared<BEPlugin_General>());
  const AcDbObjectId pointId = add(point);
  auto* line = curveThrough({{0, 0, 0}, {4, 0, 0}}, false);
  useSystem(*line);
  line->addPlugin(std::make_shared<BEPlugin_General>());
  const AcDbObjectId lineId = add(line);
  for (const AcDbObjectId& id : {pointId, lineId}) {
    const std::vector<Primitive> live = drawn(id);
    const std::vector<Primitive> proxy = proxyOf(id);
    // Must stop the test on a difference, since the loop below uses the proxy's indices on the
    // live list too.
    ASSERT_EQ(proxy.size(), live.size());
    EXPECT_EQ(filledCircles(proxy), filledCircles(live));
    // Rules out that the equality above holds because neither drawing has a disc.
    EXPECT_GT(filledCircles(proxy), 0u);
    // Compares the kinds position by position, so a primitive kept in the wrong order is found
    // even when the totals agree.
    for (std::size_t i = 0; i < proxy.size(); ++i) EXPECT_EQ(proxy[i].kind, live[i].kind) << i;
  }
}

}  // namespace
}  // namespace vlt::be::test
