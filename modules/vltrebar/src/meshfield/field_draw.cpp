// The mesh field's drawing: the host's entry points, the common drawing
// with its normal and dragging branches, and the proxy graphics.
#include "vltrebar/meshfield.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "detailframes/drawing.h"
#include "ge/context.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "meshes/fieldwrite.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gl.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/entityqueries.h"
#include "vltrebar/meshinfo.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/meshstylehelpers.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/polylinequeries.h"
#include "constants.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace {

using vlt::rebar::meshes::whileFieldWritable;

bool fieldDrawStandardDisplay(const AcGiCommonDraw* draw) {
  return draw != nullptr && draw->regenType() == kAcGiStandardDisplay;
}

using vlt::rebar::constants::isUnset;

}  // namespace

Adesk::Boolean VLT_CAcMeshField::subWorldDraw(AcGiWorldDraw* draw) {
  // The host's Boolean holds no third value: after an exception the field
  // answers that it is drawn, so no viewport draw follows.
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    m_DrawExcessSeparatly = calcExcessSeparatly(draw);
    if (vlt::rebar::frames::waitsForLoading(this)) return Adesk::kTrue;
    if (getOnlyWorldDraw() == 0) return Adesk::kFalse;
    VLT_CDrawScaler scaler(draw);
    m_WorldDrawActive = 1;
    struct Inactive {
      int& flag;
      ~Inactive() { flag = 0; }
    } inactive{m_WorldDrawActive};
    commonDraw(draw);
    return Adesk::kTrue;
  });
}

void VLT_CAcMeshField::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    VLT_CDrawScaler scaler(draw);
    m_WorldDrawActive = 1;
    try {
      commonDraw(draw);
    } catch (int) {
      // A drawing step gave up.
    }
    m_WorldDrawActive = 0;
  });
  m_WorldDrawActive = 0;
}

void VLT_CAcMeshField::saveAs(AcGiWorldDraw* draw, AcDb::SaveType saveType) {
  vlt::kit::shieldedVoid([&] {
    if (!vlt::rebar::proxyGraphicsWanted() || isErased() || objectId().isNull() || draw == nullptr) return;
    // The drawing's scale counts also when nothing was displayed before.
    const VLT_CDrawScaler current(nullptr);
    const vlt::rebar::frames::ScaledModelTransform scaled(draw);
    AcDbPolyline::saveAs(draw, saveType);
    try {
      commonDraw(draw);
    } catch (int) {
      // A drawing step gave up; the transform is popped all the same.
    }
  });
}

void VLT_CAcMeshField::commonDraw(AcGiCommonDraw* draw) {
  if (draw == nullptr || vlt::rebar::frames::drawingSuppressed()) return;
  // A field that is to go (erase list, no rows) is not erased inside its
  // own drawing: its id waits on the list erased when the command ends.
  const bool listed = getStaticEraseList().count(this) != 0 ||
                      (!objectId().isNull() && getCollected2Erase(database()).count(objectId()) != 0);
  if (listed || m_MeshRowArray.empty()) {
    VLT_ASSERT(!m_MeshRowArray.empty());
    const AcDbObjectId id = objectId();
    if (!VLT_DOZTransactionManager::getUndoRedoActive() && !id.isNull() && id.isValid())
      getCollected2Erase(database()).insert(id);
    getStaticEraseList().erase(this);
    return;
  }
  vltSetSelectionMarker(draw, 1);
  if (m_MeshStyleId.isNull() && m_pFreeStyle == nullptr) {
    // Finding the style may add the drawing's default styles: not while
    // the drawing is being written.
    if (draw->regenType() == kAcGiSaveWorldDrawForProxy) return;
    if (m_MeshStyleName.IsEmpty()) {
      VLT_ASSERT_STATUS(get_actualMeshStyle(m_MeshStyleName, database()));
    }
    AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
    m_MeshStyleId = get_MeshStyleObj(m_MeshStyleName, db);
    if (m_MeshStyleId.isNull()) return;
  }
  if (fieldDrawStandardDisplay(draw) && isNewObject())
    m_nmCorrection = vlt_getNM(m_PtInsert, static_cast<int>(m_nmCorrection), this);
  m_ViewportTBCorrection = vlt_GetViewPortTBCorrection(draw);
  if (!draw->isDragging() || m_MeshView == VLT_CNBEnums::kMPOS) {
    commonDrawNotDragging(draw);
  } else {
    try {
      commonDrawDragging(draw);
    } catch (...) {
      // The outline while dragging is not worth an error.
    }
  }
  m_Draw4PolymeshDlg = 0;
}

