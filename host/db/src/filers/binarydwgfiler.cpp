// The host's binary DWG filer: the byte buffer, numbers, texts and references.
#include "db/binarydwgfiler.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "core/textcodec.h"
#include "filers/compactvalues.h"

namespace vlt::host {
namespace {
// Room made at a record's first write and first reference (most objects'
// records fit).
constexpr std::size_t kFirstBytes = 256;
// Both reserves are made only while a vector has no room at all, so they affect allocations and
// not what is stored.
constexpr std::size_t kFirstReferences = 8;
}  // namespace

namespace {

using compact::loadLittleEndian;
using compact::storeLittleEndian;

// `count` UTF-16 code units at `at` as a wide text. Texts of the basic
// plane without surrogates, as nearly all are, widen unit by unit into the
// text's own room; others go through the UTF-16 decoder.
void widenUnits(const std::uint8_t* at, std::size_t count, std::wstring& text) {
  text.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Each unit is put together from its bytes rather than read through a cast pointer, since a
    // text can start at an odd offset in the record.
    const std::uint16_t unit = loadLittleEndian<std::uint16_t>(at + 2 * i);
    // 0xD800 to 0xDFFF are halves of surrogate pairs, which mean nothing one by one. The units
    // widened so far are dropped and the whole text is decoded again from its first unit, so the
    // result can be shorter than `count`.
    if (unit >= 0xD800 && unit < 0xE000) {
      std::u16string units(count, u'\0');
      for (std::size_t k = 0; k < count; ++k) units[k] = loadLittleEndian<std::uint16_t>(at + 2 * k);
      text = utf16ToWide(units);
      return;
    }
    text[i] = static_cast<wchar_t>(unit);
  }
}

// The unsigned integer with the same size as T, which the fixed encoding stores byte by byte.
// std::make_unsigned_t accepts neither double nor bool, hence the two specialisations; the sizes
// must match because the values pass through std::bit_cast.
template <class T>
struct Raw {
  using type = std::make_unsigned_t<T>;
};
template <>
struct Raw<double> {
  using type = std::uint64_t;
};
template <>
struct Raw<bool> {
  using type = std::uint8_t;
};

// The number of a decimal real at `at` (its mantissa and power): numbers of
// up to four bytes, as nearly all coordinates are, joined here; longer
// ones through takeVarint. 0 bytes taken for malformed data.
[[gnu::always_inline]] inline std::size_t takeDecimalWord(const std::uint8_t* at, const std::uint8_t* end,
                                                         std::uint64_t& word) {
  // Each test below relies on the ones before it having failed: when at[1] is looked at, at[0] is
  // known to have its top bit set, so it is not the last byte. The length is checked first so that
  // no byte at or past `end` is read.
  const std::ptrdiff_t left = end - at;
  if (left >= 1 && at[0] < 0x80) {
    word = at[0];
    return 1;
  }
  if (left >= 2 && at[1] < 0x80) {
    // Seven bits a byte, lowest first. The bytes F1 01 give 0x71 | 1 << 7 = 113 + 128 = 241.
    word = std::uint64_t{at[0] & 0x7Fu} | std::uint64_t{at[1]} << 7;
    return 2;
  }
  if (left >= 3 && at[2] < 0x80) {
    word = std::uint64_t{at[0] & 0x7Fu} | std::uint64_t{at[1] & 0x7Fu} << 7 | std::uint64_t{at[2]} << 14;
    return 3;
  }
  if (left >= 4 && at[3] < 0x80) {
    word = std::uint64_t{at[0] & 0x7Fu} | std::uint64_t{at[1] & 0x7Fu} << 7 | std::uint64_t{at[2] & 0x7Fu} << 14 |
           std::uint64_t{at[3]} << 21;
    return 4;
  }
  // Reached for numbers of five bytes and more, and also when the data ends before a last byte
  // (top bit clear) was found.
  return compact::takeVarint(at, end, 57, word);
}

// Decodes `count` compact reals from [at, end) (their byte of forms, then
// their bytes); `at` moves past them. False for malformed data.
inline bool decodeReals(const std::uint8_t*& at, const std::uint8_t* end, double* values, int count) {
  // On failure `at` may have moved and some values may already be written, so the caller must set
  // both right, as readReals does.
  if (at >= end) return false;
  const unsigned forms = *at++;
  // The bits above the values' forms are never set.
  if ((forms >> (2 * count)) != 0) return false;
  // The forms by how often records hold them: decimals (of one or two
  // bytes mostly), zeros, then the others.
  for (int i = 0; i < count; ++i) {
    // Value i has its form in bits 2i and 2i + 1, so three values use bits 0 to 5 and bits 6 and 7
    // must be zero.
    const unsigned form = (forms >> (2 * i)) & 3;
    if (form == compact::kRealDecimal) {
      std::uint64_t word = 0;
      const std::size_t n = takeDecimalWord(at, end, word);
      if (n == 0) return false;
      at += n;
      // The low three bits are the power of ten, the rest the zigzag mantissa. The word 241 gives
      // power 1 and 241 >> 3 = 30, which unzigzags to 15, so the value is 15 / 10 = 1.5. Dividing
      // by an exact power rounds once; multiplying by 0.1 would bring in that factor's own
      // rounding error.
      values[i] = static_cast<double>(static_cast<std::int64_t>(compact::unzigzag(word >> 3))) /
                  compact::kPowersOfTen[word & 7];
    } else if (form == compact::kRealZero) {
      // A zero has no bytes beyond its form, so `at` stays where it is.
      values[i] = 0.0;
    } else if (form == compact::kRealFloat) {
      if (end - at < 4) return false;
      values[i] = static_cast<double>(std::bit_cast<float>(compact::loadLittleEndian<std::uint32_t>(at)));
      at += 4;
    } else {
      if (end - at < 8) return false;
      values[i] = std::bit_cast<double>(compact::loadLittleEndian<std::uint64_t>(at));
      at += 8;
    }
  }
  return true;
}

// Decodes one real filed on its own (as decodeReals does for one): its
// form, then its bytes, without the loop over the forms.
[[gnu::always_inline]] inline bool decodeLoneReal(const std::uint8_t*& at, const std::uint8_t* end, double& value) {
  if (at >= end) return false;
  // With a single value the byte of forms is the form itself, so the whole byte is compared, and
  // one with higher bits set matches no form.
  const std::uint8_t form = *at;
  // Works on a copy of the cursor: on failure both `at` and `value` are left as they were, unlike
  // in decodeReals.
  const std::uint8_t* p = at + 1;
  const std::ptrdiff_t left = end - p;
  if (form == compact::kRealDecimal) {
    std::uint64_t word = 0;
    const std::size_t n = takeDecimalWord(p, end, word);
    if (n == 0) return false;
    p += n;
    value = static_cast<double>(static_cast<std::int64_t>(compact::unzigzag(word >> 3))) /
            compact::kPowersOfTen[word & 7];
  } else if (form == compact::kRealZero) {
    value = 0.0;
  } else if (form == compact::kRealFloat) {
    if (left < 4) return false;
    value = static_cast<double>(std::bit_cast<float>(compact::loadLittleEndian<std::uint32_t>(p)));
    p += 4;
  } else if (form == compact::kRealDouble) {
    if (left < 8) return false;
    value = std::bit_cast<double>(compact::loadLittleEndian<std::uint64_t>(p));
    p += 8;
  } else {
    return false;  // bits above the value's form
  }
  at = p;
  return true;
}

}  // namespace

