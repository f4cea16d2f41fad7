// The structural area in the host's drawing: the world drawing by surface
// type (the planar face or slab, the polymesh surface, the patch, the
// outline), the viewport drawing with the local coordinate system and its
// angle, the coordinate system's parameters, and highlighting.
#include "vltstructelem/bearea.h"

#include "element/display.h"
#include "element/properties.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/elementlog.h"
#include "vltdocument/shield.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/approximatecurve.h"
#include "vltgeometry/curveconvert.h"
#include "vltmodulekit/guard.h"
#include "vltstructelem/plugins/areaedgedata.h"
#include "vltstructelem/plugins/attributeareadata.h"
#include "vltstructelem/plugins/openingdata.h"
#include "vltstructelem/plugins/structuralareadata.h"

#include "db/dbmesh.h"
#include "ge/context.h"
#include "ge/curve3d.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"

#include <cmath>
#include <iomanip>
#include <numbers>
#include <optional>
#include <sstream>
#include <vector>

namespace vlt::be {
namespace {

using namespace vlt::be::display;

constexpr double kSmallest = 2.220446049250313e-10;
constexpr Adesk::GsMarker kAreaGsMarker = 1;
constexpr Adesk::GsMarker kSystemGsMarker = 1202;
constexpr Adesk::GsMarker kViewportGsMarker = 1203;
// Arrows start 1.1 arrow sizes before the point they mark.
constexpr double kArrowOffset = 1.1;
constexpr unsigned short kArrowColour = 5;
constexpr unsigned short kLogColour = 6;
// The dashed outline of an external surface, in drawing lengths per unit.
constexpr double kExternalLinetypeScale = 0.02;

// Planar faces and patches are filled only in these two kinds of regeneration; in the others
// subWorldDraw leaves them to the outline.
bool isShadedRegen(const AcGiCommonDraw& draw) {
  const int type = static_cast<int>(draw.regenType());
  return type == kAcGiHideOrShadeCommand || type == kAcGiRenderCommand;
}

// The base shift and the extrusion of a slab of thickness h.
struct Extrusion {
  // The shift moves a boundary point to the base of the slab, and the extrusion leads from that
  // shifted point to the top, so the two must be applied in this order.
  AcGeVector3d shift;
  AcGeVector3d extrusion;
};

Extrusion extrusionFor(double h, int alignment, const AcGeVector3d& n) {
  switch (alignment) {
    case BEPlugin_StructuralAreaData::EXC_OPPOSITE_NORMAL:
      return {AcGeVector3d(0, 0, 0), -n * h};
    case BEPlugin_StructuralAreaData::EXC_ALONG_NORMAL:
      return {AcGeVector3d(0, 0, 0), n * h};
    default:
      // Centres the slab on the boundary: h = 0.2 puts the base at +0.1 along n, and the extrusion
      // of -0.2 ends at -0.1.
      return {n * (h / 2.0), -n * h};
  }
}

// The base and top vertices of the face or slab.
class SlabVertices {
 public:
  explicit SlabVertices(bool slab) : m_slab(slab) {}

  // p with the active extrusion e (slabs), or with collinear vertices
  // dropped (plain faces).
  void append(const AcGePoint3d& p, const AcGeVector3d& e) {
    // A slab keeps its collinear vertices, because base and top are paired by index and
    // neighbouring edges may differ in thickness.
    if (m_slab) {
      base.push_back(p);
      top.push_back(p + e);
      return;
    }
    // Drops the middle one of three vertices in a row: (0, 0), (5, 0) and then (10, 0) leave (0,
    // 0) and (10, 0).
    if (base.size() >= 2 && collinear(base[base.size() - 2], base.back(), p)) base.pop_back();
    base.push_back(p);
  }

  std::vector<AcGePoint3d> base;
  std::vector<AcGePoint3d> top;

