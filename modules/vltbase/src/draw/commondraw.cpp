// Polyline drawing, the wipe-out colour and the common drawing functions
// with their background masks.
#include "vltbase/commondraw.h"

#include "acad/colors.h"
#include "db/dbapserv.h"
#include "db/dbextents.h"
#include "drawsupport.h"
#include "ge/arc3d.h"
#include "ge/context.h"
#include "mfc/frame.h"
#include "vlt_assert/report.h"
#include "vltbase/gidraw.h"
#include "vltbase/gl.h"
#include "vltbase/polyarc.h"
#include "vltbase/polygeom.h"
#include "win/wingdi.h"
#include "win/winuser.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

namespace {

// Segment i drawn through the host's values of it.
template <typename Draw>
void drawSegment(Draw* draw, const AcDbPolyline& polyline, unsigned int i, unsigned int verts) {
  switch (polyline.segType(i)) {
    case AcDbPolyline::kArc: {
      // The arc worked out from the plan values is tried first; the host's own arc is fetched when
      // that plan cannot be made.
      if (VLT_PolyArcDraw plan; vlt_planArcSegAt(polyline, i, plan)) {
        draw->geometry().circularArc(plan.center, plan.radius, polyline.normal(), plan.start, plan.sweep,
                                     kAcGiArcSimple);
        break;
      }
      AcGeCircArc3d arc;
      if (polyline.getArcSegAt(i, arc) != Acad::eOk) break;
      double bulge = 0.0;
      VLT_ASSERT_STATUS(polyline.getBulgeAt(i, bulge));
      const double sweep = arc.endAng() - arc.startAng();
      // The sweep is turned about the polyline's normal, not the arc's, so a segment whose bulge
      // is not positive has to begin at the arc's end point. Taking the start point for both would
      // draw the wrong part of the circle for clockwise segments.
      const AcGeVector3d start = (bulge > 0.0 ? arc.startPoint() : arc.endPoint()) - arc.center();
      draw->geometry().circularArc(arc.center(), arc.radius(), polyline.normal(), start, sweep, kAcGiArcSimple);
      break;
    }
    case AcDbPolyline::kLine: {
      // The segment's ends as its line gives them (the end is the start
      // moved along the segment), without the line made.
      AcGePoint3d start;
      AcGePoint3d next;
      // The modulo closes the loop: with 4 vertices, segment 3 runs from vertex 3 back to vertex
      // 0. A vertex that cannot be read skips this segment and leaves the others to be drawn.
      if (polyline.getPointAt(i, start) != Acad::eOk || polyline.getPointAt((i + 1) % verts, next) != Acad::eOk)
        break;
      const AcGePoint3d points[2] = {start, start + (next - start)};
      draw->geometry().polyline(2, points, nullptr, -1);
      break;
    }
    case AcDbPolyline::kCoincident:
    case AcDbPolyline::kPoint: {
      AcGeLineSeg3d line;
      // Segments without length still go to the draw as a two-point polyline, so a lone dot is not
      // lost. Their ends come from the host's line.
      const Acad::ErrorStatus es = polyline.getLineSegAt(i, line);
      VLT_ASSERT_STATUS(es);
      if (es != Acad::eOk) break;
      const AcGePoint3d points[2] = {line.startPoint(), line.endPoint()};
      draw->geometry().polyline(2, points, nullptr, -1);
      break;
    }
    default:
      VLT_REPORT("0");
      break;
  }
}

// A vertex of the plan and whether it moves into the world as a plan point
// (finite coordinates).
struct PlanVertex {
  AcGePoint2d point;
  double bulge = 0.0;
  // A false answer is no error for the polyline as a whole: drawPlanPline then hands the segments
  // that touch this vertex to drawSegment. The coordinates must not be used after a false answer,
  // as they may be only partly filled.
  bool read(const AcDbPolyline& polyline, unsigned int index) {
    return polyline.getPointAt(index, point) == Acad::eOk && polyline.getBulgeAt(index, bulge) == Acad::eOk &&
           std::isfinite(point.x) && std::isfinite(point.y);
  }
};

// Whether two vertices are one point as the host's segment types tell it
// (their distance within the point tolerance); the distance is taken only
// where the squares leave it in doubt.
bool coincident(const AcGePoint2d& a, const AcGePoint2d& b) {
  const double eqPoint = AcGeContext::gTol.equalPoint();
  const double dx = a.x - b.x, dy = a.y - b.y;
  // The limit is twice the tolerance, squared. Points three tolerances apart are told from the
  // squares alone; points 1.5 apart pass this line and are refused by the exact distance below.
  // The wide gap keeps rounding in the squares from deciding a close case.
  if (dx * dx + dy * dy > 4.0 * eqPoint * eqPoint) return false;
  return std::hypot(dx, dy) <= eqPoint;
}

// A polyline in the world's plan: each vertex read once, lines and arcs
// worked out from the plan's values as the host works them out (its segment
// types, its plan points, its arcs); any other segment through the host's
// values. False, with nothing drawn, for a polyline out of the plan.
template <typename Draw>
bool drawPlanPline(Draw* draw, const AcDbPolyline& polyline, int firstMarker, unsigned int verts,
                   unsigned int segments) {
  const AcGeVector3d normal = polyline.normal();
  const double elevation = polyline.elevation();
  // This is the one place that may answer false, and it comes before anything is drawn. The caller
  // draws the whole polyline again on false, so a false answer from further down would put
  // segments on the screen twice.
  if (normal.x != 0.0 || normal.y != 0.0 || normal.z != 1.0 || !std::isfinite(elevation) || verts < 2) return false;
  // Adding 0.0 turns a negative zero into a positive one and changes no other finite value.
  const auto world = [elevation](const AcGePoint2d& p) { return AcGePoint3d(p.x + 0.0, p.y + 0.0, elevation + 0.0); };
  PlanVertex from;
  bool fromRead = from.read(polyline, 0);
  for (unsigned int i = 0; i < segments; ++i) {
    // Each segment gets its own marker: a first marker of 5 gives 5, 6 and 7 for three segments.
    // The value -1 leaves the draw's current marker alone.
    if (firstMarker != -1) draw->subEntityTraits().setSelectionMarker(firstMarker + static_cast<int>(i));
    PlanVertex to;
    const bool toRead = to.read(polyline, (i + 1) % verts);
    bool drawn = false;
    if (fromRead && toRead && !coincident(from.point, to.point)) {
      // A bulge this close to zero counts as a straight line, which keeps the arc planning away
      // from a huge radius.
      if (std::fabs(from.bulge) > 1e-12) {
        if (VLT_PolyArcDraw arc; vlt_planArcOf(from.point, to.point, from.bulge, elevation, arc)) {
          draw->geometry().circularArc(arc.center, arc.radius, normal, arc.start, arc.sweep, kAcGiArcSimple);
          drawn = true;
        }
      } else {
        const AcGePoint3d start = world(from.point);
        const AcGePoint3d points[2] = {start, start + (world(to.point) - start)};
        draw->geometry().polyline(2, points, nullptr, -1);
        drawn = true;
      }
    }
    // Taken for unread vertices, for ends that coincide and for arcs that could not be planned.
    // The marker set above still holds, so the fallback is picked as the same segment.
    if (!drawn) drawSegment(draw, polyline, i, verts);
    from = to;
    // The read result has to travel with the vertex; otherwise the next segment could start from
    // coordinates that were not read.
    fromRead = toRead;
  }
  return true;
}

template <typename Draw>
int drawPline(Draw* draw, const AcDbPolyline& polyline, int firstMarker) {
  const unsigned int verts = polyline.numVerts();
  // A closed polyline of 4 vertices has 4 segments and an open one has 3. The test for zero comes
  // before the subtraction because the count is unsigned, and 0 - 1 would wrap to a huge number of
  // segments.
  const unsigned int segments = (polyline.isClosed() || verts == 0) ? verts : verts - 1;
  if (drawPlanPline(draw, polyline, firstMarker, verts, segments)) return 1;
  for (unsigned int i = 0; i < segments; ++i) {
    if (firstMarker != -1) draw->subEntityTraits().setSelectionMarker(firstMarker + static_cast<int>(i));
    drawSegment(draw, polyline, i, verts);
  }
  return 1;
}

// A COLORREF holds red in its lowest byte, then green, then blue: 0x00FF8000 gives red 0, green
// 128 and blue 255.
AcCmColor rgbColor(COLORREF value) {
  AcCmColor color;
  color.setRGB(static_cast<Adesk::UInt8>(value & 0xFF), static_cast<Adesk::UInt8>((value >> 8) & 0xFF),
               static_cast<Adesk::UInt8>((value >> 16) & 0xFF));
  return color;
}

AcCmColor white() { return rgbColor(RGB(255, 255, 255)); }

// The active view of the active child when the main window is an MDI frame,
// else the main frame's own active view.
CView* activeView() {
  CWnd* main = AfxGetMainWnd();
  if (main == nullptr || !main->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return nullptr;
  auto* frame = static_cast<CFrameWnd*>(main);
  if (frame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) {
    if (CMDIChildWnd* child = static_cast<CMDIFrameWnd*>(frame)->MDIGetActive()) {
      // A child without an active view falls through to the frame's own view below.
      if (CView* view = child->GetActiveView()) return view;
    }
  }
  return frame->GetActiveView();
}

}  // namespace

int vlt_wdPline(AcGiWorldDraw* wd, const AcDbPolyline& polyline, int firstMarker) {
  // A missing draw is reported but answered with 1, the same value as a finished drawing.
  // vlt_CommonDrawPline leads here on purpose when its draw is of neither kind.
  if (wd == nullptr) {
    VLT_REPORT("wd && &polyline");
    return 1;
  }
  return drawPline(wd, polyline, firstMarker);
}

int vlt_vpdPline(AcGiViewportDraw* vpd, const AcDbPolyline& polyline, int firstMarker) {
  if (vpd == nullptr) {
    VLT_REPORT("vpd && &polyline");
    return 1;
  }
  return drawPline(vpd, polyline, firstMarker);
}

AcCmColor getColorForWipeOut(const AcGiCommonDraw* draw, AcDbDatabase* database) {
  // The module's recording draws are answered first, so recording a mask asks nothing of the
  // database, the settings or a window.
  if (dynamic_cast<const VLT_CGiWorldDraw*>(draw) != nullptr ||
      dynamic_cast<const VLT_CGiViewportDraw*>(draw) != nullptr) {
    return white();
  }
  if (database == nullptr) database = vlt::draw::workingDatabase();
  VLT_ASSERT(database != NULL);
  if (draw == nullptr || database == nullptr) return white();
  AcGiContext* context = const_cast<AcGiCommonDraw*>(draw)->context();
  // Paper is taken as white, whatever background the screen shows.
  if (context != nullptr && context->isPlotGeneration()) return white();

  const bool model = database->tilemode();
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  const wchar_t* product = services != nullptr ? services->product() : nullptr;
  if (product != nullptr && (std::wcscmp(product, L"AutoCAD") == 0 || std::wcscmp(product, L"VeltCAD-OEM") == 0)) {
    AcColorSettings settings{};
    if (acedGetCurrentColors(&settings)) {
      // The model tab and the layouts have separate background colours, and tilemode tells which
      // one is current.
      return rgbColor(model ? settings.dwGfxModelBkColor : settings.dwGfxLayoutBkColor);
    }
  }
  // The background brush of the window class of the application's active view.
  if (CView* view = activeView()) {
    if (HWND hwnd = view->GetSafeHwnd()) {
      const DWORD brush = GetClassLongW(hwnd, GCL_HBRBACKGROUND);
      LOGBRUSH description;
      if (brush != 0 &&
          GetObjectW(reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(brush)), sizeof(LOGBRUSH), &description) != 0) {
        return rgbColor(description.lbColor);
      }
    }
  }
  // Reached when neither the settings nor a window brush gave a colour; the caller gets whatever a
  // default AcCmColor holds.
  return AcCmColor();
}