// Starts empty, for writing.
BinaryDwgFiler::BinaryDwgFiler(AcDb::FilerType type, AcDbDatabase* database)
    : type_(type), database_(database) {}

// Takes over bytes already filed, to be read from the start together with the references their
// indexes point into.
BinaryDwgFiler::BinaryDwgFiler(std::vector<std::uint8_t> data, std::vector<DwgReference> references,
                               AcDb::FilerType type, AcDbDatabase* database)
    : data_(std::move(data)), references_(std::move(references)), type_(type), database_(database) {}

// Reads bytes that belong to someone else without copying them. They must stay alive and in place
// until own() has copied them or the filer has been given other data.
BinaryDwgFiler::BinaryDwgFiler(std::span<const std::uint8_t> borrowed, std::vector<DwgReference> references,
                               AcDb::FilerType type, AcDbDatabase* database)
    : view_(borrowed), borrowed_(true), references_(std::move(references)), type_(type), database_(database) {}

const std::vector<std::uint8_t>& BinaryDwgFiler::data() const {
  // The caller gets a vector, so borrowed bytes have to be copied into it first; even this const
  // call can therefore allocate.
  own();
  return data_;
}

// Turns borrowed bytes into the filer's own, keeping the position. Everything that touches data_
// directly has to call this first, because data_ does not hold the record while it is borrowed.
// Later calls return at once.
void BinaryDwgFiler::own() const {
  if (!borrowed_) return;
  data_.assign(view_.begin(), view_.end());
  view_ = {};
  borrowed_ = false;
}

void BinaryDwgFiler::reset(std::vector<std::uint8_t> data, std::vector<DwgReference> references) {
  // The view and its flag are dropped along with the old bytes, or reads would go on using the
  // borrowed ones.
  data_ = std::move(data);
  view_ = {};
  borrowed_ = false;
  references_ = std::move(references);
  position_ = 0;
}

// Makes the filer ready to read another record without copying it. The same rule of lifetime holds
// as for the borrowing constructor. The filer status is left alone; clear() is what sets it back.
void BinaryDwgFiler::borrow(std::span<const std::uint8_t> borrowed, std::vector<DwgReference> references) {
  data_.clear();
  view_ = borrowed;
  borrowed_ = true;
  references_ = std::move(references);
  position_ = 0;
  basePartOffset_.reset();
}

void BinaryDwgFiler::clear() {
  // Clearing a vector keeps its room, so a filer used for record after record does not allocate
  // anew for each.
  data_.clear();
  view_ = {};
  borrowed_ = false;
  references_.clear();
  position_ = 0;
  basePartOffset_.reset();
  resetFilerStatus();
}

void BinaryDwgFiler::noteBasePart() {
  // The first call wins: noted at 40 bytes, the offset stays 40 even if called again at 90. It is
  // taken from the size of the record, not from the position.
  if (!basePartOffset_) basePartOffset_ = static_cast<std::uint32_t>(size());
}

void BinaryDwgFiler::setDwgVersion(AcDb::AcDbDwgVersion version, AcDb::MaintenanceReleaseVersion maintenance) {
  version_ = version;
  maintenance_ = maintenance;
}

Acad::ErrorStatus BinaryDwgFiler::dwgVersion(AcDb::AcDbDwgVersion& version,
                                             AcDb::MaintenanceReleaseVersion& maintenance) const {
  // The version set for this filer, in place of the fixed current one that the base class reports.
  version = version_;
  maintenance = maintenance_;
  return Acad::eOk;
}

