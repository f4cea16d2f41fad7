/*
 * Compares two graph nodes held as boost::any: two empty ones are equal, different types are not,
 * and of filled ones only AcDbObjectId values are compared, another shared type being reported and
 * unequal.
 */
#include "vltassoc/node.h"

#include "db/dbid.h"
#include "vlt_assert/smartassert.h"

namespace vlt::assoc {

bool operator==(const boost::any& lhs, const boost::any& rhs) {
  if (lhs.empty() || rhs.empty()) return lhs.empty() && rhs.empty();
  if (lhs.type() != rhs.type()) return false;
  if (const auto* a = boost::any_cast<AcDbObjectId>(&lhs)) return *a == *boost::any_cast<AcDbObjectId>(&rhs);
  VLT_ASSERT(false).debug("operator == (const Node& lhs, const Node& rhs): NOT IMPLEMENTED FOR THIS TYPE");
  return false;
}

}  // namespace vlt::assoc
