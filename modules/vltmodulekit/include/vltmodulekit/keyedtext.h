#pragma once
// vlt::kit::KeyedText: a wide text kept as three values of a keyed byte
// store (a dictionary of small byte values), each under the text's key and a
// suffix of its own:
//
//   key.version  32-bit signed: the version (`current` when written)
//   key.size     32-bit signed: n, the number of code units
//   key.data     the n code units: UTF-16, two bytes each, from version
//                `wideSince`; one byte each before it
//
//   static const auto kText = vlt::kit::KeyedText{}.current(2).wideSince(2).olderVersion(1)
//                                 .reportsShortData(&reportShort);
//   kText.write(store, key, value);  kText.read(store, key, value);
//
// The writer stores all three values of the current version (which holds
// UTF-16), each attempted, and answers whether all three were stored. The reader takes a missing version as
// `olderVersion`; a missing size or one below zero refuses the text, and so
// does data shorter than the size asks (reported through `reportsShortData`
// with the bytes asked and n first). The units read are laid over the text's
// own, cut or grown to n: a one-byte record fills only the first n bytes of
// them (its bytes taken as they stand, two to a unit), and its units are
// then the text's characters one by one; a UTF-16 record's are decoded.
// Nothing is changed when the text is refused.
#include "core/textcodec.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace vlt::kit {

// The byte store the text is kept in.
struct KeyedBytes {
  // `length` bytes of the value under `key` into `data`; false when there is
  // none or it is shorter.
  std::function<bool(const std::wstring& key, void* data, unsigned length)> read;
  // The value under `key` made `length` bytes of `data`; whether it was stored.
  std::function<bool(const std::wstring& key, const void* data, unsigned length)> write;
  // The length of the value under `key`; -1 when there is none.
  std::function<long(const std::wstring& key)> length;
};

class KeyedText {
 public:
  // The short data's report: the bytes the size asks for and the size.
  using ShortDataReport = std::function<void(const std::wstring& key, unsigned bytes, std::int32_t n)>;

  KeyedText& current(std::int32_t version) {
    current_ = version;
    return *this;
  }
  // Records from `version` on hold two bytes a unit, older ones one.
  KeyedText& wideSince(std::int32_t version) {
    wideSince_ = version;
    return *this;
  }
  // The version of a record without one.
  KeyedText& olderVersion(std::int32_t version) {
    olderVersion_ = version;
    return *this;
  }
  KeyedText& reportsShortData(ShortDataReport report) {
    shortData_ = std::move(report);
    return *this;
  }

  // Writes the current version, in UTF-16 units.
  bool write(const KeyedBytes& store, const std::wstring& key, const std::wstring& value) const {
    const std::u16string units = vlt::host::wideToUtf16(value);
    const auto size = static_cast<std::int32_t>(units.size());
    bool written = store.write(key + L".version", &current_, 4);
    written = store.write(key + L".size", &size, 4) && written;
    written = store.write(key + L".data", units.data(), static_cast<unsigned>(2 * units.size())) && written;
    return written;
  }

  bool read(const KeyedBytes& store, const std::wstring& key, std::wstring& value) const {
    std::int32_t version = olderVersion_;
    if (!store.read(key + L".version", &version, 4)) version = olderVersion_;
    std::int32_t n = 0;
    if (!store.read(key + L".size", &n, 4) || n < 0) return false;
    const bool wide = version >= wideSince_;
    const unsigned bytes = wide ? 2u * static_cast<unsigned>(n) : static_cast<unsigned>(n);
    if (n > 0 && store.length(key + L".data") < static_cast<long>(bytes)) {
      if (shortData_) shortData_(key, bytes, n);
      return false;
    }
    std::u16string units(static_cast<std::size_t>(n), u'\0');
    for (std::size_t k = 0; k < units.size() && k < value.size(); ++k) units[k] = static_cast<char16_t>(value[k]);
    if (n > 0 && !store.read(key + L".data", units.data(), bytes)) return false;
    if (wide) {
      value = vlt::host::utf16ToWide(units);
    } else {
      value.assign(units.begin(), units.end());
    }
    return true;
  }

 private:
  std::int32_t current_ = 2;
  std::int32_t wideSince_ = 2;
  std::int32_t olderVersion_ = 1;
  ShortDataReport shortData_;
};

}  // namespace vlt::kit
