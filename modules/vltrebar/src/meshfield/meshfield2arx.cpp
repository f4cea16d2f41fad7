// What the mesh-field extension answers where an implementation leaves an
// editing operation out: what a field does without the editor.
#include "vltrebar/meshfield2arx.h"

#include "vltrebar/meshfield.h"

Acad::ErrorStatus VLT_CMeshField2ARX::audit(VLT_CAcMeshField*, AcDbAuditInfo*) { return Acad::eOk; }

Acad::ErrorStatus VLT_CMeshField2ARX::decomposeForSave(VLT_CAcMeshField*, AcDb::AcDbDwgVersion,
                                                       AcDbObject*& replaceObj, AcDbObjectId& replaceId,
                                                       Adesk::Boolean& exchangeXData) {
  replaceObj = nullptr;
  replaceId = AcDbObjectId::kNull;
  exchangeXData = Adesk::kFalse;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CMeshField2ARX::erase(VLT_CAcMeshField* field, Adesk::Boolean) {
  return field != nullptr && field->getMeshView() == VLT_CNBEnums::kSingleBars ? Acad::eOk
                                                                               : Acad::eCannotBeErasedByCaller;
}

Acad::ErrorStatus VLT_CMeshField2ARX::explode(const VLT_CAcMeshField*, AcDbVoidPtrArray&) {
  return Acad::eCannotExplodeEntity;
}

Acad::ErrorStatus VLT_CMeshField2ARX::getOsnapPoints(const VLT_CAcMeshField*, AcDb::OsnapMode, Adesk::GsMarker,
                                                     const AcGePoint3d&, const AcGePoint3d&, const AcGeMatrix3d&,
                                                     AcGePoint3dArray&, AcDbIntArray&) {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CMeshField2ARX::transformBy(VLT_CAcMeshField*, const AcGeMatrix3d&) { return Acad::eOk; }

Acad::ErrorStatus VLT_CMeshField2ARX::getGripPoints(const VLT_CAcMeshField*, AcDbGripDataPtrArray&, double, int,
                                                    const AcGeVector3d&, int) {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CMeshField2ARX::moveGripPointsAt(VLT_CAcMeshField*, const AcDbIntArray&, const AcGeVector3d&,
                                                       int, const AcDbVoidPtrArray&) {
  return Acad::eOk;
}
