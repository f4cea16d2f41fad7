// The drawing of a view's text block: the framed position label, the
// single-line parts, the comment as a multi-line text, the leader from a
// laying's frame to its bar-mark view and the special arrows of sets of
// bars. Points, needed flags and the text systems come from the layout.
#include "classes/leafcast.h"
#include "classes/openbyid.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbgitextstyle.h"
#include "db/dbmtext.h"
#include "db/dbsymtb.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"
#include "ge/point2d.h"
#include "gi/gicontext.h"
#include "gi/gitextstyle.h"
#include "views/blocktextonce.h"
#include "views/drawsupport.h"
#include "vltbase/binarychunk.h"
#include "vltbase/commondraw.h"
#include "vltbase/docdata.h"
#include "vltbase/drawqueries.h"
#include "vltbase/textorient.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportscale.h"
#include "vltrebar/sbview.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/bmview.h"
#include "vltrebar/drawhelpers.h"
#include "vltrebar/labelframe.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "vltrebar/textdirs.h"

#include <algorithm>
#include <stdexcept>

using namespace vlt::rebar::viewdraw;

namespace {

using TextName = VLT_CRcEnums::TextName;
using LineName = VLT_CRcEnums::LineName;

constexpr const wchar_t* kTempTextStyle = L"VeltCADB_TEMPTEXTSTYLE";

// The two text objects of a drawing: labels (per working drawing) and
// comments (per drawing of the view).
VLT_CDocDataP<AcDbMText*>& labelTexts() {
  static VLT_CDocDataP<AcDbMText*> texts;
  return texts;
}
VLT_CDocDataP<AcDbMText*>& commentTexts() {
  static VLT_CDocDataP<AcDbMText*> texts;
  return texts;
}

AcDbMText& textObject(VLT_CDocDataP<AcDbMText*>& texts, AcDbDatabase* db) {
  // The reference points into the per-drawing store, so the text made at the first call is found
  // again later. Properties set for one view are still there for the next, which is why the
  // drawing methods set them anew.
  AcDbMText*& text = texts.get(db);
  if (text == nullptr) text = new AcDbMText();
  return *text;
}

AcDbDatabase* workingDb() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services != nullptr ? services->workingDatabase() : nullptr;
}

const VLT_CRcSLView* setListOf(const VLT_CViewObject* view) {
  const auto* laying = vlt::rebar::layingCast(view);
  return laying != nullptr ? laying->getRcSLView() : nullptr;
}

// Normal and direction of a text as the readability rule turns them.
void arranged(AcGiCommonDraw* draw, AcGeVector3d& normal, AcGeVector3d& direction) {
  bool mirror = false, turn = false;
  vlt_arrangeTextDir(normal, direction, draw, mirror, turn);
  if (mirror) normal = -normal;
  if (turn) direction = -direction;
}

// A single-line part centred on p; size receives (width, height of "L").
void drawCentredText(AcGiCommonDraw* draw, const AcGePoint3d& p, AcGeVector3d normal, AcGeVector3d direction,
                     const AcGiTextStyle& style, const CString& text, bool wipeOut, AcGePoint2d& size) {
  // The height is taken from a fixed letter and not from the text, so parts with and without
  // descenders get the same baseline. Only the width depends on the text.
  const AcGePoint2d EL = style.extents(L"L", Adesk::kFalse, -1, Adesk::kFalse);
  const AcGePoint2d E = style.extents(text.GetString(), Adesk::kTrue, -1, Adesk::kFalse);
  size = AcGePoint2d(E.x, EL.y);
  // Must come before up and along are worked out: a direction that is turned round also moves the
  // start to the other end of the text.
  arranged(draw, normal, direction);
  AcGeVector3d up = normal.crossProduct(direction);
  if (!up.isZeroLength()) up.normalize();
  AcGeVector3d along = direction;
  if (!along.isZeroLength()) along.normalize();
  // The start lies half the height below and half the width before p: a text 60 wide with an "L"
  // 10 high starts 30 back and 5 down.
  const AcGePoint3d start = p - (EL.y / 2) * up - (E.x / 2) * along;
  if (style.textSize() > 0.0001)
    vlt_CommonDrawText(draw, start, normal, direction, text.GetString(), -1, 0, style, wipeOut, 0.005);
}

