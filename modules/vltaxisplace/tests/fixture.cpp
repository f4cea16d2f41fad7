/*
 * Builds the axes, placed points, graphs and raw records that the axis tests start from. Axes and
 * points must name an analysis system, which is made on first need and remembered, so the helpers
 * that use it can run in any order. A placement is first put into the drawing as a point and then
 * entered in its axis's map, so the axis must already be there and not be held open by the caller.
 * Graph links are made by filing a record and letting the graph read it.
 */
#include "fixture.h"

#include "samplestore.h"
#include "db/dbentity.h"
#include "display/display.h"
#include "vltdocument/nodadb.h"
#include "vltbase/property_tree.h"
#include "vltdocument/plugin_general.h"
#include "vltdocument/systemmanager.h"
#include "db/testing/drawings.h"

#include "core/acstring.h"

#include <cstring>

namespace vlt::test {

AcDbObjectId AxisTest::addSystem() {
  if (!m_store.isNull()) return m_store;
  m_store = vlt::doc::sample::ensureStore(*db);
  EXPECT_FALSE(m_store.isNull());
  return m_store;
}

vlt::settings::Settings& AxisTest::settings() {
  // This pointer ends with the function, so the reference returned relies on the manager keeping
  // the system alive.
  std::shared_ptr<vlt::System> system = vlt::SystemManager::instance().getSystemById(addSystem());
  EXPECT_TRUE(system);
  return system->visSettings();
}

void AxisTest::useSystem(VLT_TRASAL_Axis& axis) { axis.setNodDatabaseId(addSystem(), vlt::adb::kStandardNodAdbName); }

std::vector<vlt::display::Primitive> AxisTest::drawn(const AcDbObjectId& id) {
  vlt::display::Display display(db);
  auto entity = open<AcDbEntity>(id);
  display.draw(entity.object(), id);
  // Returned as a copy, since the display and its scene end here.
  return display.scene().primitives();
}

std::vector<const vlt::display::Primitive*> AxisTest::of(const std::vector<vlt::display::Primitive>& all,
                                                         vlt::display::Kind kind) {
  std::vector<const vlt::display::Primitive*> out;
  for (const auto& p : all)
    if (p.kind == kind) out.push_back(&p);
  return out;
}

AcDbObjectId AxisTest::addPrimaryAxis(const char* name) {
  auto* axis = new VLT_TRASAL_Axis;
  axis->setType(VLT_TRASAL_Axis::T_PRIMARY);
  axis->setPrimaryAxisName(name);
  axis->setApproximatedGeometry(geomPoints({{0, 0, 0}, {100, 0, 0}}), AcGeVector3d::kXAxis, AcGeVector3d::kXAxis);
  useSystem(*axis);
  return vlt::host::testing::addEntity(*db, axis);
}

AcDbObjectId AxisTest::addPlacement(const AcDbObjectId& axis, const std::string& uid, double s, const wchar_t* name,
                                    const AcGePoint3d& at) {
  auto* point = new vlt::be::VLT_BEPoint(at);
  point->setNodDatabaseId(addSystem(), vlt::adb::kStandardNodAdbName);
  auto placement = std::make_shared<Plugin_Axis_Placement>();
  placement->setAxis(axis);
  // Written straight into the properties as a double.
  placement->properties(AcDb::kForWrite).put_child("s", vlt::property_tree::ptree(boost::any(s)));
  point->addPlugin(placement);
  if (name != nullptr) {
    auto general = std::make_shared<vlt::elem::Plugin_General>();
    general->setName(name);
    point->addPlugin(general);
  }
  const AcDbObjectId id = vlt::host::testing::addEntity(*db, point);
  // The id exists only once the point is in the drawing, so the entry comes last.
  if (!axis.isNull()) open<VLT_TRASAL_Axis>(axis, AcDb::kForWrite)->placements()->emplace(uid, id);
  return id;
}

// The record holds the version, one link with its two ends, the number of actions, the actions and
// an end word. It must follow the graph's own layout.
void fillGraph(AcDbDatabase* db, vlt::AssocGraph& graph, const AcDbObjectId& from, const AcDbObjectId& to,
               const std::vector<std::shared_ptr<vlt::AssocAction>>& actions) {
  auto in = recordOf(db, [&](AcDbDwgFiler& f) {
    f.writeUInt32(vlt::AssocGraph_kVersion);
    f.writeUInt32(1);
    f.writeSoftPointerId(AcDbSoftPointerId(from));
    f.writeSoftPointerId(AcDbSoftPointerId(to));
    f.writeUInt32(static_cast<Adesk::UInt32>(actions.size()));
    for (const auto& a : actions) {
      // The type name goes before the fields, so the reader knows which action to make for them.
      f.writeString(AcString(a->isA().c_str(), AcString::Utf8));
      EXPECT_EQ(a->dwgOutFields(&f), Acad::eOk);
      // Each action has its own end word, besides the one that closes the graph.
      f.writeUInt32(vlt::AssocGraph_kMagic);
    }
    f.writeUInt32(vlt::AssocGraph_kMagic);
  });
  graph.dwgIn(*in);
}

vlt::Blob record(Adesk::Int32 kind, std::uint32_t size, Adesk::Int32 second) {
  vlt::Blob b(size);
  std::memset(b.data(), 0, size);
  // A size below 4 leaves no room for the kind and one below 8 none for the second number; such
  // short records stay zero there.
  if (size >= 4) std::memcpy(b.data(), &kind, 4);
  if (size >= 8) std::memcpy(b.data() + 4, &second, 4);
  return b;
}

std::vector<vlt::adbaxis::GeomPoint> geomPoints(std::initializer_list<AcGePoint3d> points) {
  std::vector<vlt::adbaxis::GeomPoint> out;
  double v = 0.0;
  // The last value counts up from 1: two points get 1.0 and 2.0, whatever their distance.
  for (const AcGePoint3d& p : points) out.push_back({p, 0, v += 1.0});
  return out;
}

}  // namespace vlt::test
