#pragma once
// The text entity of a lap-length label (module-internal).
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"

class VLT_CMeshPlaced;

namespace vlt::rebar::meshes {

// Made at `position` along `direction` with the text entry of the field's
// mesh view (5, 13, 20; with `across` 6, 14, 20) in the block owning the
// field; none when the view has no entry or the entry's text style is
// missing. Answers whether it was made.
bool addLapLengthText(const AcGePoint3d& position, const CString& text, const VLT_CMeshPlaced& placed,
                      const AcGeVector3d& direction, int across);

}  // namespace vlt::rebar::meshes
