// Loads under an analysis system: dead weight along its gravity axis (its
// direction and the drawing of a point load), and the export of a load
// through the system of its element's drawing.
#include "loads_fixture.h"

#include "vltadbaccess/memoryadb.h"
#include "vltdocument/adbrecord.h"
#include "vltdocument/dictionaries.h"
#include "vltdocument/nodadb.h"
#include "vltdocument/systemmanager.h"
#include "vltdocument/usesystem.h"

#include "db/dbapserv.h"

#include "display/display.h"
#include "display/scene.h"
#include "vltgeometry/acaddraw.h"

#include <cstddef>
#include <cstring>

namespace vlt::elem::test {
namespace {

template <class T>
void put(std::vector<std::uint8_t>& bytes, std::size_t offset, const T& value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// A system record with gravity along -Z, in drawing units, into `adb`.
void writeSystem(vlt::adb::IAdb& adb) {
  std::vector<std::uint8_t> record(vlt::kBuiltSystemRecordSize, 0);
  put(record, offsetof(vlt::tagADB_SYST, iachs), std::int32_t{-3});
  put(record, offsetof(vlt::tagADB_SYST, igdiv), std::int32_t{10000});
  const std::size_t frame = offsetof(vlt::tagADB_SYST, m_tg);
  put(record, frame + 12, 1.0f);
  put(record, frame + 28, 1.0f);
  put(record, frame + 44, 1.0f);
  const vlt::PersistentSystemInfo unit{2, 13, 1.0};
  ASSERT_EQ(adb.write(10, 0, record.data(), static_cast<unsigned>(record.size()), vlt::adb::kFirst), AD_ERR_NONE);
  ASSERT_EQ(adb.write(10, 102, &unit, sizeof unit, vlt::adb::kFirst), AD_ERR_NONE);
}

void withGravityMinusZ(vlt::System& system) {
  vlt::adb::MemoryAdb adb;
  ASSERT_EQ(adb.open(L"loads", vlt::adb::kVirazuLocking), AD_ERR_NONE);
  writeSystem(adb);
  ASSERT_TRUE(system.updateFrom(adb));
}

TEST_F(LoadTest, DeadWeightActsAlongTheGravityAxis) {
  withGravityMinusZ(system);
  if (HasFatalFailure()) return;
  ASSERT_EQ(system.gravityDirection(), vlt::kGravityMinusZ);
  EXPECT_TRUE(getDirectionFor(system, 10, boost::none).isEqualTo(-AcGeVector3d::kZAxis));

  // A point load of 5: the shaft from the point up to 1.0 above it, the
  // text at its top; with -5 the shaft below the point.
  vlt::host::testing::TestDrawing drawing;
  auto* owner = new OpenLoad();
  vlt::host::testing::addEntity(drawing.db(), owner);
  for (double value : {5.0, -5.0}) {
    TestFreeLoad point;
    point.setVertices({vertexAt({1, 1, 0}, value, L"G")});
    vlt::display::Display display(&drawing.db());
    {
      vlt::AcadWorldDraw wd(display.worldDraw(), *owner);
      point.onWorldDraw(wd, system);
      vlt::AcadViewportDraw vd(display.viewportDraw(), *owner);
      point.onViewportDraw(vd, system);
    }
    std::vector<const vlt::display::Primitive*> lines;
    std::vector<const vlt::display::Primitive*> texts;
    for (const vlt::display::Primitive& p : display.scene().primitives()) {
      if (p.kind == vlt::display::Kind::kPolyline) lines.push_back(&p);
      if (p.kind == vlt::display::Kind::kText) texts.push_back(&p);
    }
    ASSERT_EQ(lines.size(), 1u) << value;
    EXPECT_TRUE(lines[0]->points.front().isEqualTo(AcGePoint3d(1, 1, 0)));
    EXPECT_TRUE(lines[0]->points.back().isEqualTo(AcGePoint3d(1, 1, value > 0 ? 1.0 : -1.0))) << value;
    EXPECT_EQ(texts.size(), 1u);
  }
  owner->close();
}

// The drawing's store with the system of writeSystem, read by the systems.
void addSystem(AcDbDatabase& db) {
  if (vlt::VLT_AdbRecord::desc() == nullptr) {
    vlt::VLT_AdbRecord::rxInit();
    acrxBuildClassHierarchy();
  }
  {
    AcDbObjectId veltplus = vlt::dictionary::getOrCreateVeltPLUS(&db);
    AcDbObjectId store = vlt::acad::get_subDict_id(veltplus, vlt::adb::kStandardNodAdbName, true, &db);
    vlt::acad::get_subDict_id(store, L"ADBASE", true, &db);
    vlt::adb::NodAdb adb(&db);
    ASSERT_EQ(adb.open(vlt::adb::kStandardNodAdbName, vlt::adb::kVirazuLocking), AD_ERR_NONE);
    writeSystem(adb);
    if (::testing::Test::HasFatalFailure()) return;
  }
  vlt::SystemManager::instance().initFromDatabase(&db);
}

// A plug-in that draws a line in world drawing and another in viewport
// drawing, as the legacy element loads draw their arrows.
class DrawingPlugin final : public ElementBase::IPlugin {
 public:
  const std::string& pluginId() const override {
    static const std::string id = "vlt.test.drawing";
    return id;
  }

 protected:
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System&) override { line(wd.wd().geometry(), 0.0); }
  void onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System&) override { line(vd.vd().geometry(), 1.0); }

