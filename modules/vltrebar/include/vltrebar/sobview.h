#pragma once
// The laying view of a set of bars.
#include "vltrebar/layingbase.h"
#include "vltrebar/minimalrecord.h"

class VLT_CRcSoBView : public VLT_CLayingBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcSoBView);
  VLT_CRcSoBView() = default;
  ~VLT_CRcSoBView() override = default;

  VLT_REBAR_DECLARE_FILERS();

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
};
