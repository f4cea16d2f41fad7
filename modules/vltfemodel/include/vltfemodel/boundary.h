#pragma once
#include "db/dbentity.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/entity.h"

// The editor application's extension of VLT_CPLFEBoundary; of its operations the
// class calls the class-identifier query here (the others come with the
// class's editing).
class VLT_CPLFEBoundaryPE {
 public:
  virtual ~VLT_CPLFEBoundaryPE() = default;
  virtual Acad::ErrorStatus getClassID(GUID* clsid) const = 0;
};

// VLT_CPLFEBoundary: the boundary element along nodes of the model. Registered with its final class data; its record
// is still to come, so drawings keep its objects as proxies.
class VLT_CPLFEBoundary : public VLT_CEntity<AcDbEntity>, public VLT_CPLFEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFEBoundary);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFEBOUNDARY";

  VLT_CPLFEBoundary();
  ~VLT_CPLFEBoundary() override;

  static VLT_CPLFEBoundaryPE* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CPLFEBoundaryPE* extension) { ms_pProtExt = extension; }

  VLT_FE_HOST_FORWARDS
  // Not built yet: the element does not follow the node.
  Acad::ErrorStatus fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // The extension's answer; eOk and the identifier untouched without one.
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;

 private:
  static VLT_CPLFEBoundaryPE* ms_pProtExt;
};
