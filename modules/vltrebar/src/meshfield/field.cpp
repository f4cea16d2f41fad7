// The mesh field's class: construction and destruction, its style, its
// rows' queries and its invariants.
#include "vltrebar/meshfield.h"

#include "classes/openbyid.h"
#include "classes/registration.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/rbutil.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/soclist.h"
#include "constants.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

// Builds and tears down a mesh field, a polyline that holds a mesh, its rows of placed meshes and
// a style. Construction gives the field one row and a provisional outline; destruction signs its
// placed meshes off the position manager and takes the field out of the static lists that hold
// plain pointers to it. The style is found on first use and its id is kept. Row queries pass
// through to the rows, and check asserts what must hold between the members.
VLT_REBAR_DEFINE_MEMBERS(VLT_CAcMeshField, AcDbPolyline, L"VLT_B_REINFORCEMENT_MESH")

VLT_CMeshField2ARX* VLT_CAcMeshField::ms_pProtExt = nullptr;
VLT_CMeshContextMenu* VLT_CAcMeshField::ms_pMeshContextMenu = nullptr;

namespace {

constexpr double k2Pi = 6.283185307179586;
// Shared by all fields: while one field is being checked, CheckScope can use it to hold back a
// nested check.
bool g_fieldCheckRunning = false;

using vlt::rebar::constants::isUnset;

// The stage of construction current in the working drawing; -1 without one.
int currentSoC() {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  if (working == nullptr) return -1;
  const VLT_CRcParam* params = VLT_CRcParam::instance(working);
  const VLT_CSoCList* stages = params != nullptr ? params->getSoCList() : nullptr;
  return stages != nullptr ? stages->getCurrentSoCId() : -1;
}

}  // namespace

// The outline starts as two vertices at the origin, so the polyline has vertices before any size
// is known.
VLT_CAcMeshField::VLT_CAcMeshField(const CString* meshType, const CString* material, const double* maxLength,
                                   const double* maxWidth, const int* onlyAsFullMesh)
    : m_Mesh(meshType, material, maxLength, maxWidth, onlyAsFullMesh, nullptr) {
  VLT_ASSERT_STATUS(addVertexAt(0, AcGePoint2d(0.0, 0.0), 0.0, -1.0, -1.0));
  VLT_ASSERT_STATUS(addVertexAt(1, AcGePoint2d(0.0, 0.0), 0.0, -1.0, -1.0));
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  // An object not yet in a drawing has no database, so the world Z axis is then kept as the
  // normal.
  if (AcDbDatabase* db = database()) normal = db->ucsxdir().crossProduct(db->ucsydir());
  if (!normal.isZeroLength()) normal.normalize();
  setNormal(normal);
  setElevation(0.0);
  m_MinLapLength[0] = m_Mesh.getLapLength(0);
  m_MinLapLength[1] = m_Mesh.getLapLength(1);
  // The first row makes front() usable and meets the rule that a field in a drawing has at least
  // one row.
  m_MeshRowArray.emplace_back(this);
  m_SoCId = currentSoC();
  m_OldWidth = m_Width;
  m_OldLength = m_Length;
}

VLT_CAcMeshField::~VLT_CAcMeshField() {
  // Without a working database the position manager is not touched; the list clean-up and the
  // deletes below still run.
  if (acdbHostApplicationServices()->workingDatabase() != nullptr) {
    std::set<const VLT_CMeshPlaced*> placed;
    findGSMarker(placed, -1);
    VLT_CPM<VLT_CMeshBarBase>& manager = vlt_getPM(database());
    for (const VLT_CMeshPlaced* mesh : placed) {
      auto* bar = const_cast<VLT_CMeshPlaced*>(mesh);
      // Unlabelled meshes are skipped, and contains guards against removing one that was never
      // registered.
      if (!bar->getLabel().IsEmpty() && manager.contains(bar)) manager.remove(bar);
    }
  }
  // No list of the field's drawing or of any other keeps the field.
  getStaticEraseList().erase(this);
  // Goes through the sets of all drawings, since the field may be listed under a drawing other
  // than its own.
  ms_PolygonalsToReInit.forEach([this](std::set<VLT_CAcMeshField*>& set) { set.erase(this); });
  ms_MeshCorrDim.forEach([this](std::list<VLT_CAcMeshField*>& list) { list.remove(this); });
  // These two are owned. m_pExtractAdds is only borrowed, or points to the owned adds, and is
  // therefore not deleted.
  delete m_pDrawingMesh;
  delete m_pOwnExtractAdds;
}

