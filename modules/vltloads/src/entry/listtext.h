#pragma once
// The texts of listed values (vltdbx list) that the module's listings
// share: reals with ten significant digits, points as x,y,z, object ids
// as their handle.
#include "db/dbid.h"
#include "ge/point3d.h"

#include <cwchar>
#include <iterator>
#include <string>

namespace vlt::loads::listing {

inline std::wstring number(double value) {
  wchar_t text[64];
  std::swprintf(text, std::size(text), L"%.10g", value);
  return text;
}

inline std::wstring point(const AcGePoint3d& p) { return number(p.x) + L"," + number(p.y) + L"," + number(p.z); }

// "none" for a null id.
inline std::wstring handle(const AcDbObjectId& id) {
  if (id.isNull()) return L"none";
  wchar_t text[17] = {};
  id.handle().getIntoAsciiBuffer(text, std::size(text));
  return text;
}

}  // namespace vlt::loads::listing
