// The reference point's value types: enumeration texts, add-reference
// clean-up, internal vertex names and the records of the point number and
// the add-reference information.
#include "vltsection/refvalues.h"

#include "db/dbentity.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/guard.h"

#include <array>
#include <string>
#include <utility>

namespace {

// The table's row count is part of its type, so it must match the rows listed: a larger count
// would fill up with rows whose text is null, and the lookups walk over every row.
template <class E, std::size_t N>
using Texts = std::array<std::pair<E, const wchar_t*>, N>;

// The point mode and the inclination mode are filed in the reference point's record as these
// texts, not as numbers. Changing a text would leave existing records with one that valueOf no
// longer finds.
constexpr Texts<VLTCK_CSEC_POINT_MODUS, 3> kPointModus{{
    {kVLTCK_singlePointModus, L"kVLTCK_singlePointModus"},
    {kVLTCK_lineModusPolar, L"kVLTCK_lineModusPolar"},
    {kVLTCK_lineModusConstruction, L"kVLTCK_lineModusConstruction"},
}};
constexpr Texts<VLTCK_CSEC_INC_MODUS, 4> kIncModus{{
    {kVLTCK_INCnothing, L"kVLTCK_INCnothing"},
    {kVLTCK_INC_left, L"kVLTCK_INC_left"},
    {kVLTCK_INC_right, L"kVLTCK_INC_right"},
    {kVLTCK_INC_var, L"kVLTCK_INC_var"},
}};
constexpr Texts<VLTCK_CSEC_POINT_RELATION, 3> kRelation{{
    {kVLTCK_relativ, L"kVLTCK_relativ"},
    {kVLTCK_absolut, L"kVLTCK_absolut"},
    {kVLTCK_global, L"kVLTCK_global"},
}};
constexpr Texts<VLTCK_CSEC_REFPOINT_VARIABLETYPE, 5> kVariableType{{
    {kVLTCK_nothingVariableTyp, L"kVLTCK_nothingVariableTyp"},
    {kVLTCK_pointVariableTyp, L"kVLTCK_pointVariableTyp"},
    {kVLTCK_normalVariableTyp, L"kVLTCK_normalVariableTyp"},
    {kVLTCK_traceVariableTyp, L"kVLTCK_traceVariableTyp"},
    {kVLTCK_extendVariableTyp, L"kVLTCK_extendVariableTyp"},
}};

// A value outside the table gives an empty text, which valueOf in turn finds in none of the
// tables.
template <class E, std::size_t N>
CString textOf(const Texts<E, N>& texts, E value) {
  for (const auto& [v, text] : texts) {
    if (v == value) return CString(text);
  }
  return CString();
}

// An unknown text leaves value as it was and nothing is reported, so the caller must give it a
// sensible value beforehand.
template <class E, std::size_t N>
void valueOf(const Texts<E, N>& texts, const CString& text, E& value) {
  for (const auto& [v, name] : texts) {
    if (text == name) {
      value = v;
      return;
    }
  }
}

}  // namespace

// The enumeration type of the argument picks the overload and with it the table. A new enumeration
// needs a table and a function in each direction.
CString vlt_ckTextOf(VLTCK_CSEC_POINT_MODUS value) { return textOf(kPointModus, value); }
CString vlt_ckTextOf(VLTCK_CSEC_INC_MODUS value) { return textOf(kIncModus, value); }
CString vlt_ckTextOf(VLTCK_CSEC_POINT_RELATION value) { return textOf(kRelation, value); }
CString vlt_ckTextOf(VLTCK_CSEC_REFPOINT_VARIABLETYPE value) { return textOf(kVariableType, value); }
void vlt_ckValueOf(const CString& text, VLTCK_CSEC_POINT_MODUS& value) { valueOf(kPointModus, text, value); }
void vlt_ckValueOf(const CString& text, VLTCK_CSEC_INC_MODUS& value) { valueOf(kIncModus, text, value); }
void vlt_ckValueOf(const CString& text, VLTCK_CSEC_POINT_RELATION& value) { valueOf(kRelation, text, value); }
void vlt_ckValueOf(const CString& text, VLTCK_CSEC_REFPOINT_VARIABLETYPE& value) {
  valueOf(kVariableType, text, value);
}

