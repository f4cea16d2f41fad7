// SCALE objects: the annotation scales a drawing keeps in its scale list.
#include "db/dbscale.h"

#include "core/acstring.h"
#include "db/dbannoscale.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "entities/dbentfiling.h"
#include "database/dbinternal.h"

#include <cmath>
#include <memory>
#include <set>

// Implements the named paper-to-drawing ratio that a drawing stores, and the functions that fill
// and copy a drawing's list of them. The setters and both readers hold one rule, that the name is
// not empty and both units are positive and finite. The readers gather a record into locals and
// assign the members only once it passes, so a refused record leaves the scale's own fields as
// they were. At the end, ensureScaleList builds the default dictionary under the named objects and
// copyScaleList makes one drawing's scales match another's, both with undo recording off.
ACRX_DXF_DEFINE_MEMBERS(AcDbScale, AcDbObject, 0, 0, 0, L"SCALE", nullptr)

namespace {

// NaN fails the first comparison and infinity the second, so only finite values above zero pass.
bool usableUnits(double v) { return v > 0.0 && std::isfinite(v); }

}  // namespace

AcDbScale::AcDbScale() = default;
// Bad arguments are replaced here, not refused as in the setters, and each one on its own: an
// empty name with units 0 and 50 gives "1:1" with units 1 and 50.
AcDbScale::AcDbScale(const std::wstring& name, double paperUnits, double drawingUnits)
    : mName(name.empty() ? L"1:1" : name),
      mPaper(usableUnits(paperUnits) ? paperUnits : 1.0),
      mDrawing(usableUnits(drawingUnits) ? drawingUnits : 1.0) {}
AcDbScale::~AcDbScale() = default;

