/*
 * Gives each test a known starting state and supplies the helpers that build drawing content or
 * turn settings into comparable values. SetUp loads the module, clears what earlier tests left in
 * the registry and in process-wide lists, and only then creates the drawing. TearDown drops the
 * drawing and empties those lists again. The plan helper registers its application name before it
 * stores a definition.
 */
#include "fixture.h"

#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbsymtb.h"
#include "rx/rxdynlinker.h"
#include "win/winreg.h"

namespace vlt::carpet::test {

void loadModule() {
  // The static keeps the first result, so after a failed load later calls fail the assertion too
  // without trying again.
  static const bool loaded = acrxDynamicLinker->loadModule(L"vltcarpet.dbx", false, false);
  ASSERT_TRUE(loaded) << "the carpet module loads";
}

void registerPlanApplication(AcDbDatabase& db) {
  AcDbRegAppTable* apps = nullptr;
  ASSERT_EQ(db.getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
  // Checked first, so repeated setPlan calls on one drawing add a single record.
  if (!apps->has(L"VLT_ROLMAT")) {
    auto* app = new AcDbRegAppTableRecord();
    app->setName(L"VLT_ROLMAT");
    EXPECT_EQ(apps->add(app), Acad::eOk);
    // Once added, the record belongs to the database and is closed, not deleted.
    app->close();
  }
  apps->close();
}

void setPlan(AcDbObjectId id, const VLT_CROLMAT_PaperSpaceDefinition::Def& def) {
  ASSERT_NE(id.database(), nullptr);
  registerPlanApplication(*id.database());
  VLT_CROLMAT_PaperSpaceDefinition::instance().addDefForId(id, def);
}

void CarpetTest::SetUp() {
  loadModule();
  RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\Veltrane");
  vlt::host::resetDialogs();
  VLT_CROLMAT_Properties::m_curLoadingDBs.clear();
  drawing_ = std::make_unique<vlt::host::testing::TestDrawing>();
}

void CarpetTest::TearDown() {
  // Reset here rather than left to the destructor: members of a derived fixture, such as its fake
  // application, still exist while the drawing goes. The lists are cleared afterwards, which also
  // drops entries made during that destruction.
  drawing_.reset();
  VLT_CROLMAT_Properties::m_curLoadingDBs.clear();
  vlt::host::resetDialogs();
}

vlt::host::BinaryDwgFiler CarpetTest::dwgRecordOf(const VLT_CROLMAT_Properties& settings) {
  vlt::host::BinaryDwgFiler out;
  EXPECT_EQ(settings.dwgOutFields(&out), Acad::eOk);
  return vlt::host::BinaryDwgFiler(out.data(), out.references());
}

std::vector<vlt::host::DxfItem> CarpetTest::dxfRecordOf(const VLT_CROLMAT_Properties& settings) {
  vlt::host::MemoryDxfFiler out;
  EXPECT_EQ(settings.dxfOutFields(&out), Acad::eOk);
  return out.items();
}

std::vector<std::wstring> CarpetTest::filed(const VLT_CROLMAT_Properties& settings) {
  std::vector<std::wstring> lines;
  for (const auto& item : settings.filedItems()) lines.push_back(item.name + L": " + item.value);
  return lines;
}

std::vector<std::wstring> CarpetTest::messageTexts() {
  std::vector<std::wstring> texts;
  for (const auto& record : vlt::host::dialogRecords()) texts.push_back(record.text);
  return texts;
}

// A title block "plko-A" with the attributes given, in `space` of `db`.
AcDbObjectId addTitleBlock(AcDbDatabase& db, const wchar_t* space,
                           const std::vector<std::pair<const wchar_t*, const wchar_t*>>& attributes) {
  AcDbBlockTable* table = nullptr;
  EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId spaceId;
  table->getAt(space, spaceId);
  AcDbObjectId blockId;
  // The definition is created on the first call only; later title blocks in the same drawing refer
  // to the same block.
  if (table->getAt(L"plko-A", blockId) != Acad::eOk) {
    auto* block = new AcDbBlockTableRecord();
    block->setName(L"plko-A");
    EXPECT_EQ(table->add(blockId, block), Acad::eOk);
    block->close();
  }
  table->close();
  auto* reference = new AcDbBlockReference(AcGePoint3d(0, 0, 0), blockId);
  const AcDbObjectId id = vlt::host::testing::addEntity(db, reference, spaceId);
  EXPECT_FALSE(id.isNull());
  AcDbBlockReference* open = nullptr;
  EXPECT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
  for (const auto& [tag, value] : attributes) {
    // The pair holds the tag first, while the constructor takes the value before the tag.
    auto* attribute = new AcDbAttribute(AcGePoint3d(), value, tag);
    EXPECT_EQ(open->appendAttribute(attribute), Acad::eOk);
    attribute->close();
  }
  open->close();
  return id;
}

}  // namespace vlt::carpet::test