// Whether the draw gathers only the lines and arcs of what is drawn, to
// intersect them: texts and nested drawables leave nothing in it.
bool linesOnly(const AcGiCommonDraw* draw) { return static_cast<int>(draw->regenType()) == kVltRegenIntersect; }

// The direction of the label in its frame: the text block's, or with the
// style's label at angle nought the paper's x axis seen in the viewport,
// in the plane the label is read from.
AcGeVector3d labelDirection(AcGiCommonDraw* draw, const VLT_CRcStyle& style, const AcGeVector3d& normal,
                            const AcGeVector3d& dirTB) {
  if (style.getPosAngleNull() == 0) return dirTB;
  AcGeVector3d m = normal;
  {
    bool mirror = false, turn = false;
    // Only the mirror flag counts here; it tells from which side the label is read. The turn flag
    // is ignored, since drawFramePart arranges the resulting direction itself.
    vlt_arrangeTextDir(normal, AcGeVector3d::kXAxis, draw, mirror, turn);
    if (mirror) m = -m;
  }
  // The world x axis stays the answer when there is no viewport, its transform can't be had, or
  // the paper's axis stands square to the label's plane.
  AcGeVector3d x = AcGeVector3d::kXAxis;
  const AcGiViewportDraw* viewportDraw = AcGiViewportDraw::cast(draw);
  const AcDbObjectId viewportId = viewportDraw != nullptr ? viewportDraw->viewportObjectId() : AcDbObjectId();
  if (!viewportId.isNull() && viewportId.isValid()) {
    AcGeMatrix3d toPaper;
    if (vltViewportModelToPaper(viewportId.database(), viewportId, toPaper)) {
      const AcGeVector3d inModel = toPaper.inverse() * AcGeVector3d::kXAxis;
      // The double cross product drops the part along m: with m = (0, 0, 1) and an axis of (3, 0,
      // 4) it leaves (3, 0, 0), which is then normalised.
      const AcGeVector3d flat = m.crossProduct(inModel).crossProduct(m);
      if (!flat.isZeroLength()) x = flat.normal();
    }
  }
  return x;
}

bool startsWithBlank(const CString& text) { return !text.IsEmpty() && text[0] == L' '; }

// The id of the drawing's record of that name, null when it has none.
AcDbObjectId textStyleRecord(AcDbDatabase* db, const wchar_t* name) {
  AcDbObjectId id;
  AcDbTextStyleTable* table = nullptr;
  if (db == nullptr || db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk || table == nullptr) return id;
  if (table->getAt(name, id) != Acad::eOk) id = AcDbObjectId();
  // The table is closed whether or not the name was found; left open for reading, it would block a
  // later opening for writing, such as adding a style record needs.
  table->close();
  return id;
}

// The comment's text style record, written only when missing or different
// and only while the drawing may be changed; otherwise the record as it is
// (null when there is none).
AcDbObjectId tempTextStyle(AcGiTextStyle style, AcDbDatabase* db) {
  const AcDbObjectId present = textStyleRecord(db, kTempTextStyle);
  bool same = false;
  if (!present.isNull()) {
    AcGiTextStyle stored;
    // File names are compared as strings, because comparing the raw pointers would tell nothing
    // about their content. A stored style that can't be read counts as different.
    same = fromAcDbTextStyle(stored, present) == Acad::eOk && stored.textSize() == style.textSize() &&
           stored.xScale() == style.xScale() && stored.obliquingAngle() == style.obliquingAngle() &&
           std::wstring(stored.fileName()) == style.fileName() &&
           std::wstring(stored.bigFontFileName()) == style.bigFontFileName();
  }
  if (same) return present;
  // During undo or redo, or while transactions are barred, nothing is written and the existing
  // record is used even if it differs. The result may then be null, and drawCommentPart leaves the
  // text's style as it was.
  if (!VLT_DOZTransactionManager::getTransactionsAllowed() || VLT_DOZTransactionManager::getUndoRedoActive())
    return present;
  style.setDatabase(db);
  VLT_ASSERT_STATUS(style.setStyleName(kTempTextStyle));
  AcDbObjectId id;
  if (!ok(toAcDbTextStyle(style, kTempTextStyle, id))) return present;
  return id;
}

}  // namespace

