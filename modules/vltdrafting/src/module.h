#pragma once
// What the module's sources share: its instance handle (its resources), its
// string table, and the once-per-run messages.
#include "core/wintypes.h"
#include "mfc/cstring.h"

namespace vlt::drafting {

HINSTANCE moduleInstance();
// Text `id` of the module's (German) string table; empty when missing.
CString moduleText(UINT id);

// The texts of the string table used by the level marks.
enum Text : UINT {
  kTextUndefined = 2,
  kTextFertig = 3,
  kTextRoh = 4,
  kTextHalbhalb = 5,
  kTextDraufsicht = 6,
  kTextUserBlock = 7,
  kTextKindOfMark = 8,
  kTextOben = 9,
  kTextUnten = 10,
  kTextDirection = 11,
  kTextRefPoint = 12,
  kTextSymbolPoint = 13,
  kTextDefaultTextPos = 14,
  kTextUserTextPos = 15,
  kTextPrefix = 16,
  kTextSuffix = 17,
  kTextAssociative = 18,
  kTextNotAssociative = 19,
  kTextDimStyle = 20,
  kTextBlockMissing = 21,
  kTextProxySymbol = 22,
  kTextDamagedMark = 23,
};

// The application name the records give the version notice.
inline constexpr const wchar_t* kRecordApp = L"VeltCAD.ARX";
// The module's application (class registration, demand loading).
inline constexpr const wchar_t* kAppName = L"VELTCAD_DBX";

}  // namespace vlt::drafting