// Takes ownership of the mesh and frees the one before. The test for the same pointer keeps a
// repeated call from deleting the mesh it is about to keep; null just drops the old one.
void VLT_CAcMeshField::setDrawingMesh(VLT_CDrawingMesh* mesh) {
  if (mesh == m_pDrawingMesh) return;
  delete m_pDrawingMesh;
  m_pDrawingMesh = mesh;
  if (mesh != nullptr) mesh->setMeshField(this);
}

// Borrows the adds; the caller keeps them alive. Null clears the pointer but leaves m_IsAStirrup
// as it was.
void VLT_CAcMeshField::setExtractAdds(VLT_CExtractAdds* adds) {
  m_pExtractAdds = adds;
  if (adds != nullptr) m_IsAStirrup = 1;
}

// Takes ownership, unlike setExtractAdds. Adopting the same adds again deletes nothing, and null
// frees the owned ones and clears the borrowed pointer too.
void VLT_CAcMeshField::adoptExtractAdds(VLT_CExtractAdds* adds) {
  if (adds != m_pOwnExtractAdds) delete m_pOwnExtractAdds;
  m_pOwnExtractAdds = adds;
  setExtractAdds(adds);
}

// Hands out the list for changing, so a field resident in the working drawing is first opened for
// write through a transaction. In other cases, and after a runtime_error, the list is returned
// without that.
std::vector<VLT_CPosZMDim>& VLT_CAcMeshField::getVecPosZMDimNc() {
  AcDbDatabase* db = database();
  if (db != nullptr && db == acdbHostApplicationServices()->workingDatabase() && !objectId().isNull()) {
    try {
      VLT_DOZTransactionManager manager(db);
      AcDbObject* self = nullptr;
      VLT_ASSERT_STATUS(manager.getObject(self, objectId(), AcDb::kForWrite));
      if (self == this) assertWriteEnabled();
    } catch (const std::runtime_error&) {
      VLT_ASSERT(!"no transaction on the field's drawing");
    }
  }
  return m_VecPosZMDim;
}

// The style.

const VLT_CMeshStyle* VLT_CAcMeshField::getMS() const {
  // A free style takes precedence over the style id.
  if (m_pFreeStyle != nullptr) return m_pFreeStyle;
  if (m_MeshStyleId.isNull() && ms_pProtExt != nullptr && database() != nullptr) {
    CString name;
    get_actualMeshStyle(name, database());
    // Stored even though the method is const, so the lookup by name is not repeated once it has
    // given an id.
    m_MeshStyleId = get_MeshStyleObj(name, database());
  }
  return vlt::rebar::openForRead<VLT_CMeshStyle>(*this, m_MeshStyleId);
}

VLT_CMeshStyle* VLT_CAcMeshField::getMSNc() const {
  // A free style is not handed out for writing, so callers must expect null even where getMS
  // returns a style.
  if (m_pFreeStyle != nullptr) return nullptr;
  if (m_MeshStyleId.isNull() && ms_pProtExt != nullptr && database() != nullptr) {
    CString name;
    get_actualMeshStyle(name, database());
    m_MeshStyleId = get_MeshStyleObj(name, database());
  }
  return vlt::rebar::openForWrite<VLT_CMeshStyle>(*this, m_MeshStyleId);
}

void VLT_CAcMeshField::setMeshStyle(const VLT_CMeshStyle* style) {
  assertWriteEnabled();
  // Null clears the id, and the next getMS may then look up the actual style by name.
  m_MeshStyleId = style != nullptr ? style->objectId() : AcDbObjectId::kNull;
}

void VLT_CAcMeshField::setMeshStyle(const AcDbObjectId& styleId) {
  assertWriteEnabled();
  m_MeshStyleId = styleId;
}

