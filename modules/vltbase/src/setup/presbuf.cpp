// The result-buffer list owner.
#include "vltbase/presbuf.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/rbutil.h"

// Owns a result-buffer list: both constructors take theirs through vlt_rbcpy, the destructor
// releases it, and getValue only lends the pointer, which callers must not release.
VLT_CPResbuf::VLT_CPResbuf(resbuf* list) {
  if (list != nullptr) m_prb = vlt_rbcpy(nullptr, list);
}

VLT_CPResbuf::VLT_CPResbuf(const VLT_CPResbuf& other) {
  resbuf* list = other.getValue();
  if (list != nullptr) m_prb = vlt_rbcpy(nullptr, list);
}

VLT_CPResbuf::~VLT_CPResbuf() {
  VLT_ASSERT(m_prb);
  if (m_prb != nullptr) m_prb = vlt_relrb(m_prb);
  m_prb = nullptr;
}

resbuf* VLT_CPResbuf::getValue() const {
  VLT_ASSERT(m_prb);
  return m_prb;
}
