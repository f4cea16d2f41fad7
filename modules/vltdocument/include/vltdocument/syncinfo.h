#pragma once
// vlt::SyncInfo: how each group of analysis-database records is brought into
// step between the analysis database file and the drawing's in-drawing
// store. A fixed table of 15 rows (main key, sub-key range, flags) and the
// predicates that read it; the synchronising code reads it, nothing in this
// module does.
#include "vltbase/archive.h"

#include <functional>

namespace vlt {

struct SyncEntry {
  int kwh = 0;      // main key of the row's records
  int kwlFrom = 0;  // first sub key; -1 with kwlTo -2: every sub key of kwh
  int kwlTo = 0;    // last sub key, included
  unsigned int flags = 0;
  std::function<bool(const vlt::Blob&)> analyzeHeader;  // empty in every row as loaded
};

class SyncInfo {
 public:
  enum Flags : unsigned int {
    kHeadersOnly = 1,
    kNodMaster = 2,
    kSyncFromSdbOnUpdate = 4,
    kSystemDialogData = 8,
    kSaveToNOD = 16,
    kSaveToADB = 32,
    kOnExport = 64,
  };

  static unsigned int count();
  static const SyncEntry* begin();
  static const SyncEntry* end();
  // Row `index` (0-based), changeable; std::out_of_range from 15 on.
  static SyncEntry& at(unsigned int index);

  // Each predicate of a null entry reports the assertion "it" and answers
  // false (analyzeHeader an empty function).
  static std::function<bool(const vlt::Blob&)> analyzeHeader(const SyncEntry* entry);
  static bool isNodMaster(const SyncEntry* entry);
  static bool headersOnly(const SyncEntry* entry);
  // Every sub key of the main key (-1 to -2).
  static bool copyAll(const SyncEntry* entry);
  static bool syncFromSdbOnUpdate(const SyncEntry* entry);
  static bool isSystemDialogData(const SyncEntry* entry);
  static bool saveToNOD(const SyncEntry* entry);
  static bool saveToADB(const SyncEntry* entry);
  static bool onExport(const SyncEntry* entry);
};

// SyncInfo::count().
unsigned int synchroSize();

}  // namespace vlt