 private:
  static void line(AcGiGeometry& g, double y) {
    const AcGePoint3d points[2] = {{0, y, 0}, {10, y, 0}};
    g.polyline(2, points);
  }
};

// A legacy load draws nothing of its own: its plug-ins draw it, in world
// and viewport drawing, under the drawing's analysis system.
TEST_F(LoadTest, ALegacyLoadIsDrawnByItsPlugins) {
  vlt::host::testing::TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  addSystem(db);
  if (HasFatalFailure()) return;
  auto* plain = new OpenLoad();
  plain->setNodDatabaseId(AcDbObjectId::kNull, vlt::adb::kStandardNodAdbName);
  const AcDbObjectId bare = vlt::host::testing::addEntity(db, plain);
  auto* owner = new OpenLoad();
  owner->setNodDatabaseId(AcDbObjectId::kNull, vlt::adb::kStandardNodAdbName);
  owner->addPlugin(std::make_shared<DrawingPlugin>());
  const AcDbObjectId id = vlt::host::testing::addEntity(db, owner);
  const auto drawnYs = [&db](const AcDbObjectId& which) {
    vlt::display::Display display(&db);
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenObject(entity, which, AcDb::kForRead), Acad::eOk);
    std::vector<double> ys;
    if (entity == nullptr) return ys;
    display.draw(entity, which);
    entity->close();
    for (const vlt::display::Primitive& p : display.scene().primitives()) ys.push_back(p.points.front().y);
    return ys;
  };
  EXPECT_EQ(drawnYs(id), (std::vector<double>{0.0, 1.0}));
  EXPECT_TRUE(drawnYs(bare).empty()) << "nothing of its own";
}

TEST_F(LoadTest, AnExportGoesThroughTheSystemOfItsElement) {
  vlt::host::testing::TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  addSystem(db);
  if (HasFatalFailure()) return;

  auto* owner = new OpenLoad();
  owner->setNodDatabaseId(AcDbObjectId::kNull, vlt::adb::kStandardNodAdbName);
  auto load = std::make_shared<TestFreeLoad>();
  owner->addPlugin(load);
  load->setDistribution(LD_LINE);
  load->setVertices({vertexAt({0, 0, 0}, 2), vertexAt({10, 0, 0}, 4)});
  load->setVisCurve(polyline({{0, 0, 0}, {10, 0, 0}}));
  vlt::host::testing::addEntity(db, owner);
  const GenericLoad::VertexList vertices = load->getVerticesForExport();
  owner->close();
  // Along the straight curve: its two end points with their values.
  ASSERT_EQ(vertices.size(), 2u);
  EXPECT_TRUE(vertices.front().pt.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_NEAR(vertices.front().value, 2.0, 1e-9);
  EXPECT_TRUE(vertices.back().pt.isEqualTo(AcGePoint3d(10, 0, 0)));
  EXPECT_NEAR(vertices.back().value, 4.0, 1e-9);
  EXPECT_EQ(vertices.back().text, std::wstring());
}

}  // namespace
}  // namespace vlt::elem::test
