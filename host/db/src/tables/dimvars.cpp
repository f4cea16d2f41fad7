// The dimension variables and their DXF groups.
#include "db/dimvars.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace vlt::db::dimvars {

namespace {

// Holds one constant table of dimension variables, each row tying a name to its DXF group code,
// the kind of its value and one of the three versions below, and answers lookups by name or by
// group code. Both lookups return pointers into that table, so a result stays valid for the whole
// run and a variable yields the same pointer either way. The name lookup goes through a sorted
// index built on first use, while the code lookup scans the rows as they stand.
constexpr AcDb::AcDbDwgVersion kR12 = AcDb::kDHL_1009;
constexpr AcDb::AcDbDwgVersion kR2000 = AcDb::kDHL_1015;
constexpr AcDb::AcDbDwgVersion kR2007 = AcDb::kDHL_1021;

// DIMBLK, DIMBLK1 and DIMBLK2 carry a second group code (5, 6 and 7); the other rows leave it out,
// and byCode takes zero there as none. The codes do not rise throughout (148 is followed by 69),
// so the table cannot be binary searched by code. A new row needs a name and codes that no other
// row uses, since a lookup returns a single match.
constexpr Variable kVariables[] = {
    {L"DIMPOST", 3, Kind::kText, kR12},
    {L"DIMAPOST", 4, Kind::kText, kR12},
    {L"DIMSCALE", 40, Kind::kReal, kR12},
    {L"DIMASZ", 41, Kind::kReal, kR12},
    {L"DIMEXO", 42, Kind::kReal, kR12},
    {L"DIMDLI", 43, Kind::kReal, kR12},
    {L"DIMEXE", 44, Kind::kReal, kR12},
    {L"DIMRND", 45, Kind::kReal, kR12},
    {L"DIMDLE", 46, Kind::kReal, kR12},
    {L"DIMTP", 47, Kind::kReal, kR12},
    {L"DIMTM", 48, Kind::kReal, kR12},
    {L"DIMFXL", 49, Kind::kReal, kR2007},
    {L"DIMJOGANG", 50, Kind::kReal, kR2007},
    {L"DIMTXT", 140, Kind::kReal, kR12},
    {L"DIMCEN", 141, Kind::kReal, kR12},
    {L"DIMTSZ", 142, Kind::kReal, kR12},
    {L"DIMALTF", 143, Kind::kReal, kR12},
    {L"DIMLFAC", 144, Kind::kReal, kR12},
    {L"DIMTVP", 145, Kind::kReal, kR12},
    {L"DIMTFAC", 146, Kind::kReal, kR12},
    {L"DIMGAP", 147, Kind::kReal, kR12},
    {L"DIMALTRND", 148, Kind::kReal, kR2000},
    {L"DIMTFILL", 69, Kind::kInt16, kR2007},
    {L"DIMTFILLCLR", 70, Kind::kInt16, kR2007},
    {L"DIMTOL", 71, Kind::kInt16, kR12},
    {L"DIMLIM", 72, Kind::kInt16, kR12},
    {L"DIMTIH", 73, Kind::kInt16, kR12},
    {L"DIMTOH", 74, Kind::kInt16, kR12},
    {L"DIMSE1", 75, Kind::kInt16, kR12},
    {L"DIMSE2", 76, Kind::kInt16, kR12},
    {L"DIMTAD", 77, Kind::kInt16, kR12},
    {L"DIMZIN", 78, Kind::kInt16, kR12},
    {L"DIMAZIN", 79, Kind::kInt16, kR2000},
    {L"DIMARCSYM", 90, Kind::kInt32, kR2000},
    {L"DIMALT", 170, Kind::kInt16, kR12},
    {L"DIMALTD", 171, Kind::kInt16, kR12},
    {L"DIMTOFL", 172, Kind::kInt16, kR12},
    {L"DIMSAH", 173, Kind::kInt16, kR12},
    {L"DIMTIX", 174, Kind::kInt16, kR12},
    {L"DIMSOXD", 175, Kind::kInt16, kR12},
    {L"DIMCLRD", 176, Kind::kInt16, kR12},
    {L"DIMCLRE", 177, Kind::kInt16, kR12},
    {L"DIMCLRT", 178, Kind::kInt16, kR12},
    {L"DIMADEC", 179, Kind::kInt16, kR2000},
    {L"DIMUNIT", 270, Kind::kInt16, kR2000},
    {L"DIMDEC", 271, Kind::kInt16, kR2000},
    {L"DIMTDEC", 272, Kind::kInt16, kR2000},
    {L"DIMALTU", 273, Kind::kInt16, kR2000},
    {L"DIMALTTD", 274, Kind::kInt16, kR2000},
    {L"DIMAUNIT", 275, Kind::kInt16, kR2000},
    {L"DIMFRAC", 276, Kind::kInt16, kR2000},
    {L"DIMLUNIT", 277, Kind::kInt16, kR2000},
    {L"DIMDSEP", 278, Kind::kInt16, kR2000},
    {L"DIMTMOVE", 279, Kind::kInt16, kR2000},
    {L"DIMJUST", 280, Kind::kInt16, kR2000},
    {L"DIMSD1", 281, Kind::kInt16, kR2000},
    {L"DIMSD2", 282, Kind::kInt16, kR2000},
    {L"DIMTOLJ", 283, Kind::kInt16, kR2000},
    {L"DIMTZIN", 284, Kind::kInt16, kR2000},
    {L"DIMALTZ", 285, Kind::kInt16, kR2000},
    {L"DIMALTTZ", 286, Kind::kInt16, kR2000},
    {L"DIMFIT", 287, Kind::kInt16, kR2000},
    {L"DIMUPT", 288, Kind::kInt16, kR2000},
    {L"DIMATFIT", 289, Kind::kInt16, kR2000},
    {L"DIMFXLON", 290, Kind::kBool, kR2007},
    {L"DIMTXSTY", 340, Kind::kTextStyle, kR2000},
    {L"DIMLDRBLK", 341, Kind::kBlock, kR2000},
    {L"DIMBLK", 342, Kind::kBlock, kR2000, 5},
    {L"DIMBLK1", 343, Kind::kBlock, kR2000, 6},
    {L"DIMBLK2", 344, Kind::kBlock, kR2000, 7},
    {L"DIMLTYPE", 345, Kind::kLinetype, kR2007},
    {L"DIMLTEX1", 346, Kind::kLinetype, kR2007},
    {L"DIMLTEX2", 347, Kind::kLinetype, kR2007},
    {L"DIMLWD", 371, Kind::kInt16, kR2000},
    {L"DIMLWE", 372, Kind::kInt16, kR2000},
};

// The variables in the order of their names, for a binary search: every
// header variable a DXF file is read or written with asks whether it is one.
const std::array<const Variable*, std::size(kVariables)>& byNameOrder() {
  // Filled once, on the first call; C++ makes the initialisation of a local static thread safe.
  static const auto order = [] {
    std::array<const Variable*, std::size(kVariables)> sorted{};
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i] = &kVariables[i];
    // Only the pointers are sorted, so the row order that all() exposes stays as written. A prefix
    // sorts first: DIMBLK comes before DIMBLK1.
    std::sort(sorted.begin(), sorted.end(),
              [](const Variable* a, const Variable* b) { return std::wstring_view(a->name) < std::wstring_view(b->name); });
    return sorted;
  }();
  return order;
}

}  // namespace

std::span<const Variable> all() { return kVariables; }

// The match is exact and case-sensitive, and the search must compare names just as the sort in
// byNameOrder does.
const Variable* byName(std::wstring_view name) {
  const auto& order = byNameOrder();
  const auto it = std::lower_bound(order.begin(), order.end(), name,
                                   [](const Variable* v, std::wstring_view n) { return std::wstring_view(v->name) < n; });
  // lower_bound finds the first name not less than the one asked for, which need not be equal:
  // DIMBL lands on DIMBLK and gives null. DIMZZ sorts after DIMZIN, the last name, so the end test
  // has to come before the dereference.
  return it != order.end() && name == (*it)->name ? *it : nullptr;
}

const Variable* byCode(int code) {
  // Codes 342 and 5 both find DIMBLK. Without the zero test, code 0 would match DIMPOST, the first
  // row with no second code.
  const auto it = std::find_if(std::begin(kVariables), std::end(kVariables),
                               [&](const Variable& v) { return code == v.code || (v.r12NameCode != 0 && code == v.r12NameCode); });
  return it == std::end(kVariables) ? nullptr : &*it;
}

}  // namespace vlt::db::dimvars
