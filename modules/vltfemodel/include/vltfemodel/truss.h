#pragma once
// VLT_CPLFETruss: the truss element, a line element. Registered with its final class data;
// its record is still to come, so drawings keep its objects as proxies.
#include "vltfemodel/linear.h"

// The extension instance of the class.
class VLT_CPLFETrussARX : public VLT_CPLFELinearARX {};

class VLT_CPLFETruss : public VLT_CPLFELinear {
  ACRX_DECLARE_MEMBERS(VLT_CPLFETruss);
  VLT_FE_CLASS_EXTENSION(VLT_CPLFETrussARX)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFETRUSS";

  VLT_CPLFETruss();
  ~VLT_CPLFETruss() override;
  VLT_FE_FILERS;

  // Switch 44 and colour 53 of the analysis system (true and yellow without one).
  bool getVis_text_on() const override;
  vlt::ColourRGBA getVis_text_color() const override;
  VLT_CPLFELinearARX* getProtocolExtension() const override { return ms_pProtExt; }
};
