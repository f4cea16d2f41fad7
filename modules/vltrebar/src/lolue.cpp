// The lap-length settings per DIN 1045 and their part of the parameters'
// records.
#include "vltrebar/lolue.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dxfrules.h"
#include "vltmodulekit/filing.h"

namespace {

// First owner version whose record holds flag 2 and real 3. A 708 record goes from value 6
// straight to the reserved chunk, a 709 record has both items in between.
constexpr int kSecondFlagVersion = 709;

}  // namespace

VLT_CLoLue1045::VLT_CLoLue1045() = default;

// Construction runs through the assignment, so the list of copied settings is kept in one place.
VLT_CLoLue1045::VLT_CLoLue1045(const VLT_CLoLue1045& other) { *this = other; }

// Self-assignment needs no guard: each statement then copies a member onto itself.
VLT_CLoLue1045& VLT_CLoLue1045::operator=(const VLT_CLoLue1045& other) {
  m_nValue1 = other.m_nValue1;
  m_nValue2 = other.m_nValue2;
  m_dValue1 = other.m_dValue1;
  m_nValue3 = other.m_nValue3;
  m_nValue4 = other.m_nValue4;
  m_dValue2 = other.m_dValue2;
  m_nValue5 = other.m_nValue5;
  m_bFlag1 = other.m_bFlag1;
  m_nValue6 = other.m_nValue6;
  m_bFlag2 = other.m_bFlag2;
  m_dValue3 = other.m_dValue3;
  return *this;
}

// The one description behind the two readers and the two writers below. Its order is the file
// format: the DXF codes 70 and 40 repeat, so position alone tells the values apart. Inserting or
// moving an item would shift what existing drawings read.
void VLT_CLoLue1045::describe(vlt::kit::Fields<VLT_CLoLue1045>& f) {
  using vlt::kit::Item;
  using L = VLT_CLoLue1045;
  // The integers keep their low 16 bits; the first flag is a 32-bit word
  // in binary.
  const vlt::kit::Group integer{70, Item::Int16};
  const vlt::kit::Group real{40, Item::Double};
  // With 16 bits kept, 70000 would come back as 4464 (70000 - 65536).
  f.field(L"value 1", &L::m_nValue1, Item::Int16, integer);
  f.field(L"value 2", &L::m_nValue2, Item::Int16, integer);
  f.field(L"real 1", &L::m_dValue1, Item::Double, real);
  f.field(L"value 3", &L::m_nValue3, Item::Int16, integer);
  f.field(L"value 4", &L::m_nValue4, Item::Int16, integer);
  f.field(L"real 2", &L::m_dValue2, Item::Double, real);
  f.field(L"value 5", &L::m_nValue5, Item::Int16, integer);
  f.field(L"flag 1", &L::m_bFlag1, Item::Int32, integer);
  f.field(L"value 6", &L::m_nValue6, Item::Int16, integer);
  // A 32-bit word in binary like the first flag, but under its own DXF code, 290 instead of 70.
  f.field(L"flag 2", &L::m_bFlag2, Item::Int32, {290, Item::Int16}).since(kSecondFlagVersion);
  f.field(L"real 3", &L::m_dValue3, Item::Double, real).since(kSecondFlagVersion);
  f.field(L"reserved", &L::m_reserved, Item::BinaryChunk, 310);
}

Acad::ErrorStatus VLT_CLoLue1045::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

// The part carries no version itself; the owner passes the one from its record, and the items
// marked with since depend on it. A wrong version would misplace everything that follows.
Acad::ErrorStatus VLT_CLoLue1045::dwgInFields(AcDbDwgFiler* filer, long ownerVersion) {
  return vlt::kit::readPartDwg(*this, *filer, static_cast<int>(ownerVersion));
}

Acad::ErrorStatus VLT_CLoLue1045::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

Acad::ErrorStatus VLT_CLoLue1045::dxfInFields(AcDbDxfFiler* filer, long ownerVersion) {
  return vlt::kit::readPartDxf(*this, *filer, static_cast<int>(ownerVersion), vlt::rebar::kDxfRules);
}
