#pragma once
// A column support's fields as its owner's record lists them: "upper
// column width x: 0.3" and so on (the Y width and the two-width flag only
// where the owner files two widths).
#include "vltmodulekit/fields.h"
#include "vltstructmodel/columnsup.h"

#include <string>
#include <vector>

namespace vlt::structmodel {

inline void listColumn(std::vector<vlt::kit::ListedField>& out, const wchar_t* at, const VLT_CColumnSup& s,
                       bool twoWidths) {
  const std::wstring prefix = std::wstring(at) + L" column ";
  out.push_back({prefix + L"width x", vlt::kit::listingTextOf(s.getWidthX())});
  if (twoWidths) out.push_back({prefix + L"width y", vlt::kit::listingTextOf(s.getWidthY())});
  out.push_back({prefix + L"length", vlt::kit::listingTextOf(s.getLength())});
  out.push_back({prefix + L"fixity", vlt::kit::listingTextOf(s.getFixity())});
  out.push_back({prefix + L"material number", std::to_wstring(s.getMaterialNr())});
  if (twoWidths) out.push_back({prefix + L"two widths", s.hasTwoWidths() ? L"1" : L"0"});
}

// The owner's support word under `word`, then the upper and the lower
// column.
inline std::vector<vlt::kit::ListedField> listColumns(const wchar_t* word, Adesk::Int32 value,
                                                      const VLT_CColumnSup& upper, const VLT_CColumnSup& lower,
                                                      bool twoWidths) {
  std::vector<vlt::kit::ListedField> out{{word, std::to_wstring(value)}};
  listColumn(out, L"upper", upper, twoWidths);
  listColumn(out, L"lower", lower, twoWidths);
  return out;
}

}  // namespace vlt::structmodel
