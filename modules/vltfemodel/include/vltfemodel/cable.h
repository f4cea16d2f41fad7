#pragma once
#include "vltfemodel/linear.h"

// The extension instance of VLT_CPLFECable.
class VLT_CPLFECableARX : public VLT_CPLFELinearARX {};

// VLT_CPLFECable: the cable element. Registered with its final class data; its record
// is still to come, so drawings keep its objects as proxies.
class VLT_CPLFECable : public VLT_CPLFELinear {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFECable);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFECABLE";

  VLT_CPLFECable();
  ~VLT_CPLFECable() override;

  static VLT_CPLFECableARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CPLFECableARX* extension) { ms_pProtExt = extension; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // The extension's answer; eOk and the identifier untouched without one.
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;

 private:
  static VLT_CPLFECableARX* ms_pProtExt;
};
