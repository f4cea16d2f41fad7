#pragma once
// Annotation scales and the context collections that hold them.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "rx/rxclass.h"

#include <memory>
#include <string>
#include <vector>

class AcDbDatabase;
class AcString;
class AcDbObject;

#define ACDB_ANNOTATIONSCALES_COLLECTION L"ACDB_ANNOTATIONSCALES"
inline constexpr const ACHAR* acdbAnnotationScaleCollectionName = ACDB_ANNOTATIONSCALES_COLLECTION;

class AcDbObjectContext : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbObjectContext);
  ~AcDbObjectContext() override = default;
  virtual Acad::ErrorStatus getName(std::wstring& name) const = 0;
  virtual Acad::ErrorStatus setName(const std::wstring& name) = 0;
  virtual Adesk::LongPtr uniqueIdentifier() const = 0;
  virtual const ACHAR* collectionName() const = 0;
};

class AcDbAnnotationScale : public AcDbObjectContext {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAnnotationScale);
  AcDbAnnotationScale() = default;
  AcDbAnnotationScale(std::wstring name, double paperUnits, double drawingUnits, Adesk::LongPtr id = 0)
      : mName(std::move(name)), mPaper(paperUnits), mDrawing(drawingUnits), mId(id) {}

  Acad::ErrorStatus getName(std::wstring& name) const override;
  Acad::ErrorStatus getName(AcString& name) const;
  Acad::ErrorStatus setName(const std::wstring& name) override;
  Adesk::LongPtr uniqueIdentifier() const override { return mId; }
  const ACHAR* collectionName() const override { return acdbAnnotationScaleCollectionName; }
  const ACHAR* name() const { return mName.c_str(); }

  Acad::ErrorStatus getPaperUnits(double& units) const;
  Acad::ErrorStatus getDrawingUnits(double& units) const;
  Acad::ErrorStatus setPaperUnits(double units);
  Acad::ErrorStatus setDrawingUnits(double units);
  // Paper units per drawing unit; eInvalidInput when the drawing units are 0.
  Acad::ErrorStatus getScale(double& scale) const;
  Acad::ErrorStatus getIsTemporaryScale(bool& temporary) const;
  // True when both have the same unique identifier.
  bool matchScaleId(Adesk::LongPtr id) const { return id == mId; }
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  AcRxObject* clone() const override;

 private:
  friend class AcDbObjectContextCollection;
  std::wstring mName = L"1:1";
  double mPaper = 1.0;
  double mDrawing = 1.0;
  Adesk::LongPtr mId = 0;
};

class AcDbObjectContextCollectionIterator : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbObjectContextCollectionIterator);
  Acad::ErrorStatus start();
  Acad::ErrorStatus next();
  bool done() const;
  // A new copy of the current context the caller deletes.
  Acad::ErrorStatus getContext(AcDbObjectContext*& context) const;

 private:
  friend class AcDbObjectContextCollection;
  std::vector<std::unique_ptr<AcDbAnnotationScale>> mItems;
  std::size_t mPos = 0;
};

// The annotation scales of a database, in the order they were added: the
// SCALE objects of its scale list (db/dbscale.h). The contexts handed out
// are copies; a scale's unique identifier is the handle of its object. The
// current scale is the one the drawing's CANNOSCALE names.
class AcDbObjectContextCollection : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbObjectContextCollection);
  explicit AcDbObjectContextCollection(AcDbDatabase* db = nullptr);
  ~AcDbObjectContextCollection() override;

  const ACHAR* name() const { return acdbAnnotationScaleCollectionName; }
  // A new copy of the current context the caller deletes (the first scale
  // when CANNOSCALE names none of them; null for an empty list).
  AcDbObjectContext* currentContext(const AcDbObject* requestingObject = nullptr) const;
  // Sets CANNOSCALE; eKeyNotFound for a scale not in the list.
  Acad::ErrorStatus setCurrentContext(const AcDbObjectContext* context);
  // Adds a scale object of the context's name and units; a scale of that
  // name gets its units replaced. eInvalidInput for units that are not
  // positive, eNotThatKindOfClass for another kind of context.
  Acad::ErrorStatus addContext(const AcDbObjectContext* context);
  // Erases the scale object; eInvalidInput for the current scale.
  Acad::ErrorStatus removeContext(const std::wstring& name);
  Acad::ErrorStatus lockContext(const AcDbObjectContext*) { return Acad::eOk; }
  Acad::ErrorStatus unlockContext() { return Acad::eOk; }
  bool hasContext(const std::wstring& name) const;
  // A new copy the caller deletes; null when missing.
  AcDbObjectContext* getContext(const std::wstring& name) const;
  // The caller deletes the iterator.
  AcDbObjectContextCollectionIterator* newIterator() const;

 private:
  std::vector<std::unique_ptr<AcDbAnnotationScale>> all() const;
  AcDbDatabase* mDb = nullptr;
};

class AcDbObjectContextManager : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbObjectContextManager);
  explicit AcDbObjectContextManager(AcDbDatabase* db = nullptr);
  ~AcDbObjectContextManager() override;
  // The collection of that name; null when there is none (only the
  // annotation scales are kept).
  AcDbObjectContextCollection* contextCollection(const ACHAR* collectionName) const;

 private:
  std::unique_ptr<AcDbObjectContextCollection> mScales;
};
