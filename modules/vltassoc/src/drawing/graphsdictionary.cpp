/*
 * Finds a named entry in the drawing's "AssocGraphs" dictionary, or makes it on request. It goes
 * down from the module's data dictionary to the subdictionary and then to the entry, creating each
 * missing level only when createIfNotExists is set. Callers get an id, never an open object, and a
 * null id stands for both absence and failure; the failure is reported.
 */
#include "drawing/graphsdictionary.h"

#include "report.h"

#include "db/dbdict.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/dictionaries.h"

namespace vlt::assoc::arx::detail {

AcDbObjectId assocGraphsEntry(AcDbDatabase* db, const wchar_t* name, AcDb::OpenMode openMode, bool createIfNotExists,
                              const std::function<AcDbObject*()>& make, const char* setAtText,
                              const char* closeText) {
  if (db == nullptr) {
    VLT_REPORT("db");
    return AcDbObjectId();
  }
  if (createIfNotExists && openMode != AcDb::kForWrite)
    VLT_REPORT("createIfNotExists ? (openMode==AcDb::kForWrite) : true").error("createIfNotExists implies kForWrite");
  VLT_DOZTransactionManager tm(db, false);
  AcDbObjectId vltpId =
      createIfNotExists ? vlt::dictionary::getOrCreateVeltPLUSDATA(db) : vlt::dictionary::getVeltPLUSDATA(db);
  if (createIfNotExists && vltpId.isNull()) VLT_REPORT("!vltpId.isNull()");
  if (vltpId.isNull()) return AcDbObjectId();
  // The drawing given, not the working one: the dictionary lives there.
  const AcDbObjectId refGraphsId = vlt::acad::get_subDict_id(vltpId, L"AssocGraphs", createIfNotExists, db);
  if (refGraphsId.isNull()) {
    if (createIfNotExists) VLT_REPORT("!refGraphsId.isNull()");
    return AcDbObjectId();
  }
  // The dictionary is opened for read first and for write only when an entry must be added, so a
  // plain lookup does not touch it.
  auto* refGraphs = vltGetObject<AcDbDictionary>(tm, refGraphsId, AcDb::kForRead);
  if (refGraphs == nullptr) {
    VLT_REPORT("refGraphs");
    return AcDbObjectId();
  }
  AcDbObjectId graphId;
  if (refGraphs->getAt(name, graphId) != Acad::eOk || graphId.isNull()) {
    graphId = AcDbObjectId();
    if (!createIfNotExists) return AcDbObjectId();
    auto* writable = vltGetObject<AcDbDictionary>(tm, refGraphsId, AcDb::kForWrite);
    if (writable == nullptr) {
      VLT_REPORT("refGraphs");
      return AcDbObjectId();
    }
    AcDbObject* object = make();
    if (writable->setAt(name, object, graphId) != Acad::eOk) {
      VLT_REPORT(setAtText);
      // A refused object has no owner in the drawing and is deleted here. Once setAt succeeds the
      // drawing owns it, so it is only closed, which lets callers open it by id.
      delete object;
      return AcDbObjectId();
    }
    if (object->close() != Acad::eOk) VLT_REPORT(closeText);
  }
  if (graphId.isNull()) VLT_REPORT("!graphId.isNull()");
  return graphId;
}

}  // namespace vlt::assoc::arx::detail
