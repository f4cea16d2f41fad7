// The stand-in lines of bars crossed by cut lines, kept per bar view while
// its drawing, the working drawing and the reinforcement parameters are
// unchanged.
#include "views/keptbarlines.h"

#include "classes/leafcast.h"
#include "vlt_assert/status_check.h"
#include "vltbase/polygeom.h"
#include "views/keptviewvalues.h"
#include "vltrebar/bmview.h"

#include <cmath>

namespace vlt::rebar::viewdraw {
namespace {

KeptViewValues<AcDbPolyline>& keptLines() {
  thread_local KeptViewValues<AcDbPolyline> kept(kKeptPerKind);
  return kept;
}

std::size_t& linesMade() {
  thread_local std::size_t made = 0;
  return made;
}

// What is kept of a view besides its stand-in lines (kinds 0 to 2, the
// displays): its outline as the bar-mark view makes it.
constexpr int kKeptOutline = 16;

// The polyline of `kind` of `view`: the one kept, else made by `make` and
// kept unless anything changed meanwhile (or the view is outside a
// drawing). It stays valid until the next call on this thread.
template <class Make>
const AcDbPolyline& keptPolyline(const VLT_CViewObject& view, int kind, Make make) {
  return keptLines().get(view, kind, 0, make);
}

const AcDbPolyline& outlineOf(const VLT_CRcBMView& bar) {
  return keptPolyline(bar, kKeptOutline, [&](AcDbPolyline& outline) {
    AcDbPolyline start, end;
    VLT_ASSERT_STATUS(bar.getOutLinePoly(outline, start, false, end, nullptr, false));
  });
}

}  // namespace

std::size_t barStandInLinesMade() { return linesMade(); }

const AcDbPolyline& barStandInLine(const VLT_CViewObject& view, VLT_CNBEnums::ExtractDisplay display) {
  return keptPolyline(view, static_cast<int>(display), [&](AcDbPolyline& line) {
    ++linesMade();
    const auto* bar = vlt::rebar::leafCast<VLT_CRcBMView>(&view);
    if (bar != nullptr && display == VLT_CNBEnums::kOutline) {
      // The bar's outline (always made) stands for the bar.
      vlt_copyPoly(outlineOf(*bar), line);
      return;
    }
    vlt_copyPoly(view, line);
    if (bar != nullptr && display == VLT_CNBEnums::kSimpleRealPoly) bar->makeSimpleRealPoly(line);
  });
}

bool copyBarOutline(const VLT_CRcBMView& bar, AcDbPolyline& out) {
  const AcDbPolyline& outline = outlineOf(bar);
  // The copy sets its normal as a unit vector again and takes only finite
  // vertices: it is made only when that gives the same bits, so that it
  // never stops halfway.
  const AcGeVector3d n = outline.normal();
  const AcGeVector3d again = n.normal();
  if (again.x != n.x || again.y != n.y || again.z != n.z) return false;
  const unsigned int count = outline.numVerts();
  for (unsigned int i = 0; i < count; ++i) {
    AcGePoint2d p;
    double bulge = 0.0;
    if (outline.getPointAt(i, p) != Acad::eOk || outline.getBulgeAt(i, bulge) != Acad::eOk ||
        !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(bulge))
      return false;
  }
  out.setNormal(n);
  out.setElevation(outline.elevation());
  VLT_ASSERT_STATUS(out.setThickness(outline.thickness()));
  out.setPlinegen(outline.isPlinegen());
  out.setClosed(outline.isClosed());
  out.reserveVertices(count);
  for (unsigned int i = 0; i < count; ++i) {
    AcGePoint2d p;
    double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
    Adesk::Int32 vertexId = 0;
    outline.getPointAt(i, p);
    outline.getBulgeAt(i, bulge);
    outline.getWidthsAt(i, startWidth, endWidth);
    outline.getVertexIdentifierAt(i, vertexId);
    VLT_ASSERT_STATUS(out.addVertexAt(i, p, bulge, startWidth, endWidth, vertexId));
  }
  return true;
}

}  // namespace vlt::rebar::viewdraw
