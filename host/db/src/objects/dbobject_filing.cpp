// Filing of the base part of objects, copies, and extended data.
#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/dbmain.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/dbapserv.h"
#include "db/dbkeptcopy.h"
#include "db/dbsymtb.h"
#include "objects/dbobjectstate.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <typeinfo>
#include <utility>

#include "ge/matrix3d.h"
#include "ge/vector3d.h"

namespace vlt::db {

Acad::ErrorStatus takeSnapshot(const AcDbObject* obj, AcDb::FilerType type, Snapshot& out) {
  vlt::host::BinaryDwgFiler filer(type, obj->database());
  AcDbObject* self = const_cast<AcDbObject*>(obj);
  Acad::ErrorStatus es;
  {
    FilingScope scope(self);
    es = obj->dwgOutFields(&filer);
  }
  out.data = filer.data();  // a copy of the size written, as kept by undo
  out.references = std::move(filer.references());
  out.erased = obj->isErased();
  return es;
}

Acad::ErrorStatus restoreSnapshot(AcDbObject* obj, AcDb::FilerType type, const Snapshot& snapshot,
                                  AcDbDatabase* database) {
  vlt::host::BinaryDwgFiler filer(std::span<const std::uint8_t>(snapshot.data), snapshot.references, type,
                                  database != nullptr ? database : obj->database());
  FilingScope scope(obj);
  return obj->dwgInFields(&filer);
}

}  // namespace vlt::db

using vlt::db::ObjectAccess;

namespace {

// The base part as nearly every record holds it, read from the host's
// own filer: compact, four bytes (the owner's number, a reactor count of
// 0, the extension dictionary's number, an extended data count of 0), each
// number 0 for a null reference or one of the first 127 of the list's
// places plus one. True, the filer past it, with the same values and bytes
// taken as the readers one by one; false for any other part, nothing read
// and the status unchanged.
bool readPlainBasePart(vlt::host::BinaryDwgFiler& filer, AcDbObjectId& owner, AcDbObjectId& extDict) {
  if (filer.encoding() != vlt::host::FilerEncoding::kCompact || filer.bytesLeft() < 4 ||
      filer.vlt::host::BinaryDwgFiler::filerStatus() != Acad::eOk)
    return false;
  const Adesk::Int64 at = filer.vlt::host::BinaryDwgFiler::tell();
  const std::uint8_t* const p = filer.bytes().data() + at;
  const auto& references = filer.references();
  const std::size_t ownerNumber = p[0], dictNumber = p[2];
  if (ownerNumber >= 0x80 || p[1] != 0 || dictNumber >= 0x80 || p[3] != 0 || ownerNumber > references.size() ||
      dictNumber > references.size())
    return false;
  owner = ownerNumber == 0 ? AcDbObjectId() : references[ownerNumber - 1].id;
  extDict = dictNumber == 0 ? AcDbObjectId() : references[dictNumber - 1].id;
  filer.vlt::host::BinaryDwgFiler::seek(at + 4, 0);
  return true;
}

}  // namespace

Acad::ErrorStatus AcDbObject::dwgOut(AcDbDwgFiler* filer) const {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  return dwgOutFields(filer);
}

