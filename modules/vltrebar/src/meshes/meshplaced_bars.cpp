// The single bars of a placed mesh: a list or standard mesh type computes
// them from its list mesh, a drawing-mesh type takes the named drawing mesh
// of the catalogue; the field's own drawing mesh draws its bars itself.
#include "vltrebar/meshplaced.h"

#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "ge/matrix3d.h"
#include "vltrebar/allima.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/listmesh.h"
#include "vltrebar/mesh.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/modulehelpers.h"

#include <algorithm>
#include <vector>

namespace {

constexpr auto kBarLine = static_cast<VLT_CMSEnums::LineName>(4);

void barLine(AcGiCommonDraw* draw, const VLT_CAcMeshField& field) {
  if (const VLT_CMeshStyle* style = field.getMS()) style->set_MeshLine(draw, &field, kBarLine, 1);
}

// A drawing mesh numbers its bars' selection markers from 0: what the sheet
// draws after its bars picks the sheet again.
void sheetMarkerAgain(AcGiCommonDraw* draw, long marker) {
  if (draw != nullptr && marker >= 0) vltSetSelectionMarker(draw, static_cast<int>(marker));
}

}  // namespace

int VLT_CMeshPlaced::cDrawSingleBars(AcGiCommonDraw* draw, std::vector<VLT_CPtsDiam>* bars, int flag) const {
  const VLT_CAcMeshField* field = getMeshField();
  const VLT_CMesh* mesh = getMesh();
  if (field == nullptr || mesh == nullptr) return 1;
  if (draw != nullptr) barLine(draw, *field);
  // The drawing meshes draw at this sheet: every sheet of a field shows
  // its own bars, not the first sheet's at the field's insertion point.
  if (mesh->kindOfMesh() == VLT_MeshInfo::kDrawingMesh) {
    VLT_CDrawingMesh dm(field);
    if (const VLT_CMeshParam* params = VLT_CMeshParam::instance(field->database()))
      params->getAllLima().getZeimaData(mesh->getType(), dm);
    dm.setMeshField(field);
    dm.commonDraw(draw, bars, nullptr, flag, this);
    sheetMarkerAgain(draw, m_GSMarker);
    return 1;
  }
  VLT_CDrawingMesh dm(field);
  std::vector<VLT_CPtsDiam> local;
  std::vector<VLT_CPtsDiam>& used = bars != nullptr ? *bars : local;
  const int doubleBars = bars != nullptr ? 0 : (field->getDrawZMDim() == 0 ? 1 : 0);
  const std::size_t first = used.size();
  getEndPointsLima(used, &dm, doubleBars);
  dm.invertYBarSequence();
  if (draw == nullptr) return 1;
  if (mesh->kindOfMesh() == VLT_MeshInfo::kListMesh) {
    dm.commonDraw(draw, bars, nullptr, 0, this);
    sheetMarkerAgain(draw, m_GSMarker);
  } else {
    for (std::size_t i = first; i < used.size(); ++i) draw->rawGeometry()->polyline(2, used[i].m_Pts);
  }
  return 1;
}

int VLT_CMeshPlaced::cDrawDrawingMeshBars(AcGiCommonDraw* draw) const {
  const VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr || field->getDrawingMesh() == nullptr) return 1;
  if (draw != nullptr) barLine(draw, *field);
  const int result = field->getDrawingMesh()->commonDraw(draw, nullptr, nullptr, 0, nullptr);
  sheetMarkerAgain(draw, m_GSMarker);
  return result;
}

void VLT_CMeshPlaced::getEndPointsLima(std::vector<VLT_CPtsDiam>& bars, VLT_CDrawingMesh* dm, int flag) const {
  const VLT_CAcMeshField* field = getMeshField();
  const VLT_CMesh* mesh = getMesh();
  if (field == nullptr || mesh == nullptr) return;
  const double s = field->getNmCorrect();
  // The sizes as drawn: an unset size is the field's.
  const double length = m_RealLength < 0.0 ? field->getLength() : m_RealLength;
  const double width = m_RealWidth < 0.0 ? field->getWidth() : m_RealWidth;
  MATTEN record;
  record.m_Material = mesh->getMaterial();
  record.m_Name = mesh->getType();
  record.m_Breite = width * s;
  record.m_Laenge = length * s;
  const VLT_CBMListenMatte listMesh(record, s, field->database());
  std::vector<VLT_CElemDiam> drawn;
  {
    VLT_CImage image(&drawn);
    // The bars end at the drawing mesh's bar lengths, and within the
    // sheet: the field's size is larger than a sheet of a row of several.
    double limitX = width;
    double limitY = length;
    if (dm != nullptr) dm->getMaxBarLengths(limitX, limitY);
    listMesh.Draw(image, flag, std::min(limitX, width), std::min(limitY, length));
  }
  const AcGeMatrix3d toDrawing = AcGeMatrix3d::translation(getInsertPt() - AcGePoint3d::kOrigin) *
                                 AcGeMatrix3d::rotation(field->getAngle(), field->normal(), AcGePoint3d::kOrigin);
  const VLT_MeshInfo::KindOfMesh kind = mesh->kindOfMesh();
  const double f = kind == VLT_MeshInfo::kStandardMesh ? s : 1.0;
  for (const VLT_CElemDiam& element : drawn) {
    const double* a = element.m_Elem.el_line.l_start;
    const double* e = element.m_Elem.el_line.l_end;
    VLT_CPtsDiam bar;
    bar.m_Pts[0].set(f * a[0], f * (length - a[1]), f * a[2]);
    bar.m_Pts[1].set(f * e[0], f * (length - e[1]), f * e[2]);
    bar.m_Diam = element.m_Durchmesser;
    bar.m_DoppelStab = element.m_DoppelStab;
    if (dm != nullptr) dm->addBar(bar);
    bar.m_Pts[0].transformBy(toDrawing);
    bar.m_Pts[1].transformBy(toDrawing);
    if (kind != VLT_MeshInfo::kStandardMesh || bar.m_Diam > 0.0) bars.push_back(bar);
  }
}
