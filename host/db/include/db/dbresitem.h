#pragma once
// Typed group-code items: the stored form of extended data and xrecord
// data, converted to and from result-buffer lists at the interface.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "db/dbhandle.h"
#include "db/dbid.h"
#include "ge/point3d.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class AcDbDwgFiler;
class AcDbDatabase;
struct resbuf;

namespace vlt::db {

// The value kinds of group codes.
enum class ItemKind { kNone, kInt16, kInt32, kInt64, kReal, kText, kPoint, kBinary, kObjectId, kHandle, kBool };
// The kind of a group code (DXF conventions, including the 1000-1071
// extended-data codes and the result-buffer type codes 5000-5030).
ItemKind itemKindOf(int code);

struct ResItem {
  using Value = std::variant<std::monostate, Adesk::Int16, Adesk::Int32, Adesk::Int64, double, std::wstring,
                             AcGePoint3d, std::vector<std::uint8_t>, AcDbObjectId, AcDbHandle, bool>;
  Adesk::Int16 code = 0;
  Value value;
  friend bool operator==(const ResItem&, const ResItem&) = default;
};
using ResItems = std::vector<ResItem>;

// Files the items through a binary filer (count, then code and value of each).
Acad::ErrorStatus writeResItems(AcDbDwgFiler* filer, const ResItems& items);
// Reads what writeResItems wrote; the items are replaced. A count larger
// than the data left or an unknown value tag fails with the filer status.
Acad::ErrorStatus readResItems(AcDbDwgFiler* filer, ResItems& items);
// Reads the items an object keeps as groups of its own DXF data (an
// xrecord's, plot settings'): as readResItems, and a code that cannot stand
// there fails too (0, which starts the next object; extended data, 1000 and
// up; other negative codes; and, where the data ends at the next subclass
// marker, 100), since the DXF written of them would not read back.
Acad::ErrorStatus readObjectDataItems(AcDbDwgFiler* filer, ResItems& items, bool endsAtMarker);
// Reads an object's extended data: as readResItems, and items that are no
// extended data fail too (a list that does not start with an application
// name, 1001, or holds a code outside 1000-1071), as setXData refuses them:
// a DXF group under 1000 would be written as the object's own.
Acad::ErrorStatus readExtendedDataItems(AcDbDwgFiler* filer, ResItems& items);

// Result-buffer lists. Entity names (types 330-369, 1005 handles in xdata)
// are ids; toResbuf gives a new list the caller releases with acutRelRb.
resbuf* toResbuf(const ResItems& items);
Acad::ErrorStatus fromResbuf(const resbuf* list, ResItems& items, AcDbDatabase* db);

}  // namespace vlt::db
