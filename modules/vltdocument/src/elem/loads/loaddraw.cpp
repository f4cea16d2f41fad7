// The drawing of a load plug-in: colour, shafts, value diagram and hatch in
// the world draw; arrow heads and the point load's text in the viewport
// draw; the value texts of line and area loads for the derived loads.
#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/genericload.h"
#include "vltdocument/loaddisplay.h"
#include "vltdocument/loadvalues.h"
#include "vltdocument/loadvisualization.h"
#include "vltdocument/plugin_connectedelements.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/colour.h"
#include "vltgeometry/curveconvert.h"
#include "vltgeometry/drawhelpers.h"
#include "vltgeometry/geomcurve.h"
#include "vltgeometry/segmentedcurve.h"

#include "db/dbapserv.h"
#include "db/dbhatch.h"
#include "db/dbidmap.h"
#include "ge/interval.h"
#include "ge/line3d.h"
#include "ge/plane.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"

#include <boost/function.hpp>

#include <cmath>

namespace vlt::elem {
namespace {

using VisData = detail::LoadVisualizationData;

// Both ends of the range count, so 51 and 56 are green while 50 and 57 get the darkened red.
vlt::ColourRGBA loadColour(int type) {
  if (type >= 51 && type <= 56) return {0.10588235294117647, 0.7294117647058823, 0.0, 1.0};
  const vlt::ColourRGBA red = vlt::Colours::Red;
  return {red.r * 0.9, red.g * 0.9, red.b * 0.9, red.a * 0.9};
}

// Only the three colour bytes are passed on; the alpha of `colour` has no effect here.
void setTrueColour(AcGiSubEntityTraits& traits, const vlt::ColourRGBA& colour) {
  AcCmEntityColor c;
  c.setRGB(colour.redByte(), colour.greenByte(), colour.blueByte());
  traits.setTrueColor(c);
}

// Turns an empty curve into null, so that a caller can fall back to another curve with one test.
const vlt::geom::VLT_SegmentedCurve* nonEmpty(const vlt::geom::VLT_SegmentedCurve* curve) {
  return curve != nullptr && !curve->empty() ? curve : nullptr;
}

bool has(const VisData& data, unsigned int flag) { return (data.flags & flag) != 0; }

}  // namespace

bool drawPointLoad(vlt::AcadWorldDraw& draw, const vlt::System&, const AcGeVector3d& direction,
                   const AcGePoint3d& point, double length) {
  return draw.line(point, point + direction * length);
}

bool drawHatch(vlt::AcadWorldDraw& draw, const vlt::System& system, const vlt::geom::VLT_SegmentedCurve& boundary,
               const AcGeVector3d& normal) {
  if (boundary.empty()) {
    VLT_REPORT("!boundary.empty()");
    return false;
  }
  AcGeVector3d n = normal.normal();
  // Flipping the normal to point upwards gives the same hatch plane whichever way round the
  // boundary runs.
  if (n.dotProduct(AcGeVector3d::kZAxis) < 0.0) n = -n;
  const AcGePlane plane(boundary.startPoint(), n);
  const AcGePoint3d closest = AcGePoint3d::kOrigin.orthoProject(plane);
  // The elevation is the plane's signed distance from the origin along n. For a boundary at z = -3
  // with normal (0,0,-1), n becomes (0,0,1), the closest point is (0,0,-3) and the length 3 turns
  // into -3.
  double elevation = closest.asVector().length();
  if (n.dotProduct(closest.asVector()) < 0.0) elevation = -elevation;

  AcDbHatch h;
  h.setNormal(n);
  h.setElevation(elevation);
  h.setAssociative(false);
  const AcDbHostApplicationServices* services = acdbHostApplicationServices();
  const int major = services != nullptr ? services->releaseMajorVersion() : 19;
  const int minor = services != nullptr ? services->releaseMinorVersion() : 0;
  // Releases from 18.2 on take the small spacing, and so does a missing services object, which
  // counts as 19.0. With a size of 2 the spacing is 8 * 0.1 = 0.8 there and 16 before.
  const bool newer = major > 18 || (major == 18 && minor >= 2);
  const double s = newer ? system.visSettings().getSize(3) * 0.05 : system.visSettings().getSize(3);
  h.setPatternSpace(8.0 * s);
  h.setPattern(AcDbHatch::kPreDefined, L"ANSI31");
  h.setPatternAngle(0.0);
  h.setHatchStyle(AcDbHatch::kNormal);
  h.setColor(vlt::Colours::Red.toAcCmColor());

  AcGeMatrix3d ecs;
  // The hatch's own coordinate system depends on the normal and elevation, so both have to be set
  // before this call. Its inverse takes boundary points to the 2D points the loop needs.
  h.getEcs(ecs);
  const AcGeMatrix3d toPlane = ecs.inverse();
  AcGePoint2dArray hatchPoints;
  const auto append = [&](const AcGePoint3d& p) {
    const AcGePoint3d q = toPlane * p.orthoProject(plane);
    hatchPoints.append(AcGePoint2d(q.x, q.y));
  };
  const double chord = system.converter().fromAdb(0.05);
  for (unsigned i = 0; i < boundary.getSegmentCount(); ++i) {
    const vlt::geom::VLT_GeomCurve* seg = boundary.getSegmentAt(i);
    if (seg == nullptr) {
      VLT_REPORT("seg")(i);
      continue;
    }
    std::shared_ptr<AcGeCurve3d> crv = vlt::geom::createGeCurve(*seg);
    // A segment with no geometry curve of its own is hatched as the straight line between its
    // ends.
    if (!crv) crv = std::make_shared<AcGeLineSeg3d>(seg->startPoint(), seg->endPoint());
    AcGeInterval interval;
    crv->getInterval(interval);
    if (!interval.isBounded()) {
      VLT_REPORT("interval.isBounded()")(i);
      continue;
    }
    AcGePoint3dArray pts;
    AcGeDoubleArray params;
    crv->getSamplePoints(interval.lowerBound(), interval.upperBound(), chord, pts, params);
    if (pts.length() < 2) {
      VLT_REPORT("pts.length()>=2").debug("failed to sample curve");
      continue;
    }
    // The last sample of a segment is left out because the next segment starts with the same
    // point. Three straight segments thus give three points, and the boundary's end point is added
    // once after the loop.
    for (int k = 0; k + 1 < pts.length(); ++k) append(pts[k]);
  }
  append(boundary.endPoint());
  // The bulges stay empty: arcs are already broken into the sampled chords, so each edge of the
  // loop is straight.
  AcGeDoubleArray bulges;
  const Acad::ErrorStatus es = h.appendLoop(AcDbHatch::kOutermost, hatchPoints, bulges);
  VLT_REPORT_IF(es == Acad::eOk, "h.appendLoop(AcDbHatch::kOutermost,hatchPoints,bulges)")(static_cast<int>(es));
  h.evaluateHatch();
  // The hatch's lines in its own colour, whatever the load's traits say.
  vlt::SaveEntityTraits saved(draw.subEntityTraits());
  setTrueColour(draw.subEntityTraits(), vlt::Colours::Red);
  h.worldDraw(&draw.wd());
  return false;
}

void GenericLoad::onPreWorldDraw(const AcDbEntity&, AcGiWorldDraw& wd) {
  setTrueColour(wd.subEntityTraits(), loadColour(m_type));
}

void GenericLoad::onPreViewportDraw(const AcDbEntity&, AcGiViewportDraw& vd) {
  setTrueColour(vd.subEntityTraits(), loadColour(m_type));
}

// A point load draws its shaft and is done. Line and area loads fill m_vis here, and
// onViewportDraw and the value texts read it later, so the world draw has to come first.
void GenericLoad::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  VLT_ASSERT(owner());
  if (m_distribution == LD_POINT) {
    VLT_ASSERT(m_vertices.size() == 1)(m_vertices.size());
    if (m_vertices.empty()) return;
    if (m_class == 3) wd.lineType(L"STRICHLINIE");
    const AcGeVector3d d = getDirectionFor(system, m_type, getElementXform());
    const Vertex& v = m_vertices.front();
    // The shaft runs from the load's point against the load direction, with the scaled value as
    // its length.
    drawPointLoad(wd, system, -d, v.pt, scaleLoadValueForDisplay(system, m_type, v.value));
    return;
  }
  if (m_distribution != LD_LINE && m_distribution != LD_AREA) return;

