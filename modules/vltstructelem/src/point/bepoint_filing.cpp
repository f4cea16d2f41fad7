// The structural point's record.
#include "vltstructelem/bepoint.h"

#include "vltmodulekit/placeholder.h"

namespace vlt::be {

VLT_KIT_PLACEHOLDER_FILERS(VLT_BEPoint, AcDbEntity)

}  // namespace vlt::be
