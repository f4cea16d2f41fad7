#pragma once
// The keyed record store of the analysis database.
//
// A store keeps records under keys of two ints: the group key `kwh` (at least
// 0) and the key within the group `kwl`. Under one key it keeps an ordered
// sequence of records, each a block of bytes of any length, and remembers the
// current record of the key between calls.
#include "vltadbaccess/noncopyable.h"

#include <set>
#include <stdexcept>
#include <string>
#include <utility>

// Result code of the store operations: 0 success, 1 a read whose record did
// not fit the caller's buffer, 3 no such key or no further record or key;
// any other value is a failure that the store reports.
using ad_error_t = int;
inline constexpr ad_error_t AD_ERR_NONE = 0;
inline constexpr ad_error_t AD_ERR_BUFFER_TOO_SMALL = 1;
inline constexpr ad_error_t AD_ERR_NOTFOUND = 3;

namespace vlt::adb {

// Which record of a key's sequence a read or write addresses.
//   0: read the first record / discard the key's records and write the first
//   1: read the record after the current one / append after the current one
//  -1: read the current record again / replace the current record
enum AdbReadWriteMode : int {
  kFirst = 0,
  kNext = 1,
  kCurrent = -1,
};

// The lock under which a store is opened.
enum AdbLockMode : int {
  kVirazuLocking = 0,
};

// The store implementation: 0 the store kept inside a drawing, 2 the store of
// an analysis database file. Implementations register their creators with
// the manager under these numbers.
enum AdbType : int {
  kNodAdb = 0,
  kFileAdb = 2,
};

using KeyPair = std::pair<int, int>;  // first kwh, second kwl
using KeySet = std::set<int>;         // kwl values, ascending

// The library's exception, thrown by the copy operations when a store fails.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message);
  explicit Exception(const char* message);
  Exception(const Exception& other);
  Exception& operator=(const Exception& other);
  ~Exception() override;
};

class IAdb : private vlt::noncopyable {
 public:
  IAdb();
  virtual ~IAdb();

  virtual ad_error_t open(const std::wstring& name, AdbLockMode lockMode) = 0;
  virtual bool isOpen() const = 0;
  virtual ad_error_t close() = 0;

  // Moves kwl to the next key of kwh after it that holds records;
  // AD_ERR_NOTFOUND when there is none.
  virtual ad_error_t getNextKey(int& kwh, int& kwl) const = 0;
  // Adds every kwl of kwh that holds records.
  virtual ad_error_t getKeysForKwh(int kwh, KeySet& kwls) const = 0;
  // The same for kwl from kwlFrom to kwlTo inclusive.
  virtual ad_error_t getKeysForKwhAndRange(int kwh, KeySet& kwls, int kwlFrom,
                                           int kwlTo) const = 0;
  virtual bool exists(int kwh, int kwl) const = 0;

  virtual ad_error_t lock(int kwh, int kwl) = 0;
  virtual ad_error_t unlock(int kwh, int kwl) = 0;

  // On entry `length` is the size of `buffer`, on return the record's size.
  // Copies at most the buffer size; AD_ERR_BUFFER_TOO_SMALL when the record
  // did not fit.
  virtual ad_error_t read(int kwh, int kwl, void* buffer, unsigned& length,
                          AdbReadWriteMode mode) const = 0;
  // Writes one record of `length` bytes at the place the mode selects.
  virtual ad_error_t write(int kwh, int kwl, const void* data, unsigned length,
                           AdbReadWriteMode mode) = 0;
  // Removes all records of the key; a negative kwl removes every key of kwh.
  virtual ad_error_t del(int kwh, int kwl) = 0;

  // Update numbers change whenever the store or the key changes; -1 for a
  // store that does not count them.
  virtual int getUpdateNo() const;
  virtual int getUpdateNo(int kwh, int kwl) const;
  virtual int getIndex() const;
};

}  // namespace vlt::adb
