// The plan definition record: construction, relaying, merging a viewport's
// record over its layout's, and its extended-data form.
#include "acad/rescodes.h"
#include "db/dbdatabase.h"
#include "vlt_assert/smartassert.h"
#include "vltcarpet/paperspacedefinition.h"

#include <array>

using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;
using RelayBool = Def::RelayBool;
using RelayContainer = Def::RelayContainer;

namespace {

// The ten switches in field order.
constexpr std::array<RelayBool Def::*, 10> kSwitches{
    &Def::generalSwitch, &Def::upperLayer,  &Def::lowerLayer, &Def::etaDirection,   &Def::xsiDirection,
    &Def::productionPlan, &Def::layingPlan, &Def::checkPlan,  &Def::allCarpetNames, &Def::allCarpets};

RelayBool yesNo(bool yes) { return yes ? RelayBool::Yes : RelayBool::No; }

// Example with into {A, B} and from {B, C}: Relay leaves {A, B}, Add gives {A, B, C}, Replace
// gives {B, C}. Replace with an empty list therefore clears the target.
template <class T>
void mergeList(std::set<T>& into, const std::set<T>& from, RelayContainer mode) {
  switch (mode) {
    case RelayContainer::Relay: return;
    case RelayContainer::Add: into.insert(from.begin(), from.end()); return;
    case RelayContainer::Replace:
      if (&into != &from) into = from;
      return;
  }
}

// Links a new item behind tail and returns it as the new tail, so callers must carry the result on
// to the next append.
resbuf* append(resbuf* tail, int type) {
  resbuf* item = acutNewRb(type);
  tail->rbnext = item;
  return item;
}

resbuf* appendNumber(resbuf* tail, Adesk::UInt32 value) {
  resbuf* item = append(tail, AcDb::kDxfXdInteger32);
  item->resval.rlong = static_cast<Adesk::Int32>(value);
  return item;
}

resbuf* appendText(resbuf* tail, int type, const wchar_t* text) {
  resbuf* item = append(tail, type);
  item->resval.rstring = acutNewString(text);
  return item;
}

}  // namespace

// Upper and lower layer are always opposites, as are the two directions, and at most one of the
// three plan switches is Yes. generalSwitch and both list modes keep their defaults. An empty name
// or a null id adds nothing to its list.
Def::Def(bool onLowerLayer, bool inXsiDirection, PlanType planType, bool allNames, bool all,
         const CString& carpetName, AcDbObjectId carpetId)
    : upperLayer(yesNo(!onLowerLayer)),
      lowerLayer(yesNo(onLowerLayer)),
      etaDirection(yesNo(!inXsiDirection)),
      xsiDirection(yesNo(inXsiDirection)),
      productionPlan(yesNo(planType == PlanType::Production)),
      layingPlan(yesNo(planType == PlanType::Laying)),
      checkPlan(yesNo(planType == PlanType::Check)),
      allCarpetNames(yesNo(allNames)),
      allCarpets(yesNo(all)) {
  if (!carpetName.IsEmpty()) carpetNames.insert(carpetName);
  if (!carpetId.isNull()) carpetIds.insert(carpetId);
}

// With true, merging this record over another changes nothing there: every switch and both lists
// relay, and the list contents are kept but ignored. With false, the switches return to their
// defaults and the lists replace those beneath them.
void Def::relayAll(bool relay) {
  if (relay) {
    for (RelayBool Def::*s : kSwitches) this->*s = RelayBool::Relay;
    carpetNamesRelay = RelayContainer::Relay;
    carpetIdsRelay = RelayContainer::Relay;
    return;
  }
  for (RelayBool Def::*s : kSwitches) this->*s = Def().*s;
  carpetNamesRelay = RelayContainer::Replace;
  carpetIdsRelay = RelayContainer::Replace;
}

// The other record wins wherever it does not relay: Yes merged with Relay stays Yes, Yes merged
// with No becomes No. This record's own list modes and its text are left as they were.
void Def::mergeWith(const Def& other) {
  for (RelayBool Def::*s : kSwitches) {
    if (other.*s != RelayBool::Relay) this->*s = other.*s;
  }
  mergeList(carpetNames, other.carpetNames, other.carpetNamesRelay);
  mergeList(carpetIds, other.carpetIds, other.carpetIdsRelay);
}

// Stored numbers 0 to 2 map straight to the enumeration; anything larger, such as 3, raises the
// assertion and counts as No.
Def::RelayBool Def::fromUInt32RB(unsigned long value) {
  if (value <= 2) return static_cast<RelayBool>(value);
  VLT_ASSERT(0 == 1)(value);
  return RelayBool::No;
}

