// The record of a placed mesh in both formats, with the readers of every
// older version of its row, and the list-mesh warning of saves without the
// editor application.
#include "vltrebar/meshplaced.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfpositional.h"
#include "meshes/labelmaps.h"
#include "vlt_assert/status_check.h"
#include "vltbase/docdata.h"
#include "vltbase/gl.h"
#include "vltbase/ostream.h"
#include "vltrebar/mesh.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/resources.h"

#include <cmath>

namespace {

constexpr double kDegree = 0.017453292519943295;

double fromDegrees(double angle) { return std::fabs(angle + 1.0) <= GL_EPS ? angle : angle * kDegree; }

// Per drawing and format: the warning was shown.
VLT_CDocData<int>& warned(bool dxf) {
  static VLT_CDocData<int> dwg(0);
  static VLT_CDocData<int> dxfForm(0);
  return dxf ? dxfForm : dwg;
}

}  // namespace

void VLT_CMeshPlaced::warnListMesh(AcDb::FilerType type, bool dxf) const {
  const VLT_CMesh* mesh = getMesh();
  if (mesh == nullptr || mesh->kindOfMesh() != VLT_MeshInfo::kListMesh || VLT_CAcMeshField::getProtExt() != nullptr ||
      type != AcDb::kFileFiler)
    return;
  int& once = warned(dxf).get();
  if (once != 0) return;
  once = 1;
  CString a;
  CString b;
  CString c;
  vltBeep << vlt_loadResString(a, 40192,
                               L"Die Bewehrung wurde nicht geladen, somit werden die Listenmatten nicht in der DWG/DXF "
                               L"gespeichert.")
          << L"\n"
          << vlt_loadResString(b, 40193, L"Laden Sie die Bewehrung in dem Sie einen Bewehrungsbefehl aufrufen.") << L" "
          << vlt_loadResString(c, 40194, L"Beim Speichern in DWG/DXF werden dann die Listenmatten in der DWG/DXF gespeichert")
          << kVltWarningBox;
}