const std::wstring& AcDbScale::scaleName() const {
  assertReadEnabled();
  return mName;
}
Acad::ErrorStatus AcDbScale::setScaleName(const std::wstring& name) {
  // The input is tested before the write check, so a refused name neither needs the object open
  // for write nor changes it. The unit setters keep the same order.
  if (name.empty()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mName = name;
  return Acad::eOk;
}
double AcDbScale::paperUnits() const {
  assertReadEnabled();
  return mPaper;
}
double AcDbScale::drawingUnits() const {
  assertReadEnabled();
  return mDrawing;
}
Acad::ErrorStatus AcDbScale::setPaperUnits(double units) {
  if (!usableUnits(units)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mPaper = units;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbScale::setDrawingUnits(double units) {
  if (!usableUnits(units)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDrawing = units;
  return Acad::eOk;
}
bool AcDbScale::isUnitScale() const {
  assertReadEnabled();
  return mUnit;
}
// The flag is stored as given and not compared with the units; a caller that changes the units has
// to keep it in step.
void AcDbScale::setIsUnitScale(bool unit) {
  assertWriteEnabled();
  mUnit = unit;
}

Acad::ErrorStatus AcDbScale::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // These values carry no tags, so their order and types must match the reads in dwgInFields
  // exactly.
  filer->writeInt16(mFlags);
  filer->writeString(mName.c_str());
  filer->writeDouble(mPaper);
  filer->writeDouble(mDrawing);
  filer->writeBool(mUnit);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbScale::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::Int16 flags = 0;
  AcString name;
  double paper = 0.0, drawing = 0.0;
  bool unit = false;
  filer->readInt16(&flags);
  filer->readString(name);
  filer->readDouble(&paper);
  filer->readDouble(&drawing);
  filer->readBool(&unit);
  // One check covers the five reads above; until it passes, the locals may hold only their
  // starting values.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // A scale without a name or of no size is no scale to draw by. The name
  // ends at its first NUL, as the scale keeps and writes it.
  const std::wstring kept = name.kwszPtr();
  if (kept.empty() || !usableUnits(paper) || !usableUnits(drawing)) {
    // The failure goes on the filer as well as into the result, so code that looks only at the
    // filer's status sees it too.
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  mFlags = flags;
  mName = kept;
  mPaper = paper;
  mDrawing = drawing;
  mUnit = unit;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbScale::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  // dxfInFields asks for the data under this same marker, and the group codes below are the ones
  // its switch knows.
  filer->writeString(AcDb::kDxfSubclass, L"AcDbScale");
  filer->writeInt16(70, mFlags);
  filer->writeString(300, mName.c_str());
  filer->writeDouble(140, mPaper);
  filer->writeDouble(141, mDrawing);
  filer->writeBool(290, mUnit);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbScale::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::Int16 flags = 0;
  std::wstring name;
  // Units start at 1.0 here, so a record without group 140 or 141 still passes with that unit as
  // 1. The name starts empty, so a record without group 300 is refused.
  double paper = 1.0, drawing = 1.0;
  bool unit = false;
  es = vlt::db::readDxfSubclass(filer, L"AcDbScale", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 70: flags = rb.resval.rint; break;
      case 300: name = rb.resval.rstring != nullptr ? rb.resval.rstring : L""; break;
      case 140: paper = rb.resval.rreal; break;
      case 141: drawing = rb.resval.rreal; break;
      case 290: unit = rb.resval.rint != 0; break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  if (name.empty() || !usableUnits(paper) || !usableUnits(drawing))
    return filer->setError(Acad::eBadDxfSequence, L"a SCALE without a name or with units that are not positive");
  mFlags = flags;
  mName = name;
  mPaper = paper;
  mDrawing = drawing;
  mUnit = unit;
  return filer->filerStatus();
}

namespace vlt::db {

namespace {

struct DefaultScale {
  const ACHAR* name;
  double paper, drawing;
};

// The scale list of a new drawing, 1:1 first.
constexpr DefaultScale kDefaultScales[] = {
    {L"1:1", 1, 1},   {L"1:2", 1, 2},   {L"1:4", 1, 4},   {L"1:5", 1, 5},   {L"1:8", 1, 8},   {L"1:10", 1, 10},
    {L"1:16", 1, 16}, {L"1:20", 1, 20}, {L"1:30", 1, 30}, {L"1:40", 1, 40}, {L"1:50", 1, 50}, {L"1:100", 1, 100},
    {L"2:1", 2, 1},   {L"4:1", 4, 1},   {L"8:1", 8, 1},   {L"10:1", 10, 1}, {L"100:1", 100, 1},
};

// Undo recording off while the list is made, as it was before afterwards.
class NoUndo {
 public:
  // mWas is set before the body turns recording off, and it holds the negated state: true means
  // recording was off already, and the destructor then leaves it off.
  explicit NoUndo(AcDbDatabase& db) : mDb(db), mWas(!db.undoRecording()) { db.disableUndoRecording(true); }
  ~NoUndo() { mDb.disableUndoRecording(mWas); }
  NoUndo(const NoUndo&) = delete;
  NoUndo& operator=(const NoUndo&) = delete;

 private:
  AcDbDatabase& mDb;
  bool mWas;
};

}  // namespace

// Does nothing when the list already has entries. An empty list is filled, and a missing one is
// created first.
Acad::ErrorStatus ensureScaleList(AcDbDatabase& db) {
  NoUndo noUndo(db);
  AcDbDictionary* nod = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(nod, db.namedObjectsDictionaryId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbDictionary* list = nullptr;
  AcDbObjectId listId;
  if (nod->getAt(kScaleListKey, listId) == Acad::eOk) {
    es = acdbOpenObject(list, listId, AcDb::kForWrite);
    // A key that leads to no object is taken over by a new list.
    if (es == Acad::ePermanentlyErased) nod->remove(kScaleListKey);
  }
  // A null list with es still eOk means the key was not found, which leads to the last branch.
  if (list != nullptr) {
    nod->close();
    if (list->numEntries() != 0) {
      list->close();
      return Acad::eOk;
    }
  } else if (es != Acad::eOk && es != Acad::ePermanentlyErased) {
    // Something else under the key is left alone.
    nod->close();
    // An object of another class under the key counts as success, though no scale list is made.
    return es == Acad::eNotThatKindOfClass ? Acad::eOk : es;
  } else {
    list = new AcDbDictionary();
    es = nod->setAt(kScaleListKey, list, listId);
    nod->close();
    if (es != Acad::eOk) {
      // The dictionary did not take the list, so it is still this function's to delete.
      delete list;
      return es;
    }
    ObjectAccess::setNew(list, false);
  }
  int index = 0;
  for (const DefaultScale& s : kDefaultScales) {
    auto* scale = new AcDbScale(s.name, s.paper, s.drawing);
    // True only for 1:1 among the defaults, the one entry whose two units are equal.
    scale->setIsUnitScale(s.paper == s.drawing);
    // Keys are numbered in table order, from A0 for 1:1 to A16 for 100:1; the scale's own name is
    // not the key.
    es = list->setAt((L"A" + std::to_wstring(index++)).c_str(), scale);
    if (es != Acad::eOk) {
      delete scale;
      // Leaves the loop rather than the function, so that the list is still closed below and es
      // reaches the caller.
      break;
    }
    ObjectAccess::setNew(scale, false);
    scale->close();
  }
  list->close();
  return es;
}

// Works in two passes: the source's scales are added to the target first, then target scales whose
// names were not added are removed.
void copyScaleList(AcDbDatabase& from, AcDbDatabase& to) {
  AcDbObjectContextCollection* source = from.objectContextManager()->contextCollection(acdbAnnotationScaleCollectionName);
  AcDbObjectContextCollection* target = to.objectContextManager()->contextCollection(acdbAnnotationScaleCollectionName);
  if (source == nullptr || target == nullptr || source == target) return;
  NoUndo noUndo(to);
  std::set<std::wstring> names;
  std::unique_ptr<AcDbObjectContextCollectionIterator> it(source->newIterator());
  for (it->start(); !it->done(); it->next()) {
    AcDbObjectContext* context = nullptr;
    if (it->getContext(context) != Acad::eOk || context == nullptr) continue;
    // The context from the iterator is this loop's to delete, at the end of each turn.
    const std::unique_ptr<AcDbObjectContext> owned(context);
    std::wstring name;
    context->getName(name);
    if (target->addContext(context) == Acad::eOk) names.insert(name);
  }
  // Names are collected first and removed after the walk, so the collection does not change under
  // its iterator.
  std::vector<std::wstring> extra;
  it.reset(target->newIterator());
  for (it->start(); !it->done(); it->next()) {
    AcDbObjectContext* context = nullptr;
    if (it->getContext(context) != Acad::eOk || context == nullptr) continue;
    const std::unique_ptr<AcDbObjectContext> owned(context);
    std::wstring name;
    context->getName(name);
    if (names.count(name) == 0) extra.push_back(name);
  }
  for (const std::wstring& name : extra) target->removeContext(name);
}

}  // namespace vlt::db
