// The carpet names' record: a head of position words around the kind's tag,
// the carpet number, then the kind's fields. DXF items are taken in order,
// whatever their codes.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/smartassert.h"
#include "vltcarpet/carpetname.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/positionaldxf.h"

namespace {

using vlt::kit::DxfForm;

// The position words and the tag. A reader that finds the first word
// (the record read from its start) reads the tag over and the next word.
template <class K>
struct Head {
  // The word 0 says that the tag follows, the word 1 that the tag is past and the fields begin.
  void dwgOut(const K& name, AcDbDwgFiler& f) const {
    f.writeUInt32(0);
    f.writeString(name.typenameOfClass().GetString());
    f.writeUInt32(1);
  }
  void dwgIn(K&, AcDbDwgFiler& f, int) const {
    Adesk::UInt32 position = 0;
    f.readUInt32(&position);
    // After createFromFiler the word 0 and the tag are already consumed, so the first word met
    // here is 1 and this block is skipped. When the record is read from its start, the tag is read
    // merely to get past it, as the kind of the object is already settled.
    if (position == 0) {
      AcString tag;
      f.readString(tag);
      f.readUInt32(&position);
    }
    VLT_ASSERT(position == 1);
  }
  void dxfOut(const K& name, AcDbDxfFiler& f) const {
    f.writeUInt32(90, 0);
    f.writeString(300, name.typenameOfClass().GetString());
    f.writeUInt32(90, 1);
  }
  // Takes the same two ways in as dwgIn, but returns false as soon as a position word or the tag
  // cannot be read.
  bool dxfIn(K&, AcDbDxfFiler& f, int) const {
    vlt::kit::PositionalDxfReader in(f);
    Adesk::UInt32 position = 0;
    if (!in.uint32(position)) return false;
    if (position == 0) {
      CString tag;
      if (!in.text(tag) || !in.uint32(position)) return false;
    }
    VLT_ASSERT(position == 1);
    return true;
  }
  std::wstring text(const K& name) const { return name.typenameOfClass().GetString(); }
};

}  // namespace

// Both kinds call this first in their describe, because createFromFiler expects the word 0 and the
// tag at the very start of the record. The order of the calls is the order of the items in the
// record.
template <class K>
void VLT_CROLMAT_CarpetName::describeHead(vlt::kit::Fields<K>& f) {
  using vlt::kit::Item;
  f.custom(L"kind", Head<K>{});
  f.field(L"carpet number", [](K& n) -> std::uint32_t& { return n.m_carpetNumber; }, Item::UInt32, 90);
}

// Reads just the first word and the tag and leaves the filer before the word 1. The fields are
// still to be read by dwgInFields of the object returned, which the caller owns.
VLT_CROLMAT_CarpetName* VLT_CROLMAT_CarpetName::createFromFiler(AcDbDwgFiler* filer) {
  // Starts at 1, so a read that leaves it untouched does not pass for the expected 0.
  Adesk::UInt32 position = 1;
  filer->readUInt32(&position);
  VLT_ASSERT(position == 0);
  AcString tag;
  filer->readString(tag);
  VLT_CROLMAT_CarpetName* name = createOfKind(CString(tag.kwszPtr()));
  // The assertion carries the unknown tag as its message; the caller has to expect nullptr.
  if (name == nullptr) {
    VLT_ASSERT(0 == 1)(std::wstring(tag.kwszPtr()));
  }
  return name;
}

// Here nullptr can mean a missing item as well as an unknown tag; only the tag raises the
// assertion.
VLT_CROLMAT_CarpetName* VLT_CROLMAT_CarpetName::createFromFiler(AcDbDxfFiler* filer) {
  vlt::kit::PositionalDxfReader in(*filer);
  Adesk::UInt32 position = 1;
  if (!in.uint32(position)) return nullptr;
  VLT_ASSERT(position == 0);
  CString tag;
  if (!in.text(tag)) return nullptr;
  VLT_CROLMAT_CarpetName* name = createOfKind(tag);
  if (name == nullptr) {
    VLT_ASSERT(0 == 1)(std::wstring(tag.GetString()));
  }
  return name;
}

void VLT_CROLMAT_CarpetNameRolmat::describe(vlt::kit::Fields<VLT_CROLMAT_CarpetNameRolmat>& f) {
  using vlt::kit::Item;
  describeHead(f);
  f.field(L"element name", &VLT_CROLMAT_CarpetNameRolmat::m_elementName, Item::String, 300);
}

Acad::ErrorStatus VLT_CROLMAT_CarpetNameRolmat::dwgInFields(AcDbDwgFiler* filer, int version) {
  return vlt::kit::readPartDwg(*this, *filer, version);
}
Acad::ErrorStatus VLT_CROLMAT_CarpetNameRolmat::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}
Acad::ErrorStatus VLT_CROLMAT_CarpetNameRolmat::dxfInFields(AcDbDxfFiler* filer, int version) {
  // The codes cannot tell the items apart: 90 serves both position words and the carpet number,
  // 300 both the tag and the element name. Hence the reading by position.
  return vlt::kit::readPartDxf(*this, *filer, version, DxfForm::ByPosition);
}
Acad::ErrorStatus VLT_CROLMAT_CarpetNameRolmat::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

void VLT_CROLMAT_CarpetNameNumbered::describe(vlt::kit::Fields<VLT_CROLMAT_CarpetNameNumbered>& f) {
  using vlt::kit::Item;
  using T = VLT_CROLMAT_CarpetNameNumbered;
  describeHead(f);
  f.field(L"element name", &T::m_elementName, Item::String, 300);
  f.field(L"start number", &T::m_startNumber, Item::Int32, 90);
  // Kept beside the start number because the number alone has lost its leading zeros: 7 with 3
  // digits stands for "007".
  f.field(L"digits", &T::m_numberOfDigits, Item::Int32, 90);
  // New fields belong at the end with their version, like this one. Records older than version 38
  // do not hold it and get true, the element name as prefix.
  f.field(L"element name as prefix", &T::m_useElementName, Item::Bool, 290).since(38, true);
}

Acad::ErrorStatus VLT_CROLMAT_CarpetNameNumbered::dwgInFields(AcDbDwgFiler* filer, int version) {
  return vlt::kit::readPartDwg(*this, *filer, version);
}
Acad::ErrorStatus VLT_CROLMAT_CarpetNameNumbered::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}
Acad::ErrorStatus VLT_CROLMAT_CarpetNameNumbered::dxfInFields(AcDbDxfFiler* filer, int version) {
  return vlt::kit::readPartDxf(*this, *filer, version, DxfForm::ByPosition);
}
Acad::ErrorStatus VLT_CROLMAT_CarpetNameNumbered::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}