  const AcDbObject* ownerObject = owner() != nullptr ? &owner()->owner() : nullptr;
  const vlt::geom::VLT_SegmentedCurve* curve = nonEmpty(vlt::geom::VLT_SegmentedCurve::cast(ownerObject));
  // The owner's own curve comes first; the load's m_visCurve serves only when the owner is no
  // segmented curve or has an empty one.
  if (curve == nullptr) curve = nonEmpty(m_visCurve.get());
  if (curve == nullptr) return;
  if (!m_vis) {
    m_vis = std::make_shared<VisData>();
    m_vis->scaleValues = true;
  }
  m_vis->maxArrowHeadLength = system.visSettings().getSize(2);
  // Set again at each draw, because the curve may have changed since. The pointer is borrowed from
  // the owner or from m_visCurve, and m_vis does not keep the curve alive.
  m_vis->visCurve = const_cast<vlt::geom::VLT_SegmentedCurve*>(curve);
  if (m_distribution == LD_AREA) {
    VLT_ASSERT(m_vertices.size() >= 3)(m_vertices.size())(curve->getSegmentCount());
  }
  // The arrow and value points are recomputed only after a change has set the flag. The curve and
  // the head length are put into m_vis before this step, which receives them with it.
  if (m_refreshGraphics) {
    detail::updateLoadVisualization(system, *this, *m_vis);
    m_refreshGraphics = false;
  }
  // Comes after m_vis is filled, because the value texts use it even for a load that is not
  // drawable.
  if (!isDrawable()) return;

