// Layers and linetypes of a drawing by their place in its tables.
#include "proxygraphics_tables.h"

#include "db/dbdatabase.h"
#include "db/dbsymtb.h"

#include <algorithm>
#include <memory>

namespace vlt::display {

namespace {

// The records of a table that are not erased, in its order.
std::vector<AcDbObjectId> liveRecords(AcDbSymbolTable* table) {
  std::vector<AcDbObjectId> ids;
  if (table == nullptr) return ids;
  AcDbSymbolTableIterator* raw = nullptr;
  if (table->newIterator(raw) == Acad::eOk && raw != nullptr) {
    const std::unique_ptr<AcDbSymbolTableIterator> it(raw);
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      if (it->getRecordId(id) == Acad::eOk) ids.push_back(id);
    }
  }
  table->close();
  return ids;
}

}  // namespace

// The live records of the table `get` opens, looked up once.
template <class Table>
const std::vector<AcDbObjectId>& ProxyTables::records(std::optional<std::vector<AcDbObjectId>>& kept,
                                                      Acad::ErrorStatus (AcDbDatabase::*get)(Table*&, AcDb::OpenMode)) {
  if (!kept) {
    Table* table = nullptr;
    if (database_ == nullptr || (database_->*get)(table, AcDb::kForRead) != Acad::eOk) table = nullptr;
    kept = liveRecords(table);
  }
  return *kept;
}

const std::vector<AcDbObjectId>& ProxyTables::layers() { return records(layers_, &AcDbDatabase::getLayerTable); }
const std::vector<AcDbObjectId>& ProxyTables::linetypes() {
  return records(linetypes_, &AcDbDatabase::getLinetypeTable);
}

std::int32_t ProxyTables::indexOf(const std::vector<AcDbObjectId>& ids, AcDbObjectId id) {
  if (id.isNull()) return -1;
  const auto found = std::find(ids.begin(), ids.end(), id);
  return found == ids.end() ? -1 : static_cast<std::int32_t>(found - ids.begin());
}

AcDbObjectId ProxyTables::at(const std::vector<AcDbObjectId>& ids, std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(ids.size())) return AcDbObjectId();
  return ids[static_cast<std::size_t>(index)];
}

}  // namespace vlt::display
