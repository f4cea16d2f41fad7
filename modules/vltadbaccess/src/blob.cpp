/*
 * Manages a byte block and its size, changed together so that size 0 goes with a null pointer.
 * Copies go through assign(), while moves hand the block over.
 */
#include "vltadbaccess/blob.h"

#include "vlt_assert/smartassert.h"

#include <algorithm>
#include <cstring>

namespace vlt {

Blob::Blob(const void* data, unsigned size) { assign(data, size); }

Blob::Blob(const Blob& other) { assign(other.data(), other.size()); }

Blob& Blob::operator=(const Blob& other) {
  if (this != &other) assign(other.data(), other.size());
  return *this;
}

Blob::Blob(Blob&& other) noexcept : m_data(std::move(other.m_data)), m_size(other.m_size) {
  other.m_size = 0;
}

Blob& Blob::operator=(Blob&& other) noexcept {
  if (this != &other) {
    m_data = std::move(other.m_data);
    m_size = other.m_size;
    other.m_size = 0;
  }
  return *this;
}

void Blob::assign(const void* data, unsigned len) {
  // The old bytes go first, so `data` must not point into this blob; if the allocation below
  // throws, the blob stays empty.
  clear();
  if (!data && len == 0) return;
  VLT_ASSERT(data && len);
  if (!data || len == 0) return;
  auto bytes = std::make_unique<std::uint8_t[]>(len);
  std::memcpy(bytes.get(), data, len);
  m_data = std::move(bytes);
  m_size = len;
}

void Blob::resize(unsigned n) {
  if (n == m_size) return;
  if (n == 0) {
    clear();
    return;
  }
  // Growing from 3 to 5 bytes copies 3 and leaves two zeros; the old block is kept until the new
  // one is filled.
  auto bytes = std::make_unique<std::uint8_t[]>(n);  // zero-filled
  if (m_data) std::memcpy(bytes.get(), m_data.get(), std::min(n, m_size));
  m_data = std::move(bytes);
  m_size = n;
}

void Blob::clear() {
  m_data.reset();
  m_size = 0;
}

bool operator==(const Blob& a, const Blob& b) {
  return a.size() == b.size() && (a.size() == 0 || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

}  // namespace vlt
