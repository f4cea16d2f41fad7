// The cross section at a station: the beams written by the actions that
// derive structural lines from stretches of the axis, the stretch given by
// stations in the read dependencies or by the placements they read.
#include "vlt_assert/report.h"
#include "common/treevalues.h"
#include "vltassoc/networkaccess.h"
#include "vltaxisplace/axis.h"
#include "vltaxisplace/placement.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltstructelem/plugins/beam.h"

#include <cmath>
#include <utility>

namespace vlt {
namespace {

// Finds the start cross section of a beam that covers station s of the axis. The search runs from
// the axis to its tagged actions in the association network, takes two stations from an action's
// read dependencies, and looks at the beams among its write dependencies if s lies between them.
// Entries that don't fit are skipped, and the first non-zero section ends the search. The objects
// are opened for read only.
constexpr double kIntervalTolerance = 1e-12;
constexpr double kEpsilon = 0.0011920928955078125;
constexpr double kRelative = 0.01;
constexpr const char* kTag = "axis_to_sln/update_geometry";

// Bounds up to about 100 in size are governed by the absolute tolerance, larger ones by the
// relative one. For bound 1000 and s 1000.01 the distance 0.01 is over kEpsilon but under 1000 *
// kEpsilon * kRelative, about 0.0119, so they match.
bool closeTo(double bound, double s) {
  const double d = std::fabs(bound - s);
  if (d <= kEpsilon) return true;
  return bound != 0.0 && s != 0.0 && d <= std::fabs(bound) * kEpsilon * kRelative;
}

// The object id a dependency holds; none (reported) for another value.
std::optional<AcDbObjectId> idOf(const vlt::assoc::Dependency& dep) {
  if (const auto* id = boost::any_cast<AcDbObjectId>(&dep.m_dependentOn)) return *id;
  VLT_REPORT("dependency on an object id").addValue(dep.isA(), "kind");
  return std::nullopt;
}

const vlt::elem::ElementBase* openElement(VLT_DOZTransactionManager& tm, const AcDbObjectId& id) {
  return dynamic_cast<const vlt::elem::ElementBase*>(vltGetObject<AcDbObject>(tm, id, AcDb::kForRead));
}

}  // namespace

std::optional<int> VLT_TRASAL_Axis::getCrossSectionAt(double s) const {
  assertReadEnabled();
  vlt::UseSystem system(this);
  if (!system || database() == nullptr) return std::nullopt;
  VLT_DOZTransactionManager tm(database());
  vlt::assoc::arx::AccessNetwork network(tm, AcDb::kForRead);
  if (!network.valid()) return std::nullopt;
  for (const vlt::assoc::ActionPtr& action : network.find_tagged_actions_from(objectId(), kTag)) {
    if (!action) continue;
    std::optional<double> lower, upper;
    // The first station read fills lower and a later one upper, whatever their size; the swap
    // below puts them in order.
    const auto record = [&](double x) {
      if (!lower) {
        lower = x;
      } else {
        upper = x;
      }
    };
    for (const vlt::assoc::DependencyPtr& dep : action->m_readDependencies) {
      if (!dep) continue;
      if (const auto station = vlt::axis::tree::get<double>(dep->properties(), "s")) record(*station);
      const std::optional<AcDbObjectId> id = idOf(*dep);
      if (!id) continue;
      const vlt::elem::ElementBase* element = openElement(tm, *id);
      if (element == nullptr) continue;
      if (const auto* placement = element->findPlugin<Plugin_Axis_Placement>()) record(placement->getS());
    }
    if (!(lower && upper)) {
      VLT_REPORT("lower && upper");
      continue;
    }
    if (*upper < *lower) std::swap(lower, upper);
    // This margin only absorbs rounding; closeTo then widens the ends. With the stretch 10 to 20,
    // s = 20.001 is not inside but still matches the upper end.
    const bool inside = s >= *lower - kIntervalTolerance && s <= *upper + kIntervalTolerance;
    if (!inside && !closeTo(*lower, s) && !closeTo(*upper, s)) continue;
    for (const vlt::assoc::DependencyPtr& dep : action->m_writeDependencies) {
      if (!dep) continue;
      const std::optional<AcDbObjectId> id = idOf(*dep);
      if (!id) continue;
      const vlt::elem::ElementBase* element = openElement(tm, *id);
      if (element == nullptr) continue;
      const auto* beam = element->findPlugin<vlt::be::BEPlugin_Beam>();
      // A section of 0 counts as not set, so the search goes on with the next dependency or
      // action.
      if (beam != nullptr && beam->getStartCrossSection() != 0) return static_cast<int>(beam->getStartCrossSection());
    }
  }
  return std::nullopt;
}

}  // namespace vlt