 private:
  static bool collinear(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p) {
    const AcGeTol tol(0.01, 0.01);
    const AcGeVector3d u = b - a;
    const AcGeVector3d v = p - b;
    // A vertex on top of its neighbour adds nothing to the face.
    if (u.length() <= tol.equalPoint() || v.length() <= tol.equalPoint()) return true;
    // Opposite directions are parallel too, so a vertex where the outline doubles back on itself
    // is dropped like one on a straight run.
    return u.isParallelTo(v, tol);
  }

  bool m_slab;
};

}  // namespace

// ---- world drawing ----

namespace {

// Whether the area shows its coordinate system under these display
// switches (isDisplayCS without looking the analysis system up again).
bool showsCS(const VLT_BEArea& area, const vlt::settings::Settings& settings) {
  if (area.findPlugin<BEPlugin_StructuralAreaData>() != nullptr) {
    if (settings.isOn(kShowAllSystems) && settings.isOn(kShowAreaSystems) && !area.isNewObject() && !area.empty())
      return true;
    // Second way for a structural area: its own property asks for the system. This also works for
    // new objects, which the general switches above leave out.
    return settings.isOn(kShowHighlightedSystems) &&
           area.getProperties().getValueNotThrow<bool>(VLT_BEArea::PropId_ShowCoordinateSystem).value_or(false);
  }
  // An attribute area with a reference element; the plug-in is looked for
  // only when a reference is there at all.
  const vlt::AcadObjectProperties& props = area.getProperties();
  return props.contains(VLT_BEArea::PropId_ReferenceElement) &&
         area.findPlugin<BEPlugin_AttributeAreaData>() != nullptr &&
         props.getValueNotThrow<AcDbObjectId>(VLT_BEArea::PropId_ReferenceElement).has_value();
}

// Drawn with an area that has no material of its own.
constexpr const wchar_t* kDefaultMaterial = L"Veltrane_StructuralArea";

// The unit direction from the centre to p; x without a centre or distance.
AcGeVector3d awayFromCentre(const std::pair<bool, AcGePoint3d>& centre, const AcGePoint3d& p) {
  // The fallback to x gives the callers a unit vector in every case, even for a point lying on the
  // centre itself.
  if (!centre.first) return AcGeVector3d::kXAxis;
  const AcGeVector3d d = p - centre.second;
  return d.isZeroLength() ? AcGeVector3d::kXAxis : d.normal();
}

// The arrow pointing at p from outside, its start 1.1 sizes before it.
AcGePoint3d arrowStart(const AcGePoint3d& p, const AcGeVector3d& d, double size) {
  // With d leading away from the centre, the start lies on the centre's side of p: for p = (10,
  // 0), d = (1, 0) and size 2 it is (7.8, 0).
  return p - d * (kArrowOffset * size);
}

}  // namespace

Adesk::Boolean VLT_BEArea::subWorldDraw(AcGiWorldDraw* mode) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    VLT_ASSERT(mode);
    if (mode == nullptr) return Adesk::kTrue;
    vlt::UseSystem system(this);
    if (!system) {
      VLT_ASSERT(!"sys");
      return Adesk::kTrue;
    }
    const vlt::settings::Settings& settings = system->visSettings();
    const bool areaData = findPlugin<BEPlugin_StructuralAreaData>() != nullptr;
    // The switches first: a plug-in is looked for only where its switch is off.
    if (settings.isOff(kShowStructure) || (areaData && settings.isOff(kShowAreas)) ||
        (settings.isOff(kShowOpenings) && findPlugin<BEPlugin_StructuralOpeningData>() != nullptr) ||
        (settings.isOff(kShowAttributeAreas) && findPlugin<BEPlugin_AttributeAreaData>() != nullptr))
      return Adesk::kTrue;

    // Traits apply to the primitives drawn after them, so the marker has to be set before the
    // first piece of geometry.
    mode->subEntityTraits().setSelectionMarker(kAreaGsMarker);
    vlt::AcadWorldDraw wd(*mode, *this);
    const bool shaded = isShadedRegen(*mode);
    const int type = getSurfaceType();
    // The default material is looked up in the area's own drawing.
    AcDbObjectId material = materialId();
    if (material.isNull()) material = vlt::getMaterialId(kDefaultMaterial, wd.database());
    mode->subEntityTraits().setMaterial(material);
    triggerOnPreWorldDraw(*mode);
    // Set after the pre-draw trigger, so the colour of an area that failed checkGeometry is the
    // last one chosen before its surface is drawn.
    if (!m_geometryValid) wd.color(1);

