// The bar-mark grid's drawing: the lines of its cells row by row and the
// caption with the name of its stage. The first grid of a type and stage
// drawn in a drawing is the registered one; a later duplicate is erased or
// not drawn.
#include "vltrebar/bmgrid.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbgitextstyle.h"
#include "db/dbunits.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/drawscaler.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/drawhelpers.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/polylinequeries.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/soclist.h"
#include "vltrebar/viewobject.h"
#include "vltrebar/viewobject2arx.h"

#include <cfloat>
#include <stdexcept>

namespace {

// Draws the grid for a viewport and for saved graphics, both through commonDraw. That method first
// lets settleRegistration decide whether this grid may appear, then sets the line traits, derives
// the column and row steps and passes them to the cell drawing; the caption comes last. The maps
// of SM and RC grids, keyed by stage id, are shared state and hold the registered grid of a stage.
// Drawing also changes the grid itself, since the steps, the last viewport and the caption offset
// are kept in members.
AcDbDatabase* gridDrawWorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

bool suppressed() {
  VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt();
  return (app != nullptr && app->isDrawSuppressed()) || VLT_CViewObject::getExportLayoutIsActive();
}

// Marks a caption offset that has not been chosen yet; cDrawSoCCaption replaces it with a default.
const AcGeVector3d kUnset(-FLT_MAX, -FLT_MAX, -FLT_MAX);

// Relies on x, y and z lying one after another as doubles, the layout acdbUcs2Wcs reads and
// writes.
double* asDblArray(AcGeVector3d& v) { return &v.x; }

}  // namespace

// Returning false makes the host call subViewportDraw for each viewport, which commonDraw needs to
// learn the viewport.
Adesk::Boolean VLT_CBMGrid::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CBMGrid::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    if (vlt::rebar::redrawnOnceLoaded(this)) return;
    VLT_CDrawScaler scaler(draw);
    commonDraw(draw);
  });
}

void VLT_CBMGrid::saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) {
  vlt::kit::shieldedVoid([&] {
    if (!vlt::rebar::proxyGraphicsWanted()) return;
    vlt::rebar::drawAtDrawingScale(draw, [&] {
      AcDbEntity::saveAs(draw, type);
      commonDraw(draw);
    });
  });
}

// Returns whether this grid is to be drawn. Grids being dragged, new, inside a block or of another
// drawing than the working one are drawn without touching the maps. If the registered grid turns
// out to lie in a block, that one is erased and this one drawn; otherwise this one is the
// duplicate.
bool VLT_CBMGrid::settleRegistration(AcGiCommonDraw* draw) {
  if (draw->isDragging() || database() != gridDrawWorkingDatabase() || m_InABlock != 0 || isNewObject()) return true;
  VLT_CBMGrid* other = m_GridType == kGridSM ? getBMGridSM(m_SoCId) : getBMGridRC(m_SoCId);
  if (other == nullptr) {
    (m_GridType == kGridSM ? getAllBMGridsSMNc() : getAllBMGridsRCNc())[m_SoCId] = this;
    return true;
  }
  if (other == this) return true;
  const bool inBlock = other->calcIsInABlock() != 0;
  try {
    VLT_DOZTransactionManager manager(database());
    const AcDbObjectId removeId = inBlock ? other->objectId() : objectId();
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus open = manager.getObject(object, removeId, AcDb::kForWrite);
    VLT_ASSERT_STATUS(open);
    // subErase refuses without the extension, so the erase is not even tried then.
    if (open == Acad::eOk && object != nullptr && ms_pProtExt != nullptr) {
      VLT_ASSERT_STATUS(object->erase());
    }
  } catch (const std::runtime_error&) {
    // No access to the drawing: the duplicate stays.
  }
  return inBlock;
}

void VLT_CBMGrid::commonDraw(AcGiCommonDraw* draw) {
  if (draw == nullptr || suppressed() || m_ptInsert.x <= -FLT_MAX) return;
  if (!settleRegistration(draw)) return;
  // Must precede the cells, and the caption must follow them, because it sets its own colour and
  // line weight on the same traits.
  setLineValues(draw);
  int rows = 0;
  int rest = 0;
  getNrOfExtents(rows, rest);
  m_ColStep = m_BMGridCell.x * m_XDir;
  // Negative because rows are stacked against m_YDir, downwards from the insertion point.
  m_RowStep = -m_BMGridCell.y * m_YDir;
  // The cast gives null when the draw is not for a viewport, and the viewport stored earlier then
  // stays.
  if (auto* viewportDraw = AcGiViewportDraw::cast(draw)) {
    const AcDbObjectId viewport = viewportDraw->viewportObjectId();
    if (!viewport.isNull()) m_idLastDrawnViewport = viewport;
  }
  cDrawCompleteRow(draw, rows, m_ColStep, m_RowStep);
  if (rest != 0) cDrawLastRow(draw, rows, rest, m_ColStep, m_RowStep);
  tellPointDrawn(draw, m_ptInsert);
  if (m_SoCId >= 0) cDrawSoCCaption(draw);
}

