/*
 * Gives the three prestressing actions their names and creators: the module's entry adds each
 * create() to the action factory under the text desc() returns, and removes it by that same text.
 */
#include "vltprestress/actions/actions.h"

namespace vlt::pt {

Action_DuctRelativeToAxis::~Action_DuctRelativeToAxis() = default;

const std::string& Action_DuctRelativeToAxis::desc() {
  static const std::string name = "Action_DuctRelativeToAxis";
  return name;
}

Action_DuctRelativeToAxis* Action_DuctRelativeToAxis::create() { return new Action_DuctRelativeToAxis; }

Action_TendonRelativeToDuct::~Action_TendonRelativeToDuct() = default;

// tendonsReading in relations.cpp compares isA() with this text to pick out the tendon actions.
const std::string& Action_TendonRelativeToDuct::desc() {
  static const std::string name = "Action_TendonRelativeToDuct";
  return name;
}

Action_TendonRelativeToDuct* Action_TendonRelativeToDuct::create() { return new Action_TendonRelativeToDuct; }

AssocAction_CloneDuct::~AssocAction_CloneDuct() = default;

const std::string& AssocAction_CloneDuct::desc() {
  static const std::string name = "AssocAction_CloneDuct";
  return name;
}

AssocAction_CloneDuct* AssocAction_CloneDuct::create() { return new AssocAction_CloneDuct; }

}  // namespace vlt::pt
