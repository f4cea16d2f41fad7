/*
 * Holds the plot settings and layouts of a drawing, and finds the layout of a block and the block
 * of a layout. Plot settings are an ordered list of coded items that filing passes through as a
 * whole, while a layout adds typed members written and read in one fixed order. The base class
 * files its part first, so a layout record starts with the plot items. The searches start from the
 * named objects dictionary, open each object for read, copy what they need and close it again.
 */
#include "db/dblayout.h"

#include "acad/resbuf.h"
#include "core/charcase.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbsymtb.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "database/dbinternal.h"
#include "filers/dxfgroups.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbPlotSettings, AcDbObject, 0, 0, 0, L"PLOTSETTINGS", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbLayout, AcDbPlotSettings, 0, 0, 0, L"LAYOUT", nullptr)

namespace {

// What a new layout plots: nothing chosen, the layout's extents at 1:1.
vlt::db::ResItems defaultPlotItems() {
  using vlt::db::ResItem;
  // The order of the calls below is the order in the list, and dxfOutFields writes the groups in
  // that order.
  vlt::db::ResItems items;
  // Each item is built in its place: no temporary to move from (and no
  // parenthesised aggregate initialisation, which not every compiler takes).
  auto add = [&](Adesk::Int16 code) -> ResItem::Value& {
    ResItem& item = items.emplace_back();
    item.code = code;
    // The reference points into the list and holds until the next add, which may move the items.
    // The helpers below therefore fill the value at once.
    return item.value;
  };
  auto text = [&](Adesk::Int16 code, const wchar_t* value) { add(code).emplace<std::wstring>(value); };
  auto real = [&](Adesk::Int16 code, double value) { add(code).emplace<double>(value); };
  // The cast fixes the stored type as a 16-bit integer, though callers pass plain int numbers.
  auto int16 = [&](Adesk::Int16 code, int value) { add(code).emplace<Adesk::Int16>(static_cast<Adesk::Int16>(value)); };
  text(1, L"");
  text(2, L"none_device");
  text(4, L"");
  text(6, L"");
  // Both ends are included, so this adds ten items, codes 40 to 49.
  for (Adesk::Int16 code = 40; code <= 49; ++code) real(code, 0.0);
  real(140, 0.0);
  real(141, 0.0);
  real(142, 1.0);
  real(143, 1.0);
  int16(70, 688);
  int16(72, 1);
  int16(73, 0);
  int16(74, 5);
  text(7, L"");
  int16(75, 16);
  int16(76, 0);
  int16(77, 2);
  int16(78, 300);
  real(147, 1.0);
  real(148, 0.0);
  real(149, 0.0);
  return items;
}

}  // namespace

// Plot settings.
AcDbPlotSettings::AcDbPlotSettings() : mItems(defaultPlotItems()) {}
AcDbPlotSettings::~AcDbPlotSettings() = default;

const vlt::db::ResItems& AcDbPlotSettings::plotItems() const {
  assertReadEnabled();
  return mItems;
}

void AcDbPlotSettings::setPlotItems(const vlt::db::ResItems& items) {
  assertWriteEnabled();
  mItems = items;
}

Acad::ErrorStatus AcDbPlotSettings::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  return vlt::db::writeResItems(filer, mItems);
}

Acad::ErrorStatus AcDbPlotSettings::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return vlt::db::readObjectDataItems(filer, mItems, true);
}

Acad::ErrorStatus AcDbPlotSettings::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbPlotSettings");
  // The list made here belongs to this method. It is released after the loop, which still follows
  // rbnext from one group to the next.
  resbuf* list = vlt::db::toResbuf(mItems);
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) filer->writeResBuf(*rb);
  acutRelRb(list);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPlotSettings::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Drops the defaults set by the constructor, which would otherwise stand beside the groups read
  // from the file.
  mItems.clear();
  return vlt::db::readDxfSubclass(filer, L"AcDbPlotSettings", [&](const resbuf& item) {
    // The copy is cut loose from its neighbours so that just this one group is converted. It is a
    // shallow copy, so any string in it still belongs to item and must not be released here.
    resbuf one = item;
    one.rbnext = nullptr;
    vlt::db::ResItems converted;
    // A group that cannot be converted is left out, and reading goes on with the next one.
    if (vlt::db::fromResbuf(&one, converted, database()) == Acad::eOk)
      mItems.insert(mItems.end(), converted.begin(), converted.end());
  });
}

// Layouts.
AcDbLayout::AcDbLayout() = default;
AcDbLayout::~AcDbLayout() = default;

const std::wstring& AcDbLayout::getLayoutName() const {
  assertReadEnabled();
  return mName;
}

