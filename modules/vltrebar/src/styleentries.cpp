// The entries of styles and their parts of the style records.
#include "vltrebar/styleentries.h"

#include "db/dbsymtb.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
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

Adesk::Int16 low16(Adesk::Int32 value) {
  return static_cast<Adesk::Int16>(static_cast<Adesk::UInt16>(value & 0xFFFF));
}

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

Acad::ErrorStatus VLT_CStyleLine::dwgOutFields(AcDbDwgFiler* filer) const {
  using namespace vlt::rebar::dwg;
  writeString(filer, m_Linetype);
  writeInt16(filer, m_Color);
  writeDouble(filer, m_Size);
  writeInt16(filer, m_LineWeight);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CStyleLine::dwgInFields(AcDbDwgFiler* filer, int ownerVersion,
                                              const AcDbLinetypeTable* linetypes, const CString& fallbackName,
                                              CString& lastMissing, int& repeat) {
  using namespace vlt::rebar::dwg;
  CString stored;
  if (readString(filer, stored))
    takeName(m_Linetype, stored, linetypes, fallbackName, lastMissing, repeat, 1036, L"Linientyp");
  readInt16(filer, m_Color);
  readDouble(filer, m_Size);
  if (ownerVersion >= kLineWeightVersion) readInt16Into(filer, m_LineWeight);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CStyleLine::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeString(1, m_Linetype.GetString()));
  VLT_ASSERT_STATUS(filer->writeInt16(70, m_Color));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Size));
  VLT_ASSERT_STATUS(filer->writeInt16(70, low16(m_LineWeight)));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CStyleLine::dxfInFields(AcDbDxfFiler* filer, int ownerVersion) {
  vlt::rebar::DxfPositionalReader in(filer);
  in.text(m_Linetype);
  in.int16(m_Color);
  in.real(m_Size);
  if (ownerVersion >= kLineWeightVersion) in.int16Into(m_LineWeight);
  return in.status();
}

bool VLT_CStyleText::operator==(const VLT_CStyleText& o) const {
  return m_TextStyle == o.m_TextStyle && m_Color == o.m_Color && m_Width == o.m_Width && m_Height == o.m_Height &&
         m_LineWeight == o.m_LineWeight;
}

Acad::ErrorStatus VLT_CStyleText::dwgOutFields(AcDbDwgFiler* filer) const {
  using namespace vlt::rebar::dwg;
  writeString(filer, m_TextStyle);
  writeDouble(filer, m_Height);
  writeInt16(filer, m_Color);
  writeDouble(filer, m_Width);
  writeInt16(filer, m_LineWeight);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CStyleText::dwgInFields(AcDbDwgFiler* filer, int ownerVersion,
                                              AcDbTextStyleTable* textStyles, const CString& fallbackName,
                                              CString& lastMissing, int& repeat) {
  using namespace vlt::rebar::dwg;
  CString stored;
  if (readString(filer, stored))
    takeName(m_TextStyle, stored, textStyles, fallbackName, lastMissing, repeat, 268, L"Textstil");
  if (textStyles != nullptr) {
    VLT_ASSERT_STATUS(textStyles->close());
  }
  readDouble(filer, m_Height);
  readInt16(filer, m_Color);
  readDouble(filer, m_Width);
  if (ownerVersion >= kTextLineWeightVersion) readInt16Into(filer, m_LineWeight);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CStyleText::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeString(1, m_TextStyle.GetString()));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Height));
  VLT_ASSERT_STATUS(filer->writeInt16(70, m_Color));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Width));
  VLT_ASSERT_STATUS(filer->writeInt16(70, low16(m_LineWeight)));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CStyleText::dxfInFields(AcDbDxfFiler* filer, int ownerVersion) {
  vlt::rebar::DxfPositionalReader in(filer);
  in.text(m_TextStyle);
  in.real(m_Height);
  in.int16(m_Color);
  in.real(m_Width);
  if (ownerVersion >= kTextLineWeightVersion) in.int16Into(m_LineWeight);
  return in.status();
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
                          Item::Vector3d, {210, Item::Vector3d});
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
