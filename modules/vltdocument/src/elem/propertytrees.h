#pragma once
// The property trees of elements and plug-ins, made on first use: most
// elements never hold one, and an empty tree still takes two blocks of
// memory.
#include "core/acad_status.h"
#include "vltdocument/elementbase.h"

#include <memory>

class AcDbDwgFiler;

namespace vlt::elem::detail {

// The tree held, or an empty one.
const PropertyTree& treeOf(const std::unique_ptr<PropertyTree>& tree);
// The tree held, made when there is none.
PropertyTree& madeTree(std::unique_ptr<PropertyTree>& tree);
// The tree's record read into `tree` (vlt::property_tree::dwgIn); an empty
// tree read leaves none.
Acad::ErrorStatus readTree(AcDbDwgFiler& filer, std::unique_ptr<PropertyTree>& tree);

}  // namespace vlt::elem::detail
