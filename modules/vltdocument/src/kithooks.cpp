// The module's filers report through the base module: the version notice,
// the critical-error message at the filer boundary, failing filer calls.
#include "vltbase/kithooks.h"

VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())
