#pragma once
// Which parameters the records of a keeper of a drawing's parameters file:
// the keeper has no data of its own, and its records are the parameters'
// record behind its base part and subclass marker. The parameters are
// those of the keeper's drawing, else of the drawing the filer reads, else
// a set of the keeper's own.
//
// Param: instance(db), makeScratch(), assertWriteEnabled().
#include "db/dbapserv.h"
#include "db/dbmain.h"

#include <memory>

namespace vlt::rebar::keeper {

// The drawing a record is read for (null: none).
inline AcDbDatabase* readDrawing(const AcDbObject& keeper, AcDbDatabase* filerDb) {
  return keeper.database() != nullptr ? keeper.database() : filerDb;
}

// The parameters a record of `keeper` read by a filer of filerDb goes to.
template <class Param>
Param* readTarget(const AcDbObject& keeper, std::unique_ptr<Param>& scratch, AcDbDatabase* filerDb) {
  AcDbDatabase* db = readDrawing(keeper, filerDb);
  if (db != nullptr) return const_cast<Param*>(Param::instance(db));
  if (scratch == nullptr) scratch = Param::makeScratch();
  return scratch.get();
}

// The parameters the keeper's records write.
template <class Param>
const Param* writeSource(const AcDbObject& keeper, const std::unique_ptr<Param>& scratch) {
  if (keeper.database() == nullptr && scratch != nullptr) return scratch.get();
  return Param::instance(keeper.database());
}

// The editor application hears of a read of the working drawing's
// parameters.
template <class Param>
void announceRead(AcDbDatabase* db) {
  if (db != nullptr && db != acdbHostApplicationServices()->workingDatabase()) return;
  Param::assertWriteEnabled();
}

}  // namespace vlt::rebar::keeper
