#pragma once
#include "vltfemodel/linear.h"

// The extension instance of VLT_CBeam.
class VLT_CBeamARX : public VLT_CPLFELinearARX {};

// VLT_CBeam: the beam element. Registered with its final class data; its record
// is still to come, so drawings keep its objects as proxies.
class VLT_CBeam : public VLT_CPLFELinear {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CBeam);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CBEAM";

  VLT_CBeam();
  ~VLT_CBeam() override;

  static VLT_CBeamARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CBeamARX* extension) { ms_pProtExt = extension; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // The extension's answer; eOk and the identifier untouched without one.
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;

 private:
  static VLT_CBeamARX* ms_pProtExt;
};
