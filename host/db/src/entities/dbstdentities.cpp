// Registration of the host's standard entities of texts, fills, faces and
// meshes: their run-time classes with their DXF names, so that drawing
// files create them by class name.
#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbface.h"
#include "db/dbhatch.h"
#include "db/dbmtext.h"
#include "db/dbmesh.h"
#include "db/dbpoly2d3d.h"
#include "db/dbseqend.h"
#include "db/dbspline.h"
#include "db/dbregion.h"
#include "db/dbtext.h"
#include "db/dbviewport.h"
#include "database/dbinternal.h"

#include <mutex>

namespace vlt::db {

void registerStandardEntities() {
  static std::once_flag once;
  std::call_once(once, [] {
    registerClasses();
    AcDbFace::rxInit();
    AcDbSolid::rxInit();
    AcDbText::rxInit();
    AcDbAttributeDefinition::rxInit();
    AcDbAttribute::rxInit();
    AcDbMText::rxInit();
    AcDbHatch::rxInit();
    AcDbRegion::rxInit();
    AcDbViewport::rxInit();
    AcDbBlockReference::rxInit();
    AcDbSpline::rxInit();
    AcDbSequenceEnd::rxInit();
    AcDbObjectIterator::rxInit();
    AcDbVertex::rxInit();
    AcDb2dVertex::rxInit();
    AcDb3dPolylineVertex::rxInit();
    AcDb2dPolyline::rxInit();
    AcDb3dPolyline::rxInit();
    AcDbPolygonMeshVertex::rxInit();
    AcDbPolygonMesh::rxInit();
    AcDbSubDMesh::rxInit();
    acrxBuildClassHierarchy();
  });
}

namespace {
const bool registered = (registerStandardEntities(), true);
}  // namespace

}  // namespace vlt::db
