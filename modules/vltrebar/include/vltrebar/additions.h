#pragma once
// The additions attached to views: couplings, threads, nuts and bendings
// (their base is not registered with the host).
#include "db/dbpl.h"
#include "vltrebar/minimalrecord.h"

class VLT_CAdditions : public AcDbPolyline {
 public:
  VLT_CAdditions() = default;
  ~VLT_CAdditions() override = default;
};

class VLT_CRcCoupling : public VLT_CAdditions {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcCoupling);
  VLT_REBAR_DECLARE_FILERS();
};

class VLT_CRcThread : public VLT_CAdditions {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcThread);
  VLT_REBAR_DECLARE_FILERS();
};

class VLT_CRcNut : public VLT_CAdditions {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcNut);
  VLT_REBAR_DECLARE_FILERS();
};

class VLT_CRcBending : public VLT_CAdditions {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcBending);
  VLT_REBAR_DECLARE_FILERS();
};
