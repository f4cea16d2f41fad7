// The structural line's record.
#include "vltstructelem/becurve.h"

#include "vltmodulekit/placeholder.h"

namespace vlt::be {

VLT_KIT_PLACEHOLDER_FILERS(VLT_BECurve, VLT_BESegmentedCurve)

}  // namespace vlt::be
