// The drawings, file round trips and class removal of the harness.
#include "vltmodulekit/testing/roundtrip.h"

#include "core/textcodec.h"
#include "db/dbapserv.h"
#include "db/dbdict.h"
#include "db/dbsymtb.h"

namespace vlt::kit::testing {

// The new database is the working one while this object lives. Nested drawings must end in reverse
// order, as each puts back the database it found.
TestDrawing::TestDrawing() : db_(std::make_unique<AcDbDatabase>()) {
  previous_ = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db_.get());
}

TestDrawing::~TestDrawing() {
  // The previous database can be this one if constructing it already made it current; null then
  // avoids leaving a pointer to a database about to be destroyed.
  acdbHostApplicationServices()->setWorkingDatabase(previous_ == db_.get() ? nullptr : previous_);
}

AcDbObjectId TestDrawing::add(AcDbObject* object, const wchar_t* key) {
  // An entity goes to model space and its key is not used.
  if (auto* entity = AcDbEntity::cast(object)) return addEntity(*db_, entity);
  return addObject(*db_, object, key);
}

AcDbObjectId addEntity(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  if (space == nullptr) return AcDbObjectId();
  entity->setDatabaseDefaults(&db);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  // The entity is still open after the append; until it is closed, opening it by its id for
  // another use would fail.
  if (!id.isNull()) entity->close();
  space->close();
  return id;
}

AcDbObjectId addObject(AcDbDatabase& db, AcDbObject* object, const wchar_t* key) {
  AcDbDictionary* dict = nullptr;
  EXPECT_EQ(acdbOpenObject(dict, db.namedObjectsDictionaryId(), AcDb::kForWrite), Acad::eOk);
  if (dict == nullptr) return AcDbObjectId();
  AcDbObjectId id;
  EXPECT_EQ(dict->setAt(key, object, id), Acad::eOk);
  if (!id.isNull()) object->close();
  dict->close();
  return id;
}

std::vector<std::uint8_t> drawingBytes(AcDbDatabase& db) {
  std::vector<std::uint8_t> bytes;
  const auto written = vlt::host::writeDrawing(db, bytes);
  EXPECT_TRUE(written.ok()) << vlt::host::wideToUtf8(written.message);
  return bytes;
}

std::unique_ptr<AcDbDatabase> saveAndReopen(AcDbDatabase& db) {
  const std::vector<std::uint8_t> bytes = drawingBytes(db);
  auto back = std::make_unique<AcDbDatabase>(false, true);
  const auto read = vlt::host::readDrawing(*back, bytes);
  // A failed read is recorded but the database is still returned, so the caller's lookup by handle
  // shows what is absent.
  EXPECT_TRUE(read.ok()) << vlt::host::wideToUtf8(read.message);
  return back;
}

std::unique_ptr<AcDbDatabase> dxfOutAndIn(AcDbDatabase& db, std::string* dxf) {
  std::string text;
  const auto written = vlt::host::writeDxf(db, text);
  EXPECT_TRUE(written.ok()) << vlt::host::wideToUtf8(written.message);
  auto back = std::make_unique<AcDbDatabase>(false, true);
  const auto read = vlt::host::readDxf(*back, text);
  EXPECT_TRUE(read.ok()) << vlt::host::wideToUtf8(read.message);
  // Moved out last, because the read above needs the text.
  if (dxf != nullptr) *dxf = std::move(text);
  return back;
}

// Ids belong to one database while handles survive filing, so an object is found again by its
// handle; an unknown one gives a null id.
AcDbObjectId idOfHandle(AcDbDatabase& db, const AcDbHandle& handle) {
  AcDbObjectId id;
  if (db.getAcDbObjectId(id, false, handle) != Acad::eOk) return AcDbObjectId();
  return id;
}

// An ASSERT_ failing in the body returns from the body alone, so the class is still registered
// again. The hierarchy is rebuilt after that, and the old class pointer must not be used any more.
void withoutClass(AcRxClass* cls, void (*rxInit)(), const std::function<void()>& body) {
  ASSERT_NE(cls, nullptr);
  deleteAcRxClass(cls);
  body();
  rxInit();
  acrxBuildClassHierarchy();
}

namespace detail {

void expectSameBytes(const std::vector<std::uint8_t>& want, const std::vector<std::uint8_t>& got) {
  // Equal lengths let the loop bound by one size index both: {1, 2, 3} against {1, 9, 3} stops at
  // byte 1.
  ASSERT_EQ(want.size(), got.size()) << "the drawing written back differs in length";
  std::size_t at = 0;
  while (at < want.size() && want[at] == got[at]) ++at;
  EXPECT_EQ(at, want.size()) << "the drawing written back differs from byte " << at;
}

AcDbObjectId cloneOwner(AcDbDatabase& db, bool entity) {
  return entity ? db.modelSpaceId() : db.namedObjectsDictionaryId();
}

}  // namespace detail

}  // namespace vlt::kit::testing