Acad::ErrorStatus VLT_CMeshPlaced::dwgOutFields(AcDbDwgFiler* filer) const {
  warnListMesh(filer->filerType(), false);
  VLT_ASSERT_STATUS(filer->writeVector2d(m_Displacement));
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, m_RealLength);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, m_RealWidth);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::String, m_Label);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, static_cast<Adesk::Int32>(m_Multiplicator));
  vlt::kit::writeDwg(*filer, vlt::kit::Item::String, m_Text);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_DrawBars);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, m_ShownAngle);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int16, m_ShownIndex);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, m_ShownLength);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_pOwnMesh != nullptr ? 1 : 0);
  if (m_pOwnMesh != nullptr) {
    VLT_ASSERT_STATUS(m_pOwnMesh->dwgOutFields(filer));
  }
  const VLT_CAcMeshField* field = getMeshField();
  VLT_ASSERT_STATUS(m_PlData.dwgOutFields(filer, field));
  VLT_ASSERT_STATUS(m_TextBlockVecs.dwgOutFields(filer, field));
  vlt_dwgOutBinaryChunk(m_Reserved, filer);
  if (filer->filerType() == AcDb::kCopyFiler || filer->filerType() == AcDb::kUndoFiler)
    vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, field != nullptr && field->getMesh4Edit() == this ? 1 : 0);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, kEndMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CMeshPlaced::dwgInFields(AcDbDwgFiler* filer, VLT_CMeshRow* row, long& version) {
  m_pMeshRow = row;
  if (version >= 700) {
    AcGeVector2d displacement;
    const Acad::ErrorStatus es = filer->readVector2d(&displacement);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk) m_Displacement = displacement;
  } else {
    double x = 0.0;
    if (vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, x)) m_Displacement.set(x, 0.0);
  }
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_RealLength);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_RealWidth);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::String, m_Label);
  if (version >= 500 && version < 1100) {
    CString dropped;
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::String, dropped);
  }
  Adesk::Int32 multiplier = 0;
  if (vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, multiplier)) m_Multiplicator = multiplier;
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::String, m_Text);
  m_PlData.records().clear();
  m_TextBlockVecs.records().clear();
  VLT_CMeshRwPlData* old = version < 800 ? &m_PlData.get(AcDbObjectId::kNull) : nullptr;
  if (old != nullptr) vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, old->m_MBView);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_DrawBars);
  if (old != nullptr) {
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, old->m_LocationMB);
    if (version >= 109) {
      vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, old->m_LocationDist);
      vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, old->m_LocationAngle);
    }
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, old->m_DistLabel);
  }
  if (version >= 23 && vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_ShownAngle) && version < 700)
    m_ShownAngle = fromDegrees(m_ShownAngle);
  if (version >= 700) {
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, m_ShownIndex);
  } else if (version >= 23) {
    Adesk::Int16 count = 0;
    if (vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, count)) {
      if (count < 0) filer->setFilerStatus(Acad::eInvalidInput);
      for (Adesk::Int16 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Adesk::Int16 index = 0;
        if (vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, index) && i == 0)
          m_ShownIndex = index < 0 ? 0 : index;
      }
    }
  }
  if (version >= 24) vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_ShownLength);
  if (version >= 100) {
    Adesk::Int32 own = 0;
    if (vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, own)) {
      if (own == 0) {
        setOwnMesh(nullptr);
      } else {
        if (m_pOwnMesh == nullptr) m_pOwnMesh = new VLT_CMesh();
        VLT_ASSERT_STATUS(m_pOwnMesh->dwgInFields(filer, static_cast<int>(version)));
      }
    }
  }
  vlt::rebar::meshes::readLabelMaps(filer, version, m_PlData, m_TextBlockVecs);
  if (version >= 100) vlt_dwgInBinaryChunk(m_Reserved, filer);
  if (filer->filerType() == AcDb::kCopyFiler || filer->filerType() == AcDb::kUndoFiler) {
    Adesk::Int32 underEdit = 0;
    if (vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, underEdit) && underEdit == 1)
      if (VLT_CAcMeshField* field = row != nullptr ? row->getMeshField() : nullptr) field->setMesh4Edit(this);
  }
  Adesk::Int32 marker = 0;
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, marker);
  m_pMeshRow = row;
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CMeshPlaced::dxfOutFields(AcDbDxfFiler* filer) const {
  warnListMesh(filer->filerType(), true);
  VLT_ASSERT_STATUS(filer->writeVector3d(210, AcGeVector3d(m_Displacement.x, m_Displacement.y, 0.0)));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_RealLength));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_RealWidth));
  VLT_ASSERT_STATUS(filer->writeString(1, m_Label.GetString()));
  VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_Multiplicator)));
  VLT_ASSERT_STATUS(filer->writeString(1, m_Text.GetString()));
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_DrawBars));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_ShownAngle));
  VLT_ASSERT_STATUS(filer->writeInt16(70, m_ShownIndex));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_ShownLength));
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_pOwnMesh != nullptr ? 1 : 0));
  if (m_pOwnMesh != nullptr) {
    VLT_ASSERT_STATUS(m_pOwnMesh->dxfOutFields(filer));
  }
  VLT_ASSERT_STATUS(m_PlData.dxfOutFields(filer));
  VLT_ASSERT_STATUS(m_TextBlockVecs.dxfOutFields(filer));
  vlt_dxfOutBinaryChunk(m_Reserved, filer);
  VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CMeshPlaced::dxfInFields(AcDbDxfFiler* filer, VLT_CMeshRow* row, long& version) {
  m_pMeshRow = row;
  {
    vlt::rebar::DxfPositionalReader in(filer);
    AcGeVector3d displacement;
    if (in.at(210).vector(displacement)) m_Displacement.set(displacement.x, version >= 700 ? displacement.y : 0.0);
    in.at(40).real(m_RealLength);
    in.at(40).real(m_RealWidth);
    in.at(1).text(m_Label);
    if (version >= 500 && version < 1100) {
      CString dropped;
      in.at(1).text(dropped);
    }
    Adesk::Int32 multiplier = 0;
    if (in.at(90).int32(multiplier)) m_Multiplicator = multiplier;
    in.at(1).text(m_Text);
    m_PlData.records().clear();
    m_TextBlockVecs.records().clear();
    VLT_CMeshRwPlData* old = version < 800 ? &m_PlData.get(AcDbObjectId::kNull) : nullptr;
    if (old != nullptr) {
      Adesk::Int32 view = 0;
      if (in.at(90).int32(view)) old->m_MBView = static_cast<VLT_CNBEnums::MBView>(view);
    }
    in.at(90).int16Into(m_DrawBars);
    if (old != nullptr) {
      in.at(40).real(old->m_LocationMB);
      if (version >= 109) {
        in.at(40).real(old->m_LocationDist);
        in.at(40).real(old->m_LocationAngle);
      }
      in.at(40).real(old->m_DistLabel);
    }
    if (version >= 23 && in.at(40).real(m_ShownAngle) && version < 700) m_ShownAngle = fromDegrees(m_ShownAngle);
    if (version >= 700) {
      in.at(70).int16(m_ShownIndex);
    } else if (version >= 23) {
      Adesk::Int16 count = 0;
      if (in.at(70).int16(count)) {
        if (count < 0) filer->setFilerStatus(Acad::eInvalidDxfCode);
        for (Adesk::Int16 i = 0; i < count && in.ok() && filer->filerStatus() == Acad::eOk; ++i) {
          Adesk::Int16 index = 0;
          if (in.at(70).int16(index) && i == 0) m_ShownIndex = index < 0 ? 0 : index;
        }
      }
    }
    if (version >= 24) in.at(40).real(m_ShownLength);
    if (version >= 100) {
      Adesk::Int16 own = 0;
      if (in.at(90).int16(own)) {
        if (own == 0) {
          setOwnMesh(nullptr);
        } else {
          if (m_pOwnMesh == nullptr) m_pOwnMesh = new VLT_CMesh();
          VLT_ASSERT_STATUS(m_pOwnMesh->dxfInFields(filer, static_cast<int>(version)));
        }
      }
    }
    if (!in.ok()) return in.status();
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  vlt::rebar::meshes::readLabelMaps(filer, version, m_PlData, m_TextBlockVecs);
  vlt::rebar::meshes::readDxfTail(filer, version, m_Reserved);
  m_pMeshRow = row;
  return filer->filerStatus();
}
