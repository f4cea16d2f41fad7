#pragma once
// Position labels: their order and how the numbering steps on.
#include "mfc/cstring.h"
#include "vltrebar/enums.h"

// The label after `label`: prefix and suffix cut off by their lengths, the
// middle counted on (count mode 0: as a decimal number padded with "0" to
// the length of countVar; 1: as letters; any other mode: unchanged), and
// prefix and suffix put back.
CString vltGetNextPos(const CString& label, const CString& prefix, const CString& suffix,
                      const VLT_CParamEnums::CountMode& countMode, const CString& countVar);

namespace vlt::rebar {

// The order of mesh position labels with the given mesh prefix, suffix
// and count mode; labels the order takes as one are ordered as texts.
bool meshLabelLess(const CString& a, const CString& b, const CString& prefix, const CString& suffix,
                   VLT_CParamEnums::CountMode countMode);
// The same with the working drawing's mesh parameters.
bool meshLabelLess(const CString& a, const CString& b);
// The order of bar-mark labels: "-" before every other label, else the
// mesh order.
bool barMarkLabelLess(const CString& a, const CString& b);

// The label after `label` and the first label of the working drawing's
// reinforcement parameters.
CString nextBarMarkPos(const CString& label);
CString firstBarMarkPos();

}  // namespace vlt::rebar
