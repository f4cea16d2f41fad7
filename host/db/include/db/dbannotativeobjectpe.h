#pragma once
// The protocol extensions through which the host asks an object class about
// annotation: whether an object is annotative (AcDbAnnotativeObjectPE), and
// which annotation scales it supports (AcDbObjectContextInterface). A class
// offers them by attaching objects of its own subclasses to its class
// (AcRxClass::addX); the host has no implementation of its own.
#include "core/acad_status.h"
#include "core/acstring.h"
#include "rx/rxclass.h"

class AcDbObject;
class AcDbObjectContext;

class AcDbAnnotativeObjectPE : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAnnotativeObjectPE);
  ~AcDbAnnotativeObjectPE() override = default;

  virtual bool annotative(AcDbObject* object) const = 0;
  virtual Acad::ErrorStatus setAnnotative(AcDbObject* object, const bool annotative) = 0;
  // Takes the annotative setting from the object's style; `updated` tells
  // whether anything changed.
  virtual Acad::ErrorStatus setFromStyle(AcDbObject* object, bool& updated) = 0;
  // Whether the object shows at every annotation scale.
  virtual bool forceAnnoAllVisible(AcDbObject* object) const = 0;
  virtual Acad::ErrorStatus setForceAnnoAllVisible(AcDbObject* object, bool force) const = 0;
  virtual Acad::ErrorStatus resetScaleDependentProperties(AcDbObject* object) = 0;
};

class AcDbObjectContextInterface : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbObjectContextInterface);
  ~AcDbObjectContextInterface() override = default;

  // Whether objects of the class take contexts of the named collection.
  virtual bool supportsCollection(const AcDbObject* object, const AcString& collectionName) const = 0;
  virtual bool hasContext(const AcDbObject* object, const AcDbObjectContext& context) const = 0;
  virtual Acad::ErrorStatus addContext(AcDbObject* object, const AcDbObjectContext& context) const = 0;
  virtual Acad::ErrorStatus removeContext(AcDbObject* object, const AcDbObjectContext& context) const = 0;
};
