#pragma once
#include "vltfemodel/feload.h"

// VLT_CPLFENodeLoad: the load on an FE node. Registered with its final class data; its record
// is still to come, so drawings keep its objects as proxies.
class VLT_CPLFENodeLoad : public VLT_CPLFELoad {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFENodeLoad);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFENODELOAD";

  VLT_CPLFENodeLoad();
  ~VLT_CPLFENodeLoad() override;

  static void setProtocolExtension(VLT_CPLFELoadARX* extension) { ms_pProtocolExtension = extension; }
  VLT_CPLFELoadARX* getProtocolExtension() const override { return ms_pProtocolExtension; }
  // Not built yet: the fallback colour.
  vlt::ColourRGBA get_vis_color(vlt::UseSystem& system) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // The extension's query for this load class; eOk and the identifier untouched without one.
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;

 private:
  static VLT_CPLFELoadARX* ms_pProtocolExtension;
};
