// The stand-in lines of bars crossed by cut lines, kept per bar view while
// its drawing, the working drawing and the reinforcement parameters are
// unchanged.
#include "views/keptbarlines.h"

#include "classes/drawingchanges.h"
#include "classes/leafcast.h"
#include "db/dbchanges.h"
#include "vlt_assert/status_check.h"
#include "vltbase/polygeom.h"
#include "vltrebar/bmview.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace vlt::rebar::viewdraw {
namespace {

struct LineKey {
  std::uint64_t database = 0;
  const void* id = nullptr;  // the view's id (its stub)
  int display = 0;
  bool operator==(const LineKey&) const = default;
};

struct LineKeyHash {
  std::size_t operator()(const LineKey& k) const {
    return std::hash<const void*>()(k.id) ^ (std::hash<std::uint64_t>()(k.database) << 1) ^
           static_cast<std::size_t>(k.display);
  }
};

// What the line was made from besides the drawing's objects: the view
// object itself, the changes around it, and the view's scale factors,
// which drawing sets for a while.
struct LineSource {
  const VLT_CViewObject* view = nullptr;
  vlt::rebar::DrawingChanges changes;
  std::uint64_t scale = 0;
  std::uint64_t nm = 0;
  bool operator==(const LineSource&) const = default;
};

struct KeptLine {
  LineSource source;
  std::unique_ptr<AcDbPolyline> line;
};

// Bounded: past that many bar views the lines are made again.
constexpr std::size_t kKeptLines = 4096;

std::unordered_map<LineKey, KeptLine, LineKeyHash>& keptLines() {
  thread_local std::unordered_map<LineKey, KeptLine, LineKeyHash> kept;
  return kept;
}

// The last line that could not be kept.
std::unique_ptr<AcDbPolyline>& unkeptLine() {
  thread_local std::unique_ptr<AcDbPolyline> line;
  return line;
}

const AcDbPolyline& unkept(std::unique_ptr<AcDbPolyline> line) {
  unkeptLine() = std::move(line);
  return *unkeptLine();
}

std::size_t& linesMade() {
  thread_local std::size_t made = 0;
  return made;
}

LineSource sourceOf(const VLT_CViewObject& view, const AcDbDatabase* db) {
  LineSource source;
  source.view = &view;
  source.changes = vlt::rebar::DrawingChanges::of(db);
  source.scale = std::bit_cast<std::uint64_t>(view.getScaleFactor());
  source.nm = std::bit_cast<std::uint64_t>(view.getNmCorrect());
  return source;
}

// What is kept of a view besides its stand-in lines (kinds 0 to 2, the
// displays): its outline as the bar-mark view makes it.
constexpr int kKeptOutline = 16;

// The polyline of `kind` of `view`: the one kept, else made by `make` and
// kept unless anything changed meanwhile (or the view is outside a
// drawing). It stays valid until the next call on this thread.
template <class Make>
const AcDbPolyline& keptPolyline(const VLT_CViewObject& view, int kind, Make make) {
  const AcDbDatabase* db = view.database();
  const AcDbObjectId id = view.objectId();
  auto line = std::make_unique<AcDbPolyline>();
  if (db == nullptr || id.isNull()) {
    make(*line);
    return unkept(std::move(line));
  }
  const LineKey key{vlt::db::databaseSerial(db), static_cast<const void*>(static_cast<AcDbStub*>(id)), kind};
  const LineSource before = sourceOf(view, db);
  auto& kept = keptLines();
  if (auto it = kept.find(key); it != kept.end() && it->second.source == before) return *it->second.line;
  make(*line);
  // A change meanwhile (or an object open for write, whose every look at
  // the counts is one) keeps nothing.
  if (!(sourceOf(view, db) == before)) return unkept(std::move(line));
  if (kept.size() >= kKeptLines) kept.clear();
  KeptLine& entry = kept[key];
  entry.source = before;
  entry.line = std::move(line);
  return *entry.line;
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
