#pragma once
// VLT_CBeam: the beam element, a line element. Registered with its final class data;
// its record is still to come, so drawings keep its objects as proxies.
#include "vltfemodel/linear.h"

// The extension instance of the class.
class VLT_CBeamARX : public VLT_CPLFELinearARX {};

class VLT_CBeam : public VLT_CPLFELinear {
  ACRX_DECLARE_MEMBERS(VLT_CBeam);
  VLT_FE_CLASS_EXTENSION(VLT_CBeamARX)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CBEAM";

  VLT_CBeam();
  ~VLT_CBeam() override;
  VLT_FE_FILERS;

  // Switch 43 and colour 52 of the analysis system (true and blue without one).
  bool getVis_text_on() const override;
  vlt::ColourRGBA getVis_text_color() const override;
  VLT_CPLFELinearARX* getProtocolExtension() const override { return ms_pProtExt; }
};
