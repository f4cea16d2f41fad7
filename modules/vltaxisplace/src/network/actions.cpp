// The placement actions of the action network: forwarding a cached point
// or transform to an endpoint, and recomputing a placement's work plane.
#include "vltaxisplace/networkactions.h"

#include "vlt_assert/report.h"
#include "common/treevalues.h"
#include "db/dbentity.h"
#include "vltassoc/arxevalcontext.h"
#include "vltaxisplace/placement.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltgeometry/endpointinterface.h"

namespace vlt::assoc::arx {
namespace {

namespace tree = vlt::axis::tree;

// A missing key and a stored empty string both come back as an empty string, so callers only need
// to test empty().
std::string textOf(const PropertyTree& properties, const char* key) {
  return tree::get<std::string>(properties, key).value_or(std::string());
}

// The object id of a dependency's node; none (reported) for another value.
std::optional<AcDbObjectId> idOf(const Dependency& dep) {
  // The pointer form of any_cast gives null for a value of another type instead of throwing, so a
  // mismatch reaches the report below.
  if (const auto* id = boost::any_cast<AcDbObjectId>(&dep.m_dependentOn)) return *id;
  VLT_REPORT("node holds an object id").addValue(dep.isA(), "kind");
  return std::nullopt;
}

}  // namespace

// ---- Action_ExtractSubCurveFromAxis ----

Action_ExtractSubCurveFromAxis::~Action_ExtractSubCurveFromAxis() = default;

const std::string& Action_ExtractSubCurveFromAxis::desc() {
  static const std::string name = "Action_ExtractSubCurveFromAxis";
  return name;
}

Action_ExtractSubCurveFromAxis* Action_ExtractSubCurveFromAxis::create() { return new Action_ExtractSubCurveFromAxis(); }

// ---- Action_ForwardPoint ----

Action_ForwardPoint::~Action_ForwardPoint() = default;

const std::string& Action_ForwardPoint::desc() {
  static const std::string name = "Action_ForwardPoint";
  return name;
}

Action_ForwardPoint* Action_ForwardPoint::create() { return new Action_ForwardPoint(); }

// Only stores the id; evaluateBody reads it back under the same key. An action may carry an
// endpoint id, a transform id or both.
void Action_ForwardPoint::setEndpointId(const std::string& id) { tree::put(properties(), "endpointId", id); }

void Action_ForwardPoint::setXformId(const std::string& id) { tree::put(properties(), "xformId", id); }

// Takes the value the read dependency keeps under "cached" and writes it to the entity named by
// the write dependency. The matrix that DependsOn_PlacementXform::update_impl stores there is one
// such value, so that update has to come before this.
void Action_ForwardPoint::evaluateBody(EvalContext&) {
  const std::string endpointId = textOf(properties(), "endpointId");
  const std::string xformId = textOf(properties(), "xformId");
  if ((endpointId.empty() && xformId.empty()) || m_readDependencies.empty() || m_writeDependencies.empty()) return;
  // More than one dependency is reported but does not stop the action: the first one is used. The
  // write side does the same.
  if (m_readDependencies.size() != 1) VLT_REPORT("read_dependencies.size() == 1");
  const DependencyPtr& read = m_readDependencies.front();
  if (!read) return;
  AcGePoint3d point;
  boost::optional<AcGeMatrix3d> xf;
  const auto cached = read->properties().get_child_optional("cached");
  if (!cached) return;
  if (const auto* p = boost::any_cast<AcGePoint3d>(&cached->data())) {
    point = *p;
  } else if (const auto* m = boost::any_cast<AcGeMatrix3d>(&cached->data())) {
    xf = *m;
    // A matrix serves both targets: with translation (3, 4, 0) the point becomes (3, 4, 0), and
    // the whole matrix stays in xf for setXform.
    point = AcGePoint3d::kOrigin + m->translation();
  } else {
    // A cached value of any other type ends the action without a report, for example the double
    // station that Placement_DependsOn_Axis caches.
    return;
  }
  if (m_writeDependencies.size() != 1) VLT_REPORT("write_dependencies.size() == 1");
  const DependencyPtr& write = m_writeDependencies.front();
  if (!write) return;
  const std::optional<AcDbObjectId> id = idOf(*write);
  // A null id has no database, so this test covers it as well. It must come first because the
  // transaction manager is built from that database.
  if (!id || id->database() == nullptr) {
    VLT_REPORT("elem");
    return;
  }
  VLT_DOZTransactionManager tm(id->database());
  auto* entity = vltGetObject<AcDbEntity>(tm, *id, AcDb::kForWrite);
  if (entity == nullptr) {
    VLT_REPORT("elem");
    return;
  }
  // An entity whose class offers no endpoint extension is passed over without a report, unlike one
  // whose extension returns no interface.
  auto* rx = vlt::geom::VLT_EndpointInterface_Rx::cast(entity->queryX(vlt::geom::VLT_EndpointInterface_Rx::desc()));
  if (rx == nullptr) return;
  const std::shared_ptr<vlt::geom::EndpointInterface> endpoints = rx->getEndpointInterface(*entity);
  if (!endpoints) {
    VLT_REPORT("endpoints");
    return;
  }
  if (!endpointId.empty()) endpoints->setPoint(endpointId, point);
  // A cached point leaves xf empty, so a transform id has an effect only when a matrix was cached.
  if (!xformId.empty() && xf) endpoints->setXform(xformId, *xf);
}

// ---- Action_UpdatePlacementXform ----

Action_UpdatePlacementXform::~Action_UpdatePlacementXform() = default;

const std::string& Action_UpdatePlacementXform::desc() {
  static const std::string name = "Action_UpdatePlacementXform";
  return name;
}

Action_UpdatePlacementXform* Action_UpdatePlacementXform::create() { return new Action_UpdatePlacementXform(); }

// The read dependencies only have to exist; their cached values are not looked at, since the
// placement recomputes from its own properties and its axis.
void Action_UpdatePlacementXform::evaluateBody(EvalContext& ctx) {
  auto* arx = dynamic_cast<ArxEvalContext*>(&ctx);
  if (arx == nullptr) {
    // Without the drawing's context there is nothing to open the element
    // through: the action stops.
    VLT_REPORT("dynamic_cast<ArxEvalContext*>(&ctx) != 0");
    return;
  }
  if (m_readDependencies.empty() || m_writeDependencies.empty()) return;
  if (m_writeDependencies.size() != 1)
    VLT_REPORT("write_dependencies.size() == 1").debug("Can update a single placement only.");
  const DependencyPtr& write = m_writeDependencies.front();
  if (!write) return;
  const std::optional<AcDbObjectId> id = idOf(*write);
  if (!id) return;
  // Opened for write because recalcWorkPlane asserts write access and stores its result. A failed
  // open and an object of another class both end as null here.
  auto* element = dynamic_cast<vlt::elem::ElementBase*>(vltGetObject<AcDbObject>(arx->m_tm, *id, AcDb::kForWrite));
  if (element == nullptr) return;
  auto* placement = element->findPlugin<vlt::Plugin_Axis_Placement>();
  if (placement == nullptr) return;
  placement->recalcWorkPlane();
}

}  // namespace vlt::assoc::arx