Acad::ErrorStatus BinaryDwgFiler::fail() {
  // Moving to the end makes later reads fail as well, rather than take bytes from the middle of a
  // value as something else. The status stays set, so a caller may do a run of reads and check
  // once afterwards.
  position_ = size();
  setFilerStatus(Acad::eInvalidInput);
  return Acad::eInvalidInput;
}

Acad::ErrorStatus BinaryDwgFiler::put(const void* bytes, std::size_t count) {
  // Comes before the null check, so a null pointer with no bytes is accepted.
  if (count == 0) return Acad::eOk;
  if (bytes == nullptr) return Acad::eInvalidInput;
  const auto* from = static_cast<const std::uint8_t*>(bytes);
  // Must come before the position is compared with data_.size(), which does not describe a
  // borrowed record.
  own();
  if (position_ == data_.size()) {
    // A record's first write makes room for a small record whole, rather
    // than growing from one byte by doubling.
    if (data_.capacity() == 0) data_.reserve(kFirstBytes);
    // Written at the end, as most writes are: appended, not zeroed first
    // (the few bytes of a value one by one, without a call to copy them).
    if (count <= 16) {
      for (std::size_t i = 0; i < count; ++i) data_.push_back(from[i]);
    } else {
      data_.insert(data_.end(), from, from + count);
    }
  } else {
    // After a seek back, bytes are overwritten and the record grows only by what sticks out: with
    // 10 bytes and the position at 8, writing 4 replaces two and adds two. The address is taken
    // after the resize, which may move the buffer.
    if (position_ + count > data_.size()) data_.resize(position_ + count);
    std::memcpy(data_.data() + position_, from, count);
  }
  position_ += count;
  return Acad::eOk;
}

Acad::ErrorStatus BinaryDwgFiler::take(void* bytes, std::size_t count) {
  // All or nothing: a value cut off by the end of the record is not read in part. The caller's
  // buffer is zeroed so that it never holds leftovers.
  if (count > left()) {
    if (bytes != nullptr && count > 0) std::memset(bytes, 0, count);
    return fail();
  }
  if (count > 0) std::memcpy(bytes, base() + position_, count);
  position_ += count;
  return Acad::eOk;
}

template <class T>
Acad::ErrorStatus BinaryDwgFiler::putValue(T value) {
  // The two encodings part here. The fixed one files each value in its full size, lowest byte
  // first, so a record does not depend on the byte order of the machine.
  if (encoding_ == FilerEncoding::kCompact) return putCompact(value);
  using U = typename Raw<T>::type;
  std::uint8_t bytes[sizeof(U)];
  storeLittleEndian(std::bit_cast<U>(value), bytes);
  return put(bytes, sizeof(U));
}

// Inlined into each reader: a value read is one call, the reader's.
template <class T>
[[gnu::always_inline]] inline Acad::ErrorStatus BinaryDwgFiler::takeValue(T* value) {
  if (encoding_ == FilerEncoding::kCompact) return takeCompact(value);
  using U = typename Raw<T>::type;
  std::uint8_t bytes[sizeof(U)] = {};
  const Acad::ErrorStatus es = take(bytes, sizeof(U));
  // A failed read gives zero, not an untouched variable.
  const U raw = es == Acad::eOk ? loadLittleEndian<U>(bytes) : U(0);
  // With a null pointer the value is still passed over, so the reads after it stay in step, but
  // the call reports invalid input unless the read itself failed first.
  if (value != nullptr) {
    // A bool may only hold 0 or 1, so a byte such as 2 must be tested rather than copied in bit
    // for bit.
    if constexpr (std::is_same_v<T, bool>)
      *value = raw != 0;
    else
      *value = std::bit_cast<T>(raw);
  } else if (es == Acad::eOk) {
    return Acad::eInvalidInput;
  }
  return es;
}

Acad::ErrorStatus BinaryDwgFiler::putNumber(std::uint64_t value) {
  // Room for the longest 64-bit number; seven bits a byte make that ten bytes. The value 300 is
  // filed as AC 02.
  std::uint8_t bytes[compact::maxVarintBytes(64)];
  return put(bytes, compact::putVarint(bytes, value));
}

// Most numbers are a single byte: that is read where the number is asked
// for, the longer ones in a call.
[[gnu::always_inline]] inline bool BinaryDwgFiler::takeNumber(unsigned bits, std::uint64_t& value) {
  const std::uint8_t* const start = base();
  // A byte below 0x80 is a whole number of seven bits and fits every width asked for, so `bits`
  // matters only to the longer path.
  if (position_ < size() && start[position_] < 0x80) {
    value = start[position_++];
    return true;
  }
  return takeLongerNumber(bits, value);
}

bool BinaryDwgFiler::takeLongerNumber(unsigned bits, std::uint64_t& value) {
  const std::uint8_t* const start = base();
  const std::size_t end = size();
  const std::size_t taken =
      position_ < end ? compact::takeVarint(start + position_, start + end, bits, value) : 0;
  // Nothing is taken for malformed data, so the position stays and the status is untouched. The
  // caller decides: most call fail(), readByteText goes back to its start.
  position_ += taken;
  return taken != 0;
}

