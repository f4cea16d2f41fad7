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
  // The positioning symbols' listing.
  kTextPosStyle = 24,
  kTextPosLabel = 25,
  kTextPosLine1 = 26,
  kTextPosLine2 = 27,
  kTextPosInsert = 28,
  kTextPosStart = 29,
  kTextPosEnd = 30,
};

// The application name the records give the version notice.
inline constexpr const wchar_t* kRecordApp = L"VeltCAD.ARX";
// The module's application (class registration, demand loading).
inline constexpr const wchar_t* kAppName = L"VELTCAD_DBX";
// The named-object dictionary's entries of the positioning styles and of
// the hatches along curves.
inline constexpr const wchar_t* kPosStyleDict = L"VLT_POSITIONING";
inline constexpr const wchar_t* kHatchCurveDict = L"VELT_HATCHCURVE";

}  // namespace vlt::drafting
