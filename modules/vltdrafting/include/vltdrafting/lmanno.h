#pragma once
// The level mark's annotation protocol extensions: whether a mark is
// annotative, and which annotation scales it supports. One object of each is
// attached to the level-mark class while the module is loaded.
#include "db/dbannotativeobjectpe.h"

// Both are told apart from other extensions by their C++ type: they add no
// run-time class of their own.
class VLT_CLevelMarkAnno : public AcDbAnnotativeObjectPE {
 public:
  // False for other objects.
  bool annotative(AcDbObject* object) const override;
  // eInvalidInput for other objects.
  Acad::ErrorStatus setAnnotative(AcDbObject* object, const bool annotative) override;
  // Changes nothing.
  Acad::ErrorStatus setFromStyle(AcDbObject* object, bool& updated) override;
  bool forceAnnoAllVisible(AcDbObject* object) const override;
  // eNotImplementedYet.
  Acad::ErrorStatus setForceAnnoAllVisible(AcDbObject* object, bool force) const override;
  Acad::ErrorStatus resetScaleDependentProperties(AcDbObject* object) override;
};

class VLT_CLevelMarkContext : public AcDbObjectContextInterface {
 public:
  VLT_CLevelMarkContext() = default;
  VLT_CLevelMarkContext(const VLT_CLevelMarkContext&) : AcDbObjectContextInterface() {}
  VLT_CLevelMarkContext& operator=(const VLT_CLevelMarkContext&) { return *this; }

  bool supportsCollection(const AcDbObject* object, const AcString& collectionName) const override;
  // Only annotation scales of level marks.
  bool hasContext(const AcDbObject* object, const AcDbObjectContext& context) const override;
  Acad::ErrorStatus addContext(AcDbObject* object, const AcDbObjectContext& context) const override;
  Acad::ErrorStatus removeContext(AcDbObject* object, const AcDbObjectContext& context) const override;
};
