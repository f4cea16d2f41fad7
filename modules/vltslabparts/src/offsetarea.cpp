// The offset outline of holes and slabs: its construction, properties and
// linetype.
#include "vltslabparts/offsetarea.h"

#include "db/dbextents.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltbase/setupaccess.h"

#include <cmath>
#include <memory>
#include <optional>

namespace vlt::slabparts {

namespace {

// Measured along the world x axis alone, from the extents; no value when the entity cannot give
// them, which the caller takes as a failed side test.
std::optional<double> widthOf(const AcDbEntity& e) {
  AcDbExtents extents;
  const Acad::ErrorStatus es = e.getGeomExtents(extents);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk) return std::nullopt;
  return extents.maxPoint().x - extents.minPoint().x;
}

// Whether the candidate lies on the side the sign of the distance asks
// for: not narrower for a positive one, not wider for a negative one.
bool onAskedSide(const AcDbPolyline& border, const AcDbPolyline* candidate, double distance) {
  // Widths stand in for the side. With a border 10 wide and a distance of 0.5, a candidate 11 wide
  // passes and one 9 wide fails; for -0.5 it is the reverse. Equal widths pass for either sign, so
  // a plain copy of the border is accepted too.
  if (candidate == nullptr) return false;
  const std::optional<double> was = widthOf(border), now = widthOf(*candidate);
  if (!was || !now) return false;
  return distance > 0 ? *now >= *was : *now <= *was;
}

}  // namespace

OffsetOutlineArea::~OffsetOutlineArea() = default;

// The distance is multiplied by the setup's scale factor before the offset is taken. The caller
// owns the polyline returned and must delete it; null means there is none.
AcDbPolyline* OffsetOutlineArea::offsetCurve(double distance) const {
  AcDbVoidPtrArray curves;
  const Acad::ErrorStatus es = m_border.getOffsetCurves(distance * vlt_getScaleFacFromSetup(databaseToUse()), curves);
  VLT_ASSERT_STATUS(es);
  // Without any curve the class's own substitute is used: null here, a copy of the border in the
  // slab.
  if (curves.isEmpty()) return withoutOffset();
  AcDbPolyline* first = nullptr;
  for (int i = 0; i < curves.length(); ++i) {
    auto* curve = static_cast<AcDbEntity*>(curves[i]);
    // The curves are new objects that belong to this call. Only the first is kept, and only if it
    // is a polyline; the others are deleted here, or they would leak. When the first is of another
    // class, the result is null even if a polyline follows.
    if (i == 0 && AcDbPolyline::cast(curve) != nullptr) {
      first = AcDbPolyline::cast(curve);
    } else {
      delete curve;
    }
  }
  return first;
}

AcDbPolyline* OffsetOutlineArea::withoutOffset() const { return nullptr; }

void OffsetOutlineArea::rebuildOffsetOutline(double distance) {
  assertWriteEnabled();
  // Without a distance there is no side to test, and the outline is simply the border.
  if (std::fabs(distance) <= GL_EPS) {
    vlt_copyPoly(m_border, m_offsetPoly);
  } else {
    std::unique_ptr<AcDbPolyline> candidate(offsetCurve(distance));
    if (!onAskedSide(m_border, candidate.get(), distance)) candidate.reset(offsetCurve(-distance));
    // A border that has no offset either way keeps itself as the outline.
    VLT_ASSERT(candidate != nullptr)(distance);
    vlt_copyPoly(candidate != nullptr ? *candidate : m_border, m_offsetPoly);
  }
  m_offsetPoly.setPropertiesFrom(this, true);
}

void OffsetOutlineArea::applyOffsetLinetype() {
  // With no linetype id set, the outline keeps the linetype it has.
  if (!m_idOffsetLinetype.isValid()) return;
  const Acad::ErrorStatus es = m_offsetPoly.setLinetype(m_idOffsetLinetype, true);
  VLT_ASSERT_STATUS(es);
}

void OffsetOutlineArea::setPropertiesToSubobjects() {
  VLT_CAreaObject::setPropertiesToSubobjects();
  m_offsetPoly.setPropertiesFrom(this, true);
  // Must come last: the properties taken over from the object include its linetype, which would
  // otherwise replace the outline's own.
  applyOffsetLinetype();
}

template <class Setter>
Acad::ErrorStatus OffsetOutlineArea::alsoOnOutline(Acad::ErrorStatus es, Adesk::Boolean doSubents, Setter&& set) {
  // The outline follows only a change that the object itself accepted and that was asked for
  // subentities too, so the two do not drift apart after a refused value.
  if (es == Acad::eOk && doSubents) set(m_offsetPoly);
  return es;
}

Acad::ErrorStatus OffsetOutlineArea::setColor(const AcCmColor& color, Adesk::Boolean doSubents) {
  // The base setter runs first, as an argument; its status then decides whether the lambda touches
  // the outline.
  return alsoOnOutline(VLT_CAreaObject::setColor(color, doSubents), doSubents,
                       [&](AcDbPolyline& pl) { pl.setColor(color, doSubents); });
}

Acad::ErrorStatus OffsetOutlineArea::setColorIndex(Adesk::UInt16 color, Adesk::Boolean doSubents) {
  return alsoOnOutline(VLT_CAreaObject::setColorIndex(color, doSubents), doSubents,
                       [&](AcDbPolyline& pl) { pl.setColorIndex(color, doSubents); });
}

Acad::ErrorStatus OffsetOutlineArea::setLinetypeScale(double scale, Adesk::Boolean doSubents) {
  return alsoOnOutline(VLT_CAreaObject::setLinetypeScale(scale, doSubents), doSubents,
                       [&](AcDbPolyline& pl) { pl.setLinetypeScale(scale, doSubents); });
}

Acad::ErrorStatus OffsetOutlineArea::setLineWeight(AcDb::LineWeight weight, Adesk::Boolean doSubents) {
  return alsoOnOutline(VLT_CAreaObject::setLineWeight(weight, doSubents), doSubents,
                       [&](AcDbPolyline& pl) { pl.setLineWeight(weight, doSubents); });
}

// The layer found in the object's drawing; the outline, in none, takes it by id.
Acad::ErrorStatus OffsetOutlineArea::setLayer(const ACHAR* layerName, Adesk::Boolean doSubents) {
  // The layer id is read inside the lambda, after the base setter has succeeded, so it is already
  // that of the new layer.
  return alsoOnOutline(VLT_CAreaObject::setLayer(layerName, doSubents), doSubents,
                       [&](AcDbPolyline& pl) { pl.setLayer(layerId(), doSubents); });
}

Acad::ErrorStatus OffsetOutlineArea::setLayer(AcDbObjectId layerId, Adesk::Boolean doSubents) {
  return alsoOnOutline(VLT_CAreaObject::setLayer(layerId, doSubents), doSubents,
                       [&](AcDbPolyline& pl) { pl.setLayer(layerId, doSubents); });
}

// The outline keeps its own linetype, whatever the object's setter answered.
Acad::ErrorStatus OffsetOutlineArea::setLinetype(AcDbObjectId linetypeId, Adesk::Boolean doSubents) {
  const Acad::ErrorStatus es = VLT_CAreaObject::setLinetype(linetypeId, doSubents);
  applyOffsetLinetype();
  return es;
}

Acad::ErrorStatus OffsetOutlineArea::setLinetype(const ACHAR* name, Adesk::Boolean doSubents) {
  const Acad::ErrorStatus es = VLT_CAreaObject::setLinetype(name, doSubents);
  applyOffsetLinetype();
  return es;
}

}  // namespace vlt::slabparts
