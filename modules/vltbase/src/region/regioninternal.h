#pragma once
// Helpers shared by the region polylines.
#include "acad/resbuf.h"
#include "db/dbextents.h"
#include "db/dbmain.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "setup/setupinternal.h"
#include "vltbase/databaseof.h"

class AcDbDxfFiler;

namespace vlt::base::region {

// A number as "%6.2f" formats it.
CString formatFixed(double value);
using vlt::base::databaseOf;
// The upper right corner of the extents (the origin for empty extents).
AcGePoint3d upperRight(const AcDbExtents& extents);

using vlt::base::setup::kCaughtException;
using vlt::base::setup::reportCriticalError;
using vlt::base::setup::shielded;

}  // namespace vlt::base::region
