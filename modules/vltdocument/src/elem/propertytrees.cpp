#include "elem/propertytrees.h"

#include "vltbase/property_tree.h"

namespace vlt::elem::detail {

const PropertyTree& treeOf(const std::unique_ptr<PropertyTree>& tree) {
  static const PropertyTree empty;
  return tree ? *tree : empty;
}

PropertyTree& madeTree(std::unique_ptr<PropertyTree>& tree) {
  if (!tree) tree = std::make_unique<PropertyTree>();
  return *tree;
}

Acad::ErrorStatus readTree(AcDbDwgFiler& filer, std::unique_ptr<PropertyTree>& tree) {
  // Read into a tree kept for the purpose, so that an empty record makes none.
  thread_local PropertyTree read;
  const Acad::ErrorStatus es = vlt::property_tree::dwgIn(filer, read);
  if (read.empty() && read.data().empty()) {
    tree.reset();
  } else {
    madeTree(tree).swap(read);
    read.clear();
  }
  return es;
}

}  // namespace vlt::elem::detail
