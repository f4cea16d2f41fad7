// What a set-list view draws of the laying as a whole: the group line to
// its text block, the connections between neighbouring sets of bars, the lap
// lengths between them and the text block; the text-block angle and the
// extents of the text block alone.
#include "vltrebar/slview.h"

#include "db/dbapserv.h"
#include "db/dbents.h"
#include "db/dbextents.h"
#include "ge/line3d.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "views/drawscope.h"
#include "vltbase/commondraw.h"
#include "vltbase/docdata.h"
#include "vltbase/drawqueries.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gidraw.h"
#include "vltbase/polygeom.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/shapes.h"
#include "vltrebar/sobview.h"
#include "views/blocktextonce.h"
#include "views/drawnparts.h"
#include "views/keptviewvalues.h"
#include "vltrebar/meshfield.h"
#include "constants.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using vlt::rebar::constants::kPi;
constexpr double kLowest = -1.7976931348623157e308;

// The module's comparison of doubles.
bool sameValue(double a, double b) {
  const double d = std::fabs(a - b);
  if (d <= 2.220446e-10) return true;
  return a != 0.0 && b != 0.0 && d <= std::fabs(a) * 2.220446e-10 * 0.01;
}

bool slviewDrawSamePoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  return sameValue(a.x, b.x) && sameValue(a.y, b.y) && sameValue(a.z, b.z);
}

const AcGePoint3d kUnsetPoint(kLowest, kLowest, kLowest);

// Sets a member for a scope and puts the kept value back on every way out.
class ScopedFlag {
 public:
  ScopedFlag(int& member, int value) : m_member(member), m_kept(member) { m_member = value; }
  ~ScopedFlag() { m_member = m_kept; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  int& m_member;
  int m_kept;
};

void slviewDrawDrawTwoPoints(AcGiCommonDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGePoint3d points[2] = {a, b};
  draw->rawGeometry()->polyline(2, points, nullptr, -1);
}

// The lines between neighbouring sets of bars, from a to c over the corner
// b where their rays meet.
struct SpacingLine {
  AcGePoint3d a;
  AcGePoint3d b;
  AcGePoint3d c;
  bool corner = false;
};

// While it lives, the lines between the sets of a set list are worked out
// once for every draw of it within: they come from the sets' geometry
// alone, never from the draw (the group line's crossings draw the set list
// once more before its own lines). Only the outermost of the view holds.
// It also tells the draws within that the outermost one has brought the
// view's kind of block (and its place in the drawing's list of set lists)
// up to date: that comes from the view's owner alone, and the draws within
// make no change to it.
class SpacingShared {
 public:
  explicit SpacingShared(const VLT_CRcSLView* view) : m_view(view), m_outer(current()) {
    if (find(view) == nullptr) current() = this;
  }
  ~SpacingShared() {
    if (current() == this) current() = m_outer;
  }
  SpacingShared(const SpacingShared&) = delete;
  SpacingShared& operator=(const SpacingShared&) = delete;

  // The scope holding for `view`, else null.
  static SpacingShared* find(const VLT_CRcSLView* view) {
    for (SpacingShared* s = current(); s != nullptr; s = s->m_outer)
      if (s->m_view == view) return s;
    return nullptr;
  }
  std::vector<SpacingLine> lines;
  bool made = false;
  bool ownerBlockKnown = false;

 private:
  static SpacingShared*& current() {
    thread_local SpacingShared* scope = nullptr;
    return scope;
  }
  const VLT_CRcSLView* m_view;
  SpacingShared* m_outer;
};

std::size_t& crossingsMade() {
  thread_local std::size_t made = 0;
  return made;
}

// Where the group line `line` crosses what the set list draws without its
// group line and lap lengths (the text block's frame, the lines between
// the sets), kept per set list: the view draws itself for them. Besides
// the drawing's objects they follow how a recording draw draws the view:
// under a scaler already or not, the module's load and world-draw states,
// the working drawing's space and its current viewport.
const AcGePoint3dArray& groupLineCrossings(VLT_CRcSLView& view, const AcDbLine& line) {
  thread_local vlt::rebar::viewdraw::KeptViewValues<AcGePoint3dArray> kept(vlt::rebar::viewdraw::kKeptPerKind);
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  const int state = (VLT_CDrawScaler::ms_InstanceCounter.get() > 0 ? 1 : 0) |
                    (VLT_CAcMeshField::getLoadComplete() != 0 ? 2 : 0) |
                    (VLT_CAcMeshField::getOnlyWorldDraw() != 0 ? 4 : 0) |
                    (working != nullptr && working->tilemode() ? 8 : 0);
  const AcDbObjectId viewport = working != nullptr ? VLT_CGiViewportDraw::getCurrentViewportId(working) : AcDbObjectId();
  const auto context = reinterpret_cast<std::uintptr_t>(static_cast<AcDbStub*>(viewport));
  return kept.get(view, state, context, [&](AcGePoint3dArray& points) {
    ++crossingsMade();
    vlt_intersectWith(&view, &line, AcDb::kOnBothOperands, points, 0, 0);
  });
}

}  // namespace

