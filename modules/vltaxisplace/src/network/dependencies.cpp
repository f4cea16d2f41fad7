// The placement dependency kinds: their creators and the two update
// functions, which open the watched placement through the drawing's
// evaluation context and compare it with what they cached.
#include "vltaxisplace/dependencies.h"

#include "vlt_assert/report.h"
#include "common/treevalues.h"
#include "ge/context.h"
#include "vltassoc/arxevalcontext.h"
#include "vltaxisplace/placement.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"

#include <cmath>

namespace vlt::assoc::arx {
namespace {

namespace tree = vlt::axis::tree;

constexpr double kEpsilon = 0.0011920928955078125;
constexpr double kRelative = 0.01;

// The placement the dependency's node names, open for read; null when the
// context is not the drawing's (reported), the node holds no object id
// (reported), or the element or its placement plug-in is missing.
const vlt::Plugin_Axis_Placement* watchedPlacement(EvalContext& ctx, const Dependency& dep) {
  auto* arx = dynamic_cast<ArxEvalContext*>(&ctx);
  if (arx == nullptr) {
    VLT_REPORT("dynamic_cast<ArxEvalContext*>(&ctx) != 0");
    return nullptr;
  }
  const auto* id = boost::any_cast<AcDbObjectId>(&dep.m_dependentOn);
  if (id == nullptr) {
    VLT_REPORT("node holds an object id").addValue(dep.isA(), "kind");
    return nullptr;
  }
  const auto* element = dynamic_cast<const vlt::elem::ElementBase*>(vltGetObject<AcDbObject>(arx->m_tm, *id, AcDb::kForRead));
  if (element == nullptr) return nullptr;
  return element->findPlugin<vlt::Plugin_Axis_Placement>();
}

}  // namespace

// The identifiers (ID) are defined beside the module's registrations
// (entry/application.cpp), which set them.

DependencyPtr Placement_DependsOn_Axis::create(std::weak_ptr<Action> owner, const boost::any& node) {
  return std::make_shared<Dependency>(ID, std::move(owner), node);
}

bool Placement_DependsOn_Axis::update_impl(EvalContext& ctx, Dependency& dep) {
  const vlt::Plugin_Axis_Placement* placement = watchedPlacement(ctx, dep);
  if (placement == nullptr) return false;
  const double s = placement->getS();
  if (const boost::optional<double> c = tree::get<double>(dep.properties(), "cached")) {
    const double d = std::fabs(s - *c);
    if (d <= kEpsilon) return false;
    if (s != 0.0 && *c != 0.0 && d <= std::fabs(s) * kEpsilon * kRelative) return false;
  }
  tree::put(dep.properties(), "cached", s);
  return true;
}

DependencyPtr DependsOn_PlacementXform::create(std::weak_ptr<Action> owner, const boost::any& node) {
  return std::make_shared<Dependency>(ID, std::move(owner), node);
}

bool DependsOn_PlacementXform::update_impl(EvalContext& ctx, Dependency& dep) {
  const vlt::Plugin_Axis_Placement* placement = watchedPlacement(ctx, dep);
  if (placement == nullptr) {
    VLT_REPORT("plc");
    return false;
  }
  const AcGeMatrix3d m = placement->getWorkPlane();
  const boost::optional<AcGeMatrix3d> cached = tree::get<AcGeMatrix3d>(dep.properties(), "cached");
  if (cached && cached->isEqualTo(m, AcGeContext::gTol)) return false;
  tree::put(dep.properties(), "cached", m);
  return true;
}

DependencyPtr DependsOn_PointOnAxisAtPlc::create(std::weak_ptr<Action> owner, const boost::any& node) {
  return std::make_shared<Dependency>(ID, std::move(owner), node);
}

DependencyPtr DependsOn_PointOnAxisAtPlcAtCs::create(std::weak_ptr<Action> owner, const boost::any& node) {
  return std::make_shared<Dependency>(ID, std::move(owner), node);
}

DependencyPtr DependsOn_PointOnAxisAtS::create(std::weak_ptr<Action> owner, const boost::any& node) {
  return std::make_shared<Dependency>(ID, std::move(owner), node);
}

DependencyPtr DependsOn_PointOnAxisAtS::create(double s, std::weak_ptr<Action> owner, const boost::any& node) {
  DependencyPtr dep = create(std::move(owner), node);
  tree::put(dep->properties(), "s", s);
  return dep;
}

}  // namespace vlt::assoc::arx