    if (drawBaseGeometry()) {
      // Filling needs an empty log as well as shading: an area with any finding shows its outline
      // instead, on which the log markers can be read.
      const bool fillable = areaData && shaded && !empty() && isLogEmpty();
      bool outline = true;
      if (type == ST_POLYMESH) {
        if (_worlddraw_PolyMesh(mode, material) != 0) return Adesk::kTrue;
        // The surface types that draw themselves completely switch the outline off; every other
        // path falls through to the base class below.
        outline = false;
      } else if (type == ST_EXTERNAL_SURFACE) {
        AcDbObjectId dashed;
        if (vltg_getAnyLinetypeIdFromString(L"STRICHLINIE", dashed, database()) == Acad::eOk)
          mode->subEntityTraits().setLineType(dashed);
        // Set even when the linetype is not found. If one database unit converts to 1000 drawing
        // units, the scale is 0.02 * 1000 = 20.
        mode->subEntityTraits().setLineTypeScale(kExternalLinetypeScale * system->converter().fromAdb(1.0));
      } else if (type == ST_PLANAR && fillable) {
        const double deviation = system->converter().fromAdb(system->pointSize());
        // A nonzero result means that the drawing was broken off, and it ends the whole world
        // drawing, markers and plug-ins included.
        if (_worlddraw_Planar(mode, *system, material, deviation, settings.isOn(kDrawThickness)) != 0)
          return Adesk::kTrue;
        outline = false;
      } else if (type == ST_QUADRILATERAL_PATCH && fillable) {
        // The outline stays on here, so a patch gets both its fill and its boundary.
        _worlddraw_quadrilateralPatch(mode, material);
      }
      if (outline && VLT_BESegmentedCurve::subWorldDraw(mode)) return Adesk::kTrue;
    }
    return drawAfterSurface(mode, wd, *system);
  });
}