// Lays out the text block once, then draws its parts in order: frame with label, special arrows,
// then the single-line parts and the comment. The shared values go to every part, so all of them
// use the same normal and direction. The return value is 1 on each path.
int VLT_CViewObject::drawBlock(AcGiCommonDraw* draw, AcDbPolyline& frame) {
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr || draw == nullptr) return 1;
  const VLT_CRcSLView* sl = setListOf(this);
  const AcGiTextStyle& labelStyle = style->set_RcText(draw, TextName(getRcEnumLabel()), getNmCorrect());
  // The text block of such a laying shows only while it is dragged.
  if (sl != nullptr && sl->getDrawTextBlock() == 0 && !draw->isDragging()) return 1;
  const BlockTextOnce once(this, draw);
  TextBlockFrame values;
  getValues4TextBlock(draw, labelStyle, values.MO, values.MT, values.gap, values.label, values.cell, values.dirObj,
                      values.dirTB, values.normal, &values.reference);
  const AcGeMatrix3d& MT = values.MT;
  const double g = values.gap;
  const AcGePoint2d& L = values.label;
  const AcGePoint2d& K0 = values.cell;
  const AcGePoint2d& R = values.reference;
  const AcGeVector3d& dirTB = values.dirTB;
  const AcGeVector3d& n = values.normal;
  AcGePoint3d pts[6];
  // The returned turn goes on to drawNrDiamPart, so the string is built for the same reading
  // direction as the points.
  const int turnTB = getTextBlockPts(draw, pts, 1, &values);
  const bool rounded = style->getFrameForm() == VLT_CMSEnums::FrameForm(3);
  // Form 3 is kept at least R.x wide and high. With R.x = 30, a cell width of 20 and a label
  // height of 12 give 30 by 30; a cell width of 80 gives 80 by 30. Other forms take the cell width
  // and R.y.
  const AcGePoint2d frameSize = rounded ? AcGePoint2d(std::max(K0.x, R.x), std::max(L.y, R.x)) : AcGePoint2d(K0.x, R.y);
  const VLT_CTextBlockVecs& record = getTextBlockVecs(draw);
  if (record.getNeeded(0) != 0)
    drawFramePart(draw, pts[0], MT, n, dirTB, K0, getAddLabelText() + getLabel(), frameSize, g, frame);
  // Comes after the frame part because the arrows are given the frame polyline that calcFrame has
  // filled there.
  drawSoBSpecial(draw, frame);
  // A draw gathering lines and arcs for intersections keeps nothing of the
  // texts but their background masks.
  if (linesOnly(draw) && !(style->getWipeOut4Text() && !draw->isDragging())) return 1;
  // The sum text is put before the comment in the same multi-line text, so the comment part must
  // run for it even when the layout needs no comment. The last argument then keeps the comment
  // itself out.
  const bool sum = getBarMark() != nullptr && style->getSumDemerge() != 0 && style->getSumDemergeAsAddText() != 0;
  AcGePoint2d size(0, 0);
  if (record.getNeeded(1) != 0) drawNrDiamPart(draw, pts[1], MT, n, dirTB, turnTB, size);
  size = AcGePoint2d(0, 0);
  if (record.getNeeded(2) != 0) drawDistPart(draw, pts[2], MT, n, dirTB, size);
  size = AcGePoint2d(0, 0);
  if (record.getNeeded(3) != 0) drawTextPart(draw, pts[3], MT, n, dirTB, size);
  if (record.getNeeded(4) != 0) drawMultPart(draw, pts[4], MT, n, dirTB);
  const int comment = record.getNeeded(5);
  if (comment != 0 || sum) drawCommentPart(draw, pts[5], MT, n, dirTB, comment == 1 ? 1 : 0);
  return 1;
}