// Integers of 16 bits and more as variable-length numbers of their signed
// value; 8-bit ones and bools as their byte; reals in their shortest form.
template <class T>
Acad::ErrorStatus BinaryDwgFiler::putCompact(T value) {
  if constexpr (std::is_same_v<T, double>) {
    // Through writeReals with a count of one, so a lone real has a byte of forms of its own, as
    // decodeLoneReal expects.
    return writeReals(&value, 1);
  } else if constexpr (sizeof(T) == 1) {
    const auto byte = static_cast<std::uint8_t>(value);
    return put(&byte, 1);
  } else {
    using U = std::make_unsigned_t<T>;
    // The cast to U keeps the number to its own width before the zigzag step. An Int16 of -3 is
    // 0xFFFD and becomes 5, a single byte; without the cast its sign would spread over all 64
    // bits.
    return putNumber(compact::zigzag<8 * sizeof(T)>(static_cast<std::uint64_t>(static_cast<U>(value))));
  }
}

template <class T>
[[gnu::always_inline]] inline Acad::ErrorStatus BinaryDwgFiler::takeCompact(T* value) {
  Acad::ErrorStatus es = Acad::eOk;
  T result{};
  if constexpr (std::is_same_v<T, double>) {
    const std::uint8_t* const start = base();
    // The position is capped at the size so that the pointer never goes past the end of the bytes.
    const std::uint8_t* at = start + std::min(position_, size());
    if (decodeLoneReal(at, start + size(), result)) {
      position_ = static_cast<std::size_t>(at - start);
    } else {
      result = 0.0;
      es = fail();
    }
  } else if constexpr (sizeof(T) == 1) {
    std::uint8_t byte = 0;
    es = take(&byte, 1);
    if constexpr (std::is_same_v<T, bool>)
      result = byte != 0;
    else
      result = static_cast<T>(byte);
  } else {
    std::uint64_t number = 0;
    // The reverse of putCompact: 5 unzigzags to -3 in 64 bits, and the casts cut that to T's
    // width, 0xFFFD for an Int16, which is -3 again.
    if (takeNumber(8 * sizeof(T), number))
      result = static_cast<T>(static_cast<std::make_unsigned_t<T>>(compact::unzigzag(number)));
    else
      es = fail();
  }
  // As in takeValue, the number has been passed over by now even when there is nowhere to put it.
  if (value == nullptr) return es == Acad::eOk ? Acad::eInvalidInput : es;
  *value = result;
  return es;
}

// Files up to three reals as a group. In the compact encoding they share one byte of forms, so a
// group must be read back by readReals with the same count, not as lone reals.
Acad::ErrorStatus BinaryDwgFiler::writeReals(const double* values, int count) {
  if (encoding_ != FilerEncoding::kCompact) {
    for (int i = 0; i < count; ++i) {
      const Acad::ErrorStatus es = putValue(values[i]);
      if (es != Acad::eOk) return es;
    }
    return Acad::eOk;
  }
  // One byte of forms, two bits a value, then the values' bytes.
  std::uint8_t bytes[1 + 3 * 9];
  std::uint8_t forms = 0;
  // The first byte is kept free for the forms, which are complete only after the loop. A point of
  // one two-byte decimal and two zeros takes 1 + 2 = 3 bytes, where the fixed encoding takes 24.
  std::size_t at = 1;
  for (int i = 0; i < count; ++i) {
    std::size_t length = 0;
    forms |= static_cast<std::uint8_t>(compact::putReal(values[i], bytes + at, length) << (2 * i));
    at += length;
  }
  bytes[0] = forms;
  return put(bytes, at);
}

Acad::ErrorStatus BinaryDwgFiler::readReals(double* values, int count) {
  if (encoding_ != FilerEncoding::kCompact) {
    // Goes on after a failure so that every value is set, those not read to zero, and returns the
    // first error.
    Acad::ErrorStatus result = Acad::eOk;
    for (int i = 0; i < count; ++i) {
      const Acad::ErrorStatus es = takeValue(&values[i]);
      if (es != Acad::eOk && result == Acad::eOk) result = es;
    }
    return result;
  }
  const std::uint8_t* const start = base();
  const std::uint8_t* at = start + std::min(position_, size());
  const bool good = decodeReals(at, start + size(), values, count);
  if (!good) {
    // decodeReals may have stored some values before it failed; the group is given back as zeros
    // rather than half read.
    for (int k = 0; k < count; ++k) values[k] = 0.0;
    return fail();
  }
  position_ = static_cast<std::size_t>(at - start);
  return Acad::eOk;
}

// Reads `count` reals that were written one by one, each with its own byte of forms when compact.
// Same result as that many readDouble calls, but the position is stored only once, after the last
// value.
Acad::ErrorStatus BinaryDwgFiler::readLoneReals(double* values, int count) {
  // The fixed encoding files every real on its own either way.
  if (encoding_ != FilerEncoding::kCompact) return readReals(values, count);
  const std::uint8_t* const start = base();
  const std::uint8_t* const end = start + size();
  const std::uint8_t* at = start + std::min(position_, size());
  for (int i = 0; i < count; ++i) {
    if (!decodeLoneReal(at, end, values[i])) {
      // As the reads one by one leave it: the failed value and those after
      // it zero, the filer at its end.
      for (int k = i; k < count; ++k) values[k] = 0.0;
      return fail();
    }
  }
  position_ = static_cast<std::size_t>(at - start);
  return Acad::eOk;
}

namespace {

// The common forms of an entity's fields, decoded from [at, end) without a
// state of the filer's own: false (with `at` anywhere) for any other form,
// which the readers one by one then read.
struct EntityFieldsDecoder {
  // The decoder's own cursor. The filer's position is not touched, which is what lets the caller
  // drop a failed try and start over.
  const std::uint8_t* at;
  const std::uint8_t* end;
  // Refers to the filer's own list, which must not change while the decoder is in use.
  const std::vector<DwgReference>& references;

