// Saving and opening a drawing of 100 000 section elements beside a drawing
// of as many host lines (and host points, the section points' parent), in
// the binary format: point reinforcements with a bar record of 60 bytes
// and a name, stress points with the analysis record addBlob builds (100
// bytes) and a name, stress points without a record (what the class costs
// beside the record it carries), and line reinforcements of one segment
// with a record of 72 bytes, a name and two vertex names, beside the
// geometry module's segmented curves of one segment (the curve part alone). Counters: objects per second and
// bytes per object on file; one record of each read alone. The machine may
// be shared: compare the ratios of runs taken in turn, each benchmark in a
// process of its own (--benchmark_filter).
#include "drawingbench.h"

#include "db/dbents.h"
#include "vltadbaccess/blob.h"
#include "vltsection/linereinforcement.h"
#include "vltsection/pointreinforcement.h"
#include "vltsection/stresspoint.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

using vlt::bench::DrawingKind;

bool modulesLoaded() {
  static const bool loaded =
      vlt::bench::loadModules({L"vltbase.dbx", L"vltgeometry.dbx", L"vltdocument.dbx", L"vltloads.dbx",
                               L"vltassoc.dbx", L"vltstructelem.dbx", L"vltsection.dbx"});
  return loaded;
}

enum class Kind { Lines, Points, PointReinforcements, StressPoints, BareStressPoints, LineReinforcements, SegmentedCurves };

// The packed name of element i ("P" and up to three digits) at byte 12.
void name(vlt::Blob& record, int i) {
  const std::string text = "P" + std::to_string(i % 1000);
  std::memcpy(record.data() + 12, text.data(), std::min<std::size_t>(4, text.size()));
}

AcDbEntity* pointReinforcement(int i, const AcGePoint3d& at) {
  vlt::Blob record(60);
  name(record, i);
  return new VLT_CKpointReinforcement(record, at, 1, 2, i % 7);
}

AcDbEntity* stressPoint(int i, const AcGePoint3d& at) {
  auto* point = new VLT_CKstressPoint(at, AcDbObjectId::kNull, i % 7);
  point->addBlob();
  vlt::Blob record = point->getBlob();
  name(record, i);
  point->setBlob(record);
  return point;
}

AcDbEntity* lineReinforcement(int i, const AcGePoint3d& at) {
  vlt::Blob record(72);
  name(record, i);
  auto* layer = new VLT_CKlineReinforcement(record, at, at + AcGeVector3d(1, 0, 0), 1, 2, i % 7);
  layer->setExternalNameOfVertexI(0, L"A");
  layer->setExternalNameOfVertexI(1, L"B");
  return layer;
}

std::unique_ptr<AcDbDatabase> makeDrawing(int count, Kind kind) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
  vlt::bench::appendGrid(*space, count, [kind](int i, const AcGePoint3d& at) -> AcDbEntity* {
    switch (kind) {
      case Kind::Points: return new AcDbPoint(at);
      case Kind::PointReinforcements: return pointReinforcement(i, at);
      case Kind::StressPoints: return stressPoint(i, at);
      case Kind::LineReinforcements: return lineReinforcement(i, at);
      case Kind::SegmentedCurves: {
        auto* curve = new vlt::geom::VLT_SegmentedCurve();
        curve->appendSegment(vlt::geom::VLT_SegmentedCurve::createSegment(
                                 std::make_shared<AcDbLine>(at, at + AcGeVector3d(1, 0, 0))),
                             vlt::geom::VLT_SegmentedCurve::AF_SNAP);
        return curve;
      }
      case Kind::BareStressPoints: return new VLT_CKstressPoint(at, AcDbObjectId::kNull, i % 7);
      case Kind::Lines: break;
    }
    return new AcDbLine(at, at + AcGeVector3d(1, 0, 0));
  });
  space->close();
  return db;
}

DrawingKind kindOf(const char* name, Kind kind, const char* record) {
  return {name, [kind](int n) { return makeDrawing(n, kind); }, record};
}

[[maybe_unused]] const bool registered = vlt::bench::registerDrawingBenchmarks(
    &modulesLoaded, "the cross-section module did not load",
    {kindOf("Lines", Kind::Lines, "Line"), kindOf("Points", Kind::Points, "Point"),
     kindOf("PointReinforcements", Kind::PointReinforcements, "PointReinforcement"),
     kindOf("StressPoints", Kind::StressPoints, "StressPoint"), kindOf("BareStressPoints", Kind::BareStressPoints, "BareStressPoint"),
     kindOf("LineReinforcements", Kind::LineReinforcements, "LineReinforcement"),
     kindOf("SegmentedCurves", Kind::SegmentedCurves, "SegmentedCurve")});

}  // namespace

BENCHMARK_MAIN();