int VLT_CViewObject::drawNrDiamPart(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeMatrix3d&,
                                    const AcGeVector3d& normal, const AcGeVector3d& dirTB, int turnTB,
                                    AcGePoint2d& size) {
  const VLT_CRcStyle* style = getRcStyle();
  const bool bm = vlt::rebar::leafCast<VLT_CRcBMView>(this) != nullptr;
  const int version = getCreateVersion();
  // Only bar-mark views created from version 700 on build the string by the turn; others use 0.
  const int turn = bm && version >= 700 ? turnTB : 0;
  CString s = BlockTextOnce::get(this, draw, turn, [&] { return getNrDiamStr(draw, turn); });
  // The leading blanks go only when no distance part is needed and the text is turned round.
  // Layings created before version 700 keep them.
  if (vlt::rebar::leafCast<VLT_CRcSoBView>(this) != nullptr && version >= 700 && startsWithBlank(s) &&
      getTextBlockVecs(draw).getNeeded(2) == 0 && turnTextDir(getAngle4TextBlock(), draw) != 0)
    s.TrimLeft(L' ');
  const AcGiTextStyle& textStyle = style->set_RcText(draw, TextName(getRcEnumNrDiam()), getNmCorrect());
  drawCentredText(draw, point, normal, dirTB, textStyle, s, style->getWipeOut4Text(), size);
  return 1;
}

int VLT_CViewObject::drawDistPart(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeMatrix3d&,
                                  const AcGeVector3d& normal, const AcGeVector3d& dirTB, AcGePoint2d& size) {
  const VLT_CRcStyle* style = getRcStyle();
  const CString s = BlockTextOnce::getDist(this, draw, [&] { return getStrDist(draw); });
  // A blank or a lone dash means there is no distance to show, so neither reaches the drawing.
  if (s.IsEmpty() || s == L" " || s == L"-") return 1;
  // A laying with its distance display off still gets this part when it has a bar mark and
  // getDrawLenOfBM is set.
  if (const auto* sob = vlt::rebar::leafCast<VLT_CRcSoBView>(this))
    if (sob->getDrawLinLayDist() == 0 && !(getBarMark() != nullptr && sob->getDrawLenOfBM() != 0)) return 1;
  const AcGiTextStyle& textStyle = style->set_RcText(draw, TextName(getRcEnumDist()), getNmCorrect());
  drawCentredText(draw, point, normal, dirTB, textStyle, s, style->getWipeOut4Text(), size);
  return 1;
}

int VLT_CViewObject::drawTextPart(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeMatrix3d&,
                                  const AcGeVector3d& normal, const AcGeVector3d& dirTB, AcGePoint2d& size) {
  const VLT_CRcStyle* style = getRcStyle();
  CString s = getStrText();
  // Unlike in drawNrDiamPart, the blanks go here whatever the direction of the text.
  if (vlt::rebar::leafCast<VLT_CRcSoBView>(this) != nullptr && getCreateVersion() >= 700) s.TrimLeft(L' ');
  const AcGiTextStyle& textStyle = style->set_RcText(draw, TextName(getRcEnumText()), getNmCorrect());
  drawCentredText(draw, point, normal, dirTB, textStyle, s, style->getWipeOut4Text(), size);
  return 1;
}

int VLT_CViewObject::drawMultPart(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeMatrix3d&,
                                  const AcGeVector3d& normal, const AcGeVector3d& dirTB) {
  const VLT_CRcStyle* style = getRcStyle();
  const CString s = getStrMult();
  const VLT_CRcParam* params = vltGetRcParam();
  // The multiplier "0*" is suppressed only in plots and only if the parameters ask for it; on
  // screen it stays visible.
  if (s == L"0*" && params != nullptr && params->getNoPlotMult_0() != 0 && draw->context() != nullptr &&
      draw->context()->isPlotGeneration())
    return 1;
  const AcGiTextStyle& textStyle = style->set_RcText(draw, TextName(getRcEnumMult()), getNmCorrect());
  AcGePoint2d size;
  drawCentredText(draw, point, normal, dirTB, textStyle, s, style->getWipeOut4Text(), size);
  return 1;
}

