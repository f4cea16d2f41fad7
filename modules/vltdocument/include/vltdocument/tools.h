#pragma once
// Drawing tools for the editor applications and the structural modules:
// conversions between world coordinates and the current user coordinate
// system, the layers of the structural pre-processing product (names
// beginning with a capital "X") and entities opened by id or selection name
// with checks. Failures are reported through the smart assertion and give
// null or an empty set; nothing throws.
#include "acad/resbuf.h"
#include "db/dbenums.h"
#include "db/dbid.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <set>

class AcDbEntity;
class AcDbLayerTableRecord;
class VLT_DOZTransactionManager;

namespace vlt {

// In the user coordinate system of the working database; vectors are
// turned only, not moved.
AcGePoint3d wcs2ucs(const AcGePoint3d& point);
AcGeVector3d wcs2ucs(const AcGeVector3d& vector);
AcGePoint3d ucs2wcs(const AcGePoint3d& point);
AcGeVector3d ucs2wcs(const AcGeVector3d& vector);

// Fills `layers` with the layer records of the manager's drawing whose
// names begin with "X", opened through the manager in `mode` (they stay
// open until its scope ends).
void openAllVeltplusLayers(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode, std::set<AcDbLayerTableRecord*>& layers);

}  // namespace vlt

// The entity of `id`, opened through the manager; null (reported) when it
// does not open or is no entity.
AcDbEntity* vltGetEntity(VLT_DOZTransactionManager& tm, AcDbObjectId id, AcDb::OpenMode mode, bool openErased);
// The same for a selection name.
AcDbEntity* vltGetEntity(VLT_DOZTransactionManager& tm, const ads_name name, AcDb::OpenMode mode, bool openErased);
