// Adds analysis axes to a drawing, beside what it holds: a primary axis "A1"
// through fit points with a secondary-axis record and its secondary axis
// 'B', and a straight primary axis "A2". They draw dash-dot in the axis
// colour with their labels "A1", "A1.B" and "A2" in circles. They belong to
// an analysis system of their own, "AXES", whose database unit is one
// drawing unit (the placement symbols and arrow heads have sizes in the
// database's units), its axis display, placements and labels on.
//
// On A1 stand two placements, "P1" (type code 2: a square of side 2 in
// colour 252) and "P2" (type code 3: side 3, colour 253), and a point whose
// axis label "P1" has its leader kept on P1's origin by the drawing's
// network: P1's work plane is recomputed when the axis changes
// (Action_UpdatePlacementXform) and forwarded to the label's target
// (Action_ForwardPoint over DependsOn_PlacementXform).
// The helper stands in for the editor application: it computes work planes
// along the axis and offers the points' endpoints. P1 is moved once after
// the forwarding action's first evaluation and the action evaluated again,
// so the leader follows it.
// Saves the drawing in place with proxy graphics.
//
//   vltaxisplace_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "elementendpoints.h"
#include "samplestore.h"
#include "vltassoc/networkaccess.h"
#include "vltaxisplace/axis.h"
#include "vltaxisplace/dependencies.h"
#include "vltaxisplace/labels.h"
#include "vltaxisplace/networkactions.h"
#include "vltaxisplace/placement.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/nodadb.h"
#include "vltdocument/plugin_general.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/sample/sample.h"
#include "vltstructelem/bepoint.h"

#include <cstring>
#include <vector>