void VLT_CAcMeshField::commonDrawNotDragging(AcGiCommonDraw* draw) {
  if (isErased()) return;
  m_LapLengthCounter = 0;
  const bool standard = fieldDrawStandardDisplay(draw);
  if (m_SizeChanged && !isNewObject() && standard) {
    if (!m_LapLengthVecs.empty()) whileFieldWritable(this, [&] { m_LapLengthVecs.clear(); });
    if (!m_Rectangular) {
      addPolygonalsToReInit(this);
    } else if (ms_pProtExt != nullptr) {
      ms_pProtExt->reInitAfterSizeChange(this);
    }
  }
  m_ActualDistLabel = 1;
  if ((standard && !objectId().isNull()) || (!m_Rectangular && m_Draw4PolymeshDlg != 0)) {
    kindOfBlock(1);
    correctPM(draw);
  }
  if (m_MeshView == VLT_CNBEnums::kMPOS) {
    const auto zero = [](const VLT_CMPOSArrow& arrow) { return std::fabs(arrow.m_Length) <= GL_EPS; };
    if (std::any_of(m_Arrows4MPOS.begin(), m_Arrows4MPOS.end(), zero))
      whileFieldWritable(this, [&] { std::erase_if(m_Arrows4MPOS, zero); });
  }
  const std::set<CString>& visible = ms_VisibleLabels.get(database());
  if (visible.empty() || isLabelIn()) {
    int marker = 0;
    int lapCounter = 0;
    for (std::size_t i = 0; i < m_MeshRowArray.size(); ++i) {
      if (m_DrawOnlyFrame != 0) continue;
      m_MeshRowArray[i].commonDraw(draw, m_MFDT, marker);
      if (i > 0 && visible.empty())
        m_MeshRowArray[i].drawLapLengthRow(draw, m_Rectangular ? 1 : static_cast<int>(i), lapCounter);
    }
    if (!m_Rectangular && visible.empty() && m_Draw4PolymeshDlg == 0) {
      if (const VLT_CMeshStyle* style = getMS()) style->set_MeshLine(draw, this, VLT_CMSEnums::LineName(7), 1);
      vlt_CommonDrawPline(draw, *this, -1, false, 0.0);
      for (unsigned h = 0; h < m_PolyMesh.getNrOfHoles(); ++h)
        vlt_CommonDrawPline(draw, m_PolyMesh.getaHole(static_cast<int>(h)), -1, false, 0.0);
    }
  }
  if (m_MeshView == VLT_CNBEnums::kSideView) {
    VLT_CMeshFieldData& data = getMeshFieldDataNc(draw);
    if (isUnset(data.m_DistLabelMem[1]) && !isUnset(data.m_DistLabelMem[0]))
      whileFieldWritable(this, [&] { data.m_DistLabelMem[1] = data.m_DistLabelMem[0]; });
  }
}

void VLT_CAcMeshField::commonDrawDragging(AcGiCommonDraw* draw) {
  const VLT_CMeshStyle* style = getMS();
  setLCLine(style, draw, this, m_MeshView);
  bool degenerate = false;
  if (!m_Rectangular && numVerts() == 2) {
    AcGePoint2d a;
    AcGePoint2d b;
    VLT_ASSERT_STATUS(getPointAt(0, a));
    VLT_ASSERT_STATUS(getPointAt(1, b));
    degenerate = a.isEqualTo(b, AcGeContext::gTol);
  }
  if (!m_Rectangular && !degenerate) {
    vlt_CommonDrawPline(draw, *this, -1, false, 0.0);
  } else {
    std::vector<AcGePoint3d> corners(5);
    getCornerPts(corners, 1, nullptr, 0);
    corners.resize(5);
    corners[4] = corners[0];
    const int count = m_MeshView == VLT_CNBEnums::kMeshView0 || m_MeshView == VLT_CNBEnums::kMeshView1 ? 5
                      : m_MeshView == VLT_CNBEnums::kSideView                                          ? 2
                                                                                                       : 0;
    if (m_pDrawingMesh == nullptr) {
      if (bendedSideView()) {
        vlt_CommonDrawPline(draw, *this, -1, false, 0.0);
      } else if (count > 0) {
        draw->rawGeometry()->polyline(static_cast<Adesk::UInt32>(count), corners.data());
      }
      if (ms_pProtExt != nullptr) ms_pProtExt->drawDragging(this, draw);
    }
    if (m_MeshView == VLT_CNBEnums::kSideView && std::fabs(m_DistBothSides) > GL_EPS) {
      std::vector<AcGePoint3d> sides(corners.begin(), corners.begin() + 2);
      bothSidesPts(sides);
      draw->rawGeometry()->polyline(2, sides.data());
    }
  }
  for (int i = 0; i < static_cast<int>(m_Arrows4MPOS.size()); ++i) {
    const AcGePoint3d line[2] = {m_PtInsert, getMPOSEndPoint(i)};
    draw->rawGeometry()->polyline(2, line);
  }
  if (m_MeshRowArray.empty() || m_MeshRowArray.front().getSize() == 0) return;
  const VLT_CMeshPlaced& first = m_MeshRowArray.front()[0];
  if (m_pDrawingMesh != nullptr) {
    first.cDrawDrawingMeshBars(draw);
  } else if (m_Mesh.kindOfMesh() == VLT_MeshInfo::kDrawingMesh && m_DrawZMDim) {
    first.cDrawSingleBars(draw, nullptr, 0);
  }
}
