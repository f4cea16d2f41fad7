#pragma once
// A viewport draw over a world draw, for the proxy graphics of entities that
// draw per viewport: every primitive goes to the world draw's geometry, the
// traits and the regeneration type are the world draw's, there is no layout
// viewport (a model-space view seen from above, one pixel per drawing unit)
// and nothing is dragged. Primitives in eye or display coordinates and
// owner draws are left out.
#include "gi/gidraw.h"

#include <memory>

namespace vlt::gi {

class WorldAsViewportDraw : public AcGiViewportDraw {
 public:
  explicit WorldAsViewportDraw(AcGiWorldDraw& world);
  ~WorldAsViewportDraw() override;
  WorldAsViewportDraw(const WorldAsViewportDraw&) = delete;
  WorldAsViewportDraw& operator=(const WorldAsViewportDraw&) = delete;

  AcGiRegenType regenType() const override { return m_world.regenType(); }
  Adesk::Boolean regenAbort() const override { return m_world.regenAbort(); }
  AcGiSubEntityTraits& subEntityTraits() const override { return m_world.subEntityTraits(); }
  AcGiGeometry* rawGeometry() const override;
  Adesk::Boolean isDragging() const override { return Adesk::kFalse; }
  AcGiContext* context() override { return m_world.context(); }
  double deviation(const AcGiDeviationType type, const AcGePoint3d& point) const override {
    return m_world.deviation(type, point);
  }
  Adesk::UInt32 numberOfIsolines() const override { return m_world.numberOfIsolines(); }
  AcGiViewportGeometry& geometry() const override;
  AcGiViewport& viewport() const override;
  Adesk::UInt32 sequenceNumber() const override { return 0; }
  Adesk::Boolean isValidId(const Adesk::ULongPtr) const override { return Adesk::kTrue; }
  AcDbObjectId viewportObjectId() const override { return AcDbObjectId(); }

 private:
  class Geometry;
  class Viewport;
  AcGiWorldDraw& m_world;
  std::unique_ptr<Geometry> m_geometry;
  std::unique_ptr<Viewport> m_viewport;
};

}  // namespace vlt::gi
