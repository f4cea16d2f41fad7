#pragma once
// The dependency kinds of the placements in the action network. Two watch a
// placement element (the node, an object id) and cache what they saw under
// "cached" in the dependency's property tree: Placement_DependsOn_Axis its
// station (a change beyond 0.0011920928955078125, absolute or relative),
// DependsOn_PlacementXform its work plane (beyond the global tolerance).
// The three point kinds have no update function: they exist for the
// editor applications' networks ("s": the station given).
#include "vltassoc/action.h"
#include "vltassoc/dependency.h"

#include <memory>
#include <string>

namespace vlt::assoc::arx {

struct Placement_DependsOn_Axis {
  static std::string ID;
  static DependencyPtr create(std::weak_ptr<Action> owner, const boost::any& node);
  static bool update_impl(EvalContext& ctx, Dependency& dep);
  Placement_DependsOn_Axis& operator=(const Placement_DependsOn_Axis&) { return *this; }
};

struct DependsOn_PlacementXform {
  static std::string ID;
  static DependencyPtr create(std::weak_ptr<Action> owner, const boost::any& node);
  static bool update_impl(EvalContext& ctx, Dependency& dep);
  DependsOn_PlacementXform& operator=(const DependsOn_PlacementXform&) { return *this; }
};

struct DependsOn_PointOnAxisAtPlc {
  static std::string ID;
  static DependencyPtr create(std::weak_ptr<Action> owner, const boost::any& node);
  DependsOn_PointOnAxisAtPlc& operator=(const DependsOn_PointOnAxisAtPlc&) { return *this; }
};

struct DependsOn_PointOnAxisAtPlcAtCs {
  static std::string ID;
  static DependencyPtr create(std::weak_ptr<Action> owner, const boost::any& node);
  DependsOn_PointOnAxisAtPlcAtCs& operator=(const DependsOn_PointOnAxisAtPlcAtCs&) { return *this; }
};

struct DependsOn_PointOnAxisAtS {
  static std::string ID;
  static DependencyPtr create(std::weak_ptr<Action> owner, const boost::any& node);
  static DependencyPtr create(double s, std::weak_ptr<Action> owner, const boost::any& node);
  DependsOn_PointOnAxisAtS& operator=(const DependsOn_PointOnAxisAtS&) { return *this; }
};

}  // namespace vlt::assoc::arx