// The rows.

const VLT_CBarMark* VLT_CAcMeshField::getExtract() const {
  if (isAStirrup() == 0 || m_MeshRowArray.empty()) return nullptr;
  return m_MeshRowArray.front().getExtract();
}

double VLT_CAcMeshField::getTotalNr(const CString& label) const {
  // Only the first row is asked; the rows are not summed.
  return m_MeshRowArray.empty() ? 0.0 : m_MeshRowArray.front().getTotalNr(label);
}

int VLT_CAcMeshField::findGSMarker(std::set<const VLT_CMeshPlaced*>& found, long marker) const {
  for (const VLT_CMeshRow& row : m_MeshRowArray) row.findGSMarker(found, marker);
  // Tells whether the set holds anything, so entries the caller had in it before the call count as
  // well.
  return found.empty() ? 0 : 1;
}

void VLT_CAcMeshField::saveOldGeoValues() {
  // Once the size is marked as changed, the saved values stay: with 5.0 saved as width and the
  // flag set, a call at width 6.0 still leaves 5.0.
  if (m_SizeChanged) return;
  m_OldPtInsert = m_PtInsert;
  m_OldWidth = m_Width;
  m_OldLength = m_Length;
}

// The invariants.

void VLT_CAcMeshField::check() const {
  vlt::rebar::CheckScope scope(g_fieldCheckRunning);
  if (!scope.run()) return;
  VLT_ASSERT(!normal().isZeroLength());
  // The angle has to be reduced to one turn, with GL_EPS allowed at both ends.
  VLT_ASSERT(m_Angle >= -GL_EPS && m_Angle < k2Pi + GL_EPS);
  // Sizes and rows are checked only once the field has an object id, so a field still being built
  // may break these rules.
  if (!objectId().isNull()) {
    VLT_ASSERT(m_Width >= 0.0);
    VLT_ASSERT(m_Length >= 0.0);
    VLT_ASSERT(!m_MeshRowArray.empty());
  }
  VLT_ASSERT(m_MultArea >= 0);
  VLT_ASSERT(m_nmCorrection > 0.0);
  VLT_ASSERT(m_MFDT == 1 || m_MFDT == 2 || m_MFDT == -1);
  VLT_ASSERT(m_NrMPOS >= 0);
  VLT_ASSERT(m_BSdbr >= 0.0 || isUnset(m_BSdbr));
  // Arrows belong to the kMPOS view alone and lap length vectors to the other views; a change of
  // view has to empty the list that no longer fits.
  VLT_ASSERT(!m_Arrows4MPOS.size() || m_MeshView == VLT_CNBEnums::kMPOS);
  VLT_ASSERT(!m_LapLengthVecs.size() || m_MeshView != VLT_CNBEnums::kMPOS);
  VLT_ASSERT(m_SizeChanged == 0 || m_SizeChanged == 1);
  VLT_ASSERT(m_DrawFrame == 0 || m_DrawFrame == 1);
  VLT_ASSERT(m_DrawZMDim == 0 || m_DrawZMDim == 1);
  VLT_ASSERT(m_OldWidth >= 0.0);
  VLT_ASSERT(m_OldLength >= 0.0);
  VLT_ASSERT(m_KindOfBlock == VLT_CNBEnums::kNoBlock || m_KindOfBlock == VLT_CNBEnums::kStdBlock);
  VLT_ASSERT(m_DrawExcessSeparatly == 0 || m_DrawExcessSeparatly == 1);
  // An edit mesh may be set only while the field is not rectangular.
  VLT_ASSERT(m_pMesh4Edit == nullptr || !m_Rectangular);
  m_Mesh.check();
  for (const VLT_CMeshRow& row : m_MeshRowArray) row.check();
  VLT_ASSERT(m_Displace2nd >= 0 && m_Displace2nd <= 2);
  VLT_ASSERT(m_Layout[0] >= 0 && m_Layout[0] <= kLayoutNotDefined);
  VLT_ASSERT(m_Layout[1] >= 0 && m_Layout[1] <= kLayoutNotDefined);
  m_PolyMesh.check();
}
