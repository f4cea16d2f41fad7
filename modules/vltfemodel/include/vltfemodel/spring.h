#pragma once
#include "db/dbentity.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/entity.h"

// The editor application's extension of VLT_CPLFESpring; of its operations the
// class calls the class-identifier query here (the others come with the
// class's editing).
class VLT_CPLFESpringPE {
 public:
  virtual ~VLT_CPLFESpringPE() = default;
  virtual Acad::ErrorStatus getClassID(GUID* clsid) const = 0;
};

// VLT_CPLFESpring: the spring element between two points of the model. Registered with its final class data; its record
// is still to come, so drawings keep its objects as proxies.
class VLT_CPLFESpring : public VLT_CEntity<AcDbEntity>, public VLT_CPLFEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFESpring);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFESPRING";

  VLT_CPLFESpring();
  ~VLT_CPLFESpring() override;

  static VLT_CPLFESpringPE* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CPLFESpringPE* extension) { ms_pProtExt = extension; }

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
  static VLT_CPLFESpringPE* ms_pProtExt;
};
