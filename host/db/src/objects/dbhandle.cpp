/*
 * Converts handles between 64-bit values, hexadecimal text and eight bytes with the highest first.
 * Two templates serve both wide and narrow characters, and bad text or a short buffer gives 0 or
 * false, with no exception.
 */
#include "db/dbhandle.h"

namespace {

template <typename Char>
Adesk::UInt64 parseHex(const Char* text) {
  if (text == nullptr) return 0;
  Adesk::UInt64 value = 0;
  int digits = 0;
  for (const Char* p = text; *p != 0; ++p) {
    int d;
    if (*p >= '0' && *p <= '9') {
      d = int(*p - '0');
    } else if (*p >= 'a' && *p <= 'f') {
      d = int(*p - 'a') + 10;
    } else if (*p >= 'A' && *p <= 'F') {
      d = int(*p - 'A') + 10;
    } else {
      // One wrong character makes the whole text 0, not just the part after it: "1G" gives 0, and
      // so does a "0x" prefix.
      return 0;
    }
    // Sixteen digits fill 64 bits. Leading zeros count as digits, so a seventeenth digit gives 0
    // even if the value would fit.
    if (++digits > 16) return 0;
    value = (value << 4) | Adesk::UInt64(d);
  }
  return value;
}

template <typename Char>
bool formatHex(Adesk::UInt64 value, Char* buffer, std::size_t length) {
  if (buffer == nullptr || length == 0) return false;
  Char digits[17];
  std::size_t n = 0;
  // The digits come out lowest first: 0x1F gives 'F', then '1', and the copy below turns them
  // round. The test at the end of the loop lets the value 0 still give "0".
  do {
    const int d = int(value & 0xF);
    digits[n++] = Char(d < 10 ? '0' + d : 'A' + d - 10);
    value >>= 4;
  } while (value != 0);
  // The terminating zero needs a place too, so "1F" takes a length of 3.
  if (n + 1 > length) {
    buffer[0] = 0;
    return false;
  }
  for (std::size_t i = 0; i < n; ++i) buffer[i] = digits[n - 1 - i];
  buffer[n] = 0;
  return true;
}

}  // namespace

AcDbHandle::AcDbHandle(const wchar_t* hex) : mValue(parseHex(hex)) {}
AcDbHandle::AcDbHandle(const char* hex) : mValue(parseHex(hex)) {}

bool AcDbHandle::getIntoAsciiBuffer(wchar_t* buffer, std::size_t length) const {
  return formatHex(mValue, buffer, length);
}

bool AcDbHandle::getIntoAsciiBuffer(char* buffer, std::size_t length) const {
  return formatHex(mValue, buffer, length);
}

void AcDbHandle::copyToOldType(Adesk::UInt8 bytes[8]) const {
  // The shift runs from 56 down to 0, so the value 0x1F puts 0x1F in bytes[7] and 0 in the others.
  // copyFromOldType reverses this.
  for (int i = 0; i < 8; ++i) bytes[i] = Adesk::UInt8(mValue >> (8 * (7 - i)));
}

void AcDbHandle::copyFromOldType(const Adesk::UInt8 bytes[8]) {
  mValue = 0;
  for (int i = 0; i < 8; ++i) mValue = (mValue << 8) | bytes[i];
}