// Same range as for the switches, but a number above 2 falls back to Replace.
Def::RelayContainer Def::fromUInt32RC(unsigned long value) {
  if (value <= 2) return static_cast<RelayContainer>(value);
  VLT_ASSERT(0 == 1)(value);
  return RelayContainer::Replace;
}

// The order written here is the format getFromXData reads by position, so both must change
// together. tail must be the last item of a chain; the new items go behind it.
void Def::addToXData(resbuf* tail) const {
  if (tail == nullptr) return;
  // kSwitches can't serve here, because the names' list mode is stored between the ninth switch
  // and allCarpets.
  for (RelayBool Def::*s : {&Def::generalSwitch, &Def::upperLayer, &Def::lowerLayer, &Def::etaDirection,
                            &Def::xsiDirection, &Def::productionPlan, &Def::layingPlan, &Def::checkPlan,
                            &Def::allCarpetNames}) {
    tail = appendNumber(tail, static_cast<Adesk::UInt32>(this->*s));
  }
  tail = appendNumber(tail, static_cast<Adesk::UInt32>(carpetNamesRelay));
  tail = appendNumber(tail, static_cast<Adesk::UInt32>(allCarpets));
  tail = appendNumber(tail, static_cast<Adesk::UInt32>(carpetIdsRelay));
  for (const CString& name : carpetNames) tail = appendText(tail, AcDb::kDxfXdAsciiString, name.GetString());
  for (const AcDbObjectId& id : carpetIds) {
    if (!id.isValid()) continue;
    AcDbObject* object = nullptr;
    // Carpets that can't be opened, erased ones among them, are left out of the stored record.
    if (acdbOpenObject(object, id, AcDb::kForRead, false) != Acad::eOk) continue;
    // Room for the 16 hex digits of a 64-bit handle and the terminator.
    std::array<wchar_t, 17> hex{};
    const bool written = object->objectId().handle().getIntoAsciiBuffer(hex.data(), hex.size());
    object->close();
    if (written) tail = appendText(tail, AcDb::kDxfXdHandle, hex.data());
  }
  // Separates the text from the lists. Names and text are the same kind of item, so with name A,
  // no carpets and text T, the chain A, 1, T keeps T from being read as a second name.
  tail = appendNumber(tail, 1);
  tail = appendText(tail, AcDb::kDxfXdAsciiString, text.GetString());
  tail->rbnext = nullptr;
}

void Def::getFromXData(const resbuf* item, AcDbDatabase* database) {
  // The numbers: each taken only from an item of their kind; the first
  // item of another kind ends the record with the defaults for the rest.
  *this = Def();
  // Moves item forward only on success, so after a failure it still points at the item that did
  // not fit.
  const auto number = [&item](Adesk::UInt32& value) {
    if (item == nullptr || item->restype != AcDb::kDxfXdInteger32) return false;
    value = static_cast<Adesk::UInt32>(item->resval.rlong);
    item = item->rbnext;
    return true;
  };
  Adesk::UInt32 value = 0;
  for (RelayBool Def::*s : {&Def::generalSwitch, &Def::upperLayer, &Def::lowerLayer, &Def::etaDirection,
                            &Def::xsiDirection, &Def::productionPlan, &Def::layingPlan, &Def::checkPlan,
                            &Def::allCarpetNames}) {
    if (!number(value)) return;
    this->*s = fromUInt32RB(value);
  }
  if (!number(value)) return;
  carpetNamesRelay = fromUInt32RC(value);
  if (!number(value)) return;
  allCarpets = fromUInt32RB(value);
  if (!number(value)) return;
  carpetIdsRelay = fromUInt32RC(value);
  for (; item != nullptr && item->restype == AcDb::kDxfXdAsciiString; item = item->rbnext) {
    if (item->resval.rstring != nullptr) carpetNames.insert(CString(item->resval.rstring));
  }
  // Handles are looked up without creating ids, so one unknown to the drawing is dropped. With no
  // database the loop still steps over the handles to reach the text behind them.
  for (; item != nullptr && item->restype == AcDb::kDxfXdHandle; item = item->rbnext) {
    if (database == nullptr || item->resval.rstring == nullptr) continue;
    const AcDbHandle handle(item->resval.rstring);
    AcDbObjectId id;
    if (!handle.isNull() && database->getAcDbObjectId(id, false, handle) == Acad::eOk && !id.isNull())
      carpetIds.insert(id);
  }
  // Only the kind of the separator is checked, not its value; a chain that ends before it leaves
  // the default text.
  if (item == nullptr || item->restype != AcDb::kDxfXdInteger32) return;
  item = item->rbnext;
  if (item != nullptr && item->restype == AcDb::kDxfXdAsciiString && item->resval.rstring != nullptr)
    text = item->resval.rstring;
}
