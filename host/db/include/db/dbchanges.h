#pragma once
// Change counts: a sure sign that an object of a database did not change
// between two looks at it, for results kept between draws.
//
// Every object of a database counts its changes: a write open and its close,
// each write check (assertWriteEnabled, which every setter and every read of
// its fields through a filer makes), undo and redo, erase and unerase, a
// hand-over or id swap, its extended data and extension dictionary. A read
// or notify open changes nothing. An owner's count rises with every change
// of what it owns, directly or further down (a block's with its entities',
// their attributes' and vertices'), and when it gains or loses an entry.
// The counts are the process's own: they are neither filed nor listed.
//
// A class's setters need not check for write, so an object open for write
// may change without its count showing it until it is closed. While it is
// open for write (a write open, a transaction's, an upgrade from notify),
// each look at its count, at a stamp of it or at its database's count is
// itself a change: a result kept from or checked against such an object
// never holds, and one kept by a database's count holds only while none of
// its objects is open for write.
#include "db/dbid.h"

#include <cstdint>

class AcDbDatabase;

namespace vlt::db {

// The change count of the object of `id`; 0 for a null id.
std::uint32_t changeCount(AcDbObjectId id);

// A count every change of any object of the database raises (each change
// counted above raises it once): equal counts of one database taken at two
// times mean that none of its objects changed in between.
std::uint64_t databaseChangeCount(const AcDbDatabase* db);

// A number that tells a database apart from every other of the process,
// also one made later at the same address; 0 for none.
std::uint64_t databaseSerial(const AcDbDatabase* db);

// What a kept result depends on: one object, the database it lives in and
// its change count when the result was made. Equal stamps taken at two
// times mean that the object did not change in between.
struct ChangeStamp {
  std::uint64_t database = 0;
  AcDbObjectId id;
  std::uint32_t count = 0;

  static ChangeStamp of(AcDbObjectId id);
  // True when `id` is this stamp's object, unchanged since.
  bool holdsFor(AcDbObjectId current) const { return *this == of(current); }
  bool operator==(const ChangeStamp& other) const {
    return database == other.database && id == other.id && count == other.count;
  }
};

}  // namespace vlt::db
