// The legacy area load: its vertices and own curve from the area's
// boundary, its record frame (a newer one refused), the load direction of
// area loads, and its viewport drawing: an arrow head per boundary segment
// against the load direction (reversed for a negative value, two for a
// moment), the text with its "Q:" prefix, nothing with switch 115 or without
// a valid element.
#include "area/areas.h"
#include "draw_fixture.h"
#include "plugins/plugin_fixture.h"

#include "vltdocument/binaryarchive.h"
#include "vltdocument/legacyload.h"
#include "vltdocument/systemmanager.h"
#include "vltgeometry/acaddraw.h"
#include "vltstructelem/loads/legacyloads.h"

#include <algorithm>
#include <cstring>

namespace vlt::be::test {
namespace {

using vlt::be::legacy::SEAreaLoad;
using vlt::display::Kind;
using vlt::display::Primitive;
using vlt::elem::legacy::VLT_Load;

// Draws the load's plug-ins into a viewport, as the host would hand the
// load entity's viewport drawing to them.
class LoadViewportDrawer final : public AcDbEntity {
 public:
  // Holds references only: the load and the system must outlive the drawer, and the load must stay
  // open while it draws.
  LoadViewportDrawer(VLT_Load& load, vlt::System& system) : m_load(load), m_system(system) {}
  // Returning false tells the graphics system that the drawing depends on the viewport, which
  // makes it call subViewportDraw; with true the plug-ins would not be reached.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw*) override { return Adesk::kFalse; }
  void subViewportDraw(AcGiViewportDraw* vd) override {
    // The wrapper is given the load, not this drawer, so the plug-ins draw on behalf of the entity
    // they belong to.
    vlt::AcadViewportDraw draw(*vd, m_load);
    m_load.triggerOnViewportDraw(draw, m_system);
  }

 private:
  VLT_Load& m_load;
  vlt::System& m_system;
};

class LegacyAreaLoadTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    // Switch 115 suppresses the whole drawing when it is 1, so it has to be 0 for the tests that
    // expect heads and texts.
    settings().setSwitch(115, 0);
    settings().setSize(2, 0.5);
    settings().setSize(4, 0.25);
    settings().setSize(7, 1.0);
    settings().setSwitch(151, 0);
  }
  vlt::System& system() { return *vlt::SystemManager::instance().getSystemById(addSystem()); }

  // A load of `type` and `value` on a 10 x 10 square area.
  AcDbObjectId addLoad(int type, double value, const std::wstring& text = L"q") {
    VLT_BEArea* area = squareArea();
    useSystem(*area);
    // The area goes into the database first because the load refers to it by its object id.
    m_area = add(area);
    auto* load = new VLT_Load();
    load->setElement(m_area);
    load->setType(type);
    // A single vertex carries the value and the text; the plug-in spreads them over the boundary
    // when it updates or draws.
    VLT_Load::VertexList vertices(1);
    vertices[0].value = value;
    vertices[0].text = text;
    load->setVertices(vertices);
    load->addPlugin(std::make_shared<SEAreaLoad>());
    useSystem(*load);
    return add(load);
  }
  static SEAreaLoad* pluginOf(VLT_Load& load) { return load.findPlugin<SEAreaLoad>(); }

  // Draws through a display of its own, so the result holds the load's primitives and none of the
  // area's. The drawer is declared after the opened load and is thus gone before the load is
  // closed.
  std::vector<Primitive> viewportOf(const AcDbObjectId& id) {
    auto load = open<VLT_Load>(id);
    LoadViewportDrawer drawer(*load.object(), system());
    vlt::display::Display display(db);
    display.draw(&drawer);
    return display.scene().primitives();
  }
  // Arrow heads are recognised by shape alone, as filled polygons of three points; another
  // triangle in the drawing would be counted too.
  static std::vector<Primitive> heads(const std::vector<Primitive>& all) {
    std::vector<Primitive> out;
    for (const auto& p : all)
      if (p.kind == Kind::kPolygon && p.points.size() == 3) out.push_back(p);
    return out;
  }

  // The area of the latest addLoad; a second call in the same test replaces it.
  AcDbObjectId m_area;
};

