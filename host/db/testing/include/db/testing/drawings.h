#pragma once
// Drawings for tests of the host and of modules: objects added to a drawing,
// the drawing written and read back in either format, the bytes of its
// binary form, objects found again by handle, a class taken away for a
// while.
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbmain.h"
#include "rx/rxclass.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlt::host::testing {

// A drawing that is the working database while it lives.
class TestDrawing {
 public:
  TestDrawing();
  ~TestDrawing();
  TestDrawing(const TestDrawing&) = delete;
  TestDrawing& operator=(const TestDrawing&) = delete;

  AcDbDatabase& db() { return *db_; }
  // Entities go to model space, other objects under `key` of the
  // named-object dictionary; closed. Null id when the host refused it.
  AcDbObjectId add(AcDbObject* object, const wchar_t* key = L"TEST_OBJECT");

 private:
  std::unique_ptr<AcDbDatabase> db_;
  AcDbDatabase* previous_ = nullptr;
};

// Appends to `block` of `db` (model space when null), with the drawing's
// defaults; the entity is closed. Null id when the host refused it.
AcDbObjectId addEntity(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId block = AcDbObjectId::kNull);
// The same with the properties the entity has (no drawing defaults).
AcDbObjectId addEntityAsIs(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId block = AcDbObjectId::kNull);
// Sets under `key` of the named-object dictionary of `db`; the object is closed.
AcDbObjectId addObject(AcDbDatabase& db, AcDbObject* object, const wchar_t* key);
// A new block of that name in the block table of `db`; closed.
AcDbObjectId addBlock(AcDbDatabase& db, const wchar_t* name);

enum class Format { kBinary, kDxf };
const char* nameOf(Format format);

// The drawing written in `format` and read into a new database (the DXF
// text written is left in `dxf` when given).
std::unique_ptr<AcDbDatabase> reopened(AcDbDatabase& db, Format format, std::string* dxf = nullptr);
std::unique_ptr<AcDbDatabase> saveAndReopen(AcDbDatabase& db);
std::unique_ptr<AcDbDatabase> dxfOutAndIn(AcDbDatabase& db, std::string* dxf = nullptr);
// The drawing in the binary format.
std::vector<std::uint8_t> drawingBytes(AcDbDatabase& db);

// The groups of the DXF record of the object of that handle, from its 0
// group up to the next one (empty when the text has none).
std::string dxfRecordOf(const std::string& dxf, const AcDbHandle& handle);
// The DXF text with a CLASS entry for `cls` as the drawings of its module
// list it, when the CLASSES section has none of that class (classes that
// tests register themselves belong to no module, so none is written).
std::string withClassListed(const std::string& dxf, const AcRxClass& cls, bool entity);

// The id in `db` of the object of that handle (null when none).
AcDbObjectId idOfHandle(AcDbDatabase& db, const AcDbHandle& handle);

// Runs `body` with `cls` removed from the class dictionary and registers the
// class again with `rxInit` after it.
void withoutClass(AcRxClass* cls, void (*rxInit)(), const std::function<void()>& body);

// With VLT_KEEP_DRAWINGS naming a folder, the drawings the helpers above
// write (binary and DXF) are kept there, one file each, named by the test and
// the drawing's number in it (scripts/record-bytes compares them).
void keepWritten(const void* data, std::size_t size, const char* extension);

// EXPECTs the same bytes, naming the first that differs.
void expectSameBytes(const std::vector<std::uint8_t>& want, const std::vector<std::uint8_t>& got);

}  // namespace vlt::host::testing
