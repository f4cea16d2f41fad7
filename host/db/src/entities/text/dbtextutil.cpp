// Helpers of the text-like entities.
#include "entities/text/dbtextutil.h"

#include "db/dbdatabase.h"
#include "db/dbsymtb.h"

namespace vlt::db {

// Translates between text style ids and names, reads a style's look, and splits long text for DXF.
// The lookups open a record or table for reading, copy out what they need and close it again
// before returning. Failure shows up as a default or a null id, not as an error code.
std::wstring textStyleName(AcDbObjectId style) {
  std::wstring name = L"Standard";
  AcDbTextStyleTableRecord* record = nullptr;
  if (!style.isNull() && acdbOpenObject(record, style, AcDb::kForRead) == Acad::eOk) {
    if (record->getName() != nullptr && *record->getName() != 0) name = record->getName();
    record->close();
  }
  return name;
}

AcDbObjectId textStyleByName(AcDbDatabase* db, const ACHAR* name) {
  AcDbObjectId id;
  if (db == nullptr || name == nullptr) return id;
  AcDbTextStyleTable* table = nullptr;
  if (db->getTextStyleTable(table, AcDb::kForRead) == Acad::eOk) {
    // A failed lookup may not leave a partial id behind.
    if (table->getAt(name, id) != Acad::eOk) id = AcDbObjectId::kNull;
    table->close();
  }
  return id;
}

void textStyleLook(AcDbObjectId style, double& widthFactor, double& oblique) {
  widthFactor = 1.0;
  oblique = 0.0;
  AcDbTextStyleTableRecord* record = nullptr;
  if (style.isNull() || acdbOpenObject(record, style, AcDb::kForRead) != Acad::eOk) return;
  // A width factor of zero or less would collapse the text, so the default 1 stays.
  if (record->xScale() > 0.0) widthFactor = record->xScale();
  oblique = record->obliquingAngle();
  record->close();
}

void writeDxfChunkedText(AcDbDxfFiler* filer, const std::wstring& text) {
  constexpr std::size_t kChunk = 250;
  std::size_t start = 0;
  // 600 characters give two chunks of 250 and a final one of 100. Exactly 250 go out whole under
  // code 1, and an empty text still writes that group.
  while (text.size() - start > kChunk) {
    filer->writeString(3, text.substr(start, kChunk).c_str());
    start += kChunk;
  }
  filer->writeString(1, text.substr(start).c_str());
}

}  // namespace vlt::db
