#pragma once
// VLT_CPLFECable: the cable element, a line element. Registered with its final class data;
// its record is still to come, so drawings keep its objects as proxies.
#include "vltfemodel/linear.h"

// The extension instance of the class.
class VLT_CPLFECableARX : public VLT_CPLFELinearARX {};

class VLT_CPLFECable : public VLT_CPLFELinear {
  ACRX_DECLARE_MEMBERS(VLT_CPLFECable);
  VLT_FE_CLASS_EXTENSION(VLT_CPLFECableARX)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFECABLE";

  VLT_CPLFECable();
  ~VLT_CPLFECable() override;
  VLT_FE_FILERS;
};