// Returns whether anything was removed: "=#A+1" becomes "A1" with true, while "A1" stays untouched
// with false. A text made up of special characters alone becomes empty, also with true.
bool vlt_deleteSpecialCharOfAddRef(CString& text) {
  // The section sign is written as an escape, so the set does not depend on the encoding of the
  // source file.
  static const std::wstring kSpecial = L"=#!\u00A7$%&/()?+_";
  std::wstring kept;
  for (wchar_t c : text.str()) {
    if (kSpecial.find(c) == std::wstring::npos) kept.push_back(c);
  }
  // Comparing lengths is enough, because the loop drops characters but does not change or reorder
  // those it keeps.
  if (kept.size() == text.str().size()) return false;
  text = kept;
  return true;
}

// Each number gets at least two digits: 1 and 2 give "0102", the four-character form that
// pointNumberOfReference splits again. Two is no upper limit: 12 and 105 give "12105", which is no
// longer four characters long.
void vlt_CKassembleInternalVertexName(const int& polygon, const int& vertex, CString& name) {
  name.Format(L"%.2d%.2d", polygon, vertex);
}

// The order of these calls is the order of the items in the record, for reading and writing alike,
// so moving or inserting one changes the stored layout.
void VLT_CKcsecPointNumber::describe(vlt::kit::Fields<VLT_CKcsecPointNumber>& f) {
  using vlt::kit::Item;
  using N = VLT_CKcsecPointNumber;
  f.field(L"element", &N::m_objectId, Item::SoftPointer, 330).takes<AcDbEntity>();
  f.field(L"polygon", &N::m_polygon, Item::Int32, 90);
  f.field(L"vertex", &N::m_vertex, Item::Int32, 91);
  f.field(L"title", &N::m_title, Item::String, 1);
  // Filed last and compared on reading, so that a record whose earlier items were read out of step
  // is noticed here.
  f.word(L"end word", {.value = static_cast<std::uint32_t>(kEndWord), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Compare, .code = 92});
}

// Type and relation pass through the class's own text getters and setters instead of being bound
// to the members, so the record holds texts for them.
void VLT_CKcsecAddRefInfo::describe(vlt::kit::Fields<VLT_CKcsecAddRefInfo>& f) {
  using vlt::kit::Item;
  using A = VLT_CKcsecAddRefInfo;
  f.field(L"add reference", &A::m_addRef, Item::String, 1);
  f.property<CString>(
      L"add-reference type", [](const A& a) { return a.getAddRefTypeAsCString(); },
      [](A& a, const CString& text) { a.setAddRefTypeFromCString(text); }, Item::String, 1);
  f.property<CString>(
      L"relation", [](const A& a) { return a.getRelationTypeAsCString(); },
      [](A& a, const CString& text) { a.setRelationTypeFromCString(text); }, Item::String, 1);
  f.field(L"stress point", &A::m_stressPoint, Item::Boolean, {90, Item::Int32});
  f.word(L"end word", {.value = static_cast<std::uint32_t>(kEndWord), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Compare, .code = 92});
}

namespace {

// A value record alone through a filer: every item checked, the first that
// fails ending the record with its status.
template <class P>
Acad::ErrorStatus readValue(P& part, AcDbDwgFiler* filer) {
  // Checked before the filer is dereferenced below; the part keeps its values.
  if (filer == nullptr) return Acad::eNullFilerPointer;
  // The shield turns an exception thrown while reading into the status kCaughtException, so that
  // it does not travel on into the code that called the filer.
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    vlt::kit::DwgRead in{*filer, 0, false};
    vlt::kit::partOf<P>().readDwg(part, in);
    // The result is the filer's own status after the last item, so a read error it holds reaches
    // the caller.
    return filer->filerStatus();
  });
}

template <class P>
Acad::ErrorStatus writeValue(const P& part, AcDbDwgFiler* filer) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  // Unlike in reading, the status comes from writePartDwg itself.
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return vlt::kit::writePartDwg(part, *filer); });
}

}  // namespace

// These four members let a value be filed on its own, outside the reference point's record, with
// the same item descriptions.
Acad::ErrorStatus VLT_CKcsecPointNumber::dwgOutFields(AcDbDwgFiler* filer) const { return writeValue(*this, filer); }
Acad::ErrorStatus VLT_CKcsecPointNumber::dwgInFields(AcDbDwgFiler* filer) { return readValue(*this, filer); }
Acad::ErrorStatus VLT_CKcsecAddRefInfo::dwgOutFields(AcDbDwgFiler* filer) const { return writeValue(*this, filer); }
Acad::ErrorStatus VLT_CKcsecAddRefInfo::dwgInFields(AcDbDwgFiler* filer) { return readValue(*this, filer); }
