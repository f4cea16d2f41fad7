/*
 * Holds the properties common to entities (layer, colour, linetype, line weight and the rest) and
 * carries them to and from binary and DXF files. Setters check the value, then the open state,
 * then write the member; name forms first turn the name into an id through the database's tables
 * and go on to the id form. Binary filing is positional, so the reading and writing members must
 * keep one field order, while DXF filing goes by group code and lets groups be absent. DXF reading
 * also shares a small memo of name lookups kept in the database.
 */
#include "db/dbentity.h"

#include "acad/resbuf.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/binarydwgfiler.h"
#include "db/dbsymtb.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "database/dbinternal.h"
#include "objects/dbobjectstate.h"
#include "filers/dxfgroups.h"

#include <string>
#include <typeinfo>
#include <utility>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbEntity, AcDbObject)

AcDbEntity::AcDbEntity() = default;
AcDbEntity::~AcDbEntity() = default;

namespace {

// The name of a symbol table record, or the fallback when the id names none.
std::wstring recordName(AcDbObjectId id, const wchar_t* fallback) {
  // The record is reached through its stub with no open and close, so the scope has to stay alive
  // over the getName call. The cast gives null for an object that is no symbol table record, and
  // that ends in the fallback as a null id does.
  AcDbStub* s = static_cast<AcDbStub*>(id);
  auto* rec = s == nullptr ? nullptr : AcDbSymbolTableRecord::cast(s->object);
  if (rec == nullptr) return fallback;
  vlt::db::FilingScope scope(rec);
  return rec->getName();
}

// The record of a name in one of the database's tables.
template <class Table>
Acad::ErrorStatus recordId(AcDbDatabase* db, Acad::ErrorStatus (AcDbDatabase::*get)(Table*&, AcDb::OpenMode),
                           const ACHAR* name, AcDbObjectId& id) {
  // A null database is answered here, so callers may pass databaseToUse() or a filer's database
  // unchecked.
  if (db == nullptr) return Acad::eNoDatabase;
  Table* table = nullptr;
  // When the open fails there is no table to close, so this return comes before getAt.
  Acad::ErrorStatus es = (db->*get)(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  es = table->getAt(name, id);
  // The table is closed whether or not getAt found the name; returning early on a failed lookup
  // would leave it open for read.
  table->close();
  return es;
}

// The same for an entity's DXF read, which asks it for every entity and
// mostly for the same name. The table's last answer (kept by the database
// with the table's change count, which a change of any of its records
// raises too) is given again while that count stands, the table could be
// opened for read as it stands (not erased, of its class) and its open and
// close would tell no one (no reactors, not new), nothing of the database
// but the entity is open for write (a record open for write may change
// before its table's count shows it), and the record is still there with
// its own count as it was.
template <class Table>
Acad::ErrorStatus keptRecordId(AcDbDatabase* db, Acad::ErrorStatus (AcDbDatabase::*get)(Table*&, AcDb::OpenMode),
                               std::size_t kept, const AcDbObject* self, const ACHAR* name, AcDbObjectId& id) {
  // A null name must not reach the memo comparison below. The plain lookup deals with both null
  // cases.
  if (db == nullptr || name == nullptr) return recordId(db, get, name, id);
  vlt::db::DatabaseImpl& d = db->impl();
  // `kept` chooses the table and the memo slot together: 0 is the layer table, 1 the linetype
  // table. It has to agree with the `get` passed by the caller, or names of one table would be
  // remembered under the other.
  const auto* table = static_cast<const AcDbStub*>(kept == 0 ? d.layerTable : d.linetypeTable);
  const bool quiet = table != nullptr && table->object != nullptr && !table->erased &&
                     Table::cast(table->object) != nullptr &&
                     vlt::db::ObjectAccess::view(table->object).reactors().empty() &&
                     !vlt::db::ObjectAccess::view(table->object).isNew &&
                     vlt::db::nothingElseOpenForWrite(d, vlt::db::ObjectAccess::view(self).stub);
  vlt::db::DatabaseImpl::RecordByName& memo = d.recordsByName[kept];
  // The table's stub is compared as well as its count and the name, so an answer from another
  // table object is not given again.
  if (quiet && memo.table == table && memo.changes == table->changes && memo.name == name) {
    const auto* record = static_cast<const AcDbStub*>(memo.record);
    if (record != nullptr && record->object != nullptr && !record->erased &&
        record->changes == memo.recordChanges) {
      id = memo.record;
      return Acad::eOk;
    }
  }
  // The slow path opens the table as usual. It also serves when the table is not quiet, so that
  // reactors still hear of the open and close.
  const Acad::ErrorStatus es = recordId(db, get, name, id);
  // Only a name that was found is remembered. An unknown name is looked up again each time, and
  // the last good answer stays in the slot.
  if (quiet && es == Acad::eOk && !id.isNull()) {
    memo.table = table;
    // The counts are taken after the lookup, so they describe the state in which the id was found.
    // A later change to the table or to the record makes its count differ, and the next call goes
    // back to the table.
    memo.changes = table->changes;
    memo.recordChanges = static_cast<const AcDbStub*>(id)->changes;
    memo.name = name;
    memo.record = id;
  }
  return es;
}

}  // namespace

// An entity's block is simply its owner, so the id is null while it has none.
AcDbObjectId AcDbEntity::blockId() const { return ownerId(); }

AcDbObjectId AcDbEntity::layerId() const {
  assertReadEnabled();
  return mLayerId;
}

// The Boolean for subentities is not used here. The value is checked before the open state, so a
// bad layer is reported as such even when the entity is not open for write.
Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId, Adesk::Boolean, bool allowHiddenLayer) {
  AcDbStub* s = static_cast<AcDbStub*>(layerId);
  auto* layer = s == nullptr ? nullptr : AcDbLayerTableRecord::cast(s->object);
  if (layer == nullptr || s->erased) return Acad::eInvalidInput;
  // An entity outside a database takes a layer of any database, since there is nothing yet to
  // compare it with.
  if (database() != nullptr && s->database != database()) return vlt::db::status::kWrongDatabase;
  if (!allowHiddenLayer) {
    vlt::db::FilingScope scope(layer);
    if (layer->isHidden()) return Acad::eInvalidInput;
  }
  // The open state is tested first so that the caller gets a status to handle. assertWriteEnabled
  // then has to come before the member changes, because by the ObjectARX contract undo recording
  // hangs on it.
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  assertWriteEnabled();
  mLayerId = layerId;
  return Acad::eOk;
}

