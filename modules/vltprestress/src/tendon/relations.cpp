/*
 * Searches the action network for both plug-ins: one lookup goes from an element back to the input
 * of the action that writes it, the other from a duct forward to its tendons.
 */
#include "tendon/relations.h"

#include "vltassoc/networkaccess.h"
#include "vltprestress/actions/actions.h"

#include "vlt_assert/smartassert.h"

#include <boost/any.hpp>

namespace vlt::pt::detail {
namespace {

// The object a dependency's node holds (boost::bad_any_cast for another
// value).
AcDbObjectId objectOf(const vlt::assoc::DependencyPtr& dependency) {
  return boost::any_cast<AcDbObjectId>(dependency->m_dependentOn);
}

}  // namespace

AcDbObjectId inputOfTaggedActionTo(const vlt::assoc::arx::AccessNetwork& network, const AcDbObjectId& element,
                                   const std::string& tag) {
  if (!network.valid()) return AcDbObjectId::kNull;
  const vlt::assoc::ActionPtr action = network.find_tagged_action_to(element, tag);
  // An action without inputs answers null just as no action does; front() needs at least one
  // entry.
  if (!action || action->m_readDependencies.empty()) return AcDbObjectId::kNull;
  return objectOf(action->m_readDependencies.front());
}

std::set<AcDbObjectId> tendonsReading(const vlt::assoc::arx::AccessNetwork& network, const AcDbObjectId& duct) {
  std::set<AcDbObjectId> tendons;
  if (!network.valid()) return tendons;
  network.for_each_action_from(duct, [&tendons](const vlt::assoc::ActionPtr& action) {
    // Other actions that read the duct, such as the cloning one, are passed over.
    if (!action || action->isA() != Action_TendonRelativeToDuct::desc()) return true;
    const std::size_t num_tendons = action->m_writeDependencies.size();
    VLT_ASSERT(num_tendons == 1)(num_tendons);
    // Only the first output is taken, even when there are more; a tendon written by two actions
    // still appears once in the set.
    if (num_tendons >= 1) tendons.insert(objectOf(action->m_writeDependencies.front()));
    return true;
  });
  return tendons;
}

}  // namespace vlt::pt::detail