int VLT_CViewObject::drawFramePart(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeMatrix3d& MT,
                                   const AcGeVector3d& normal, const AcGeVector3d& dirTB, const AcGePoint2d&,
                                   const CString& label, const AcGePoint2d& frameSize, double gap,
                                   AcDbPolyline& frame) {
  const VLT_CRcStyle* style = getRcStyle();
  const AcGiTextStyle& labelStyle = style->set_RcText(draw, TextName(getRcEnumLabel()), getNmCorrect());
  const VLT_CMSEnums::FrameForm form = style->getFrameForm();
  const bool bmWithMark = vlt::rebar::leafCast<VLT_CRcBMView>(this) != nullptr && getBarMark() != nullptr;
  style->set_RcLine(draw, this, LineName(bmWithMark ? 4 : 21));
  // Form 3 gets a quarter of the gap, so a gap of 8 becomes 2. The frame is computed even for form
  // 5, which draws no outline, since the leader and the special arrows work from the polyline.
  calcFrame(normal, point, frameSize, static_cast<int>(form) == 3 ? gap / 4 : gap, MT, form, frame);
  const bool wipeOut = style->getWipeOut4Text();
  if (static_cast<int>(form) != 5 && frame.numVerts() > 0) vlt_CommonDrawPline(draw, frame, -1, wipeOut, 0.0);
  if (labelStyle.textSize() > 0.0001 && !linesOnly(draw)) {
    const AcGeVector3d x = labelDirection(draw, *style, normal, dirTB);
    // These are starting values for getRcTextId, which gets them as arguments along with the
    // style; a height still at nought gives way to the label style's size below.
    int colour = 1;
    double height = 0.0;
    AcDb::LineWeight lineWeight = static_cast<AcDb::LineWeight>(-3);
    const AcDbObjectId styleId =
        style->getRcTextId(draw, TextName(getRcEnumLabel()), getNmCorrect(), colour, height, lineWeight);
    AcDbMText& text = textObject(labelTexts(), workingDb());
    if (!styleId.isNull()) {
      VLT_ASSERT_STATUS(text.setTextStyle(styleId));
    }
    text.setContents(label.GetString());
    VLT_ASSERT_STATUS(text.setColorIndex(static_cast<Adesk::UInt16>(colour)));
    VLT_ASSERT_STATUS(text.setTextHeight(height > 0.0 ? height : labelStyle.textSize()));
    VLT_ASSERT_STATUS(text.setLineWeight(lineWeight));
    VLT_ASSERT_STATUS(text.setLayer(layerId()));
    // One per cent is added to the frame width, 101 for 100, so that a label which just fills the
    // frame is not wrapped into a second line.
    VLT_ASSERT_STATUS(text.setWidth(frameSize.x * 1.01));
    // Other forms mask the background through the frame polyline. Form 5 draws none, so the text
    // has to bring its own fill; the flag is set either way because the object is reused.
    const bool fill = wipeOut && static_cast<int>(form) == 5;
    VLT_ASSERT_STATUS(text.setBackgroundFill(fill));
    if (fill) {
      VLT_ASSERT_STATUS(text.setBackgroundFillColor(getColorForWipeOut(draw, database())));
      VLT_ASSERT_STATUS(text.setBackgroundScaleFactor(1.02));
    }
    AcGeVector3d tn = normal, td = x;
    arranged(draw, tn, td);
    if (!tn.isZeroLength()) {
      VLT_ASSERT_STATUS(text.setNormal(tn.normal()));
    }
    if (!td.isZeroLength()) {
      VLT_ASSERT_STATUS(text.setDirection(td.normal()));
    }
    VLT_ASSERT_STATUS(text.setAttachment(AcDbMText::kMiddleCenter));
    VLT_ASSERT_STATUS(text.setLocation(point));
    draw->rawGeometry()->draw(&text);
  }
  // The leader runs from a view that is not itself a bar-mark view, and it needs vertices to start
  // from. It is drawn last, when the frame is complete.
  if (vlt::rebar::leafCast<VLT_CRcBMView>(this) == nullptr && getBarMark() != nullptr && frame.numVerts() > 0)
    drawArrowToBM(draw, frame, point);
  return 1;
}

