#pragma once
// vlt::Blob: an owned block of bytes and its size, the one byte buffer of the
// modules (record stores, archives). Copying a blob copies its bytes; a
// moved-from or empty blob owns nothing. Every member is defined here, so
// that a module compiling the access library in and one linking it share
// the class without two definitions of its members.
#include "vlt_assert/smartassert.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace vlt {

class Blob {
 public:
  Blob() = default;
  // `size` zero bytes.
  explicit Blob(std::uint32_t size) { reset(size); }
  // A blob holding a copy of `size` bytes at `data` (see assign()).
  Blob(const void* data, std::uint32_t size) { assign(data, size); }
  Blob(const Blob& other) { assign(other.data(), other.size()); }
  Blob& operator=(const Blob& other) {
    if (this != &other) assign(other.data(), other.size());
    return *this;
  }
  Blob(Blob&& other) noexcept : m_data(std::move(other.m_data)), m_size(std::exchange(other.m_size, 0)) {}
  Blob& operator=(Blob&& other) noexcept {
    if (this != &other) {
      m_data = std::move(other.m_data);
      m_size = std::exchange(other.m_size, 0);
    }
    return *this;
  }
  ~Blob() = default;

  // Frees the old bytes and copies `size` bytes from `data`. Both zero give
  // an empty blob; exactly one of them zero is reported ("data && len") and
  // leaves the blob empty.
  void assign(const void* data, std::uint32_t len) {
    clear();
    if (!data && len == 0) return;
    VLT_ASSERT(data && len);
    if (!data || len == 0) return;
    reset(len);
    std::memcpy(m_data.get(), data, len);
  }

  // Replaces the bytes by `size` zero bytes.
  void reset(std::uint32_t size = 0) {
    m_data = size != 0 ? std::make_unique<std::uint8_t[]>(size) : nullptr;
    m_size = size;
  }

  // Keeps the first min(n, size()) bytes and fills the rest with zero bytes.
  void resize(std::uint32_t n) {
    if (n == m_size) return;
    std::unique_ptr<std::uint8_t[]> bytes = n != 0 ? std::make_unique<std::uint8_t[]>(n) : nullptr;
    if (n != 0 && m_data) std::memcpy(bytes.get(), m_data.get(), std::min(n, m_size));
    m_data = std::move(bytes);
    m_size = n;
  }

  void clear() { reset(0); }

  const std::uint8_t* data() const { return m_data.get(); }
  std::uint8_t* data() { return m_data.get(); }
  std::uint32_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }

  friend bool operator==(const Blob& a, const Blob& b) {
    return a.size() == b.size() && (a.size() == 0 || std::memcmp(a.data(), b.data(), a.size()) == 0);
  }

 private:
  std::unique_ptr<std::uint8_t[]> m_data;
  std::uint32_t m_size = 0;
};

}  // namespace vlt
