// The index of a single bar over its whole set list, which the end markers
// and harp labels of variable-length tables count by.
#include "vltrebar/sbview.h"
#include "vltrebar/sobview.h"

int VLT_CRcSBView::getChildIndexWL() const {
  const int own = getChildIndex();
  if (own < 0) return own;
  const auto* set = dynamic_cast<const VLT_CRcSoBView*>(getParent());
  return own + (set != nullptr ? set->getNrOfBarsBefore() : 0);
}
