// The display of a grid axis: its line or arc, the bubbles at its ends and
// the label in each, sized in millimetres on paper, turned so that it reads
// in the view, and in layout viewports cut at the border (axis_clip.cpp).
#include "vltgridaxis/axis.h"

#include "common.h"
#include "memberdrawing.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbgitextstyle.h"
#include "db/dbmtext.h"
#include "db/dbviewport.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/doclock.h"
#include "vltbase/gidraw.h"
#include "vltbase/polygeom.h"
#include "vltbase/setupaccess.h"
#include "vltbase/textorient.h"
#include "vltbase/transactionmanager.h"
#include "vltgridaxis/axisraster.h"
#include "vltgridaxis/axisrightclick.h"
#include "vltmodulekit/guard.h"

#include <bit>
#include <cmath>
#include <utility>

namespace {

using vlt::gridaxis::kEps;

// What the bubble measures: the label with every character an "M"; with
// "Minimum size of symbol" off labels of fewer than four characters are
// measured as "MMM", so that they all get one bubble.
CString measuringText(const CString& label, int circleSize) {
  if (circleSize == 0 && label.GetLength() < 4) return CString(L"MMM");
  CString text;
  for (int i = 0; i < label.GetLength(); ++i) text += L"M";
  return text;
}

bool isPlotting(AcGiCommonDraw* draw) { return draw->context() != nullptr && draw->context()->isPlotGeneration(); }

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

vlt::gridaxis::MemberDrawing*& currentMemberDrawing() {
  thread_local vlt::gridaxis::MemberDrawing* current = nullptr;
  return current;
}

}  // namespace

namespace vlt::gridaxis {

MemberDrawing::MemberDrawing(const VLT_CAxis& raster, const AcGiCommonDraw* draw)
    : raster_(&raster), draw_(draw), previous_(currentMemberDrawing()) {
  currentMemberDrawing() = this;
}

MemberDrawing::~MemberDrawing() { currentMemberDrawing() = previous_; }

MemberDrawing* MemberDrawing::of(const VLT_CAxis* raster, const AcGiCommonDraw* draw) {
  MemberDrawing* current = currentMemberDrawing();
  if (raster == nullptr || current == nullptr || current->raster_ != raster || current->draw_ != draw) return nullptr;
  return current;
}

std::optional<double> MemberDrawing::scale(double textHeight) const {
  for (const Scale& s : scales_) {
    if (sameBits(s.textHeight, textHeight)) return s.mm;
  }
  return std::nullopt;
}

void MemberDrawing::keepScale(double textHeight, double mm) { scales_.push_back({textHeight, mm}); }

std::optional<MemberDrawing::Extent> MemberDrawing::bubble(const CString& text, AcDbObjectId style,
                                                           double height) const {
  for (const Bubble& b : bubbles_) {
    if (b.style == style && sameBits(b.height, height) && b.text == text) return b.extent;
  }
  return std::nullopt;
}

void MemberDrawing::keepBubble(const CString& text, AcDbObjectId style, double height, Extent extent) {
  bubbles_.push_back({text, style, height, extent});
}

std::optional<MemberDrawing::Turn> MemberDrawing::turn(const AcGeVector3d& normal,
                                                       const AcGeVector3d& direction) const {
  auto same = [](const AcGeVector3d& a, const AcGeVector3d& b) {
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
  };
  for (const Turned& t : turns_) {
    if (same(t.normal, normal) && same(t.direction, direction)) return t.turn;
  }
  return std::nullopt;
}

void MemberDrawing::keepTurn(const AcGeVector3d& normal, const AcGeVector3d& direction, Turn turn) {
  turns_.push_back({normal, direction, turn});
}

DrawWork& drawWork() {
  thread_local DrawWork work;
  return work;
}

}  // namespace vlt::gridaxis

Adesk::Boolean VLT_CAxis::subWorldDraw(AcGiWorldDraw* wd) {
  // Drawn per viewport; complete only where proxy graphics are recorded.
  return wd != nullptr && wd->regenType() == kAcGiSaveWorldDrawForProxy;
}

