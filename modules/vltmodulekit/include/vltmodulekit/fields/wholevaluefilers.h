#pragma once
// A binary filer that keeps each value whole with its type (a module's
// in-memory filer): a Boolean's whole word and each byte block as one
// value. The kit's forms that file such values ask a filer for this
// interface; the host's binary filer files a Boolean as a 32-bit word of its
// own and byte blocks as plain bytes.
#include "core/acad_status.h"
#include "core/adesk.h"

namespace vlt::kit {

class WholeValueFiler {
 public:
  virtual Acad::ErrorStatus writeBooleanWord(Adesk::Int32 value) = 0;
  virtual Acad::ErrorStatus readBooleanWord(Adesk::Int32* value) = 0;

 protected:
  WholeValueFiler() = default;
  WholeValueFiler(const WholeValueFiler&) = default;
  WholeValueFiler& operator=(const WholeValueFiler&) = default;
  ~WholeValueFiler() = default;
};

}  // namespace vlt::kit
