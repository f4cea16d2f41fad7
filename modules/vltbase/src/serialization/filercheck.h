#pragma once
// What the host-filer archives share. The status check: a failing status is kept when
// it is the archive's first, and reported through the smart assertion only
// when the host has no text for it. The caller goes on either way.
#include "core/acad_status.h"

#include <cstdint>

namespace vlt::serialization::detail {

void checkFilerStatus(Acad::ErrorStatus status, Acad::ErrorStatus& first, const char* file, int line);

// A byte range given to an archive that cannot file one: raises the
// assertion (the bytes are lost) and keeps eNotImplementedYet as the
// archive's status when it had none.
void reportUnfiledBytes(const char* archive, std::uint32_t size, Acad::ErrorStatus& first,
                        const char* file, int line);

// Reads through `read` into a temporary and hands it over on success, so a
// failed read leaves the caller's variable as it was.
template <class T, class Read>
Acad::ErrorStatus readInto(T& target, Read read) {
  T value{};
  const Acad::ErrorStatus es = read(value);
  if (es == Acad::eOk) target = value;
  return es;
}

}  // namespace vlt::serialization::detail

#define VLT_ARCHIVE_CHECK(expr) \
  ::vlt::serialization::detail::checkFilerStatus((expr), m_status, __FILE__, __LINE__)
