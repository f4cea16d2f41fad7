/*
 * Keeps the module's registrations as one ordered list of enter and leave pairs, so that whatever
 * is entered at load can be taken out again. Small helpers build a pair for each sort of
 * registration, and the list is made on first use. registerAll walks it forward and unregisterAll
 * walks it backward, so a later row may rely on an earlier one in both directions. A shared flag
 * makes a repeated call of either do nothing and lets the two alternate any number of times.
 */
#include "entry/registrations.h"

#include "vltassoc/assocaction.h"
#include "vltassoc/registries.h"
#include "vltaxisplace/dependencies.h"
#include "vltaxisplace/graphmember.h"
#include "vltaxisplace/labels.h"
#include "vltaxisplace/linkactions.h"
#include "vltaxisplace/networkactions.h"
#include "vltaxisplace/placement.h"
#include "vltdocument/pluginregistry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vlt::axis::entry {
namespace {

struct Row {
  std::function<void()> enter;
  std::function<void()> leave;
  // A static of another file, which may be gone when the module's statics
  // end: left alone then (it goes with its file).
  bool otherStatic = false;
};

// The element plug-ins leave with their registrations.
Row plugin(const std::string& (*id)(), vlt::elem::ElementPluginRegistry::Creator creator) {
  // Both closures hold the one optional through the shared pointer, so leave resets the very
  // registration that enter made, and a later enter can fill it anew.
  auto held = std::make_shared<std::optional<vlt::elem::ScopedPluginRegistration>>();
  return {[=] { held->emplace(id(), creator); }, [=] { held->reset(); }};
}

template <class A>
Row action() {
  return {[] { vlt::assoc::Action::factory().add(A::desc(), [] { return static_cast<vlt::assoc::Action*>(A::create()); }); },
          [] { vlt::assoc::Action::factory().remove(A::desc()); }};
}

Row identifier(std::string& id, const char* text) {
  // The text is kept as a bare pointer and must outlive the list; the rows pass literals.
  return {[&id, text] { id = text; }, [&id] { id.clear(); }, true};
}

// Under the kind's text, not its identifier object: the statics of other
// files may be gone when the module's end takes the entry out.
Row update(const char* kind, bool (*fn)(vlt::assoc::EvalContext&, vlt::assoc::Dependency&)) {
  return {[kind, fn] { vlt::assoc::DependencyImplRegistry::instance().add(kind, fn); },
          [kind] { vlt::assoc::DependencyImplRegistry::instance().remove(kind); }};
}

template <class L>
Row link() {
  return {[] { vlt::AssocActionRegistry::instance().add(L::s_id(), &L::create); },
          [] { vlt::AssocActionRegistry::instance().remove(L::s_id()); }};
}

using namespace vlt::assoc::arx;

const std::vector<Row>& rows() {
  // When a static's constructor makes the first call, the list is finished before that static is,
  // so it is destroyed after it and is still there for the unregisterAll(true) in its destructor.
  static const std::vector<Row> list{
      plugin(&Plugin_AssocGraphMember::static_pluginId, &Plugin_AssocGraphMember::createPlugin),
      action<Action_ExtractSubCurveFromAxis>(),
      action<Action_ForwardPoint>(),
      plugin(&Plugin_Label_Base::static_pluginId, &Plugin_Label_Base::createPlugin),
      plugin(&Plugin_Label_RefToAxis::static_pluginId, &Plugin_Label_RefToAxis::createPlugin),
      plugin(&Plugin_Axis_Placement::static_pluginId, &Plugin_Axis_Placement::createPlugin),
      identifier(Placement_DependsOn_Axis::ID, "Placement_DependsOn_Axis"),
      update("Placement_DependsOn_Axis", &Placement_DependsOn_Axis::update_impl),
      identifier(DependsOn_PlacementXform::ID, "DependsOn_PlacementXform"),
      update("DependsOn_PlacementXform", &DependsOn_PlacementXform::update_impl),
      identifier(DependsOn_PointOnAxisAtPlc::ID, "DependsOn_PointOnAxisAtPlc"),
      identifier(DependsOn_PointOnAxisAtPlcAtCs::ID, "DependsOn_PointOnAxisAtPlcAtCs"),
      identifier(DependsOn_PointOnAxisAtS::ID, "DependsOn_PointOnAxisAtS"),
      link<AssocAction_AxisData>(),
      link<AssocAction_Curve_RefToAxis>(),
      // The empty cross-section point is a constant: nothing to enter.
      link<AssocAction_RefToAxis_Point>(),
      {[] {}, [] { AssocAction_RefToAxis_Point::s_resolveCsPoint.clear(); }, true},
      link<AssocAction_RefToAxis_BaseXform>(),
      action<Action_UpdatePlacementXform>(),
  };
  return list;
}

bool& entered() {
  static bool held = false;
  return held;
}

}  // namespace

void registerAll() {
  // The static at load and initModule both come here; the second call finds the flag set and
  // enters nothing twice.
  if (entered()) return;
  for (const Row& row : rows()) row.enter();
  entered() = true;
}

void unregisterAll(bool atExit) {
  if (!entered()) return;
  for (auto row = rows().rbegin(); row != rows().rend(); ++row) {
    // At exit the update of "Placement_DependsOn_Axis" is still removed, but the identifier row
    // before it is skipped and the string keeps its text. At a plain unload both leave.
    if (!(atExit && row->otherStatic)) row->leave();
  }
  entered() = false;
}

}  // namespace vlt::axis::entry
