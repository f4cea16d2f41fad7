#pragma once
// The bending shape of a bar mark drawn as a view.
#include "vltrebar/minimalrecord.h"
#include "vltrebar/viewobject.h"

class VLT_CRcBMView : public VLT_CViewObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcBMView);
  VLT_CRcBMView() = default;
  ~VLT_CRcBMView() override = default;

  VLT_REBAR_DECLARE_FILERS();

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
};
