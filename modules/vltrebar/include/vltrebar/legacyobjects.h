#pragma once
// The legacy reinforcement objects: single bars, sets of bars and set lists.
#include "vltrebar/minimalrecord.h"
#include "vltrebar/rcbase.h"

class VLT_CSingleBar : public VLT_CRcBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CSingleBar);
  VLT_REBAR_DECLARE_FILERS();
};

class VLT_CSetOfBars : public VLT_CRcBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CSetOfBars);
  VLT_REBAR_DECLARE_FILERS();
};

class VLT_CSetList : public VLT_CRcBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CSetList);
  VLT_REBAR_DECLARE_FILERS();
};