// The SubD mesh, the check log's markers, the local coordinate system, the
// segment arrows, the plug-ins and the inner loops.
Adesk::Boolean VLT_BEArea::drawAfterSurface(AcGiWorldDraw* mode, vlt::AcadWorldDraw& wd, vlt::System& system) {
  const vlt::settings::Settings& settings = system.visSettings();
  if (m_subDMesh != nullptr) {
    bool highlighted = false;
    // This is the mark that subHighlight puts and subUnhighlight erases. The pointer form of
    // any_cast yields null for a value of another type instead of throwing.
    if (const auto entry = properties().get_child_optional("is_highlighted")) {
      const bool* mark = boost::any_cast<bool>(&entry->data());
      highlighted = mark != nullptr && *mark;
    }
    if (settings.isOn(kShowSubDMesh) || (settings.isOn(kShowHighlightedSubDMesh) && highlighted)) {
      // The mesh is a separate entity with its own traits, so layer, colour and material are
      // copied from the area right before each drawing.
      m_subDMesh->setLayer(layerId(), Adesk::kTrue, false);
      m_subDMesh->setColor(color(), Adesk::kTrue);
      m_subDMesh->setMaterial(materialId(), Adesk::kTrue);
      if (mode->geometry().draw(m_subDMesh.get())) return Adesk::kTrue;
    }
  }
  // The centre only for the markers and arrows that point away from it.
  std::optional<std::pair<bool, AcGePoint3d>> centre;
  // Computes the centre on first use and keeps it, so markers and arrows share one result and a
  // drawing without either never asks for it.
  const auto centreOnce = [&]() -> const std::pair<bool, AcGePoint3d>& {
    if (!centre) centre = _getCenter();
    return *centre;
  };
  // The log is tested before the call, because centreOnce() would otherwise be evaluated as an
  // argument even for an empty log.
  if (!isLogEmpty() && drawLogMarkers(wd, settings, centreOnce())) return Adesk::kTrue;

  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  double size = 0.0;
  if (showsCS(*this, settings) && getCSParameter(origin, x, y, z, size)) {
    mode->subEntityTraits().setSelectionMarker(kSystemGsMarker);
    if (vlt::drawCoordinateSystem(wd, origin, x, y, z, size)) return Adesk::kTrue;
  }

  const bool arrows = settings.isOn(kShowSegmentArrows) ||
                      getProperties().getValueNotThrow<bool>(PropId_ShowSegmentArrows).value_or(false);
  // Openings never show segment arrows, whether the switch or the area's own property asks for
  // them.
  if (arrows && findPlugin<BEPlugin_StructuralOpeningData>() == nullptr) {
    const double s = settings.getSize(kMarkerSize);
    for (unsigned i = 0; i < getSegmentCount(); ++i) {
      const vlt::geom::VLT_GeomCurve* seg = getSegmentAt(i);
      if (seg == nullptr) {
        VLT_ASSERT(seg);
        continue;
      }
      const AcGePoint3d p = seg->startPoint();
      // The arrow marks where the segment starts; it points outwards from the centre, not along
      // the segment.
      const AcGeVector3d d = awayFromCentre(centreOnce(), p);
      wd.color(kArrowColour);
      if (vlt::drawArrow(wd, arrowStart(p, d, s), d, s)) return Adesk::kTrue;
    }
  }

  triggerOnWorldDraw(wd, system);
  assertReadEnabled();
  for (const auto& loop : m_innerLoops) {
    if (loop == nullptr) {
      VLT_ASSERT(!"loop");
      continue;
    }
    // Inner loops are drawn as objects of their own, after the plug-ins have had their turn.
    mode->geometry().draw(loop.get());
  }
  // False asks the host for the viewport pass as well, in which subViewportDraw adds the axis
  // labels and the angle; the kTrue returns above go without it.
  return Adesk::kFalse;
}

// An arrow at every point the check log names, pointing at it from the
// centre's side, and at the arrow's start the distance of a point off the
// plane ("D=").
bool VLT_BEArea::drawLogMarkers(vlt::AcadWorldDraw& wd, const vlt::settings::Settings& settings,
                                const std::pair<bool, AcGePoint3d>& centre) const {
  if (isLogEmpty()) return false;
  const vlt::ElementLog& log = getLog();
  const double s = settings.getSize(kMarkerSize);
  for (const vlt::ElementLog::Entry& entry : log) {
    bool hasPoint = false;
    AcGePoint3d start;
    for (const boost::any& value : entry.values) {
      if (const auto* p = boost::any_cast<AcGePoint3d>(&value)) {
        // Values are read in order: a point moves the start on, and the number after it is written
        // there. A number ahead of any point has no place to stand and is passed over.
        hasPoint = true;
        const AcGeVector3d d = awayFromCentre(centre, *p);
        start = arrowStart(*p, d, s);
        wd.color(kLogColour);
        vlt::drawArrow(wd, start, d, s);
      } else if (const auto* x = boost::any_cast<double>(&value);
                 x != nullptr && entry.msgId == kMsgNotPlanar && hasPoint) {
        std::wostringstream text;
        text << L"D=" << *x;
        wd.textSize(settings.getSize(kLabelHeight));
        if (wd.text(start, text.str())) return true;
      }
    }
  }
  return false;
}