// ---------------------------------------------------------------------------

VLT_CWipeOutTraits::VLT_CWipeOutTraits(AcGiCommonDraw* draw)
    : m_traits(draw->subEntityTraits()),
      m_fillType(m_traits.fillType()),
      m_colorIndex(m_traits.color()),
      m_trueColor(m_traits.trueColor()) {
  // The caller's fill type, colour index and true colour were saved by the initializers before
  // this first change. From here to the destructor, whatever is drawn is filled with the
  // background colour.
  m_traits.setFillType(kAcGiFillAlways);
  AcGiContext* context = draw->context();
  m_traits.setTrueColor(getColorForWipeOut(draw, context != nullptr ? context->database() : nullptr).entityColor());
}

VLT_CWipeOutTraits::~VLT_CWipeOutTraits() {
  m_traits.setTrueColor(m_trueColor);
  m_traits.setColor(m_colorIndex);
  m_traits.setFillType(m_fillType);
}

int vlt_CommonDrawPolygon(AcGiCommonDraw* draw, unsigned long count, const AcGePoint3d* points, bool mask) {
  if (mask && !draw->isDragging()) {
    VLT_CWipeOutTraits wipeOut(draw);
    // The wipe-out traits last to the end of this block, so the fill in background colour comes
    // first and the polygon below is drawn over it with the caller's traits. While dragging, the
    // mask is left out.
    if (count >= 2) draw->rawGeometry()->polygon(static_cast<Adesk::UInt32>(count), points);
  }
  return draw->rawGeometry()->polygon(static_cast<Adesk::UInt32>(count), points);
}

