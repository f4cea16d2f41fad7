#pragma once
// The header variables of a drawing, by upper-case name ("INSUNITS",
// "TILEMODE", "CLAYER", ...). AcDbDatabase offers typed members for them;
// this table lets the drawing files write and read them all.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "db/dbid.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vlt::db {

using HeaderValue =
    std::variant<bool, Adesk::Int16, Adesk::Int32, double, std::wstring, AcGePoint3d, AcGeVector3d, AcDbObjectId>;

class HeaderVariables {
 public:
  using Map = std::map<std::wstring, HeaderValue, std::less<>>;

  HeaderVariables() : mGeneration(nextGeneration()) {}
  HeaderVariables(const HeaderVariables& other) : mValues(other.mValues), mGeneration(nextGeneration()) {}
  HeaderVariables(HeaderVariables&& other) noexcept
      : mValues(std::move(other.mValues)), mGeneration(nextGeneration()) {
    other.mGeneration = nextGeneration();
  }
  HeaderVariables& operator=(const HeaderVariables& other) {
    mValues = other.mValues;
    mGeneration = nextGeneration();
    return *this;
  }
  HeaderVariables& operator=(HeaderVariables&& other) noexcept {
    mValues = std::move(other.mValues);
    mGeneration = nextGeneration();
    other.mGeneration = nextGeneration();
    return *this;
  }

  // Null when the variable is unknown.
  const HeaderValue* find(std::wstring_view name) const;
  // Sets a variable; a known variable keeps its type (eInvalidInput for a
  // value of another type), an unknown one is added.
  Acad::ErrorStatus set(std::wstring_view name, const HeaderValue& value);
  template <class T>
  T get(std::wstring_view name, const T& fallback = T()) const {
    const HeaderValue* v = find(name);
    if (v == nullptr) return fallback;
    const T* t = std::get_if<T>(v);
    return t == nullptr ? fallback : *t;
  }
  const Map& all() const { return mValues; }
  void clear() {
    mValues.clear();
    mGeneration = nextGeneration();
  }
  // A number that changes with every change of the table (a set, a clear,
  // an assignment) and that no two tables share: what is read from the
  // table may be kept while it stays.
  std::uint64_t generation() const { return mGeneration; }
  // The lookups by name made on this thread so far (a count for tests).
  static std::size_t lookups();

 private:
  static std::uint64_t nextGeneration() noexcept;

  Map mValues;
  std::uint64_t mGeneration;
};

}  // namespace vlt::db
