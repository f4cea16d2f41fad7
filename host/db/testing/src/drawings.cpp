// Test drawings: objects added, drawings written and read back, classes
// taken away for a while.
#include "db/testing/drawings.h"

#include "core/textcodec.h"
#include "db/dbapserv.h"
#include "db/dbdict.h"
#include "db/dbsymtb.h"
#include "db/drawingfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

namespace vlt::host::testing {

namespace {

// The file a kept drawing goes to: the program, the test and the number of the
// drawing the test wrote in that format ("/" of parameterised names as "_").
std::string keptName(const char* extension) {
  // Lives as long as the program, so numbering goes on across repeated calls within a test.
  static std::map<std::string, int> counts;
  // Null when no test is running, for example in set-up code outside a test; the name then says
  // "outside".
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(program_invocation_short_name) + "." +
                     (test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "outside");
  // A slash left in the name would be taken as a folder separator when the file is opened.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  // The count is looked up under the name before the number is appended, so each extension counts
  // on its own: the first DXF of a test ends in ".1.dxf", its second in ".2.dxf", and its first
  // binary drawing still in ".1.vdwg".
  name += std::string(".") + std::to_string(++counts[name + extension]);
  return name + "." + extension;
}

}  // namespace

void keepWritten(const void* data, std::size_t size, const char* extension) {
  // Unset or empty means nothing is kept, and returning here also leaves the count untouched.
  const char* dir = std::getenv("VLT_KEEP_DRAWINGS");
  if (dir == nullptr || *dir == '\0') return;
  std::ofstream out(std::string(dir) + "/" + keptName(extension), std::ios::binary);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

namespace {

// The databases of the test drawings alive, oldest first.
std::vector<AcDbDatabase*>& liveDrawings() {
  // Holds plain pointers without owning them; each TestDrawing enters its database on construction
  // and takes it out on destruction.
  static std::vector<AcDbDatabase*> live;
  return live;
}

}  // namespace

TestDrawing::TestDrawing() : db_(std::make_unique<AcDbDatabase>()) {
  // Has to be read before the new database is set, or the drawing would remember itself.
  previous_ = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db_.get());
  liveDrawings().push_back(db_.get());
}

// While it is the working database, the one before it takes over again;
// when that went first (drawings ending out of order), the latest drawing
// still alive does, so that the working database never outlives its drawing.
TestDrawing::~TestDrawing() {
  // The database is still alive here, as members are destroyed after the destructor's body. It
  // leaves the list first so that live.back() below cannot pick it again.
  std::vector<AcDbDatabase*>& live = liveDrawings();
  live.erase(std::remove(live.begin(), live.end(), db_.get()), live.end());
  // A drawing that is not the working one changes nothing: with A made before B, ending A first
  // leaves B working.
  if (acdbHostApplicationServices()->workingDatabase() != db_.get()) return;
  // The pointer is only compared, never dereferenced, as its database may be gone. A null
  // previous_ counts as alive, so having no working database is restored as such.
  const bool previousAlive =
      previous_ == nullptr || std::find(live.begin(), live.end(), previous_) != live.end();
  // With A, B and C made in turn and B ended first, C finds its previous_ missing from the list
  // and hands over to A; with A gone too, the result is null.
  AcDbDatabase* next = previousAlive ? previous_ : (live.empty() ? nullptr : live.back());
  acdbHostApplicationServices()->setWorkingDatabase(next);
}

AcDbObjectId TestDrawing::add(AcDbObject* object, const wchar_t* key) {
  // The cast gives null for an object that is not an entity; for an entity the key is ignored.
  if (auto* entity = AcDbEntity::cast(object)) return addEntity(*db_, entity);
  return addObject(*db_, object, key);
}

AcDbObjectId addEntity(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId block) {
  // Overwrites properties the caller has set, so use addEntityAsIs where those must survive.
  entity->setDatabaseDefaults(&db);
  return addEntityAsIs(db, entity, block);
}

AcDbObjectId addEntityAsIs(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId block) {
  AcDbBlockTableRecord* owner = nullptr;
  EXPECT_EQ(acdbOpenObject(owner, block.isNull() ? db.modelSpaceId() : block, AcDb::kForWrite), Acad::eOk);
  // EXPECT_EQ records a failure and carries on, so the null pointer needs its own exit.
  if (owner == nullptr) return AcDbObjectId();
  AcDbObjectId id;
  EXPECT_EQ(owner->appendAcDbEntity(id, entity), Acad::eOk);
  // Closed only once the append has given it an id; a refused entity is left as it was, with the
  // caller.
  if (!id.isNull()) entity->close();
  owner->close();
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

AcDbObjectId addBlock(AcDbDatabase& db, const wchar_t* name) {
  AcDbBlockTable* table = nullptr;
  EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  if (table == nullptr) return AcDbObjectId();
  auto* record = new AcDbBlockTableRecord();
  // The name is set before the record goes into the table, which is keyed by name.
  record->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  if (!id.isNull()) record->close();
  table->close();
  return id;
}

const char* nameOf(Format format) { return format == Format::kBinary ? "binary" : "DXF"; }

std::vector<std::uint8_t> drawingBytes(AcDbDatabase& db) {
  std::vector<std::uint8_t> bytes;
  const auto written = writeDrawing(db, bytes);
  // A failed write marks the test as failed but does not stop it; the caller still gets whatever
  // bytes there are.
  EXPECT_TRUE(written.ok()) << wideToUtf8(written.message);
  keepWritten(bytes.data(), bytes.size(), "vdwg");
  return bytes;
}

std::unique_ptr<AcDbDatabase> reopened(AcDbDatabase& db, Format format, std::string* dxf) {
  // Created without the default drawing contents, as ObjectARX expects of a database that a file
  // is read into.
  auto back = std::make_unique<AcDbDatabase>(false, true);
  if (format == Format::kDxf) {
    std::string text;
    const auto written = writeDxf(db, text);
    EXPECT_TRUE(written.ok()) << wideToUtf8(written.message);
    keepWritten(text.data(), text.size(), "dxf");
    const auto read = readDxf(*back, text);
    EXPECT_TRUE(read.ok()) << wideToUtf8(read.message);
    // Moved out last, because keeping and reading both need the text. The caller gets it even when
    // the read failed, which helps in looking into the failure.
    if (dxf != nullptr) *dxf = std::move(text);
  } else {
    const auto read = readDrawing(*back, drawingBytes(db));
    EXPECT_TRUE(read.ok()) << wideToUtf8(read.message);
  }
  return back;
}

std::unique_ptr<AcDbDatabase> saveAndReopen(AcDbDatabase& db) { return reopened(db, Format::kBinary); }

std::unique_ptr<AcDbDatabase> dxfOutAndIn(AcDbDatabase& db, std::string* dxf) {
  return reopened(db, Format::kDxf, dxf);
}

AcDbObjectId idOfHandle(AcDbDatabase& db, const AcDbHandle& handle) {
  AcDbObjectId id;
  // The false argument asks for a lookup without creating an entry; on an error a fresh null id is
  // returned, whatever the call left in id.
  if (db.getAcDbObjectId(id, false, handle) != Acad::eOk) return AcDbObjectId();
  return id;
}

void withoutClass(AcRxClass* cls, void (*rxInit)(), const std::function<void()>& body) {
  ASSERT_NE(cls, nullptr);
  // Registered again however the body ends.
  struct Again {
    void (*rxInit)();
    // Runs on a normal return and on an exception from the body alike. The hierarchy is rebuilt
    // after rxInit, since ObjectARX links newly registered classes only then.
    ~Again() {
      rxInit();
      acrxBuildClassHierarchy();
    }
  } again{rxInit};
  deleteAcRxClass(cls);
  body();
}

void expectSameBytes(const std::vector<std::uint8_t>& want, const std::vector<std::uint8_t>& got) {
  // Ends the function on a mismatch, so the loop below can index both vectors with the one bound.
  ASSERT_EQ(want.size(), got.size()) << "the drawing written back differs in length";
  std::size_t at = 0;
  while (at < want.size() && want[at] == got[at]) ++at;
  // Counts from zero: for 1, 2, 3 against 1, 9, 3 the loop stops at 1 and byte 1 is named. Equal
  // vectors, empty ones included, run through to the size.
  EXPECT_EQ(at, want.size()) << "the drawing written back differs from byte " << at;
}

}  // namespace vlt::host::testing