// Builds one shell from the boundary: a single face without thickness, or a slab with base, top
// and side faces. Lines add their end point, curves their approximated points. Returns 1 only when
// the fallback to the outline was broken off, otherwise 0.
int VLT_BEArea::_worlddraw_Planar(AcGiWorldDraw* mode, vlt::System& system, const AcDbObjectId&, double deviation,
                                  bool drawThickness) {
  const vlt::Converter& converter = system.converter();
  const BEPlugin_StructuralAreaData* areaData = findPlugin<BEPlugin_StructuralAreaData>();
  const BEPlugin_AreaEdgeData* edgeData = findPlugin<BEPlugin_AreaEdgeData>();
  const AcGeVector3d n = normal();

  // Zero when thickness is not to be drawn, which by itself leads to a plain face.
  const double t = (areaData != nullptr && drawThickness) ? converter.fromAdb(areaData->getThickness()) : 0.0;
  const int alignment = areaData != nullptr ? static_cast<int>(areaData->getExcentricity()) : 0;
  const unsigned count = getSegmentCount();
  // The edge thicknesses, in drawing lengths.
  std::vector<boost::optional<double>> edges(count);
  bool anyEdge = false;
  if (edgeData != nullptr && drawThickness) {
    for (unsigned i = 0; i < count && i < edgeData->size(); ++i) {
      if (const auto h = edgeData->getEffectiveThickness(i, false)) {
        edges[i] = converter.fromAdb(*h);
        anyEdge = true;
      }
    }
  }
  // One edge with a thickness is enough for a slab, even if the area's own thickness is zero; the
  // remaining vertices then get an extrusion of length zero.
  const bool slab = drawThickness && (t > kSmallest || anyEdge);
  const Extrusion byDefault = slab ? extrusionFor(t, alignment, n) : Extrusion{};

  SlabVertices vertices(slab);
  Extrusion current = byDefault;
  if (slab && edgeData != nullptr) {
    // Vertex 0 is appended before the segment loop and so needs its extrusion here. It is the copy
    // that survives, as the one the last segment adds is removed afterwards.
    if (const auto h = edgeData->getEffectiveThickness(0, true)) current = extrusionFor(converter.fromAdb(*h), alignment, n);
  }
  const vlt::geom::VLT_GeomCurve* first = firstSegment();
  // Without a first segment there is no vertex to begin with, so the outline drawing takes over.
  if (first == nullptr) return VLT_BESegmentedCurve::subWorldDraw(mode) ? 1 : 0;
  vertices.append(first->startPoint() + current.shift, current.extrusion);

  const vlt::ApproximateCurve approximation(deviation);
  for (unsigned i = 0; i < count; ++i) {
    const vlt::geom::VLT_GeomCurve* segment = getSegmentAt(i);
    if (segment == nullptr) continue;
    // A segment's thickness goes to the vertices it appends, its end included. With a default of
    // 0.2 and 0.3 on segment 1, the vertex between segments 1 and 2 gets 0.3.
    if (slab) current = edges[i] ? extrusionFor(*edges[i], alignment, n) : byDefault;
    if (segment->getCurveType() == vlt::geom::CT_LINE) {
      vertices.append(segment->endPoint() + current.shift, current.extrusion);
      continue;
    }
    const std::shared_ptr<AcGeCurve3d> curve = vlt::geom::createGeCurve(*segment);
    AcGePoint3dArray fit;
    if (curve == nullptr) {
      VLT_ASSERT(!"crv.get()");
    } else {
      fit = approximation.create(*curve);
    }
    // If the curve could not be converted or approximated, the segment is drawn as a straight edge
    // to its end point, which keeps the loop closed.
    if (fit.isEmpty()) {
      vertices.append(segment->endPoint() + current.shift, current.extrusion);
      continue;
    }
    for (const AcGePoint3d& p : fit) vertices.append(p + current.shift, current.extrusion);
  }

  // The last vertex closes the loop onto the first.
  if (!vertices.base.empty()) vertices.base.pop_back();
  if (!vertices.top.empty()) vertices.top.pop_back();
  const std::size_t k = vertices.base.size();
  // Fewer than three vertices enclose no face, which can happen once collinear ones are dropped;
  // the outline is drawn instead.
  if (k < 3) return VLT_BESegmentedCurve::subWorldDraw(mode) ? 1 : 0;

  std::vector<AcGePoint3d> points = vertices.base;
  std::vector<Adesk::Int32> faces;
  // The shell's face list holds a vertex count followed by that many indices into points. For k =
  // 4 the base face reads 4, 0, 1, 2, 3.
  faces.push_back(static_cast<Adesk::Int32>(k));
  for (std::size_t i = 0; i < k; ++i) faces.push_back(static_cast<Adesk::Int32>(i));
  // A slab only where every base vertex has its top vertex; otherwise the
  // plain face.
  if (slab && (edgeData == nullptr || vertices.top.size() == k)) {
    if (edgeData != nullptr) {
      points.insert(points.end(), vertices.top.begin(), vertices.top.end());
    } else {
      // Without edge data one extrusion serves every vertex, so the top is derived from the base,
      // which already carries the default shift.
      for (std::size_t i = 0; i < k; ++i) points.push_back(vertices.base[i] + byDefault.extrusion);
    }
    const auto K = static_cast<Adesk::Int32>(k);
    faces.push_back(K);
    // Top vertices follow the base ones in points, so the partner of vertex i is K + i. With K = 4
    // the top face is 4, 5, 6, 7 and the first side 0, 1, 5, 4.
    for (Adesk::Int32 i = 0; i < K; ++i) faces.push_back(K + i);
    for (Adesk::Int32 i = 0; i + 1 < K; ++i) {
      for (Adesk::Int32 v : {4, i, i + 1, K + i + 1, K + i}) faces.push_back(v);
    }
    // The side that closes the ring would need index K to wrap round to 0, so it is written out:
    // for K = 4 it is 7, 4, 0, 3.
    for (Adesk::Int32 v : {4, 2 * K - 1, K, 0, K - 1}) faces.push_back(v);
  }
  mode->geometry().shell(static_cast<Adesk::UInt32>(points.size()), points.data(),
                         static_cast<Adesk::UInt32>(faces.size()), faces.data(), nullptr, nullptr, nullptr, nullptr,
                         true);
  return 0;
}