std::size_t VLT_CRcSLView::groupLineCrossingsMade() { return crossingsMade(); }

// The hot grip of set lists in each drawing (-1 none).
static int& hotGripSL() {
  static VLT_CDocData<int> grips(-1);
  return grips.get();
}

void VLT_CRcSLView::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    VLT_CDrawScaler scaler(draw);
    m_WorldDrawActive = 1;
    struct Clear {
      int& flag;
      ~Clear() { flag = 0; }
    } clear{m_WorldDrawActive};
    commonDraw(draw);
  });
}

int VLT_CRcSLView::drawSetList() const { return getNrOfChildren() > 1 && !getLabel().IsEmpty() ? 1 : 0; }

int VLT_CRcSLView::drawSLBaseLine() const {
  if (m_bDrawGroupLineBetween == 0) return 0;
  for (int i = 0; i < getNrOfChildren(); ++i) {
    const VLT_CRcSoBView* child = getChildNrView(i);
    if (child != nullptr && child->getDrawBaseLine() != 0) return 1;
  }
  return 0;
}

int VLT_CRcSLView::commonDraw(AcGiCommonDraw* draw) {
  if (draw == nullptr || vlt::rebar::viewdraw::drawSuppressed()) return 0;
  const auto transaction = vlt::rebar::viewdraw::scopedTransaction(database());
  const vlt::rebar::DrawnViewScope drawn(*this);
  // The group line's crossings draw the view once more, its block too.
  const vlt::rebar::viewdraw::BlockTextsShared blockTexts(this);
  SpacingShared spacing(this);
  const SpacingShared* outermost = SpacingShared::find(this);
  const bool dragging = draw->isDragging();
  if (!dragging && !(outermost != &spacing && outermost->ownerBlockKnown)) {
    if (m_ParentId.isNull())
      correctPM();
    else
      calcKindOfBlock();
    spacing.ownerBlockKnown = true;
  }
  if (commonDrawBase(draw) == 0 || m_ViewType == kSpiral) return 1;
  const bool standard = draw->regenType() == kAcGiStandardDisplay;
  if (!dragging && standard && VLT_CGiViewportDraw::cast(draw) == nullptr) hotGripSL() = -1;
  const int children = getNrOfChildren();
  if (standard && static_cast<int>(m_LLOffset.size()) != std::max(children - 1, 0)) {
    // The lap offsets follow the sets of bars; the change is filed through
    // a write open (undo records it), else it holds for this draw only.
    if (isWriteEnabled()) {
      m_LLOffset.assign(static_cast<std::size_t>(std::max(children - 1, 0)), AcGeVector3d(0, 0, 0));
    } else if (VLT_CRcSLView* writable = transaction != nullptr && !objectId().isNull()
                                             ? vltGetObject<VLT_CRcSLView>(*transaction, objectId(), AcDb::kForWrite,
                                                                           false)
                                             : nullptr) {
      writable->assertWriteEnabled();
      writable->m_LLOffset.assign(static_cast<std::size_t>(std::max(children - 1, 0)), AcGeVector3d(0, 0, 0));
    }
    if (children == 0) return 1;
  }
  if (drawSetList() == 0) return 1;
  if (dragging || drawSLBaseLine() != 0) {
    const VLT_CRcStyle* style = getRcStyle();
    if (style != nullptr) style->set_RcLine(draw, this, static_cast<VLT_CRcEnums::LineName>(25));
    if (m_bDrawGroupLine != 0) {
      AcGePoint3d first;
      if (getTBAlignment() == VLT_CRcEnums::kTBAligned) {
        VLT_ASSERT_STATUS(getPointAt(0, first));
        AcGePoint3d points[2] = {first, m_ptInsert};
        AcGeVector3d direction(0, 0, 0);
        cDrawLine2TextBlock(draw, points, direction, 0);
      } else if (numVerts() == 2 && segType(0) == AcDbPolyline::kLine &&
                 (style == nullptr || static_cast<int>(style->getFrameForm()) != 5)) {
        drawGroupLine(draw);
      } else {
        vlt_CommonDrawPline(draw, *this, 1, false, 0.0);
      }
    }
    if (children > 1) commonDrawSpacing(draw);
    if (m_bDrawPartLenDim != 0 && children > 1) drawLapLength(draw);
  }
  AcDbPolyline frame;
  drawBlock(draw, frame);
  return 1;
}