namespace {

namespace sample = vlt::kit::sample;
using vlt::Plugin_Axis_Placement;
using vlt::VLT_TRASAL_Axis;
using vlt::be::VLT_BEPoint;

// Below the structural elements' helper, in the demo's detailed picture.
constexpr double kX = 86.0;
constexpr double kY = -30.0;
constexpr const wchar_t* kStore = L"AXES";

AcGePoint3d at(double x, double y) { return AcGePoint3d(kX + x, kY + y, 0.0); }

// The editor application's side: work planes along the axis (x along its
// tangent), nothing else.
class SampleAxisPE final : public VLT_TRASAL_Axis::PE {
 public:
  void getGrips(VLT_TRASAL_Axis*, vlt::GripManager::ScopedCreator&) override {}
  void onErase(VLT_TRASAL_Axis*, bool) override {}
  void onMoved(VLT_TRASAL_Axis*) override {}
  AcDbObjectId createPlacement(VLT_TRASAL_Axis*, const std::string&, const std::string&) override { return {}; }
  Acad::ErrorStatus createSubCurve_3D(const VLT_TRASAL_Axis*, double, double, vlt::geom::VLT_SegmentedCurve&) override {
    return Acad::eNotImplementedYet;
  }
  AcGeMatrix3d computeWorkPlane(const VLT_TRASAL_Axis* axis, const Plugin_Axis_Placement* placement) override {
    AcGePoint3d p;
    AcGeVector3d x;
    double param = 0.0;
    if (axis->getPointAtDist(placement->getS(), p) != Acad::eOk || axis->getParamAtPoint(p, param) != Acad::eOk ||
        axis->getFirstDeriv(param, x) != Acad::eOk || x.isZeroLength())
      return placement->getWorkPlane();
    x.normalize();
    const AcGeVector3d z = AcGeVector3d::kZAxis;
    AcGeMatrix3d m;
    m.setCoordSystem(p, x, z.crossProduct(x), z);
    return m;
  }
  void appendElementInfo(const VLT_TRASAL_Axis*, vlt::ElementInfoContext&) override {}
};

bool showAxes(AcDbDatabase& db) {
  return vlt::doc::sample::changeVisSettings(
      db,
      [](vlt::settings::Settings& settings) {
        for (unsigned int on : {0u, 105u, 270u, 271u, 272u}) settings.setSwitch(on, 1);
        settings.setSize(4, vlt::settings::size{vlt::settings::size::kAbsolute, 0.35});
      },
      kStore);
}

vlt::Blob secondaryRecord(Adesk::Int32 number) {
  vlt::Blob b(8);
  const Adesk::Int32 kind = 104;
  std::memcpy(b.data(), &kind, 4);
  std::memcpy(b.data() + 4, &number, 4);
  return b;
}

std::vector<vlt::adbaxis::GeomPoint> points(std::initializer_list<AcGePoint3d> list) {
  std::vector<vlt::adbaxis::GeomPoint> out;
  double s = 0.0;
  for (const AcGePoint3d& p : list) out.push_back({p, 0, s++});
  return out;
}

VLT_TRASAL_Axis* primary(const AcDbObjectId& store, const char* name, std::initializer_list<AcGePoint3d> list) {
  auto* axis = new VLT_TRASAL_Axis();
  axis->setType(VLT_TRASAL_Axis::T_PRIMARY);
  axis->setPrimaryAxisName(name);
  axis->setNodDatabaseId(store, kStore);
  axis->setApproximatedGeometry(points(list), AcGeVector3d::kXAxis, AcGeVector3d::kXAxis);
  return axis;
}

VLT_BEPoint* point(const AcDbObjectId& store, const AcGePoint3d& position) {
  auto* p = new VLT_BEPoint(position);
  p->setNodDatabaseId(store, kStore);
  return p;
}

// A placement on the axis, named after its UID, with the type code of the
// analysis database's placement record.
VLT_BEPoint* placement(const AcDbObjectId& store, const AcDbObjectId& axis, const wchar_t* name, int type) {
  VLT_BEPoint* p = point(store, AcGePoint3d::kOrigin);
  auto general = std::make_shared<vlt::elem::Plugin_General>();
  general->setName(name);
  p->addPlugin(general);
  auto plc = std::make_shared<Plugin_Axis_Placement>();
  plc->setAxis(axis);
  plc->properties(AcDb::kForWrite).put_child("typeADB_AXIS_PLC.typ", vlt::property_tree::ptree(boost::any(type)));
  p->addPlugin(plc);
  return p;
}

Acad::ErrorStatus setStation(const AcDbObjectId& id, double s) {
  VLT_DOZTransactionManager tm(id.database());
  auto* p = vltGetObject<VLT_BEPoint>(tm, id, AcDb::kForWrite);
  if (p == nullptr || p->findPlugin<Plugin_Axis_Placement>() == nullptr) return Acad::eInvalidInput;
  p->findPlugin<Plugin_Axis_Placement>()->setS(s);
  return Acad::eOk;
}

// The network that keeps the label's leader on the placement; `forwardUid`
// names the action that moves the leader.
Acad::ErrorStatus bindLabel(AcDbDatabase& db, const AcDbObjectId& axis, const AcDbObjectId& plc, const AcDbObjectId& label,
                       std::string& forwardUid) {
  using namespace vlt::assoc;
  using namespace vlt::assoc::arx;
  VLT_DOZTransactionManager tm(&db);
  AccessNetwork access(tm, AcDb::kForWrite);
  if (!access.valid()) return Acad::eInvalidInput;
  auto update = std::shared_ptr<Action_UpdatePlacementXform>(Action_UpdatePlacementXform::create());
  update->add_read_dependency(DependsOnModifedObject::create(update, access.get_or_create_node(axis)));
  update->add_write_dependency(WriteDependency::create(update, access.get_or_create_node(plc)));
  access.action(update);
  auto forward = std::shared_ptr<Action_ForwardPoint>(Action_ForwardPoint::create());
  forward->setEndpointId(vlt::Plugin_Label_RefToAxis::kTargetEndpoint);
  forward->add_read_dependency(DependsOn_PlacementXform::create(forward, access.get_or_create_node(plc)));
  forward->add_write_dependency(WriteDependency::create(forward, access.get_or_create_node(label)));
  access.action(forward);
  forwardUid = forward->uid();
  return Acad::eOk;
}

// One evaluation of that action (the rest of the drawing's network is left
// to the applications that own it).
Acad::ErrorStatus evaluate(AcDbDatabase& db, const std::string& uid) {
  VLT_DOZTransactionManager tm(&db);
  vlt::assoc::arx::AccessNetwork access(tm, AcDb::kForWrite);
  const vlt::assoc::ActionPtr action = access.find_action_by_uid(uid);
  if (!action) return Acad::eInvalidInput;
  access.step_single_action(*action);
  return Acad::eOk;
}

Acad::ErrorStatus addAxes(AcDbDatabase& db) {
  const AcDbObjectId store = vlt::doc::sample::ensureStore(db, kStore, 1.0);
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
  b->setNodDatabaseId(store, kStore);
  b->setApproximatedGeometry(points({at(0, -3), at(12, -2)}), AcGeVector3d::kXAxis, AcGeVector3d::kXAxis);
  es = sample::appendAll(*space, {{b, 256}, {primary(store, "A2", {at(0, -6), at(12, -6)}), 256}});
  AcDbObjectId p1, p2, label;
  if (es == Acad::eOk) es = sample::append(*space, placement(store, a1Id, L"P1", 2), 256, &p1);
  if (es == Acad::eOk) es = sample::append(*space, placement(store, a1Id, L"P2", 3), 256, &p2);
  if (es == Acad::eOk) {
    VLT_BEPoint* l = point(store, at(3, 4.5));
    auto plugin = std::make_shared<vlt::Plugin_Label_RefToAxis>();
    plugin->setLabel(1, L"P1", AcGeVector3d(0.2, 0.2, 0));
    plugin->setTargetPoint(at(3, 4.5));
    l->addPlugin(plugin);
    es = sample::append(*space, l, 256, &label);
  }
  space->close();
  if (es != Acad::eOk) return es;
  {
    VLT_DOZTransactionManager tm(&db);
    auto* axis = vltGetObject<VLT_TRASAL_Axis>(tm, a1Id, AcDb::kForWrite);
    if (axis == nullptr) return Acad::eInvalidInput;
    axis->placements()->emplace("P1", p1);
    axis->placements()->emplace("P2", p2);
  }
  static SampleAxisPE editor;
  static vlt::axis::sample::ElementEndpoints endpoints;
  VLT_TRASAL_Axis::s_pe = &editor;
  VLT_BEPoint::desc()->addX(vlt::geom::VLT_EndpointInterface_Rx::desc(), &endpoints);
  if ((es = setStation(p1, 2.0)) != Acad::eOk || (es = setStation(p2, 9.0)) != Acad::eOk) return es;
  std::string forward;
  if ((es = bindLabel(db, a1Id, p1, label, forward)) != Acad::eOk || (es = evaluate(db, forward)) != Acad::eOk) return es;
  // The placement moves along the axis; the leader follows.
  if ((es = setStation(p1, 4.0)) != Acad::eOk) return es;
  return evaluate(db, forward);
}

}  // namespace

int main(int argc, char** argv) {
  return sample::run(argc, argv,
                     {.program = "vltaxisplace_sample",
                      // The demo's drawing holds the prestressing actions by
                      // now: its network reads only with their module.
                      .modules = {"vltbase", "vltgeometry", "vltdocument", "vltloads", "vltassoc", "vltstructelem",
                                  "vltprestress", "vltaxisplace"},
                      .applications = {{L"VLT_OE_LOADER_191", "vltaxisplace", L"VLT analysis axes"}},
                      .add = addAxes,
                      .added = "the analysis axes: a primary axis A1 through fit points with its secondary axis B "
                               "and a straight primary axis A2, dash-dot with their labels in circles; on A1 the "
                               "placements P1 and P2 and a label whose leader the network keeps on P1"});
}
