#pragma once
// vlt::be::VLT_BEArea ("VLT_BEArea", DXF "VLT_BEAREA"): the structural
// area, a structural segmented curve with the element part. Registered with
// its final class data; its record is still to come, so drawings keep areas
// as proxies (301) and write them back unchanged.
#include "vltstructelem/bebase.h"
#include "vltstructelem/besegmentedcurve.h"

#include <boost/optional.hpp>

namespace vlt::be {

class VLT_BEArea : public VLT_BESegmentedCurve, public BEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_BEArea);

  VLT_BEArea();
  ~VLT_BEArea() override;

  const AcGeMatrix3d& getXform() const;
  AcGeVector3d localX() const;
  AcGeVector3d localY() const;
  AcGeVector3d normal() const;
  // The origin of the area's coordinate system; none yet.
  boost::optional<AcGePoint3d> getCSOrigin() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  VLT_BE_HOST_ACCESS_OVERRIDES;

 private:
  AcGeMatrix3d m_xform;
};

}  // namespace vlt::be
