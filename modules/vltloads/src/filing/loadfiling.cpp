/*
 * Hands both versions on uncompared; whether a notice appears is decided by vlt_warnOnNewVersion.
 */
#include "filing/loadfiling.h"

#include "mfc/cstring.h"
#include "vltbase/versionwarning.h"
#include "vltloads/freeload.h"

namespace vlt::loads {

void warnOnVersion(int stored, int current) { vlt_warnOnNewVersion(stored, current, CString(VLT_CFreeLoad::kAppName)); }

}  // namespace vlt::loads
