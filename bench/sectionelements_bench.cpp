// Saving and opening a drawing of 100 000 section elements beside a drawing
// of as many host lines (and host points, the section points' parent), in
// the binary format: point reinforcements with a bar record of 60 bytes
// and a name, stress points with the analysis record addBlob builds (100
// bytes) and a name, stress points without a record (what the class costs
// beside the record it carries), and line reinforcements of one segment
// with a record of 72 bytes, a name and two vertex names, beside the
// geometry module's segmented curves of one segment (the curve part alone), section polygons (a 1 x 0.5
// rectangle of four lines and four internally named vertices) with a record of 64 bytes and a name, and
// circular reinforcements of radius 0.5 with the circle record addBlob builds (36 bytes). Counters:
// objects per second and
// bytes per object on file; one record of each read alone. The machine may
// be shared: compare the ratios of runs taken in turn, each benchmark in a
// process of its own (bench/drawing_runs.py BENCH ROUNDS OpenLines
// OpenStressPoints ...).
#include "drawingbench.h"

#include "db/dbents.h"
#include "vltadbaccess/blob.h"
#include "vltsection/circularreinforcement.h"
#include "vltsection/linereinforcement.h"
#include "vltsection/pointreinforcement.h"
#include "vltsection/sectionpolygon.h"
#include "vltsection/stresspoint.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

using vlt::bench::kindOf;

bool modulesLoaded() {
  static const bool loaded =
      vlt::bench::loadModules({L"vltbase.dbx", L"vltgeometry.dbx", L"vltdocument.dbx", L"vltloads.dbx",
                               L"vltassoc.dbx", L"vltstructelem.dbx", L"vltsection.dbx"});
  return loaded;
}

enum class Kind {
  Lines,
  Points,
  PointReinforcements,
  StressPoints,
  BareStressPoints,
  LineReinforcements,
  SegmentedCurves,
  SectionPolygons,
  CircularReinforcements
};

// The packed name of element i ("P" and up to three digits) at byte 12.
void name(vlt::Blob& record, int i) {
  char text[8] = {};
  std::snprintf(text, sizeof text, "P%d", i % 1000);
  std::memcpy(record.data() + 12, text, std::min<std::size_t>(4, std::strlen(text)));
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

AcDbEntity* sectionPolygon(int i, const AcGePoint3d& at) {
  AcGePoint2dArray corners;
  for (const AcGeVector2d& d : {AcGeVector2d(0, 0), AcGeVector2d(1, 0), AcGeVector2d(1, 0.5), AcGeVector2d(0, 0.5)})
    corners.append(AcGePoint2d(at.x, at.y) + d);
  auto* polygon = new VLT_CKsectionPolygon(corners, i % 7);
  vlt::Blob record(64);
  name(record, i);
  polygon->setBlob(record);
  return polygon;
}

AcDbEntity* circularReinforcement(int i, const AcGePoint3d& at) {
  vlt::Blob none;
  auto* layer = new VLT_CKcircularReinforcement(none, at, AcGeVector3d::kZAxis, 0.5, 1, 2);
  layer->addBlob(L"KreisQuerschnitt");
  layer->setSubElemIndex(i % 7);
  return layer;
}

std::unique_ptr<AcDbDatabase> makeDrawing(int count, Kind kind) {
  return vlt::bench::gridDrawing(count, [kind](int i, const AcGePoint3d& at) -> AcDbEntity* {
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
      case Kind::SectionPolygons: return sectionPolygon(i, at);
      case Kind::CircularReinforcements: return circularReinforcement(i, at);
      case Kind::Lines: break;
    }
    return new AcDbLine(at, at + AcGeVector3d(1, 0, 0));
  });
}

[[maybe_unused]] const bool registered = vlt::bench::registerDrawingBenchmarks(
    &modulesLoaded, "the cross-section module did not load",
    {kindOf("Lines", &makeDrawing, Kind::Lines, "Line"),
     kindOf("Points", &makeDrawing, Kind::Points, "Point"),
     kindOf("PointReinforcements", &makeDrawing, Kind::PointReinforcements, "PointReinforcement"),
     kindOf("StressPoints", &makeDrawing, Kind::StressPoints, "StressPoint"),
     kindOf("BareStressPoints", &makeDrawing, Kind::BareStressPoints, "BareStressPoint"),
     kindOf("LineReinforcements", &makeDrawing, Kind::LineReinforcements, "LineReinforcement"),
     kindOf("SegmentedCurves", &makeDrawing, Kind::SegmentedCurves, "SegmentedCurve"),
     kindOf("SectionPolygons", &makeDrawing, Kind::SectionPolygons, "SectionPolygon"),
     kindOf("CircularReinforcements", &makeDrawing, Kind::CircularReinforcements, "CircularReinforcement")});

}  // namespace

BENCHMARK_MAIN();
