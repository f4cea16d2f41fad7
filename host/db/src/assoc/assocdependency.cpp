// The associative framework's dependencies and the compound object ids they
// are attached to.
#include "db/dbassocdependency.h"

#include "db/dbdatabase.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filers/dxfgroups.h"
#include "objects/classregistration.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbAssocDependency, AcDbObject, 0, 0, 0, L"ACDBASSOCDEPENDENCY", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbAssocGeomDependency, AcDbAssocDependency, 0, 0, 0, L"ACDBASSOCGEOMDEPENDENCY", nullptr)

namespace {

// The sub-entity kinds a geometry dependency names.
bool isGeometryKind(int kind) {
  return kind == AcDb::kFaceSubentType || kind == AcDb::kEdgeSubentType || kind == AcDb::kVertexSubentType;
}

AcDbObjectId idOf(const resbuf& item) {
  AcDbObjectId id;
  acdbGetObjectId(id, item.resval.rlname);
  return id;
}

}  // namespace

// ---- compound ids ----

void AcDbCompoundObjectId::set(const AcDbObjectId& id, AcDbDatabase* hostDatabase) {
  mId = id;
  mHostDatabase = hostDatabase != nullptr ? hostDatabase : id.database();
}

bool AcDbCompoundObjectId::isValid() const { return mId.isValid() && !mId.isErased(); }

// ---- dependencies ----

AcDbAssocDependency::AcDbAssocDependency() = default;
AcDbAssocDependency::~AcDbAssocDependency() = default;

AcDbObjectId AcDbAssocDependency::owningAction() const {
  assertReadEnabled();
  return mAction;
}

Acad::ErrorStatus AcDbAssocDependency::setOwningAction(const AcDbObjectId& action, bool alsoSetAsDatabaseOwner) {
  assertWriteEnabled();
  mAction = action;
  return alsoSetAsDatabaseOwner ? setOwnerId(action) : Acad::eOk;
}

Acad::ErrorStatus AcDbAssocDependency::attachToObject(const AcDbCompoundObjectId& object) {
  if (!object.isValid()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mObject = object.leafId();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAssocDependency::detachFromObject() {
  assertWriteEnabled();
  mObject = AcDbObjectId::kNull;
  return Acad::eOk;
}

AcDbObjectId AcDbAssocDependency::dependentOnObject() const {
  assertReadEnabled();
  return mObject;
}

bool AcDbAssocDependency::isReadDependency() const {
  assertReadEnabled();
  return mRead;
}

bool AcDbAssocDependency::isWriteDependency() const {
  assertReadEnabled();
  return mWrite;
}

void AcDbAssocDependency::setIsReadDependency(bool yes) {
  assertWriteEnabled();
  mRead = yes;
}

void AcDbAssocDependency::setIsWriteDependency(bool yes) {
  assertWriteEnabled();
  mWrite = yes;
}

Acad::ErrorStatus AcDbAssocDependency::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeSoftPointerId(AcDbSoftPointerId(mAction));
  filer->writeSoftPointerId(AcDbSoftPointerId(mObject));
  filer->writeBool(mRead);
  filer->writeBool(mWrite);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAssocDependency::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcDbSoftPointerId action;
  AcDbSoftPointerId object;
  filer->readSoftPointerId(&action);
  filer->readSoftPointerId(&object);
  mAction = action;
  mObject = object;
  filer->readBool(&mRead);
  filer->readBool(&mWrite);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAssocDependency::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbAssocDependency");
  filer->writeObjectId(330, mAction);
  filer->writeObjectId(331, mObject);
  filer->writeBool(290, mRead);
  filer->writeBool(291, mWrite);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAssocDependency::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  mAction = AcDbObjectId::kNull;
  mObject = AcDbObjectId::kNull;
  mRead = true;
  mWrite = false;
  return vlt::db::readDxfSubclass(filer, L"AcDbAssocDependency", [&](const resbuf& item) {
    switch (item.restype) {
      case 330: mAction = idOf(item); break;
      case 331: mObject = idOf(item); break;
      case 290: mRead = item.resval.rint != 0; break;
      case 291: mWrite = item.resval.rint != 0; break;
      default: break;
    }
  });
}

// ---- geometry dependencies ----

AcDbAssocGeomDependency::AcDbAssocGeomDependency() = default;
AcDbAssocGeomDependency::~AcDbAssocGeomDependency() = default;

Acad::ErrorStatus AcDbAssocGeomDependency::setSubentities(const AcArray<AcDbSubentId>& subentIds) {
  for (int i = 0; i < subentIds.length(); ++i) {
    if (!isGeometryKind(subentIds[i].type())) return Acad::eInvalidInput;
  }
  assertWriteEnabled();
  mSubents.assign(subentIds.begin(), subentIds.end());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAssocGeomDependency::setSubentity(const AcDbSubentId& subentId) {
  AcArray<AcDbSubentId> one;
  one.append(subentId);
  return setSubentities(one);
}

Acad::ErrorStatus AcDbAssocGeomDependency::getTransientSubentIds(AcArray<AcDbSubentId>& subentIds) const {
  assertReadEnabled();
  subentIds.removeAll();
  for (const AcDbSubentId& s : mSubents) subentIds.append(s);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAssocGeomDependency::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbAssocDependency::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(static_cast<Adesk::UInt32>(mSubents.size()));
  for (const AcDbSubentId& s : mSubents) {
    filer->writeInt16(static_cast<Adesk::Int16>(s.type()));
    filer->writeInt64(static_cast<Adesk::Int64>(s.index()));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAssocGeomDependency::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbAssocDependency::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  mSubents.clear();
  Adesk::UInt32 n = 0;
  filer->readUInt32(&n);
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    Adesk::Int16 kind = 0;
    Adesk::Int64 index = 0;
    filer->readInt16(&kind);
    filer->readInt64(&index);
    if (filer->filerStatus() != Acad::eOk) break;
    if (!isGeometryKind(kind)) {
      filer->setFilerStatus(Acad::eDwgReadFailed);
      break;
    }
    mSubents.emplace_back(static_cast<AcDb::SubentType>(kind), static_cast<Adesk::GsMarker>(index));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAssocGeomDependency::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbAssocDependency::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbAssocGeomDependency");
  filer->writeInt32(90, static_cast<Adesk::Int32>(mSubents.size()));
  for (const AcDbSubentId& s : mSubents) {
    filer->writeInt16(70, static_cast<Adesk::Int16>(s.type()));
    filer->writeInt64(160, static_cast<Adesk::Int64>(s.index()));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAssocGeomDependency::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbAssocDependency::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  mSubents.clear();
  int kind = AcDb::kNullSubentType;
  bool bad = false;
  es = vlt::db::readDxfSubclass(filer, L"AcDbAssocGeomDependency", [&](const resbuf& item) {
    if (item.restype == 70) {
      kind = item.resval.rint;
      bad = bad || !isGeometryKind(kind);
    } else if (item.restype == 160 && !bad) {
      mSubents.emplace_back(static_cast<AcDb::SubentType>(kind), static_cast<Adesk::GsMarker>(item.resval.mnInt64));
    }
  });
  if (es == Acad::eOk && bad) return filer->setError(Acad::eInvalidInput, L"no sub-entity kind of a geometry");
  return es;
}

namespace {
const vlt::db::ClassRegistration registeredAssocDependency{AcDbAssocDependency::rxInit,
                                                           AcDbAssocGeomDependency::rxInit};
}  // namespace
