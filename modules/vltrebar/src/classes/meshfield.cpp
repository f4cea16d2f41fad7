// The mesh field's class, its redraw after loading and its accessors; the
// mesh row and the geometry additions it reaches.
#include "vltrebar/meshfield.h"

#include "classes/registration.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/shapeadds.h"

#include <cmath>
#include <stdexcept>

VLT_REBAR_DEFINE_MEMBERS(VLT_CAcMeshField, AcDbPolyline, L"VLT_B_REINFORCEMENT_MESH")
VLT_REBAR_MINIMAL_FILERS(VLT_CAcMeshField, AcDbPolyline)

VLT_CMeshField2ARX* VLT_CAcMeshField::ms_pProtExt = nullptr;
VLT_CDocData<std::set<AcDbObjectId>> VLT_CAcMeshField::ms_Objects2Redraw;
VLT_CDocData<std::set<AcDbObjectId>> VLT_CAcMeshField::ms_Blocks2Redraw;
VLT_CDocData<int> VLT_CAcMeshField::ms_LoadComplete(0);
VLT_CDocData<int> VLT_CAcMeshField::ms_BEditActive(0);
VLT_CDocData<int> VLT_CAcMeshField::ms_OnlyWorldDraw(0);
VLT_CDocData<std::vector<std::pair<CString, CString>>> VLT_CAcMeshField::ms_Labels2Change;
VLT_CDocData<std::pair<CString, CString>> VLT_CAcMeshField::ms_Tab2Ini;
VLT_CDocData<std::set<CString>> VLT_CAcMeshField::ms_VisibleLabels;

void VLT_CAcMeshField::addObject2Redraw(AcDbEntity* entity) {
  if (entity == nullptr || entity->objectId().isNull()) return;
  ms_Objects2Redraw.get(entity->database()).insert(entity->objectId());
}

VLT_CAcMeshField::VLT_CAcMeshField(const CString*, const CString*, const double* width, const double* length,
                                   const int* meshView) {
  if (width != nullptr) Width = *width;
  if (length != nullptr) Length = *length;
  if (meshView != nullptr) MeshView = *meshView;
}

VLT_CAcMeshField::~VLT_CAcMeshField() { delete m_pDrawingMesh; }

void VLT_CAcMeshField::setDrawingMesh(VLT_CDrawingMesh* mesh) {
  if (mesh == m_pDrawingMesh) return;
  delete m_pDrawingMesh;
  m_pDrawingMesh = mesh;
  if (mesh != nullptr) mesh->setMeshField(this);
}

namespace {

// Marks the graphics of the objects modified, each opened for write.
void markModified(AcDbDatabase* db, const std::set<AcDbObjectId>& ids) {
  if (db == nullptr || ids.empty()) return;
  try {
    VLT_DOZTransactionManager manager(db);
    for (const AcDbObjectId& id : ids) {
      AcDbObject* object = nullptr;
      const Acad::ErrorStatus es = manager.getObject(object, id, AcDb::kForWrite);
      VLT_ASSERT_STATUS(es);
      if (es == Acad::eOk && object != nullptr) {
        VLT_ASSERT_STATUS(object->recordGraphicsModified(true));
      }
    }
  } catch (const std::runtime_error&) {
    // No access to the drawing: nothing to redraw.
  }
}

}  // namespace

void VLT_CAcMeshField::redrawObject2Redraw(AcDbDatabase* db) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  std::set<AcDbObjectId>& objects = ms_Objects2Redraw.get(db);
  if (db != nullptr && !db->tilemode()) markModified(db, objects);
  objects.clear();
  std::set<AcDbObjectId>& blocks = ms_Blocks2Redraw.get(db);
  markModified(db, blocks);
  blocks.clear();
  ms_LoadComplete.get(db) = 1;
}

void VLT_CAcMeshField::setExtractAdds(VLT_CExtractAdds* adds) {
  m_pExtractAdds = adds;
  if (adds != nullptr) m_IsAStirrup = 1;
}

int VLT_CAcMeshField::bothSides() const {
  return getMeshView() == 2 && std::fabs(getDistBothSides()) > 2.220446049250313e-10 ? 1 : 0;
}

void VLT_CAcMeshField::saveOldGeoValues() {
  if (SizeChanged != 0) return;
  OldPtInsert = getPtInsert();
  OldWidth = getWidth();
  OldLength = getLength();
}


