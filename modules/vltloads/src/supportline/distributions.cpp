/*
 * Interpolates linearly between two values; a ratio outside 0 to 1 is reported and answers the
 * nearer end.
 */
#include "supportline/distributions.h"

#include "report.h"

namespace vlt {

double VLT_TendonSupportLine::LinearDistanceDistribution::getValueAt(double s) const {
  VLT_ASSERT_MSG(s >= 0. && s <= 1., "out of range")(s);
  if (s <= 0.0) return m_value1;
  if (s >= 1.0) return m_value2;
  return m_value1 + s * (m_value2 - m_value1);
}

}  // namespace vlt
