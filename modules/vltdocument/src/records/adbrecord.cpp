// The store record's record, described once: version 1 (UInt32), the bytes
// as a block (UInt32 count, then the bytes), the end marker (binary only; a
// wrong one reported in the class's own words and read all the same). A
// newer record answers 67 in binary and 301 in DXF; DXF without the marker
// reads as an empty record.
#include "vltdocument/adbrecord.h"

#include "common/appname.h"
#include "vltbase/kithooks.h"
#include "vltmodulekit/filing.h"

namespace vlt {

ACRX_DEFINE_MEMBERS_EX(VLT_AdbRecord, L"VLT_AdbRecord", L"AcDbObject", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<VLT_AdbRecord>, L"VLT_ADBRECORD", L"VLT_OE_LOADER_191")

namespace {

// A wrong end marker, as the class states it: the marker found.
void reportEndMarker(unsigned found, unsigned, const char*, const char*) {
  constexpr Adesk::UInt32 kEndMarker = VLT_AdbRecord::kEndMarker;
  const Adesk::UInt32 marker = found;
  VLT_ASSERT(marker == kEndMarker)(marker).warning("end marker");
}

vlt::kit::Hooks recordReports() {
  vlt::kit::Hooks hooks = vlt::kit::baseHooks();
  hooks.endWordMismatch = &reportEndMarker;
  return hooks;
}

}  // namespace

void VLT_AdbRecord::describe(vlt::kit::Record<VLT_AdbRecord>& r) {
  using vlt::kit::Item;
  r.subclass(L"VLT_AdbRecord").version(Item::UInt32, static_cast<int>(kVersion), {90, Item::UInt32});
  r.warnAs(vlt::doc::kAppName).reports(recordReports());
  r.newerStatus(Acad::eDwgReadFailed, vlt::kit::kNewerRecord).caughtStatus(Acad::eDwgReadFailed, Acad::eNotApplicable);
  // DXF without the marker reads as an empty record.
  r.missingSubclass([](VLT_AdbRecord& o) { o.m_data.clear(); });
  r.block(L"bytes", &VLT_AdbRecord::m_data, {Item::UInt32, {91, Item::Int32}}, {310, Acad::eInvalidInput});
  r.endWord({.value = kEndMarker, .item = Item::UInt32, .check = vlt::kit::EndCheck::Report, .binaryOnly = true});
}

VLT_AdbRecord::VLT_AdbRecord(const void* data, unsigned size) : m_data(data, size) {}

VLT_AdbRecord::~VLT_AdbRecord() = default;

const void* VLT_AdbRecord::getDataPtr() const {
  assertReadEnabled();
  return m_data.data();
}

unsigned VLT_AdbRecord::getDataSize() const {
  assertReadEnabled();
  return m_data.size();
}

VLT_KIT_DEFINE_FILERS(VLT_AdbRecord, AcDbObject);

}  // namespace vlt
