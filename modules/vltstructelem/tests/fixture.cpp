/*
 * Gives the tests one lazily made store per fixture object, so the settings changed by a test and
 * the elements it joins belong to the same system. Elements take the store's id, and their
 * information text is read back as one string.
 */
#include "fixture.h"

#include "samplestore.h"
#include "vltdocument/elementinfo.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltstructelem/plugins/general.h"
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

void StructElemTest::makeGeneral(vlt::elem::ElementBase& element, unsigned int number, const std::wstring& name) {
  auto general = std::make_shared<BEPlugin_General>();
  element.addPlugin(general);
  general->setName(name);
  // The number goes in through a save and load round trip: save fills the storage with the
  // element's present values, one key is overwritten, and load puts it all back, so the name set
  // before survives.
  vlt::KeyValueStorage numbering;
  element.save(numbering);
  numbering.set("general/number", static_cast<int>(number));
  element.load(numbering);
}

std::wstring infoText(const vlt::elem::ElementBase& element, bool oneLine, bool framework) {
  vlt::ElementInfoContext context;
  context.setTitleOnly(oneLine);
  if (framework) {
    // The qualified name switches virtual dispatch off, so a derived element's own text stays out.
    element.vlt::elem::ElementBase::appendElementInfo(context);
  } else {
    element.appendElementInfo(context);
  }
  std::wstring text;
  for (const std::wstring& line : context.lines()) text += line;
  return text;
}

}  // namespace vlt::be::test
