// The free area load: its record and key/value form, the plane of its
// values, the samples its drawing adds, the polygon following its owner or
// area, its text mode and its element information.
#include "vltstructelem/loads/freeareaload.h"

#include "element/display.h"
#include "vlt_assert/report.h"
#include "loads/loadinfo.h"
#include "vltbase/archive.h"
#include "vltmodulekit/pluginfilers.h"
#include "texts/strings.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/loadbase.h"
#include "vltdocument/loadvalues.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/curvequeries.h"
#include "vltgeometry/geomcurve.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltgeometry/settings.h"
#include "vltstructelem/bebase.h"
#include "vltstructelem/texts/messageformat.h"

#include "db/dbentity.h"
#include "ge/context.h"
#include "gi/gidraw.h"
#include "gi/gitraits.h"

#include <boost/bind/bind.hpp>
#include <boost/regex.hpp>

#include <cmath>
#include <sstream>

namespace vlt::elem {
namespace {

using VisData = detail::LoadVisualizationData;
using vlt::geom::VLT_SegmentedCurve;

constexpr unsigned int kTextModeSwitch = vlt::be::display::kHideAreaLoads;
constexpr unsigned int kTextModeColour = 106;
constexpr unsigned int kLogarithmicScaling = 151;

// The u and v vertices: the first two apart from vertex 0 (0 when not found).
void findPlaneDirections(const GenericLoad::VertexList& vertices, AcGeVector3d& u, unsigned& uIndex, AcGeVector3d& v,
                         unsigned& vIndex) {
  // Vertices that coincide with vertex 0 within tolerance are skipped: with points (0,0,0),
  // (0,0,0), (4,0,0), (4,3,0) the indices become 2 and 3. The two directions may still be
  // parallel, which setupValuePlane tests for itself.
  uIndex = vIndex = 0;
  if (vertices.size() <= 1) return;
  for (unsigned i = 1; i < vertices.size(); ++i) {
    const AcGeVector3d d = vertices[i].pt - vertices[0].pt;
    if (d.isZeroLength(AcGeContext::gTol)) continue;
    if (uIndex == 0) {
      uIndex = i;
      u = d;
    } else {
      vIndex = i;
      v = d;
      return;
    }
  }
}

// The load's owner is the element, and that element's owner is the database object. The result is
// null if the load has no owner yet or the object is not a segmented curve.
const VLT_SegmentedCurve* ownerCurveOf(const GenericLoad& load) {
  return load.owner() != nullptr ? VLT_SegmentedCurve::cast(&load.owner()->owner()) : nullptr;
}

}  // namespace

FreeAreaLoad::FreeAreaLoad() = default;
FreeAreaLoad::~FreeAreaLoad() { m_drawAsText.reset(); }

ElementBase::PluginPtr FreeAreaLoad::createPlugin() { return std::make_shared<FreeAreaLoad>(); }

const std::string& FreeAreaLoad::static_pluginId() {
  static const std::string id = "vlt.load.freeareaload.1";
  return id;
}

const std::string& FreeAreaLoad::pluginId() const { return static_pluginId(); }

FreeAreaLoad::AreaLoadDistribution FreeAreaLoad::getAreaLoadDistribution() const {
  assertReadEnabled();
  return static_cast<AreaLoadDistribution>(m_areaLoadDistribution);
}

void FreeAreaLoad::setAreaLoadDistribution(AreaLoadDistribution distribution) {
  assertWriteEnabled();
  requestRefreshGraphics();
  m_areaLoadDistribution = distribution;
}

void FreeAreaLoad::setDrawAsTextData(const DrawAsTextData& data) {
  assertWriteEnabled();
  // Without an owning entity the data is dropped, since there would be nothing to redraw.
  auto* entity = owner() != nullptr ? dynamic_cast<AcDbEntity*>(&owner()->owner()) : nullptr;
  if (entity == nullptr) return;
  m_drawAsText = data;
  entity->recordGraphicsModified(true);
}

// Stores the data and returns true only if it differs from what is held; having none so far counts
// as different. Positions and directions are compared within tolerance, the text size exactly.
// Unlike setDrawAsTextData it does not mark the graphics as modified, so the caller has to act on
// the result.
bool FreeAreaLoad::showAsText(const DrawAsTextData& data) {
  const bool same = m_drawAsText && m_drawAsText->position.isEqualTo(data.position) &&
                    m_drawAsText->direction.isEqualTo(data.direction) && m_drawAsText->normal.isEqualTo(data.normal) &&
                    m_drawAsText->textSize == data.textSize && m_drawAsText->attachment == data.attachment;
  if (same) return false;
  m_drawAsText = data;
  return true;
}

// ---- filing ----

void FreeAreaLoad::describe(vlt::kit::PluginRecord<FreeAreaLoad>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  // The field belongs to the record from version 2 on; an older record has no such value and takes
  // ALD_UNIFORM.
  r.field(L"area load distribution", &FreeAreaLoad::m_areaLoadDistribution, Item::Int32).since(2, ALD_UNIFORM);
}

VLT_KIT_DEFINE_PLUGIN_FILERS(FreeAreaLoad, FreeLoadBase);

bool FreeAreaLoad::onSave(vlt::KeyValueStorage& storage) const {
  FreeLoadBase::onSave(storage);
  std::string prefix;
  // The prefix is requested with the base load's m_distribution, which is a different value from
  // the area distribution stored under it, and with whether the load stands without an element.
  LoadBase::createSaveString(m_distribution, m_element.isNull(), prefix);
  storage.set(prefix + "area_load_distribution_type", m_areaLoadDistribution);
  return true;
}

// ---- owner and element ----

void FreeAreaLoad::onMoved() {
  assertWriteEnabled();
  // A load without an element has its owner's curve as polygon, so a move changes its vertices.
  // With an element the vertices come from that element, and moving the load does not affect them.
  if (m_element.isNull()) onUpdateVisualisationGeometry();
  requestRefreshGraphics();
}

void FreeAreaLoad::updateDrawBaseCurve() {
  if (auto* base = dynamic_cast<vlt::be::BEBase*>(owner())) base->drawBaseGeometry(m_element.isNull());
}

// ---- the value plane ----

bool FreeAreaLoad::setupValuePlane(const vlt::System& system, int type, const VertexList& vertices,
                                   AcGePlane& geomPlane, AcGePlane& valuePlane, bool scaleValues) {
  // On success geomPlane holds the polygon and valuePlane lies over it at a height equal to the
  // load value, so one pair of planes gives the value at any point. Use them only when true is
  // returned: geomPlane may already be written when the parallel test fails.
  if (vertices.size() < 3) {
    const std::size_t count = vertices.size();
    VLT_ASSERT(vertices.size() >= 3)(count);
    return false;
  }
  AcGeVector3d u;
  AcGeVector3d v;
  unsigned uIndex = 0;
  unsigned vIndex = 0;
  findPlaneDirections(vertices, u, uIndex, v, vIndex);
  if (uIndex < 1 || vIndex < 1) {
    VLT_ASSERT(uIndex >= 1 && vIndex >= 1)(uIndex)(vIndex).debug("Invalid load geometry - could not determine u and v.");
    return false;
  }
  const AcGeVector3d uDir = u.normal(AcGeContext::gTol);
  const AcGeVector3d vDir = v.normal(AcGeContext::gTol);
  geomPlane = AcGePlane(vertices[0].pt, uDir, vDir);
  // Points on one line, such as (0,0,0), (1,0,0), (2,0,0), span no plane. This returns without an
  // assertion, and configureLoadInterpolation then falls back to a uniform value.
  if (uDir.isParallelTo(vDir, AcGeContext::gTol)) return false;

  double value0 = vertices[0].value;
  double valueU = vertices[uIndex].value;
  double valueV = vertices[vIndex].value;
  // Scaling each value on its own could change their proportions. Only the value of largest
  // magnitude is therefore scaled, and its ratio is applied to all three: if 10 becomes 2, the
  // values 10, 5, 0 become 2, 1, 0. Without scaleValues the ratio is 1.
  if (system.visSettings().isOn(kLogarithmicScaling)) {
    double* reference = nullptr;
    const char* zero = nullptr;
    // Picks the largest magnitude, with ties going to value0 and then to valueU. The reference can
    // therefore be 0 only when all three are, and the division below is skipped then.
    if (std::fabs(valueU) <= std::fabs(value0) && std::fabs(value0) >= std::fabs(valueV)) {
      reference = &value0;
      zero = "value_0 != 0.";
    } else if (std::fabs(valueU) >= std::fabs(value0) && std::fabs(valueU) >= std::fabs(valueV)) {
      reference = &valueU;
      zero = "value_u != 0.";
    } else {
      reference = &valueV;
      zero = "value_v != 0.";
    }
    const double ref = *reference;
    // All three 0: they stay 0.
    if (ref == 0.0) {
      VLT_REPORT(zero);
    } else {
      const double scaled = scaleValues ? scaleLoadValueForDisplay(system, type, ref) : ref;
      const double ratio = scaled / ref;
      value0 *= ratio;
      valueU *= ratio;
      valueV *= ratio;
    }
  } else if (scaleValues) {
    value0 = scaleLoadValueForDisplay(system, type, value0);
    valueU = scaleLoadValueForDisplay(system, type, valueU);
    valueV = scaleLoadValueForDisplay(system, type, valueV);
  }
  const double duLength = u.length();
  const double dvLength = v.length();
  if (duLength == 0.0) VLT_REPORT("du_length != 0.");
  if (dvLength == 0.0) VLT_REPORT("dv_length != 0.");
  // The slopes are per unit of length, to go with the unit directions. With 2 at vertex 0 and 6 at
  // a u vertex 4 away, the slope is 1, and 3 units along u the plane stands at 5. The directions u
  // and v need not be at right angles.
  const double slopeU = (valueU - value0) / duLength;
  const double slopeV = (valueV - value0) / dvLength;
  const AcGeVector3d n = geomPlane.normal();
  valuePlane = AcGePlane(vertices[0].pt + n * value0, uDir + n * slopeU, vDir + n * slopeV);
  return true;
}

// Recomputes the values and texts from index first on, with unscaled values because they are
// stored in the vertices. If no plane can be formed, the vertices stay as they are; the result is
// 0 in both cases.
int FreeAreaLoad::calcLoadValues(const vlt::System& system, int type, VertexList& vertices, unsigned int first) {
  AcGePlane geomPlane;
  AcGePlane valuePlane;
  if (!setupValuePlane(system, type, vertices, geomPlane, valuePlane, false)) return 0;
  for (std::size_t i = first; i < vertices.size(); ++i) {
    vertices[i].value = vlt::geom::getValueOnGeomAndValuePlanes(geomPlane, valuePlane, vertices[i].pt);
    updateVertexValueText(vertices[i]);
  }
  return 0;
}

void updateVertexValueText(LoadVertex& vertex) {
  std::wostringstream value;
  // The classic locale writes a point as decimal sign and no thousands separators, which is the
  // form the pattern below matches.
  value.imbue(std::locale::classic());
  value.precision(6);
  value << vertex.value;
  // Built once. Only the first number is the value: a unit's digits stay.
  static const boost::wregex number(L"(-?\\d{1,})(\\.?)(\\d*)", boost::regex::perl);
  // With the value 7.5, the text "5.00 kN/m2" becomes "7.5 kN/m2". A text without digits stays
  // unchanged. The literal format keeps the new number from being read as a replacement pattern.
  vertex.text = boost::regex_replace(vertex.text, number, value.str(),
                                     boost::regex_constants::format_first_only | boost::regex_constants::format_literal);
}

// Gives data a function from position to value. False is returned only when there are no vertices,
// and the function is then left as it was.
bool FreeAreaLoad::configureLoadInterpolation(const vlt::System& system, VisData& data) const {
  if (m_vertices.empty()) {
    VLT_ASSERT(m_vertices.size() >= 1);
    return false;
  }
  double v = m_vertices[0].value;
  if (data.scaleValues) v = scaleLoadValueForDisplay(system, m_type, v);
  if (m_areaLoadDistribution == ALD_LINEAR) {
    AcGePlane geomPlane;
    AcGePlane valuePlane;
    // A linear load whose vertices yield no plane goes on to the uniform case and takes the value
    // of vertex 0 everywhere.
    if (setupValuePlane(system, m_type, m_vertices, geomPlane, valuePlane, data.scaleValues)) {
      // The bind holds copies of both planes, so the function stays valid after these locals are
      // gone.
      data.getValueAtPosFn = boost::bind(&_getValueAtPos_planar, geomPlane, valuePlane, boost::placeholders::_1);
      return true;
    }
  }
  data.getValueAtPosFn = boost::bind(&_getValueAtPos_uniform, v, boost::placeholders::_1);
  return true;
}

void FreeAreaLoad::postprocessInterpolationData(VisData& data) const {
  // The function has to be set by configureLoadInterpolation before this runs; without it or a
  // curve no samples are added.
  if (data.visCurve == nullptr || !data.getValueAtPosFn) return;
  const VLT_SegmentedCurve& curve = *data.visCurve;
  for (unsigned i = 0; i < curve.getSegmentCount(); ++i) {
    const vlt::geom::VLT_GeomCurve* seg = curve.getSegmentAt(i);
    if (seg == nullptr) {
      VLT_ASSERT(seg);
      continue;
    }
    // Each segment end is offered as a sample, so that the drawn outline can bend at the polygon's
    // corners.
    VisData::VisVertex vtx;
    vtx.point = seg->endPoint();
    vtx.value = data.getValueAtPosFn(vtx.point);
    vtx.drawArrow = (data.flags & VisData::kArrowEverywhere) != 0;
    // A positive value is set off against the load direction: direction (0,0,-1), value 3 and
    // scale 0.5 put the value point 1.5 above the curve. A negative value goes to the other side,
    // and 0 counts as positive for side.
    vtx.valuePoint = vtx.point - data.direction * vtx.value * data.valueScale;
    vtx.side = vtx.value >= 0.0 ? -1 : 1;
    const Acad::ErrorStatus es = curve.getDistAtPoint(vtx.point, vtx.dist);
    if (es != Acad::eOk) {
      VLT_REPORT("visData.visCurve->getDistAtPoint(seg->endPoint(),vtx.dist)");
      vtx.dist = 0.0;
    }
    insertVisVertexByDistance(data, vtx);
  }
}

// Keeps the samples in order of distance along the curve. With samples at 0, 5 and 10, one at 7
// goes between the last two, while one at 5 adds nothing but its arrow.
void insertVisVertexByDistance(VisData& data, const VisData::VisVertex& vertex) {
  std::deque<VisData::VisVertex>& vertices = data.vertices;
  const std::size_t n = vertices.size();
  if (n == 0) {
    vertices.push_back(vertex);
    return;
  }
  const double tol = vlt::geom::gTol().equalPoint();
  const double b = vertex.dist;
  const auto equal = [&](double x) {
    if (std::fabs(b - x) <= tol) return true;
    // The second test is relative and exceeds the first for distances above 100: at 1000 it allows
    // ten times the tolerance.
    return b != 0.0 && x != 0.0 && tol != 0.0 && std::fabs(b - x) <= tol * std::fabs(b) * 0.01;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t next = (i + 1) % n;
    const double e = vertices[i].dist;
    const double v = vertices[next].dist;
    if (equal(e)) {
      // The flag is only ever set here, so a sample without an arrow does not remove one already
      // present.
      if (vertex.drawArrow) vertices[i].drawArrow = true;
      return;
    }
    if (equal(v)) {
      if (vertex.drawArrow) vertices[next].drawArrow = true;
      return;
    }
    if (e < b && b < v) {
      vertices.insert(vertices.begin() + static_cast<std::ptrdiff_t>(i + 1), vertex);
      return;
    }
  }
}

// ---- the polygon ----

void FreeAreaLoad::updateAreaLoadVertexGeometry(const VLT_SegmentedCurve& curve) {
  // Vertex i follows the start of segment i. The two counts can differ: with four segments and
  // three vertices only three points are set, and vertices beyond the last segment keep their
  // points.
  const std::size_t count = std::min<std::size_t>(curve.getSegmentCount(), m_vertices.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (const vlt::geom::VLT_GeomCurve* seg = curve.getSegmentAt(static_cast<unsigned>(i)))
      m_vertices[i].pt = seg->startPoint();
  }
  // Values are recomputed from the fourth vertex on, so with fewer than four there is nothing left
  // to do.
  if (m_vertices.size() < 4) return;
  vlt::UseSystem system(&curve);
  if (!system) {
    VLT_ASSERT(system).error("no analysis system");
    return;
  }
  VisData data;
  // The results are written back as load values, so they must not be scaled for display.
  data.scaleValues = false;
  // This has to follow the loop above, because the plane is built from the moved points. The
  // function keeps that plane, so the values rewritten below do not shift it.
  configureLoadInterpolation(system.get(), data);
  if (!data.getValueAtPosFn) {
    VLT_REPORT("visData.getValueAtPosFn");
    return;
  }
  for (std::size_t i = 3; i < m_vertices.size(); ++i) {
    m_vertices[i].value = data.getValueAtPosFn(m_vertices[i].pt);
    updateVertexValueText(m_vertices[i]);
  }
}

bool FreeAreaLoad::onUpdateVisualisationGeometry() {
  assertWriteEnabled();
  requestRefreshGraphics();
  // With an element, its curve is the source: the vertices follow it and its geometry is copied to
  // the owner's curve. Without one, the owner's own curve is the source.
  if (!m_element.isNull()) {
    AcDbDatabase* db = owner() != nullptr ? owner()->owner().database() : nullptr;
    VLT_DOZTransactionManager tm(db);
    AcDbObject* object = nullptr;
    const VLT_SegmentedCurve* elem = nullptr;
    if (tm.getObject(object, m_element, AcDb::kForRead, false, false) == Acad::eOk)
      elem = VLT_SegmentedCurve::cast(object);
    // If the element cannot be opened or is not a segmented curve, the vertices and the owner's
    // curve stay as they were. This is the one path that returns false.
    if (elem == nullptr) {
      VLT_ASSERT(elem);
      return false;
    }
    updateAreaLoadVertexGeometry(*elem);
    // An empty element clears the visualisation curve, and the owner's curve keeps its geometry.
    if (elem->empty()) {
      setVisCurve(nullptr);
    } else if (auto* ownerCurve = owner() != nullptr ? VLT_SegmentedCurve::cast(&owner()->owner()) : nullptr) {
      ownerCurve->copyGeometryFrom(*elem);
    } else {
      VLT_ASSERT(ownerCurve);
    }
    return true;
  }
  VLT_ASSERT(this->owner());
  const VLT_SegmentedCurve* ownerCurve = ownerCurveOf(*this);
  if (ownerCurve == nullptr) {
    VLT_ASSERT(ownerCurve);
    return true;
  }
  if (!ownerCurve->empty()) updateAreaLoadVertexGeometry(*ownerCurve);
  return true;
}

// ---- drawing ----

bool FreeAreaLoad::inTextMode(const vlt::System& system) const {
  return !m_element.isNull() && system.visSettings().isOn(kTextModeSwitch);
}

void FreeAreaLoad::onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) {
  assertReadEnabled();
  vlt::UseSystem sys(&entity);
  if (!sys) {
    VLT_ASSERT(sys);
    return;
  }
  // Outside text mode the colour is left alone here.
  if (!inTextMode(sys.get())) return;
  wd.subEntityTraits().setTrueColor(sys->visSettings().getColour(kTextModeColour).toEntityColor());
}