TEST_F(LegacyAreaLoadTest, ItsVerticesAreTheCornersWithTheFirstValue) {
  const AcDbObjectId id = addLoad(14, 3.5);
  auto load = open<VLT_Load>(id, AcDb::kForWrite);
  ASSERT_TRUE(pluginOf(*load.object())->onUpdateVisualisationGeometry());
  const VLT_Load::VertexList& vertices = load->getVertices();
  // The square has four corners and the first is repeated to close the ring, which makes five
  // vertices. Each takes the value 3.5 of the one vertex the load began with.
  ASSERT_EQ(vertices.size(), 5u);
  const AcGePoint3d corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(vertices[i].pt.isEqualTo(corners[i])) << i;
    EXPECT_EQ(vertices[i].value, 3.5) << i;
    EXPECT_EQ(vertices[i].posSource, vlt::elem::LoadVertex::PS_POINT) << i;
  }
  const auto& curve = pluginOf(*load.object())->visCurve();
  ASSERT_NE(curve, nullptr);
  // Five vertices bound four segments; the repeated corner adds no segment of length zero.
  EXPECT_EQ(curve->getSegmentCount(), 4u);
  EXPECT_TRUE(curve->isClosed());
}

TEST_F(LegacyAreaLoadTest, WithoutAnAreaOrSegmentsThereIsNoOwnCurve) {
  const AcDbObjectId id = addLoad(14, 1.0);
  {
    // The block closes the load again, which has to happen before it is opened for writing a
    // second time below.
    auto load = open<VLT_Load>(id, AcDb::kForWrite);
    // A line is a valid entity but not an area, so the update reports it and returns false.
    load->setElement(add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))));
    asserts.clear();
    EXPECT_FALSE(pluginOf(*load.object())->onUpdateVisualisationGeometry());
    EXPECT_EQ(asserts.count("elem"), 1u);
  }
  // A new area has no boundary segments. The update fails for it too, without a curve being made.
  VLT_BEArea* empty = new VLT_BEArea();
  const AcDbObjectId emptyId = add(empty);
  auto load = open<VLT_Load>(id, AcDb::kForWrite);
  load->setElement(emptyId);
  EXPECT_FALSE(pluginOf(*load.object())->onUpdateVisualisationGeometry());
  EXPECT_EQ(pluginOf(*load.object())->visCurve(), nullptr);
  // A failed update leaves the load's own single vertex in place instead of emptying the list.
  EXPECT_EQ(load->getVertices().size(), 1u);
}