int vlt_CommonDrawCircle(const AcGiCommonDraw* draw, const AcGePoint3d& center, double radius,
                         const AcGeVector3d& normal) {
  auto* context = const_cast<AcGiCommonDraw*>(draw);
  AcGiSubEntityTraits& traits = context->subEntityTraits();
  const bool plotting = context->context() != nullptr && context->context()->isPlotGeneration();
  if (traits.fillType() == kAcGiFillAlways && plotting) {
    AcGeVector3d x = vlt_GetArbitraryXAxis(normal);
    // The disc is a closed polyline of two half circles whose width equals the radius. With radius
    // 10 the vertices lie 5 from the centre, the centre line has radius 5, and the width of 10
    // covers everything from 0 to 10. The bulge of 1 makes each segment a half circle.
    x = x.normal() * (radius * 0.5);
    AcDbPolyline disc;
    disc.setColorIndex(traits.color(), true);
    if (!traits.layerId().isNull()) disc.setLayer(traits.layerId(), true, false);
    VLT_ASSERT_STATUS(vltAddVertexAt(disc, 0, center + x, 1.0, radius, radius));
    VLT_ASSERT_STATUS(vltAddVertexAt(disc, 1, center - x, 1.0, radius, radius));
    disc.setClosed(true);
    if (AcGiViewportDraw* vpd = dynamic_cast<AcGiViewportDraw*>(context)) {
      // viewportDraw gives no result to pass on, so this branch answers 0.
      disc.viewportDraw(vpd);
      return 0;
    }
    return disc.worldDraw(static_cast<AcGiWorldDraw*>(context));
  }
  return context->rawGeometry()->circle(center, radius, normal);
}

