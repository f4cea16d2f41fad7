#pragma once
// The view protocol extension: the editor application implements it and
// registers one instance for the process (VLT_CViewObject::setProtExt). It
// hears of changes to the working drawing's parameters, keeps the
// parameters' string list, answers bending radii and decides when
// reinforcement objects draw, are cloned and save proxy graphics.
#include "db/dbid.h"
#include "mfc/cstring.h"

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
  // Non-zero: reinforcement objects draw nothing now.
  virtual int suppressDraw() = 0;
  // 1 and 5: no proxy graphics are written.
  virtual int getProxySaveMode() = 0;
  // The bending radius (metres) of a bar (forHooks 0) or its hooks (1).
  virtual double getBendingRadius(double diameterMM, const CString& steelGrade, int forHooks, int flag) = 0;
  // The display name of a bar-mark style.
  virtual CString getStyleName(const AcDbObjectId& styleId) = 0;
};
