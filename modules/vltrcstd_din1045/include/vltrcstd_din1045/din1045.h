#pragma once
// DIN 1045 anchorage and lap lengths: the classification of a request into
// small codes, the length from the tables, the dialog-settings records and
// their text form.
#include "com/com.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The classified inputs of a length request; also a dialog-settings record.
struct VLT_DIN1045Input {
  int kind = 1;         // 1 anchorage length, 2 lap length
  int steel = 1;        // 1 BSt 500, 2 BSt 420
  int bondZone = 2;     // 1 bond zone I (good bond), 2 bond zone II
  int concrete = 2;     // 1 to 5: B 15, B 25, B 35, B 45, B 55
  int alpha1 = 1;       // 1: alpha1 = 1.0, 2: alpha1 = 0.7
  int lapShare = 3;     // 1 up to 20 %, 2 up to 50 %, 3 above 50 % lapped in one section
  int wideSpacing = 1;  // 1 when the clear distance exceeds 10 bar diameters
  double asRatio = 1.0;  // required / provided steel area

  friend bool operator==(const VLT_DIN1045Input&, const VLT_DIN1045Input&) = default;
};

// Why a request was rejected: a string resource of the module (101 unknown
// concrete grade, 102 unknown steel grade), or E_INVALIDARG for a steel-area
// ratio that is negative or not finite.
struct VLT_DIN1045Rejection {
  HRESULT hr = E_FAIL;
  UINT stringId = 0;  // 0 for E_INVALIDARG
};

// The record (kind left at 1) or why it was rejected. The steel grade is
// tested before the concrete grade.
std::variant<VLT_DIN1045Input, VLT_DIN1045Rejection> classifyDin1045Input(
    bool lowerLayer, double diameterMM, std::wstring_view concreteGrade,
    std::wstring_view steelGrade, double slabWidthM, double bendUpAngle, double overlapPercentage,
    double barDistanceM, double neededAs, double resultingAs);

// The length in metres, rounded up to whole centimetres, for a bar of
// diameter `ds` metres; NaN for a record with a code outside its range.
double din1045LengthFromTable(double ds, const VLT_DIN1045Input& input);

// The grade names of the codes; empty for a code without name.
std::wstring din1045SteelName(int steel);
std::wstring din1045ConcreteName(int concrete);

// The nine strings of a record's text form, and the record from them
// (nullopt for anything but nine valid strings).
std::array<std::wstring, 9> din1045SettingsText(const VLT_DIN1045Input& input);
std::optional<VLT_DIN1045Input> din1045SettingsFromText(const std::wstring* texts,
                                                        std::size_t count);

// The module's settings records, indexed by static key.
//  get: key -1 allocates a new default record and writes its key back; a key
//       of an existing record copies it; another negative key gives a default
//       record that is not stored. E_INVALIDARG for a key never allocated.
//  put: key -1 appends and writes the new key back; an existing key
//       overwrites; another negative key stores nothing. E_INVALIDARG for a
//       key never allocated.
HRESULT getDin1045Settings(LONG& key, VLT_DIN1045Input& record);
HRESULT putDin1045Settings(LONG& key, const VLT_DIN1045Input& record);
std::size_t din1045SettingsCount();