int vlt_CommonDrawText(AcGiCommonDraw* draw, const AcGePoint3d& position, const AcGeVector3d& normal,
                       const AcGeVector3d& direction, const wchar_t* text, long length, int raw,
                       const AcGiTextStyle& style, bool mask, double margin) {
  const bool empty = text == nullptr || text[0] == L'\0';
  // An explode gets no empty text entity. For other regen types an empty text goes on to the
  // host's text call below.
  if (static_cast<int>(draw->regenType()) == kAcGiForExplode && empty) return 1;
  if (mask && !draw->isDragging()) {
    VLT_CWipeOutTraits wipeOut(draw);
    const AcGeVector3d d = direction.normal();
    // For text along X with a Z normal, p is (0, -1, 0): it points from the baseline down. The top
    // edge is therefore reached by subtracting p and the bottom edge by adding it.
    const AcGeVector3d p = d.crossProduct(normal).normal();
    const double m = margin;
    const wchar_t* shown = text != nullptr ? text : L"";
    const AcGePoint2d size = style.extents(shown, true, static_cast<int>(length), raw != 0, nullptr);
    const double w = size.x;
    const double h = size.y;
    const wchar_t* trimmed = shown;
    while (*trimmed != L'\0' && std::iswspace(static_cast<wint_t>(*trimmed))) ++trimmed;
    AcGeVector3d offset;
    if (trimmed != shown) {
      const int skipped = static_cast<int>(trimmed - shown);
      // A negative length means "up to the terminator" and stays -1. Otherwise the skipped blanks
      // are taken off: 5 characters with 2 skipped leave 3, and 1 with 2 skipped leaves 0 instead
      // of a negative count that would measure the whole string.
      const int rest = length < 0 ? -1 : (length > skipped ? static_cast<int>(length) - skipped : 0);
      const AcGePoint2d trimmedSize = style.extents(trimmed, true, rest, raw != 0, nullptr);
      // The width lost by dropping the leading blanks moves just the left edge: a full width of 10
      // and a trimmed width of 8 move it by 2, so the mask starts at the first visible character.
      offset = d * (w - trimmedSize.x);
    }
    const AcGePoint3d& x = position;
    // With the position at the origin, width 10, height 2, margin 1 and no offset the corners are
    // (-1, 3), (11, 3), (11, -1) and (-1, -1). The fifth point repeats the first to close the
    // outline.
    const AcGePoint3d outline[5] = {
        x - d * m - p * (h + m) + offset, x + d * (w + m) - p * (h + m), x + d * (w + m) + p * m,
        x - d * m + p * m + offset,       x - d * m - p * (h + m) + offset,
    };
    draw->rawGeometry()->polygon(5, outline);
  }
  return draw->rawGeometry()->text(position, normal, direction, text, static_cast<Adesk::Int32>(length),
                                   raw != 0, style);
}