Acad::ErrorStatus AcDbObject::dwgIn(AcDbDwgFiler* filer) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  return dwgInFields(filer);
}

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer == nullptr) return Acad::eNullFilerPointer;
  if (auto* binary = vlt::host::binaryFilerOf(*filer)) binary->noteBasePart();
  const State& s = ObjectAccess::view(this);
  filer->writeSoftPointerId(AcDbSoftPointerId(s.owner));
  filer->writeInt32(Adesk::Int32(s.persistentReactors().size()));
  for (const AcDbObjectId& id : s.persistentReactors()) filer->writeSoftPointerId(AcDbSoftPointerId(id));
  filer->writeHardOwnershipId(AcDbHardOwnershipId(s.extDict()));
  vlt::db::writeResItems(filer, s.xdata());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(false, false);
  if (filer == nullptr) return Acad::eNullFilerPointer;
  // The host's own filer reads the common part in one call, leaving what
  // the reads one by one below leave; they read any other part, and every
  // part from another filer (one derived from it too).
  if (typeid(*filer) == typeid(vlt::host::BinaryDwgFiler)) {
    AcDbObjectId owner, extDict;
    if (readPlainBasePart(static_cast<vlt::host::BinaryDwgFiler&>(*filer), owner, extDict)) {
      if (ObjectAccess::view(this).owner != owner) {
        ObjectAccess::own(this).owner = owner;
        vlt::db::noteChange(this);  // the new owner's entry
      }
      if (!extDict.isNull() || mState) {
        State& s = ObjectAccess::own(this);
        if (!s.persistentReactors().empty()) s.setPersistentReactors({});
        s.setExtDict(extDict);
        if (!s.xdata().empty()) s.setXdata({});
        s.trim();
      }
      return Acad::eOk;
    }
  }
  // A record of an object without a state yet that holds only what a new
  // state holds (an entity nested in another's record) makes none.
  AcDbSoftPointerId owner;
  filer->readSoftPointerId(&owner);
  if (ObjectAccess::view(this).owner != owner) {
    ObjectAccess::own(this).owner = owner;
    vlt::db::noteChange(this);  // the new owner's entry
  }
  Adesk::Int32 count = 0;
  filer->readInt32(&count);
  std::vector<AcDbObjectId> reactors;
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbSoftPointerId id;
    if (filer->readSoftPointerId(&id) != Acad::eOk) break;
    if (!id.isNull()) reactors.push_back(id);
  }
  if (!reactors.empty() || mState) ObjectAccess::own(this).setPersistentReactors(std::move(reactors));
  AcDbHardOwnershipId extDict;
  filer->readHardOwnershipId(&extDict);
  if (!extDict.isNull() || mState) ObjectAccess::own(this).setExtDict(extDict);
  vlt::db::ResItems xdata;
  vlt::db::readExtendedDataItems(filer, xdata);
  if (!xdata.empty() || mState) ObjectAccess::own(this).setXdata(std::move(xdata));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (filer == nullptr) return Acad::eNullFilerPointer;
  const State& s = ObjectAccess::view(this);
  // Dimension style records carry their handle under 105 (5 is one of
  // their style variables in the DXF form).
  filer->writeAcDbHandle(isKindOf(AcDbDimStyleTableRecord::desc()) ? AcDb::kDxfDimVarHandle : AcDb::kDxfHandle,
                         handle());
  if (!s.persistentReactors().empty()) {
    filer->writeString(AcDb::kDxfControlString, L"{ACAD_REACTORS");
    for (const AcDbObjectId& id : s.persistentReactors()) filer->writeObjectId(AcDb::kDxfSoftPointerId, id);
    filer->writeString(AcDb::kDxfControlString, L"}");
  }
  if (!s.extDict().isNull()) {
    filer->writeString(AcDb::kDxfControlString, L"{ACAD_XDICTIONARY");
    filer->writeObjectId(AcDb::kDxfHardOwnershipId, s.extDict());
    filer->writeString(AcDb::kDxfControlString, L"}");
  }
  filer->writeObjectId(AcDb::kDxfSoftPointerId, s.owner);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled(false, false);
  if (filer == nullptr) return Acad::eNullFilerPointer;
  std::vector<AcDbObjectId> reactors;
  AcDbObjectId extDict, owner = ObjectAccess::view(this).owner;
  resbuf item{};
  enum { kNone, kReactors, kXDict } group = kNone;
  while (!filer->atEOF() && !filer->atEndOfObject()) {
    if (filer->readResBuf(&item) != Acad::eOk) break;
    const int code = item.restype;
    if (code == AcDb::kDxfSubclass || code == AcDb::kDxfXDataStart || code >= 1000) {
      filer->pushBackItem();
      break;
    }
    if (code == AcDb::kDxfControlString) {
      const ACHAR* text = item.resval.rstring == nullptr ? L"" : item.resval.rstring;
      if (std::wcscmp(text, L"{ACAD_REACTORS") == 0) {
        group = kReactors;
      } else if (std::wcscmp(text, L"{ACAD_XDICTIONARY") == 0) {
        group = kXDict;
      } else {
        group = kNone;
      }
      continue;
    }
    if (code == AcDb::kDxfSoftPointerId || code == AcDb::kDxfHardOwnershipId) {
      AcDbObjectId id;
      acdbGetObjectId(id, item.resval.rlname);
      if (group == kReactors) {
        if (!id.isNull()) reactors.push_back(id);
      } else if (group == kXDict) {
        extDict = id;
      } else if (code == AcDb::kDxfSoftPointerId) {
        owner = id;
      }
    }
  }
  if (mState || !reactors.empty() || !extDict.isNull() || !owner.isNull()) {
    State& s = ObjectAccess::own(this);
    s.owner = owner;
    s.setExtDict(extDict);
    s.setPersistentReactors(std::move(reactors));
  }
  vlt::db::noteChange(this);  // also the owner read, if it is another
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfOut(AcDbDxfFiler* filer, Adesk::Boolean, unsigned char*) const {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  Acad::ErrorStatus es = dxfOutFields(filer);
  if (es != Acad::eOk || ObjectAccess::view(this).xdata().empty()) return es;
  filer->writeXDataStart();
  resbuf* list = vlt::db::toResbuf(ObjectAccess::view(this).xdata());
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) filer->writeResBuf(*rb);
  acutRelRb(list);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfIn(AcDbDxfFiler* filer) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  Acad::ErrorStatus es = dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (mState) mState->setXdata({});
  if (!filer->atExtendedData()) return es;
  vlt::db::ResItems items;
  resbuf item{};
  while (!filer->atEOF() && !filer->atEndOfObject()) {
    if (filer->readResBuf(&item) != Acad::eOk) break;
    if (item.restype < 1000) {
      filer->pushBackItem();
      break;
    }
    item.rbnext = nullptr;
    vlt::db::ResItems one;
    if (vlt::db::fromResbuf(&item, one, database()) == Acad::eOk) items.insert(items.end(), one.begin(), one.end());
  }
  if (!items.empty() || mState) ObjectAccess::own(this).setXdata(std::move(items));
  return filer->filerStatus();
}

