#include "rx/rxabort.h"

#include "core/textcodec.h"
#include "core/wformat.h"

#include <cstdarg>

namespace vlt::host {

AbortError::AbortError(std::wstring message)
    : std::runtime_error(wideToUtf8(message)), message_(std::move(message)) {}

}  // namespace vlt::host

void acrx_abort(const ACHAR* format, ...) {
  std::wstring message;
  if (format != nullptr) {
    va_list args;
    va_start(args, format);
    message = vlt::host::vformatWide(format, args);
    va_end(args);
  }
  throw vlt::host::AbortError(std::move(message));
}
