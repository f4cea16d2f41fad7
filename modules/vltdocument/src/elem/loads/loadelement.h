#pragma once
// The element a local load stands on: its coordinate system.
#include "db/dbid.h"
#include "ge/matrix3d.h"

#include <boost/optional.hpp>

namespace vlt::elem::loads {

// The coordinate system of the element of `id` (the first general
// plug-in's), opened for read in its own drawing; empty when it does not
// open as an element with a general plug-in.
boost::optional<AcGeMatrix3d> coordinateSystemOfElement(const AcDbObjectId& id);

}  // namespace vlt::elem::loads
