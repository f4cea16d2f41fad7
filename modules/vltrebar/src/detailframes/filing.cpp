/*
 * Reads a style entry from a binary filer with the symbol table its name belongs to and the name
 * of the drawing's current record. The two public readers fetch table and name, and a shared
 * template runs the entry's reader and settles who closes the table.
 */
#include "detailframes/filing.h"

#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "vlt_assert/status_check.h"
#include "vltbase/binarychunk.h"

#include <type_traits>

namespace vlt::rebar::frames {
namespace {

template <class Record>
CString recordName(AcDbObjectId id, const CString& fallback) {
  if (id.isNull()) return fallback;
  VLT_CObjectOpener<Record> record(id, AcDb::kForRead, false, true);
  const ACHAR* name = nullptr;
  if (!record || record->getName(name) != Acad::eOk || name == nullptr) return fallback;
  return CString(name);
}

// The entry read against the drawing's table (closed again: a text entry's
// reader closes it itself) and its current record's name.
template <class Entry, class Table>
Acad::ErrorStatus readEntry(Entry& entry, AcDbDwgFiler* filer, int version, Table* table, const CString& current) {
  // Both start fresh for each entry, so nothing noted about a missing name passes on to the next
  // one.
  CString lastMissing;
  int repeat = 0;
  const Acad::ErrorStatus es = entry.dwgInFields(filer, version, table, current, lastMissing, repeat);
  VLT_ASSERT_STATUS(es);
  if constexpr (!std::is_same_v<Entry, VLT_CStyleText>) {
    if (table != nullptr) {
      VLT_ASSERT_STATUS(table->close());
    }
  }
  return es;
}

}  // namespace

Acad::ErrorStatus readTextEntry(VLT_CStyleText& entry, AcDbDwgFiler* filer, int version, AcDbDatabase* db) {
  AcDbTextStyleTable* table = nullptr;
  // After a failed open the pointer is set back to null, which the reading below takes as having
  // no table.
  if (db != nullptr && db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) table = nullptr;
  const CString current = db != nullptr ? recordName<AcDbTextStyleTableRecord>(db->textstyle(), CString()) : CString();
  return readEntry(entry, filer, version, table, current);
}

Acad::ErrorStatus readLineEntry(VLT_CStyleLine& entry, AcDbDwgFiler* filer, int version, AcDbDatabase* db) {
  AcDbLinetypeTable* table = nullptr;
  if (db != nullptr && db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) table = nullptr;
  // Without a drawing the name stays empty; ByLayer stands in only when the current linetype's
  // record gives no name.
  const CString current =
      db != nullptr ? recordName<AcDbLinetypeTableRecord>(db->celtype(), CString(L"ByLayer")) : CString();
  return readEntry(entry, filer, version, table, current);
}

}  // namespace vlt::rebar::frames
