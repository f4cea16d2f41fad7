#include "vltbase/archive.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vlt {

Blob::Blob(std::uint32_t size) { reset(size); }

Blob::Blob(const void* data, std::uint32_t size) {
  if (data == nullptr) return;
  reset(size);
  if (size != 0) std::memcpy(data_, data, size);
}

Blob::Blob(const Blob& other) : Blob(other.data_, other.size_) {}

Blob::Blob(Blob&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

Blob& Blob::operator=(const Blob& other) {
  if (this != &other) {
    Blob copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Blob& Blob::operator=(Blob&& other) noexcept {
  if (this != &other) {
    delete[] data_;
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

Blob::~Blob() {
  delete[] data_;
  data_ = nullptr;
  size_ = 0;
}

void Blob::reset(std::uint32_t size) {
  unsigned char* fresh = size != 0 ? new unsigned char[size]() : nullptr;
  delete[] data_;
  data_ = fresh;
  size_ = size;
}

bool operator==(const Blob& a, const Blob& b) {
  return a.size_ == b.size_ && (a.size_ == 0 || std::equal(a.data_, a.data_ + a.size_, b.data_));
}

}  // namespace vlt