Acad::ErrorStatus AcDbLayout::setLayoutName(const ACHAR* name) {
  if (name == nullptr || *name == 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Changes the name in this object alone. The key in the layout dictionary is a separate string,
  // which is why blockOfLayout compares both.
  mName = name;
  return Acad::eOk;
}

int AcDbLayout::getTabOrder() const {
  assertReadEnabled();
  return mTabOrder;
}
void AcDbLayout::setTabOrder(int order) {
  assertWriteEnabled();
  mTabOrder = order;
}

AcDbObjectId AcDbLayout::getBlockTableRecordId() const {
  assertReadEnabled();
  return mBlock;
}
Acad::ErrorStatus AcDbLayout::setBlockTableRecordId(AcDbObjectId id) {
  assertWriteEnabled();
  mBlock = id;
  // The model layout plots model space.
  AcDbDatabase* db = database() != nullptr ? database() : id.database();
  // Bit 1 follows the block: flags of 4 become 5 for model space, and 5 becomes 4 for another
  // block. The other bits stay. A layout that is in no database yet is judged by the database of
  // the id, and with neither the bit is cleared.
  mFlags = db != nullptr && id == db->modelSpaceId() ? Adesk::Int16(mFlags | 1) : Adesk::Int16(mFlags & ~1);
  return Acad::eOk;
}
bool AcDbLayout::modelType() const {
  assertReadEnabled();
  // The answer comes from the block and not from bit 1 of the flags, so flags read from a file do
  // not influence it.
  AcDbDatabase* db = database() != nullptr ? database() : mBlock.database();
  return db != nullptr && !mBlock.isNull() && mBlock == db->modelSpaceId();
}

AcDbObjectId AcDbLayout::lastActiveViewportId() const {
  assertReadEnabled();
  return mLastViewport;
}
void AcDbLayout::setLastActiveViewportId(AcDbObjectId id) {
  assertWriteEnabled();
  mLastViewport = id;
}

void AcDbLayout::getLimits(AcGePoint2d& min, AcGePoint2d& max) const {
  assertReadEnabled();
  min = mLimMin;
  max = mLimMax;
}
void AcDbLayout::setLimits(const AcGePoint2d& min, const AcGePoint2d& max) {
  assertWriteEnabled();
  mLimMin = min;
  mLimMax = max;
}

bool AcDbLayout::annoAllVisible() const {
  assertReadEnabled();
  // The bit has the opposite sense of the question: set means that not all is visible, so
  // setAnnoAllVisible(true) clears it.
  return (mFlags & kCurrentScaleOnly) == 0;
}
void AcDbLayout::setAnnoAllVisible(bool allVisible) {
  assertWriteEnabled();
  mFlags = allVisible ? Adesk::Int16(mFlags & ~kCurrentScaleOnly) : Adesk::Int16(mFlags | kCurrentScaleOnly);
}

Acad::ErrorStatus AcDbLayout::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbPlotSettings::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // DWG fields carry no codes, so dwgInFields must read the same types in the same order. A field
  // added here has to be added at the same place there.
  filer->writeString(mName.c_str());
  filer->writeInt16(mFlags);
  filer->writeInt32(mTabOrder);
  filer->writePoint2d(mLimMin);
  filer->writePoint2d(mLimMax);
  filer->writePoint3d(mInsBase);
  filer->writePoint3d(mExtMin);
  filer->writePoint3d(mExtMax);
  filer->writeDouble(mElevation);
  filer->writePoint3d(mUcsOrigin);
  filer->writeVector3d(mUcsX);
  filer->writeVector3d(mUcsY);
  filer->writeInt16(mUcsType);
  filer->writeSoftPointerId(AcDbSoftPointerId(mBlock));
  filer->writeSoftPointerId(AcDbSoftPointerId(mLastViewport));
  filer->writeHardPointerId(AcDbHardPointerId(mUcs));
  filer->writeHardPointerId(AcDbHardPointerId(mBaseUcs));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayout::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbPlotSettings::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  ACHAR* name = nullptr;
  filer->readString(&name);
  // A null string from the filer becomes an empty name. The buffer is released after the copy.
  mName = name == nullptr ? L"" : name;
  acdbFree(name);
  Adesk::Int32 tab = 0;
  filer->readInt16(&mFlags);
  filer->readInt32(&tab);
  mTabOrder = tab;
  filer->readPoint2d(&mLimMin);
  filer->readPoint2d(&mLimMax);
  filer->readPoint3d(&mInsBase);
  filer->readPoint3d(&mExtMin);
  filer->readPoint3d(&mExtMax);
  filer->readDouble(&mElevation);
  filer->readPoint3d(&mUcsOrigin);
  filer->readVector3d(&mUcsX);
  filer->readVector3d(&mUcsY);
  filer->readInt16(&mUcsType);
  // The ids are read as the pointer kinds they were written with, in the order block, viewport,
  // UCS and base UCS, and then copied to the plain members.
  AcDbSoftPointerId block, viewport;
  AcDbHardPointerId ucs, baseUcs;
  filer->readSoftPointerId(&block);
  filer->readSoftPointerId(&viewport);
  filer->readHardPointerId(&ucs);
  filer->readHardPointerId(&baseUcs);
  mBlock = block;
  mLastViewport = viewport;
  mUcs = ucs;
  mBaseUcs = baseUcs;
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayout::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbPlotSettings::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbLayout");
  filer->writeString(1, mName.c_str());
  filer->writeInt16(70, mFlags);
  filer->writeInt16(71, static_cast<Adesk::Int16>(mTabOrder));
  filer->writePoint2d(10, mLimMin);
  filer->writePoint2d(11, mLimMax);
  filer->writePoint3d(12, mInsBase);
  filer->writePoint3d(14, mExtMin);
  filer->writePoint3d(15, mExtMax);
  filer->writeDouble(146, mElevation);
  filer->writePoint3d(13, mUcsOrigin);
  filer->writeVector3d(16, mUcsX);
  filer->writeVector3d(17, mUcsY);
  filer->writeInt16(76, mUcsType);
  // The block is written even when it is null, while the three ids below are left out when null.
  // dxfInFields nulls all four beforehand, so a missing group reads back as null.
  filer->writeObjectId(330, mBlock);
  if (!mLastViewport.isNull()) filer->writeObjectId(331, mLastViewport);
  if (!mUcs.isNull()) filer->writeObjectId(345, mUcs);
  if (!mBaseUcs.isNull()) filer->writeObjectId(346, mBaseUcs);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayout::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbPlotSettings::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Groups a peer leaves out take their defaults.
  mName.clear();
  // Reading starts from these values rather than from what the object held before, so a layout
  // read a second time keeps nothing from the first.
  mFlags = 0;
  mTabOrder = 0;
  mLimMin = AcGePoint2d(0.0, 0.0);
  mLimMax = AcGePoint2d(420.0, 297.0);
  mInsBase = AcGePoint3d();
  // The minimum lies above the maximum, a box that contains no point, so missing extents are not
  // taken for a real area at the origin.
  mExtMin = AcGePoint3d(1e20, 1e20, 1e20);
  mExtMax = AcGePoint3d(-1e20, -1e20, -1e20);
  mElevation = 0.0;
  mUcsOrigin = AcGePoint3d();
  mUcsX = AcGeVector3d(1.0, 0.0, 0.0);
  mUcsY = AcGeVector3d(0.0, 1.0, 0.0);
  mUcsType = 1;
  mBlock = mLastViewport = mUcs = mBaseUcs = AcDbObjectId::kNull;
  // Codes 1, 70 and 76 are also used by the plot items, with other contents. Reading the two
  // subclass sections separately keeps the layout's name and flags from mixing with them.
  return vlt::db::readDxfSubclass(filer, L"AcDbLayout", [&](const resbuf& item) {
    // Called just in the cases that carry a handle. The value is a union, and rlname means
    // something for those groups alone.
    auto id = [&] {
      AcDbObjectId out;
      acdbGetObjectId(out, item.resval.rlname);
      return out;
    };
    switch (item.restype) {
      case 1: mName = item.resval.rstring != nullptr ? item.resval.rstring : L""; break;
      case 70: mFlags = item.resval.rint; break;
      case 71: mTabOrder = item.resval.rint; break;
      case 10: mLimMin = AcGePoint2d(item.resval.rpoint[0], item.resval.rpoint[1]); break;
      case 11: mLimMax = AcGePoint2d(item.resval.rpoint[0], item.resval.rpoint[1]); break;
      case 12: mInsBase = vlt::db::dxfPoint(item); break;
      case 14: mExtMin = vlt::db::dxfPoint(item); break;
      case 15: mExtMax = vlt::db::dxfPoint(item); break;
      case 146: mElevation = item.resval.rreal; break;
      case 13: mUcsOrigin = vlt::db::dxfPoint(item); break;
      case 16: mUcsX = vlt::db::dxfVector(item); break;
      case 17: mUcsY = vlt::db::dxfVector(item); break;
      case 76: mUcsType = item.resval.rint; break;
      case 330: mBlock = id(); break;
      case 331: mLastViewport = id(); break;
      case 345: mUcs = id(); break;
      case 346: mBaseUcs = id(); break;
      default: break;
    }
  });
}

