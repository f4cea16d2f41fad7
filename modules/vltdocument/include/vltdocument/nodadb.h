#pragma once
// vlt::adb::NodAdb: the analysis-database store kept inside a drawing, as a
// tree of dictionaries below the named-object dictionary:
//
//   "VELTPLUS" / store name (for example "DIZID") / "ADBASE" / kwh / kwl / index
//
// where kwh and kwl are written as plain decimal ("%d") and the index of a
// record within its key as six digits ("000000", "000001", ...); each record
// is one vlt::VLT_AdbRecord (the older VLT_CObjAdbRecord is read, never
// written). The store makes the levels from kwh down; it never makes the
// three upper ones, and does not open without them.
//
// One record index serves read and write and every key: mode 0 sets it to
// 0, mode 1 advances it, any other mode keeps it. Every operation runs in a
// scoped transaction on the store's drawing; nothing throws.
//
// Status codes beyond the interface's: 2 a read of an empty record, 5 a
// group that could not be taken out of the store dictionary, 99 no drawing,
// a dictionary that cannot be written, a record of another class or a
// record that could not be added.
#include "vltadbaccess/adbmanager.h"

#include "db/dbenums.h"
#include "db/dbid.h"

#include <memory>
#include <string>

class AcDbDatabase;
class AcDbDictionary;
class VLT_DOZTransactionManager;

namespace vlt::adb {

inline constexpr ad_error_t AD_ERR_EMPTY_RECORD = 2;
inline constexpr ad_error_t AD_ERR_REMOVE_FAILED = 5;
inline constexpr ad_error_t AD_ERR_FAILED = 99;

// The standard store name.
inline constexpr const wchar_t* kStandardNodAdbName = L"DIZID";

class NodAdb : public IAdb {
 public:
  // On the host's working database.
  NodAdb();
  // On `db` (not owned); nothing is opened.
  explicit NodAdb(AcDbDatabase* db);
  // Closes the store.
  ~NodAdb() override;

  // Finds "VELTPLUS", `name` in it and "ADBASE" in that: 0 when all three
  // are there, 3 when one is missing (the name dictionary is kept as soon as
  // it is found), 99 without a drawing or named-object dictionary. Without
  // a drawing (after close) the working database is taken. Only
  // kVirazuLocking is supported; another mode is reported and the store
  // opened shared all the same.
  ad_error_t open(const std::wstring& name, AdbLockMode lockMode) override;
  bool isOpen() const override;
  // Logs the closing and forgets the dictionaries and the drawing; 0.
  ad_error_t close() override;

  ad_error_t getNextKey(int& kwh, int& kwl) const override;
  // Keys are the entry names as integers (leading digits; 0 without any);
  // `keys` is not cleared first.
  ad_error_t getKeysForKwh(int kwh, KeySet& keys) const override;
  ad_error_t getKeysForKwhAndRange(int kwh, KeySet& keys, int kwlFrom, int kwlTo) const override;
  bool exists(int kwh, int kwl) const override;

  // Record locks have no effect in a drawing: 0.
  ad_error_t lock(int kwh, int kwl) override;
  ad_error_t unlock(int kwh, int kwl) override;

  // `size` is the buffer's capacity on entry (0: only the length is asked
  // for) and the record's length on return; 1 when the record is longer than
  // the buffer, 2 for an empty record.
  ad_error_t read(int kwh, int kwl, void* buffer, unsigned& size, AdbReadWriteMode mode) const override;
  // Mode 0 replaces the key's records by one record "000000": the new record
  // is added first and the others removed after it, so that a failed add
  // keeps the old records (99). Mode 1 stores after the current record, any
  // other mode over it; a record that stood there goes once the new one is in.
  ad_error_t write(int kwh, int kwl, const void* data, unsigned length, AdbReadWriteMode mode) override;
  // Every record of (kwh, kwl); with kwl < 0 the whole group kwh.
  ad_error_t del(int kwh, int kwl) override;

  // The store's name dictionary (level 2 of the tree).
  AcDbObjectId _dbId() const { return m_nameDictId; }
  // The drawing the store works on; null after close().
  AcDbDatabase* database() const { return m_db; }
  // The name the store was last opened with.
  const std::wstring& name() const { return m_name; }

 private:
  AcDbDictionary* storeDictionary(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode) const;
  AcDbDictionary* kwhDictionary(VLT_DOZTransactionManager& tm, int kwh, AcDb::OpenMode mode, bool create) const;
  AcDbDictionary* kwlDictionary(VLT_DOZTransactionManager& tm, int kwh, int kwl, AcDb::OpenMode mode, bool create) const;
  std::unique_ptr<VLT_DOZTransactionManager> transaction() const;

  AcDbObjectId m_adbDictId;
  AcDbObjectId m_nameDictId;
  AcDbDatabase* m_db = nullptr;
  mutable int m_index = 0;
  std::wstring m_name;
};

// The creator of in-drawing stores (store type 0): a store on the working
// database of this moment, opened with `name`. The store is returned whether
// it opened (0) or its dictionaries are missing (3); any other result is
// reported and gives an empty pointer. When its drawing is destroyed, the
// store is closed and its entry taken out of the store manager.
AdbPtr createNodAdb(const std::wstring& name, AdbLockMode lockMode);

}  // namespace vlt::adb
