// Explosion of a grid axis into plain host entities that look like its
// display in model space (a line or an arc, and per caption a circle and a
// text), and its listing on the command line.
#include "vltgridaxis/axis.h"

#include "acad/commandline.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbgitextstyle.h"
#include "db/dbsymtb.h"
#include "db/dbtext.h"
#include "db/dbunits.h"
#include "db/dbviewport.h"
#include "gi/gitextstyle.h"
#include "mfc/resources.h"
#include "module.h"
#include "vlt_assert/status_check.h"
#include "vltbase/binarychunk.h"
#include "vltbase/gidraw.h"
#include "vltbase/polygeom.h"
#include "vltbase/setupaccess.h"
#include "vltbase/textorient.h"
#include "vltbase/transactionmanager.h"
#include "vltgridaxis/axisrightclick.h"

#include <cmath>
#include <utility>

namespace {

// How one caption text lies: reading direction t and the offset o across
// it (both unit vectors in the axis plane).
struct CaptionFrame {
  AcGeVector3d t;
  // Points from the middle of the text towards its lower edge, so for a text reading along +X it
  // is -Y.
  AcGeVector3d o;
};

// Turning negates both vectors, which is a half turn in the plane. The text then reads the other
// way but keeps its box on the same centre.
CaptionFrame frameOf(const AcGeVector3d& a, const AcGeVector3d& b, bool turned) {
  return turned ? CaptionFrame{-b, -a} : CaptionFrame{b, a};
}

}  // namespace

// Builds the curve here and leaves circles and texts to explodeCaptions, so the set holds one to
// five new entities, the curve at the front. They belong to no database yet, and the caller of
// explode takes them over.
Acad::ErrorStatus VLT_CAxis::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  AcDbDatabase* db = axisDatabase();
  // Drawing units for one millimetre of caption size. With a setup factor of 1000 and a drawing
  // scale of 50, mm is 50, and a text height of 2.5 becomes 125 units.
  const double mm = vlt_getScaleFacFromSetup(db) / 1000.0 * vlt_getDwgScaleFromSetup(db);
  const AcGeVector3d n = normal();

  // The axis itself, first.
  AcDbCurve* axis = nullptr;
  if (m_axisType != kLine) {
    axis = new AcDbArc(m_centerPoint, n, m_dRadius, m_dStartAng, m_dEndAng);
  } else {
    axis = new AcDbLine(m_startPoint, m_endPoint);
  }
  axis->setPropertiesFrom(this, true);
  entitySet.append(axis);
  if (symbolType() == 1) explodeCaptions(entitySet, mm);
  return Acad::eOk;
}

