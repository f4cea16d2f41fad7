#pragma once
// The prestressing actions of the action network: a duct that follows its
// axis, a tendon that follows its duct and the cloning of a duct. They file
// with the network's record and hold nothing of their own; what each
// computes is the function the prestressing editor application registers
// under its type name in the ActionImplRegistry (without one, evaluating
// reports the missing implementation and changes nothing).
#include "vltassoc/action.h"

#include <boost/noncopyable.hpp>

#include <string>

namespace vlt::pt {

// "Action_DuctRelativeToAxis": reads the axis, writes the duct's element.
class Action_DuctRelativeToAxis : public vlt::assoc::Action, private boost::noncopyable {
 public:
  Action_DuctRelativeToAxis() = default;
  ~Action_DuctRelativeToAxis() override;
  const std::string& isA() const override { return desc(); }
  static const std::string& desc();
  static Action_DuctRelativeToAxis* create();
};

// "Action_TendonRelativeToDuct": reads the duct's element, writes exactly
// one object, the tendon's element.
class Action_TendonRelativeToDuct : public vlt::assoc::Action, private boost::noncopyable {
 public:
  Action_TendonRelativeToDuct() = default;
  ~Action_TendonRelativeToDuct() override;
  const std::string& isA() const override { return desc(); }
  static const std::string& desc();
  static Action_TendonRelativeToDuct* create();
};

// "AssocAction_CloneDuct".
class AssocAction_CloneDuct : public vlt::assoc::Action, private boost::noncopyable {
 public:
  AssocAction_CloneDuct() = default;
  ~AssocAction_CloneDuct() override;
  const std::string& isA() const override { return desc(); }
  static const std::string& desc();
  static AssocAction_CloneDuct* create();
};

}  // namespace vlt::pt