  // Each read inlined where the fields are decoded: a call a field cost
  // as much as the decoding.
  [[gnu::always_inline]] bool number(unsigned bits, std::uint64_t& value) {
    if (at >= end) return false;
    const std::size_t n = compact::takeVarint(at, end, bits, value);
    at += n;
    return n != 0;
  }
  [[gnu::always_inline]] bool reference(AcDbObjectId& id) {
    std::uint64_t value = 0;
    if (!number(32, value)) return false;
    // Zero is the null reference and the others are one above their index, so 3 means
    // references[2]. An index outside the list is refused here, and the slower reader then reports
    // it.
    if (value == 0) {
      id = AcDbObjectId();
      return true;
    }
    if (value - 1 >= references.size()) return false;
    id = references[static_cast<std::size_t>(value - 1)].id;
    return true;
  }
  template <class T>
  [[gnu::always_inline]] bool integer(T& value) {
    // The width limits what is accepted and has to match the width the field was written with.
    std::uint64_t word = 0;
    if (!number(8 * sizeof(T), word)) return false;
    value = static_cast<T>(static_cast<std::make_unsigned_t<T>>(compact::unzigzag(word)));
    return true;
  }
  // A null or empty text only.
  bool emptyText(AcString& text) {
    // Byte 0 is a null text and 1 an empty one; both leave `text` empty here. A text with
    // characters starts with a larger number and sends the whole entity to the readers one by one.
    if (at >= end || *at > 1) return false;
    ++at;
    text.setEmpty();
    return true;
  }
  bool real(double& value) { return decodeLoneReal(at, end, value); }
};

}  // namespace

// Reads the common fields of an entity in the order they are filed. The quick path either takes
// all of them or leaves the position alone; fields it had already filled are then written again by
// the slower path, which also does the failing for malformed data.
Acad::ErrorStatus BinaryDwgFiler::readEntityFields(EntityFields& f) {
  if (encoding_ == FilerEncoding::kCompact) {
    const std::uint8_t* const start = base();
    EntityFieldsDecoder d{start + std::min(position_, size()), start + size(), references_};
    // The order of these operands is the order on file, since && runs them left to right and stops
    // at the first that fails. It must stay the same as in the calls further down.
    if (d.reference(f.layer) && d.integer(f.color) && d.emptyText(f.colorName) && d.emptyText(f.bookName) &&
        d.reference(f.linetype) && d.real(f.linetypeScale) && d.integer(f.lineWeight) &&
        d.integer(f.visibility) && d.integer(f.transparency) && d.reference(f.plotStyle) &&
        d.reference(f.material)) {
      // Only now does the filer move past the fields. The status is returned rather than eOk, so
      // an earlier failure still shows.
      position_ = static_cast<std::size_t>(d.at - start);
      return AcDbDwgFiler::filerStatus();
    }
  }
  // Nothing taken yet: the readers one by one, from the same position.
  AcDbHardPointerId layer, linetype, plotStyle, material;
  // The readers want pointers to these exact types, so the values pass through locals and are
  // copied to the fields afterwards.
  Adesk::Int16 lineWeight = 0, visibility = 0;
  // Naming the class calls this class's readers directly, without virtual dispatch, as the quick
  // path does not go through overridden readers either. Single results are not checked: a failed
  // read here records itself in the status returned at the end.
  BinaryDwgFiler::readHardPointerId(&layer);
  BinaryDwgFiler::readUInt32(&f.color);
  BinaryDwgFiler::readString(f.colorName);
  BinaryDwgFiler::readString(f.bookName);
  BinaryDwgFiler::readHardPointerId(&linetype);
  BinaryDwgFiler::readDouble(&f.linetypeScale);
  BinaryDwgFiler::readInt16(&lineWeight);
  BinaryDwgFiler::readInt16(&visibility);
  BinaryDwgFiler::readUInt32(&f.transparency);
  BinaryDwgFiler::readHardPointerId(&plotStyle);
  BinaryDwgFiler::readHardPointerId(&material);
  f.layer = layer;
  f.linetype = linetype;
  f.plotStyle = plotStyle;
  f.material = material;
  f.lineWeight = lineWeight;
  f.visibility = visibility;
  return AcDbDwgFiler::filerStatus();
}

