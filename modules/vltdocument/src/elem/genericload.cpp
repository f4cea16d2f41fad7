#include "vltdocument/genericload.h"

namespace vlt::elem {

AcDbObjectId GenericLoad::getElement() const {
  assertReadEnabled();
  return m_element;
}

}  // namespace vlt::elem