// Draws the preview entity, then the stored drawables, then the point mesh, each only where
// present. Returns 1 as soon as a drawable or the mesh reports a break, which makes subWorldDraw
// stop.
int VLT_BEArea::_worlddraw_PolyMesh(AcGiWorldDraw* mode, const AcDbObjectId& materialId) {
  const int type = getSurfaceType();
  VLT_ASSERT(getSurfaceType() == ST_POLYMESH)(type);
  if (m_curvedSurface.previewEntity != nullptr) {
    m_curvedSurface.previewEntity->setMaterial(materialId, Adesk::kTrue);
    mode->geometry().draw(m_curvedSurface.previewEntity.get());
  }
  for (const auto& drawable : m_curvedSurface.drawables) {
    if (drawable == nullptr) continue;
    // Only entities take a material; other drawables are drawn as they are.
    if (auto* entity = AcDbEntity::cast(drawable.get())) entity->setMaterial(materialId, Adesk::kTrue);
    if (mode->geometry().draw(drawable.get())) return 1;
  }
  const Adesk::UInt32 m = m_curvedSurface.mSize, n = m_curvedSurface.nSize;
  if (m > 2 && n > 2) {
    const auto count = static_cast<std::uint64_t>(m_curvedSurface.points.length());
    // The host reads m * n points from a bare pointer, so the count has to match first. The
    // product is formed in 64 bits because 65536 * 65536 would wrap to 0 in 32.
    const bool fills = count == static_cast<std::uint64_t>(m) * n;
    if (!fills) {
      VLT_ASSERT(fills)(m)(n)(count).error("mesh points do not fill the mesh: it is not drawn");
      return 0;
    }
    if (mode->geometry().mesh(m, n, m_curvedSurface.points.asArrayPtr(), nullptr, nullptr, nullptr, true)) return 1;
  }
  return 0;
}

int VLT_BEArea::_worlddraw_NurbSurface(AcGiWorldDraw*, const AcDbObjectId&) {
  const int type = getSurfaceType();
  VLT_ASSERT(getSurfaceType() == ST_LOOP_ON_NURB_SURFACE)(type);
  VLT_ASSERT(m_curvedSurface.nurbSurface);
  return 0;
}

// ---- the local coordinate system ----

