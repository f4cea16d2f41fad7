/*
 * Tallies by object id how often objects are opened and closed, and prints the result on the
 * command line. subOpen and subClose feed the one instance kept here, and its counts run on until
 * clear.
 */
#include "vltdocument/objectlogger.h"

#include "acad/commandline.h"
#include "common/modulestatic.h"
#include "entry/statics.h"
#include "rx/rxclass.h"

namespace vlt {
namespace {
constinit vlt::doc::ModuleStatic<ObjectLogger> g_logger;
}  // namespace

ObjectLogger& ObjectLogger::instance() { return g_logger.get(); }

void ObjectLogger::subOpen(const AcDbObjectId& id, AcDb::OpenMode mode, const AcRxClass* cls) {
  counters_t& entry = counters_.get()[id];
  ++entry.opened;
  // The first class given stays; after a null one, a later open or close can still supply it.
  if (entry.cls == nullptr) entry.cls = cls;
  // A flag, not a count: later opens for reading leave it set.
  if (mode == AcDb::kForWrite) entry.openedForWrite = 1;
}

void ObjectLogger::subClose(const AcDbObjectId& id, const AcRxClass* cls) {
  // A close without a counted open makes an entry too, as for an object that was open while clear
  // ran.
  counters_t& entry = counters_.get()[id];
  ++entry.closed;
  if (entry.cls == nullptr) entry.cls = cls;
}

void ObjectLogger::dump() const {
  const Counters& tally = counters_.get();
  acutPrintf(L"vlt::ObjectLogger: %d entries\n", static_cast<int>(tally.size()));
  for (const auto& [id, entry] : tally) {
    const wchar_t* name = entry.cls != nullptr && entry.cls->name() != nullptr ? entry.cls->name() : L"unknown";
    acutPrintf(L"  %d opened    %d closed    class '%s'\n", entry.opened, entry.closed, name);
  }
}

void ObjectLogger::clear() { counters_.get().clear(); }

const ObjectLogger::Counters& ObjectLogger::counters() const { return counters_.get(); }

}  // namespace vlt

namespace vlt::doc::statics {
void makeObjectLogger() { g_logger.make(); }
void destroyObjectLogger() { g_logger.destroy(); }
}  // namespace vlt::doc::statics
