/*
 * Writes a whole buffer to a file descriptor, going on after short or interrupted writes.
 */
#include "core/writeall.h"

#include <unistd.h>

#include <cerrno>

namespace vlt::host {

bool writeAll(int fd, const void* data, std::size_t size) {
  const auto* at = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, at, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Bytes written before the failure stay written.
      return false;
    }
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace vlt::host