int VLT_CViewObject::drawArrowToBM(AcGiCommonDraw* draw, const AcDbPolyline& frame, const AcGePoint3d& framePoint) {
  const VLT_CRcStyle* style = getRcStyle();
  const VLT_CBarMark* mark = getBarMark();
  if (style == nullptr || mark == nullptr) return 1;
  // The line style supplies the greatest length of the leader; nought or less switches the leader
  // off.
  const double len = style->set_RcLine(draw, this, LineName(26)) * getViewportTBCorrection();
  if (len <= kTol) return 1;
  // The bar-mark view of the same stage is preferred, with the mark's first view as a fallback.
  // Only the original and stage views may be pointed at.
  const VLT_CRcBMView* view = mark->getBMSoC(getSoCId());
  if (view == nullptr) view = mark->getViewNr(0);
  if (view == nullptr || (view->getViewType() != kOrig_BM && view->getViewType() != kSoC_BM)) return 1;
  const double f = style->getAdjSize() != 0 ? getNmCorrect() : 1.0;
  // The target is the other view's label position: its insertion point, the way to its text block
  // and the scaled vector of part 0.
  AcGePoint3d target = view->getPtInsert() + view->getBMViewData(draw).getVecToBlock() +
                       f * view->getTextBlockVecs(draw).getVector(0);
  AcGePlane plane;
  AcDb::Planarity planarity;
  // The target is brought into the plane of the frame, since a line that leaves this plane would
  // in general miss the outline in the intersection below.
  if (ok(frame.getPlane(plane, planarity))) target = target.orthoProject(plane);
  // If the line from the label to the target never crosses the outline, start stays on the target,
  // the distance is nought and no leader is drawn. That is the case when the target lies inside
  // the frame.
  AcGePoint3d start = target;
  if (!framePoint.isEqualTo(target)) {
    AcDbLine line(framePoint, target);
    AcGePoint3dArray met;
    frame.intersectWith(&line, AcDb::kOnBothOperands, met);
    if (!met.isEmpty()) start = met[0];
  }
  const double distance = start.distanceTo(target);
  if (distance > kTol) {
    // The distance is compared without the scale f. With f = 2, a distance of 200 counts as 100; a
    // length of 25 then keeps a quarter, 50 in the drawing. A length beyond the distance changes
    // nothing, so the leader doesn't run past its target.
    const double e = distance / f;
    if (len / e < 1) target = start + (target - start) * (len / e);
    stroke(draw, start, target);
  }
  return 1;
}

