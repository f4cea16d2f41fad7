#pragma once
#include "db/dbface.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/entity.h"

// The editor application's extension of VLT_CPLQuad; of its operations the
// class calls the class-identifier query here (the others come with the
// class's editing).
class VLT_CPLQuadARX {
 public:
  virtual ~VLT_CPLQuadARX() = default;
  virtual Acad::ErrorStatus getClassID(GUID* clsid) const = 0;
};

// VLT_CPLQuad: the quad element: a four-cornered area element of the model on the host's face. Registered with its final class data; its record
// is still to come, so drawings keep its objects as proxies.
class VLT_CPLQuad : public VLT_CEntity<AcDbFace>, public VLT_CPLFEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLQuad);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLQUAD";

  VLT_CPLQuad();
  ~VLT_CPLQuad() override;

  static VLT_CPLQuadARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CPLQuadARX* extension) { ms_pProtExt = extension; }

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
  static VLT_CPLQuadARX* ms_pProtExt;
};
