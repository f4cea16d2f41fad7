// The attributes of block references: appending, iterating, opening,
// erasing with the reference; attribute definitions of blocks.
#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbAttribute* attribute) {
  AcDbObjectId id;
  // For callers that do not need the new id; the checks are those of the overload below.
  return appendAttribute(id, attribute);
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbObjectId& attributeId, AcDbAttribute* attribute) {
  // Cleared first, so a refusal by the checks below leaves a null id.
  attributeId = AcDbObjectId::kNull;
  if (attribute == nullptr) return Acad::eNullPtr;
  if (!isWriteEnabled()) return Acad::ErrorStatus(45);  // not open for write
  AcDbDatabase* db = database();
  if (db == nullptr) return Acad::eNoDatabase;
  if (attribute->database() != nullptr) return Acad::ErrorStatus(26);  // already in a database
  assertWriteEnabled();
  // An attribute without a layer takes the reference's properties before it enters the database.
  if (attribute->layerId().isNull()) attribute->setPropertiesFrom(this);
  const Acad::ErrorStatus es = db->addAcDbObject(attributeId, attribute);
  if (es != Acad::eOk) return es;
  // The owner and the list entry are set after the database has accepted the attribute, so a
  // failed add leaves the reference's list as it was. The attribute is not closed here.
  attribute->setOwnerId(objectId());
  mAttributes.push_back(attributeId);
  return Acad::eOk;
}

AcDbObjectIterator* AcDbBlockReference::attributeIterator() const {
  assertReadEnabled();
  // The iterator gets its own list of the attributes alive now; ones appended later do not show up
  // in it.
  std::vector<AcDbObjectIterator::Entry> live;
  for (const AcDbObjectId& id : mAttributes)
    if (!id.isNull() && !id.isErased()) live.push_back({id, nullptr});
  return new AcDbObjectIterator(std::move(live));
}

Acad::ErrorStatus AcDbBlockReference::openAttribute(AcDbAttribute*& attribute, AcDbObjectId id, AcDb::OpenMode mode,
                                                    bool openErased) {
  attribute = nullptr;
  assertReadEnabled();
  bool mine = false;
  for (const AcDbObjectId& a : mAttributes) mine |= a == id;
  // Ids that are not in this reference's list are refused, even if they name a valid attribute of
  // another reference.
  if (!mine) return Acad::eInvalidInput;
  return acdbOpenObject(attribute, id, mode, openErased);
}

std::vector<AcDbObjectId> AcDbBlockReference::attributeIds() const {
  assertReadEnabled();
  return mAttributes;
}

// Replaces the list alone; the attributes themselves, their owners and their erased state are not
// touched.
void AcDbBlockReference::vltSetAttributeIds(const std::vector<AcDbObjectId>& ids) {
  assertWriteEnabled();
  mAttributes = ids;
}

Acad::ErrorStatus AcDbBlockReference::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = AcDbEntity::subErase(erasing);
  if (es != Acad::eOk) return es;
  for (const AcDbObjectId& id : mAttributes) {
    AcDbObject* attribute = nullptr;
    // Opened even when erased, since undoing an erase has to reach attributes that went with the
    // reference. The state test after it skips those already as wanted.
    if (acdbOpenObject(attribute, id, AcDb::kForWrite, true) != Acad::eOk) continue;
    if (attribute->isErased() != erasing) attribute->erase(erasing);
    attribute->close();
  }
  return Acad::eOk;
}

bool AcDbBlockTableRecord::hasAttributeDefinitions() const {
  assertReadEnabled();
  for (const AcDbObjectId& id : mEntities) {
    if (id.isErased()) continue;
    // The class is taken from the id, so no entity has to be opened. An id without a known class
    // is passed over.
    const AcRxClass* cls = id.objectClass();
    if (cls != nullptr && cls->isDerivedFrom(AcDbAttributeDefinition::desc())) return true;
  }
  return false;
}
