#pragma once
// The one place where record stores are created and shared in a process.
//
// Store implementations register a creator per store type; applications open
// stores by name (typically a path) and type. Every further open of the same
// name and type returns the same store until it has been closed as often as
// it was opened.
#include "vltadbaccess/adb.h"
#include "vltadbaccess/blob.h"

#include <memory>
#include <string>

namespace vlt::adb {

using AdbPtr = std::shared_ptr<IAdb>;
// Makes a new store of a type; an empty pointer on failure.
using AdbCreator = AdbPtr (*)(const std::wstring& name, AdbLockMode lockMode);

class AdbManager : private vlt::noncopyable {
 public:
  AdbManager();
  ~AdbManager();

  // The process-wide manager, created on the first call.
  static AdbManager& instance();

  // Registers the creator of a store type; the first registration of a type
  // wins (a later one is reported at debug level and ignored).
  void regCreator(AdbType type, AdbCreator creator);

  // The shared store of (name, type); opened through the type's creator when
  // it is not in the table yet. Empty when no store could be created. The
  // lock mode counts only for the first open. Names compare case-sensitively.
  AdbPtr open(const std::wstring& name, AdbType type, AdbLockMode lockMode);

  // A new store from the type's creator, not shared and not entered.
  AdbPtr createOnly(const std::wstring& name, AdbType type, AdbLockMode lockMode);
  AdbPtr createOnly(const std::string& name, AdbType type, AdbLockMode lockMode);

  // Gives back one use of (name, type); the last use removes the entry. The
  // store's own close() is not called; the store dies with its last owner.
  void close(const std::wstring& name, AdbType type);

  // Takes the entry of (name, type) out whatever its use count; when `store`
  // is given, only while the entry holds that store. The store dies with its
  // last owner. True when an entry went.
  bool remove(const std::wstring& name, AdbType type, const IAdb* store = nullptr);

  // Forgets every shared store, whatever its use count. Creators stay.
  void closeAll();

 private:
  struct Data;
  Data* m_data;
};

// Scoped access to the shared store of one name and type. Destroying the
// handle drops its pointer only: the use stays with the manager until
// AdbManager::close() or closeAll().
class UseAdb {
 public:
  UseAdb(const std::wstring& name, AdbType type);
  ~UseAdb();

  // The store; null (reported at debug level) when there is none.
  IAdb* operator->();
  const IAdb* operator->() const;

 private:
  AdbPtr m_adb;
};

// Reads one record into `blob` and returns the store's status: AD_ERR_NONE
// for a record (the blob is empty for a record of 0 bytes), AD_ERR_NOTFOUND
// when there is no such record, any other value when the store failed. On
// every status but AD_ERR_NONE the blob is empty.
ad_error_t readBlob(const IAdb& adb, int kwh, int kwl, AdbReadWriteMode mode, Blob& blob);

// One record as a blob; empty when the record is missing, empty or could not
// be read.
Blob readBlob(const IAdb& adb, int kwh, int kwl, AdbReadWriteMode mode);

// The same, giving the record's size in *length (when given); a non-empty
// record shorter than minSize is padded with zero bytes to minSize.
Blob readBlob(const IAdb& adb, int kwh, int kwl, AdbReadWriteMode mode, unsigned minSize,
              unsigned* length);

}  // namespace vlt::adb
