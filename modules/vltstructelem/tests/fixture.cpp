#include "fixture.h"

#include "samplestore.h"
#include "vltdocument/dictionaries.h"
#include "vltdocument/nodadb.h"
#include "vltdocument/systemmanager.h"

namespace vlt::be::test {

AcDbObjectId StructElemTest::addSystem() {
  if (!m_store.isNull()) return m_store;
  EXPECT_TRUE(vlt::doc::sample::addStore(*db));
  vlt::SystemManager::instance().initFromDatabase(db);
  AcDbObjectId top = vlt::dictionary::getVeltPLUS(db);
  m_store = vlt::acad::get_subDict_id(top, vlt::adb::kStandardNodAdbName, false, db);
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
