#include "fixture.h"

#include "samplestore.h"
#include "vltdocument/nodadb.h"
#include "vltdocument/systemmanager.h"

#include <cstring>

namespace vlt::test {

AcDbObjectId AxisTest::addSystem() {
  if (!m_store.isNull()) return m_store;
  m_store = vlt::doc::sample::ensureStore(*db);
  EXPECT_FALSE(m_store.isNull());
  return m_store;
}

vlt::settings::Settings& AxisTest::settings() {
  std::shared_ptr<vlt::System> system = vlt::SystemManager::instance().getSystemById(addSystem());
  EXPECT_TRUE(system);
  return system->visSettings();
}

void AxisTest::useSystem(VLT_TRASAL_Axis& axis) { axis.setNodDatabaseId(addSystem(), vlt::adb::kStandardNodAdbName); }

vlt::Blob record(Adesk::Int32 kind, std::uint32_t size, Adesk::Int32 second) {
  vlt::Blob b(size);
  std::memset(b.data(), 0, size);
  if (size >= 4) std::memcpy(b.data(), &kind, 4);
  if (size >= 8) std::memcpy(b.data() + 4, &second, 4);
  return b;
}

std::deque<vlt::adbaxis::GeomPoint> geomPoints(std::initializer_list<AcGePoint3d> points) {
  std::deque<vlt::adbaxis::GeomPoint> out;
  double v = 0.0;
  for (const AcGePoint3d& p : points) out.push_back({p, 0, v += 1.0});
  return out;
}

}  // namespace vlt::test
