// The steel list kept in the drawing and its part of the parameters'
// records.
#include "vltrebar/stliindwg.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/mergedlist.h"
#include "filing/dxfrules.h"
#include "vlt_assert/status_check.h"
#include "vltrebar/barhelpers.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// A real diameter below this counts as not given. That covers the 0.0 the lookups pass, and
// negative values too.
constexpr double kNotGiven = 2.220446049250313e-10;
// The count is filed as a 16-bit value: a longer list writes its first
// entries only, so that count and entries always agree.
constexpr std::size_t kMostEntries = 32767;

// The label is stored apart from the sizes because it can't always be derived from them: 9.52 is
// labelled "3A".
struct BuiltIn {
  double nominal;
  double real;
  const wchar_t* text;
};

// Metric sizes (some drawn with a larger outer diameter), half-millimetre
// sizes and the inch sizes "3A" to "18A" in millimetres.
constexpr BuiltIn kBuiltIn[] = {
    {4, 4, L"4"},          {4.5, 4.5, L"4.5"},      {5, 5, L"5"},          {5.5, 5.5, L"5.5"},
    {6, 7, L"6"},          {6.5, 6.5, L"6.5"},      {7, 7, L"7"},          {7.5, 7.5, L"7.5"},
    {8, 10, L"8"},         {8.5, 8.5, L"8.5"},      {9, 9, L"9"},          {9.5, 9.5, L"9.5"},
    {9.52, 9.52, L"3A"},   {10, 12, L"10"},         {10.5, 10.5, L"10.5"}, {11, 11, L"11"},
    {11.5, 11.5, L"11.5"}, {12, 14, L"12"},         {12.7, 12.7, L"4A"},   {14, 17, L"14"},
    {15.88, 15.88, L"5A"}, {16, 19, L"16"},         {19.05, 19.05, L"6A"}, {20, 24, L"20"},
    {22.22, 22.22, L"7A"}, {24, 29, L"24"},         {25, 30, L"25"},       {25.4, 25.4, L"8A"},
    {26, 31, L"26"},       {28, 34, L"28"},         {28.65, 28.65, L"9A"}, {30, 36, L"30"},
    {32, 38, L"32"},       {32.26, 32.26, L"10A"},  {35.81, 35.81, L"11A"}, {36, 43, L"36"},
    {40, 48, L"40"},       {43, 43, L"14A"},        {50, 60, L"50"},       {57.33, 57.33, L"18A"},
};
// Pins the number of rows, so a row lost or added by mistake stops the build. Change the number
// together with the table.
static_assert(std::size(kBuiltIn) == 40);

// Matches the exact double, without tolerance: 9.52 finds "3A", 9.525 finds nothing and gives
// null.
const BuiltIn* builtIn(double nominal) {
  for (const BuiltIn& row : kBuiltIn)
    if (row.nominal == nominal) return &row;
  return nullptr;
}

}  // namespace

// Whatever the caller leaves out is filled in, first from the entry already held, then from the
// built-in table, last from the nominal diameter itself. In an empty list, 8 with 0 and an empty
// text becomes real 10, number "8"; a later call with 8 and 11 changes the real diameter and keeps
// the "8". The chosen number is also handed back through text.
void VLT_CSTLIinDWG::addDiameter(double nominal, double real, CString& text) {
  // NaN compares false with any key and would upset the order of the entries, so it is never
  // added; text then stays as it came.
  if (std::isnan(nominal)) return;
  const auto held = m_entries.find(nominal);
  // The table is consulted only for a diameter not held yet, so values set in this drawing win
  // over the built-in ones.
  const BuiltIn* row = held == m_entries.end() ? builtIn(nominal) : nullptr;
  if (real < kNotGiven) {
    if (held != m_entries.end())
      real = held->second.m_RealDiameter;
    else
      real = row != nullptr ? row->real : nominal;
  }
  if (text.IsEmpty()) {
    if (held != m_entries.end())
      text = held->second.m_BarNumber;
    else
      text = row != nullptr ? CString(row->text) : vlt_GetStr4Block(nominal, nullptr, nullptr);
  }
  Entry& entry = m_entries[nominal];
  entry.m_RealDiameter = real;
  entry.m_BarNumber = text;
}

