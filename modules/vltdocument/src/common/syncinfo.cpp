#include "vltdocument/syncinfo.h"

#include "common/modulestatic.h"
#include "entry/statics.h"
#include "vlt_assert/smartassert.h"

#include <climits>
#include <stdexcept>

namespace vlt {
namespace {

constexpr unsigned int kRows = 15;

// The rows as the module fills them.
struct SyncTable {
  SyncEntry rows[kRows] = {
      {10, 0, 0, 124, {}},       {10, 1, 1, 124, {}},        {0, 96, 96, 124, {}},  {0, 97, 97, 116, {}},
      {0, 98, 98, 116, {}},      {0, 99, 99, 124, {}},       {0, 100, 100, 116, {}}, {1, -1, -2, 116, {}},
      {2, -1, -2, 116, {}},      {4, -1, -2, 116, {}},       {9, -1, -2, 116, {}},  {173, -1, -2, 116, {}},
      {12, -1, -2, 87, {}},      {14, 1000000, INT_MAX, 86, {}}, {10, 100, 999, 26, {}},
  };
};

constinit vlt::doc::ModuleStatic<SyncTable> g_table;

SyncEntry* rows() { return g_table.get().rows; }

bool flag(const SyncEntry* it, unsigned int bit) {
  VLT_ASSERT(it);
  return it != nullptr && (it->flags & bit) != 0;
}

}  // namespace

unsigned int SyncInfo::count() { return kRows; }
const SyncEntry* SyncInfo::begin() { return rows(); }
const SyncEntry* SyncInfo::end() { return rows() + kRows; }

SyncEntry& SyncInfo::at(unsigned int index) {
  if (index >= kRows) throw std::out_of_range("SyncInfo::at(): index out of range");
  return rows()[index];
}

std::function<bool(const vlt::Blob&)> SyncInfo::analyzeHeader(const SyncEntry* it) {
  VLT_ASSERT(it);
  return it != nullptr ? it->analyzeHeader : std::function<bool(const vlt::Blob&)>();
}

bool SyncInfo::isNodMaster(const SyncEntry* entry) { return flag(entry, kNodMaster); }
bool SyncInfo::headersOnly(const SyncEntry* entry) { return flag(entry, kHeadersOnly); }
bool SyncInfo::copyAll(const SyncEntry* it) {
  VLT_ASSERT(it);
  return it != nullptr && it->kwlFrom == -1 && it->kwlTo == -2;
}
bool SyncInfo::syncFromSdbOnUpdate(const SyncEntry* entry) { return flag(entry, kSyncFromSdbOnUpdate); }
bool SyncInfo::isSystemDialogData(const SyncEntry* entry) { return flag(entry, kSystemDialogData); }
bool SyncInfo::saveToNOD(const SyncEntry* entry) { return flag(entry, kSaveToNOD); }
bool SyncInfo::saveToADB(const SyncEntry* entry) { return flag(entry, kSaveToADB); }
bool SyncInfo::onExport(const SyncEntry* entry) { return flag(entry, kOnExport); }

unsigned int synchroSize() { return SyncInfo::count(); }

}  // namespace vlt

namespace vlt::doc::statics {
void fillSyncTable() { g_table.make(); }
void clearSyncTable() { g_table.destroy(); }
}  // namespace vlt::doc::statics
