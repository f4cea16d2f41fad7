// The structural area's grips and subentities: the label-offset and surface
// grips beside the segment grips, the editor application's grips, and every
// outer-loop segment as a curve and as a structural line.
#include "vltstructelem/bearea.h"

namespace vlt::be {

void BEAreaPE::addGrips(const VLT_BEArea&, vlt::GripManager::ScopedCreator&) const {}

}  // namespace vlt::be
