#include "fixture.h"

#include "samplestore.h"
#include "vltdocument/nodadb.h"
#include "vltdocument/systemmanager.h"

namespace vlt::be::test {

AcDbObjectId StructElemTest::addSystem() {
  if (!m_store.isNull()) return m_store;
  m_store = vlt::doc::sample::ensureStore(*db);
  EXPECT_FALSE(m_store.isNull());
  return m_store;
}

vlt::settings::Settings& StructElemTest::settings() {
  std::shared_ptr<vlt::System> system = vlt::SystemManager::instance().getSystemById(addSystem());
  EXPECT_TRUE(system);
  return system->visSettings();
}

void StructElemTest::useSystem(vlt::elem::ElementBase& element) {
  element.setNodDatabaseId(addSystem(), vlt::adb::kStandardNodAdbName);
}

}  // namespace vlt::be::test