void FreeAreaLoad::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  assertReadEnabled();
  if (!inTextMode(system)) {
    FreeLoadBase::onWorldDraw(wd, system);
    return;
  }
  // In text mode nothing at all is drawn until text data has been stored; there is no return to
  // the normal drawing.
  if (!m_drawAsText || m_vertices.empty()) return;
  std::wstring text = vlt::be::moduleText(vlt::be::kLoadCaseText);
  text += vlt::be::join(m_loadCases, std::wstring(L","));
  text += L" " + m_vertices[0].text;
  // For load cases 1 and 2 with the vertex texts 5, 3 and 1, the module's text is followed by "1,2
  // 5 - 3 - 1" for a linear load and by "1,2 5" for a uniform one. The size test guards the two
  // indices.
  if (m_areaLoadDistribution == ALD_LINEAR && m_vertices.size() >= 3)
    text += L" - " + m_vertices[1].text + L" - " + m_vertices[2].text;
  wd.textAttachment(static_cast<int>(m_drawAsText->attachment));
  wd.textSize(m_drawAsText->textSize);
  wd.text(m_drawAsText->position, text, m_drawAsText->direction, m_drawAsText->normal);
}

void FreeAreaLoad::onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) {
  // The text is drawn in onWorldDraw, so nothing is added here.
  if (inTextMode(system)) return;
  FreeLoadBase::onViewportDraw(vd, system);
  const VLT_SegmentedCurve* ownerCrv = ownerCurveOf(*this);
  if (ownerCrv == nullptr) {
    VLT_ASSERT(ownerCrv);
    return;
  }
  const std::pair<bool, AcGePoint3d> centre = ownerCrv->_getCenter();
  // A curve without a centre gets no value texts, not even a linear load, whose texts stand at the
  // vertices.
  if (!centre.first) return;
  // Nothing was sampled (no vertices, or no drawing yet): no values to write.
  const auto& vis = visualizationData();
  if (!vis || !vis->getValueAtPosFn) return;
  // A linear load gets a text at each vertex, with a label on the first three only; a uniform one
  // needs a single text at the centre, for vertex 0.
  if (m_areaLoadDistribution == ALD_LINEAR) {
    static const wchar_t* const kLabels[] = {L"P=", L"P2=", L"P3="};
    for (unsigned i = 0; i < m_vertices.size(); ++i) {
      const AcGePoint3d at = m_vertices[i].pt;
      _draw_areaload_text_at(vd, system, at, i, i < 3 ? kLabels[i] : L"");
    }
  } else {
    _draw_areaload_text_at(vd, system, centre.second, 0, L"");
  }
}

void FreeAreaLoad::onAppendElementInfo(vlt::ElementInfoContext& context) const {
  assertReadEnabled();
  vlt::be::loads::appendFreeLoadInfo(*this, context, vlt::be::loads::kAreaLoadInfo);
}

}  // namespace vlt::elem