// The name is looked up in databaseToUse(). A failed lookup returns the table's own error and
// leaves the layer as it was.
Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* layerName, Adesk::Boolean doSubents, bool allowHiddenLayer) {
  if (layerName == nullptr) return Acad::eInvalidInput;
  AcDbObjectId id;
  const Acad::ErrorStatus es = recordId(databaseToUse(), &AcDbDatabase::getLayerTable, layerName, id);
  if (es != Acad::eOk) return es;
  return setLayer(id, doSubents, allowHiddenLayer);
}

// Gives null when the layer id names no layer record; the test stands before recordName, which
// would answer "0" instead. The string is a new buffer that the caller frees with acutDelBuffer.
ACHAR* AcDbEntity::layer() const {
  assertReadEnabled();
  AcDbStub* s = static_cast<AcDbStub*>(mLayerId);
  if (s == nullptr || AcDbLayerTableRecord::cast(s->object) == nullptr) return nullptr;
  return acutNewString(recordName(mLayerId, L"0").c_str());
}

AcCmColor AcDbEntity::color() const {
  assertReadEnabled();
  return mColor;
}

AcCmEntityColor AcDbEntity::entityColor() const {
  assertReadEnabled();
  return mColor.entityColor();
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, Adesk::Boolean) {
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  assertWriteEnabled();
  mColor = color;
  return Acad::eOk;
}

// The database argument is ignored; the colour is stored as it comes.
Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, Adesk::Boolean doSubents, AcDbDatabase*) {
  return setColor(color, doSubents);
}

Adesk::UInt16 AcDbEntity::colorIndex() const {
  assertReadEnabled();
  return mColor.colorIndex();
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 index, Adesk::Boolean doSubents) {
  AcCmColor c;
  // kACINone is refused by name, whatever AcCmColor itself thinks of that index. The index is
  // tried on a local colour, so a refusal leaves the entity untouched.
  if (c.setColorIndex(index) != Acad::eOk || index == AcCmEntityColor::kACINone) return Acad::eInvalidInput;
  return setColor(c, doSubents);
}

