// The kit's hooks of the module: the base module's version notice and
// critical-error message, and failing filer calls through the smart
// assertion.
#include "vltbase/kithooks.h"

VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())
