/*
 * Gives a test's drawing its analysis store at most once and loads the system manager from it, so
 * that settings() can find "DIZID" without preparation.
 */
#include "fixture.h"

#include "samplestore.h"
#include "vltdocument/systemmanager.h"

namespace vlt::ck::test {

void SectionTest::addSystem() {
  if (vlt::doc::sample::hasStore(*db)) return;
  EXPECT_TRUE(vlt::doc::sample::addStore(*db));
  vlt::SystemManager::instance().initFromDatabase(db);
}

vlt::settings::Settings& SectionTest::settings() {
  addSystem();
  std::shared_ptr<vlt::System> system = vlt::SystemManager::instance().getSystemByName(db, L"DIZID");
  EXPECT_TRUE(system);
  return system->visSettings();
}

}  // namespace vlt::ck::test