AcDbObjectId AcDbEntity::linetypeId() const {
  assertReadEnabled();
  return mLinetypeId;
}

// Unlike layer(), this falls back to "ByLayer" when the id names no record. The buffer is again
// the caller's to free.
ACHAR* AcDbEntity::linetype() const {
  assertReadEnabled();
  return acutNewString(recordName(mLinetypeId, L"ByLayer").c_str());
}

// The same checks in the same order as for a layer, but with no test for hidden records. An erased
// linetype is refused although its object can still be reached through the stub.
Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId id, Adesk::Boolean) {
  AcDbStub* s = static_cast<AcDbStub*>(id);
  if (s == nullptr || AcDbLinetypeTableRecord::cast(s->object) == nullptr || s->erased) return Acad::eInvalidInput;
  if (database() != nullptr && s->database != database()) return vlt::db::status::kWrongDatabase;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  assertWriteEnabled();
  mLinetypeId = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* name, Adesk::Boolean doSubents) {
  if (name == nullptr) return Acad::eInvalidInput;
  AcDbObjectId id;
  const Acad::ErrorStatus es = recordId(databaseToUse(), &AcDbDatabase::getLinetypeTable, name, id);
  if (es != Acad::eOk) return es;
  return setLinetype(id, doSubents);
}

double AcDbEntity::linetypeScale() const {
  assertReadEnabled();
  return mLinetypeScale;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale, Adesk::Boolean) {
  // Written as a negated comparison so that NaN is refused along with zero and negative scales;
  // `scale <= 0.0` would let NaN through.
  if (!(scale > 0.0)) return Acad::eInvalidInput;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  assertWriteEnabled();
  mLinetypeScale = scale;
  return Acad::eOk;
}

AcDb::LineWeight AcDbEntity::lineWeight() const {
  assertReadEnabled();
  return static_cast<AcDb::LineWeight>(mLineWeight);
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight weight, Adesk::Boolean) {
  // Only weights that isLineWeight knows are stored, and dwgInFields applies the same test. A
  // weight let in here without it could be written to a file and then refused on reading.
  if (!vlt::db::isLineWeight(weight)) return Acad::eInvalidInput;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  assertWriteEnabled();
  mLineWeight = static_cast<Adesk::Int16>(weight);
  return Acad::eOk;
}

AcDb::Visibility AcDbEntity::visibility() const {
  assertReadEnabled();
  return static_cast<AcDb::Visibility>(mVisibility);
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visibility, Adesk::Boolean) {
  // The value is narrowed to one byte below, so anything but the two known values is turned away
  // first.
  if (visibility != AcDb::kVisible && visibility != AcDb::kInvisible) return Acad::eInvalidInput;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  assertWriteEnabled();
  mVisibility = static_cast<Adesk::UInt8>(visibility);
  return Acad::eOk;
}

AcCmTransparency AcDbEntity::transparency() const {
  assertReadEnabled();
  return mTransparency;
}

Acad::ErrorStatus AcDbEntity::setTransparency(const AcCmTransparency& transparency, Adesk::Boolean) {
  if (transparency.isInvalid()) return Acad::eInvalidInput;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  assertWriteEnabled();
  mTransparency = transparency;
  return Acad::eOk;
}

AcDbObjectId AcDbEntity::plotStyleNameId() const {
  assertReadEnabled();
  return mPlotStyleId;
}

// A null id is accepted too, and makes dxfOutFields leave out group 390.
Acad::ErrorStatus AcDbEntity::setPlotStyleName(AcDbObjectId id, Adesk::Boolean) {
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  assertWriteEnabled();
  mPlotStyleId = id;
  return Acad::eOk;
}

AcDbObjectId AcDbEntity::materialId() const {
  assertReadEnabled();
  return mMaterialId;
}

// As with the plot style, a null id is accepted; dxfOutFields then writes no material group.
Acad::ErrorStatus AcDbEntity::setMaterial(AcDbObjectId id, Adesk::Boolean) {
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  assertWriteEnabled();
  mMaterialId = id;
  return Acad::eOk;
}

void AcDbEntity::setDatabaseDefaults() { setDatabaseDefaults(databaseToUse()); }