bool VLT_BEArea::isDisplayCS() const {
  vlt::UseSystem system(this);
  if (!system) {
    VLT_ASSERT(!"sys");
    return false;
  }
  return showsCS(*this, system->visSettings());
}

namespace {

// The element of property 20110 when it is set and not erased.
boost::optional<AcDbObjectId> liveReference(const VLT_BEArea& area) {
  const auto id = area.getProperties().getValueNotThrow<AcDbObjectId>(VLT_BEArea::PropId_ReferenceElement);
  if (!id || id->isNull() || id->isErased()) return boost::none;
  return id;
}

AcGeVector3d rotated(const AcGeVector3d& v, double angle, const AcGeVector3d& axis) {
  // Works on a copy, as rotateBy changes its vector in place, and returns unit length so that
  // callers can scale the result directly.
  AcGeVector3d out = v;
  out.rotateBy(angle, axis);
  return out.normal();
}

}  // namespace

// Fills in the area's local axes first and replaces x and y only if a live reference element gives
// a usable direction. False means there is no origin or no system, and the outputs are then not to
// be used; every later obstacle still returns true with the local axes.
bool VLT_BEArea::getCSParameter(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis, AcGeVector3d& zAxis,
                                double& size) const {
  const boost::optional<AcGePoint3d> csOrigin = getCSOrigin();
  if (!csOrigin) return false;
  origin = *csOrigin;
  vlt::UseSystem system(this);
  if (!system) return false;
  size = system->visSettings().getSize(kSystemSize);
  xAxis = localX();
  yAxis = localY();
  zAxis = normal();

  const boost::optional<AcDbObjectId> reference = liveReference(*this);
  const auto [hasCentre, centre] = _getCenter();
  // A centre that coincides with the origin also keeps the local axes.
  if (!reference || !hasCentre || centre.isEqualTo(origin)) return true;
  // The reference lives in the area's drawing.
  VLT_DOZTransactionManager tm(database() != nullptr ? database() : reference->database(), false);
  AcDbObject* object = nullptr;
  tm.getObject(object, *reference, AcDb::kForRead, false, true);
  const AcDbEntity* refElem = AcDbEntity::cast(object);
  if (refElem == nullptr) {
    VLT_ASSERT(refElem);
    return true;
  }
  AcDbExtents extents;
  refElem->getGeomExtents(extents);
  const AcGeVector3d extentDiag = extents.maxPoint() - extents.minPoint();
  if (extentDiag.isZeroLength()) {
    VLT_ASSERT(!extentDiag.isZeroLength());
    VLT_ASSERT(0);
    return true;
  }
  const AcGePoint3d c = extents.minPoint() + extentDiag * 0.5;
  // Drops the reference's middle onto the plane through the origin: origin (0, 0, 0), zAxis (0, 0,
  // 1) and c = (3, 4, 5) give (3, 4, 0), and so x = (0.6, 0.8, 0).
  const AcGePoint3d projected = c - zAxis * (c - origin).dotProduct(zAxis);
  AcGeVector3d x = projected - origin;
  // The reference lies straight along zAxis from the origin and gives no direction within the
  // plane.
  if (x.isZeroLength()) return true;
  x.normalize();
  const double angle = getProperties().getValueNotThrow<double>(PropId_XAxisAngle).value_or(0.0);
  // The angle is in radians and turns x about zAxis, away from the direction to the reference.
  if (std::abs(angle) > kSmallest) x = rotated(x, angle, zAxis);
  xAxis = x;
  // Derived from the final x, after the rotation, so the three axes stay perpendicular and
  // right-handed.
  yAxis = zAxis.crossProduct(x).normal();
  return true;
}

// ---- viewport drawing ----

