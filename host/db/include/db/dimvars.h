#pragma once
// The dimension variables a dimension style keeps, with their DXF groups:
// one table for the style's DXF form, a dimension's own overrides (its
// "ACAD" DSTYLE extended data) and the listing.
#include "db/dwgfiler.h"

#include <span>
#include <string_view>

namespace vlt::db::dimvars {

enum class Kind {
  kReal,       // a double
  kInt16,      // a 16-bit number (flags, counts, colour indices, line weights)
  kInt32,      // a 32-bit number
  kBool,       // group 290
  kText,       // a text (DIMPOST, DIMAPOST)
  kBlock,      // a block record (a name in R12)
  kLinetype,   // a linetype record
  kTextStyle,  // the text style (the style's own member)
};

struct Variable {
  const wchar_t* name;
  int code;
  Kind kind;
  // The first DXF version with the group.
  AcDb::AcDbDwgVersion since;
  // The group of the block's name in R12 (DIMBLK 5, DIMBLK1 6, DIMBLK2 7), else 0.
  int r12NameCode = 0;
};

// Every variable in the order DXF writers give them.
std::span<const Variable> all();
// By name (upper case), null when it is none of them.
const Variable* byName(std::wstring_view name);
// By the group of a style's record or of a DSTYLE override (70 is DIMTFILLCLR
// there; the record's first 70 is its flags); null when none.
const Variable* byCode(int code);
// Whether the variable is kept as a number (a real or an integer kind).
inline bool numeric(Kind kind) {
  return kind == Kind::kReal || kind == Kind::kInt16 || kind == Kind::kInt32 || kind == Kind::kBool;
}

}  // namespace vlt::db::dimvars