void AcDbEntity::setDatabaseDefaults(AcDbDatabase* db) {
  if (db == nullptr) return;
  AcDbObjectId layer = db->clayer();
  // Without a current layer the entity goes on layer zero. Hidden layers are allowed here, since
  // the current layer is taken as the database gives it.
  if (layer.isNull()) layer = db->layerZero();
  if (!layer.isNull()) setLayer(layer, true, true);
  // setLayer reports a closed entity by its status, which is not looked at above, so the open
  // state is tested again before members are written directly.
  if (!isWriteEnabled()) return;
  assertWriteEnabled();
  AcCmColor c;
  // A database value that does not pass its test is skipped: the colour, scale or weight the
  // entity already had remains.
  if (c.setColorIndex(db->cecolorIndex()) == Acad::eOk) mColor = c;
  AcDbObjectId ltype = db->celtype();
  if (ltype.isNull()) ltype = db->byLayerLinetype();
  mLinetypeId = ltype;
  if (db->celtscale() > 0.0) mLinetypeScale = db->celtscale();
  if (vlt::db::isLineWeight(db->celweight())) mLineWeight = static_cast<Adesk::Int16>(db->celweight());
  // Called last, so an override finds the common properties already set and may change them.
  subSetDatabaseDefaults(db);
}

void AcDbEntity::subSetDatabaseDefaults(AcDbDatabase*) {}

Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* other, Adesk::Boolean doSubents) {
  if (other == nullptr) return Acad::eInvalidInput;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  // The layer goes first because it is the step that can fail: a refused layer returns before any
  // other property has changed. A null layer on the source is passed over and this entity keeps
  // its own.
  const AcDbObjectId layer = other->layerId();
  if (!layer.isNull()) {
    const Acad::ErrorStatus es = setLayer(layer, doSubents, true);
    if (es != Acad::eOk) return es;
  }
  assertWriteEnabled();
  mColor = other->mColor;
  // Ids mean something only within their database. An entity in a database therefore keeps its own
  // linetype, plot style and material when the source lives in another database or in none; plain
  // values such as colour and scale are copied regardless.
  const bool sameDb = database() == nullptr || other->database() == database();
  if (sameDb) {
    mLinetypeId = other->mLinetypeId;
    mPlotStyleId = other->mPlotStyleId;
    mMaterialId = other->mMaterialId;
  }
  mLinetypeScale = other->mLinetypeScale;
  mLineWeight = other->mLineWeight;
  mVisibility = other->mVisibility;
  mTransparency = other->mTransparency;
  return Acad::eOk;
}

// Binary filing: layer, colour (word and names), linetype, linetype scale,
// line weight, visibility, transparency, plot style, material.
Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The fields carry no codes, so their order and types are the format. A change here needs the
  // same change in dwgInFields and in the host filer's readEntityFields.
  filer->writeHardPointerId(AcDbHardPointerId(mLayerId));
  filer->writeUInt32(mColor.color());
  filer->writeString(AcString(mColor.colorName()));
  filer->writeString(AcString(mColor.bookName()));
  filer->writeHardPointerId(AcDbHardPointerId(mLinetypeId));
  filer->writeDouble(mLinetypeScale);
  filer->writeInt16(static_cast<Adesk::Int16>(mLineWeight));
  filer->writeInt16(static_cast<Adesk::Int16>(mVisibility));
  filer->writeUInt32(mTransparency.serializeOut());
  filer->writeHardPointerId(AcDbHardPointerId(mPlotStyleId));
  filer->writeHardPointerId(AcDbHardPointerId(mMaterialId));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Everything is read into this local set first. The members change only after all values pass,
  // so a refused record leaves the common properties as they were.
  vlt::host::BinaryDwgFiler::EntityFields f;
  f.lineWeight = AcDb::kLnWtByLayer;
  // The host's binary filer reads them in one call; a class derived from it
  // may read a field otherwise, so only the class itself.
  if (typeid(*filer) == typeid(vlt::host::BinaryDwgFiler)) {
    es = static_cast<vlt::host::BinaryDwgFiler*>(filer)->readEntityFields(f);
  } else {
    AcDbHardPointerId layer, ltype, plotStyle, material;
    Adesk::Int16 weight = f.lineWeight, visibility = 0;
    filer->readHardPointerId(&layer);
    filer->readUInt32(&f.color);
    filer->readString(f.colorName);
    filer->readString(f.bookName);
    filer->readHardPointerId(&ltype);
    filer->readDouble(&f.linetypeScale);
    filer->readInt16(&weight);
    filer->readInt16(&visibility);
    filer->readUInt32(&f.transparency);
    filer->readHardPointerId(&plotStyle);
    filer->readHardPointerId(&material);
    f.layer = layer;
    f.linetype = ltype;
    f.plotStyle = plotStyle;
    f.material = material;
    f.lineWeight = weight;
    f.visibility = visibility;
    // The single reads are not checked one by one; the filer's status after the last one stands
    // for them all.
    es = filer->filerStatus();
  }
  if (es != Acad::eOk) return es;
  AcCmColor color;
  AcCmTransparency tr;
  // One bad value refuses the whole record, whereas dxfInFields skips a bad group and keeps a
  // default. The negated comparison also catches a NaN scale.
  if (color.setColor(f.color) != Acad::eOk || tr.serializeIn(f.transparency) != Acad::eOk ||
      !vlt::db::isLineWeight(f.lineWeight) || (f.visibility != 0 && f.visibility != 1) ||
      !(f.linetypeScale > 0.0)) {
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  // The names are added once the colour word has been accepted, and before the colour is moved
  // into the member below.
  color.setNames(f.colorName.kwszPtr(), f.bookName.kwszPtr());
  mLayerId = f.layer;
  mColor = std::move(color);
  mLinetypeId = f.linetype;
  mLinetypeScale = f.linetypeScale;
  mLineWeight = f.lineWeight;
  mVisibility = static_cast<Adesk::UInt8>(f.visibility);
  mTransparency = tr;
  mPlotStyleId = f.plotStyle;
  mMaterialId = f.material;
  return Acad::eOk;
}

