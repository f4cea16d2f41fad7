#pragma once
// The 64-bit handle of a database object: unique in its database, kept
// across save and load.
#include "core/adesk.h"

#include <compare>
#include <cstddef>

class AcDbHandle {
 public:
  AcDbHandle() = default;
  AcDbHandle(Adesk::UInt32 low, Adesk::UInt32 high)
      : mValue((Adesk::UInt64(high) << 32) | low) {}
  AcDbHandle(Adesk::UInt64 value) : mValue(value) {}  // NOLINT: handles convert from numbers
  // From hexadecimal text of at most 16 digits; invalid text gives the null handle.
  explicit AcDbHandle(const wchar_t* hex);
  explicit AcDbHandle(const char* hex);

  AcDbHandle& operator=(Adesk::UInt64 value) {
    mValue = value;
    return *this;
  }
  explicit operator Adesk::UInt64() const { return mValue; }
  Adesk::UInt64 value() const { return mValue; }

  bool isNull() const { return mValue == 0; }
  void setNull() { mValue = 0; }
  bool isOne() const { return mValue == 1; }
  Adesk::UInt32 low() const { return Adesk::UInt32(mValue); }
  Adesk::UInt32 high() const { return Adesk::UInt32(mValue >> 32); }
  void setLow(Adesk::UInt32 low) { mValue = (mValue & 0xFFFFFFFF00000000ull) | low; }
  void setHigh(Adesk::UInt32 high) { mValue = (Adesk::UInt64(high) << 32) | low(); }

  void increment() { ++mValue; }
  void decrement() { --mValue; }
  AcDbHandle& operator++() {
    ++mValue;
    return *this;
  }
  AcDbHandle operator++(int) {
    AcDbHandle old = *this;
    ++mValue;
    return old;
  }
  AcDbHandle operator+(const AcDbHandle& other) const { return AcDbHandle(mValue + other.mValue); }
  AcDbHandle operator-(const AcDbHandle& other) const { return AcDbHandle(mValue - other.mValue); }

  // Upper-case hexadecimal without leading zeros ("0" for null) and a NUL;
  // false when the buffer (of `length` characters, 17 needed at most) is too short.
  bool getIntoAsciiBuffer(wchar_t* buffer, std::size_t length = 17) const;
  bool getIntoAsciiBuffer(char* buffer, std::size_t length = 17) const;

  // The eight bytes of the handle, most significant first.
  void copyToOldType(Adesk::UInt8 bytes[8]) const;
  void copyFromOldType(const Adesk::UInt8 bytes[8]);

  friend bool operator==(const AcDbHandle&, const AcDbHandle&) = default;
  friend auto operator<=>(const AcDbHandle&, const AcDbHandle&) = default;

 private:
  Adesk::UInt64 mValue = 0;
};