void VLT_CRcSLView::drawGroupLine(AcGiCommonDraw* draw) {
  ScopedFlag lapTexts(m_bDrawPartLenDim, 0);
  ScopedFlag groupLine(m_bDrawGroupLine, 0);
  AcGePoint3d start;
  AcGePoint3d end;
  VLT_ASSERT_STATUS(getStartPoint(start));
  VLT_ASSERT_STATUS(getEndPoint(end));
  AcDbLine line(start, end);
  const AcGePoint3dArray& points = groupLineCrossings(*this, line);
  bool whole = points.isEmpty();
  if (points.length() >= 2 && slviewDrawSamePoint(points[0], points[1])) whole = true;
  if (whole) {
    vlt_CommonDrawPline(draw, *this, 1, false, 0.0);
    return;
  }
  slviewDrawDrawTwoPoints(draw, start, findNearestPt(start, points));
}

void VLT_CRcSLView::getIntersectionRays(int i, int side, AcGeRay3d& ray) const {
  const VLT_CRcSoBView* child = getChildNrView(i);
  if (child == nullptr) return;
  const AcGePoint3d s = child->getPtInsert();
  const AcGePoint3d e = child->endPointSoB();
  switch (child->getPartLengthType()) {
    case VLT_CRcEnums::kPLStraight:
      if (side == 0)
        ray.set(e, e - s);
      else
        ray.set(s, s - e);
      break;
    case VLT_CRcEnums::kPLArc: {
      AcGeVector3d derivative;
      if (side == 0) {
        VLT_ASSERT_STATUS(child->getFirstDeriv(1.0, derivative));
        ray.set(e, derivative);
      } else {
        VLT_ASSERT_STATUS(child->getFirstDeriv(0.0, derivative));
        ray.set(s, -derivative);
      }
      break;
    }
    default:
      break;
  }
}

void VLT_CRcSLView::commonDrawSpacing(AcGiCommonDraw* draw) {
  SpacingShared* shared = SpacingShared::find(this);
  std::vector<SpacingLine> own;
  std::vector<SpacingLine>& lines = shared != nullptr ? shared->lines : own;
  if (shared == nullptr || !shared->made) {
    lines.clear();
    for (int k = 0; k + 1 < getNrOfChildren(); ++k) {
      AcGeRay3d r0;
      AcGeRay3d r1;
      getIntersectionRays(k, 0, r0);
      getIntersectionRays(k + 1, 1, r1);
      SpacingLine line;
      line.a = r0.pointOnLine();
      line.c = r1.pointOnLine();
      line.corner = r0.intersectWith(r1, line.b);
      lines.push_back(line);
    }
    if (shared != nullptr) shared->made = true;
  }
  for (const SpacingLine& line : lines) {
    if (line.corner) {
      const AcGePoint3d points[3] = {line.a, line.b, line.c};
      draw->rawGeometry()->polyline(3, points, nullptr, -1);
    } else {
      slviewDrawDrawTwoPoints(draw, line.a, line.c);
    }
  }
}

