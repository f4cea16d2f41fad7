#pragma once
// The view protocol extension: the editor application implements it and
// registers one instance for the process (VLT_CViewObject::setProtExt). It
// hears of changes to the working drawing's parameters and keeps the
// parameters' string list.
#include "db/dbid.h"

class VLT_CViewObject2ARX {
 public:
  virtual ~VLT_CViewObject2ARX() = default;

  // The working drawing's parameters are about to change.
  virtual void rcParamWriteEnabled() = 0;
  // The parameters' string list was read.
  virtual void afterExtStringListIn() = 0;
  // Brings the parameters' string list up to date before it is written.
  virtual void beforeExtStringListOut() = 0;
  // The style new laying views take (null: none).
  virtual AcDbObjectId currentRcStyleId() = 0;
};
