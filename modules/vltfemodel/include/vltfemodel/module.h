#pragma once
// The FE module's exported hook for the editor application: the id of the
// current viewport. Nothing in the module reads or fills it; it is empty
// when the module loads.
#include "db/dbid.h"

extern AcDbObjectId (*s_getCurVPortId)();