namespace {

bool nearSame(const AcGePoint3d& a, const AcGePoint3d& b) {
  return EQUAL(a.x, b.x, GL_EPS) && EQUAL(a.y, b.y, GL_EPS) && EQUAL(a.z, b.z, GL_EPS);
}

}  // namespace

std::vector<AcGePoint3d> vlt_maskOutline(const AcDbPolyline& polyline, double margin) {
  std::vector<AcGePoint3d> outline;
  AcDbExtents extents;
  VLT_ASSERT_STATUS(polyline.getGeomExtents(extents));
  const AcGePoint3d c = extents.minPoint() + (extents.maxPoint() - extents.minPoint()) * 0.5;
  const double m = margin;
  for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
    switch (polyline.segType(i)) {
      case AcDbPolyline::kLine: {
        AcGeLineSeg3d line;
        VLT_ASSERT_STATUS(polyline.getLineSegAt(i, line));
        // The direction from the centre of the extents to the nearest point of the segment serves
        // as "outwards". For a square from 0 to 10 with margin 1 the bottom edge gets (0, -1) and
        // moves to y = -1. An edge through the centre has no such direction, and its near-zero
        // vector leaves it practically in place.
        AcGeVector3d u = line.closestPointTo(c) - c;
        if (!u.isZeroLength()) u.normalize();
        outline.push_back(line.startPoint() + u * m);
        outline.push_back(line.endPoint() + u * m);
        break;
      }
      case AcDbPolyline::kArc: {
        AcGeCircArc3d arc;
        if (polyline.getArcSegAt(i, arc) != Acad::eOk) break;
        double bulge = 0.0;
        VLT_ASSERT_STATUS(polyline.getBulgeAt(i, bulge));
        const double sweep = std::fabs(4.0 * std::atan(bulge));
        const double r = arc.radius();
        // A half circle (bulge 1, sweep pi) gives 10; a very flat arc still gives 2, so the
        // division below has no zero to meet.
        const int n = static_cast<int>(sweep / vlt::draw::kPi * 8.0 + 2.0);
        const double theta = sweep / n;
        const double chord = 2.0 * r * std::sin(theta / 2.0);
        const double f = std::sqrt(std::max(0.0, 4.0 * r * r - chord * chord));
        // f / 2 is the distance from the centre to a chord of one step, so r - f / 2 is how far
        // that chord cuts inside the arc. The radius grows by this and by the margin: radius 10, n
        // = 10 and margin 1 give about 11.12. The square root's argument is held at zero against
        // rounding.
        const double grown = r + (r - f / 2.0) + m;
        AcGeCircArc3d enlarged(arc.center(), arc.normal(), arc.refVec(), grown, arc.startAng(), arc.endAng());
        AcGePoint3dArray samples;
        enlarged.getSamplePoints(n, samples);
        for (int k = 0; k < samples.length(); ++k) {
          // Where two segments meet, the end of one and the first sample of the next can be the
          // same point; it is kept once.
          if (!outline.empty() && nearSame(outline.back(), samples[k])) continue;
          outline.push_back(samples[k]);
        }
        break;
      }
      default:
        break;
    }
  }
  // The polygon closes itself, so a last point equal to the first is dropped.
  if (outline.size() >= 2 && nearSame(outline.back(), outline.front())) outline.pop_back();
  return outline;
}

int vlt_CommonDrawPline(AcGiCommonDraw* draw, const AcDbPolyline& polyline, int firstMarker, bool mask,
                        double margin) {
  // An open polyline encloses no area and gets no mask, whatever the caller asked for. The null
  // test is needed here because a null draw is let through to the end of the function.
  if (mask && draw != nullptr && !draw->isDragging() && polyline.isClosed()) {
    const std::vector<AcGePoint3d> outline = vlt_maskOutline(polyline, margin);
    VLT_CWipeOutTraits wipeOut(draw);
    if (outline.size() >= 2) {
      draw->rawGeometry()->polygon(static_cast<Adesk::UInt32>(outline.size()), outline.data());
    }
  }
  // Both casts fail for a null draw or one of another kind, and the last line then passes null on
  // so that vlt_wdPline reports it.
  if (AcGiViewportDraw* vpd = dynamic_cast<AcGiViewportDraw*>(draw)) return vlt_vpdPline(vpd, polyline, firstMarker);
  if (AcGiWorldDraw* wd = dynamic_cast<AcGiWorldDraw*>(draw)) return vlt_wdPline(wd, polyline, firstMarker);
  return vlt_wdPline(nullptr, polyline, firstMarker);
}
