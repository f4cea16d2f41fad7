#pragma once
// Layers and linetypes as proxy graphics name them: by their place among
// the records of the drawing's tables (erased records not counted), the
// way files keep them. Looked up once, when first asked.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "db/dbenums.h"

#include <cstdint>
#include <optional>
#include <vector>

class AcDbDatabase;

namespace vlt::display {

class ProxyTables {
 public:
  // Without a drawing every index is -1 and every id null.
  explicit ProxyTables(AcDbDatabase* database) : database_(database) {}

  // -1 when the record is not in the drawing's table.
  std::int32_t layerIndex(AcDbObjectId id) { return id.isNull() ? -1 : indexOf(layers(), id); }
  std::int32_t linetypeIndex(AcDbObjectId id) { return id.isNull() ? -1 : indexOf(linetypes(), id); }
  // Null when the index is out of the table's range.
  AcDbObjectId layerAt(std::int64_t index) { return index < 0 ? AcDbObjectId() : at(layers(), index); }
  AcDbObjectId linetypeAt(std::int64_t index) { return index < 0 ? AcDbObjectId() : at(linetypes(), index); }

 private:
  template <class Table>
  const std::vector<AcDbObjectId>& records(std::optional<std::vector<AcDbObjectId>>& kept,
                                           Acad::ErrorStatus (AcDbDatabase::*get)(Table*&, AcDb::OpenMode));
  const std::vector<AcDbObjectId>& layers();
  const std::vector<AcDbObjectId>& linetypes();
  static std::int32_t indexOf(const std::vector<AcDbObjectId>& ids, AcDbObjectId id);
  static AcDbObjectId at(const std::vector<AcDbObjectId>& ids, std::int64_t index);

  AcDbDatabase* database_;
  std::optional<std::vector<AcDbObjectId>> layers_;
  std::optional<std::vector<AcDbObjectId>> linetypes_;
};

}  // namespace vlt::display