AcRxObject* AcDbObject::clone() const {
  AcRxClass* cls = isA();
  if (cls == nullptr) return nullptr;
  AcRxObject* made = cls->create();
  AcDbObject* copy = AcDbObject::cast(made);
  if (copy == nullptr) {
    delete made;
    return nullptr;
  }
  if (copy->copyFrom(this) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  return copy;
}

Acad::ErrorStatus AcDbObject::copyFrom(const AcRxObject* other) {
  const AcDbObject* source = AcDbObject::cast(other);
  if (source == nullptr || source->isA() != isA()) return Acad::eNotThatKindOfClass;
  if (source == this) return Acad::eOk;
  vlt::db::Snapshot snapshot;
  Acad::ErrorStatus es = vlt::db::takeSnapshot(source, AcDb::kCopyFiler, snapshot);
  if (es != Acad::eOk) return es;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  return vlt::db::restoreSnapshot(this, AcDb::kCopyFiler, snapshot);
}

namespace vlt::db {

namespace {

std::uint64_t& keptCopies() {
  static std::uint64_t count = 0;
  return count;
}

// A new object of the class, as clone() makes it.
AcDbObject* newOf(AcRxClass* cls) {
  if (cls == nullptr) return nullptr;
  AcRxObject* made = cls->create();
  AcDbObject* object = AcDbObject::cast(made);
  if (object == nullptr) delete made;
  return object;
}

}  // namespace

std::optional<KeptCopy> KeptCopy::of(const AcDbObject& source) {
  ++keptCopies();
  // A class whose objects clone() cannot make gives no copy.
  AcDbObject* probe = newOf(source.isA());
  if (probe == nullptr) return std::nullopt;
  delete probe;
  Snapshot snapshot;
  if (takeSnapshot(&source, AcDb::kCopyFiler, snapshot) != Acad::eOk) return std::nullopt;
  KeptCopy kept;
  kept.mClass = source.isA();
  kept.mData = std::move(snapshot.data);
  kept.mReferences = std::move(snapshot.references);
  return kept;
}

AcDbObject* KeptCopy::make() const {
  AcDbObject* copy = newOf(mClass);
  if (copy == nullptr) return nullptr;
  vlt::host::BinaryDwgFiler filer(std::span<const std::uint8_t>(mData), mReferences, AcDb::kCopyFiler, nullptr);
  Acad::ErrorStatus es;
  {
    FilingScope scope(copy);
    es = copy->dwgInFields(&filer);
  }
  if (es != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  return copy;
}

std::uint64_t KeptCopy::taken() { return keptCopies(); }

}  // namespace vlt::db

// Extended data.
resbuf* AcDbObject::xData(const ACHAR* regappName) const {
  assertReadEnabled();
  const vlt::db::ResItems& all = ObjectAccess::view(this).xdata();
  if (regappName == nullptr) return vlt::db::toResbuf(all);
  vlt::db::ResItems part;
  bool in = false;
  for (const vlt::db::ResItem& item : all) {
    if (item.code == 1001) {
      const auto* name = std::get_if<std::wstring>(&item.value);
      in = name != nullptr && vlt::db::compareNoCase(*name, regappName) == 0;
    }
    if (in) part.push_back(item);
  }
  return vlt::db::toResbuf(part);
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata) {
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  vlt::db::ResItems items;
  Acad::ErrorStatus es = vlt::db::fromResbuf(xdata, items, database());
  if (es != Acad::eOk) return es;
  if (!items.empty() && items.front().code != 1001) return Acad::eInvalidInput;
  // Every application must be registered in the database's application table.
  AcDbDatabase* db = database();
  for (const vlt::db::ResItem& item : items) {
    if (item.code < 1000) return Acad::eInvalidInput;
    if (item.code != 1001 || db == nullptr) continue;
    const auto* name = std::get_if<std::wstring>(&item.value);
    AcDbRegAppTable* table = nullptr;
    bool known = false;
    if (name != nullptr && db->getRegAppTable(table, AcDb::kForRead) == Acad::eOk) {
      known = table->has(name->c_str());
      table->close();
    }
    if (!known) return Acad::eInvalidInput;
  }
  assertWriteEnabled();
  // The applications given replace their parts; the others stay.
  auto splitApps = [](const vlt::db::ResItems& list) {
    std::vector<std::pair<std::wstring, vlt::db::ResItems>> apps;
    for (const vlt::db::ResItem& item : list) {
      if (item.code == 1001) {
        const auto* name = std::get_if<std::wstring>(&item.value);
        apps.emplace_back(name == nullptr ? std::wstring() : *name, vlt::db::ResItems());
      }
      if (!apps.empty()) apps.back().second.push_back(item);
    }
    return apps;
  };
  auto current = splitApps(ObjectAccess::view(this).xdata());
  for (auto& [name, part] : splitApps(items)) {
    bool replaced = false;
    for (auto& [oldName, oldPart] : current) {
      if (vlt::db::compareNoCase(oldName, name) == 0) {
        oldPart = part;
        replaced = true;
        break;
      }
    }
    if (!replaced) current.emplace_back(name, part);
  }
  vlt::db::ResItems merged;
  for (auto& [name, part] : current) {
    // An application given without data loses its part.
    if (part.size() <= 1) continue;
    merged.insert(merged.end(), part.begin(), part.end());
  }
  State& s = ObjectAccess::own(this);
  s.setXdata(std::move(merged));
  s.modifiedXData = true;
  return Acad::eOk;
}

// The world-space values of extended data follow the transformation:
// positions (1011) move, displacements (1012) and directions (1013, kept of
// unit length) turn and scale, distances (1041) and scale factors (1042)
// scale. The other values stay.
Acad::ErrorStatus AcDbObject::xDataTransformBy(const AcGeMatrix3d& xform) {
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  const vlt::db::ResItems& current = ObjectAccess::view(this).xdata();
  const bool any = std::any_of(current.begin(), current.end(), [](const vlt::db::ResItem& item) {
    return (item.code >= 1011 && item.code <= 1013) || item.code == 1041 || item.code == 1042;
  });
  if (!any) return Acad::eOk;
  assertWriteEnabled();
  vlt::db::ResItems& items = ObjectAccess::own(this).editXdata();
  const double factor = xform.scale();
  for (vlt::db::ResItem& item : items) {
    if (auto* p = std::get_if<AcGePoint3d>(&item.value)) {
      if (item.code == 1011) {
        p->transformBy(xform);
      } else if (item.code == 1012 || item.code == 1013) {
        AcGeVector3d v = p->asVector();
        v.transformBy(xform);
        if (item.code == 1013 && !v.isZeroLength()) v.normalize();
        *p = AcGePoint3d(v.x, v.y, v.z);
      }
    } else if (auto* d = std::get_if<double>(&item.value); d != nullptr && (item.code == 1041 || item.code == 1042)) {
      *d *= factor;
    }
  }
  mState->modifiedXData = true;
  return Acad::eOk;
}