TEST_F(LegacyAreaLoadTest, ArrowHeadsPointAgainstTheLoadDirectionPerSegment) {
  struct Case {
    const char* what;
    int type;
    double value;
    std::size_t heads;
    double baseSide;  // where the heads' bases lie in x from their tips
  };
  // Type 14: global X; the heads point along -D, their bases towards +D... a
  // negative value turns D; type 24 (a moment about X) has two heads each.
  for (const Case& c : {Case{"force", 14, 2.0, 4, -1.0}, Case{"negative", 14, -2.0, 4, 1.0},
                        Case{"moment", 24, 2.0, 8, -1.0}}) {
    SCOPED_TRACE(c.what);
    const AcDbObjectId id = addLoad(c.type, c.value);
    const auto all = heads(viewportOf(id));
    ASSERT_EQ(all.size(), c.heads);
    // Each of the four segments has its tip at one corner, so the tips also tell which segment a
    // head belongs to. That gives 4 heads for a force and 4 * 2 = 8 for a moment.
    const AcGePoint3d tips[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (const AcGePoint3d& tip : tips) {
      // Finds the first head touching this corner; for the moment the second head at the same
      // corner is covered by the count alone.
      const auto at = std::find_if(all.begin(), all.end(), [&](const Primitive& p) {
        return std::any_of(p.points.begin(), p.points.end(), [&](const AcGePoint3d& q) { return q.isEqualTo(tip); });
      });
      ASSERT_NE(at, all.end()) << tip.x << "," << tip.y;
      // The tip itself adds 0, so the sign of the sum tells on which side the base lies. For a
      // force of 2.0 the base has the smaller x, the sum is negative, and times baseSide -1 it
      // comes out positive; for -2.0 both signs turn.
      double sumX = 0.0;
      for (const AcGePoint3d& q : at->points) sumX += q.x - tip.x;
      EXPECT_GT(sumX * c.baseSide, 0.0);
    }
  }
}

TEST_F(LegacyAreaLoadTest, TheTextTakesTheLoadsNameBeforeAColon) {
  const AcDbObjectId plain = addLoad(14, 2.0, L"2.00");
  auto shown = texts(viewportOf(plain));
  // One text per boundary segment, as with the heads.
  ASSERT_EQ(shown.size(), 4u);
  for (const auto& t : shown) EXPECT_EQ(t, L"2.00");

  const AcDbObjectId named = addLoad(14, 2.0, L"2.00");
  // The name is property 30001, stored as a std::wstring. The temporary closes the load at the end
  // of the statement, so that viewportOf can open it again.
  open<VLT_Load>(named, AcDb::kForWrite)->setProperties().set(30001, std::wstring(L"Q"));
  shown = texts(viewportOf(named));
  ASSERT_EQ(shown.size(), 4u);
  for (const auto& t : shown) EXPECT_EQ(t, L"Q:2.00");

  // No text: heads only.
  const AcDbObjectId silent = addLoad(14, 2.0, L"");
  const auto all = viewportOf(silent);
  EXPECT_TRUE(texts(all).empty());
  EXPECT_EQ(heads(all).size(), 4u);
}

TEST_F(LegacyAreaLoadTest, NothingIsDrawnWithSwitch115OrWithoutAValidElement) {
  const AcDbObjectId id = addLoad(14, 2.0);
  settings().setSwitch(115, 1);
  EXPECT_TRUE(viewportOf(id).empty());
  settings().setSwitch(115, 0);
  open<VLT_Load>(id, AcDb::kForWrite)->setElement(AcDbObjectId::kNull);
  // Clearing first leaves just the reports of the drawing that follows.
  asserts.clear();
  EXPECT_TRUE(viewportOf(id).empty());
  // The missing element is reported once for the whole drawing, not once per segment.
  EXPECT_EQ(asserts.count("!load.getElement().isNull() && load.getElement().isValid()"), 1u);
}

TEST_F(LegacyAreaLoadTest, LocalTypesFollowTheAreasAxes) {
  VLT_BEArea* area = squareArea();
  // Turning the local x axis to (0, 1, 0) separates it from the global one, so a mix-up of local
  // and global types cannot pass unnoticed.
  area->setLocalX(AcGeVector3d(0, 1, 0));
  // Type 11 follows the area's local x and type 13 its normal, while type 14 takes the x axis of
  // the system and ignores the area's axes.
  EXPECT_TRUE(vlt::be::legacy::loadDirection(system(), 11, area).isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_TRUE(vlt::be::legacy::loadDirection(system(), 13, area).isEqualTo(area->normal()));
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  system().getCoordinateSystem(origin, x, y, z);
  EXPECT_TRUE(vlt::be::legacy::loadDirection(system(), 14, area).isEqualTo(x));
  // This area was never added to the database, so the test still owns it and has to delete it.
  delete area;
}

using LegacyAreaLoadRecordTest = PluginTest;

TEST_F(LegacyAreaLoadRecordTest, ItsFrameFollowsTheElementLoadAndANewerOneIsRefused) {
  SEAreaLoad load;
  vlt::serialization::BinaryOutArchive out;
  ASSERT_TRUE(static_cast<const vlt::elem::ElementBase::IPlugin&>(load).save(out));
  // ... element-load part, UInt32 1, UInt32 0x81A7A7C1, the frame's end word.
  std::vector<unsigned char> bytes(out.data(), out.data() + out.marker());
  ASSERT_GE(bytes.size(), 12u);
  // The record ends in three words of 4 bytes: the version at size - 12, the plug-in's end word at
  // size - 8 and the frame's at size - 4. Counting from the end keeps the test independent of the
  // length of the element-load part.
  unsigned version = 0, magic = 0;
  std::memcpy(&version, &bytes[bytes.size() - 12], 4);
  std::memcpy(&magic, &bytes[bytes.size() - 8], 4);
  EXPECT_EQ(version, 1u);
  EXPECT_EQ(magic, 0x81A7A7C1u);

  auto read = [&](const std::vector<unsigned char>& record) {
    SEAreaLoad back;
    vlt::serialization::BinaryInArchive in(record.data(), static_cast<std::uint32_t>(record.size()));
    // Object references are kept beside the byte buffer, so a reader made from the bytes alone
    // needs both lists copied over to resolve them.
    in.softPointers_ = out.softPointers_;
    in.hardPointers_ = out.hardPointers_;
    return static_cast<vlt::elem::ElementBase::IPlugin&>(back).load(in, vlt::elem::ElementBase::kVersion);
  };
  // The unchanged bytes must load without a report first; only then can the failures below be put
  // down to the one byte each of them alters.
  EXPECT_TRUE(read(bytes));
  EXPECT_TRUE(asserts.empty());

  std::vector<unsigned char> newer = bytes;
  // The lowest byte of a word comes first, so this turns version 1 into 2.
  newer[newer.size() - 12] = 2;
  EXPECT_FALSE(read(newer));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);

  // Starts again from the good record, so the version is back at 1 and the read gets as far as the
  // end word.
  std::vector<unsigned char> wrong = bytes;
  // The exclusive or with 0xFF changes every bit of the byte, so it differs from the right one
  // whatever that is.
  wrong[wrong.size() - 8] ^= 0xFF;
  EXPECT_FALSE(read(wrong));
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
}

}  // namespace
}  // namespace vlt::be::test
