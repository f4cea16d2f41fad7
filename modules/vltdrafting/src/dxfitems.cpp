// Reading the items of a DXF record by the codes of their place.
#include "dxfitems.h"

#include "db/dbmain.h"
#include "db/dxfitemvalue.h"

#include <algorithm>

namespace vlt::drafting {

using vlt::host::ResbufValue;

bool DxfItems::more() { return !filer_.atEndOfObject() && !filer_.atExtendedData(); }

bool DxfItems::take(std::initializer_list<int> codes) {
  if (!more()) return false;
  resbuf item{};
  if (filer_.readResBuf(&item) != Acad::eOk) return false;
  const bool listed = std::find(codes.begin(), codes.end(), item.restype) != codes.end();
  ResbufValue kind = vlt::host::resbufValueKind(item.restype);
  bool holds = vlt::host::dxfItemHolds(filer_, item, kind);
  // An integer of another width is taken by its low bits.
  for (ResbufValue integer : {ResbufValue::Int16, ResbufValue::Int32, ResbufValue::Int64}) {
    if (holds || (kind != ResbufValue::Int16 && kind != ResbufValue::Int32 && kind != ResbufValue::Int64)) break;
    holds = vlt::host::dxfItemHolds(filer_, item, integer);
  }
  if (!listed || !holds) {
    filer_.pushBackItem();
    return false;
  }
  item_ = item;
  return true;
}

bool DxfItems::expect(std::initializer_list<int> codes) {
  if (take(codes)) return true;
  filer_.setError(failure_, L"\nError: expected group code %d", *codes.begin());
  return false;
}

AcDbObjectId DxfItems::id() const {
  AcDbObjectId id;
  if (item_.resval.rlname[0] == 0 || acdbGetObjectId(id, item_.resval.rlname) != Acad::eOk) return AcDbObjectId::kNull;
  return id;
}

}  // namespace vlt::drafting
