#pragma once
#include "db/dbentity.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/entity.h"

// The editor application's extension of VLT_CPLFEKinematicConstraint; of its operations the
// class calls the class-identifier query here (the others come with the
// class's editing).
class VLT_CPLFEKinematicConstraintPE {
 public:
  virtual ~VLT_CPLFEKinematicConstraintPE() = default;
  virtual Acad::ErrorStatus getClassID(GUID* clsid) const = 0;
};

// VLT_CPLFEKinematicConstraint: the kinematic constraint between nodes of the model. Registered with its final class data; its record
// is still to come, so drawings keep its objects as proxies.
class VLT_CPLFEKinematicConstraint : public VLT_CEntity<AcDbEntity>, public VLT_CPLFEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFEKinematicConstraint);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFEKINEMATICCONSTRAINT";

  VLT_CPLFEKinematicConstraint();
  ~VLT_CPLFEKinematicConstraint() override;

  static VLT_CPLFEKinematicConstraintPE* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CPLFEKinematicConstraintPE* extension) { ms_pProtExt = extension; }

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
  static VLT_CPLFEKinematicConstraintPE* ms_pProtExt;
};
