// The drawing of a detail frame: its outline and its label (detail name,
// lengths of its layings, unit text) at the upper-left corner. The label's
// place is computed on screen regenerations per viewport; plots and proxy
// graphics take the last one.
#include "vltrebar/cprmframe.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbunits.h"
#include "detailframes/drawing.h"
#include "gi/gicontext.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "vltbase/commondraw.h"
#include "vltbase/drawscaler.h"
#include "vltbase/polygeom.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/drawhelpers.h"
#include "vltrebar/entityqueries.h"
#include "vltrebar/polylinequeries.h"
#include "vltrebar/rcparam.h"

#include <algorithm>
#include <cfloat>

namespace {

const AcGeVector3d kUnplaced(-FLT_MAX, -FLT_MAX, -FLT_MAX);

bool layoutCurrent(const AcDbDatabase* db) { return db != nullptr && !db->tilemode(); }

}  // namespace

void VLT_CCPRMFrame::getPtText2Draw(AcGePoint3d& position, AcGeVector3d& direction) const {
  // Tilemode and user system of the frame's own drawing.
  AcDbDatabase* working = database();
  const bool inUcs = layoutCurrent(working);
  bool any = false;
  AcGePoint3d low;
  AcGePoint3d high;
  for (unsigned int i = 0; i < numVerts(); ++i) {
    AcGePoint3d p;
    if (getPointAt(i, p) != Acad::eOk) continue;
    if (inUcs) p = acdbWcs2Ucs(p, working);
    if (!any) {
      low = high = p;
      any = true;
      continue;
    }
    low.set(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
    high.set(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
  }
  AcGePoint3d corner(low.x, high.y, low.z);
  if (inUcs) corner = acdbUcs2Wcs(corner, working);
  position = corner + vlt_getNM(corner, 1, this) * m_vecToBlock;
  direction = vlt_GetArbitraryXAxis(normal());
  direction.rotateBy(m_Angle4Block, normal());
  if (inUcs) direction = acdbUcs2Wcs(direction, working);
}

void VLT_CCPRMFrame::commonDraw(AcGiCommonDraw* draw) {
  if (draw == nullptr || vlt::rebar::frames::drawingSuppressed()) return;
  const VLT_CRcParam* params = VLT_CRcParam::instance(database());
  const bool plotting = draw->context() != nullptr && draw->context()->isPlotGeneration();
  if (!plotting || params == nullptr || params->getCPRMPlotFrame() != 0) vlt_CommonDrawPline(draw, *this, -1, false, 0.0);
  if (database() != acdbHostApplicationServices()->workingDatabase() || static_cast<int>(draw->regenType()) > 6) return;
  drawLabel(draw);
}

void VLT_CCPRMFrame::drawLabel(AcGiCommonDraw* draw) {
  const CString text = getText2Draw(draw);
  draw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(m_StyleText.m_Color));
  draw->subEntityTraits().setLineWeight(static_cast<AcDb::LineWeight>(m_StyleText.m_LineWeight));
  AcGiTextStyle style;
  vlt::rebar::frames::loadTextStyle(style, m_StyleText, database());
  const double size = vltGetTextSize(draw, 1.0, m_StyleText.m_Height) / VLT_CBMGrid::getVPCorrect();
  style.setTextSize(size);
  // The first label drawing places it half a text height above the corner.
  if (m_vecToBlock.isEqualTo(kUnplaced)) m_vecToBlock = acdbUcs2Wcs(AcGeVector3d(0.0, 0.5 * size, 0.0), database());
  const AcDbObjectId key = vlt::rebar::frames::viewportKey(draw);
  // As the layings' labels: where the screen last put it, else placed now.
  if (vltIsPlotOrSave(draw) == 0 || m_TextPositions.count(key) == 0)
    getPtText2Draw(m_TextPositions[key], m_TextDirections[key]);
  vlt_CommonDrawText(draw, m_TextPositions[key], normal(), m_TextDirections[key], text.GetString(), -1, 0, style,
                     false, 0.0);
}

void VLT_CCPRMFrame::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    if (vlt::rebar::frames::waitsForLoading(this)) return;
    VLT_CDrawScaler scaler(draw);
    commonDraw(draw);
  });
}

void VLT_CCPRMFrame::saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) {
  vlt::kit::shieldedVoid([&] {
    if (!vlt::rebar::proxyGraphicsWanted()) return;
    const VLT_CDrawScaler current(nullptr);
    vlt::rebar::frames::ScaledModelTransform scaled(draw);
    AcDbPolyline::saveAs(draw, type);
    commonDraw(draw);
  });
}
