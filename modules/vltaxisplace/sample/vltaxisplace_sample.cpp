// Adds analysis axes to a drawing, beside what it holds: a primary axis "A1"
// through fit points with a secondary-axis record and its secondary axis
// 'B', and a straight primary axis "A2". They draw dash-dot in the axis
// colour with their labels "A1", "A1.B" and "A2" in circles; the drawing
// gets an analysis system when it has none, its axis display and labels on.
// Saves the drawing in place with proxy graphics.
//
//   vltaxisplace_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "samplestore.h"
#include "vltaxisplace/axis.h"
#include "vltdocument/nodadb.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/sample/sample.h"

#include <cstring>

namespace {

namespace sample = vlt::kit::sample;
using vlt::VLT_TRASAL_Axis;

// Below the structural elements' helper, in the demo's detailed picture.
constexpr double kX = 86.0;
constexpr double kY = -30.0;

AcGePoint3d at(double x, double y) { return AcGePoint3d(kX + x, kY + y, 0.0); }

bool showAxes(AcDbDatabase& db) {
  return vlt::doc::sample::changeVisSettings(db, [](vlt::settings::Settings& settings) {
    for (unsigned int on : {0u, 270u, 271u}) settings.setSwitch(on, 1);
    settings.setSize(4, vlt::settings::size{vlt::settings::size::kAbsolute, 0.35});
  });
}

vlt::Blob secondaryRecord(Adesk::Int32 number) {
  vlt::Blob b(8);
  const Adesk::Int32 kind = 104;
  std::memcpy(b.data(), &kind, 4);
  std::memcpy(b.data() + 4, &number, 4);
  return b;
}

std::deque<vlt::adbaxis::GeomPoint> points(std::initializer_list<AcGePoint3d> list) {
  std::deque<vlt::adbaxis::GeomPoint> out;
  double s = 0.0;
  for (const AcGePoint3d& p : list) out.push_back({p, 0, s++});
  return out;
}

VLT_TRASAL_Axis* primary(const AcDbObjectId& store, const char* name, std::initializer_list<AcGePoint3d> list) {
  auto* axis = new VLT_TRASAL_Axis();
  axis->setType(VLT_TRASAL_Axis::T_PRIMARY);
  axis->setPrimaryAxisName(name);
  axis->setNodDatabaseId(store, vlt::adb::kStandardNodAdbName);
  axis->setApproximatedGeometry(points(list), AcGeVector3d::kXAxis, AcGeVector3d::kXAxis);
  return axis;
}

Acad::ErrorStatus addAxes(AcDbDatabase& db) {
  const AcDbObjectId store = vlt::doc::sample::ensureStore(db);
  if (store.isNull() || !showAxes(db)) return Acad::eInvalidInput;
  sample::ensureLinetype(db, L"STRICHPUNKT", L"Axis __ . __ .", {4.0, -1.5, 0.0, -1.5});
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  VLT_TRASAL_Axis* a1 = primary(store, "A1", {at(0, 0), at(4, 1.5), at(8, 1), at(12, 2)});
  a1->addBlob(secondaryRecord(2));
  AcDbObjectId a1Id;
  es = sample::append(*space, a1, 256, &a1Id);
  if (es != Acad::eOk) {
    space->close();
    return es;
  }
  auto* b = new VLT_TRASAL_Axis();
  b->setType(VLT_TRASAL_Axis::T_SECONDARY);
  b->setSecondaryAxisName('B');
  b->setPrimaryAxisId(a1Id);
  b->setNodDatabaseId(store, vlt::adb::kStandardNodAdbName);
  b->setApproximatedGeometry(points({at(0, -3), at(12, -2)}), AcGeVector3d::kXAxis, AcGeVector3d::kXAxis);
  es = sample::appendAll(*space, {{b, 256}, {primary(store, "A2", {at(0, -6), at(12, -6)}), 256}});
  space->close();
  return es;
}

}  // namespace

int main(int argc, char** argv) {
  return sample::run(argc, argv,
                     {.program = "vltaxisplace_sample",
                      .modules = {"vltbase", "vltgeometry", "vltdocument", "vltloads", "vltassoc", "vltstructelem",
                                  "vltaxisplace"},
                      .applications = {{L"VLT_OE_LOADER_191", "vltaxisplace", L"VLT analysis axes"}},
                      .add = addAxes,
                      .added = "the analysis axes: a primary axis A1 through fit points with its secondary axis B "
                               "and a straight primary axis A2, dash-dot with their labels in circles"});
}
