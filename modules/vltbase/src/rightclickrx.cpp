#include "vltbase/rightclickrx.h"

ACRX_NO_CONS_DEFINE_MEMBERS(VLT_CRightClickRx, AcRxObject);

void VLT_CRightClickRx::infoEdit(AcDbEntity*) const {}

Acad::ErrorStatus VLT_CRightClickRx::getStretchPoints(const AcDbEntity*, AcGePoint3dArray&) {
  return Acad::eOk;
}

bool VLT_CRightClickRx::infoEditEnabled(const AcDbEntity*) const { return true; }
bool VLT_CRightClickRx::veltMachEnabled(const AcDbEntity*) const { return false; }
bool VLT_CRightClickRx::veltExplodeEnabled(const AcDbEntity*) const { return false; }

void VLT_CRightClickRx::list(const AcDbEntity*) {}

Acad::ErrorStatus VLT_CRightClickRx::audit(AcDbObject*, AcDbAuditInfo*) { return Acad::eOk; }

Acad::ErrorStatus VLT_CRightClickRx::decomposeForSave(AcDbObject*, AcDb::AcDbDwgVersion,
                                                      AcDbObject*&, AcDbObjectId&,
                                                      Adesk::Boolean&) {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRightClickRx::deepClone(const AcDbObject*, AcDbObject*, AcDbObject*&,
                                               AcDbIdMapping&, Adesk::Boolean) {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRightClickRx::subErase(AcDbObject*, Adesk::Boolean) { return Acad::eOk; }

Acad::ErrorStatus VLT_CRightClickRx::wblockClone(const AcDbObject*, AcRxObject*, const AcDbObject*,
                                                 AcDbObject*&, AcDbIdMapping&, Adesk::Boolean) {
  return Acad::eOk;
}

void VLT_CRightClickRx::modified(const AcDbObject*) {}
void VLT_CRightClickRx::erased(const AcDbObject*, Adesk::Boolean) {}

Acad::ErrorStatus VLT_CRightClickRx::explode(const AcDbEntity*, AcDbVoidPtrArray&) {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus VLT_CRightClickRx::getGripPoints(const AcDbEntity*, AcGePoint3dArray&,
                                                   AcDbIntArray&, AcDbIntArray&) {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRightClickRx::getGsMarkersAtSubentPath(const AcDbEntity*,
                                                              const AcDbFullSubentPath&,
                                                              AcDbIntArray&) {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRightClickRx::getOsnapPoints(const AcDbEntity*, AcDb::OsnapMode, int,
                                                    const AcGePoint3d&, const AcGePoint3d&,
                                                    const AcGeMatrix3d&, AcGePoint3dArray&,
                                                    AcDbIntArray&) {
  return Acad::eOk;
}

bool VLT_CRightClickRx::infoEditMultiEnabled(const AcDbEntity*, const AcDbObjectIdArray&) const {
  return false;
}

Acad::ErrorStatus VLT_CRightClickRx::getSubentPathsAtGsMarker(const AcDbEntity*, AcDb::SubentType,
                                                              int, const AcGePoint3d&,
                                                              const AcGeMatrix3d&, int&,
                                                              AcDbFullSubentPath*&, int,
                                                              AcDbObjectId*) {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRightClickRx::getPlane(const AcDbEntity*, AcGePlane&, AcDb::Planarity&) {
  return Acad::eNotApplicable;
}

void VLT_CRightClickRx::veltMach(const AcDbEntity*) const {}

Acad::ErrorStatus VLT_CRightClickRx::moveGripPointsAt(AcDbEntity*, const AcDbIntArray&,
                                                      const AcGeVector3d&) {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRightClickRx::moveStretchPointsAt(AcDbEntity*, const AcDbIntArray&,
                                                         const AcGeVector3d&) {
  return Acad::eOk;
}

void VLT_CRightClickRx::saveAs(AcDbEntity*, AcGiWorldDraw*, AcDb::SaveType) {}

AcDbEntity* VLT_CRightClickRx::subentPtr(const AcDbEntity*, const AcDbFullSubentPath&) {
  return nullptr;
}

Acad::ErrorStatus VLT_CRightClickRx::transformBy(AcDbEntity*, const AcGeMatrix3d&) {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRightClickRx::getGeomExtents(AcDbEntity*, AcDbExtents&) {
  return Acad::eOk;
}