void VLT_CAxis::subViewportDraw(AcGiViewportDraw* vd) {
  vlt::kit::shieldedVoid([&] { commonDraw(vd); });
}

void VLT_CAxis::saveAs(AcGiWorldDraw* wd, AcDb::SaveType) {
  vlt::kit::shieldedVoid([&] {
    if (vlt_getSaveProxyFromSetup(axisDatabase())) commonDraw(wd);
  });
}

void VLT_CAxis::commonDraw(AcGiCommonDraw* draw) {
  if (draw == nullptr) return;
  try {
    drawAxis(draw);
  } catch (...) {
    // What was drawn stays; the axis draws nothing more.
  }
}

double VLT_CAxis::getmmScale(AcGiCommonDraw* draw, int) const {
  ++vlt::gridaxis::drawWork().scales;
  AcDbDatabase* db = axisDatabase();
  double s = vlt_getDwgScaleFromSetup(db);
  auto* vpd = dynamic_cast<AcGiViewportDraw*>(draw);
  if (vpd != nullptr && !vpd->viewportObjectId().isNull()) {
    const AcDbObjectId viewportId = vpd->viewportObjectId();
    AcDbDatabase* viewportDb = viewportId.database() != nullptr ? viewportId.database() : db;
    VLT_DOZTransactionManager manager(viewportDb, false);
    AcDbObject* object = nullptr;
    if (manager.getObject(object, viewportId, AcDb::kForRead, false, false) == Acad::eOk) {
      // A layout viewport shows the model at its own scale; a tiled
      // viewport (a viewport table record) keeps the setup's.
      if (const AcDbViewport* viewport = AcDbViewport::cast(object)) {
        const double v = viewport->customScale();
        if (!vlt::gridaxis::nearEqual(v, 1.0) && v > kEps && vltInModelSpace(&topOfChain()) != 0) {
          const double unitsPerMetre = vlt_scaleFacFromMeter(1.0, db);
          if (unitsPerMetre > 0.0) s = 1000.0 / (unitsPerMetre * v);
        }
      }
    }
  }
  double mm = vlt_getScaleFacFromSetup(db) / 1000.0 * s;
  if (vpd != nullptr && vlt::gridaxis::axisVpAdjust(db) && !draw->isDragging() && !isPlotting(draw)) {
    AcGePoint3d target;
    vpd->viewport().getCameraTarget(target);
    AcGePoint2d pixels;
    vpd->viewport().getNumPixelsInUnitSquare(target, pixels, true);
    if (pixels.x > 0.0) mm = 1.5 * dTHmm() / pixels.x;
  }
  return mm;
}

double VLT_CAxis::getCircleRadius(double mmScale) const {
  AcGiTextStyle style(axisDatabase());
  fromAcDbTextStyle(style, textStyleId());
  style.setTextSize(dTHmm() * mmScale);
  style.loadStyleRec();
  const CString text = measuringText(posNumber(), bCircleSize());
  const AcGePoint2d box = style.extents(text.GetString(), false, -1, false);
  return mmScale + 0.5 * std::sqrt(box.x * box.x + box.y * box.y);
}

AcGePoint3d VLT_CAxis::symbCenterPt(const AcGeLineSeg3d& seg, double r, int atStart) const {
  // The direction is the axis's own, the position the segment's (which the
  // viewport cut may have shortened).
  if (atStart != 0) return seg.startPoint() + (m_startPoint - m_endPoint).normal() * r;
  return seg.endPoint() + (m_endPoint - m_startPoint).normal() * r;
}

AcGePoint3d VLT_CAxis::symbCenterPt(const AcGeCircArc3d& arc, double r, int atStart) const {
  const double R = arc.radius();
  if (r <= 0.0) return atStart != 0 ? arc.startPoint() : arc.endPoint();
  // The central angle of a chord of length r.
  const double half = r / 2.0;
  const double root = R * R - half * half;
  const double theta = 4.0 * std::atan(2.0 * (R - std::sqrt(root > 0.0 ? root : 0.0)) / r);
  return atStart != 0 ? arc.evalPoint(arc.startAng() - theta) : arc.evalPoint(arc.endAng() + theta);
}

