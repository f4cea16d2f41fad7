#include "db/dbannoscale.h"

#include "core/acstring.h"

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

AcDbObjectContextCollection::AcDbObjectContextCollection() = default;
AcDbObjectContextCollection::~AcDbObjectContextCollection() = default;

AcDbObjectContext* AcDbObjectContextCollection::currentContext(const AcDbObject*) const {
  AcDbObjectContext* found = getContext(mCurrent);
  if (found == nullptr && !mScales.empty()) found = static_cast<AcDbObjectContext*>(mScales.front()->clone());
  return found;
}

Acad::ErrorStatus AcDbObjectContextCollection::setCurrentContext(const AcDbObjectContext* context) {
  if (context == nullptr) return Acad::eInvalidInput;
  std::wstring name;
  context->getName(name);
  if (!hasContext(name)) return Acad::eKeyNotFound;
  mCurrent = name;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObjectContextCollection::addContext(const AcDbObjectContext* context) {
  const AcDbAnnotationScale* scale = AcDbAnnotationScale::cast(context);
  if (scale == nullptr) return Acad::eNotThatKindOfClass;
  for (auto& existing : mScales) {
    if (existing->mName == scale->mName) {
      existing->mPaper = scale->mPaper;
      existing->mDrawing = scale->mDrawing;
      return Acad::eOk;
    }
  }
  auto copy = std::make_unique<AcDbAnnotationScale>(scale->mName, scale->mPaper, scale->mDrawing, mNextId++);
  mScales.push_back(std::move(copy));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObjectContextCollection::removeContext(const std::wstring& name) {
  if (name == mCurrent) return Acad::eInvalidInput;
  for (auto it = mScales.begin(); it != mScales.end(); ++it) {
    if ((*it)->mName == name) {
      mScales.erase(it);
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}

bool AcDbObjectContextCollection::hasContext(const std::wstring& name) const {
  for (const auto& s : mScales) {
    if (s->mName == name) return true;
  }
  return false;
}

AcDbObjectContext* AcDbObjectContextCollection::getContext(const std::wstring& name) const {
  for (const auto& s : mScales) {
    if (s->mName == name) return static_cast<AcDbObjectContext*>(s->clone());
  }
  return nullptr;
}

AcDbObjectContextCollectionIterator* AcDbObjectContextCollection::newIterator() const {
  auto* it = new AcDbObjectContextCollectionIterator();
  for (const auto& s : mScales) it->mItems.emplace_back(static_cast<AcDbAnnotationScale*>(s->clone()));
  return it;
}

void AcDbObjectContextCollection::clear() {
  mScales.clear();
  mCurrent.clear();
}

AcDbObjectContextManager::AcDbObjectContextManager() : mScales(std::make_unique<AcDbObjectContextCollection>()) {}
AcDbObjectContextManager::~AcDbObjectContextManager() = default;

AcDbObjectContextCollection* AcDbObjectContextManager::contextCollection(const ACHAR* collectionName) const {
  if (collectionName == nullptr) return nullptr;
  return std::wstring(collectionName) == acdbAnnotationScaleCollectionName ? mScales.get() : nullptr;
}
