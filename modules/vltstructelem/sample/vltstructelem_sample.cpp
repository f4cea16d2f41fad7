// Adds the structural elements to a drawing, beside what it holds: a
// stationed axis "B1" and four structural points, three lines between them
// and a line on the axis between its stations 1 and 7; one point and the
// line on the axis carry an axis-reference plug-in that names the axis. The
// lines draw as their curves (also from their proxy graphics without the
// module); the points draw nothing yet. Saves the drawing in place with
// proxy graphics; loading the module writes its demand-load entry for
// "VLT_OE_LOADER_191", and the module loads the modules it stands on when
// a host opens the drawing.
//
//   vltstructelem_sample DRAWING.vdwg
#include "db/dbcurve.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "vltgeometry/geomaxis.h"
#include "vltmodulekit/sample/sample.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/referencetoaxis.h"

#include <memory>

namespace {

namespace sample = vlt::kit::sample;
using vlt::be::VLT_BECurve;
using vlt::be::VLT_BEPoint;

// Where the elements stand: right of the objects of the other modules'
// helpers, in the demo's detailed picture.
constexpr double kX = 86.0;
constexpr double kY = -14.0;

AcGePoint3d at(double x, double y) { return AcGePoint3d(kX + x, kY + y, 0.0); }

vlt::geom::VLT_GeomAxis* axis() {
  vlt::geom::VLT_GeomAxis* axis = vlt::geom::VLT_GeomAxis::create();
  axis->setGeomPoints({{at(0, -4)}, {at(8, -4)}});
  axis->common().setData("B1", 0.0, 8.0, 8.0, AcGeVector3d::kZAxis, 0);
  return axis;
}

std::shared_ptr<vlt::Plugin_ReferenceToAxis> referenceTo(const AcDbObjectId& axisId, double value) {
  auto plugin = std::make_shared<vlt::Plugin_ReferenceToAxis>();
  vlt::Plugin_ReferenceToAxis::ReferenceData data;
  data.axisId = axisId;
  data.value = value;
  data.label = "B1";
  plugin->set("axis", data);
  return plugin;
}

VLT_BECurve* line(const AcGePoint3d& from, const AcGePoint3d& to) {
  return new VLT_BECurve(std::make_shared<AcDbLine>(from, to));
}

// The line following the axis between two of its stations.
VLT_BECurve* lineOnAxis(const vlt::geom::VLT_GeomAxis& axis, const AcDbObjectId& axisId) {
  AcDbCurve* piece = nullptr;
  if (axis.createCurve(1.0, 7.0, piece) != Acad::eOk || piece == nullptr) return nullptr;
  auto* onAxis = new VLT_BECurve(std::shared_ptr<AcDbCurve>(piece));
  onAxis->setReferenceMode(VLT_BECurve::REF_AXIS);
  onAxis->setRefElement(axisId);
  onAxis->setRefParameters(1.0, 7.0);
  onAxis->setNormal(AcGeVector3d(0, 0, 1));
  onAxis->addPlugin(referenceTo(axisId, 1.0));
  return onAxis;
}

Acad::ErrorStatus addElements(AcDbDatabase& db) {
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbObjectId axisId;
  es = sample::append(*space, axis(), 256, &axisId);
  VLT_BECurve* onAxis = nullptr;
  if (es == Acad::eOk) {
    vlt::geom::VLT_GeomAxis* b1 = nullptr;
    es = acdbOpenObject(b1, axisId, AcDb::kForRead);
    if (es == Acad::eOk) {
      onAxis = lineOnAxis(*b1, axisId);
      b1->close();
      if (onAxis == nullptr) es = Acad::eInvalidInput;
    }
  }
  if (es != Acad::eOk) {
    space->close();
    return es;
  }
  auto* withReference = new VLT_BEPoint(at(4, 0));
  withReference->addPlugin(referenceTo(axisId, 4.0));
  es = sample::appendAll(*space, {{new VLT_BEPoint(at(0, 0)), 1},
                                  {withReference, 1},
                                  {new VLT_BEPoint(at(8, 0)), 1},
                                  {new VLT_BEPoint(at(4, 3)), 1},
                                  {line(at(0, 0), at(4, 0)), 3},
                                  {line(at(4, 0), at(8, 0)), 3},
                                  {line(at(4, 0), at(4, 3)), 5},
                                  {onAxis, 6}});
  space->close();
  return es;
}

}  // namespace

int main(int argc, char** argv) {
  return sample::run(
      argc, argv,
      {.program = "vltstructelem_sample",
       .modules = {"vltbase", "vltgeometry", "vltdocument", "vltloads", "vltassoc", "vltstructelem"},
       .applications = {{L"VLT_OE_LOADER_191", "vltstructelem", L"VLT structural elements"}},
       .add = addElements,
       .added = "the structural elements: an axis, four points (one with an axis reference), three lines between "
                "them and a line on the axis (with an axis reference)"});
}
