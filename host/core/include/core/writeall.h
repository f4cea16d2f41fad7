#pragma once
// Writing all of a buffer to a file descriptor, however the system splits it.
#include <cstddef>

namespace vlt::host {

// False (errno set) when a write fails; interrupted writes are repeated.
bool writeAll(int fd, const void* data, std::size_t size);

}  // namespace vlt::host
