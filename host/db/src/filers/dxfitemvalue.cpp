#include "db/dxfitemvalue.h"

#include "db/memorydxffiler.h"

namespace vlt::host {

namespace {

bool itemKindHolds(DxfValue value, ResbufValue kind) {
  switch (value) {
    case DxfValue::kNone:
      return kind == ResbufValue::None;
    case DxfValue::kText:
      return kind == ResbufValue::String;
    case DxfValue::kInteger:
    case DxfValue::kReal:
      // The filer turns integers and reals into each other as the code asks.
      return kind == ResbufValue::Int16 || kind == ResbufValue::Int32 || kind == ResbufValue::Int64 ||
             kind == ResbufValue::Real;
    case DxfValue::kPoint:
      return kind == ResbufValue::Point2d || kind == ResbufValue::Point3d;
    case DxfValue::kBinary:
      return kind == ResbufValue::Binary;
    case DxfValue::kObjectId:
      return kind == ResbufValue::Name;
  }
  return false;
}

}  // namespace

bool dxfItemHolds(AcDbDxfFiler& filer, const resbuf& item, ResbufValue kind) {
  if (auto* memory = dynamic_cast<MemoryDxfFiler*>(&filer)) {
    const std::size_t position = memory->position();
    if (position == 0 || position > memory->items().size()) return false;
    const DxfItem& last = memory->items()[position - 1];
    if (last.code != item.restype) return false;
    return itemKindHolds(last.kind, kind);
  }
  return resbufValueKind(item.restype) == kind;
}

}  // namespace vlt::host
