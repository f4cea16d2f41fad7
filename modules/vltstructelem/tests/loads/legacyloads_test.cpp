// The legacy line and point loads: the direction of every kind of load
// type, the line load's piece of its line (clamped), its viewport drawing,
// a missing vertex ending drawing and information with the deque's
// out-of-range error, and a point load on an owner that is no load.
#include "loads/loads_fixture.h"
#include "protext.h"

#include "vltdocument/legacyload.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/loads/legacyloads.h"

#include "db/dbents.h"

#include <stdexcept>

namespace vlt::be::test {
namespace {

using vlt::be::legacy::loadDirection;
using vlt::be::legacy::SELineLoad;
using vlt::be::legacy::SEPointLoad;
using vlt::elem::legacy::VLT_Load;

using LegacyLoadTest = LoadTest;

TEST_F(LegacyLoadTest, DirectionsPerLoadTypeCode) {
  AcGeVector3d x, y, z;
  system().getCoordinateSystem(x, y, z);
  auto* point = new VLT_BEPoint();
  point->setCoordSystem(AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1));
  const AcDbObjectId id = add(point);
  auto open = this->open<VLT_BEPoint>(id);
  const struct {
    int type;
    AcGeVector3d want;
  } cases[] = {
      {17, AcGeVector3d::kIdentity}, {5, AcGeVector3d::kIdentity}, {47, AcGeVector3d::kIdentity},
      {14, x},   {15, y},  {16, z},  {25, y},  {44, x},
      {12, open->getLocalY()}, {11, open->getLocalX()}, {43, open->getLocalZ()},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(loadDirection(system(), c.type, open.object()).isEqualTo(c.want)) << c.type;
  }
  // Gravity along -Z of the system.
  EXPECT_TRUE(loadDirection(system(), 10, open.object()).isEqualTo(-z));
  // A local type on something that is no structural element has no direction.
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  EXPECT_TRUE(loadDirection(system(), 12, &line).isZeroLength());
}

class LegacyLineLoadTest : public LoadTest {
 protected:
  // A load on a structural line of length 8 along X, its vertices at
  // fractions s0 and s1.
  AcDbObjectId addLoad(double s0, double s1, std::size_t count = 2) {
    auto* line = curveThrough({{0, 0, 0}, {8, 0, 0}}, false);
    useSystem(*line);
    m_line = add(line);
    auto* load = new VLT_Load();
    useSystem(*load);
    auto plugin = std::make_shared<SELineLoad>();
    load->addPlugin(plugin);
    plugin->setElement(m_line);
    plugin->setType(14);
    vlt::elem::GenericLoad::VertexList vertices(count);
    const double s[] = {s0, s1};
    for (std::size_t i = 0; i < count; ++i) {
      vertices[i].posSource = vlt::elem::LoadVertex::PS_PARAM;
      vertices[i].param.s = s[i];
      vertices[i].value = i == 0 ? 2.0 : -3.0;
      vertices[i].text = i == 0 ? L"2" : L"-3";
    }
    plugin->setVertices(vertices);
    return add(load);
  }
  static SELineLoad& pluginOf(VLT_Load& load) { return *load.findPlugin<SELineLoad>(); }
  AcDbObjectId m_line;
  // Lines are cut into pieces only with the editor application there.
  InstalledProtExts protExts;
};

TEST_F(LegacyLineLoadTest, ItsCurveIsThePieceOfTheLineBetweenItsVertices) {
  const AcDbObjectId id = addLoad(0.25, 0.75);
  auto load = open<VLT_Load>(id, AcDb::kForWrite);
  ASSERT_TRUE(pluginOf(*load.object()).onUpdateVisualisationGeometry());
  const auto& vertices = pluginOf(*load.object()).getVertices();
  EXPECT_TRUE(vertices[0].pt.isEqualTo(AcGePoint3d(2, 0, 0)));
  EXPECT_TRUE(vertices[1].pt.isEqualTo(AcGePoint3d(6, 0, 0)));
  const auto& curve = pluginOf(*load.object()).visCurve();
  ASSERT_NE(curve, nullptr);
  EXPECT_TRUE(curve->startPoint().isEqualTo(AcGePoint3d(2, 0, 0)));
  EXPECT_TRUE(curve->endPoint().isEqualTo(AcGePoint3d(6, 0, 0)));
}

TEST_F(LegacyLineLoadTest, AVertexBeforeTheLineIsClampedForThePiece) {
  const AcDbObjectId id = addLoad(-0.25, 0.5);
  auto load = open<VLT_Load>(id, AcDb::kForWrite);
  ASSERT_TRUE(pluginOf(*load.object()).onUpdateVisualisationGeometry());
  const auto& curve = pluginOf(*load.object()).visCurve();
  ASSERT_NE(curve, nullptr);
  EXPECT_TRUE(curve->startPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(curve->endPoint().isEqualTo(AcGePoint3d(4, 0, 0)));
}

TEST_F(LegacyLineLoadTest, AMissingVertexEndsTheInformationWithTheDequesError) {
  const AcDbObjectId id = addLoad(0.0, 1.0, 1);
  auto load = open<VLT_Load>(id);
  // The framework's shield catches it: nothing of the load is told.
  EXPECT_EQ(infoText(*load.object(), true, true).find(L"Structural Line"), std::wstring::npos);
}

TEST_F(LegacyLineLoadTest, ItsInformationNamesTheLine) {
  const AcDbObjectId id = addLoad(0.0, 1.0);
  {
    auto line = open<VLT_BECurve>(m_line, AcDb::kForWrite);
    makeGeneral(*line.object(), 4);
  }
  auto load = open<VLT_Load>(id);
  EXPECT_NE(infoText(*load.object(), true, true).find(L"Load on Structural Line 4 LC , 2 to -3\n"), std::wstring::npos);
}

TEST_F(LegacyLoadTest, APointLoadOnAnOwnerThatIsNoLoadDoesNothing) {
  auto* point = new VLT_BEPoint();
  auto plugin = std::make_shared<SEPointLoad>();
  point->addPlugin(plugin);
  const AcDbObjectId id = add(point);
  auto open = this->open<VLT_BEPoint>(id, AcDb::kForWrite);
  asserts.clear();
  EXPECT_FALSE(open->findPlugin<SEPointLoad>()->onUpdateVisualisationGeometry());
  EXPECT_EQ(asserts.count("load"), 1u);
}

TEST_F(LegacyLoadTest, APointLoadMovesItsOwnersVertexToThePoint) {
  auto* point = new VLT_BEPoint();
  point->setPosition(AcGePoint3d(3, 4, 0));
  const AcDbObjectId pointId = add(point);
  auto* load = new VLT_Load();
  load->setElement(pointId);
  load->setVertices(VLT_Load::VertexList(1));
  load->addPlugin(std::make_shared<SEPointLoad>());
  auto open = this->open<VLT_Load>(add(load), AcDb::kForWrite);
  EXPECT_TRUE(open->findPlugin<SEPointLoad>()->onUpdateVisualisationGeometry());
  EXPECT_TRUE(open->getVertices()[0].pt.isEqualTo(AcGePoint3d(3, 4, 0)));
}

}  // namespace
}  // namespace vlt::be::test
