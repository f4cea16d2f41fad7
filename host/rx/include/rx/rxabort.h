#pragma once
// The runtime's abort. On the desktop host an abort ends the process; here it
// ends the running operation with an AbortError exception, which callers and
// tests can catch. The dynamic linker turns an abort during a module's
// initialisation into a failed load.
#include "core/adesk.h"

#include <stdexcept>
#include <string>

namespace vlt::host {

class AbortError : public std::runtime_error {
 public:
  explicit AbortError(std::wstring message);
  // The abort message as given (formatted).
  const std::wstring& message() const noexcept { return message_; }

 private:
  std::wstring message_;
};

}  // namespace vlt::host

// Formats the message (the Windows wide printf conventions: %s takes a wide
// text) and throws vlt::host::AbortError.
[[noreturn]] void acrx_abort(const ACHAR* format, ...);