// Nothing on file tells the type or width of a value, so a record must be read with the same types
// in the same order as it was written. All these pairs share takeValue and putValue.
Acad::ErrorStatus BinaryDwgFiler::readInt64(Adesk::Int64* v) { return takeValue(v); }
Acad::ErrorStatus BinaryDwgFiler::writeInt64(Adesk::Int64 v) { return putValue(v); }
Acad::ErrorStatus BinaryDwgFiler::readInt32(Adesk::Int32* v) { return takeValue(v); }
Acad::ErrorStatus BinaryDwgFiler::writeInt32(Adesk::Int32 v) { return putValue(v); }
Acad::ErrorStatus BinaryDwgFiler::readInt16(Adesk::Int16* v) { return takeValue(v); }
Acad::ErrorStatus BinaryDwgFiler::writeInt16(Adesk::Int16 v) { return putValue(v); }
Acad::ErrorStatus BinaryDwgFiler::readInt8(Adesk::Int8* v) { return takeValue(v); }
Acad::ErrorStatus BinaryDwgFiler::writeInt8(Adesk::Int8 v) { return putValue(v); }
Acad::ErrorStatus BinaryDwgFiler::readUInt64(Adesk::UInt64* v) { return takeValue(v); }
Acad::ErrorStatus BinaryDwgFiler::writeUInt64(Adesk::UInt64 v) { return putValue(v); }
Acad::ErrorStatus BinaryDwgFiler::readUInt32(Adesk::UInt32* v) { return takeValue(v); }
Acad::ErrorStatus BinaryDwgFiler::writeUInt32(Adesk::UInt32 v) { return putValue(v); }
Acad::ErrorStatus BinaryDwgFiler::readUInt16(Adesk::UInt16* v) { return takeValue(v); }
Acad::ErrorStatus BinaryDwgFiler::writeUInt16(Adesk::UInt16 v) { return putValue(v); }
Acad::ErrorStatus BinaryDwgFiler::readUInt8(Adesk::UInt8* v) { return takeValue(v); }
Acad::ErrorStatus BinaryDwgFiler::writeUInt8(Adesk::UInt8 v) { return putValue(v); }
Acad::ErrorStatus BinaryDwgFiler::readBool(bool* v) { return takeValue(v); }
Acad::ErrorStatus BinaryDwgFiler::writeBool(bool v) { return putValue(v); }
Acad::ErrorStatus BinaryDwgFiler::readDouble(double* v) { return takeValue(v); }
Acad::ErrorStatus BinaryDwgFiler::writeDouble(double v) { return putValue(v); }

// The 32-bit Boolean keeps the whole word on file.
Acad::ErrorStatus BinaryDwgFiler::readBoolean(Adesk::Boolean* value) {
  // Read as a full Int32, which matches writeBoolean; readBool takes a single byte and would leave
  // the reads after it out of step.
  Adesk::Int32 word = 0;
  const Acad::ErrorStatus es = takeValue(&word);
  if (value != nullptr) *value = static_cast<Adesk::Boolean>(word);
  return value == nullptr && es == Acad::eOk ? Acad::eInvalidInput : es;
}

Acad::ErrorStatus BinaryDwgFiler::writeBoolean(Adesk::Boolean value) {
  return putValue(static_cast<Adesk::Int32>(value));
}

Acad::ErrorStatus BinaryDwgFiler::readBytes(void* buffer, Adesk::UIntPtr length) {
  // Refused before anything is taken, so here, unlike with the value readers, a null buffer does
  // not move the position.
  if (buffer == nullptr && length > 0) return Acad::eInvalidInput;
  return take(buffer, static_cast<std::size_t>(length));
}

Acad::ErrorStatus BinaryDwgFiler::writeBytes(const void* buffer, Adesk::UIntPtr length) {
  // The bytes go in as they are in both encodings and without a length; the reader has to know how
  // many to ask for.
  return put(buffer, static_cast<std::size_t>(length));
}

Acad::ErrorStatus BinaryDwgFiler::readAddress(void** address) {
  Adesk::UInt64 value = 0;
  const Acad::ErrorStatus es = takeValue(&value);
  // A failed read leaves `value` zero and so gives a null pointer. A null `address` just passes
  // over the value.
  if (address != nullptr) *address = reinterpret_cast<void*>(static_cast<std::uintptr_t>(value));
  return es;
}

Acad::ErrorStatus BinaryDwgFiler::writeAddress(const void* address) {
  // Filed as a 64-bit number whatever the size of a pointer. The address means something only
  // within the process that wrote it.
  return putValue(static_cast<Adesk::UInt64>(reinterpret_cast<std::uintptr_t>(address)));
}

Acad::ErrorStatus BinaryDwgFiler::readAcDbHandle(AcDbHandle* handle) {
  Adesk::UInt64 value = 0;
  const Acad::ErrorStatus es = takeValue(&value);
  // A failed read gives the handle of value zero.
  if (handle != nullptr) *handle = AcDbHandle(value);
  return es;
}

Acad::ErrorStatus BinaryDwgFiler::writeAcDbHandle(const AcDbHandle& handle) {
  // The handle goes in as a plain 64-bit number and not through the list of references.
  return putValue(handle.value());
}

Acad::ErrorStatus BinaryDwgFiler::seek(Adesk::Int64 offset, int method) {
  Adesk::Int64 base = 0;
  // The methods count from the start, the present position and the end, as SEEK_SET, SEEK_CUR and
  // SEEK_END do.
  switch (method) {
    case 0: base = 0; break;
    case 1: base = static_cast<Adesk::Int64>(position_); break;
    case 2: base = static_cast<Adesk::Int64>(size()); break;
    default: return Acad::eInvalidInput;
  }
  const Adesk::Int64 end = static_cast<Adesk::Int64>(size());
  // The target must lie from 0 to the size, the end included. With 100 bytes and the position at
  // 40, method 1 accepts offsets from -40 to 60. A refused seek changes neither position nor
  // status.
  if ((offset < 0 && -offset > base) || (offset > 0 && offset > end - base)) return Acad::eInvalidInput;
  position_ = static_cast<std::size_t>(base + offset);
  return Acad::eOk;
}

