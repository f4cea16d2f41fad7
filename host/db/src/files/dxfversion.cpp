// The DXF versions the writer knows, and what each lacks of the newest.
#include "db/dxfversion.h"

#include "files/dxfversion_rules.h"

#include <algorithm>
#include <cwctype>
#include <initializer_list>
#include <string>

namespace vlt::host {

// Maps drawing versions to DXF names and tells which records, groups and header variables a
// version has. One ordered table of versions serves the lookup by enum value and the one by name.
// Groups from R2000 on, and header variables, go by lists of exceptions, where what is not listed
// counts as present. R12 groups go by a list of what exists, where a record that is not listed has
// no groups at all. The tables are constant, so the calls need no order.
const std::vector<DxfVersion>& dxfVersions() {
  // Oldest first: dxfVersionFor takes the first entry as R12, the second as its fallback, and lets
  // the last entry that fits win.
  static const std::vector<DxfVersion> versions = {
      {L"R12", L"AC1009", AcDb::kDHL_1009},   {L"R2000", L"AC1015", AcDb::kDHL_1015},
      {L"R2004", L"AC1018", AcDb::kDHL_1800}, {L"R2007", L"AC1021", AcDb::kDHL_1021},
      {L"R2010", L"AC1024", AcDb::kDHL_1024}, {L"R2013", L"AC1027", AcDb::kDHL_1027},
      {L"R2018", L"AC1032", AcDb::kDHL_1032},
  };
  return versions;
}

const DxfVersion& dxfVersionFor(AcDb::AcDbDwgVersion version) {
  const std::vector<DxfVersion>& all = dxfVersions();
  // The host counts the versions up to kDHL_1012 as the R12 format.
  if (version <= AcDb::kDHL_1012) return all.front();
  // A version between kDHL_1012 and kDHL_1015 fits no entry in the loop and keeps this start
  // value, R2000. One past kDHL_1032 ends on R2018.
  const DxfVersion* best = &all[1];
  for (std::size_t i = 1; i < all.size(); ++i)
    if (all[i].version <= version) best = &all[i];
  return *best;
}

std::optional<DxfVersion> findDxfVersion(std::wstring_view nameOrAcadver) {
  // Compares without regard to case and over the full length: "r2000" finds R2000, while "R20"
  // stops with i at 3, where b still holds a '0', and fails. An empty view matches nothing. The
  // view needs no closing zero, as its size bounds the loop.
  auto same = [](std::wstring_view a, const wchar_t* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != 0; ++i)
      if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    return i == a.size() && b[i] == 0;
  };
  for (const DxfVersion& v : dxfVersions())
    if (same(nameOrAcadver, v.name) || same(nameOrAcadver, v.acadver)) return v;
  return std::nullopt;
}

