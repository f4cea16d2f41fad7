#pragma once
// The kind of block that holds an entity.
#include "vltrebar/enums.h"

class AcDbEntity;

namespace vlt::rebar {
// kNoBlock in model or paper space, kStdBlock in any other block; `kept`
// when the owner's name cannot be found.
VLT_CNBEnums::KindOfBlock kindOfOwnerBlock(const AcDbEntity* entity, VLT_CNBEnums::KindOfBlock kept);
}  // namespace vlt::rebar