int VLT_CViewObject::drawCommentPart(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeMatrix3d&,
                                     const AcGeVector3d& normal, const AcGeVector3d& dirTB, int showComment) {
  const VLT_CRcStyle* style = getRcStyle();
  const auto* bm = vlt::rebar::leafCast<VLT_CRcBMView>(this);
  // A stage view that belongs to a grid draws neither comment nor sum text.
  if (bm != nullptr && getViewType() == kSoC_BM && VLT_CBMGrid::getBMGrid(bm) != nullptr) return 1;
  const int entry = getRcEnumComment();
  const double height =
      vltGetTextSize(draw, style->getAdjSize() != 0 ? getNmCorrect() : 1.0, style->getRcText(entry).m_Height);
  const VLT_CBarMark* mark = getBarMark();
  CString m;
  // Stage views show their own block text, others the mark's comment if its display is on. With
  // showComment at 0 the text stays empty and can hold just the sum.
  if (showComment != 0) {
    if (bm != nullptr && getViewType() == kSoC_BM)
      m = bm->getSoCTextBlkText();
    else if (mark != nullptr && mark->getDisplayComment() != 0)
      m = mark->getComment();
  }
  // A multi-line text needs its own paragraph code for a line break, and %%c is the control code
  // for the diameter sign.
  m.Replace(L"\n", AcDbMText::paragraphBreak());
  m.Replace(L"\u00f8", L"%%c");
  m.Replace(L"\u00d8", L"%%c");
  if (mark != nullptr && style->getSumDemerge() != 0 && getViewType() != kCopy_BM &&
      style->getSumDemergeAsAddText() != 0) {
    const auto* laying = vlt::rebar::layingCast(this);
    // A laying counts its own bars, another view the mark's bars in this stage. With none there is
    // no sum to write.
    const int bars = static_cast<int>(laying != nullptr ? laying->getRealNumberOfBars(0, 0, CString(), 0)
                                                        : mark->getRealNumberOfBars(1, 1, getSoCId(), 0));
    if (bars > 0) {
      CString t;
      mark->getSumDemerge(t, getSoCId());
      // A closing equals sign is dropped, so "3+4=" becomes "3+4"; the paragraph break then puts
      // the comment on a line of its own.
      if (!t.IsEmpty() && t[t.GetLength() - 1] == L'=') t.Truncate(t.GetLength() - 1);
      if (!t.IsEmpty()) t += AcDbMText::paragraphBreak();
      m = t + m;
    }
  }
  AcGeVector3d tn = normal, td = dirTB;
  arranged(draw, tn, td);
  AcDbMText& text = textObject(commentTexts(), database());
  text.setContents(m.GetString());
  // Attached at the top left, the text grows downwards from its point however many lines it has.
  VLT_ASSERT_STATUS(text.setAttachment(AcDbMText::kTopLeft));
  VLT_ASSERT_STATUS(text.setFlowDirection(AcDbMText::kLtoR));
  VLT_ASSERT_STATUS(text.setLocation(point));
  if (!tn.isZeroLength()) {
    VLT_ASSERT_STATUS(text.setNormal(tn.normal()));
  }
  if (!td.isZeroLength()) {
    VLT_ASSERT_STATUS(text.setDirection(td.normal()));
  }
  VLT_ASSERT_STATUS(text.setColorIndex(static_cast<Adesk::UInt16>(style->getRcText(entry).m_Color)));
  // While dragging the layer is left alone, so the reused text keeps the one it had.
  if (!draw->isDragging()) {
    VLT_ASSERT_STATUS(text.setLayer(layerId()));
  }
  // Taken at factor 1.0, so that the size compared in tempTextStyle does not change with the
  // view's scale and force a new record. The scaled height is set on the text itself below.
  const AcGiTextStyle& commentStyle = style->set_RcText(draw, TextName(entry), 1.0);
  const AcDbObjectId styleId = tempTextStyle(commentStyle, database() != nullptr ? database() : workingDb());
  if (!styleId.isNull()) {
    VLT_ASSERT_STATUS(text.setTextStyle(styleId));
  }
  if (height > 0.0001) {
    VLT_ASSERT_STATUS(text.setTextHeight(height));
    draw->rawGeometry()->draw(&text);
  }
  return 1;
}

int VLT_CViewObject::drawSoBSpecial(AcGiCommonDraw* draw, AcDbPolyline& frame) {
  auto* sob = vlt::rebar::leafCast<VLT_CRcSoBView>(this);
  if (sob == nullptr) return 1;
  const VLT_CRcSLView* sl = sob->getRcSLView();
  if (sl == nullptr) return 1;
  // S1 gets both kinds of arrows, BV3 only its own. S1S shows the S1 arrows just while a set with
  // a single child is being dragged; other laying types add nothing.
  switch (sl->getLayingType()) {
    case VLT_CRcEnums::kLT_BV3:
      sob->drawBV3Arrows(draw, frame);
      break;
    case VLT_CRcEnums::kLT_S1:
      sob->drawS1Arrows(draw, frame);
      sob->drawBV3Arrows(draw, frame);
      break;
    case VLT_CRcEnums::kLT_S1S:
      if (draw->isDragging() && sl->getNrOfChildren() == 1) sob->drawS1Arrows(draw, frame);
      break;
    default:
      break;
  }
  return 1;
}
