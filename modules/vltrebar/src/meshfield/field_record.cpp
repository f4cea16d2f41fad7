// What the mesh field's two record forms share: the multiplier taken at the
// insertion point, old style names, the stage of construction by name and
// the extract additions of single-bars fields.
#include "vltrebar/meshfield.h"

#include "db/dbapserv.h"
#include "ge/matrix3d.h"
#include "vltbase/drawscaler.h"
#include "vltbase/sscale.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcbase.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/soclist.h"

// Turns what a record holds as names into ids of a drawing, and back. The drawing is the field's
// own, else the filer's, else the working one, since a field being read may not belong to a
// drawing yet. An unknown style falls back to the default, while an unknown stage is added to the
// drawing's list. hasExtractAdds depends on the stirrup flag and the view, so both must be set
// before it is asked.
AcDbDatabase* VLT_CAcMeshField::recordDatabase(AcDbDatabase* filerDb) const {
  if (database() != nullptr) return database();
  if (filerDb != nullptr) return filerDb;
  return acdbHostApplicationServices()->workingDatabase();
}

// The insertion point must be set first; a scaled copy is tested, and m_PtInsert itself keeps its
// value.
void VLT_CAcMeshField::takeMultArea() {
  AcGePoint3d at = m_PtInsert;
  at.transformBy(VLT_CDrawScaler::getScaleMatrix());
  const double xyz[3] = {at.x, at.y, at.z};
  m_MultArea = static_cast<Adesk::Int16>(PvmuChkEnt(xyz, this));
}

// The name is kept only when no style id results, and the field then uses the default style under
// the remembered name. If an id is set, the name stays empty.
void VLT_CAcMeshField::takeStyleName(const CString& name, bool lookUp, AcDbDatabase* db) {
  m_MeshStyleName.Empty();
  if (lookUp && db != nullptr) setMeshStyle(get_MeshStyleObj(name, db));
  if (!m_MeshStyleId.isNull()) return;
  m_MeshStyleName = name;
  if (db != nullptr) m_MeshStyleId = get_MeshStyleObj(GetDefaultRcName(), db);
}

CString VLT_CAcMeshField::stageName(AcDbDatabase* db) const {
  const VLT_CRcParam* params = db != nullptr ? VLT_CRcParam::instance(db) : nullptr;
  const VLT_CSoCList* stages = params != nullptr ? params->getSoCList() : nullptr;
  return stages != nullptr ? stages->getName(m_SoCId) : CString();
}

// Without a stage list m_SoCId keeps its previous value.
void VLT_CAcMeshField::takeStageName(const CString& name, AcDbDatabase* db) {
  VLT_CRcParam* params = db != nullptr ? VLT_CRcParam::instanceNc(db) : nullptr;
  VLT_CSoCList* stages = params != nullptr ? params->getSoCListNc() : nullptr;
  if (stages == nullptr) return;
  m_SoCId = stages->doesNameExist(name) ? stages->getId(name) : stages->add(name, 1);
}

// The rule changes between 28 and 29: a stirrup outside the single-bars view gives true for 28 and
// false for 29.
bool VLT_CAcMeshField::hasExtractAdds(Adesk::Int32 v) const {
  return (m_IsAStirrup != 0 && v < 29) || (m_MeshView == VLT_CNBEnums::kSingleBars && v > 28);
}

VLT_CExtractAdds& VLT_CAcMeshField::newExtractAdds() {
  const int stirrup = m_IsAStirrup;  // as read, though additions make a stirrup
  adoptExtractAdds(new VLT_CExtractAdds());
  m_IsAStirrup = stirrup;
  return *m_pExtractAdds;
}

// The result may refer to the caller's object, which must therefore outlive its use.
const VLT_CExtractAdds& VLT_CAcMeshField::extractAddsToWrite(VLT_CExtractAdds& empty) const {
  return m_pExtractAdds != nullptr ? *m_pExtractAdds : empty;
}

// Only saving to a file counts; other filers, such as those for undo or copying, add nothing.
void VLT_CAcMeshField::noteMissingRoll(AcDb::FilerType type) const {
  if (type != AcDb::kFileFiler || m_pExtractAdds == nullptr) return;
  VLT_CRcBase::addMissingDBR(VLT_CDblStr{m_pExtractAdds->getStDiam(), m_Mesh.getMaterial()});
}
