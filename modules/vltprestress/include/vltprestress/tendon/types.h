#pragma once
// The kinds the prestressing editor application gives ducts and tendons.
// They are stored as plain ints in the plug-ins' property trees; this
// module gives meaning to one value only (GeometryReferenceType 1: the
// tendon's geometry refers to its duct) and passes every other through.
namespace vlt::pt {

enum PrestressingElementType : int {};

}  // namespace vlt::pt