  const VisData& visData = *m_vis;
  VLT_ASSERT(visData.vertices.size() >= 2)(visData.vertices.size());
  if (visData.vertices.size() >= 2) {
    bool stopped = false;
    for (const VisData::VisVertex& s : visData.vertices) {
      // A shaft without length, where the value point falls on the curve, is skipped. A true
      // result from line() ends the loop, and the value diagram is then left out as well.
      if (s.drawArrow && !s.point.isEqualTo(s.valuePoint, vlt::geom::gTol()) && wd.line(s.point, s.valuePoint)) {
        stopped = true;
        break;
      }
    }
    if (!stopped) {
      for (std::size_t i = 0; i + 1 < visData.vertices.size(); ++i)
        wd.line(visData.vertices[i].valuePoint, visData.vertices[i + 1].valuePoint);
    }
  }
  if (m_distribution == LD_AREA) {
    // A curve that yields no normal has no plane to hatch in, so the area then shows its outline
    // of values only.
    if (const boost::optional<AcGeVector3d> normal = curve->getNormalFromSegments())
      drawHatch(wd, system, *curve, *normal);
  }
}

void GenericLoad::onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) {
  if (isDrawable() && m_vis) {
    const VisData& visData = *m_vis;
    const std::size_t count = visData.vertices.size();
    if (count < 2) {
      VLT_REPORT("visData.vertices.size() >= 2")(count);
    } else {
      for (std::size_t i = 0; i < count; ++i) {
        const VisData::VisVertex& s = visData.vertices[i];
        if (!s.drawArrow) continue;
        // The head takes a third of its shaft, up to the set maximum: with a maximum of 1.5 a
        // shaft of 3 gets a head of 1, and a shaft of 6 gets 1.5 instead of 2.
        const double third = s.point.distanceTo(s.valuePoint) / 3.0;
        const double head = third < visData.maxArrowHeadLength ? third : visData.maxArrowHeadLength;
        const bool first = i == 0;
        const bool last = i + 1 == count;
        // kArrowHeads has to be set for any head at all; the place then needs its own flag. Of
        // four vertices the first follows kArrowAtFirst, the two inner ones kArrowEverywhere and
        // the last kArrowAtLast.
        const bool wanted = has(visData, VisData::kArrowHeads) &&
                            ((!first && !last && has(visData, VisData::kArrowEverywhere)) ||
                             (first && has(visData, VisData::kArrowAtFirst)) ||
                             (last && has(visData, VisData::kArrowAtLast)));
        if (!wanted) continue;
        if (vlt::drawArrowHead2D(vd, s.point, visData.direction * s.side, head, has(visData, VisData::kDoubleHeads),
                                 true))
          break;
      }
    }
  }
  if (m_distribution != LD_POINT) return;

  const AcGeVector3d d = getDirectionFor(system, m_type, getElementXform());
  const double h = system.visSettings().getSize(4);
  vd.textSize(h);
  VLT_ASSERT(m_vertices.size() == 1)(m_vertices.size());
  if (m_vertices.empty()) return;
  const Vertex& v = m_vertices.front();
  const double scaled = scaleLoadValueForDisplay(system, m_type, v.value);
  if (isDrawable()) {
    // A negative value turns the head round: the direction passed is -d for 0 or more and +d below
    // 0.
    const double s = v.value < 0.0 && m_vertices.size() == 1 ? -1.0 : 1.0;
    vlt::drawArrowHead2D(vd, v.pt, -s * d, getArrowHeadLen(system, scaled), isMoment(m_type), true);
  }
  const std::wstring text = namePrefix() + getTextAt(0);
  if (text.empty()) return;
  // The same scaled length as in onWorldDraw, so the text sits at the shaft's far end. It is drawn
  // for a load that is not drawable too.
  const AcGePoint3d position = v.pt - scaled * d;
  vlt::drawOrientedReadableText(vd, position, v.value > 0.0 ? d : -d, text);
}