// Not a pure lookup: an unknown diameter is added with its defaults, and from then on it is listed
// and filed. Asking for 8 in an empty list answers 10 and leaves an entry behind.
double VLT_CSTLIinDWG::getRealDiameter(double nominal) {
  auto held = m_entries.find(nominal);
  if (held != m_entries.end()) return held->second.m_RealDiameter;
  CString text;
  addDiameter(nominal, 0.0, text);
  return m_entries[nominal].m_RealDiameter;
}

// Adds an unknown diameter as getRealDiameter does. The reference leads into the stored entry, so
// a later addDiameter for the same nominal changes the text the caller sees.
const CString& VLT_CSTLIinDWG::getBarNumber(double nominal) {
  auto held = m_entries.find(nominal);
  if (held != m_entries.end()) return held->second.m_BarNumber;
  CString text;
  addDiameter(nominal, 0.0, text);
  return m_entries[nominal].m_BarNumber;
}

// Adds to the set without clearing it, so the diameters of several lists can be gathered in one.
void VLT_CSTLIinDWG::getAllDiameters(std::set<double>& diameters) const {
  for (const auto& [nominal, entry] : m_entries) diameters.insert(nominal);
}

// Both lists run in the order of their keys, so they can be compared pairwise. The size test comes
// first, because it keeps b from running past its end. Values must match exactly.
bool VLT_CSTLIinDWG::operator==(const VLT_CSTLIinDWG& other) const {
  if (m_entries.size() != other.m_entries.size()) return false;
  auto b = other.m_entries.begin();
  for (auto a = m_entries.begin(); a != m_entries.end(); ++a, ++b) {
    if (a->first != b->first || a->second.m_RealDiameter != b->second.m_RealDiameter ||
        a->second.m_BarNumber != b->second.m_BarNumber)
      return false;
  }
  return true;
}

// One entry as it is filed. The key is repeated here because Entry doesn't hold its own nominal
// diameter.
struct VLT_CSTLIinDWG::Stored {
  double nominal = 0.0;
  double real = 0.0;
  CString number;
  static void describe(vlt::kit::Fields<Stored>& f) {
    using vlt::kit::Item;
    f.field(L"nominal", &Stored::nominal, Item::Double, 40);
    f.field(L"real", &Stored::real, Item::Double, 40);
    f.field(L"bar number", &Stored::number, Item::String, 1);
  }
};

// Entries are added or replaced by their nominal diameter; one without a
// number for it is not stored.
void VLT_CSTLIinDWG::describe(vlt::kit::Fields<VLT_CSTLIinDWG>& f) {
  using vlt::kit::Item;
  vlt::kit::MergedList<VLT_CSTLIinDWG, Stored> entries;
  entries.count = {Item::Int16, {70, Item::Int16}};
  entries.each = [](const VLT_CSTLIinDWG& list, const std::function<void(const Stored&)>& fn) {
    for (const auto& [nominal, entry] : list.m_entries) fn(Stored{nominal, entry.m_RealDiameter, entry.m_BarNumber});
  };
  // Takes the filed values as they are, without the defaults of addDiameter: a real diameter filed
  // as 0 is held as 0. Entries the record doesn't mention stay in the list.
  entries.merge = [](VLT_CSTLIinDWG& list, const Stored& s) {
    if (std::isnan(s.nominal)) return;
    Entry& entry = list.m_entries[s.nominal];
    entry.m_RealDiameter = s.real;
    entry.m_BarNumber = s.number;
  };
  entries.most = kMostEntries;
  entries.rules = vlt::rebar::kDxfRules;
  f.custom(L"entries", entries);
}

Acad::ErrorStatus VLT_CSTLIinDWG::dwgOutFields(AcDbDwgFiler* filer) const { return vlt::kit::writePartDwg(*this, *filer); }

// The list has no version of its own.
Acad::ErrorStatus VLT_CSTLIinDWG::dwgInFields(AcDbDwgFiler* filer) { return vlt::kit::readPartDwg(*this, *filer, 0); }

Acad::ErrorStatus VLT_CSTLIinDWG::dxfOutFields(AcDbDxfFiler* filer) const { return vlt::kit::writePartDxf(*this, *filer); }

Acad::ErrorStatus VLT_CSTLIinDWG::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readPartDxf(*this, *filer, 0, vlt::rebar::kDxfRules);
}
