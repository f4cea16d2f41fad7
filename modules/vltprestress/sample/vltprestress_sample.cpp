// Adds a prestressing duct and tendon to a drawing, beside what it holds: a
// stationed axis "P1", a structural line along it carrying a duct plug-in
// that names the axis, and a curved structural line carrying a tendon
// plug-in of kind "leri" (direction arrow and both end arrows) whose
// geometry refers to the duct. The drawing's action network links them: a
// duct-relative-to-axis action tagged "pt/erase_duct" from the axis to the
// duct, a tendon-relative-to-duct action tagged "pt/erase_pt" from the duct
// to the tendon and a duct-cloning action reading the duct. Saves the
// drawing in place with proxy graphics; the lines' module and this one are
// registered for "VLT_OE_LOADER_191", so that a host opening the drawing
// loads both.
//
//   vltprestress_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "samplestore.h"
#include "vltassoc/dependency.h"
#include "vltassoc/networkaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/nodadb.h"
#include "vltgeometry/geomaxis.h"
#include "vltmodulekit/sample/sample.h"
#include "vltprestress/actions/actions.h"
#include "vltprestress/tendon/plugin_duct.h"
#include "vltprestress/tendon/plugin_tendon.h"
#include "vltstructelem/becurve.h"

#include <memory>
#include <string>

namespace {

namespace sample = vlt::kit::sample;
using vlt::be::VLT_BECurve;

// Right of the other helpers' objects. The tendon's arrows are 6 pixels at
// the viewport's pixel density, which a picture of the whole drawing gives
// as one pixel per drawing unit: the lines are long enough for them.
constexpr double kX = 120.0;
constexpr double kY = -40.0;

AcGePoint3d at(double x, double y) { return AcGePoint3d(kX + x, kY + y, 0.0); }

vlt::geom::VLT_GeomAxis* axis() {
  vlt::geom::VLT_GeomAxis* made = vlt::geom::VLT_GeomAxis::create();
  made->setGeomPoints({{at(0, 0)}, {at(48, 0)}});
  made->common().setData("P1", 0.0, 48.0, 48.0, AcGeVector3d::kZAxis, 0);
  return made;
}

// A structural line through the points, in the drawing's analysis store.
VLT_BECurve* line(std::initializer_list<AcGePoint3d> points, const AcDbObjectId& store) {
  auto* made = new VLT_BECurve();
  const AcGePoint3d* previous = nullptr;
  for (const AcGePoint3d& p : points) {
    if (previous != nullptr) {
      made->appendSegment(vlt::geom::VLT_SegmentedCurve::createSegment(std::make_shared<AcDbLine>(*previous, p)));
    }
    previous = &p;
  }
  made->setNormal(AcGeVector3d(0, 0, 1));
  made->setNodDatabaseId(store, vlt::adb::kStandardNodAdbName);
  return made;
}

void reads(const vlt::assoc::ActionPtr& a, const AcDbObjectId& id) {
  a->add_read_dependency(vlt::assoc::arx::DependsOnModifedObject::create(a, boost::any(id)));
}

void writes(const vlt::assoc::ActionPtr& a, const AcDbObjectId& id) {
  a->add_write_dependency(vlt::assoc::WriteDependency::create(a, boost::any(id)));
}

// The three actions, as the prestressing editor application links them.
Acad::ErrorStatus link(AcDbDatabase& db, const AcDbObjectId& axisId, const AcDbObjectId& ductId,
                       const AcDbObjectId& tendonId) {
  VLT_DOZTransactionManager tm(&db, false);
  vlt::assoc::arx::AccessNetwork net(tm, AcDb::kForWrite);
  if (!net.valid()) return Acad::eInvalidInput;
  for (const AcDbObjectId& id : {axisId, ductId, tendonId}) net.get_or_create_node(id);
  vlt::assoc::ActionPtr toAxis(vlt::pt::Action_DuctRelativeToAxis::create());
  toAxis->m_tags = {"pt/erase_duct"};
  reads(toAxis, axisId);
  writes(toAxis, ductId);
  vlt::assoc::ActionPtr toDuct(vlt::pt::Action_TendonRelativeToDuct::create());
  toDuct->m_tags = {"pt/erase_pt"};
  reads(toDuct, ductId);
  writes(toDuct, tendonId);
  vlt::assoc::ActionPtr clone(vlt::pt::AssocAction_CloneDuct::create());
  reads(clone, ductId);
  for (const auto& a : {toAxis, toDuct, clone}) net.action(a);
  return Acad::eOk;
}

Acad::ErrorStatus addPrestressing(AcDbDatabase& db) {
  const AcDbObjectId store = vlt::doc::sample::ensureStore(db);
  if (store.isNull()) return Acad::eInvalidInput;
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbObjectId axisId, ductId, tendonId;
  es = sample::append(*space, axis(), 256, &axisId);

  VLT_BECurve* ductLine = line({at(0, 2), at(48, 2)}, store);
  auto duct = std::make_shared<vlt::pt::Plugin_Duct>();
  ductLine->addPlugin(duct);
  duct->properties(AcDb::kForWrite).put("axis_id", boost::any(AcDbSoftPointerId(axisId)));
  duct->setPrestressingElementType(vlt::pt::PrestressingElementType(1));
  if (es == Acad::eOk) es = sample::append(*space, ductLine, 4, &ductId);

  VLT_BECurve* tendonLine = line({at(0, 4), at(12, 8), at(36, 8), at(48, 4)}, store);
  auto tendon = std::make_shared<vlt::pt::Plugin_Tendon>();
  tendonLine->addPlugin(tendon);
  tendon->setGeometryReferenceType(vlt::pt::Plugin_Tendon::kGeometryOfDuct);
  tendon->setValue().put("tendon._sig.kind", boost::any(std::string("leri")));
  if (es == Acad::eOk) es = sample::append(*space, tendonLine, 1, &tendonId);
  space->close();
  if (es != Acad::eOk) return es;
  return link(db, axisId, ductId, tendonId);
}

}  // namespace

int main(int argc, char** argv) {
  return sample::run(
      argc, argv,
      {.program = "vltprestress_sample",
       .modules = {"vltbase", "vltgeometry", "vltdocument", "vltloads", "vltassoc", "vltstructelem", "vltprestress"},
       .applications = {{L"VLT_OE_LOADER_191", "vltstructelem", L"VLT structural elements"},
                        {L"VLT_OE_LOADER_191", "vltprestress", L"VLT prestressing"}},
       .add = addPrestressing,
       .added = "prestressing: an axis, a duct line following it and a tendon line of kind \"leri\" following the "
                "duct, linked by the network's prestressing actions"});
}
