// The stand-in lines of bars crossed by cut lines, and the directions of
// the cut marks where they cross, kept per bar view while its drawing, the
// working drawing and the reinforcement parameters are unchanged.
#include "views/keptbarlines.h"

#include "classes/leafcast.h"
#include "db/dbunits.h"
#include "vlt_assert/status_check.h"
#include "vltbase/drawscaler.h"
#include "vltbase/polygeom.h"
#include "views/keptviewvalues.h"
#include "vltrebar/bmview.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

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

// The directions of a cut mark and every bit they were worked out from
// besides the drawing's objects.
struct KeptDirs {
  std::vector<std::uint64_t> from;
  CutMarkDirs dirs;
};

KeptViewValues<KeptDirs>& keptDirs() {
  thread_local KeptViewValues<KeptDirs> kept(kKeptPerKind);
  return kept;
}

std::size_t& dirsMade() {
  thread_local std::size_t made = 0;
  return made;
}

void addBits(std::vector<std::uint64_t>& bits, double v) { bits.push_back(std::bit_cast<std::uint64_t>(v)); }

void addBits(std::vector<std::uint64_t>& bits, const AcGeMatrix3d& m) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) addBits(bits, m(i, j));
}

// What the directions take from the cut line and the draw alone, the same
// at every crossing: the working drawing's coordinate system, the draw
// scale and the cut line.
void addDrawBits(std::vector<std::uint64_t>& bits) {
  AcGeMatrix3d ucs;
  bits.push_back(acdbUcsMatrix(ucs, nullptr) ? 1 : 0);
  addBits(bits, ucs);
  addBits(bits, VLT_CDrawScaler::getScaleFactor());
  addBits(bits, VLT_CDrawScaler::getScaleMatrix());
}

void addAlongBits(std::vector<std::uint64_t>& bits, const AcDbPolyline& cutLine) {
  addDrawBits(bits);
  addCutLineBits(bits, cutLine);
}

// What the directions are worked out from: the point, the direction so
// far, the normal, what is asked and known of the bar at the point, then
// what `along` holds of the cut line and the draw (read here without it).
std::vector<std::uint64_t> dirsFrom(const AcGePoint3d& point, const AcDbPolyline& cutLine, const AcGeVector3d& normal,
                                    bool bisector, bool turn, const VLT_CBarDerivAtPoint& barAt,
                                    const AcGeVector3d& dir, const CutLineDirsKey* along) {
  std::vector<std::uint64_t> bits;
  bits.reserve(11 + (along != nullptr ? along->bits().size() : 53));
  for (const double v : {point.x, point.y, point.z, dir.x, dir.y, dir.z, normal.x, normal.y, normal.z, barAt.param})
    addBits(bits, v);
  bits.push_back((bisector ? 1u : 0u) | (turn ? 2u : 0u) | (barAt.paramAsked ? 4u : 0u) |
                 (barAt.paramFound ? 8u : 0u) | (barAt.cutLine != nullptr ? 16u : 0u));
  if (along != nullptr)
    bits.insert(bits.end(), along->bits().begin(), along->bits().end());
  else
    addAlongBits(bits, cutLine);
  return bits;
}

CutMarkDirs workedOut(const AcGePoint3d& point, const AcDbPolyline& cutLine, const AcDbPolyline& bar,
                      const AcGeVector3d& normal, bool bisector, bool turn, const VLT_CBarDerivAtPoint& barAt,
                      const AcGeVector3d& dir) {
  ++dirsMade();
  CutMarkDirs dirs;
  dirs.dir = dir;
  VLT_CBarDerivAtPoint at = barAt;
  dirs.answer = vlt_calcCutMarkDir(point, &cutLine, &bar, dirs.dir, bisector ? &dirs.turned : nullptr, normal,
                                   dirs.dirUcs, &dirs.inUcs, &at);
  if (turn) vlt_turnCutMarkDir(&cutLine, &bar, point, dirs.turned, &at);
  return dirs;
}

}  // namespace

std::size_t barStandInLinesMade() { return linesMade(); }

std::size_t cutMarkDirsMade() { return dirsMade(); }

CutLineDirsKey::CutLineDirsKey(const AcDbPolyline& line) : m_line(line) {
  m_bits.reserve(53);
  addAlongBits(m_bits, line);
}

CutLineDirsKey::CutLineDirsKey(const AcDbPolyline& line, const std::vector<std::uint64_t>& lineBits) : m_line(line) {
  m_bits.reserve(34 + lineBits.size());
  addDrawBits(m_bits);
  m_bits.insert(m_bits.end(), lineBits.begin(), lineBits.end());
}

CutMarkDirs cutMarkDirs(const AcGePoint3d& point, const AcDbPolyline& cutLine, const AcDbPolyline& bar,
                        const AcGeVector3d& normal, bool bisector, bool turn, const VLT_CBarDerivAtPoint& barAt,
                        const AcGeVector3d& dir, const CutLineDirsKey* along) {
  const auto* view = dynamic_cast<const VLT_CViewObject*>(&bar);
  if (view == nullptr) return workedOut(point, cutLine, bar, normal, bisector, turn, barAt, dir);
  if (along != nullptr && &along->line() != &cutLine) along = nullptr;
  const std::vector<std::uint64_t> from = dirsFrom(point, cutLine, normal, bisector, turn, barAt, dir, along);
  return keptDirs()
      .get(
          *view, 0, hashOfBits(from),
          [&](KeptDirs& made) {
            made.from = from;
            made.dirs = workedOut(point, cutLine, bar, normal, bisector, turn, barAt, dir);
          },
          [&](const KeptDirs& held) { return held.from == from; })
      .dirs;
}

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

void addCutLineBits(std::vector<std::uint64_t>& bits, const AcDbPolyline& line) {
  const AcGeVector3d n = line.normal();
  for (const double v : {n.x, n.y, n.z, line.elevation()}) addBits(bits, v);
  bits.push_back(line.isClosed() ? 1 : 0);
  for (unsigned int i = 0; i < line.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0.0;
    line.getPointAt(i, p);
    line.getBulgeAt(i, bulge);
    for (const double v : {p.x, p.y, bulge}) addBits(bits, v);
  }
}

std::uint64_t hashOfBits(const std::vector<std::uint64_t>& bits) {
  std::uint64_t h = 1469598103934665603ULL;
  for (const std::uint64_t b : bits) h = (h ^ b) * 1099511628211ULL;
  return h;
}

}  // namespace vlt::rebar::viewdraw
