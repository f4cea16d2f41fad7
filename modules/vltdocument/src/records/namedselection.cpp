// The named selection's record, described once: version 3 (Int32); the
// first set ended by a null id in binary; up to version 2 a legacy list of
// ids, read over; the names; from version 2 the second set (older records
// leave it as it is). A failed call is reported in the class's own words.
#include "vltdocument/namedselection.h"

#include "common/appname.h"
#include "vltbase/kithooks.h"
#include "vltdocument/checkstatus.h"
#include "vltmodulekit/filing.h"

namespace vlt {

ACRX_DEFINE_MEMBERS_EX(VLT_NamedSelection, L"VLT_NamedSelection", L"AcDbObject", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<VLT_NamedSelection>, L"VLT_NAMED_SELECTION",
                       L"VLT_OE_LOADER_191")

namespace {

// A failed filer call, in the class's own words.
void reportFailedCall(Acad::ErrorStatus errorStatus) {
  vlt::acad::checkErrorStatus(errorStatus, Acad::eOk, "errorStatus", "NamedSelection", __LINE__);
}

vlt::kit::Hooks selectionReports() {
  vlt::kit::Hooks hooks = vlt::kit::baseHooks();
  hooks.failedCall = &reportFailedCall;
  return hooks;
}

}  // namespace

void VLT_NamedSelection::describe(vlt::kit::Record<VLT_NamedSelection>& r) {
  using vlt::kit::Item;
  using T = VLT_NamedSelection;
  r.subclass(L"VLT_NamedSelection").version(Item::Int32, kVersion, {90, Item::Int32});
  r.warnAs(vlt::doc::kAppName).reportsFailedBase().reports(selectionReports());
  r.caughtStatus(Acad::eDwgReadFailed, Acad::eNotApplicable);
  r.endedList(L"ids", &T::m_ids, Item::SoftPointer, vlt::kit::nullIdEnd(), {91, Item::Int32},
              {AcDb::kDxfSoftPointerId, Item::SoftPointer});
  r.droppedList(L"legacy ids", {Item::UInt32, {92, Item::UInt32}}, Item::SoftPointer, 3);
  r.list(L"names", &T::m_names, {Item::UInt32, {92, Item::Int32}}, Item::String, AcDb::kDxfXTextString);
  r.list(L"second ids", &T::m_ids2, {Item::UInt32, {93, Item::Int32}}, Item::SoftPointer,
         {AcDb::kDxfSoftPointerId + 1, Item::SoftPointer})
      .since(2);
}

VLT_NamedSelection::~VLT_NamedSelection() = default;

VLT_NamedSelection::VLT_NamedSelection(const VLT_NamedSelection& other)
    : AcDbObject(), m_ids(other.m_ids), m_ids2(other.m_ids2), m_names(other.m_names) {}

VLT_NamedSelection& VLT_NamedSelection::operator=(const VLT_NamedSelection& other) {
  if (this != &other) {
    m_ids = other.m_ids;
    m_ids2 = other.m_ids2;
    m_names = other.m_names;
  }
  return *this;
}

const std::set<AcDbObjectId>& VLT_NamedSelection::ids() const {
  assertReadEnabled();
  return m_ids;
}
std::set<AcDbObjectId>& VLT_NamedSelection::ids() {
  assertWriteEnabled();
  return m_ids;
}
const std::set<AcDbObjectId>& VLT_NamedSelection::secondIds() const {
  assertReadEnabled();
  return m_ids2;
}
std::set<AcDbObjectId>& VLT_NamedSelection::secondIds() {
  assertWriteEnabled();
  return m_ids2;
}
const std::set<AcString>& VLT_NamedSelection::names() const {
  assertReadEnabled();
  return m_names;
}
std::set<AcString>& VLT_NamedSelection::names() {
  assertWriteEnabled();
  return m_names;
}

VLT_KIT_DEFINE_FILERS(VLT_NamedSelection, AcDbObject);

}  // namespace vlt
