// The free area load's value plane (degenerate vertices, logarithmic
// scaling), vertex texts, corner samples, its text mode and labels through
// the recording display, and the element information of the free loads.
#include "loads/loads_fixture.h"

#include "vltdocument/elementinfo.h"
#include "vltdocument/loadvisualization.h"
#include "vltdocument/plugin_general.h"
#include "vltdocument/loadvalues.h"
#include "vltgeometry/curvequeries.h"
#include "vltgeometry/settings.h"
#include "vltstructelem/loads/freeareaload.h"
#include "vltstructelem/loads/freelineload.h"
#include "vltstructelem/loads/freepointload.h"
#include "vltstructelem/loads/freevolumeload.h"

#include <algorithm>

namespace vlt::be::test {
namespace {

using vlt::elem::FreeAreaLoad;
using vlt::elem::GenericLoad;
using VisData = vlt::elem::detail::LoadVisualizationData;

// Every vertex gets the same text whatever its value, so a test can tell a rewritten text from one
// left alone. The digit in the unit is there to catch a replacement that touches more than the
// first number.
GenericLoad::VertexList vertices(std::initializer_list<std::pair<AcGePoint3d, double>> list) {
  GenericLoad::VertexList out;
  for (const auto& [pt, value] : list) {
    vlt::elem::LoadVertex v;
    v.pt = pt;
    v.value = value;
    v.text = L"0 kN/m2";
    out.push_back(v);
  }
  return out;
}

using FreeAreaLoadTest = LoadTest;

TEST_F(FreeAreaLoadTest, TheValuePlaneGivesFurtherVerticesTheirValues) {
  settings().setSwitch(151, 0);
  // The first three vertices fix the plane value = 1 + x + 2y. At (1,1) it gives 1 + 1 + 2 = 4,
  // which replaces the 0 of vertex 3; the three that span the plane keep their values and texts.
  auto list = vertices({{{0, 0, 0}, 1}, {{1, 0, 0}, 2}, {{0, 1, 0}, 3}, {{1, 1, 0}, 0}});
  EXPECT_EQ(FreeAreaLoad::calcLoadValues(system(), 10, list, 3), 0);
  EXPECT_NEAR(list[3].value, 4.0, 1e-9);
  // Only the first number is the value: the unit keeps its 2.
  EXPECT_EQ(list[3].text, L"4 kN/m2");
  EXPECT_EQ(list[0].text, L"0 kN/m2");
}

TEST_F(FreeAreaLoadTest, DegenerateVerticesBuildNoPlane) {
  AcGePlane geom;
  AcGePlane value;
  // Vertex 1 on vertex 0: u from vertex 2, v from vertex 3.
  auto repeated = vertices({{{0, 0, 0}, 1}, {{0, 0, 0}, 5}, {{2, 0, 0}, 3}, {{0, 2, 0}, 5}});
  ASSERT_TRUE(FreeAreaLoad::setupValuePlane(system(), 10, repeated, geom, value, false));
  // The slopes are (3 - 1) / 2 = 1 along x and (5 - 1) / 2 = 2 along y. The 5 of the repeated
  // vertex 1 has no say, as it gives no direction.
  EXPECT_NEAR(vlt::geom::getValueOnGeomAndValuePlanes(geom, value, AcGePoint3d(1, 1, 0)), 1 + 1 + 2, 1e-9);
  // Vertices 0 and 1 coincide, so without the last one only a single direction is left and the
  // second index is never found.
  repeated.pop_back();
  asserts.clear();
  EXPECT_FALSE(FreeAreaLoad::setupValuePlane(system(), 10, repeated, geom, value, false));
  EXPECT_EQ(asserts.count("uIndex >= 1 && vIndex >= 1"), 1u);
  auto collinear = vertices({{{0, 0, 0}, 1}, {{1, 0, 0}, 2}, {{2, 0, 0}, 3}, {{3, 0, 0}, 9}});
  EXPECT_FALSE(FreeAreaLoad::setupValuePlane(system(), 10, collinear, geom, value, false));
  // Without a plane the call still returns 0 and leaves vertex 3 at its 9, so the result alone
  // does not tell whether values were calculated.
  EXPECT_EQ(FreeAreaLoad::calcLoadValues(system(), 10, collinear, 3), 0);
  EXPECT_EQ(collinear[3].value, 9.0);
  auto two = vertices({{{0, 0, 0}, 1}, {{1, 0, 0}, 2}});
  EXPECT_FALSE(FreeAreaLoad::setupValuePlane(system(), 10, two, geom, value, false));
}

TEST_F(FreeAreaLoadTest, LogarithmicScalingScalesTheLargestValueOnly) {
  settings().setSwitch(151, 1);
  settings().setSize(7, 1.0);
  auto list = vertices({{{0, 0, 0}, 10}, {{1, 0, 0}, 20}, {{0, 1, 0}, -40}});
  AcGePlane geom;
  AcGePlane value;
  ASSERT_TRUE(FreeAreaLoad::setupValuePlane(system(), 10, list, geom, value, true));
  const double scaled = vlt::elem::scaleLoadValueForDisplay(system(), 10, -40.0);
  // The largest value is picked by magnitude, here -40, and it alone goes through the logarithmic
  // scale. The others are multiplied by the same ratio; scaling each by itself would bend the
  // values out of one plane and change their proportions.
  const double ratio = scaled / -40.0;
  EXPECT_NEAR(vlt::geom::getValueOnGeomAndValuePlanes(geom, value, AcGePoint3d(0, 0, 0)), 10 * ratio, 1e-9);
  EXPECT_NEAR(vlt::geom::getValueOnGeomAndValuePlanes(geom, value, AcGePoint3d(1, 0, 0)), 20 * ratio, 1e-9);
  EXPECT_NEAR(vlt::geom::getValueOnGeomAndValuePlanes(geom, value, AcGePoint3d(0, 1, 0)), scaled, 1e-9);
  // All three 0: they stay 0.
  auto zero = vertices({{{0, 0, 0}, 0}, {{1, 0, 0}, 0}, {{0, 1, 0}, 0}});
  // With a largest value of 0 there is no ratio to form. That is reported through the assertion,
  // yet the planes are still built and give 0 everywhere.
  asserts.clear();
  ASSERT_TRUE(FreeAreaLoad::setupValuePlane(system(), 10, zero, geom, value, true));
  EXPECT_EQ(asserts.count("value_0 != 0."), 1u);
  EXPECT_NEAR(vlt::geom::getValueOnGeomAndValuePlanes(geom, value, AcGePoint3d(1, 1, 0)), 0.0, 1e-12);
}

TEST_F(FreeAreaLoadTest, SamplesAreInsertedByDistance) {
  VisData data;
  for (double d : {0.0, 2.0, 4.0}) {
    VisData::VisVertex v;
    v.dist = d;
    data.vertices.push_back(v);
  }
  VisData::VisVertex between;
  between.dist = 3.0;
  // The list is kept sorted by distance: 3 goes between 2 and 4, to index 2.
  vlt::elem::insertVisVertexByDistance(data, between);
  ASSERT_EQ(data.vertices.size(), 4u);
  EXPECT_EQ(data.vertices[2].dist, 3.0);
  VisData::VisVertex same;
  // A distance that differs by no more than rounding counts as the same sample. Nothing is
  // inserted, and the arrow flag passes to the sample already at index 1.
  same.dist = 2.0 + 1e-12;
  same.drawArrow = true;
  vlt::elem::insertVisVertexByDistance(data, same);
  EXPECT_EQ(data.vertices.size(), 4u);
  EXPECT_TRUE(data.vertices[1].drawArrow);
}

class AreaLoadDrawTest : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    // Known values for each switch and size the drawing tests depend on; a test that wants text
    // mode sets switch 115 to 1 afterwards.
    settings().setSwitch(115, 0);
    settings().setSwitch(151, 0);
    settings().setSize(4, 0.25);
    settings().setSize(7, 0.1);
  }
  // An area load on a 10 x 10 square (bound to an area when asked).
  AcDbObjectId addLoad(FreeAreaLoad::AreaLoadDistribution distribution, bool bound, std::size_t count = 4) {
    auto* owner = curveThrough({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
    useSystem(*owner);
    auto load = std::make_shared<FreeAreaLoad>();
    owner->addPlugin(load);
    load->setDistribution(vlt::elem::LD_AREA);
    load->setAreaLoadDistribution(distribution);
    load->setLoadCases({1, 3});
    GenericLoad::VertexList list = vertices({{{0, 0, 0}, 5}, {{10, 0, 0}, 6}, {{10, 10, 0}, 7}, {{0, 10, 0}, 8}});
    // Cuts the four vertices down to the first `count`, with 0 leaving none. More than 4 is not
    // allowed, as the text table below has four entries.
    list.resize(count);
    const wchar_t* texts[] = {L"5.0", L"6.0", L"7.0", L"8.0"};
    for (std::size_t i = 0; i < list.size(); ++i) list[i].text = texts[i];
    load->setVertices(list);
    if (bound) {
      VLT_BEArea* area = squareArea();
      useSystem(*area);
      // The area has to be in the drawing before the load can refer to it by id. `m_area` keeps
      // only the area of the latest bound load.
      m_area = add(area);
      load->setElement(m_area);
    }
    return add(owner);
  }
  // The reference is good only while `open` lives, and the object must be an element that carries
  // a free area load, as neither lookup is checked.
  FreeAreaLoad& loadOf(auto& open) {
    return *dynamic_cast<vlt::elem::ElementBase*>(open.object())->findPlugin<FreeAreaLoad>();
  }
  AcDbObjectId m_area;
};

TEST_F(AreaLoadDrawTest, TextModeWritesTheLoadCasesAndTexts) {
  settings().setSwitch(115, 1);
  // A uniform load writes its first text only, a linear one its first three. The fourth, 8.0,
  // belongs to a vertex that does not define the plane and is left out.
  for (const auto& [distribution, text] :
       {std::pair{FreeAreaLoad::ALD_UNIFORM, L"LC1,3 5.0"}, std::pair{FreeAreaLoad::ALD_LINEAR, L"LC1,3 5.0 - 6.0 - 7.0"}}) {
    const AcDbObjectId id = addLoad(distribution, true);
    // No place yet: nothing at all.
    EXPECT_TRUE(texts(drawn(id)).empty());
    {
      // The block closes the object again before it is drawn.
      auto open = this->open<AcDbEntity>(id, AcDb::kForWrite);
      FreeAreaLoad::DrawAsTextData data;
      data.position = AcGePoint3d(1, 2, 0);
      data.textSize = 0.5;
      loadOf(open).setDrawAsTextData(data);
    }
    const auto all = drawn(id);
    EXPECT_EQ(texts(all), std::vector<std::wstring>{text});
  }
  // German: the abbreviation of the German table.
  LanguageScope german("de");
  const AcDbObjectId id = addLoad(FreeAreaLoad::ALD_UNIFORM, true);
  {
    auto open = this->open<AcDbEntity>(id, AcDb::kForWrite);
    // A default place is enough to turn the text on; what counts is that one has been set.
    loadOf(open).setDrawAsTextData({});
  }
  EXPECT_EQ(texts(drawn(id)), std::vector<std::wstring>{L"LF1,3 5.0"});
}

TEST_F(AreaLoadDrawTest, AFreeLoadIsNeverTextAndLabelsItsVertices) {
  settings().setSwitch(115, 1);
  // Not bound to an area, so switch 115 has no effect. The three defining vertices get a P prefix,
  // the fourth its bare text, and the uniform load below labels its first vertex alone.
  const AcDbObjectId id = addLoad(FreeAreaLoad::ALD_LINEAR, false);
  const std::vector<std::wstring> labels = texts(drawn(id));
  for (const wchar_t* want : {L"P=5.0", L"P2=6.0", L"P3=7.0", L"8.0"})
    EXPECT_NE(std::find(labels.begin(), labels.end(), std::wstring(want)), labels.end()) << want;
  const AcDbObjectId uniform = addLoad(FreeAreaLoad::ALD_UNIFORM, false);
  EXPECT_EQ(texts(drawn(uniform)), std::vector<std::wstring>{L"5.0"});
}

TEST_F(AreaLoadDrawTest, ALoadWithoutVerticesDrawsNoValues) {
  const AcDbObjectId id = addLoad(FreeAreaLoad::ALD_UNIFORM, false, 0);
  EXPECT_TRUE(texts(drawn(id)).empty());
}

TEST_F(AreaLoadDrawTest, ElementInformationOfTheFreeLoads) {
  const AcDbObjectId free = addLoad(FreeAreaLoad::ALD_UNIFORM, false, 1);
  {
    auto open = this->open<AcDbEntity>(free, AcDb::kForWrite);
    loadOf(open).setLoadCases({2, 5});
    GenericLoad::VertexList list = loadOf(open).getVertices();
    // Only the text changes and the value stays 5, so the "10" in the information shows that the
    // text is printed and not the number.
    list[0].text = L"10";
    list[0].pt = AcGePoint3d(1, 2, 0);
    loadOf(open).setVertices(list);
  }
  auto info = [&](const AcDbObjectId& id, bool oneLine) {
    auto open = this->open<AcDbEntity>(id);
    // The last argument leaves out what the owning curve would say about itself, so the expected
    // strings hold the load's part alone.
    return infoText(*dynamic_cast<const vlt::elem::ElementBase*>(open.object()), oneLine, true);
  };
  EXPECT_EQ(info(free, false),
            L"Free Area Load\n  Type: ?\n  Load Case(s): 2,5\n  10 at Point3d(1, 2, 0)\n");
  EXPECT_EQ(info(free, true), L"Free Area Load LC 2,5, 10\n");

  const AcDbObjectId bound = addLoad(FreeAreaLoad::ALD_UNIFORM, true, 1);
  // The area has no general plug-in yet and so no number to show, hence INVALID; once it has
  // number 17 the same load names it.
  EXPECT_EQ(info(bound, true), L"Load on Structural Area INVALID LC 1,3, 5.0\n");
  {
    auto area = this->open<VLT_BEArea>(m_area, AcDb::kForWrite);
    makeGeneral(*area.object(), 17);
  }
  EXPECT_EQ(info(bound, true), L"Load on Structural Area 17 LC 1,3, 5.0\n");
  {
    auto open = this->open<AcDbEntity>(bound, AcDb::kForWrite);
    // The id is valid but leads to a line, which is no structural area. With the vertices gone as
    // well, the text ends after the heading, with no load cases and no line end.
    loadOf(open).setElement(add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))));
    loadOf(open).setVertices({});
  }
  EXPECT_EQ(info(bound, true), L"Load on unknown Structural Area");

  // The volume load has its own heading.
  auto* point = new VLT_BEPoint();
  auto volume = std::make_shared<vlt::elem::FreeVolumeLoad>();
  point->addPlugin(volume);
  // Given as 3, 1 and printed as 1,3: the load cases come out in ascending order.
  volume->setLoadCases({3, 1});
  volume->setVertices(vertices({{{0, 0, 0}, 2}}));
  const AcDbObjectId volumeId = add(point);
  EXPECT_EQ(info(volumeId, false),
            L"Free Volume Load\n  Type: ?\n  Load Case(s): 1,3\n  0 kN/m2 at Point3d(0, 0, 0)\n");
}

}  // namespace
}  // namespace vlt::be::test
