/*
 * Supplies name and value pairs for two kinds of dictionary entry, with one listing object per
 * kind that is attached to and detached from the entry's class. A listing receives a plain
 * AcDbObject, casts it to its own proxy class and answers with an empty list when the cast fails.
 * The listing objects are function-local statics, created at the first attach, so the registered
 * pointer stays valid until the program ends.
 */
#include "entry/listings.h"

#include "addresses/members.h"
#include "db/fieldlisting.h"
#include "vltcarpet/adresseinfo.h"
#include "vltcarpet/propdictproxy.h"
#include "vltcarpet/properties.h"
#include "vltmodulekit/listing.h"

#include <string>

namespace {

class SettingsListing : public vlt::host::FieldListing {
 public:
  std::vector<vlt::host::ListedField> fieldsOf(const AcDbObject& object) const override {
    std::vector<vlt::host::ListedField> out;
    const auto* proxy = VLT_CROLMAT_PropDictProxy::cast(&object);
    if (proxy == nullptr) return out;
    for (const auto& item : proxy->settings().filedItems()) out.push_back({item.name, item.value});
    return out;
  }
};

class AddressListing : public vlt::host::FieldListing {
 public:
  std::vector<vlt::host::ListedField> fieldsOf(const AcDbObject& object) const override {
    std::vector<vlt::host::ListedField> out;
    const auto* proxy = VLT_CROLMAT_AdresseInfoProxy::cast(&object);
    if (proxy == nullptr) return out;
    // The index into this array is also cast to SetDescriptor below, so the order here has to
    // follow the numeric values of that enumeration, or records get the wrong label.
    const wchar_t* const kinds[] = {L"producer", L"ordered by", L"building site", L"customer"};
    const VLT_CROLMAT_AdresseInfo& addresses = proxy->addresses();
    for (int kind = 0; kind < 4; ++kind) {
      const auto record = addresses.storedDataSet(static_cast<VLT_CROLMAT_AdresseInfo::SetDescriptor>(kind));
      for (const auto& member : vlt::carpet::addresses::kMembers)
        out.push_back({std::wstring(kinds[kind]) + L" " + member.name, (record.*member.field).GetString()});
    }
    return out;
  }
};

SettingsListing& settingsListing() {
  static SettingsListing listing;
  return listing;
}
AddressListing& addressListing() {
  static AddressListing listing;
  return listing;
}

}  // namespace

namespace vlt::carpet {

void attachSettingsListing() { vlt::kit::attachListing(VLT_CROLMAT_PropDictProxy::desc(), &settingsListing()); }
void detachSettingsListing() { vlt::kit::detachListing(VLT_CROLMAT_PropDictProxy::desc()); }
void attachAddressListing() { vlt::kit::attachListing(VLT_CROLMAT_AdresseInfoProxy::desc(), &addressListing()); }
void detachAddressListing() { vlt::kit::detachListing(VLT_CROLMAT_AdresseInfoProxy::desc()); }

}  // namespace vlt::carpet