void VLT_CBMGrid::setLineValues(AcGiCommonDraw* draw) const {
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setColor(colorIndex());
  traits.setLineType(linetypeId());
  traits.setLineTypeScale(1.0);
  traits.setLineWeight(lineWeight());
}

void VLT_CBMGrid::drawLine(AcGiCommonDraw* draw, const AcGePoint3d& from, const AcGePoint3d& to) const {
  const AcGePoint3d points[2] = {from, to};
  draw->rawGeometry()->polyline(2, points, nullptr, -1);
}

void VLT_CBMGrid::tellPointDrawn(AcGiCommonDraw* draw, const AcGePoint3d& point) {
  if (!draw->isDragging() && ms_pProtExt != nullptr) ms_pProtExt->gridPointDrawn(this, point);
}

// Draws each row's top line and its verticals; the extra pass at i == rows adds only the closing
// line. With 2 rows of 4 cells that makes 3 horizontal lines and 2 * 5 verticals.
void VLT_CBMGrid::cDrawCompleteRow(AcGiCommonDraw* draw, int rows, const AcGeVector3d& col, const AcGeVector3d& row) {
  if (rows <= 0) return;
  for (int i = 0; i <= rows; ++i) {
    const AcGePoint3d p = m_ptInsert + i * row;
    drawLine(draw, p, p + m_NrInOneRow * col);
    if (i == rows) continue;
    for (int j = 0; j <= m_NrInOneRow; ++j) drawLine(draw, p + j * col, p + j * col + row);
  }
}

// Draws the partly filled row below the complete ones. Its top line is already there as their
// closing line, except when rows is 0. With rows 2 and rest 2, b0 lies 3 row steps from the
// insertion point, and 3 verticals run from it back up.
void VLT_CBMGrid::cDrawLastRow(AcGiCommonDraw* draw, int rows, int rest, const AcGeVector3d& col,
                               const AcGeVector3d& row) {
  const AcGePoint3d base = m_ptInsert + rows * row;
  const AcGePoint3d b0 = base + row;
  if (rows == 0) drawLine(draw, base, base + rest * col);
  const AcGePoint3d b1 = b0 + rest * col;
  drawLine(draw, b0, b1);
  tellPointDrawn(draw, b1);
  for (int i = 0; i <= rest; ++i) {
    drawLine(draw, b0 + i * col, b0 + i * col - row);
    if (i == rest - 1) tellPointDrawn(draw, b0 + (rest - 1) * col - row);
  }
}

void VLT_CBMGrid::cDrawSoCCaption(AcGiCommonDraw* draw) {
  const VLT_CRcParam* params = VLT_CRcParam::instance(database());
  const VLT_CSoCList* stages = params->getSoCList();
  const CString text = params->getSoCText4Raster() + (stages != nullptr ? stages->getName(m_SoCId) : CString());
  if (draw != nullptr) {
    draw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(m_StyleText.m_Color));
    draw->subEntityTraits().setLineWeight(static_cast<AcDb::LineWeight>(m_StyleText.m_LineWeight));
  }
  AcGiTextStyle style(database());
  try {
    fromAcDbTextStyle(style, m_StyleText.m_TextStyle.GetString(), database());
    style.loadStyleRec(nullptr);
  } catch (...) {
    // A text style that cannot be loaded leaves the default style.
  }
  const double size = vltGetTextSize(draw, 1.0, m_StyleText.m_Height) / ms_VPCorrect;
  style.setTextSize(size);
  // The default is stored, so it is worked out once: a text size of 5 gives an offset of (0, 2.5,
  // 0).
  if (m_vecToBlock.isEqualTo(kUnset)) m_vecToBlock.set(0.0, size / 2.0, 0.0);
  // Plotting and saving skip the conversion and use the vector left by an earlier draw.
  if (vltIsPlotOrSave(draw) == 0) {
    VLT_ASSERT(acdbUcs2Wcs(asDblArray(m_vecToBlock), asDblArray(m_VecText4Plotting),true));
  }
  vlt_CommonDrawText(draw, m_ptInsert + m_VecText4Plotting, AcGeVector3d(0, 0, 1), m_ColStep, text.GetString(), -1,
                     0, style, false, 0.0);
}
