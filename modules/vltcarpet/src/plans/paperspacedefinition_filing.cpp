// The plan definition record's binary and DXF forms (the twelve numbers,
// the names, the carpets; no text) and the plan definition object's record
// around it: version 50, the record, the viewport list (from version 1),
// a reserved byte and, in binary, the end value.
//
// The record's DXF form is read by position: each number is the next
// integer group whatever its width (a switch stored under 290 keeps Relay),
// each count its 32-bit value, elements read while groups of their kind
// follow.
#include "core/acstring.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/hooks.h"
#include "vltmodulekit/listing.h"
#include "vltmodulekit/positionaldxf.h"
#include "vltmodulekit/record.h"

#include <array>
#include <string>

using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;
using RelayBool = Def::RelayBool;
using RelayContainer = Def::RelayContainer;

namespace {

void report(Acad::ErrorStatus status) {
  if (status != Acad::eOk && vlt::kit::moduleHooks().failedCall != nullptr) vlt::kit::moduleHooks().failedCall(status);
}

// The first nine numbers of both forms; then the names' list mode, the
// carpet-list switch and the carpets' list mode.
constexpr std::array<RelayBool Def::*, 9> kFirstNine{&Def::generalSwitch,  &Def::upperLayer,   &Def::lowerLayer,
                                                     &Def::etaDirection,   &Def::xsiDirection, &Def::productionPlan,
                                                     &Def::layingPlan,     &Def::checkPlan,    &Def::allCarpetNames};

std::array<Adesk::UInt32, 12> numbersOf(const Def& d) {
  std::array<Adesk::UInt32, 12> n{};
  for (std::size_t i = 0; i < kFirstNine.size(); ++i) n[i] = static_cast<Adesk::UInt32>(d.*kFirstNine[i]);
  n[9] = static_cast<Adesk::UInt32>(d.carpetNamesRelay);
  n[10] = static_cast<Adesk::UInt32>(d.allCarpets);
  n[11] = static_cast<Adesk::UInt32>(d.carpetIdsRelay);
  return n;
}

}  // namespace

// Sets the twelve numbers (shared by both readers).
struct PlanNumbers {
  static void set(Def& d, const std::array<Adesk::UInt32, 12>& n, RelayBool (*rb)(unsigned long),
                  RelayContainer (*rc)(unsigned long)) {
    for (std::size_t i = 0; i < kFirstNine.size(); ++i) d.*kFirstNine[i] = rb(n[i]);
    d.carpetNamesRelay = rc(n[9]);
    d.allCarpets = rb(n[10]);
    d.carpetIdsRelay = rc(n[11]);
  }
};

void Def::dwgOutFields(AcDbDwgFiler* filer) const {
  for (Adesk::UInt32 n : numbersOf(*this)) report(filer->writeUInt32(n));
  report(filer->writeUInt32(static_cast<Adesk::UInt32>(carpetNames.size())));
  for (const CString& name : carpetNames) report(filer->writeString(name.GetString()));
  report(filer->writeUInt32(static_cast<Adesk::UInt32>(carpetIds.size())));
  for (const AcDbObjectId& id : carpetIds) report(filer->writeSoftPointerId(AcDbSoftPointerId(id)));
}

void Def::dwgInFields(AcDbDwgFiler* filer) {
  std::array<Adesk::UInt32, 12> numbers = numbersOf(*this);
  for (Adesk::UInt32& n : numbers) report(filer->readUInt32(&n));
  PlanNumbers::set(*this, numbers, &fromUInt32RB, &fromUInt32RC);
  // The counts are not trusted: elements are read while the filer holds them.
  carpetNames.clear();
  Adesk::UInt32 count = 0;
  report(filer->readUInt32(&count));
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcString name;
    report(filer->readString(name));
    if (filer->filerStatus() == Acad::eOk) carpetNames.insert(CString(name.kwszPtr()));
  }
  carpetIds.clear();
  count = 0;
  report(filer->readUInt32(&count));
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbSoftPointerId id;
    report(filer->readSoftPointerId(&id));
    if (filer->filerStatus() == Acad::eOk && !id.isNull()) carpetIds.insert(id);
  }
}

