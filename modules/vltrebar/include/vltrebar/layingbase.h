#pragma once
// The base of laying views (not registered with the host).
#include "vltrebar/viewobject.h"

class VLT_CLayingBase : public VLT_CViewObject {
 public:
  VLT_CLayingBase() = default;
  ~VLT_CLayingBase() override = default;
};