void VLT_BEArea::subViewportDraw(AcGiViewportDraw* mode) {
  vlt::elem::detail::shielded(__FILE__, __LINE__, [&] {
    if (mode == nullptr) return;
    vlt::UseSystem system(this);
    if (!system) {
      VLT_ASSERT(!"sys");
      return;
    }
    mode->subEntityTraits().setSelectionMarker(kViewportGsMarker);
    vlt::AcadViewportDraw vd(*mode, *this);
    triggerOnPreViewportDraw(*mode);
    triggerOnViewportDraw(vd, *system);

    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    double size = 0.0;
    // Same conditions as in the world drawing, so the labels appear only together with the axes
    // they belong to.
    if (!showsCS(*this, system->visSettings()) || !getCSParameter(origin, x, y, z, size)) return;
    vlt::drawCoordinateSystemText(vd, origin, x, y, z, size, 0.2 * size);

    const double a = getProperties().getValueNotThrow<double>(PropId_XAxisAngle).value_or(0.0);
    // The angle counts only with a live reference, since getCSParameter applies it only then.
    // Written as a negated comparison, the test also leaves on NaN, which a plain "<=" would let
    // through.
    if (!liveReference(*this) || !(std::abs(a) > kSmallest)) return;
    const double r = 0.6 * size;
    // Turns x back by the angle to recover the direction before rotation: x = (0, 1, 0) with a
    // quarter turn about z gives v = (1, 0, 0).
    const AcGeVector3d v = rotated(x, -a, z);
    vd.color(vlt::Colours::Cyan);
    vd.line(origin, origin + v * size);
    // The arc starts at v and sweeps a about z, so it ends on x, where the arrow head is placed.
    mode->geometry().circularArc(origin, r, z, v, a, kAcGiArcSimple);
    vlt::drawArrowHeadTo(vd, origin + x * r, x.crossProduct(z), 0.1 * r, false);
    std::wostringstream text;
    // Radians to degrees with one decimal: pi / 2 is written as 90.0 and the degree sign.
    text << std::fixed << std::setprecision(1) << a / std::numbers::pi * 180.0 << L"\u00B0";
    // Half the angle back from x is the middle of the arc, where the text is placed.
    const AcGeVector3d u = rotated(x, -a / 2.0, z);
    vd.textSize(0.25 * system->visSettings().getSize(kLabelHeight));
    vd.text(origin + u * r, text.str(), z.crossProduct(u), AcGeVector3d::kZAxis);
  });
}

// ---- highlighting ----

Acad::ErrorStatus VLT_BEArea::subHighlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const {
  const AcDbObjectIdArray& ids = subId.objectIds();
  // The area itself, not one of its edges.
  const bool whole = subId == kNullSubentPath || (ids.length() == 1 && ids[0] == objectId() &&
                                                  subId.subentId().type() == AcDb::kNullSubentType);
  if (whole) {
    // Highlighting is const and may come while the area is open for reading only, so the mark goes
    // into properties opened for read. It has to be there before the regeneration is queued, since
    // drawAfterSurface looks for it to show the SubD mesh.
    auto* self = const_cast<VLT_BEArea*>(this);
    self->properties(AcDb::kForRead).put("is_highlighted", boost::any(true));
    const AcDbObjectId id = objectId();
    acdbQueueForRegen(&id, 1);
    // The second property is written only if the area is already open for writing; the drawing
    // code here relies on the first mark alone.
    if (isWriteEnabled()) self->setProperties().set(kHighlightedProperty, true);
  }
  return VLT_BESegmentedCurve::subHighlight(subId, highlightAll);
}

// Clears the mark whatever the path names, so taking the highlight off an edge removes it for the
// whole area too, and then queues a regeneration to redraw without it.
Acad::ErrorStatus VLT_BEArea::subUnhighlight(const AcDbFullSubentPath& subId,
                                             const Adesk::Boolean highlightAll) const {
  auto* self = const_cast<VLT_BEArea*>(this);
  self->properties(AcDb::kForRead).erase("is_highlighted");
  const AcDbObjectId id = objectId();
  acdbQueueForRegen(&id, 1);
  if (isWriteEnabled()) self->setProperties().erase(kHighlightedProperty);
  return VLT_BESegmentedCurve::subUnhighlight(subId, highlightAll);
}

}  // namespace vlt::be