// Common start of the line and area texts. True means that m_vis and its curve exist, which both
// callers rely on without a test of their own, and that there is text to draw. It is false until a
// world draw has filled m_vis.
bool GenericLoad::beginValueText(vlt::AcadViewportDraw& draw, const vlt::System& system, unsigned int vertexIndex,
                                 const std::wstring& prefix, AcGeVector3d& d, double& h, std::wstring& text) {
  if (!(vertexIndex < m_vertices.size())) {
    VLT_REPORT("vertexIndex < m_vertices.size()")(vertexIndex)(m_vertices.size());
    return false;
  }
  if (!m_vis || m_vis->visCurve == nullptr) return false;
  d = getDirectionFor(system, m_type, getElementXform());
  h = system.visSettings().getSize(4);
  draw.textSize(h);
  text = prefix + namePrefix() + getTextAt(static_cast<int>(vertexIndex));
  return !text.empty();
}

void GenericLoad::_draw_lineload_text_at(vlt::AcadViewportDraw& draw, const vlt::System& system, double dist,
                                         unsigned int vertexIndex) {
  AcGeVector3d d;
  double h = 0.0;
  std::wstring text;
  if (!beginValueText(draw, system, vertexIndex, std::wstring(), d, h, text)) return;
  // `dist` decides the place and the value, `vertexIndex` only which vertex's text is shown;
  // nothing here ties the two together.
  const double v = m_vis->getValueAtDistFn(dist);
  AcGePoint3d p;
  const bool found = m_vis->visCurve->getPointAtDist(dist, p) == Acad::eOk;
  VLT_REPORT_IF(found, "m_vis->visCurve->getPointAtDist(dist,pt)")(dist);
  // Without a point on the curve there is nowhere to put the text.
  if (!found) return;
  // Moves from the curve to the value diagram: a value of 4 at a scale of 0.5 goes 2 units against
  // d. A load that is not drawable has no diagram, so its text stays by the curve.
  if (isDrawable()) p = p - d * v * m_vis->valueScale;
  {
    AcGiSubEntityTraits& traits = draw.subEntityTraits();
    // The dot is drawn filled, and the former fill type is put back so that later drawing is not
    // filled by accident.
    const AcGiFillType before = traits.fillType();
    traits.setFillType(kAcGiFillAlways);
    draw.geometry().circle(p, 0.1 * h, draw.viewDir());
    traits.setFillType(before);
  }
  draw.textAttachment(s_fnAttachmentCallback ? static_cast<int>(s_fnAttachmentCallback(d))
                                             : static_cast<int>(AcDbMText::kMiddleCenter));
  // The text stands one text height beyond the dot, on the side away from the curve: against d for
  // 0 or more, along d for a negative value.
  const double sigma = v >= 0.0 ? 1.0 : -1.0;
  p = p - d * (sigma * h);
  draw.text(p, text, draw.viewRight(), draw.viewDir());
}

