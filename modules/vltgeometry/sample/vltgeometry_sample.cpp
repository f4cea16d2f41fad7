// Adds the geometry module's entities to a drawing, beside what it holds: a
// segmented curve of two lines and an arc, a single-segment curve wrapping
// a spline, and a stationed axis through three points with one station
// record; and saves the drawing in place with proxy graphics. Loading the
// module writes its demand-load entry for the application its classes name
// ("VLT_OE_LOADER_191"), beside the base module's, so that a host that opens
// the drawing loads both and the entities draw themselves.
//
//   vltgeometry_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbspline.h"
#include "db/dbsymtb.h"
#include "vltgeometry/geomaxis.h"
#include "vltgeometry/geomcurve.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltmodulekit/sample/sample.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

using vlt::geom::VLT_GeomAxis;
using vlt::geom::VLT_GeomCurve;
using vlt::geom::VLT_SegmentedCurve;

namespace sample = vlt::kit::sample;

using sample::append;

// A line, a quarter arc and a line, right of the construction components.
VLT_SegmentedCurve* segmentedCurve() {
  auto* curve = new VLT_SegmentedCurve();
  curve->appendSegment(VLT_SegmentedCurve::createSegment(
      std::make_shared<AcDbLine>(AcGePoint3d(30, -3, 0), AcGePoint3d(36, -3, 0))));
  curve->appendSegment(VLT_SegmentedCurve::createSegment(
      std::make_shared<AcDbArc>(AcGePoint3d(36, -1, 0), 2.0, -M_PI / 2, 0.0)));
  curve->appendSegment(VLT_SegmentedCurve::createSegment(
      std::make_shared<AcDbLine>(AcGePoint3d(38, -1, 0), AcGePoint3d(38, 2, 0))));
  return curve;
}

VLT_GeomCurve* splineSegment() {
  AcGePoint3dArray fit;
  for (const AcGePoint3d& p : {AcGePoint3d(30, -1, 0), AcGePoint3d(32, 0.5, 0), AcGePoint3d(34, -0.5, 0),
                               AcGePoint3d(35.5, 1, 0)})
    fit.append(p);
  return new VLT_GeomCurve(std::make_shared<AcDbSpline>(fit));
}

// A station record of the analysis database: kind 103, cross section 4 from
// station 0.
vlt::Blob stationRecord() {
  unsigned char bytes[VLT_GeomAxis::kStationRecordSize] = {};
  const std::int32_t kind = VLT_GeomAxis::kStationRecordKind, section = 4;
  const float station = 0.0f;
  std::memcpy(bytes + 0, &kind, 4);
  std::memcpy(bytes + 24, &section, 4);
  std::memcpy(bytes + 32, &station, 4);
  return vlt::Blob(bytes, sizeof bytes);
}

// The secondary axis "A1.C" through three points above the curves.
VLT_GeomAxis* axis() {
  VLT_GeomAxis* axis = VLT_GeomAxis::create();
  axis->setGeomPoints({{AcGePoint3d(30, 4, 0)}, {AcGePoint3d(34, 5.5, 0)}, {AcGePoint3d(38, 4.5, 0)}});
  axis->common().setData("A1", 0.0, 8.4, 8.4, AcGeVector3d::kZAxis, 2);
  axis->addBlob(stationRecord());
  return axis;
}

Acad::ErrorStatus addEntities(AcDbDatabase& db) {
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  es = sample::appendAll(*space, {{segmentedCurve(), 4}, {splineSegment(), 2}, {axis(), 256}});
  space->close();
  return es;
}

}  // namespace

int main(int argc, char** argv) {
  return sample::run(argc, argv,
                     {.program = "vltgeometry_sample",
                      .modules = {"vltgeometry"},
                      .add = addEntities,
                      .added = "a segmented curve, a single-segment curve and a stationed axis"});
}