namespace vlt::db {

namespace {

// The entries of "ACAD_LAYOUT" as (name, layout id).
std::vector<std::pair<std::wstring, AcDbObjectId>> layoutEntries(AcDbDatabase* db) {
  std::vector<std::pair<std::wstring, AcDbObjectId>> out;
  if (db == nullptr) return out;
  AcDbDictionary* nod = nullptr;
  if (acdbOpenObject(nod, db->namedObjectsDictionaryId(), AcDb::kForRead) != Acad::eOk) return out;
  AcDbObjectId layoutsId;
  // The result is not tested: when the name is missing getAt has nulled layoutsId, and the open
  // below decides.
  nod->getAt(ACAD_LAYOUT, layoutsId);
  nod->close();
  AcDbDictionary* layouts = nullptr;
  if (acdbOpenObject(layouts, layoutsId, AcDb::kForRead) != Acad::eOk) return out;
  // The entries are copied, so callers can loop over them and open layouts after both dictionaries
  // are closed. Erased layouts are already left out.
  out = layouts->entries();
  layouts->close();
  return out;
}

AcDbObjectId blockOf(AcDbObjectId layoutId) {
  // Opens and closes the layout within the call, so the caller has nothing to close and may open
  // it again.
  AcDbLayout* layout = nullptr;
  if (acdbOpenObject(layout, layoutId, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  const AcDbObjectId block = layout->getBlockTableRecordId();
  layout->close();
  return block;
}

}  // namespace

AcDbObjectId layoutOfBlock(AcDbDatabase* db, AcDbObjectId block) {
  AcDbBlockTableRecord* record = nullptr;
  AcDbObjectId own;
  if (acdbOpenObject(record, block, AcDb::kForRead) == Acad::eOk) {
    own = record->getLayoutId();
    record->close();
  }
  // The record's own link counts only if the layout points back to the same block. Otherwise the
  // link is stale and the layouts of the dictionary are searched for one that does.
  if (!own.isNull() && blockOf(own) == block) return own;
  for (const auto& [name, id] : layoutEntries(db))
    if (blockOf(id) == block) return id;
  return AcDbObjectId::kNull;
}

AcDbObjectId blockOfLayout(AcDbDatabase* db, const ACHAR* name) {
  if (name == nullptr) return AcDbObjectId::kNull;
  for (const auto& [key, id] : layoutEntries(db)) {
    AcDbLayout* layout = nullptr;
    // A layout that does not open is passed over, and the search goes on with the next entry.
    if (acdbOpenObject(layout, id, AcDb::kForRead) != Acad::eOk) continue;
    // Either the layout's own name or its dictionary key may match, without regard to case. Both
    // results are taken before the close, because the layout must not be read afterwards.
    const bool match = compareNoCase(layout->getLayoutName(), name) == 0 || compareNoCase(key, name) == 0;
    const AcDbObjectId block = layout->getBlockTableRecordId();
    layout->close();
    if (match) return block;
  }
  return AcDbObjectId::kNull;
}

}  // namespace vlt::db

namespace {
AcDbDatabase* drawingOr(const AcDbDatabase* db) {
  // The cast is needed because the lookups take a database that is not const. The working database
  // stands in when none is given, and it can be null too, so callers test the result.
  return db != nullptr ? const_cast<AcDbDatabase*>(db) : acdbHostApplicationServices()->workingDatabase();
}
}  // namespace

Acad::ErrorStatus AcDbLayoutManager::getActiveLayoutName(AcString& name, bool allowModel,
                                                         const AcDbDatabase* db) const {
  name = AcString();
  AcDbDatabase* drawing = drawingOr(db);
  if (drawing == nullptr) return Acad::eNoDatabase;
  const AcDbObjectId space = drawing->currentSpaceId();
  // Success with an empty name tells the caller that model space is current and was not asked for.
  // An error is kept for a drawing or layout that is not there.
  if (space == drawing->modelSpaceId() && !allowModel) return Acad::eOk;
  AcDbLayout* layout = nullptr;
  // The way to the name goes from the current space to its layout and then to the layout's own
  // name.
  const AcDbObjectId id = vlt::db::layoutOfBlock(drawing, space);
  if (acdbOpenObject(layout, id, AcDb::kForRead) != Acad::eOk) return Acad::eKeyNotFound;
  name = AcString(layout->getLayoutName().c_str());
  layout->close();
  return Acad::eOk;
}

AcDbObjectId AcDbLayoutManager::findLayoutNamed(const ACHAR* name, const AcDbDatabase* db) const {
  AcDbDatabase* drawing = drawingOr(db);
  if (drawing == nullptr || name == nullptr) return AcDbObjectId::kNull;
  // Goes from the name to the block and from there back to a layout, so when block record and
  // layout agree, the layout returned is the one the record itself names.
  return vlt::db::layoutOfBlock(drawing, vlt::db::blockOfLayout(drawing, name));
}