void GenericLoad::_draw_areaload_text_at(vlt::AcadViewportDraw& draw, const vlt::System& system,
                                         const AcGePoint3d& pt, unsigned int vertexIndex, const std::wstring& prefix) {
  AcGeVector3d d;
  double h = 0.0;
  std::wstring text;
  if (!beginValueText(draw, system, vertexIndex, prefix, d, h, text)) return;
  // The value is taken at `pt`, while the text comes from the vertex at `vertexIndex`; the caller
  // has to pass a pair that belongs together.
  const double v = m_vis->getValueAtPosFn(pt);
  AcGePoint3d p = pt;
  if (isDrawable()) p = p - d * v * m_vis->valueScale;
  draw.geometry().circle(p, 0.1 * h, draw.viewDir());
  draw.textAttachment(static_cast<int>(AcDbMText::kMiddleCenter));
  const double sigma = v >= 0.0 ? 1.0 : -1.0;
  p = p - d * (sigma * h);
  draw.text(p, text, draw.viewRight(), draw.viewDir());
}

// Only the points move; values and texts are kept, so scaling a drawing does not change the size
// of its loads.
void GenericLoad::onPostTransform(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (Vertex& v : m_vertices) v.pt.transformBy(xform);
}

// Takes the erased load's owner out of the lists of connected elements kept by the element it
// stood on. Nothing is done when an erase is reversed, during undo or redo, or for a load without
// an element.
void GenericLoad::onErase(bool erasing) {
  if (VLT_DOZTransactionManager::getUndoRedoActive() || !erasing || owner() == nullptr || m_element.isNull()) return;
  const AcDbObjectId ownerId = owner()->acdb_id();
  VLT_DOZTransactionManager tm(owner()->owner().database(), false);
  AcDbObject* object = nullptr;
  // An element that is itself erased is not opened, and there is then nothing to update; one on a
  // locked layer is opened all the same.
  if (tm->getObject(object, m_element, AcDb::kForWrite, false, true) != Acad::eOk || object == nullptr) return;
  auto* element = dynamic_cast<ElementBase*>(object);
  if (element == nullptr) return;
  for (ConstVectorIterator<ElementBase::PluginList> it = element->getConstPluginIterator(); !it.done(); it.step()) {
    if (auto* connected = dynamic_cast<Plugin_ConnectedElements*>(it.item().get())) connected->remove(ownerId);
  }
}

// A load tied to an element is cloned only when that element is in the id map too, so that the
// copy does not go without its element. With no map or no element there is nothing to check.
bool GenericLoad::canElementBeCloned(const ElementCloneContext& context) const {
  if (context.idMap == nullptr || m_element.isNull()) return true;
  AcDbIdPair pair(m_element, AcDbObjectId::kNull, false);
  return context.idMap->compute(pair);
}

}  // namespace vlt::elem
