// Element records: construction and assignment.
#include "vltbase/elem.h"

#include <algorithm>
#include <cstring>

namespace {
// Gives the element records their construction and copying: ELEM treats its union as raw bytes,
// while the other records copy member by member. This size is the larger of the two structs, so
// zeroing and copying cover whichever one is in use.
constexpr std::size_t kUnionSize = std::max(sizeof(linfo), sizeof(circ));
}

ELEM_BASE::ELEM_BASE() = default;
ELEM_BASE::ELEM_BASE(const ELEM_BASE& other) = default;
ELEM_BASE& ELEM_BASE::operator=(const ELEM_BASE& other) = default;

// The union is zeroed so that a new element never holds stray values.
ELEM::ELEM() { std::memset(static_cast<void*>(&el_line), 0, kUnionSize); }

ELEM::ELEM(const ELEM& other) : ELEM_BASE(other) {
  // The bytes are copied whole because nothing here tells which union member is live.
  std::memcpy(static_cast<void*>(&el_line), static_cast<const void*>(&other.el_line), kUnionSize);
}

ELEM& ELEM::operator=(const ELEM& other) {
  // Self-assignment must leave early, since memcpy may not be given overlapping source and
  // destination.
  if (this == &other) return *this;
  ELEM_BASE::operator=(other);
  std::memcpy(static_cast<void*>(&el_line), static_cast<const void*>(&other.el_line), kUnionSize);
  return *this;
}

EL_LIST::EL_LIST() = default;
EL_LIST::EL_LIST(const EL_LIST& other) = default;
EL_LIST& EL_LIST::operator=(const EL_LIST& other) = default;

PTLI::PTLI() = default;
PTLI::PTLI(const PTLI& other) = default;
PTLI& PTLI::operator=(const PTLI& other) = default;

GL_LIST::GL_LIST() = default;
GL_LIST::GL_LIST(const GL_LIST& other) = default;
GL_LIST& GL_LIST::operator=(const GL_LIST& other) = default;
GL_LIST::~GL_LIST() = default;
