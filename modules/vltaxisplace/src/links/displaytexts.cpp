/*
 * Turns a station, an object's handle and a transform into display text, by three functions that
 * share no state.
 */
#include "links/displaytexts.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace vlt::links {

std::string stationText(double s) {
  // Taken from the sign bit, since a comparison with zero is false for every NaN; finite values
  // get their sign from snprintf.
  const std::string sign = std::signbit(s) ? "-" : "";
  if (std::isnan(s)) return sign + "nan";
  if (std::isinf(s)) return sign + "infinity";
  char text[40] = {};
  std::snprintf(text, sizeof text, "%.*g", 17, s);
  return text;
}

std::string handleText(const AcDbObjectId& id) {
  char handle[17] = {};
  id.handle().getIntoAsciiBuffer(handle, sizeof handle);
  return handle;
}

std::string matrixText(const AcGeMatrix3d& m) {
  std::ostringstream out;
  out << "AcGeMatrix3d:\n";
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) out << "  " << m(r, c);
    out << "\n";
  }
  return out.str();
}

}  // namespace vlt::links
