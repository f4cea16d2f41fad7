/*
 * Stores an ordered list of code and value items as the data of one database object and passes it
 * in and out in three ways. Callers exchange resbuf chains, DWG filing uses the tagged item
 * stream, and DXF filing goes through resbufs group by group. The merge style travels with the
 * items in both file forms, and each reader checks it before use.
 */
#include "db/dbxrecord.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "database/dbinternal.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, 0, 0, 0, L"XRECORD", nullptr)

AcDbXrecord::AcDbXrecord() = default;
AcDbXrecord::~AcDbXrecord() = default;

// Each call builds a fresh chain that the caller must free with acutRelRb. An empty record gives
// null together with eOk.
Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** ppRb, AcDbDatabase*) const {
  if (ppRb == nullptr) return Acad::eInvalidInput;
  assertReadEnabled();
  *ppRb = vlt::db::toResbuf(mItems);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& pRb, AcDbDatabase* auxDb) {
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  vlt::db::ResItems items;
  // Conversion goes into a local list, so a chain that fails leaves the stored items as they were.
  const Acad::ErrorStatus es = vlt::db::fromResbuf(&pRb, items, auxDb != nullptr ? auxDb : database());
  if (es != Acad::eOk) return es;
  return setItems(items);
}

const vlt::db::ResItems& AcDbXrecord::items() const {
  assertReadEnabled();
  return mItems;
}

Acad::ErrorStatus AcDbXrecord::setItems(const vlt::db::ResItems& items) {
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  // Must come before the assignment, since it marks the object modified and lets undo capture the
  // old items.
  assertWriteEnabled();
  mItems = items;
  return Acad::eOk;
}

bool AcDbXrecord::isXlateReferences() const { return mXlateReferences; }
void AcDbXrecord::setXlateReferences(bool translate) {
  assertWriteEnabled();
  mXlateReferences = translate;
}
AcDb::DuplicateRecordCloning AcDbXrecord::mergeStyle() const { return mMergeStyle; }
void AcDbXrecord::setMergeStyle(AcDb::DuplicateRecordCloning style) {
  // Only the styles the record can be read back with.
  if (!vlt::db::isMergeStyle(style)) return;
  assertWriteEnabled();
  mMergeStyle = style;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // dwgInFields reads in this same order: flag, merge style, items. Changing one side alone would
  // shift everything after it.
  filer->writeBool(mXlateReferences);
  filer->writeInt16(Adesk::Int16(mMergeStyle));
  return vlt::db::writeResItems(filer, mItems);
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readBool(&mXlateReferences);
  Adesk::Int16 merge = 0;
  filer->readInt16(&merge);
  // The status is tested first because a failed read leaves merge at 0, which says nothing about
  // the stored style.
  if (filer->filerStatus() == Acad::eOk && !vlt::db::isMergeStyle(merge)) {
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  mMergeStyle = AcDb::DuplicateRecordCloning(merge);
  // Passing false allows code 100 among the items, so a record may carry subclass markers as plain
  // data.
  return vlt::db::readObjectDataItems(filer, mItems, false);
}

Acad::ErrorStatus AcDbXrecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbXrecord");
  // This has to be the first group after the marker, because dxfInFields takes a 280 as the merge
  // style only in that place.
  filer->writeInt16(280, Adesk::Int16(mMergeStyle));
  resbuf* list = vlt::db::toResbuf(mItems);
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) filer->writeResBuf(*rb);
  acutRelRb(list);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbXrecord")) return filer->setError(Acad::eBadDxfSequence, L"no AcDbXrecord data");
  mItems.clear();
  resbuf item{};
  bool first = true;
  while (!filer->atEOF() && !filer->atEndOfObject()) {
    if (filer->readResBuf(&item) != Acad::eOk) break;
    // Extended data isn't part of the record's items; the group is pushed back so that the next
    // reader of the filer finds it.
    if (item.restype >= 1000 || item.restype == AcDb::kDxfXDataStart) {
      filer->pushBackItem();
      break;
    }
    // For 280, 70, 280 the first group sets the merge style and the other two become items. A
    // leading 280 with an unacceptable style is consumed and the current style stays.
    if (first && item.restype == 280) {
      if (vlt::db::isMergeStyle(item.resval.rint)) mMergeStyle = AcDb::DuplicateRecordCloning(item.resval.rint);
      first = false;
      continue;
    }
    first = false;
    // fromResbuf follows rbnext, so the link is cleared to make it convert this one group alone.
    item.rbnext = nullptr;
    vlt::db::ResItems one;
    if (vlt::db::fromResbuf(&item, one, database()) == Acad::eOk) mItems.insert(mItems.end(), one.begin(), one.end());
  }
  return filer->filerStatus();
}