// Measures the label once, finds both bubble centres and both pairs of text vectors, lets
// angleZero() replace those vectors, and only then emits the captions that are switched on.
void VLT_CAxis::explodeCaptions(AcDbVoidPtrArray& entitySet, double mm) const {
  AcDbDatabase* db = axisDatabase();
  const AcGeVector3d n = normal();
  const bool isArc = m_axisType != kLine;
  const AcGeCircArc3d arc = arcGeometry(n);
  const double r = getCircleRadius(mm);
  AcGiTextStyle style(db);
  fromAcDbTextStyle(style, textStyleId());
  // The size goes in before loadStyleRec, so the extents below come out in drawing units and can
  // be halved directly to centre the text.
  style.setTextSize(dTHmm() * mm);
  style.loadStyleRec();
  const AcGePoint2d box = style.extents(posNumber().GetString(), false, -1, false);
  const double w = box.x;
  const double h = box.y;

  AcGePoint3d cs, ce;
  if (isArc) {
    cs = symbCenterPt(arc, r, 1);
    ce = symbCenterPt(arc, r, 0);
  } else {
    // Each bubble centre lies one radius beyond its end, so the circle touches the axis there. A
    // line from (0,0) to (10,0) with r = 2 gives centres (-2,0) and (12,0).
    cs = m_startPoint + (m_startPoint - m_endPoint).normal() * r;
    ce = m_endPoint + (m_endPoint - m_startPoint).normal() * r;
  }

  // Each end's caption vectors; the start's turn is what the last display
  // found, an arc's end turns as its own direction reads.
  AcGeVector3d a, b, aEnd, bEnd;
  AcGeCircArc3d drawn(arc);
  if (isArc) {
    getTextVectors(drawn, a, b, aEnd, bEnd);
  } else {
    getTextVectors(a, b);
    aEnd = a;
    bEnd = b;
  }
  bool turnedStart = bExplTurnText() == 1;
  // A straight axis has one direction, so both ends share this turn; for an arc the end's turn is
  // worked out separately below.
  bool turnedEnd = turnedStart;
  if (isArc) {
    VLT_CGiWorldDraw noViewport(kAcGiStandardDisplay, 0);
    bool flip = false;
    vlt_arrangeTextDir(n, bEnd, &noViewport, flip, turnedEnd);
  }
  // Level captions ignore the axis direction: the vectors found above are replaced, first from the
  // setup's plane and angle, then from the active viewport if there is one to read.
  if (angleZero() == 1) {
    AcGeVector3d z = vlt_getSetupZDirFromSetup(db);
    a = vlt_GetArbitraryXAxis(z);
    a.rotateBy(vlt_getSetupAngFromSetup(db), z);
    // For a = (1,0,0) and z = (0,0,1) this gives b = (0,-1,0). After the swap below the text reads
    // along +X and o is -Y, as CaptionFrame needs.
    b = a.crossProduct(z);
    bool fromViewport = false;
    if (ms_protExt != nullptr && db != nullptr && !db->tilemode()) {
      const AcDbObjectId viewportId = ms_protExt->activeViewportId();
      if (viewportId.isValid()) {
        VLT_DOZTransactionManager manager(db, false);
        AcDbObject* object = nullptr;
        const Acad::ErrorStatus es = manager.getObject(object, viewportId, AcDb::kForRead, false, false);
        VLT_ASSERT_STATUS(es);
        // If the object did not open or is no viewport, a and b keep the setup's directions.
        if (const AcDbViewport* viewport = es == Acad::eOk ? AcDbViewport::cast(object) : nullptr) {
          AcGeMatrix3d toPaper;
          modelspace2paperspace(viewport, toPaper);
          AcGePoint3d origin;
          // The inverse maps paper to model, so a and b become the paper's X and Y axes as seen in
          // model space, and the captions look level on the sheet.
          toPaper.inverse().getCoordSystem(origin, a, b, z);
          fromViewport = true;
        }
      }
    }
    // The viewport's scale stretches these axes. They must be unit vectors again, because the text
    // box offsets are multiplied by them.
    a.normalize();
    b.normalize();
    // The labels read along the horizontal.
    std::swap(a, b);
    // From the viewport, a is now the paper's Y and points up, while the setup branch already
    // yields a downward vector; negating it makes both agree.
    if (fromViewport) a = -a;
    aEnd = a;
    bEnd = b;
    // Level text already reads forwards, and a turn left over from the axis direction would put it
    // upside down.
    turnedStart = turnedEnd = false;
  }

  const AcDbObjectId continuous = continuousLinetype();
  // The zero direction for the rotation of a text with normal n, so the angle set below has to be
  // measured from it.
  const AcGeVector3d xAxis = vlt_GetArbitraryXAxis(n);
  // Both captions share r, w and h, since each shows the same label.
  auto caption = [&](const AcGePoint3d& centre, const CaptionFrame& frame) {
    auto* circle = new AcDbCircle(centre, AcGeVector3d::kZAxis, r);
    circle->setPropertiesFrom(this, true);
    // Has to follow setPropertiesFrom, which would otherwise put the axis's own linetype back on
    // the circle. The text's linetype and colour below depend on the same order.
    circle->setLinetype(continuous, true);
    entitySet.append(circle);
    // The text box centred on the bubble.
    const AcGePoint3d at = centre - frame.t * (w / 2.0) + frame.o * (h / 2.0);
    auto* text = new AcDbText();
    text->setPosition(at);
    text->setHeight(dTHmm() * mm);
    text->setTextStyle(textStyleId());
    text->setAlignmentPoint(at);
    text->setNormal(n);
    text->setPropertiesFrom(this, true);
    text->setLinetype(continuous, true);
    text->setColorIndex(textColorIndex(), true);
    // Measured about n, so the angle runs counter-clockwise from 0 up to a full turn as seen
    // against the normal.
    text->setRotation(xAxis.angleTo(frame.t, n));
    text->setTextString(posNumber().GetString());
    entitySet.append(text);
  };
  if (captionStart() == 1) caption(cs, frameOf(a, b, turnedStart));
  if (captionEnd() == 1) caption(ce, frameOf(aEnd, bEnd, turnedEnd));
}

