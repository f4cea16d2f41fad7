// What the module sets up when it is loaded, before the host sends it any
// message, in one ordered list, and takes down at process exit (or when the
// module is unmapped) in the reverse order. The generic loads' attachment
// callback is emptied in its place, after the key/value serialization.
#include "entry/statics.h"

#include <iterator>

namespace vlt::doc::statics {
namespace {

struct Step {
  void (*make)();
  void (*undo)();
};

constexpr Step kSteps[] = {
    {&registerValueTypes, &forgetValueTypes},
    {&registerGeneralPlugin, &unregisterGeneralPlugin},
    {&registerNodAdbCreator, &forgetNodAdbStores},
    {&makeKeyValueSerialization, &destroyKeyValueSerialization},
    {&keepLoadAttachmentCallback, &releaseLoadAttachmentCallback},
    {&makeLogs, &destroyLogs},
    {&makeObjectLogger, &destroyObjectLogger},
    {&registerConnectedElementsPlugin, &unregisterConnectedElementsPlugin},
    {&fillSyncTable, &clearSyncTable},
    {&makeSystemManager, &destroySystemManager},
    {&makeApplication, &destroyApplication},
};

class StaticRegistrations {
 public:
  StaticRegistrations() {
    for (const Step& step : kSteps) step.make();
  }
  ~StaticRegistrations() {
    for (auto it = std::rbegin(kSteps); it != std::rend(kSteps); ++it) it->undo();
  }
  StaticRegistrations(const StaticRegistrations&) = delete;
  StaticRegistrations& operator=(const StaticRegistrations&) = delete;
};

const StaticRegistrations g_registrations;

}  // namespace
}  // namespace vlt::doc::statics
