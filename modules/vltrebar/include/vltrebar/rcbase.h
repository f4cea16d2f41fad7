#pragma once
// The entity base of bar marks and the legacy reinforcement objects (not
// registered with the host: each derived class names AcDbEntity as its
// parent). It holds the ids of the object's views.
#include "core/acarray.h"
#include "db/dbentity.h"
#include "db/dbid.h"

class VLT_CRcBase : public AcDbEntity {
 public:
  VLT_CRcBase() = default;
  ~VLT_CRcBase() override = default;

  AcArray<AcDbObjectId>& getViewIdsNc() { return ViewIds; }
  const AcArray<AcDbObjectId>& getViewIds() const { return ViewIds; }

 protected:
  AcArray<AcDbObjectId> ViewIds;
};