void VLT_CRcSLView::calcLapLengthPts(AcGiCommonDraw* draw, std::vector<AcGePoint3d>& points, AcGeVector3d& normal,
                                     AcGeVector3d& direction, std::vector<CString>* texts) const {
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) return;
  const AcGiTextStyle& textStyle = style->set_RcText(draw, static_cast<VLT_CRcEnums::TextName>(24), m_nmCorrection);
  AcGeMatrix3d mt;
  getTextBlockAxes(draw, textStyle, mt, direction, normal);
  if (textStyle.textSize() > 0.0001)
    vlt_CommonDrawText(draw, m_ptInsert, normal, direction, L"", 0, 0, textStyle, false, 0.0);
  const int children = getNrOfChildren();
  if (children < 2) return;
  points.assign(static_cast<std::size_t>(children - 1), kUnsetPoint);
  for (int k = 0; k + 1 < children; ++k) {
    const VLT_CRcSoBView* first = getChildNrView(k);
    const VLT_CRcSoBView* second = getChildNrView(k + 1);
    bool lap = first != nullptr && second != nullptr &&
               first->getPartLengthType() == VLT_CRcEnums::kPLStraight &&
               second->getPartLengthType() == VLT_CRcEnums::kPLStraight;
    if (lap) {
      const double a = first->getAngle4Object();
      const double b = second->getAngle4Object();
      lap = (sameValue(a, m_Angle) || sameValue(vlt_wmod(a + kPi), m_Angle)) &&
            (sameValue(b, m_Angle) || sameValue(vlt_wmod(b + kPi), m_Angle));
    }
    if (!lap) {
      if (texts != nullptr) texts->push_back(CString());
      continue;
    }
    const AcGePoint3d sk = first->getPtInsert();
    const AcGePoint3d ek = first->endPointSoB();
    const AcGePoint3d sl = second->getPtInsert();
    const AcGePoint3d el = second->endPointSoB();
    const double d1 = sl.distanceTo(ek);
    const double d2 = sk.distanceTo(el);
    const AcGePoint3d g = d1 > d2 ? sk : ek;
    const AcGePoint3d l = d2 > d1 ? sl : el;
    const double length = correctStyleUnit(g.distanceTo(l) / m_nmCorrection, style, 0);
    const CString text = vlt_GetStr4Block(length, style, nullptr);
    if (texts != nullptr) texts->push_back(text);
    const AcGePoint2d extents = textStyle.extents(text.GetString(), Adesk::kFalse, -1, Adesk::kFalse);
    AcGeVector3d shift(-0.5 * extents.x, -2.5 * extents.y, 0.0);
    shift.transformBy(mt);
    AcGeVector3d offset = k < static_cast<int>(m_LLOffset.size()) ? m_LLOffset[k] : AcGeVector3d(0, 0, 0);
    offset.rotateBy(m_Angle, AcDbPolyline::normal());
    AcGePoint3d middle;
    vlt_pzzpRX(g, l, 0.5, middle);
    points[k] = middle + shift + offset;
  }
}

int VLT_CRcSLView::drawLapLength(AcGiCommonDraw* draw) {
  std::vector<AcGePoint3d> points;
  std::vector<CString> texts;
  AcGeVector3d normal;
  AcGeVector3d direction;
  calcLapLengthPts(draw, points, normal, direction, &texts);
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) return 1;
  const AcGiTextStyle& textStyle = style->set_RcText(draw, static_cast<VLT_CRcEnums::TextName>(24), m_nmCorrection);
  if (textStyle.textSize() <= 0.0001) return 1;
  for (std::size_t k = 0; k < points.size() && k < texts.size(); ++k) {
    if (points[k].isEqualTo(kUnsetPoint)) continue;
    vlt_CommonDrawText(draw, points[k], normal, direction, texts[k].GetString(), -1, 0, textStyle,
                       style->getWipeOut4Text(), 0.005);
  }
  return 1;
}

double VLT_CRcSLView::getAngle4TextBlock() const {
  return vlt_wmod(m_SLSoBData.getForDraw(nullptr).m_Angle4Block + m_Angle);
}

Acad::ErrorStatus VLT_CRcSLView::getGeomExtentsOnlyTextBlock(AcDbExtents& extents, double angle,
                                                             const AcGePoint3d& base, int flag) const {
  auto* self = const_cast<VLT_CRcSLView*>(this);
  ScopedFlag between(self->m_bDrawGroupLineBetween, 0);
  AcGePoint3d origin = base;
  return getGeomExtents(extents, angle, origin, flag);
}
