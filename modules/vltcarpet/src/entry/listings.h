#pragma once
// The listings of the two dictionary entries by field name: the carpet
// settings and the address records they file.
namespace vlt::carpet {

void attachSettingsListing();
void detachSettingsListing();
void attachAddressListing();
void detachAddressListing();

}  // namespace vlt::carpet
