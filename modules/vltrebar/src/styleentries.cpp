// The entries of styles and their parts of the style records.
#include "vltrebar/styleentries.h"

#include "db/dbsymtb.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dxfrules.h"
#include "gi/gidraw.h"
#include "gi/gitraits.h"
#include "vlt_assert/status_check.h"
#include "vltbase/ostream.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/resources.h"

namespace {

constexpr int kLineWeightVersion = 200;
constexpr int kTextLineWeightVersion = 401;
constexpr int kFiveVectorsVersion = 400;


// Takes the stored name, or the fallback when the table lacks it (told once
// for a run of entries naming the same missing name): "<kind> not found!",
// then "Use '<name>' instead of <kind> '<fallback>'", as one note.
void takeName(CString& member, const CString& stored, const AcDbSymbolTable* table, const CString& fallbackName,
              CString& lastMissing, int& repeat, int kindText, const wchar_t* kindFallback) {
  if (stored == lastMissing)
    ++repeat;
  else
    repeat = 0;
  // An empty name names no record: it is kept as it is.
  if (table == nullptr || stored.IsEmpty() || table->has(stored.GetString())) {
    member = stored;
    return;
  }
  member = fallbackName;
  lastMissing = stored;
  if (repeat != 0) return;
  CString kind;
  CString notFound;
  CString instead;
  vlt_loadResString(kind, kindText, kindFallback);
  vlt_loadResString(notFound, 407, L"%s nicht gefunden");
  vlt_loadResString(instead, 267, L"Verwende an Stelle von '%s' %s");
  const CString replacement = kind + L" '" + fallbackName + L"'";
  CString second;
  second.Format(instead.GetString(), stored.GetString(), replacement.GetString());
  vlt_setStreamFormat(vltBeep, notFound.GetString()) << kind;
  vltBeep << L"!\n" << second << kVltHint;
}

// What a binary read of an entry checks its stored name against: the
// drawing's table (null: no check), the name standing in for a missing one
// and the run of missing names the entries of one record share.
struct NameCheck {
  const AcDbSymbolTable* table;
  const CString& fallbackName;
  CString& lastMissing;
  int& repeat;
  int kindText;
  const wchar_t* kindFallback;
};

// The check of the binary read running on this thread; DXF reads, and
// reads outside an entry's binary reader, take the stored name as it is.
thread_local const NameCheck* tNameCheck = nullptr;

class CheckingNames {
 public:
  explicit CheckingNames(const NameCheck& check) : m_previous(tNameCheck) { tNameCheck = &check; }
  ~CheckingNames() { tNameCheck = m_previous; }
  CheckingNames(const CheckingNames&) = delete;
  CheckingNames& operator=(const CheckingNames&) = delete;

 private:
  const NameCheck* m_previous;
};

void takeStoredName(CString& member, const CString& stored) {
  if (tNameCheck == nullptr) {
    member = stored;
    return;
  }
  const NameCheck& c = *tNameCheck;
  takeName(member, stored, c.table, c.fallbackName, c.lastMissing, c.repeat, c.kindText, c.kindFallback);
}

}  // namespace

VLT_CStyleLine::VLT_CStyleLine() { vlt_loadResString(m_Linetype, 4, L"AUSGEZOGEN"); }

void VLT_CStyleLine::putOnTraits(AcGiCommonDraw* draw, const AcDbObjectId& linetype) const {
  if (draw == nullptr) return;
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setColor(static_cast<Adesk::UInt16>(m_Color));
  traits.setLineType(linetype);
  traits.setLineTypeScale(1.0);
  traits.setLineWeight(static_cast<AcDb::LineWeight>(m_LineWeight));
}

bool VLT_CStyleLine::operator==(const VLT_CStyleLine& o) const {
  return m_Linetype == o.m_Linetype && m_Color == o.m_Color && m_Size == o.m_Size &&
         m_LineWeight == o.m_LineWeight;
}

void VLT_CStyleLine::describe(vlt::kit::Fields<VLT_CStyleLine>& f) {
  using vlt::kit::Item;
  using L = VLT_CStyleLine;
  f.property<CString>(
      L"linetype", [](const L& l) { return l.m_Linetype; },
      [](L& l, const CString& stored) { takeStoredName(l.m_Linetype, stored); }, Item::String, 1);
  f.field(L"colour", &L::m_Color, Item::Int16, 70);
  f.field(L"size", &L::m_Size, Item::Double, 40);
  f.field(L"lineweight", &L::m_LineWeight, Item::Int16, 70).since(kLineWeightVersion);
}

