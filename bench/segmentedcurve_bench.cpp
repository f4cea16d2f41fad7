// Saving and opening a drawing of 100 000 segmented curves of the geometry
// module beside a drawing of as many host lines, in the binary format:
// curves of one line segment, and closed curves of four segments (three
// lines and an arc) as structural areas and section polygons hold them.
// Counters: objects per second and bytes per object on file; one record of
// each read alone. The machine may be shared: compare the ratios of runs
// taken in turn (bench/drawing_runs.py BENCH ROUNDS OpenLines
// OpenOneSegmentCurves OpenFourSegmentCurves).
#include "drawingbench.h"

#include "db/dbents.h"
#include "vltgeometry/segmentedcurve.h"

#include <memory>

namespace {

using vlt::bench::kindOf;
using vlt::geom::VLT_SegmentedCurve;

bool modulesLoaded() {
  static const bool loaded = vlt::bench::loadModules({L"vltbase.dbx", L"vltgeometry.dbx"});
  return loaded;
}

enum class Kind { Lines, OneSegmentCurves, FourSegmentCurves };

AcDbEntity* segmentedCurve(const AcGePoint3d& at, int segments) {
  auto* curve = new VLT_SegmentedCurve();
  const AcGePoint3d corners[] = {at, at + AcGeVector3d(1, 0, 0), at + AcGeVector3d(1, 0.5, 0),
                                 at + AcGeVector3d(0, 0.5, 0)};
  for (int i = 0; i < segments; ++i) {
    const AcGePoint3d& from = corners[i];
    const AcGePoint3d& to = corners[(i + 1) % 4];
    std::shared_ptr<AcDbCurve> piece;
    if (i == 2) {
      // The top edge as a half circle above it, walked from right to left.
      piece = std::make_shared<AcDbArc>(from + (to - from) / 2, AcGeVector3d::kZAxis, 0.5, 0.0, 3.14159265358979);
    } else {
      piece = std::make_shared<AcDbLine>(from, to);
    }
    curve->appendSegment(VLT_SegmentedCurve::createSegment(std::move(piece)), VLT_SegmentedCurve::AF_SNAP);
  }
  return curve;
}

std::unique_ptr<AcDbDatabase> makeDrawing(int count, Kind kind) {
  return vlt::bench::gridDrawing(count, [kind](int, const AcGePoint3d& at) -> AcDbEntity* {
    switch (kind) {
      case Kind::OneSegmentCurves: return segmentedCurve(at, 1);
      case Kind::FourSegmentCurves: return segmentedCurve(at, 4);
      case Kind::Lines: break;
    }
    return new AcDbLine(at, at + AcGeVector3d(1, 0, 0));
  });
}

[[maybe_unused]] const bool registered = vlt::bench::registerDrawingBenchmarks(
    &modulesLoaded, "the geometry module did not load",
    {kindOf("Lines", &makeDrawing, Kind::Lines, "Line"),
     kindOf("OneSegmentCurves", &makeDrawing, Kind::OneSegmentCurves, "OneSegmentCurve"),
     kindOf("FourSegmentCurves", &makeDrawing, Kind::FourSegmentCurves, "FourSegmentCurve")});

}  // namespace

BENCHMARK_MAIN();
