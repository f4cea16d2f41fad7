#pragma once
#include "vltfemodel/linear.h"

// The extension instance of VLT_CPLFETruss.
class VLT_CPLFETrussARX : public VLT_CPLFELinearARX {};

// VLT_CPLFETruss: the truss element. Registered with its final class data; its record
// is still to come, so drawings keep its objects as proxies.
class VLT_CPLFETruss : public VLT_CPLFELinear {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFETruss);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFETRUSS";

  VLT_CPLFETruss();
  ~VLT_CPLFETruss() override;

  static VLT_CPLFETrussARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CPLFETrussARX* extension) { ms_pProtExt = extension; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // The extension's answer; eOk and the identifier untouched without one.
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;

 private:
  static VLT_CPLFETrussARX* ms_pProtExt;
};