Acad::ErrorStatus VLT_CStyleLine::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CStyleLine::dwgInFields(AcDbDwgFiler* filer, int ownerVersion,
                                              const AcDbLinetypeTable* linetypes, const CString& fallbackName,
                                              CString& lastMissing, int& repeat) {
  const NameCheck check{linetypes, fallbackName, lastMissing, repeat, 1036, L"Linientyp"};
  const CheckingNames scope(check);
  return vlt::kit::readPartDwg(*this, *filer, ownerVersion);
}

Acad::ErrorStatus VLT_CStyleLine::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

Acad::ErrorStatus VLT_CStyleLine::dxfInFields(AcDbDxfFiler* filer, int ownerVersion) {
  return vlt::kit::readPartDxf(*this, *filer, ownerVersion, vlt::rebar::kDxfRules);
}

bool VLT_CStyleText::operator==(const VLT_CStyleText& o) const {
  return m_TextStyle == o.m_TextStyle && m_Color == o.m_Color && m_Width == o.m_Width && m_Height == o.m_Height &&
         m_LineWeight == o.m_LineWeight;
}

void VLT_CStyleText::describe(vlt::kit::Fields<VLT_CStyleText>& f) {
  using vlt::kit::Item;
  using S = VLT_CStyleText;
  f.property<CString>(
      L"text style", [](const S& t) { return t.m_TextStyle; },
      [](S& t, const CString& stored) { takeStoredName(t.m_TextStyle, stored); }, Item::String, 1);
  f.field(L"height", &S::m_Height, Item::Double, 40);
  f.field(L"colour", &S::m_Color, Item::Int16, 70);
  f.field(L"width", &S::m_Width, Item::Double, 40);
  f.field(L"lineweight", &S::m_LineWeight, Item::Int16, 70).since(kTextLineWeightVersion);
}

Acad::ErrorStatus VLT_CStyleText::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CStyleText::dwgInFields(AcDbDwgFiler* filer, int ownerVersion,
                                              AcDbTextStyleTable* textStyles, const CString& fallbackName,
                                              CString& lastMissing, int& repeat) {
  Acad::ErrorStatus es = Acad::eOk;
  {
    const NameCheck check{textStyles, fallbackName, lastMissing, repeat, 268, L"Textstil"};
    const CheckingNames scope(check);
    es = vlt::kit::readPartDwg(*this, *filer, ownerVersion);
  }
  if (textStyles != nullptr) {
    VLT_ASSERT_STATUS(textStyles->close());
  }
  return es;
}

Acad::ErrorStatus VLT_CStyleText::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

Acad::ErrorStatus VLT_CStyleText::dxfInFields(AcDbDxfFiler* filer, int ownerVersion) {
  return vlt::kit::readPartDxf(*this, *filer, ownerVersion, vlt::rebar::kDxfRules);
}

bool VLT_CCustomArrangement::operator==(const VLT_CCustomArrangement& o) const {
  if (m_IsCustomArranged != o.m_IsCustomArranged) return false;
  for (int i = 0; i < 5; ++i)
    if (m_Vectors[i] != o.m_Vectors[i]) return false;
  return true;
}

void VLT_CCustomArrangement::describe(vlt::kit::Fields<VLT_CCustomArrangement>& f) {
  using vlt::kit::Item;
  // The flag is a 32-bit word in binary and keeps its low 16 bits in DXF;
  // records before 400 hold four vectors.
  f.field(L"custom arranged", &VLT_CCustomArrangement::m_IsCustomArranged, Item::Int32, {70, Item::Int16});
  const wchar_t* const names[] = {L"vector 1", L"vector 2", L"vector 3", L"vector 4", L"vector 5"};
  for (int i = 0; i < 5; ++i) {
    auto vector = f.field(names[i], [i](VLT_CCustomArrangement& a) -> AcGeVector3d& { return a.m_Vectors[i]; },
                          Item::Vector3d, 210);
    if (i == 4) vector.since(kFiveVectorsVersion);
  }
}

Acad::ErrorStatus VLT_CCustomArrangement::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CCustomArrangement::dwgInFields(AcDbDwgFiler* filer, int ownerVersion) {
  return vlt::kit::readPartDwg(*this, *filer, ownerVersion);
}

Acad::ErrorStatus VLT_CCustomArrangement::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

Acad::ErrorStatus VLT_CCustomArrangement::dxfInFields(AcDbDxfFiler* filer, int ownerVersion) {
  return vlt::kit::readPartDxf(*this, *filer, ownerVersion, vlt::rebar::kDxfRules);
}
