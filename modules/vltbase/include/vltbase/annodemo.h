#pragma once
// A small entity that keeps a constant size on paper: besides a circle of
// radius 1 in drawing units it draws, in each viewport, a red circle of
// radius 1 / the viewport's annotation scale. Its position and scales are
// not filed: only the host entity's data is.
#include "db/dbentity.h"
#include "ge/point3d.h"

#include <set>

namespace vlt::acad::annotative {

class VLT_AnnoDemo : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_AnnoDemo);
  VLT_AnnoDemo();
  ~VLT_AnnoDemo() override;

  const AcGePoint3d& position() const;
  void setPosition(const AcGePoint3d& position);
  // The annotation scale identifiers; the entity never reads them itself.
  std::set<int>& __scales();

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;

 private:
  AcGePoint3d m_position;
  std::set<int> m_scales;
};

// The annotation scale a viewport draw shows its drawing at: that of the
// viewport drawn into, else the drawing's current one, else 1.
double annotationScaleOf(AcGiViewportDraw* vd);

}  // namespace vlt::acad::annotative
