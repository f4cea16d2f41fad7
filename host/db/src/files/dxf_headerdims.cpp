// The header's dimension variables: held, else the current style's.
#include "files/dxf_headerdims.h"

#include "db/dbsymtb.h"
#include "db/dimvars.h"

#include <cmath>
#include <optional>
#include <string>

namespace vlt::host::dxffile {

namespace {

using vlt::db::dimvars::Kind;
using vlt::db::dimvars::Variable;

// The header's group of a variable: numbers as 40 or 70, records by name
// (text style 7, linetypes 6, blocks 1).
int headerCode(Kind kind) {
  switch (kind) {
    case Kind::kReal: return 40;
    case Kind::kInt16:
    case Kind::kInt32:
    case Kind::kBool: return 70;
    case Kind::kText:
    case Kind::kBlock: return 1;
    case Kind::kLinetype: return 6;
    case Kind::kTextStyle: return 7;
  }
  return 1;
}

// Whether the version's header has the variable: the blocks R12 names by
// their names stand in every version.
bool inVersion(const Variable& v, AcDb::AcDbDwgVersion version) {
  return version >= v.since || v.r12NameCode != 0;
}

// Cuts toward zero within the signed 16-bit range: 2.9 gives 2. What lies outside, and NaN or
// infinity, becomes 0 instead of the nearest limit, so 40000 gives 0; the test comes first because
// casting such a double is undefined.
std::int64_t integerOf(double v) {
  return std::isfinite(v) && v >= -32768.0 && v <= 32767.0 ? static_cast<std::int64_t>(v) : 0;
}

// The empty name stands for a null id and for a record that does not open; styleItem takes it as
// no value, heldItem writes it as empty text.
std::wstring recordName(AcDbObjectId id) {
  std::wstring name;
  AcDbSymbolTableRecord* record = nullptr;
  if (id.isNull() || acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return name;
  name = record->getName();
  record->close();
  return name;
}

// The header's own value of a variable, in the header's group.
std::optional<DxfItem> heldItem(const vlt::db::HeaderValue& value, int code) {
  // The held type need not fit the group: an integer under 40 is widened to a real, a real under
  // 70 goes through integerOf, and text under 40 or 70 gives none.
  return std::visit(
      [&](const auto& v) -> std::optional<DxfItem> {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) return DxfItem::makeInteger(code, v ? 1 : 0);
        else if constexpr (std::is_same_v<T, Adesk::Int16> || std::is_same_v<T, Adesk::Int32>)
          return code == 40 ? DxfItem::makeReal(code, v) : DxfItem::makeInteger(code, v);
        else if constexpr (std::is_same_v<T, double>)
          return code == 40 ? DxfItem::makeReal(code, v) : DxfItem::makeInteger(code, integerOf(v));
        else if constexpr (std::is_same_v<T, std::wstring>) return code == 40 || code == 70 ? std::nullopt : std::optional(DxfItem::makeText(code, v));
        else if constexpr (std::is_same_v<T, AcDbObjectId>) return DxfItem::makeText(code, recordName(v));
        else return std::nullopt;
      },
      value);
}

// The style's value of a variable, none when it holds none.
std::optional<DxfItem> styleItem(const AcDbDimStyleTableRecord& style, const Variable& v, int code) {
  if (vlt::db::dimvars::numeric(v.kind)) {
    double value = 0;
    if (!style.getVariable(v.name, value)) return std::nullopt;
    return code == 40 ? DxfItem::makeReal(code, value) : DxfItem::makeInteger(code, integerOf(value));
  }
  std::wstring name;
  if (v.kind == Kind::kTextStyle) {
    name = recordName(style.dimtxsty());
  } else if (v.kind == Kind::kText) {
    // Text is given even when empty, unlike the record names below, where an empty name means no
    // value.
    if (!style.getTextVariable(v.name, name)) return std::nullopt;
    return DxfItem::makeText(code, name);
  } else {
    AcDbObjectId id;
    // The stored text serves only when the style has no id for the variable; an id whose record
    // gives no name does not fall back to it.
    if (style.getIdVariable(v.name, id)) name = recordName(id);
    else style.getTextVariable(v.name, name);
  }
  if (name.empty()) return std::nullopt;
  return DxfItem::makeText(code, name);
}

}  // namespace

bool isHeaderDimensionVariable(std::wstring_view name) { return vlt::db::dimvars::byName(name) != nullptr; }

std::vector<DxfItem> headerDimensionVariables(AcDbDatabase& db, AcDb::AcDbDwgVersion version) {
  std::vector<DxfItem> items;
  AcDbDimStyleTableRecord* style = nullptr;
  // Without a style that opens, only the variables the header itself holds are written.
  if (db.dimstyle().isNull() || acdbOpenObject(style, db.dimstyle(), AcDb::kForRead) != Acad::eOk) style = nullptr;
  for (const Variable& v : vlt::db::dimvars::all()) {
    if (!inVersion(v, version)) continue;
    const int code = headerCode(v.kind);
    std::optional<DxfItem> value;
    // A held value settles the variable: if heldItem makes nothing of it, the variable is left out
    // and the style is not asked.
    if (const vlt::db::HeaderValue* held = db.headerVariables().find(v.name)) value = heldItem(*held, code);
    else if (style != nullptr) value = styleItem(*style, v, code);
    // Checked before the 9 group is added, so that no name stands without its value.
    if (!value) continue;
    items.push_back(DxfItem::makeText(9, L"$" + std::wstring(v.name)));
    items.push_back(std::move(*value));
  }
  if (style != nullptr) style->close();
  return items;
}

}  // namespace vlt::host::dxffile
