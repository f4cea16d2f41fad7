#include "db/dbannoscale.h"

#include "core/acstring.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbscale.h"

#include <algorithm>
#include <variant>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObjectContext, AcRxObject)
ACRX_CONS_DEFINE_MEMBERS(AcDbAnnotationScale, AcDbObjectContext)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObjectContextCollectionIterator, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObjectContextCollection, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObjectContextManager, AcRxObject)

Acad::ErrorStatus AcDbAnnotationScale::getName(std::wstring& name) const {
  name = mName;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbAnnotationScale::getName(AcString& name) const {
  name = AcString(mName);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbAnnotationScale::setName(const std::wstring& name) {
  if (name.empty()) return Acad::eInvalidInput;
  mName = name;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbAnnotationScale::getPaperUnits(double& units) const {
  units = mPaper;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbAnnotationScale::getDrawingUnits(double& units) const {
  units = mDrawing;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbAnnotationScale::setPaperUnits(double units) {
  if (!(units > 0)) return Acad::eInvalidInput;
  mPaper = units;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbAnnotationScale::setDrawingUnits(double units) {
  if (!(units > 0)) return Acad::eInvalidInput;
  mDrawing = units;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbAnnotationScale::getScale(double& scale) const {
  if (mDrawing == 0) return Acad::eInvalidInput;
  scale = mPaper / mDrawing;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbAnnotationScale::getIsTemporaryScale(bool& temporary) const {
  temporary = false;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbAnnotationScale::copyFrom(const AcRxObject* other) {
  const AcDbAnnotationScale* o = AcDbAnnotationScale::cast(other);
  if (o == nullptr) return Acad::eNotThatKindOfClass;
  mName = o->mName;
  mPaper = o->mPaper;
  mDrawing = o->mDrawing;
  mId = o->mId;
  return Acad::eOk;
}
AcRxObject* AcDbAnnotationScale::clone() const {
  auto* copy = new AcDbAnnotationScale();
  copy->copyFrom(this);
  return copy;
}

Acad::ErrorStatus AcDbObjectContextCollectionIterator::start() {
  mPos = 0;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbObjectContextCollectionIterator::next() {
  if (mPos < mItems.size()) ++mPos;
  return Acad::eOk;
}
bool AcDbObjectContextCollectionIterator::done() const { return mPos >= mItems.size(); }
Acad::ErrorStatus AcDbObjectContextCollectionIterator::getContext(AcDbObjectContext*& context) const {
  context = nullptr;
  if (done()) return Acad::eInvalidInput;
  context = static_cast<AcDbObjectContext*>(mItems[mPos]->clone());
  return Acad::eOk;
}

namespace {

// The scale list of a database; null when it has none (or no named-object
// dictionary). With `create`, a missing list is made.
AcDbObjectId scaleListOf(AcDbDatabase* db, bool create) {
  if (db == nullptr) return AcDbObjectId::kNull;
  AcDbDictionary* nod = nullptr;
  if (acdbOpenObject(nod, db->namedObjectsDictionaryId(), create ? AcDb::kForWrite : AcDb::kForRead) != Acad::eOk)
    return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (nod->getAt(vlt::db::kScaleListKey, id) != Acad::eOk && create) {
    auto* list = new AcDbDictionary();
    if (nod->setAt(vlt::db::kScaleListKey, list, id) == Acad::eOk) {
      list->close();
    } else {
      delete list;
      id = AcDbObjectId::kNull;
    }
  }
  nod->close();
  return id;
}

// The scale objects of the list by name, in the order they were added.
std::vector<std::pair<AcDbObjectId, std::wstring>> scaleObjects(AcDbObjectId listId) {
  std::vector<std::pair<AcDbObjectId, std::wstring>> found;
  AcDbDictionary* list = nullptr;
  if (acdbOpenObject(list, listId, AcDb::kForRead) != Acad::eOk) return found;
  const auto entries = list->entries();
  list->close();
  for (const auto& entry : entries) {
    AcDbScale* scale = nullptr;
    if (acdbOpenObject(scale, entry.second, AcDb::kForRead) != Acad::eOk) continue;
    found.emplace_back(entry.second, scale->scaleName());
    scale->close();
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first.handle() < b.first.handle(); });
  return found;
}

AcDbObjectId scaleNamed(AcDbDatabase* db, const std::wstring& name) {
  for (const auto& [id, scaleName] : scaleObjects(scaleListOf(db, false)))
    if (scaleName == name) return id;
  return AcDbObjectId::kNull;
}

std::unique_ptr<AcDbAnnotationScale> contextOf(AcDbObjectId id) {
  AcDbScale* scale = nullptr;
  if (acdbOpenObject(scale, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  auto context = std::make_unique<AcDbAnnotationScale>(scale->scaleName(), scale->paperUnits(), scale->drawingUnits(),
                                                       static_cast<Adesk::LongPtr>(id.handle().value()));
  scale->close();
  return context;
}

}  // namespace

AcDbObjectContextCollection::AcDbObjectContextCollection(AcDbDatabase* db) : mDb(db) {}
AcDbObjectContextCollection::~AcDbObjectContextCollection() = default;

std::vector<std::unique_ptr<AcDbAnnotationScale>> AcDbObjectContextCollection::all() const {
  std::vector<std::unique_ptr<AcDbAnnotationScale>> scales;
  for (const auto& entry : scaleObjects(scaleListOf(mDb, false)))
    if (auto context = contextOf(entry.first)) scales.push_back(std::move(context));
  return scales;
}

AcDbObjectContext* AcDbObjectContextCollection::currentContext(const AcDbObject*) const {
  if (mDb == nullptr) return nullptr;
  const vlt::db::HeaderValue* current = mDb->headerVariables().find(L"CANNOSCALE");
  if (current != nullptr && std::holds_alternative<std::wstring>(*current)) {
    if (AcDbObjectContext* found = getContext(std::get<std::wstring>(*current))) return found;
  }
  auto scales = all();
  return scales.empty() ? nullptr : scales.front().release();
}

Acad::ErrorStatus AcDbObjectContextCollection::setCurrentContext(const AcDbObjectContext* context) {
  if (context == nullptr || mDb == nullptr) return Acad::eInvalidInput;
  std::wstring name;
  context->getName(name);
  AcDbAnnotationScale named(name, 1.0, 1.0);
  return mDb->setCannoscale(&named);
}

Acad::ErrorStatus AcDbObjectContextCollection::addContext(const AcDbObjectContext* context) {
  const AcDbAnnotationScale* given = AcDbAnnotationScale::cast(context);
  if (given == nullptr) return Acad::eNotThatKindOfClass;
  std::wstring name;
  double paper = 0.0, drawing = 0.0;
  given->getName(name);
  given->getPaperUnits(paper);
  given->getDrawingUnits(drawing);
  AcDbScale probe;
  if (probe.setScaleName(name) != Acad::eOk || probe.setPaperUnits(paper) != Acad::eOk ||
      probe.setDrawingUnits(drawing) != Acad::eOk)
    return Acad::eInvalidInput;
  if (mDb == nullptr) return Acad::eNoDatabase;
  if (const AcDbObjectId existing = scaleNamed(mDb, name); !existing.isNull()) {
    AcDbScale* scale = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(scale, existing, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    scale->setPaperUnits(paper);
    scale->setDrawingUnits(drawing);
    scale->close();
    return Acad::eOk;
  }
  const AcDbObjectId listId = scaleListOf(mDb, true);
  AcDbDictionary* list = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(list, listId, AcDb::kForWrite);
  if (es != Acad::eOk) return es == Acad::eNullObjectId ? Acad::eNoDatabase : es;
  // Keys A0, A1, ...: the first free one.
  std::wstring key;
  for (unsigned n = list->numEntries();; ++n) {
    key = L"A" + std::to_wstring(n);
    if (!list->has(key.c_str())) break;
  }
  auto* scale = new AcDbScale(name, paper, drawing);
  scale->setIsUnitScale(paper == drawing);
  es = list->setAt(key.c_str(), scale);
  list->close();
  if (es != Acad::eOk) {
    delete scale;
    return es;
  }
  scale->close();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObjectContextCollection::removeContext(const std::wstring& name) {
  const AcDbObjectId id = scaleNamed(mDb, name);
  if (id.isNull()) return Acad::eKeyNotFound;
  const std::unique_ptr<AcDbObjectContext> current(currentContext());
  std::wstring currentName;
  if (current != nullptr) current->getName(currentName);
  if (name == currentName) return Acad::eInvalidInput;
  AcDbScale* scale = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(scale, id, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  es = scale->erase();
  scale->close();
  return es;
}

bool AcDbObjectContextCollection::hasContext(const std::wstring& name) const { return !scaleNamed(mDb, name).isNull(); }

AcDbObjectContext* AcDbObjectContextCollection::getContext(const std::wstring& name) const {
  const AcDbObjectId id = scaleNamed(mDb, name);
  return id.isNull() ? nullptr : contextOf(id).release();
}

AcDbObjectContextCollectionIterator* AcDbObjectContextCollection::newIterator() const {
  auto* it = new AcDbObjectContextCollectionIterator();
  it->mItems = all();
  return it;
}

AcDbObjectContextManager::AcDbObjectContextManager(AcDbDatabase* db)
    : mScales(std::make_unique<AcDbObjectContextCollection>(db)) {}
AcDbObjectContextManager::~AcDbObjectContextManager() = default;

AcDbObjectContextCollection* AcDbObjectContextManager::contextCollection(const ACHAR* collectionName) const {
  if (collectionName == nullptr) return nullptr;
  return std::wstring(collectionName) == acdbAnnotationScaleCollectionName ? mScales.get() : nullptr;
}
