/*
 * Turns support condition bits into a comma-separated list of codes. The order comes from kCodes,
 * not from the caller, and the other overloads all end in the one that takes noneText.
 */
#include "vltstructelem/texts/supportconditions.h"

#include <array>
#include <utility>

namespace vlt::be {
namespace {

// The bits with their codes, in the order they are listed.
constexpr std::array<std::pair<unsigned int, const wchar_t*>, 13> kCodes{{
    {SPT_IBC_PX, L"PX"},
    {SPT_IBC_PY, L"PY"},
    {SPT_IBC_PZ, L"PZ"},
    {SPT_IBC_PXX, L"PXX"},
    {SPT_IBC_PYY, L"PYY"},
    {SPT_IBC_PZZ, L"PZZ"},
    {SPT_IBC_MX, L"MX"},
    {SPT_IBC_MY, L"MY"},
    {SPT_IBC_MZ, L"MZ"},
    {SPT_IBC_MXX, L"MXX"},
    {SPT_IBC_MYY, L"MYY"},
    {SPT_IBC_MZZ, L"MZZ"},
    {SPT_IBC_MB, L"MB"},
}};

}  // namespace

void appendWithComma(std::wstring& text, const std::wstring& item) {
  if (!text.empty()) text += L", ";
  text += item;
}

std::wstring SPT_IBC_toString(unsigned int flags, const std::wstring& noneText) {
  // Bits outside SPT_IBC_ALL do not count here: flags holding nothing else still give noneText.
  if ((flags & SPT_IBC_ALL) == 0) return noneText;
  std::wstring text;
  // PX and MZ set together give "PX, MZ"; the separator is added only once the text has content.
  for (const auto& [bit, code] : kCodes) {
    if ((flags & bit) != 0) appendWithComma(text, code);
  }
  return text;
}

std::wstring SPT_IBC_toString(unsigned int flags) { return SPT_IBC_toString(flags, L"none"); }

std::wstring SLN_IBC_toString(unsigned int flags) { return SPT_IBC_toString(flags); }

}  // namespace vlt::be
