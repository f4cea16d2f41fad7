#pragma once
// The value texts of the link actions' display: a station with 17
// significant digits ("nan", "infinity", signed), a handle in hexadecimal
// and a transform row by row.
#include "db/dbid.h"
#include "ge/matrix3d.h"

#include <string>

namespace vlt::links {

std::string stationText(double s);
std::string handleText(const AcDbObjectId& id);
std::string matrixText(const AcGeMatrix3d& m);

}  // namespace vlt::links
