// Placed meshes as the position numbering sees them, and the drawings' mesh
// parameters.
#include "vltrebar/meshplaced.h"

#include "vltrebar/barmark.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/resources.h"
#include "vltrebar/shapes.h"

VLT_CMeshPlaced::~VLT_CMeshPlaced() { vlt_forgetEverywhere(static_cast<const VLT_CMeshBarBase*>(this)); }

CString VLT_CMeshPlaced::getNakedType() const { return makeNakedSMType(m_Type); }

bool VLT_CMeshPlaced::isAStirrup() const { return vlt_bmbuma(m_Type) != 0; }

bool VLT_CMeshPlaced::operator==(const VLT_CMeshPlaced& placed) const {
  return m_Type == placed.m_Type && m_RealLength == placed.m_RealLength && m_RealWidth == placed.m_RealWidth;
}

bool VLT_CMeshPlaced::operator==(const VLT_CBarMark& barMark) const { return barMark == *this; }

bool VLT_CMeshPlaced::operator==(const VLT_CMeshBarBase& other) const { return other == *this; }

bool VLT_CMeshPlaced::like(const VLT_CBarMark& barMark, bool flag) const { return barMark.like(*this, flag); }

bool VLT_CMeshPlaced::like(const VLT_CMeshBarBase& other, bool flag) const { return other.like(*this, flag); }

AcDbObjectId VLT_CMeshPlaced::getObjectId() const {
  if (m_pMeshRow == nullptr || m_pMeshRow->getMeshField() == nullptr) return AcDbObjectId::kNull;
  return m_pMeshRow->getMeshField()->objectId();
}

const VLT_CMesh* VLT_CMeshPlaced::getMesh() const {
  if (m_pMeshRow == nullptr || m_pMeshRow->getMeshField() == nullptr) return nullptr;
  return m_pMeshRow->getMesh();
}

const VLT_CMeshParam* VLT_CMeshParam::instance(AcDbDatabase* db) { return instanceNc(db); }

VLT_CMeshParam* VLT_CMeshParam::instanceNc(AcDbDatabase* db) {
  static VLT_CDocData<VLT_CMeshParam> all;
  return &all.get(db);
}