void VLT_CAxis::getTextVectors(AcGeVector3d& a, AcGeVector3d& b) const {
  a = (m_endPoint - m_startPoint).normal();
  b = normal().crossProduct(a).normal();
}

void VLT_CAxis::getTextVectors(AcGeCircArc3d& arc, AcGeVector3d& aStart, AcGeVector3d& bStart, AcGeVector3d& aEnd,
                               AcGeVector3d& bEnd) const {
  const AcGeVector3d n = normal();
  const AcGePoint3d c = arc.center();
  aStart = n.crossProduct((arc.startPoint() - c).normal());
  bStart = (c - arc.startPoint()).normal();
  aEnd = n.crossProduct((arc.endPoint() - c).normal());
  bEnd = (c - arc.endPoint()).normal();
}

void VLT_CAxis::getTextAngleZeroVectors(const AcGiViewportDraw* draw, AcGeVector3d& a, AcGeVector3d& b,
                                        int& viewportFound) const {
  AcDbDatabase* db = axisDatabase();
  AcGeVector3d z = vlt_getSetupZDirFromSetup(db);
  a = vlt_GetArbitraryXAxis(z);
  a.rotateBy(vlt_getSetupAngFromSetup(db), z);
  b = a.crossProduct(z);
  a.normalize();
  b.normalize();
  z.normalize();
  if (draw != nullptr && draw->viewport().viewportId() != 0 && draw->viewportObjectId().isValid()) {
    viewportFound = 1;
  } else if (db != nullptr && !db->tilemode() && ms_protExt != nullptr && ms_protExt->activeViewportId().isValid()) {
    viewportFound = 1;
  }
}

void VLT_CAxis::vlt_turnText(AcGePoint3d&, AcGePoint3d& probe, AcGeVector3d& normal, AcGeVector3d& dir,
                             AcGeVector3d& a, AcGeVector3d& b, const AcGePoint2d&, const int&,
                             const AcGiCommonDraw* draw) {
  // The start caption is told by a probe point other than the origin.
  turnCaption(!probe.isEqualTo(AcGePoint3d::kOrigin, AcGeTol(0.0, 0.0)), normal, dir, a, b, draw);
}

void VLT_CAxis::calcArcPoints(AcGePoint3d& start, AcGePoint3d& end, AcGePoint3d& middle) const {
  if (m_axisType == kLine) return;
  const AcGeCircArc3d arc = arcGeometry(normal());
  start = arc.startPoint();
  end = arc.endPoint();
  // The middle point at the mean angle of the arc.
  middle = arc.evalPoint(0.5 * (arc.startAng() + arc.endAng()));
}

namespace {

// The caption text: style, colour and height shared by both ends.
std::unique_ptr<AcDbMText> newCaption(const CString& contents, AcDbObjectId style, Adesk::UInt16 color,
                                      double height) {
  auto text = std::make_unique<AcDbMText>();
  text->setContents(contents.GetString());
  VLT_ASSERT_STATUS(text->setTextStyle(style));
  VLT_ASSERT_STATUS(text->setColorIndex(color, true));
  VLT_ASSERT_STATUS(text->setTextHeight(height));
  return text;
}

// Normal, direction, layer and attachment of a caption; a vector of no
// length leaves the text's own.
void placeCaption(AcDbMText& text, const AcGeVector3d& normal, const AcGeVector3d& direction, AcDbObjectId layer) {
  if (normal.length() > 0.0) {
    VLT_ASSERT_STATUS(text.setNormal(normal));
  }
  if (direction.length() > 0.0) {
    VLT_ASSERT_STATUS(text.setDirection(direction));
  }
  if (layer.isValid()) {
    VLT_ASSERT_STATUS(text.setLayer(layer, true, false));
  }
  VLT_ASSERT_STATUS(text.setAttachment(AcDbMText::kMiddleCenter));
}

void drawLine(AcGiCommonDraw* draw, const AcGeLineSeg3d& seg) {
  const AcGePoint3d points[2] = {seg.startPoint(), seg.endPoint()};
  draw->geometry().polyline(2, points);
}

void drawArc(AcGiCommonDraw* draw, const AcGeCircArc3d& arc) {
  draw->geometry().circularArc(arc.center(), arc.radius(), arc.normal(), arc.startPoint() - arc.center(),
                               arc.endAng() - arc.startAng(), kAcGiArcSimple);
}

}  // namespace

