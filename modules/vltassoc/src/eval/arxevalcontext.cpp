/*
 * Gives the context's destructor its defaulted definition in this one unit.
 */
#include "vltassoc/arxevalcontext.h"

namespace vlt::assoc::arx {

ArxEvalContext::~ArxEvalContext() = default;

}  // namespace vlt::assoc::arx
