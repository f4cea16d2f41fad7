#pragma once
// Helpers around the analysis-database stores:
// - vlt::adb::UsePlAdb: the in-drawing store "DIZID" and the file store of
//   one analysis-database file, each acquired from the store manager on
//   first use and given back when the helper ends;
// - vlt::adb::Lock: a record key locked for a scope;
// - the ranged synchronisation of one group's keys.
#include "vltadbaccess/adbcopy.h"
#include "vltadbaccess/adbmanager.h"
#include "vltdocument/path.h"

#include <set>

namespace vlt::adb {

class UsePlAdb {
 public:
  explicit UsePlAdb(const vlt::path& path);
  ~UsePlAdb();
  UsePlAdb(const UsePlAdb&) = delete;
  UsePlAdb& operator=(const UsePlAdb&) = delete;

  // The in-drawing store "DIZID" (store type 0), also when its dictionaries
  // are missing (not open). No store, or a cached store that belongs to
  // another drawing than the working one, is reported and throws
  // vlt::IOErrorException ("failed to open NOD adb '<full name>'.").
  IAdb& nod();
  const IAdb& nod() const;
  // The file store of the path's full name (store type 2, registered by the
  // editor applications); none throws vlt::IOErrorException ("failed to
  // open FILE adb '<full name>'.").
  IAdb& file();
  const IAdb& file() const;

 private:
  mutable AdbPtr m_nod;
  mutable AdbPtr m_file;
  AdbPtr m_third;  // store type 1: released when set, filled by nobody here
  vlt::path m_path;
};

// Locks (kwh, kwl) of a store for the scope; a key that does not lock is
// reported and throws vlt::Exception ("adb::Lock: failed to acquire lock
// for <kwh>/<kwl>."). The destructor unlocks the keys in ascending order; a
// failing unlock is reported and the next key unlocked all the same.
class Lock {
 public:
  Lock(IAdb& adb, int kwh, int kwl);
  ~Lock();
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  std::set<KeyPair> m_keys;
  IAdb& m_adb;
};

// Makes the keys kwlFrom..kwlTo of group kwh in `dst` those of `src`: keys
// the source lacks are deleted (ascending), the others copied when their
// update number changed since the copy `updateNos` remembers, or is unknown.
// Keys outside the range are never touched; kwlFrom > kwlTo does nothing. A
// failed write throws vlt::adb::Exception.
void sync(const IAdb& src, IAdb& dst, int kwh, int kwlFrom, int kwlTo, UpdateNoMap& updateNos);

}  // namespace vlt::adb