void VLT_CAxis::drawAxis(AcGiCommonDraw* draw) {
  const bool isArc = m_axisType != kLine;
  AcGeLineSeg3d seg = lineGeometry();
  // A straight axis draws no arc.
  AcGeCircArc3d arc = isArc ? arcGeometry(normal()) : AcGeCircArc3d();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  auto drawGeometry = [&] {
    traits.setColor(colorIndex());
    traits.setSelectionMarker(0);
    traits.setLineType(linetypeId());
    if (isArc) {
      drawArc(draw, arc);
    } else {
      drawLine(draw, seg);
    }
  };
  if (draw->isDragging()) {
    drawGeometry();
    return;
  }

  // Bubble radius from the start caption, which measures it. The captions
  // live for this drawing only (what draws them keeps its own copy). The
  // members of a raster being drawn take the scale and the measure an
  // earlier member worked out from the same inputs.
  vlt::gridaxis::MemberDrawing* shared = vlt::gridaxis::MemberDrawing::of(m_pAxisRaster, draw);
  const std::optional<double> sharedScale = shared != nullptr ? shared->scale(dTHmm()) : std::nullopt;
  const double mm = sharedScale ? *sharedScale : getmmScale(draw, 0);
  if (shared != nullptr && !sharedScale) shared->keepScale(dTHmm(), mm);
  const CString measured = measuringText(posNumber(), bCircleSize());
  const double height = dTHmm() * mm;
  const std::optional<vlt::gridaxis::MemberDrawing::Extent> known =
      shared != nullptr ? shared->bubble(measured, textStyleId(), height) : std::nullopt;
  std::unique_ptr<AcDbMText> caption;
  vlt::gridaxis::MemberDrawing::Extent extent;
  if (known) {
    extent = *known;
    caption = newCaption(posNumber(), textStyleId(), textColorIndex(), height);
  } else {
    caption = newCaption(measured, textStyleId(), textColorIndex(), height);
    extent = {caption->actualWidth(), caption->actualHeight()};
    ++vlt::gridaxis::drawWork().bubbles;
    if (shared != nullptr) shared->keepBubble(measured, textStyleId(), height, extent);
    caption->setContents(posNumber().GetString());
  }
  const double w = extent.width;
  const double h = extent.height;
  const double r = 0.5 * std::sqrt(w * w + h * h) + mm;

  // In a layout viewport (not a recording draw) the axis may be cut at the
  // viewport border.
  auto* vpd = dynamic_cast<AcGiViewportDraw*>(draw);
  if (vpd != nullptr && VLT_CGiViewportDraw::cast(vpd) == nullptr) {
    const AcGiViewport& viewport = vpd->viewport();
    AcGeMatrix3d eyeToWorld;
    AcGeMatrix3d worldToEye;
    viewport.getEyeToWorldTransform(eyeToWorld);
    viewport.getWorldToEyeTransform(worldToEye);
    AcGePoint2d ll;
    AcGePoint2d ur;
    viewport.getViewportDcCorners(ll, ur);
    const AcGeVector3d viewDir = viewport.viewDir();
    AcGePoint3d corners[4] = {{ll.x, ll.y, 0.0}, {ur.x, ll.y, 0.0}, {ur.x, ur.y, 0.0}, {ll.x, ur.y, 0.0}};
    for (AcGePoint3d& corner : corners) {
      corner.transformBy(eyeToWorld);
      corner -= viewDir * corner.z;
    }
    const AcGeLineSeg3d border[4] = {{corners[0], corners[1]}, {corners[1], corners[2]},
                                     {corners[2], corners[3]}, {corners[3], corners[0]}};
    if (isArc) {
      cutAxisArcWithViewPort(vpd, ll, ur, worldToEye, border, r, arc);
    } else {
      cutAxisLineWithViewPort(vpd, ll, ur, worldToEye, border, r, seg);
    }
  }

  // Caption vectors and bubble centres.
  AcGeVector3d a, b, aEnd, bEnd;
  if (angleZero() != 0) {
    int viewportFound = 0;
    getTextAngleZeroVectors(vpd, a, b, viewportFound);
    aEnd = a;
    bEnd = b;
  } else if (isArc) {
    getTextVectors(arc, a, b, aEnd, bEnd);
  } else {
    getTextVectors(a, b);
    aEnd = a;
    bEnd = b;
  }
  const AcGePoint3d cs = isArc ? symbCenterPt(arc, r, 1) : symbCenterPt(seg, r, 1);
  const AcGePoint3d ce = isArc ? symbCenterPt(arc, r, 0) : symbCenterPt(seg, r, 0);

  // The start caption's turn is what explosion uses later; an arc's end
  // caption turns by its own end.
  AcGeVector3d ns = normal();
  AcGeVector3d ds = b;
  turnCaption(true, ns, ds, a, b, draw);
  AcGeVector3d ne = normal();
  AcGeVector3d de = bEnd;
  if (isArc && captionEnd() == 1) turnCaption(false, ne, de, aEnd, bEnd, draw);

  traits.setFillType(kAcGiFillNever);
  drawGeometry();

  // Bubbles.
  traits.setLineType(continuousLinetype());
  const bool circles = symbolType() == 1;
  if (circles) {
    traits.setSelectionMarker(1);
    if (captionStart() == 1) vlt_CommonDrawCircle(draw, cs, r, normal());
    if (captionEnd() == 1) vlt_CommonDrawCircle(draw, ce, r, normal());
  }

  // Captions.
  traits.setColor(textColorIndex());
  Adesk::LongPtr marker = circles ? 2 : 1;
  traits.setSelectionMarker(marker);
  const AcDbObjectId layer = traits.layerId();
  placeCaption(*caption, ns, ds, layer);
  if (captionStart() == 1) {
    VLT_ASSERT_STATUS(caption->setLocation(cs));
    draw->geometry().draw(caption.get());
  }
  if (captionEnd() == 1) {
    const std::unique_ptr<AcDbMText> endCaption =
        newCaption(posNumber(), caption->textStyle(), caption->colorIndex(), caption->textHeight());
    if (isArc) {
      placeCaption(*endCaption, ne, de, layer);
    } else {
      placeCaption(*endCaption, caption->normal(), caption->direction(), layer);
    }
    VLT_ASSERT_STATUS(endCaption->setLocation(ce));
    draw->geometry().draw(endCaption.get());
  }
  traits.setSelectionMarker(++marker);
}

void VLT_CAxis::turnCaption(bool remember, AcGeVector3d& normal, AcGeVector3d& dir, AcGeVector3d& a,
                            AcGeVector3d& b, const AcGiCommonDraw* draw) {
  bool flip = false;
  bool turned = false;
  // Members of a raster being drawn take what an earlier one worked out
  // for the same normal and direction.
  vlt::gridaxis::MemberDrawing* shared = vlt::gridaxis::MemberDrawing::of(m_pAxisRaster, draw);
  if (const auto known = shared != nullptr ? shared->turn(normal, dir) : std::nullopt) {
    flip = known->mirror;
    turned = known->upsideDown;
  } else {
    vlt_arrangeTextDir(normal, dir, draw, flip, turned);
    ++vlt::gridaxis::drawWork().turns;
    if (shared != nullptr) shared->keepTurn(normal, dir, {flip, turned});
  }
  if (remember) setbExplTurnText(turned ? 1 : 0);
  if (angleZero() == 1) {
    std::swap(a, b);
    dir = b;
  } else {
    dir = turned ? -b : b;
  }
  if (flip) normal = -normal;
}
