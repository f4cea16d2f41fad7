#pragma once
// vlt::Blob: an owned block of bytes and its size. Copying a blob copies its
// bytes; an empty blob owns nothing.
#include <cstdint>
#include <memory>

namespace vlt {

class Blob {
 public:
  Blob() = default;
  // A blob holding a copy of `size` bytes at `data` (see assign()).
  Blob(const void* data, unsigned size);
  Blob(const Blob& other);
  Blob& operator=(const Blob& other);
  Blob(Blob&& other) noexcept;
  Blob& operator=(Blob&& other) noexcept;
  ~Blob() = default;

  // Frees the old bytes and copies `size` bytes from `data`. Both zero give
  // an empty blob; exactly one of them zero is reported ("data && len") and
  // leaves the blob empty.
  void assign(const void* data, unsigned size);

  // Keeps the first min(n, size()) bytes and fills the rest with zero bytes.
  void resize(unsigned n);

  void clear();

  const std::uint8_t* data() const { return m_data.get(); }
  std::uint8_t* data() { return m_data.get(); }
  unsigned size() const { return m_size; }
  bool empty() const { return m_size == 0; }

 private:
  std::unique_ptr<std::uint8_t[]> m_data;
  unsigned m_size = 0;
};

bool operator==(const Blob& a, const Blob& b);

}  // namespace vlt