// DXF: the common entity group (8 layer, 6 linetype, 62 colour index, 420
// true colour, 430 colour name, 370 line weight, 48 linetype scale, 60
// visibility, 440 transparency, 390 plot style, 347 material).
Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbEntity");
  // Entities of paper space say so (DXF readers place them by this flag).
  if (AcDbDatabase* db = database(); db != nullptr && !ownerId().isNull() && ownerId() == db->paperSpaceId())
    filer->writeInt16(67, 1);
  // The layer name is written even for a null id, as "0"; a null linetype, by contrast, has no
  // group at all.
  filer->writeString(AcDb::kDxfLayerName, recordName(mLayerId, L"0").c_str());
  if (!mLinetypeId.isNull()) filer->writeString(AcDb::kDxfLinetypeName, recordName(mLinetypeId, L"ByLayer").c_str());
  if (!mMaterialId.isNull()) filer->writeObjectId(AcDb::kDxfMaterialId, mMaterialId);
  // The index is written for a true colour as well, with group 420 after it. On reading, 420 wins
  // over 62 in either order.
  filer->writeInt16(AcDb::kDxfColor, static_cast<Adesk::Int16>(mColor.colorIndex()));
  filer->writeInt16(370, static_cast<Adesk::Int16>(mLineWeight));
  // A scale of 1.0 and a visible state are left out. dxfInFields presets those same values before
  // it reads the groups, so the two sides must agree on them.
  if (mLinetypeScale != 1.0) filer->writeDouble(AcDb::kDxfLinetypeScale, mLinetypeScale);
  if (mVisibility == AcDb::kInvisible) filer->writeInt16(AcDb::kDxfVisibility, 1);
  if (mColor.isByColor())
    filer->writeInt32(420, static_cast<Adesk::Int32>(mColor.entityColor().rgb()));
  if (mColor.hasColorName()) {
    std::wstring name = mColor.colorName();
    // Book and name share one group with a dollar sign between them: book "B" and name "Red" give
    // "B$Red", which the reader splits at the first dollar sign.
    if (mColor.hasBookName()) name = std::wstring(mColor.bookName()) + L"$" + name;
    filer->writeString(430, name.c_str());
  }
  if (!mTransparency.isByLayer()) filer->writeInt32(440, static_cast<Adesk::Int32>(mTransparency.serializeOut()));
  if (!mPlotStyleId.isNull()) filer->writeObjectId(390, mPlotStyleId);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbEntity")) return filer->setError(Acad::eBadDxfSequence, L"no AcDbEntity data");
  // The filer's database comes first, since names must be looked up in the database being read
  // into, and the entity may not belong to one yet.
  AcDbDatabase* db = filer->database() != nullptr ? filer->database() : databaseToUse();
  AcCmColor color;
  bool trueColor = false;
  std::wstring colorName;
  // The members are reset before the groups are read, so an absent group means the default and not
  // what the entity held before. The colour is gathered in a local and stored at the end.
  mLayerId = AcDbObjectId();
  mLinetypeId = AcDbObjectId();
  mLinetypeScale = 1.0;
  mLineWeight = AcDb::kLnWtByLayer;
  mVisibility = AcDb::kVisible;
  mTransparency = AcCmTransparency();
  mPlotStyleId = AcDbObjectId();
  mMaterialId = AcDbObjectId();
  vlt::db::readDxfGroups(filer, [&](const resbuf& item) {
    switch (item.restype) {
      case AcDb::kDxfLayerName:
        if (item.resval.rstring != nullptr) {
          AcDbObjectId id;
          // A layer name that is not found does not fail the read; the layer id stays null.
          if (keptRecordId(db, &AcDbDatabase::getLayerTable, 0, this, item.resval.rstring, id) == Acad::eOk)
            mLayerId = id;
        }
        break;
      case AcDb::kDxfLinetypeName:
        if (item.resval.rstring != nullptr) {
          AcDbObjectId id;
          if (keptRecordId(db, &AcDbDatabase::getLinetypeTable, 1, this, item.resval.rstring, id) == Acad::eOk)
            mLinetypeId = id;
        }
        break;
      case AcDb::kDxfColor:
        // Once a true colour has been read, a later index must not replace it.
        if (!trueColor) {
          // The sign is dropped before the index is used: -7 is read as colour 7.
          const int index = item.resval.rint < 0 ? -item.resval.rint : item.resval.rint;  // negative: layer off
          if (color.setColorIndex(static_cast<Adesk::UInt16>(index)) != Acad::eOk) color = AcCmColor();
        }
        break;
      case 420: {
        // The long holds red, green and blue from the third byte down: 0xFF8000 gives red 255,
        // green 128 and blue 0.
        const auto rgb = static_cast<Adesk::UInt32>(item.resval.rlong);
        color.setRGB(static_cast<Adesk::UInt8>(rgb >> 16), static_cast<Adesk::UInt8>(rgb >> 8),
                     static_cast<Adesk::UInt8>(rgb));
        trueColor = true;
        break;
      }
      case 430:
        if (item.resval.rstring != nullptr) colorName = item.resval.rstring;
        break;
      case 370:
        // A weight that is not in the list is ignored and the by-layer preset stays.
        if (vlt::db::isLineWeight(item.resval.rint)) mLineWeight = static_cast<Adesk::Int16>(item.resval.rint);
        break;
      case AcDb::kDxfLinetypeScale:
        if (item.resval.rreal > 0.0) mLinetypeScale = item.resval.rreal;
        break;
      case AcDb::kDxfVisibility:
        mVisibility = item.resval.rint == 1 ? AcDb::kInvisible : AcDb::kVisible;
        break;
      case 440:
        // A refused value puts the default back, so nothing of a failed serializeIn can remain in
        // the member.
        if (mTransparency.serializeIn(static_cast<Adesk::UInt32>(item.resval.rlong)) != Acad::eOk)
          mTransparency = AcCmTransparency();
        break;
      case 390:
      case AcDb::kDxfMaterialId: {
        AcDbObjectId id;
        // Groups 390 and 347 both hold an object reference and differ only in the member they
        // fill. A reference that gives no id leaves the null preset.
        if (acdbGetObjectId(id, item.resval.rlname) == Acad::eOk) {
          if (item.restype == 390) mPlotStyleId = id;
          else mMaterialId = id;
        }
        break;
      }
      default:
        break;
    }
  });
  // The names are applied after all groups, because 430 may come before 62 or 420, and a refused
  // index replaces the whole colour. "B$Red" gives book "B" and name "Red"; without a dollar sign
  // the text is the colour name alone.
  if (!colorName.empty()) {
    const auto dollar = colorName.find(L'$');
    if (dollar == std::wstring::npos) color.setNames(colorName.c_str());
    else color.setNames(colorName.substr(dollar + 1).c_str(), colorName.substr(0, dollar).c_str());
  }
  mColor = std::move(color);
  return filer->filerStatus();
}
