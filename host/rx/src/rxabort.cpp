#include "rx/rxabort.h"

#include "core/textcodec.h"

#include <cstdarg>
#include <cwchar>
#include <vector>

namespace vlt::host {

AbortError::AbortError(std::wstring message)
    : std::runtime_error(wideToUtf8(message)), message_(std::move(message)) {}

}  // namespace vlt::host

void acrx_abort(const ACHAR* format, ...) {
  std::wstring message;
  if (format != nullptr) {
    if (std::wcschr(format, L'%') == nullptr) {
      message = format;
    } else {
      std::vector<wchar_t> buffer(1024);
      for (;;) {
        va_list args;
        va_start(args, format);
        const int n = std::vswprintf(buffer.data(), buffer.size(), format, args);
        va_end(args);
        if (n >= 0) {
          message.assign(buffer.data(), static_cast<std::size_t>(n));
          break;
        }
        if (buffer.size() >= 65536) {
          message = format;  // unformattable: keep the format itself
          break;
        }
        buffer.resize(buffer.size() * 4);
      }
    }
  }
  throw vlt::host::AbortError(std::move(message));
}