namespace dxfrules {

namespace {

constexpr AcDb::AcDbDwgVersion k2000 = AcDb::kDHL_1015;
constexpr AcDb::AcDbDwgVersion k2004 = AcDb::kDHL_1800;
constexpr AcDb::AcDbDwgVersion k2007 = AcDb::kDHL_1021;
constexpr AcDb::AcDbDwgVersion k2010 = AcDb::kDHL_1024;

// Keyed by subclass and code together, since one code can arrive at different times: 440 is k2004
// for AcDbEntity but k2007 for AcDbLayerTableRecord.
struct Since {
  const wchar_t* subclass;
  int code;
  AcDb::AcDbDwgVersion version;
};

// Groups of a subclass that came with a later version than R2000.
const Since kGroups[] = {
    {L"AcDbEntity", 420, k2004},  {L"AcDbEntity", 430, k2004},  {L"AcDbEntity", 440, k2004},
    {L"AcDbEntity", 284, k2007},  {L"AcDbEntity", 347, k2007},  {L"AcDbEntity", 348, k2007},
    {L"AcDbLayerTableRecord", 420, k2004}, {L"AcDbLayerTableRecord", 430, k2004},
    {L"AcDbLayerTableRecord", 440, k2007}, {L"AcDbLayerTableRecord", 347, k2007},
    {L"AcDbLayerTableRecord", 348, k2007},
    {L"AcDbBlockTableRecord", 70, k2007}, {L"AcDbBlockTableRecord", 280, k2007},
    {L"AcDbBlockTableRecord", 281, k2007},
    {L"AcDbMText", 45, k2007},    {L"AcDbMText", 46, k2007},    {L"AcDbMText", 63, k2007},
    {L"AcDbMText", 90, k2007},    {L"AcDbMText", 421, k2007},   {L"AcDbMText", 431, k2007},
    {L"AcDbMText", 441, k2007},
    {L"AcDbHatch", 421, k2004},   {L"AcDbHatch", 450, k2004},   {L"AcDbHatch", 451, k2004},
    {L"AcDbHatch", 452, k2004},   {L"AcDbHatch", 453, k2004},   {L"AcDbHatch", 460, k2004},
    {L"AcDbHatch", 461, k2004},   {L"AcDbHatch", 462, k2004},   {L"AcDbHatch", 463, k2004},
    {L"AcDbHatch", 470, k2004},
    {L"AcDbViewport", 170, k2004}, {L"AcDbViewport", 61, k2007}, {L"AcDbViewport", 63, k2007},
    {L"AcDbViewport", 141, k2007}, {L"AcDbViewport", 142, k2007}, {L"AcDbViewport", 148, k2007},
    {L"AcDbViewport", 149, k2007}, {L"AcDbViewport", 282, k2007}, {L"AcDbViewport", 292, k2007},
    {L"AcDbViewport", 300, k2007}, {L"AcDbViewport", 332, k2007}, {L"AcDbViewport", 333, k2007},
    {L"AcDbViewport", 348, k2007}, {L"AcDbViewport", 349, k2007}, {L"AcDbViewport", 361, k2007},
    {L"AcDbViewport", 421, k2007}, {L"AcDbViewport", 431, k2007},
    {L"AcDbViewportTableRecord", 60, k2007}, {L"AcDbViewportTableRecord", 61, k2007},
    {L"AcDbViewportTableRecord", 141, k2007}, {L"AcDbViewportTableRecord", 142, k2007},
    {L"AcDbViewportTableRecord", 282, k2007}, {L"AcDbViewportTableRecord", 292, k2007},
    {L"AcDbViewportTableRecord", 300, k2007}, {L"AcDbViewportTableRecord", 348, k2007},
    {L"AcDbViewportTableRecord", 349, k2007},
    {L"AcDbAttribute", 280, k2010}, {L"AcDbAttributeDefinition", 280, k2010},
    {L"AcDbDimension", 280, k2010},
    {L"AcDbPolyline", 91, k2010}, {L"AcDbVertex", 91, k2010}, {L"AcDb2dVertex", 91, k2010},
};

// Header variables that came with a later version than R12.
struct HeaderSince {
  const wchar_t* name;
  AcDb::AcDbDwgVersion version;
};
const HeaderSince kHeader[] = {
    {L"CELTSCALE", k2000}, {L"CELWEIGHT", k2000}, {L"INSUNITS", k2000}, {L"MEASUREMENT", k2000},
    {L"PROXYGRAPHICS", k2000}, {L"ANNOALLVISIBLE", k2007}, {L"CANNOSCALE", k2007},
};

}  // namespace

// A pair without a row is present whatever the version, so R12 has to be asked through
// hasR12Group: here even kDHL_1009 gets true for an unlisted group.
bool hasGroup(const std::wstring& subclass, int code, AcDb::AcDbDwgVersion version) {
  for (const Since& s : kGroups)
    if (s.code == code && subclass == s.subclass) return version >= s.version;
  return true;
}

// Matches the exact spelling: CELTSCALE is false for kDHL_1009 and true from k2000 on, while an
// unknown or lower-case name gives true.
bool hasHeaderVariable(const std::wstring& name, AcDb::AcDbDwgVersion version) {
  for (const HeaderSince& h : kHeader)
    if (name == h.name) return version >= h.version;
  return true;
}

namespace {

// The records of R12 files and their groups besides the handle, the
// layer, linetype, colour, paper-space flag, thickness, extrusion and
// extended data (entities) or the name and flags (table records).
struct R12Form {
  const wchar_t* dxfName;
  // Only a view of the codes. The arrays behind it live as long as kR12 because the rows are
  // brace-initialised in place; a list assigned later would be left pointing at a dead array.
  std::initializer_list<int> codes;
};
const R12Form kR12[] = {
    {L"LINE", {10, 11}},
    {L"POINT", {10, 50}},
    {L"CIRCLE", {10, 40}},
    {L"ARC", {10, 40, 50, 51}},
    {L"TRACE", {10, 11, 12, 13}},
    {L"SOLID", {10, 11, 12, 13}},
    {L"3DFACE", {10, 11, 12, 13, 70}},
    {L"TEXT", {1, 7, 10, 11, 40, 41, 50, 51, 71, 72, 73}},
    {L"ATTDEF", {1, 2, 3, 7, 10, 11, 40, 41, 50, 51, 70, 71, 72, 73, 74}},
    {L"ATTRIB", {1, 2, 7, 10, 11, 40, 41, 50, 51, 70, 71, 72, 73, 74}},
    {L"INSERT", {2, 10, 41, 42, 43, 44, 45, 50, 66, 70, 71}},
    {L"POLYLINE", {10, 40, 41, 66, 70, 71, 72, 73, 74, 75}},
    {L"VERTEX", {10, 40, 41, 42, 50, 70, 71, 72, 73, 74}},
    {L"SEQEND", {}},
    {L"VIEWPORT", {10, 40, 41, 68, 69}},
    {L"DIMENSION", {1, 2, 3, 10, 11, 12, 13, 14, 15, 16, 40, 50, 51, 52, 53, 70}},
    {L"VPORT", {10, 11, 12, 13, 14, 15, 16, 17, 40, 41, 42, 43, 44, 50, 51, 71, 72, 73, 74, 75, 76, 77, 78}},
    {L"LTYPE", {3, 40, 49, 72, 73}},
    {L"LAYER", {6, 62}},
    {L"STYLE", {3, 4, 40, 41, 42, 50, 71}},
    {L"VIEW", {10, 11, 12, 40, 41, 42, 43, 44, 50, 71}},
    {L"UCS", {10, 11, 12}},
    {L"APPID", {}},
    {L"DIMSTYLE", {3, 4, 5, 6, 7, 40, 41, 42, 43, 44, 45, 46, 47, 48, 71, 72, 73, 74, 75, 76, 77, 78,
                   140, 141, 142, 143, 144, 145, 146, 147, 170, 171, 172, 173, 174, 175, 176, 177, 178}},
};

const R12Form* r12Form(const std::wstring& dxfName) {
  for (const R12Form& f : kR12)
    if (dxfName == f.dxfName) return &f;
  return nullptr;
}

}  // namespace

AcDb::AcDbDwgVersion firstVersionOf(const std::wstring& dxfName) {
  if (dxfName == L"MESH") return k2010;
  if (dxfName == L"ARC_DIMENSION") return k2004;
  if (dxfName == L"SCALE") return k2007;
  // LINE has a row in kR12 and gives kDHL_1009; LWPOLYLINE has none and gives k2000, as does a
  // name nobody knows.
  return r12Form(dxfName) != nullptr ? AcDb::kDHL_1009 : k2000;
}

bool hasR12Group(const std::wstring& dxfName, int code, bool tableRecord) {
  const R12Form* form = r12Form(dxfName);
  if (form == nullptr) return false;
  // DIMSTYLE has its handle in 105, because 5 is one of its own value groups.
  if (code >= 1000 || code == 5 || (code == 105 && dxfName == L"DIMSTYLE")) return true;
  // Groups 6 and 62 are common to entities but not to table records: LAYER gets them from its own
  // row, and LTYPE with 62 is false.
  if (tableRecord) {
    if (code == 2 || code == 70) return true;
  } else if (code == 8 || code == 6 || code == 62 || code == 67 || code == 39 || code == 210) {
    return true;
  }
  // A point is listed by its first code only, so LINE with 11 is true and with 21 is false.
  return std::find(form->codes.begin(), form->codes.end(), code) != form->codes.end();
}

}  // namespace dxfrules

}  // namespace vlt::host
