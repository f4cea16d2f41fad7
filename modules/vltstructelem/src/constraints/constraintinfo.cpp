// The record and key/value form of a constraint description.
#include "vltstructelem/constraints/constraintinfo.h"

#include "vltdocument/keyvaluestorage.h"
#include "vltmodulekit/fields.h"
#include "vltmodulekit/fields/itemoptional.h"

namespace vlt::be {

// type2 came with version 5, so a record of an older version has no value for it although it
// stands second here. The direction and the reference point are optional items.
void ConstraintInfo::describe(vlt::kit::Fields<ConstraintInfo>& f) {
  using vlt::kit::Item;
  f.field(L"type", &ConstraintInfo::type, Item::UInt32);
  f.field(L"type2", &ConstraintInfo::type2, Item::UInt32).since(5);
  f.field(L"group", &ConstraintInfo::group, Item::UInt32);
  f.field(L"element type", &ConstraintInfo::elemType, Item::UInt32);
  f.field(L"element", &ConstraintInfo::elemId, Item::SoftPointer);
  f.custom(L"direction", vlt::kit::itemOptional(&ConstraintInfo::direction, Item::Vector3d));
  f.custom(L"reference point", vlt::kit::itemOptional(&ConstraintInfo::refPoint, Item::Point3d));
}

// The prefix is joined to the key names as it is, so a separator must be part of it. Element,
// element type and reference point get no keys.
void saveConstraintKeys(const ConstraintInfo& info, const std::string& prefix, vlt::KeyValueStorage& storage) {
  storage.set(prefix + "type", static_cast<int>(info.type));
  storage.set(prefix + "type2", static_cast<int>(info.type2));
  // Bits 0 to 6 are the global flags and bits 7 to 20 the local ones: type2 = 129 sets global/0
  // and local/0.
  for (unsigned int i = 0; i <= 6; ++i)
    storage.set(prefix + "type2/global/" + std::to_string(i), ((info.type2 >> i) & 1u) != 0);
  for (unsigned int i = 0; i <= 13; ++i)
    storage.set(prefix + "type2/local/" + std::to_string(i), ((info.type2 >> (i + 7)) & 1u) != 0);
  storage.set(prefix + "group", static_cast<int>(info.group));
  // A missing direction is written as three zeros, just like a stored zero vector.
  const AcGeVector3d d = info.direction.value_or(AcGeVector3d(0, 0, 0));
  storage.set(prefix + "direction/x", d.x);
  storage.set(prefix + "direction/y", d.y);
  storage.set(prefix + "direction/z", d.z);
}

}  // namespace vlt::be
