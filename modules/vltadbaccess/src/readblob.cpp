#include "vltadbaccess/adbmanager.h"

#include "vlt_assert/smartassert.h"

#include <memory>
#include <new>

namespace vlt::adb {

namespace {
constexpr unsigned kFirstReadSize = 512;
}

ad_error_t readBlob(const IAdb& adb, int kwh, int kwl, AdbReadWriteMode mode, Blob& blob) {
  blob.clear();
  VLT_ASSERT(adb.isOpen());

  std::uint8_t first[kFirstReadSize] = {};
  unsigned length = kFirstReadSize;
  ad_error_t status = adb.read(kwh, kwl, first, length, mode);
  if (status != AD_ERR_NONE && status != AD_ERR_BUFFER_TOO_SMALL) return status;
  if (length <= kFirstReadSize) {
    blob.assign(length ? first : nullptr, length);
    return AD_ERR_NONE;
  }

  // The record did not fit: read the same record again into a buffer of its
  // size. A store may report any size, so a failed allocation is a failed
  // read, not a crash; the buffer is not cleared, the read fills it.
  std::unique_ptr<std::uint8_t[]> buffer;
  try {
    buffer.reset(new std::uint8_t[length]);
  } catch (const std::bad_alloc&) {
    return AD_ERR_BUFFER_TOO_SMALL;
  }
  unsigned again = length;
  status = adb.read(kwh, kwl, buffer.get(), again, kCurrent);
  if (status != AD_ERR_NONE) return status;
  if (again > length) return AD_ERR_BUFFER_TOO_SMALL;
  length = again;
  blob.assign(length ? buffer.get() : nullptr, length);
  return AD_ERR_NONE;
}

Blob readBlob(const IAdb& adb, int kwh, int kwl, AdbReadWriteMode mode) {
  Blob blob;
  readBlob(adb, kwh, kwl, mode, blob);
  return blob;
}

Blob readBlob(const IAdb& adb, int kwh, int kwl, AdbReadWriteMode mode, unsigned minSize,
              unsigned* length) {
  Blob blob = readBlob(adb, kwh, kwl, mode);
  if (length) *length = blob.size();
  if (!blob.empty() && blob.size() < minSize) blob.resize(minSize);
  return blob;
}

}  // namespace vlt::adb