// Texts: a 32-bit count of UTF-16 code units (kNullReference for a null
// text), then the code units.
Acad::ErrorStatus BinaryDwgFiler::writeWide(const wchar_t* text, std::size_t length, bool isNull) {
  if (encoding_ == FilerEncoding::kCompact) return writeCompactText(text, length, isNull);
  if (isNull) return putValue(kNullReference);
  const std::wstring_view wide(text, length);
  // Texts of the basic plane, as nearly all are, are one unit a character.
  if (length < kNullReference &&
      std::all_of(wide.begin(), wide.end(), [](wchar_t c) { return c >= 0 && c < 0xD800; })) {
    // The count goes first, so the position used for the units below already lies behind it. "AB"
    // is filed as 02 00 00 00 41 00 42 00.
    Acad::ErrorStatus es = putValue(static_cast<std::uint32_t>(length));
    if (es != Acad::eOk || length == 0) return es;
    own();
    const std::size_t at = position_;
    // Grows only when the units reach past the end, so a text written over earlier bytes leaves
    // those behind it in place.
    if (at + 2 * length > data_.size()) data_.resize(at + 2 * length);
    for (std::size_t i = 0; i < length; ++i)
      storeLittleEndian<std::uint16_t>(static_cast<std::uint16_t>(wide[i]), data_.data() + at + 2 * i);
    position_ += 2 * length;
    return Acad::eOk;
  }
  // The count on file is of code units, not characters: one character above U+FFFF counts as two.
  const std::u16string units = wideToUtf16(wide);
  // A count equal to kNullReference would be read back as a null text.
  if (units.size() >= kNullReference) return Acad::eInvalidInput;
  Acad::ErrorStatus es = putValue(static_cast<std::uint32_t>(units.size()));
  if (es != Acad::eOk) return es;
  std::vector<std::uint8_t> bytes(units.size() * 2);
  for (std::size_t i = 0; i < units.size(); ++i) storeLittleEndian<std::uint16_t>(units[i], &bytes[2 * i]);
  return put(bytes.data(), bytes.size());
}

Acad::ErrorStatus BinaryDwgFiler::readWide(std::wstring& text, bool& isNull) {
  text.clear();
  // Set before anything is read, so a failed read leaves an empty, null text.
  isNull = true;
  if (encoding_ == FilerEncoding::kCompact) return readCompactText(text, isNull);
  std::uint32_t count = 0;
  Acad::ErrorStatus es = takeValue(&count);
  if (es != Acad::eOk) return es;
  if (count == kNullReference) return Acad::eOk;
  // Checked before any room is made, so a damaged count cannot ask for more text than the record
  // has bytes for. Halving what is left avoids doubling the count, which could overflow.
  if (count > left() / 2) return fail();
  const std::uint8_t* at = base() + position_;
  position_ += 2 * static_cast<std::size_t>(count);
  isNull = false;
  widenUnits(at, count, text);
  return Acad::eOk;
}

// Compact texts: one number, 0 for a null text, else 1 + (units << 1 |
// wide); then a byte a character (all below 256) or UTF-16 code units.
Acad::ErrorStatus BinaryDwgFiler::writeCompactText(const wchar_t* text, std::size_t length, bool isNull) {
  // 0 is null and 1 is empty, each a single byte. Two narrow characters give (2 << 1) + 1 = 5, two
  // wide units ((2 << 1) | 1) + 1 = 6.
  if (isNull) return putNumber(0);
  const std::wstring_view wide(text, length);
  // An empty text passes this test as well and is filed as 1, which the readers' shortcuts look
  // for. The check against 0 is for platforms where wchar_t is signed.
  if (std::all_of(wide.begin(), wide.end(), [](wchar_t c) { return c >= 0 && c < 0x100; })) {
    Acad::ErrorStatus es = putNumber((std::uint64_t{length} << 1) + 1);
    if (es != Acad::eOk || length == 0) return es;
    // Taken after the header, whose write has moved the position.
    own();
    const std::size_t at = position_;
    if (at + length > data_.size()) data_.resize(at + length);
    for (std::size_t i = 0; i < length; ++i) data_[at + i] = static_cast<std::uint8_t>(wide[i]);
    position_ += length;
    return Acad::eOk;
  }
  const std::u16string units = wideToUtf16(wide);
  Acad::ErrorStatus es = putNumber(((std::uint64_t{units.size()} << 1) | 1) + 1);
  if (es != Acad::eOk) return es;
  std::vector<std::uint8_t> bytes(units.size() * 2);
  for (std::size_t i = 0; i < units.size(); ++i) storeLittleEndian<std::uint16_t>(units[i], &bytes[2 * i]);
  return put(bytes.data(), bytes.size());
}

Acad::ErrorStatus BinaryDwgFiler::readCompactText(std::wstring& text, bool& isNull) {
  // Most texts of a record (colour and book names) are null or empty.
  if (position_ < size() && base()[position_] <= 1) {
    // Relies on readWide having cleared the text already; only null and empty are left to tell
    // apart.
    isNull = base()[position_++] == 0;
    return Acad::eOk;
  }
  std::uint64_t header = 0;
  if (!takeNumber(64, header)) return fail();
  if (header == 0) return Acad::eOk;
  // Undoes the header: 5 gives 4, so narrow with a count of 2; 6 gives 5, so wide with a count of
  // 2.
  const bool wide = ((header - 1) & 1) != 0;
  const std::uint64_t count = (header - 1) >> 1;
  // A narrow character needs one byte and a wide unit two, so the limit depends on the form.
  if (count > (wide ? left() / 2 : left())) return fail();
  const std::uint8_t* at = base() + position_;
  isNull = false;
  const auto n = static_cast<std::size_t>(count);
  if (!wide) {
    // Widened in the text's own room (an assign from bytes would build a
    // text of its own first).
    text.resize(n);
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<wchar_t>(at[i]);
    position_ += n;
    return Acad::eOk;
  }
  position_ += 2 * n;
  widenUnits(at, n, text);
  return Acad::eOk;
}