void Def::dxfOutFields(AcDbDxfFiler* filer) const {
  for (Adesk::UInt32 n : numbersOf(*this)) report(filer->writeUInt32(290, n));
  report(filer->writeUInt32(90, static_cast<Adesk::UInt32>(carpetNames.size())));
  for (const CString& name : carpetNames) report(filer->writeString(300, name.GetString()));
  report(filer->writeUInt32(90, static_cast<Adesk::UInt32>(carpetIds.size())));
  for (const AcDbObjectId& id : carpetIds) report(filer->writeObjectId(330, AcDbSoftPointerId(id)));
}

void Def::dxfInFields(AcDbDxfFiler* filer) {
  vlt::kit::PositionalDxfReader in(*filer, vlt::kit::PositionalRules{.report = true});
  std::array<Adesk::UInt32, 12> numbers = numbersOf(*this);
  for (Adesk::UInt32& n : numbers) {
    if (!in.uint32(n)) return;
  }
  PlanNumbers::set(*this, numbers, &fromUInt32RB, &fromUInt32RC);
  carpetNames.clear();
  carpetIds.clear();
  Adesk::UInt32 count = 0;
  if (!in.uint32(count)) return;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    CString name;
    if (!in.text(name)) return;
    carpetNames.insert(name);
  }
  count = 0;
  if (!in.uint32(count)) return;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcDbObjectId id;
    if (!in.objectId(id)) return;
    if (!id.isNull()) carpetIds.insert(id);
  }
}

namespace {

using PaperSpaceObject = VLT_CROLMAT_PaperSpaceDefinition;

std::wstring recordText(const Def& d) {
  std::wstring text = L"switches";
  const auto numbers = numbersOf(d);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i == 9) text += L", names " + std::to_wstring(numbers[i]);
    if (i == 10) text += L", all carpets";
    if (i == 11) text += L", carpets " + std::to_wstring(numbers[i]);
    if (i < 9 || i == 10) text += L" " + std::to_wstring(numbers[i]);
  }
  text += L"; names:";
  for (const CString& name : d.carpetNames) text += std::wstring(L" ") + name.GetString();
  text += L"; carpets: " + std::to_wstring(d.carpetIds.size());
  return text;
}

// The object's record of the plan definition, filed in place.
struct OwnRecord {
  Def PaperSpaceObject::*member;
  void dwgOut(const PaperSpaceObject& o, AcDbDwgFiler& f) const { (o.*member).dwgOutFields(&f); }
  void dwgIn(PaperSpaceObject& o, AcDbDwgFiler& f, int) const { (o.*member).dwgInFields(&f); }
  void dxfOut(const PaperSpaceObject& o, AcDbDxfFiler& f) const { (o.*member).dxfOutFields(&f); }
  bool dxfIn(PaperSpaceObject& o, AcDbDxfFiler& f, int) const {
    (o.*member).dxfInFields(&f);
    return f.filerStatus() == Acad::eOk;
  }
  std::wstring text(const PaperSpaceObject& o) const { return recordText(o.*member); }
};

}  // namespace

void VLT_CROLMAT_PaperSpaceDefinition::describe(vlt::kit::Record<VLT_CROLMAT_PaperSpaceDefinition>& r) {
  using vlt::kit::Item;
  using T = VLT_CROLMAT_PaperSpaceDefinition;
  r.subclass(L"VLT_CROLMAT_PaperSpaceDefinition")
      .version(Item::Int32, 50, {90, Item::Int32})
      .warnAs(L"VLT_ROLMAT.ARX")
      .missingSubclass(Acad::eBadDxfSequence)
      .dxfForm(vlt::kit::DxfForm::ByPosition, vlt::kit::PositionalRules{.report = true})
      .lenient();
  r.custom(L"plan definition", OwnRecord{&T::m_def});
  r.list(L"viewports", &T::m_viewportIds, {Item::Int32, {90, Item::Int32}}, Item::SoftPointer, 330)
      .since(1);
  r.field(L"reserved", &T::m_reserved, Item::BinaryChunk, 310);
  r.endWord({.value = ms_rEvezOdade, .item = Item::Int32, .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CROLMAT_PaperSpaceDefinition, AcDbObject);