void VLT_CAxis::subList() const {
  AcDbCurve::subList();
  acutPrintf(L"\n");
  const vlt::mfc::ResourceOverride scope(vlt::gridaxis::moduleInstance());
  // The string is a temporary that lives until the end of the statement calling it, so GetString()
  // may be passed to acutPrintf directly but not stored.
  auto text = [](unsigned id) { return vlt::gridaxis::moduleText(id); };
  // The angles are held in radians and listed in degrees: 1.5708 is shown as about 90.
  constexpr double kDegrees = 180.0 / 3.14159265358979323846;
  AcDbDatabase* db = axisDatabase();
  if (m_axisType == kLine) {
    const AcGePoint3d s = acdbWcs2Ucs(m_startPoint, db);
    const AcGePoint3d e = acdbWcs2Ucs(m_endPoint, db);
    acutPrintf(L"%s    : X = %f, Y = %f, Z = %f\n", text(3).GetString(), s.x, s.y, s.z);
    acutPrintf(L"%s      : X = %f, Y = %f, Z = %f\n", text(4).GetString(), e.x, e.y, e.z);
    acutPrintf(L"\n");
  } else {
    acutPrintf(L"%s      : X = %f, Y = %f, Z = %f\n", text(24).GetString(), m_centerPoint.x, m_centerPoint.y,
               m_centerPoint.z);
    acutPrintf(L"\n");
    acutPrintf(L"%s        : %f\n", text(25).GetString(), m_dRadius);
    acutPrintf(L"%s  : %f\n", text(26).GetString(), m_dStartAng * kDegrees);
    acutPrintf(L"%s   : %f\n", text(27).GetString(), m_dEndAng * kDegrees);
  }
  VLT_CObjectOpener<AcDbTextStyleTableRecord> style(textStyleId(), AcDb::kForRead, false, true);
  const ACHAR* styleName = style ? style->getName() : nullptr;
  // Without a readable text style the listing ends after the geometry.
  if (styleName == nullptr) return;
  // The word for "on" is always string 29, while the word for "off" differs by line: 30 for the
  // captions, 16 for the other switches.
  auto yesNo = [&](bool on, unsigned otherwise) { return text(on ? 29 : otherwise); };
  acutPrintf(L"%s      : %s\n", text(5).GetString(), styleName);
  acutPrintf(L"%s : %3f\n", text(2).GetString(), dTHmm());
  acutPrintf(L"%s   : %s\n", text(1).GetString(), posNumber().GetString());
  acutPrintf(L"%s        : %s\n", text(7).GetString(), text(symbolType() == 1 ? 17 : 16).GetString());
  acutPrintf(L"%s        : %s\n", text(8).GetString(), yesNo(captionStart() == 1, 30).GetString());
  acutPrintf(L"%s        : %s\n", text(9).GetString(), yesNo(captionEnd() == 1, 30).GetString());
  acutPrintf(L"%s        : %s\n", text(10).GetString(), yesNo(angleZero() == 1, 16).GetString());
  acutPrintf(L"%s        : %s", text(11).GetString(), yesNo(bCircleSize() == 1, 16).GetString());
}