// Gives the characters as bytes, without widening, when the text is filed that way. For a null or
// wide text, malformed data or the fixed encoding it returns false with position, status and
// `text` unchanged, so the caller can still use the ordinary reader.
bool BinaryDwgFiler::readByteText(std::string& text) {
  if (encoding_ != FilerEncoding::kCompact) return false;
  const std::size_t start = position_;
  std::uint64_t header = 0;
  // The test for zero has to come before the subtractions, which would wrap around for a null
  // text.
  if (!takeNumber(64, header) || header == 0 || ((header - 1) & 1) != 0 || (header - 1) >> 1 > left()) {
    position_ = start;
    return false;
  }
  const auto n = static_cast<std::size_t>((header - 1) >> 1);
  const std::uint8_t* at = base() + position_;
  // One byte is one character from 0 to 255, not UTF-8: U+00E9 is the single byte E9.
  text.assign(reinterpret_cast<const char*>(at), n);
  position_ += n;
  return true;
}

// Puts the id at the end of the list and files its index. The kind is kept in the list and not in
// the bytes, and an id written twice gets two entries.
Acad::ErrorStatus BinaryDwgFiler::writeReference(ReferenceKind kind, const AcDbObjectId& id) {
  const bool compact = encoding_ == FilerEncoding::kCompact;
  if (id.isNull()) return compact ? putNumber(0) : putValue(kNullReference);
  if (references_.size() >= kNullReference) return Acad::eInvalidInput;
  // The index is taken before the id is added. The first reference has index 0, filed as 1 in the
  // compact encoding, where 0 is null, and as four zero bytes in the fixed one.
  const auto index = static_cast<std::uint32_t>(references_.size());
  if (references_.capacity() == 0) references_.reserve(kFirstReferences);
  references_.push_back({kind, id});
  // A plain number without the zigzag step that integers get, so it cannot be read back with
  // readUInt32.
  return compact ? putNumber(std::uint64_t{index} + 1) : putValue(index);
}

// The kind is not looked at, so a reference filed as one kind can be read as another. The id is
// null unless the read succeeds.
[[gnu::always_inline]] inline Acad::ErrorStatus BinaryDwgFiler::readReference(ReferenceKind, AcDbObjectId& id) {
  id = AcDbObjectId();
  std::uint64_t index = kNullReference;
  if (encoding_ == FilerEncoding::kCompact) {
    std::uint64_t number = 0;
    if (!takeNumber(32, number)) return fail();
    if (number == 0) return Acad::eOk;
    index = number - 1;
  } else {
    std::uint32_t fixed = 0;
    const Acad::ErrorStatus es = takeValue(&fixed);
    if (es != Acad::eOk || fixed == kNullReference) return es;
    index = fixed;
  }
  // An index beyond the list means that the bytes and the references do not belong together or are
  // damaged.
  if (index >= references_.size()) return fail();
  id = references_[static_cast<std::size_t>(index)].id;
  return Acad::eOk;
}

Acad::ErrorStatus BinaryDwgFiler::readHardOwnershipId(AcDbHardOwnershipId* id) {
  AcDbObjectId value;
  const Acad::ErrorStatus es = readReference(ReferenceKind::kHardOwnership, value);
  // Tested after the read, so the reference is passed over even with nowhere to put it. The three
  // other id readers below work the same way.
  if (id == nullptr) return Acad::eInvalidInput;
  *id = value;
  return es;
}

Acad::ErrorStatus BinaryDwgFiler::writeHardOwnershipId(const AcDbHardOwnershipId& id) {
  // The four writers differ only in the kind they put in the list; the bytes they file are the
  // same.
  return writeReference(ReferenceKind::kHardOwnership, id);
}

Acad::ErrorStatus BinaryDwgFiler::readSoftOwnershipId(AcDbSoftOwnershipId* id) {
  AcDbObjectId value;
  const Acad::ErrorStatus es = readReference(ReferenceKind::kSoftOwnership, value);
  if (id == nullptr) return Acad::eInvalidInput;
  *id = value;
  return es;
}

Acad::ErrorStatus BinaryDwgFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
  return writeReference(ReferenceKind::kSoftOwnership, id);
}

Acad::ErrorStatus BinaryDwgFiler::readHardPointerId(AcDbHardPointerId* id) {
  AcDbObjectId value;
  const Acad::ErrorStatus es = readReference(ReferenceKind::kHardPointer, value);
  if (id == nullptr) return Acad::eInvalidInput;
  *id = value;
  return es;
}

Acad::ErrorStatus BinaryDwgFiler::writeHardPointerId(const AcDbHardPointerId& id) {
  return writeReference(ReferenceKind::kHardPointer, id);
}

Acad::ErrorStatus BinaryDwgFiler::readSoftPointerId(AcDbSoftPointerId* id) {
  AcDbObjectId value;
  const Acad::ErrorStatus es = readReference(ReferenceKind::kSoftPointer, value);
  if (id == nullptr) return Acad::eInvalidInput;
  *id = value;
  return es;
}

Acad::ErrorStatus BinaryDwgFiler::writeSoftPointerId(const AcDbSoftPointerId& id) {
  return writeReference(ReferenceKind::kSoftPointer, id);
}

}  // namespace vlt::host
